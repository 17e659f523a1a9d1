/*
 * Runs a program to its end, optionally collecting its standard output, and reports how it ended.
 * The child gets a copied argument list, a fixed locale and an empty standard input, while its
 * standard error stays that of the caller. The call blocks until the child has exited.
 */
#include "transport/CDV_ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace {

// The environment of the child: ours with LC_ALL replaced by C.
std::vector<std::string> ChildEnvironment()
{
  std::vector<std::string> entries;
  for (char** entry = environ; entry && *entry; ++entry)
    if (strncmp(*entry, "LC_ALL=", 7) != 0)
      entries.emplace_back(*entry);
  entries.emplace_back("LC_ALL=C");
  return entries;
}

// The pointers refer to the strings' own storage, so `texts` must stay alive and unchanged until
// the spawn. The closing null ends the list, as exec requires.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
  std::vector<char*> pointers;
  for (std::string& text : texts)
    pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

bool RunChildProcess(const std::vector<std::string>& arguments, std::string* output,
                     size_t outputLimit, int* exitStatus)
{
  if (arguments.empty() || arguments[0].empty())
    return false;
  std::vector<std::string> argumentCopy = arguments;
  std::vector<std::string> environment = ChildEnvironment();
  std::vector<char*> argv = Pointers(argumentCopy);
  std::vector<char*> envp = Pointers(environment);

  int pipeEnds[2] = {-1, -1};
  // Close-on-exec keeps both pipe ends out of the child; the dup2 copy on its standard output does
  // not inherit the flag.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0)
    return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output)
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  else
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  int result = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // Without this the read loop would not see the end of the data, as our own write end would keep
  // the pipe open.
  close(pipeEnds[1]);
  if (result != 0) {
    close(pipeEnds[0]);
    return false;
  }
  if (output) {
    output->clear();
    char chunk[4096];
    for (;;) {
      ssize_t count = read(pipeEnds[0], chunk, sizeof chunk);
      if (count < 0 && errno == EINTR)
        continue;
      if (count <= 0)
        break;
      // Reading goes on past the limit so that the child does not block on a full pipe. With a
      // limit of 5000, two full chunks add 4096 and 904 bytes, and later ones add none.
      size_t room = outputLimit > output->size() ? outputLimit - output->size() : 0;
      output->append(chunk, size_t(count) < room ? size_t(count) : room);
    }
  }
  close(pipeEnds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A signal is reported the way shells do it: signal 9 gives 137.
  if (exitStatus)
    *exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
  // A program that could not be executed ends with 127 from the spawn helper.
  return !(WIFEXITED(status) && WEXITSTATUS(status) == 127);
}
