/*
 * Gathers the state of the running game into one JSON object by asking each platform service for
 * its part. The scene objects come from Objects, which walks the loaded scenes; the rest is filled
 * in key by key. Nothing is cached, so each call reads the state afresh. Where a part may be
 * missing, such as the active scene or the saves, its key is still written, with null.
 */
#include "app/StateDump.h"

#include "app/GameRuntime.h"
#include "platform/adsdk/AdNetwork.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/StateReport.h"
#include "platform/core/Time.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GUI.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Screen.h"
#include "platform/i18n/Language.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"

namespace app {
namespace {

using nlohmann::json;

// Gives a flat array, not a tree: each object comes before its children, scene by scene, and
// inactive ones are included. The path is what shows the nesting.
json Objects() {
  json out = json::array();
  for (platform::Scene* scene : platform::Engine::LoadedScenes()) {
    // A std::function because the walk calls itself by name, which a plain lambda cannot do.
    std::function<void(platform::GameObject&)> walk = [&](platform::GameObject& o) {
      json obj;
      obj["path"] = o.Path();
      obj["scene"] = scene->Name();
      obj["activeSelf"] = o.ActiveSelf();
      obj["activeInHierarchy"] = o.ActiveInHierarchy();
      const auto p = o.LocalPosition();
      const auto s = o.LocalScale();
      obj["position"] = {p.x, p.y};
      obj["scale"] = {s.x, s.y};
      // The rectangle the hit test uses, on the reference canvas with its origin top-left, y down.
      if (const platform::RectTransform* r = o.Rect()) {
        const platform::Rect w = r->WorldRect();
        // The world rectangle has its origin at the bottom, so the top edge is turned over: y 100
        // with height 50 becomes kCanvasHeight - 150.
        obj["rect"] = {w.x, platform::RectTransform::kCanvasHeight - w.y - w.h, w.w, w.h};
      }
      json components = json::object();
      for (auto& c : o.Components()) {
        std::string key = c->TypeName().empty() ? "Component" : c->TypeName();
        // Written out here instead of through the Registry. The cast relies on the type name
        // having been matched.
        if (key == "RectTransform") {
          auto* r = static_cast<platform::RectTransform*>(c.get());
          components[key] = json{{"anchored", json::array({r->AnchoredPosition().x, r->AnchoredPosition().y})},
                                 {"size", json::array({r->RectSize().x, r->RectSize().y})},
                                 {"mirrored", r->Mirrored()},
                                 {"flipped", r->Flipped()}};
          continue;
        }
        // JSON keys must differ, or a second component of a type would replace the first. Two more
        // of type Image become "Image#2" and "Image#3".
        for (int n = 2; components.contains(key); ++n) key = c->TypeName() + "#" + std::to_string(n);
        components[key] = platform::Registry::Get().DumpComponent(*c);
      }
      obj["components"] = components;
      out.push_back(obj);
      for (auto& child : o.Children()) walk(*child);
    };
    for (auto& root : scene->Roots()) walk(*root);
  }
  return out;
}

}  // namespace

json StateDump() {
  json d;
  d["seed"] = GameRuntime::Seed();
  d["frame"] = platform::Time::FrameCount();
  d["time"] = platform::Time::Now();
  if (platform::Scene* s = platform::Engine::ActiveScene()) d["scene"] = {{"index", s->Index()}, {"name", s->Name()}};
  else d["scene"] = nullptr;
  d["scenes"] = platform::Engine::SceneList();
  const platform::CanvasPlacement view = platform::Screen::Placement();
  d["view"] = {{"scale", view.scale}, {"offset", {view.offset.x, view.offset.y}}};
  d["language"] = platform::Language::Current();
  d["targetFrameRate"] = platform::Time::TargetFrameRate();
  d["statics"] = platform::Registry::Get().DumpStatics();
  d["characters"] = platform::StateReport::Get("characters");
  d["objects"] = Objects();
  d["log"] = platform::Debug::Lines();
  d["prefs"] = platform::Prefs::Snapshot();
  if (auto saves = platform::DataFolder::ReadAll("Saves.json")) d["saves"] = *saves;
  else d["saves"] = nullptr;
  d["dataFiles"] = platform::DataFolder::List();
  d["audio"] = json{{"music", platform::StateReport::Get("music")}, {"effects", platform::AudioSource::EffectsPlayed()}};
  d["ads"] = GameRuntime::Ads().DumpJson();
  json overlay = json::array();
  // These rectangles are written as the GUI pass holds them, without the turn of y made for scene
  // objects. An item with no texture gets null.
  for (auto& item : platform::GUI::LastPass())
    overlay.push_back({{"texture", item.texture ? json(item.texture->path) : json(nullptr)},
                       {"rect", {item.rect.x, item.rect.y, item.rect.w, item.rect.h}}});
  d["overlay"] = overlay;
  d["opened"] = platform::Application::Opened();
  d["android"] = platform::AndroidBridge::Current().Calls();
  d["quit"] = platform::Application::QuitRequested();
  return d;
}

}  // namespace app
