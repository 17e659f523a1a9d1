#include "support/RunCommand.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

extern char** environ;

namespace vrimtest {

namespace {

// The variable's name of a "NAME=value" entry.
std::string NameOf(const char* entry)
{
  const char* equals = std::strchr(entry, '=');
  return equals ? std::string(entry, static_cast<size_t>(equals - entry)) : std::string(entry);
}

}  // namespace

int RunCommand(std::vector<std::string> args, const std::vector<std::string>& set,
               const std::vector<std::string>& unset)
{
  if (args.empty())
    return -1;
  std::vector<char*> argv;
  for (std::string& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment;
  std::vector<char*> envp;
  if (!set.empty() || !unset.empty())
  {
    std::vector<std::string> dropped = unset;
    for (const std::string& entry : set)
      dropped.push_back(NameOf(entry.c_str()));
    for (char** e = environ; *e != nullptr; ++e)
      if (std::find(dropped.begin(), dropped.end(), NameOf(*e)) == dropped.end())
        environment.emplace_back(*e);
    environment.insert(environment.end(), set.begin(), set.end());
    for (std::string& entry : environment)
      envp.push_back(entry.data());
    envp.push_back(nullptr);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.empty() ? environ : envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0)
    return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
    return -1;
  return WEXITSTATUS(status);
}

}  // namespace vrimtest
