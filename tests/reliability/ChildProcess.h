// Runs a piece of a test in a forked child process: for a crash that must really end the process in
// the middle of a write (the file is then checked from the parent, as the next start of the game would
// find it), and for running as a user without write access when the tests run as root.
#pragma once
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace reliability {

class ChildProcess {
 public:
  // The exit status a child uses to say "the power went off here".
  static constexpr int kCrashed = 86;

  struct Outcome {
    int exitCode = -1;  // -1 when the child did not exit normally (a signal, a sanitizer abort)
    std::string report;
  };

  // Runs body in a child; whatever it writes into its report string comes back to the parent. The child
  // ends with _exit (no destructors, no atexit handlers, no leak check), with status 0 unless body ends
  // it earlier itself.
  static Outcome Run(const std::function<void(std::string& report)>& body) {
    Outcome outcome;
    int fds[2];
    if (::pipe(fds) != 0) return outcome;
    const pid_t pid = ::fork();
    if (pid < 0) {
      ::close(fds[0]);
      ::close(fds[1]);
      return outcome;
    }
    if (pid == 0) {
      ::close(fds[0]);
      std::string report;
      body(report);
      WriteAll(fds[1], report);
      ::_exit(0);
    }
    ::close(fds[1]);
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) != 0;) {
      if (n > 0) outcome.report.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    return outcome;
  }

  // In a child running as root: becomes the unprivileged user "nobody", so file permissions bind.
  // False when that is not possible.
  static bool DropRootInChild() {
    if (::geteuid() != 0) return true;
    constexpr gid_t kNobodyGroup = 65534;
    constexpr uid_t kNobody = 65534;
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobodyGroup) == 0 && ::setuid(kNobody) == 0;
  }

 private:
  static void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
      if (n <= 0) return;
      done += static_cast<std::size_t>(n);
    }
  }
};

}  // namespace reliability
