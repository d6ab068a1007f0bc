// The game's logic for one player action, on the real screens: composing a dressed girl, an item tap
// on the dress-up screen, a decor step on the podium, and one cover drawn in the album. Each must
// stay far below a 60 Hz frame (16.7 ms); the aim is under 1% of it, 167 us.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "BenchGame.h"
#include "album/LoadReviste.h"
#include "album/Serilizer2.h"
#include "platform/ui/Button.h"
#include "wardrobe/LoadCharacterDressup.h"
#include "wardrobe/OutfitComposer.h"

namespace bench {
namespace {

using wardrobe::OutfitComposer;

// Two full looks (every category worn, the second mirrored), so each call changes every layer.
constexpr std::array<std::int32_t, 16> kLookA = {1, 2, 1, 0, 0, 0, 0, 1, 2, 1, 1, 1, 1, 1, 1, 1};
constexpr std::array<std::int32_t, 16> kLookB = {2, 3, 2, 1, 0, 0, 0, 2, 1, 2, 2, 2, 2, 2, 2, 2};

void ComposeDressedGirl(benchmark::State& state) {
  BenchGame game("DressUp");
  platform::GameObject* girl = BenchGame::Find<wardrobe::LoadCharacterDressup>("dressed girl")->Object();
  OutfitComposer::Layers layers = OutfitComposer::ChildrenOf(*girl);
  layers.facing = girl;
  bool second = false;
  for (auto _ : state) {
    const auto& look = (second = !second) ? kLookB : kLookA;
    OutfitComposer::Compose(OutfitComposer::Look(look.data(), 16), second ? 2 : 1, layers);
  }
}
BENCHMARK(ComposeDressedGirl);

// Presses the buttons named `names` in turn, running their click handlers as a press does.
void TapInTurn(benchmark::State& state, const char* scene, const std::vector<std::string>& names) {
  BenchGame game(scene);
  std::vector<platform::Button*> buttons;
  for (const std::string& name : names) buttons.push_back(BenchGame::Button(name));
  std::size_t next = 0;
  for (auto _ : state) {
    buttons[next]->onClick.Invoke();
    next = (next + 1) % buttons.size();
  }
}

void ItemTap(benchmark::State& state) {
  std::vector<std::string> items;
  for (int k = 1; k <= 10; ++k) items.push_back("Item" + std::to_string(k));
  TapInTurn(state, "DressUp", items);
}
BENCHMARK(ItemTap);

void PodiumStep(benchmark::State& state) { TapInTurn(state, "PhotoShoot", {"Walls", "Floor", "Lights", "Confetti"}); }
BENCHMARK(PodiumStep);

void AlbumCover(benchmark::State& state) {
  BenchGame game("Menu");
  album::LoadReviste* albumView = BenchGame::Find<album::LoadReviste>("album");
  album::Serilizer2 covers[2];
  for (int i = 0; i < album::Serilizer2::kValues; ++i) {
    covers[0].Vec[static_cast<std::size_t>(i)] = 1 + i % 2;
    covers[1].Vec[static_cast<std::size_t>(i)] = 2 - i % 2;
  }
  covers[1].Vec[album::Serilizer2::kCharacter] = 3;
  bool second = false;
  for (auto _ : state) albumView->ShowRevista(covers[(second = !second) ? 1 : 0]);
}
BENCHMARK(AlbumCover);

}  // namespace
}  // namespace bench
