#include "app/GameRuntime.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <random>
#include <vector>

#include "app/GuardedControls.h"
#include "app/ScenePictures.h"
#include "app/SceneTargets.h"
#include "platform/adsdk/AdSize.h"
#include "platform/adsdk/MobileAds.h"
#include "platform/adsdk/TestAdNetwork.h"
#include "platform/assets/Resources.h"
#include "platform/calendar/Calendar.h"
#include "platform/core/Debug.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Random.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Screen.h"
#include "platform/i18n/Language.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/PicturesFolder.h"
#include "platform/storage/Prefs.h"

// The build tree's assets, for a program that cannot tell where it was started from (a build that
// ships has none: then an "assets" folder where it is started).
#ifndef DRESSUP_DEFAULT_ASSETS
#define DRESSUP_DEFAULT_ASSETS "assets"
#endif

namespace app {
namespace {
namespace fs = std::filesystem;

struct State {
  std::string assets;
  // Set only when Setup made the folder itself. Shutdown deletes this path with all its contents,
  // so a folder given by the caller must not be stored here.
  std::string tempData;
  std::uint32_t seed = 0;
};
State& S() {
  static State s;
  return s;
}

// The scene list file is the mark of a folder with game content. The error_code overload makes a
// path that cannot be examined count as absent instead of throwing.
bool HasContent(const fs::path& dir) {
  std::error_code ec;
  return fs::exists(dir / "scenes" / "scenes.json", ec);
}

}  // namespace

std::string GameRuntime::AssetsDir(const Options& options) {
  if (!options.assetsDir.empty()) return options.assetsDir;
  // The build tree keeps them beside the program; an installed game under the data folder that the
  // install rules give, relative to the program.
  if (const std::string& program = options.programFolder; !program.empty()) {
    std::vector<fs::path> candidates = {fs::path(program) / "assets"};
#ifdef DRESSUP_INSTALL_ASSETS_RELATIVE
    candidates.push_back((fs::path(program) / DRESSUP_INSTALL_ASSETS_RELATIVE).lexically_normal());
#endif
    for (const fs::path& dir : candidates)
      if (HasContent(dir)) return dir.string();
  }
  return DRESSUP_DEFAULT_ASSETS;
}

platform::adsdk::AdNetwork& GameRuntime::Ads() {
  // The only ad network this build has: the test network with its test ads.
  return platform::adsdk::TestAdNetwork::Instance();
}

std::uint32_t GameRuntime::Seed() { return S().seed; }

std::string GameRuntime::ScenesDir() { return S().assets + "/scenes"; }

bool GameRuntime::Setup(const Options& options, std::string& error) {
  State& s = S();
  s.assets = AssetsDir(options);
  std::error_code ec;
  if (!fs::exists(fs::path(s.assets) / "scenes" / "scenes.json", ec)) {
    error = "no game content found at '" + s.assets + "' (expected scenes/scenes.json); build the game or pass --assets DIR";
    return false;
  }
  platform::Resources::SetRoot(s.assets + "/Resources");

  std::string data = options.dataDir;
  if (data.empty()) {
    std::string reason;
    const std::optional<std::string> folder = platform::FileSystem::MakeTemporaryFolder("dressup-data-", reason);
    if (!folder) {
      error = "cannot create a temporary data folder (" + reason + ")";
      return false;
    }
    data = s.tempData = *folder;
  }
  if (!platform::DataFolder::SetRoot(data)) {
    error = "cannot use the data folder '" + data + "'";
    return false;
  }
  // Two games on one folder would each write over the other's saves: the second one plays, saving
  // nothing (its saves show the failure sign), and says so here.
  if (!platform::DataFolder::Claim())
    std::cerr << "dressup: another Dress Up Stars has the data folder '" << data << "' open; this one plays without saving\n";
  platform::Prefs::Load();
  platform::Language::SetFolder(s.assets + "/locale");
  platform::Language::Choose(options.language);
  // The layout reads the way the language in force does (RectTransform's mirror marks).
  platform::Screen::SetRightToLeftSource(&platform::Language::RightToLeft);
  // A scripted run never writes into the player's real pictures folder. The folder is made absolute
  // here: the storage layer takes a relative path as one inside the data folder.
  std::string pictures = options.picturesDir;
  if (pictures.empty() && options.mode == Options::Mode::Headless) pictures = data + "/Pictures";
  if (!pictures.empty()) {
    const fs::path absolute = fs::absolute(pictures, ec);
    platform::PicturesFolder::SetFolder(ec ? pictures : absolute.lexically_normal().string());
  }
  // Every launch plays differently unless the caller fixes the seed (tests, scripts, benchmarks).
  s.seed = options.seed ? *options.seed : std::random_device{}();
  platform::Random::Seed(s.seed);
  platform::Debug::Log("Random seed " + std::to_string(s.seed));
  if (options.date) platform::Calendar::SetNow(*platform::Calendar::Parse(*options.date));
  platform::Screen::Set(options.screenWidth, options.screenHeight);
  // A window wider than the portrait game keeps the banner's strip free below it.
  platform::Screen::SetBannerReserveDp(platform::adsdk::kBannerHeightDp);
  platform::adsdk::MobileAds::UseNetwork(&Ads());
  Ads().SetScreenSizePx(options.screenWidth, options.screenHeight);
  if (options.safeArea) platform::Screen::SetSafeArea(*options.safeArea);

  std::vector<std::string> names;
  try {
    names = platform::SceneLoader::LoadSceneList(ScenesDir());
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  const std::string dir = ScenesDir();
  platform::Engine::SetSceneList(names, [dir, names](int index) {
    return platform::SceneLoader::LoadFile(platform::SceneLoader::SceneFile(dir, names[index]), index, {});
  });
  ScenePictures::Install(dir);
  return true;
}

bool GameRuntime::Boot(std::string& error) {
  try {
    platform::Engine::Boot(0);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  return true;
}

// The game's behaviours and quit handlers run before the preference store's turn, so that what
// they change in it is still flushed.
void GameRuntime::Quit() {
  platform::Engine::NotifyQuit();
  platform::Application::RunQuitHandlers();
  platform::Prefs::OnQuit();
}

// Also called after a failed Setup or Boot. Clearing tempData makes a repeated call leave the file
// system alone.
void GameRuntime::Shutdown() {
  platform::Engine::Reset();
  if (!S().tempData.empty()) {
    std::error_code ec;
    fs::remove_all(S().tempData, ec);
    S().tempData.clear();
  }
}

int GameRuntime::CheckContent(const Options& options) {
  const std::string assets = AssetsDir(options);
  platform::Resources::SetRoot(assets + "/Resources");
  const std::string dir = assets + "/scenes";
  try {
    const auto names = platform::SceneLoader::LoadSceneList(dir);
    platform::SceneLoader::Options strict;
    strict.strictResources = true;
    for (std::size_t i = 0; i < names.size(); ++i) {
      auto scene = platform::SceneLoader::LoadFile(platform::SceneLoader::SceneFile(dir, names[i]), static_cast<int>(i), strict);
      if (scene->Name() != names[i])
        throw platform::SceneError(platform::SceneLoader::SceneFile(dir, names[i]) + ": the scene is named \"" + scene->Name() +
                                   "\" but the scene list calls it \"" + names[i] + "\"");
      const std::string file = platform::SceneLoader::SceneFile(dir, names[i]);
      const nlohmann::json json = platform::JsonFile::Read(file).value;
      std::string problem = SceneTargets::Problem(json, names.size());
      if (problem.empty()) problem = GuardedControls::Problem(json);
      if (!problem.empty()) throw platform::SceneError(file + ": " + problem);
    }
    std::cout << "content ok: " << names.size() << " scenes\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "content error: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace app
