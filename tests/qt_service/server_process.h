/*
 * Starts the built server as a child process and learns its port by reading its log. The
 * constructor spawns the program with standard error sent to the log file, then polls that file
 * until the line naming the address appears. Once it returns, Port() is nonzero and the child is
 * running. Stop() ends the child and waits for it; the destructor calls it too.
 */
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace ortan::testing {

// The built ortan-server in a process of its own, serving `folder` on a free loopback port, its
// messages written to `log`.
class ServerProcess {
 public:
  ServerProcess(const std::filesystem::path& folder, const std::filesystem::path& log,
                const std::vector<std::string>& options) {
    std::vector<std::string> arguments = {
        ORTAN_SERVER_PROGRAM, folder.string(), "--listen",
        "127.0.0.1:0",        "--state",       (folder / "private").string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<char*> argv;
    // argv points into the strings of `arguments`, so that vector must not change or go away
    // before posix_spawn returns.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error("ortan-server did not start");

    // It says where it serves once it listens.
    const std::regex serving("serving .* at https?://127\\.0\\.0\\.1:(\\d+)/");
    // Up to 200 waits of 50 ms, about 10 seconds in all. Each turn reads the log from its start,
    // so a line that was half written one time is matched whole the next.
    for (int wait = 0; wait < 200 && port_ == 0; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      std::stringstream text;
      text << std::ifstream(log).rdbuf();
      const std::string messages = text.str();
      std::smatch found;
      if (std::regex_search(messages, found, serving)) {
        port_ = static_cast<unsigned short>(std::stoi(found[1].str()));
      }
    }
    if (port_ == 0) {
      // The destructor does not run when a constructor throws, so the child is ended here first.
      Stop();
      throw std::runtime_error("ortan-server did not say where it serves");
    }
  }
  ~ServerProcess() { Stop(); }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  unsigned short Port() const { return port_; }

  // As the system stops the service: SIGTERM, then its end.
  void Stop() {
    // Also keeps kill() away from 0 and -1, which would signal a group of processes instead of
    // one.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    // The child has been waited for and its number may be reused, so a second Stop() must do
    // nothing.
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  unsigned short port_ = 0;
};

}  // namespace ortan::testing
