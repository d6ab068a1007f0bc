// Plays cover plans through the real screens and works out, from the taps alone, the cover each one
// must leave in the save file. It keeps what the game keeps for the length of one run (every girl's
// look, the facing of the live girl), so several covers in one session add up as they do in the game.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "e2e/CoverPlan.h"
#include "e2e/Scripts.h"
#include "support/SaveFile.h"

namespace e2e {

class CoverPlayer {
 public:
  using Cover = testing_support::SaveFile::Cover;  // the 21 values of a saved cover

  // The script from the menu through character selection, dress-up, photo shoot and magazine to the
  // saved cover (Save, then Done), back at the menu. Interstitials on the way are closed.
  std::string MakeCover(const CoverPlan& plan) {
    using namespace scripts;
    std::string s = Go(paths::kPlay);
    for (int k = 0; k < plan.nextGirl; ++k) {
      s += Tap(paths::kNextGirl) + Cooldown();
      girl_ = (girl_ + 1) % kGirls;
    }
    s += Go(paths::kNext);

    Look& look = looks_[static_cast<std::size_t>(girl_)];
    int categoryTaps = Worn(look) ? kNextShowsAt : 0;  // a dressed girl finds the next button shown
    int page = 1;
    for (auto [category, item] : plan.items) {
      s += PageTo(category, page) + Tap(paths::Category(category)) + ScrollTo(item) + Tap(paths::Item(item));
      ++categoryTaps;
      Wear(look, category, item);
    }
    if (categoryTaps < kNextShowsAt) s += PageTo(1, page) + Taps(paths::Category(1), kNextShowsAt - categoryTaps);
    s += GoPastAd(paths::kNext);

    for (std::size_t d = 0; d < 4; ++d) {
      s += Taps(paths::kDecor[d], plan.decor[d]);
      look[12 + d] = (look[12 + d] + plan.decor[d]) % 6;
    }
    std::array<Look, 3> photos{};
    for (std::size_t k = 0; k < 3; ++k) {
      if (mirrored_ != plan.mirrored[k]) {
        s += Tap(paths::kMirror);
        mirrored_ = !mirrored_;
      }
      s += Tap(paths::kShutter);
      photos[k] = look;
      photos[k][0] = mirrored_ ? 2 : 1;
    }
    s += GoPastAd(paths::kNext);

    s += Tap(paths::Thumb(plan.photo));
    Cover cover(photos[static_cast<std::size_t>(plan.photo - 1)].begin(), photos[static_cast<std::size_t>(plan.photo - 1)].end());
    for (std::size_t o = 0; o < 4; ++o) {
      s += Taps(paths::kOverlay[o], plan.overlays[o]);
      cover.push_back(plan.overlays[o] % 9);
    }
    cover.push_back(girl_);
    saved_.push_back(cover);
    return s + Tap(paths::kSave) + GoPastAd(paths::kDone);
  }

  // The covers saved so far, oldest first.
  const std::vector<Cover>& Saved() const { return saved_; }

 private:
  using Look = std::array<int, 16>;
  static constexpr int kGirls = 5;
  static constexpr int kNextShowsAt = 3;
  // The category strip shows five categories a page; a category's item list starts at the top and
  // shows four items, and an arrow press glides it by one item in half a second.
  static constexpr int kCategoriesShown = 5;
  static constexpr int kItemsShown = 4;

  // The page arrow presses that bring `category` into view when the strip shows `page` (from 1).
  static std::string PageTo(int category, int& page) {
    const int wanted = 1 + (category - 1) / kCategoriesShown;
    std::string s;
    for (; page < wanted; ++page) s += scripts::Tap(paths::kCatNext);
    for (; page > wanted; --page) s += scripts::Tap(paths::kCatPrev);
    return s;
  }
  // The arrow presses that bring `item` into view in a list just opened.
  static std::string ScrollTo(int item) {
    std::string s;
    for (int k = 0; k < item - kItemsShown; ++k) s += scripts::Tap(paths::kItemsDown) + scripts::Wait(0.6);
    return s;
  }

  static bool Worn(const Look& look) {
    for (std::size_t c = 1; c < look.size(); ++c)
      if (look[c] != 0) return true;
    return false;
  }

  // An item tap: the worn item comes off; putting one on takes off what cannot be worn with it.
  static void Wear(Look& look, int category, int item) {
    const auto c = static_cast<std::size_t>(category);
    const int id = look[c] == item ? 0 : item;
    look[c] = id;
    if (id == 0) return;
    static const std::vector<std::vector<std::size_t>> kTakesOff = {{}, {}, {3, 4, 5, 6}, {2}, {2, 5, 6}, {2, 4, 6}, {2, 4, 5}};
    if (c < kTakesOff.size())
      for (std::size_t other : kTakesOff[c]) look[other] = 0;
  }

  std::array<Look, kGirls> looks_{};
  int girl_ = 0;
  bool mirrored_ = false;
  std::vector<Cover> saved_;
};

}  // namespace e2e
