// One run of the real game that a test talks to while it plays: the driver reads its script from
// standard input and runs each line as it arrives, so a test sends a few commands, asks for a dump,
// looks at it and decides what to do next (answering a question the game has just made up, finding
// where something is drawn). What the driver prints besides the dumps is collected.
#pragma once
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "e2e/Dump.h"
#include "e2e/Game.h"

extern char** environ;

namespace e2e {

class LiveSession {
 public:
  // Starts the game on `game`'s device.
  explicit LiveSession(const Game& game, const std::string& extraArgs = std::string("--date ") + Game::kToday) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
      ADD_FAILURE() << "socketpair: " << errno;
      return;
    }
    const std::string cmd = "exec " + game.Command("-", extraArgs) + " 2> " + Game::Quote(game.Dir() / "live-err.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    const char* argv[] = {"/bin/sh", "-c", cmd.c_str(), nullptr};
    const int spawned = ::posix_spawn(&pid_, "/bin/sh", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    fd_ = ends[0];
    if (spawned != 0) {
      ADD_FAILURE() << "cannot start the game: " << spawned;
      pid_ = -1;
    }
    errFile_ = game.Dir() / "live-err.txt";
  }
  ~LiveSession() { End(); }
  LiveSession(const LiveSession&) = delete;
  LiveSession& operator=(const LiveSession&) = delete;

  // Sends script lines; the driver runs them in order before it reads the next ones.
  void Send(const std::string& script) {
    std::size_t done = 0;
    while (fd_ >= 0 && done < script.size()) {
      const ssize_t n = ::send(fd_, script.data() + done, script.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return;  // the game has gone; the next dump says so
      done += static_cast<std::size_t>(n);
    }
  }

  // The state once everything sent so far has run. Invalid when the game has ended (a script error
  // ends it: see Describe()).
  Dump DumpNow() {
    Send("dump -\n");
    for (std::string line; ReadLine(line);) {
      if (!line.empty() && line[0] == '{') {
        auto j = nlohmann::json::parse(line, nullptr, false);
        return j.is_discarded() ? Dump() : Dump(j);
      }
      printed_ += line + "\n";
    }
    return Dump();
  }

  // What the driver printed besides the dumps (taps it ignored, and why).
  const std::string& Printed() const { return printed_; }

  // Ends the script and waits for the game to end; its exit status.
  int End() {
    if (fd_ >= 0) {
      ::shutdown(fd_, SHUT_WR);
      for (std::string line; ReadLine(line);) printed_ += line + "\n";
      ::close(fd_);
      fd_ = -1;
    }
    if (pid_ > 0) {
      int raw = 0;
      if (::waitpid(pid_, &raw, 0) == pid_) status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
      pid_ = -1;
    }
    return status_;
  }

  // For failure messages: what the game wrote on standard error so far.
  std::string Describe() const { return "stderr:\n" + Game::Read(errFile_) + "\nprinted:\n" + printed_; }

 private:
  // A game that says nothing for this long is stuck; it is stopped so the test fails instead of hanging.
  static constexpr int kSilenceLimitMs = 120000;

  bool ReadLine(std::string& line) {
    for (;;) {
      if (const auto nl = buffer_.find('\n'); nl != std::string::npos) {
        line = buffer_.substr(0, nl);
        buffer_.erase(0, nl + 1);
        return true;
      }
      if (fd_ < 0) return false;
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, kSilenceLimitMs) <= 0) {
        ADD_FAILURE() << "the game said nothing for " << kSilenceLimitMs / 1000 << " s; stopping it";
        if (pid_ > 0) ::kill(pid_, SIGKILL);
        return false;
      }
      char chunk[65536];
      const ssize_t n = ::read(fd_, chunk, sizeof chunk);
      if (n <= 0) return false;
      buffer_.append(chunk, static_cast<std::size_t>(n));
    }
  }

  pid_t pid_ = -1;
  int fd_ = -1;
  int status_ = -1;
  std::string buffer_, printed_;
  std::filesystem::path errFile_;
};

}  // namespace e2e
