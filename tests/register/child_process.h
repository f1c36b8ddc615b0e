#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace ortan {

struct ChildResult {
  int exitStatus = -1;  // -1 when the child did not exit normally
  std::string text;     // what the work returned
};

// Runs `work` in a child process (for changes that must not touch the test process: another
// user, resource limits) and passes its text back through a pipe.
inline ChildResult RunInChild(const std::function<std::string()>& work) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    std::string text;
    try {
      text = work();
    } catch (...) {
      ::_exit(2);
    }
    const bool sent =
        ::write(pipeEnds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::_exit(sent ? 0 : 1);
  }
  ::close(pipeEnds[1]);
  ChildResult result;
  char buffer[512];
  ssize_t got = 0;
  while ((got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
    result.text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(pipeEnds[0]);
  int status = 0;
  if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    result.exitStatus = WEXITSTATUS(status);
  }
  return result;
}

inline constexpr uid_t kNobody = 65534;

// Runs `work` as a user that may read `file` but not write it, and returns its text. Root opens
// any file whatever its mode, so as root the file is left 0644 and root-owned while the work
// runs in a child that has dropped to uid and gid 65534; otherwise the file is made read-only.
inline std::string RunWithoutWriteAccess(const std::filesystem::path& file,
                                         const std::function<std::string()>& work) {
  if (::geteuid() != 0) {
    ::chmod(file.c_str(), 0444);
    return work();
  }
  ::chmod(file.c_str(), 0644);
  ::chmod(file.parent_path().c_str(), 0755);  // nobody must reach the file to be refused by it
  const ChildResult child = RunInChild([&]() -> std::string {
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
      return "(could not drop to uid 65534)";
    }
    return work();
  });
  return child.exitStatus == 0 ? child.text : "(the child process failed)";
}

}  // namespace ortan
