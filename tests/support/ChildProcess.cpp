/*
 * Starts a program as a child with its own arguments, folder and environment, and collects what it
 * prints. RunChild prepares the arrays and two pipes, forks, drains the pipes under one deadline
 * and then reaps the child for its status. Both pipes are polled together, since a child that
 * fills one while the parent waits on the other would block.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

#include "base/Fd.h"

extern char** environ;

namespace {

bool Hidden(const char* entry)
{
  // The equals sign is part of each prefix, so DISPLAY=:0 is dropped but DISPLAYS=1 stays.
  for (const char* name : {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="})
    if (std::strncmp(entry, name, std::strlen(name)) == 0)
      return true;
  return false;
}

std::pair<int, int> NewPipe()
{
  int fds[2] = {-1, -1};
  // Close-on-exec keeps the pipe ends out of the started program, except the copies dup2 makes on
  // 1 and 2.
  if (pipe2(fds, O_CLOEXEC) != 0)
    return {-1, -1};
  return {fds[0], fds[1]};
}

struct Pipe {
  Fd read, write;
  Pipe() : Pipe(NewPipe()) {}

private:
  explicit Pipe(std::pair<int, int> fds) : read(fds.first), write(fds.second) {}
};

}  // namespace

ChildResult RunChild(const std::string& program, const std::vector<std::string>& args, const std::string& cwd,
                     int seconds)
{
  ChildResult result;
  // Everything the child needs is made before the fork.
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  // argv points into words, so words must not change from here on.
  std::vector<char*> argv;
  for (std::string& w : words)
    argv.push_back(w.data());
  argv.push_back(nullptr);
  // A sanitized build's leak checker would add its report of suppressions to
  // the error output that the tests compare.
  std::string leaks = "LSAN_OPTIONS=print_suppressions=0";
  std::vector<char*> envp;
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "LSAN_OPTIONS=", 13) == 0)
      leaks = std::string(*e) + ":print_suppressions=0";
    else if (!Hidden(*e))
      envp.push_back(*e);
  }
  envp.push_back(leaks.data());
  envp.push_back(nullptr);

  Pipe out, err;
  if (out.read.get() < 0 || err.read.get() < 0)
    return result;
  const pid_t pid = fork();
  if (pid < 0)
    return result;
  if (pid == 0) {
    // _exit skips the exit handlers and stdio buffers copied from the parent; 127 is what a shell
    // gives for a command not found.
    if (chdir(cwd.c_str()) != 0 || dup2(out.write.get(), 1) < 0 || dup2(err.write.get(), 2) < 0)
      _exit(127);
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  // The parent's own copies of the write ends must go, or read would never report the end of
  // output.
  out.write.close();
  err.write.close();

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  pollfd fds[2] = {{out.read.get(), POLLIN, 0}, {err.read.get(), POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open = 2;
  bool killed = false;
  while (open > 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      kill(pid, SIGKILL);
      killed = true;
      break;
    }
    const int ready = poll(fds, 2, static_cast<int>(left.count()));
    if (ready < 0 && errno != EINTR)
      break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
        continue;
      char buffer[4096];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        // poll ignores an entry with a negative descriptor, so a drained pipe is no longer
        // watched.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  int wstatus = 0;
  while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
  }
  result.finished = !killed;
  // exit(3) gives 3; death by a signal, such as the SIGKILL above, gives -1.
  result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  return result;
}
