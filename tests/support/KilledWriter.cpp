#include "support/KilledWriter.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "foundation/CDV_FileReplacement.h"

namespace vrimtest {

std::string KilledWhileWriting(const std::string& target)
{
  int ready[2];
  if (pipe(ready) != 0)
    return {};
  const pid_t child = fork();
  if (child < 0)
    return {};
  if (child == 0)
  {
    close(ready[0]);
    CDV_FileReplacement file;
    const bool begun = file.Begin(target) && file.Write("0123456789", 10);
    const char answer = begun ? '1' : '0';
    (void)!write(ready[1], &answer, 1);
    pause();  // killed here, holding the file
    _exit(0);
  }
  close(ready[1]);
  // The child answers at once; a child that cannot (a lock it inherited held by a thread that is
  // not there) is given 10 s and counts as a write that did not begin.
  char answer = '0';
  pollfd entry{ready[0], POLLIN, 0};
  if (poll(&entry, 1, 10000) == 1)
    (void)!read(ready[0], &answer, 1);
  close(ready[0]);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  if (answer != '1')
    return {};
  namespace fs = std::filesystem;
  std::error_code error;
  const std::string start = ".vrim-write-" + std::to_string(child) + "-";
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(target).parent_path(), error))
    if (entry.path().filename().string().rfind(start, 0) == 0)
      return entry.path().filename().string();
  return {};
}

}  // namespace vrimtest
