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
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kPresentMarker = "first-present-ns ";  // what both programs print
constexpr const char* kGameFrameMarker = "first-frame-ns ";   // what the game prints for its first frame

long long MonotonicNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Launches `argv` with the offscreen set-up and returns the seconds from launch to the moment it
// reported after `marker`, or a negative number when it never did.
double SecondsTo(const char* marker, const std::vector<std::string>& argv) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "SDL_", 4) != 0 && std::strncmp(*e, "DRESSUP_", 8) != 0) env.emplace_back(*e);
  for (const char* v : {"SDL_VIDEODRIVER=offscreen", "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0", "SDL_AUDIODRIVER=dummy",
                        "DRESSUP_EXIT_AFTER_FRAMES=1"})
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
  const auto at = text.find(marker);
  if (at == std::string::npos) return -1;
  return static_cast<double>(std::stoll(text.substr(at + std::strlen(marker))) - start) * 1e-9;
}

// The game until `marker`, launched with a data folder of its own (each launch a first start).
double SecondsToGame(const char* marker) {
  char data[] = "/tmp/dressup-firstframe-XXXXXX";
  if (!mkdtemp(data)) return -1;
  const double seconds = SecondsTo(marker, {DRESSUP_BENCH_GAME_PROGRAM, "--data", data});
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  return seconds;
}

double SecondsToBare() { return SecondsTo(kPresentMarker, {DRESSUP_BENCH_BARE_PROGRAM}); }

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

void BM_FirstFrameBareSdl(benchmark::State& state) { Measure(state, SecondsToBare); }
BENCHMARK(BM_FirstFrameBareSdl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The game's first frame and the bare program launched in turn, so that both meet the same load on a
// shared machine: the time is the game's; `ratio` is the game's total over the bare program's.
void BM_FirstFrameGameOverBare(benchmark::State& state) {
  double game = 0, bare = 0;
  for (auto _ : state) {
    const double b = SecondsToBare(), g = SecondsToGame(kGameFrameMarker);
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
BENCHMARK(BM_FirstFrameGameOverBare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
#endif
