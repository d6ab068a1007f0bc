/*
 * Flattens a scene's JSON into a list of objects with slash-separated paths, then tests the list
 * against two rules: one for outbound links, one for buttons that open the consent choices. The
 * consent paths and their pages are gathered over the whole list before a button is judged, as a
 * button may come earlier in the file than the settings naming those controls. The first offender
 * in file order, parents before children, ends the search, so one call reports one problem.
 */
#include "app/GuardedControls.h"

#include <functional>
#include <string_view>
#include <vector>

namespace app {
namespace {

using Json = nlohmann::json;

struct Control {
  std::string path;
  // Points into the scene passed to Problem, so an entry is valid only while that JSON lives
  // unchanged.
  const Json* object;
};

// Every object of the scene with its path from the scene's root.
void Collect(const Json& objects, const std::string& parent, std::vector<Control>& out) {
  if (!objects.is_array()) return;
  for (const Json& o : objects) {
    if (!o.is_object()) continue;
    const auto name = o.find("name");
    // An unnamed object still takes a segment, as in Canvas/?/Yes, so its children are visited and
    // keep their depth.
    const std::string path = (parent.empty() ? "" : parent + "/") + (name != o.end() && name->is_string() ? name->get<std::string>() : "?");
    out.push_back({path, &o});
    if (auto children = o.find("children"); children != o.end()) Collect(*children, path, out);
  }
}

const Json* ComponentOf(const Json& object, std::string_view type) {
  const auto components = object.find("components");
  if (components == object.end() || !components->is_array()) return nullptr;
  for (const Json& c : *components)
    if (c.is_object() && c.value("type", "") == type) return &c;
  return nullptr;
}

// Only the object's own gate counts, and a gate without an enabled field is on.
bool Gated(const Json& object) {
  const Json* gate = ComponentOf(object, "GrownUpGate");
  return gate && gate->value("enabled", true);
}

// Whether showing `target` shows `control` (at or below it): every object between them is on.
bool ShownWith(const std::vector<Control>& all, const std::string& control, const std::string& target) {
  // For target A and control A/B/C the flags of A/B and A/B/C are tested; A's own is not, since
  // the button switches it on.
  for (const Control& c : all)
    if (c.path.size() > target.size() && c.path.compare(0, target.size() + 1, target + "/") == 0 &&
        (control == c.path || control.compare(0, c.path.size() + 1, c.path + "/") == 0) && !c.object->value("active", true))
      return false;
  return true;
}

// The slash test keeps Menu/Page2 from counting as inside Menu/Page.
bool Within(const std::string& path, const std::string& ancestor) {
  return path == ancestor ||
         (path.size() > ancestor.size() && path.compare(0, ancestor.size(), ancestor) == 0 && path[ancestor.size()] == '/');
}

}  // namespace

std::string GuardedControls::Problem(const Json& scene) {
  std::vector<Control> all;
  if (scene.is_object())
    if (const auto objects = scene.find("objects"); objects != scene.end()) Collect(*objects, "", all);

  std::vector<std::string> consent;
  for (const Control& c : all)
    if (const Json* settings = ComponentOf(*c.object, "SettingsMenu"))
      for (const char* field : kConsentFields)
        if (settings->contains(field) && (*settings)[field].is_string()) consent.push_back((*settings)[field].get<std::string>());

  // The pages the consent controls sit on: a button on one of them is already past the gate.
  std::vector<std::string> pages;
  // Canvas/Consent/Yes gives the page Canvas/Consent; a control at the root has none.
  for (const std::string& control : consent)
    if (const auto slash = control.rfind('/'); slash != std::string::npos) pages.push_back(control.substr(0, slash));
  const auto onConsentPage = [&pages](const std::string& path) {
    for (const std::string& page : pages)
      if (Within(path, page)) return true;
    return false;
  };

  for (const Control& c : all) {
    for (const char* type : kOutbound)
      if (ComponentOf(*c.object, type) && !Gated(*c.object))
        return "object \"" + c.path + "\": " + type + " opens a web address without a grown-ups' gate (a switched-on GrownUpGate on it)";

    const Json* button = ComponentOf(*c.object, "Button");
    if (!button || Gated(*c.object) || onConsentPage(c.path) || !button->contains("onClick") || !(*button)["onClick"].is_array()) continue;
    for (const Json& binding : (*button)["onClick"]) {
      // Only a call with a literal true shows something; a binding that hides its target is passed
      // over.
      if (!binding.is_object() || binding.value("method", "") != "GameObject.SetActive" || !binding.contains("arg") ||
          binding["arg"] != true || !binding.contains("target") || !binding["target"].is_string())
        continue;
      const std::string target = binding["target"].get<std::string>();
      for (const std::string& control : consent)
        if (Within(control, target) && ShownWith(all, control, target))
          return "object \"" + c.path + "\": opens the consent choices (" + target +
                 ") without a grown-ups' gate (a switched-on GrownUpGate on it)";
    }
  }
  return "";
}

}  // namespace app
