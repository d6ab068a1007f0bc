// One state dump of the running game (the driver's JSON), with the lookups the end-to-end tests
// make again and again: an object by path, its image and button, a static, the banner, the save file.
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

class Dump {
 public:
  Dump() = default;
  explicit Dump(nlohmann::json json) : json_(std::move(json)) {}

  // False when the dump file was missing or did not parse.
  bool Valid() const { return json_.is_object(); }
  const nlohmann::json& Json() const { return json_; }

  std::string Scene() const { return Valid() ? json_["scene"]["name"].get<std::string>() : "(no dump)"; }

  // The object record at `path` (from its scene's root), or null.
  nlohmann::json Object(const std::string& path) const {
    if (!Valid()) return nullptr;
    for (const auto& o : json_["objects"])
      if (o["path"] == path) return o;
    return nullptr;
  }
  bool Exists(const std::string& path) const { return !Object(path).is_null(); }
  bool Active(const std::string& path) const {
    const auto o = Object(path);
    return !o.is_null() && o["activeInHierarchy"].get<bool>();
  }
  // A component record of the object at `path`, or null.
  nlohmann::json Component(const std::string& path, const std::string& type) const {
    const auto o = Object(path);
    if (o.is_null() || !o["components"].contains(type)) return nullptr;
    return o["components"][type];
  }

  // The sprite path of the object's image, "" when it has none (or no image).
  std::string Sprite(const std::string& path) const {
    const auto image = Component(path, "Image");
    return image.is_null() || image["sprite"].is_null() ? "" : image["sprite"].get<std::string>();
  }
  bool ImageOn(const std::string& path) const {
    const auto image = Component(path, "Image");
    return !image.is_null() && image["enabled"].get<bool>();
  }
  // The button on the object takes presses (on and interactable); taps still need it active.
  bool Pressable(const std::string& path) const {
    const auto button = Component(path, "Button");
    return !button.is_null() && button["enabled"].get<bool>() && button["interactable"].get<bool>();
  }
  float ScaleX(const std::string& path) const {
    const auto o = Object(path);
    return o.is_null() ? 0.0f : o["scale"][0].get<float>();
  }

  // A process-wide static of a behaviour, keyed "Class.field"; null when not reported.
  nlohmann::json Static(const std::string& name) const {
    return Valid() && json_["statics"].contains(name) ? json_["statics"][name] : nlohmann::json();
  }
  int Clicks() const { return Static("SoundManager.NrClickuri").get<int>(); }
  bool BannerBlocked() const { return Static("Tranzition.DO_NOT_SHOW_THE_BANNER").get<bool>(); }

  bool BannerVisible() const { return Valid() && json_["ads"]["banner"]["visible"].get<bool>(); }
  // "interstitial", "rewarded" or "" when no full-screen ad is on screen.
  std::string AdShowing() const { return !Valid() || json_["ads"]["showing"].is_null() ? "" : json_["ads"]["showing"].get<std::string>(); }
  // The ad requests made so far of one format ("banner", "interstitial", "rewarded").
  std::vector<nlohmann::json> Requests(const std::string& format) const {
    std::vector<nlohmann::json> out;
    if (Valid())
      for (const auto& r : json_["ads"]["requests"])
        if (r["format"] == format) out.push_back(r);
    return out;
  }

  // The text of Saves.json, or none when there is no such file.
  std::optional<std::string> Saves() const {
    if (!Valid() || json_["saves"].is_null()) return std::nullopt;
    return json_["saves"].get<std::string>();
  }
  bool HasDataFile(const std::string& name) const {
    if (!Valid()) return false;
    for (const auto& f : json_["dataFiles"])
      if (f == name) return true;
    return false;
  }

  // The addresses handed to the URL opener, in order.
  std::vector<std::string> Opened() const { return Valid() ? json_["opened"].get<std::vector<std::string>>() : std::vector<std::string>{}; }

  // The debug-log lines that start with `prefix`, in order.
  std::vector<std::string> LogLines(const std::string& prefix) const {
    std::vector<std::string> out;
    if (Valid())
      for (const auto& l : json_["log"])
        if (l.get<std::string>().rfind(prefix, 0) == 0) out.push_back(l.get<std::string>());
    return out;
  }

  // How often the game wrote exactly this debug-log line.
  int LogCount(const std::string& line) const {
    int n = 0;
    if (Valid())
      for (const auto& l : json_["log"])
        if (l == line) ++n;
    return n;
  }

 private:
  nlohmann::json json_;
};

}  // namespace e2e
