// The save file: a cover added to a full file (eleven covers: read, drop the oldest, append, replace
// the file atomically) next to the atomic replace of the same text alone. The replace is a flush to
// disk and a rename; the add should cost little more (aim: within 1.2x). Wall-clock times, as the
// disk's time is most of it. Every add reads and parses the whole file, so the /N variants show how
// the cost grows with the covers already saved (0 to 10 before the add; the file never holds more
// than eleven).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "BenchGame.h"
#include "album/SerilizeElements.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/RecordJson.h"

namespace bench {
namespace {

constexpr int kMaxCovers = static_cast<int>(album::SerilizeElements::kMaxCovers);

album::Serilizer Covers(int count) {
  album::Serilizer list;
  for (int k = 0; k < count; ++k) {
    album::Serilizer2 cover;
    for (int i = 0; i < album::Serilizer2::kValues; ++i) cover.Vec[static_cast<std::size_t>(i)] = (k + i) % 7;
    list.Poze.push_back(cover);
  }
  return list;
}

album::Serilizer ElevenCovers() { return Covers(kMaxCovers); }

void SaveAddToElevenCovers(benchmark::State& state) {
  BenchGame game;
  const std::string text = platform::RecordJson::Serialize(ElevenCovers());
  if (!platform::DataFolder::WriteAtomic(album::SerilizeElements::kFileName, text)) BenchGame::Fail("cannot write the save file");
  album::SerilizeElements store;
  for (auto _ : state) store.SaveDataAddElement();
  if (album::SerilizeElements::LoadData()->Poze.size() != album::SerilizeElements::kMaxCovers)
    BenchGame::Fail("the save file lost its cap");
}
BENCHMARK(SaveAddToElevenCovers)->UseRealTime()->Unit(benchmark::kMicrosecond);

// An add to a file of N covers; the file is put back to N covers between adds (not timed).
void SaveAddToCovers(benchmark::State& state) {
  BenchGame game;
  const std::string text = platform::RecordJson::Serialize(Covers(static_cast<int>(state.range(0))));
  album::SerilizeElements store;
  for (auto _ : state) {
    state.PauseTiming();
    if (!platform::DataFolder::WriteAtomic(album::SerilizeElements::kFileName, text)) BenchGame::Fail("cannot write the save file");
    state.ResumeTiming();
    store.SaveDataAddElement();
  }
}
BENCHMARK(SaveAddToCovers)->DenseRange(0, kMaxCovers - 1, 2)->UseRealTime()->Unit(benchmark::kMicrosecond);

// What an add does besides the disk: the file's text read into the list and the new list written out.
void SaveListReadAndWrite(benchmark::State& state) {
  const std::string text = platform::RecordJson::Serialize(Covers(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    auto list = platform::RecordJson::Parse<album::Serilizer>(text);
    benchmark::DoNotOptimize(platform::RecordJson::Serialize(*list));
  }
}
BENCHMARK(SaveListReadAndWrite)->DenseRange(1, kMaxCovers, 2)->Unit(benchmark::kMicrosecond);

// A save file near its 4 MiB limit, as only a hand edit or another program could leave it: 65,535
// covers (inside every bound of the reader: read whole, then the cap keeps the newest) and 80,000
// (past the bound on keys: refused as damage). Read as a list of covers, as every menu load does; both
// once took minutes (the parse was quadratic in the covers).
void SaveListReadNearTheLimit(benchmark::State& state) {
  const std::string text = platform::RecordJson::Serialize(Covers(static_cast<int>(state.range(0))));
  if (text.size() > album::SerilizeElements::kMaxFileBytes) BenchGame::Fail("the file is over the limit");
  const bool accepted = state.range(0) < static_cast<std::int64_t>(platform::RecordJson::kMaxKeys);
  for (auto _ : state) {
    auto list = platform::RecordJson::Parse<album::Serilizer>(text);
    if (list.has_value() != accepted) BenchGame::Fail("the reader's bounds moved");
    benchmark::DoNotOptimize(list);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(SaveListReadNearTheLimit)->Arg(65535)->Arg(80000)->Unit(benchmark::kMillisecond);

void AtomicReplaceAlone(benchmark::State& state) {
  BenchGame game;
  const std::string text = platform::RecordJson::Serialize(ElevenCovers());
  for (auto _ : state) benchmark::DoNotOptimize(platform::DataFolder::WriteAtomic(album::SerilizeElements::kFileName, text));
}
BENCHMARK(AtomicReplaceAlone)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
