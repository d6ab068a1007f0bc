// Start-up time of the desktop game: from launching the process to its first presented frame (the
// window's backdrop, shown before the first screen loads) and to the first frame of the game itself
// (the splash screen with its pictures decoded), next to a bare SDL program that opens the same window
// and presents once (bench/BareFirstFrame.c, a separate C program linking SDL2 alone), and both
// launched in turn for their ratio. They run as child processes on SDL's offscreen video driver with
// the software renderer drawing straight into the window's pixels, and report the moment of their
// first present on the monotonic clock the two processes share.
#ifdef DRESSUP_BENCH_BARE_PROGRAM
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "support/TempFolder.h"

extern char** environ;

namespace {

constexpr const char* kPresentMarker = "first-present-ns ";  // what both programs print
constexpr const char* kGameFrameMarker = "first-frame-ns ";  // what the game prints for its first frame

long long MonotonicNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Launches `argv` with the offscreen set-up and returns the seconds from launch to the moment it
// reported after `marker`, or a negative number when it never did; `toEnd`, when given, gets the
// seconds from that moment to the end of the process.
double SecondsTo(const char* marker, const std::vector<std::string>& argv, double* toEnd = nullptr) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "SDL_", 4) != 0 && std::strncmp(*e, "DRESSUP_", 8) != 0) env.emplace_back(*e);
  for (const char* v : {"SDL_VIDEODRIVER=offscreen", "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0",
                        "SDL_AUDIODRIVER=dummy", "DRESSUP_EXIT_AFTER_FRAMES=1"})
    env.emplace_back(v);
  std::vector<char*> args, envp;
  for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const long long start = MonotonicNs();
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  const long long end = MonotonicNs();
  const auto at = text.find(marker);
  if (at == std::string::npos) return -1;
  const long long reported = std::stoll(text.substr(at + std::strlen(marker)));
  if (toEnd) *toEnd = static_cast<double>(end - reported) * 1e-9;
  return static_cast<double>(reported - start) * 1e-9;
}

// The game until `marker`, launched with a data folder of its own (each launch a first start).
double SecondsToGame(const char* marker, double* toEnd = nullptr) {
  const testing_support::TempFolder data("firstframe");
  return SecondsTo(marker, {DRESSUP_BENCH_GAME_PROGRAM, "--data", data.Path().string()}, toEnd);
}

double SecondsToBare(double* toEnd = nullptr, bool sound = false) {
  std::vector<std::string> argv{DRESSUP_BENCH_BARE_PROGRAM};
  if (sound) argv.emplace_back("--sound");
  return SecondsTo(kPresentMarker, argv, toEnd);
}

template <class Launch>
void Measure(benchmark::State& state, Launch launch) {
  for (auto _ : state) {
    const double seconds = launch();
    if (seconds < 0) {
      state.SkipWithError("a launched program never reported its frame");
      return;
    }
    state.SetIterationTime(seconds);
  }
}

void BM_FirstPresentGame(benchmark::State& state) {
  Measure(state, [] { return SecondsToGame(kPresentMarker); });
}
BENCHMARK(BM_FirstPresentGame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_FirstFrameGame(benchmark::State& state) {
  Measure(state, [] { return SecondsToGame(kGameFrameMarker); });
}
BENCHMARK(BM_FirstFrameGame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_FirstFrameBareSdl(benchmark::State& state) {
  Measure(state, [] { return SecondsToBare(); });
}
BENCHMARK(BM_FirstFrameBareSdl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The bare program and the game launched in turn, so that both meet the same load on a shared
// machine: the time is the game's; `ratio` is the game's total over the bare program's. Each launch
// returns its seconds, negative when the program never reported.
template <class Bare, class Game>
void GameOverBare(benchmark::State& state, Bare launchBare, Game launchGame) {
  double game = 0, bare = 0;
  for (auto _ : state) {
    const double b = launchBare(), g = b < 0 ? -1 : launchGame();
    if (b < 0 || g < 0) {
      state.SkipWithError("a launched program never reported its frame");
      return;
    }
    bare += b;
    game += g;
    state.SetIterationTime(g);
  }
  state.counters["bare_ms"] = benchmark::Counter(bare * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = game / bare;
}

// Until the game's first present (the window's backdrop), and until its first frame of the game (the
// splash screen), against the bare program's present.
void BM_FirstPresentGameOverBare(benchmark::State& state) {
  GameOverBare(
      state, [] { return SecondsToBare(); }, [] { return SecondsToGame(kPresentMarker); });
}
BENCHMARK(BM_FirstPresentGameOverBare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_FirstFrameGameOverBare(benchmark::State& state) {
  GameOverBare(
      state, [] { return SecondsToBare(); }, [] { return SecondsToGame(kGameFrameMarker); });
}
BENCHMARK(BM_FirstFrameGameOverBare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Quitting: from the game's first frame to the end of its process when the session ends right after
// it (the music has started streaming by then), against the bare program that opened an audio device
// of the same kind after its frame; both on SDL's dummy audio device, whose closing waits for its
// thread's next turn.
void BM_QuitAfterFirstFrameGameOverBare(benchmark::State& state) {
  auto toEnd = [](auto launch) {
    double seconds = -1;
    return launch(&seconds) < 0 ? -1 : seconds;
  };
  GameOverBare(
      state, [&] { return toEnd([](double* end) { return SecondsToBare(end, true); }); },
      [&] { return toEnd([](double* end) { return SecondsToGame(kGameFrameMarker, end); }); });
}
BENCHMARK(BM_QuitAfterFirstFrameGameOverBare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
#endif
