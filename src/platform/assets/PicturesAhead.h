// The pictures the game expects to show soon, so the backend can decode them before the frame that
// first draws them: the next screen's once a transition to it begins (or while the splash is up), the
// album's next cover while one is on show. Each purpose ("scene", "album") keeps one list;
// a new list for a purpose replaces its old one (the pictures of a screen the player turned away from
// are no longer wanted). The backend reads the union of the lists whenever the generation changes.
//
// A screen's pictures come from a source the program sets (the scene file's names, the girl on show);
// while the browser is still fetching that screen's data the list stays empty, and it is filled once
// the data is in.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"

namespace platform {

class PicturesAhead {
 public:
  using SceneSource = std::function<std::vector<SpriteRef>(const std::string& scene)>;

  // What the pictures of scene `scene` are, before it is built (set once by the program).
  static void SetSceneSource(SceneSource source);
  // What a behaviour of class `type` shows when its screen is entered beyond what the scene file
  // names (the girl in the looks chosen while playing), said by the class itself; safe during
  // static initialisation. True, for a registration constant.
  static bool AddShownBy(const std::string& type, std::function<std::vector<SpriteRef>()> sprites);
  // Those sprites now, for a screen holding a behaviour of class `type`.
  static std::vector<SpriteRef> ShownBy(const std::string& type);
  // A behaviour of class `type` shows, when its screen is entered and `when()` holds, the object its
  // field `field` names, which its scene file keeps inactive (the age gate's panel on a first start):
  // that object's pictures are then the screen's too. True, for a registration constant.
  static bool AddShowsObject(const std::string& type, const std::string& field, std::function<bool()> when);
  // The field so named for class `type` ("" for none), and whether its object shows on entering now.
  static std::string ShownObjectField(const std::string& type);
  static bool ShowsObjectNow(const std::string& type);
  // The pictures scene `scene` will show, under purpose "scene".
  static void WantScene(const std::string& scene);
  // These sprites (missing ones skipped) under `purpose`, replacing what it wanted before.
  static void Want(const std::string& purpose, std::vector<SpriteRef> sprites);

  // Changes whenever the wanted pictures do.
  static std::uint64_t Generation();
  // Every purpose's files, each once, in the order wanted.
  static std::vector<std::string> WantedFiles();
  // Nothing wanted, no source.
  static void Reset();
};

}  // namespace platform
