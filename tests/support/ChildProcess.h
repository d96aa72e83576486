// Running a program as a separate process, as a script or Makefile would:
// without a display, with its output and error captured.
#pragma once

#include <csignal>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

struct ChildResult {
  bool finished = false;  // false: it was killed after the time allowed
  int status = -1;        // its exit status; -1 when it did not exit normally
  std::string out;
  std::string err;
};

// Runs program with args in folder cwd, in this process's environment without
// DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM (so no Qt platform could start).
// A program still running after seconds is killed; the limit only keeps a
// hanging program from stopping the tests.
ChildResult RunChild(const std::string& program, const std::vector<std::string>& args, const std::string& cwd,
                     int seconds = 120);

// The message of what f throws, or "returned", with f run in a child process
// so that a call that blocks cannot hang the test program: a child still
// running after ten seconds is killed and gives "did not return".
template <class F>
std::string MessageInChild(F&& f)
{
  int fds[2];
  if (::pipe(fds) != 0)
    throw std::runtime_error("pipe failed");
  const pid_t pid = ::fork();
  if (pid < 0)
    throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::close(fds[0]);
    std::string message = "returned";
    try {
      f();
    } catch (const std::exception& e) {
      message = e.what();
    }
    const ssize_t written = ::write(fds[1], message.data(), message.size());
    ::_exit(written == static_cast<ssize_t>(message.size()) ? 0 : 1);
  }
  ::close(fds[1]);
  std::string message;
  pollfd p{fds[0], POLLIN, 0};
  bool ended = false;
  while (::poll(&p, 1, 10000) > 0) {
    char buf[4096];
    const ssize_t r = ::read(fds[0], buf, sizeof buf);
    if (r <= 0) {
      ended = true;
      break;
    }
    message.append(buf, static_cast<size_t>(r));
  }
  ::close(fds[0]);
  if (!ended) {
    ::kill(pid, SIGKILL);
    message = "did not return";
  }
  ::waitpid(pid, nullptr, 0);
  return message;
}

#ifdef NODWRIGHT_BINARY_DIR
// The built program.
inline std::string NodwrightProgram() { return NODWRIGHT_BINARY_DIR "/bin/nodwright"; }
#endif
