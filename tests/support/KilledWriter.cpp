#include "support/KilledWriter.h"

#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "foundation/CDV_FileReplacement.h"

namespace {

// In a child of KilledAtItsFlush: where it says that it came to the flush (-1 elsewhere), and the
// folder whose files it stops at.
std::atomic<int> g_flushWord{-1};
std::string g_flushFolder;

// The file a descriptor is open on, by its path.
std::string PathOf(int fd)
{
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char path[PATH_MAX];
  const ssize_t n = readlink(link, path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

}  // namespace

// The flush of a file to the disk, as the C library gives it; in a child of KilledAtItsFlush the
// flush of a file named as CDV_FileReplacement names its temporary files stops the child there:
// it says so (and which file) and waits to be killed, when the file lies in the folder it watches
// (or below it). The programs that link this file take this
// definition in place of the library's.
extern "C" int fsync(int fd)
{
  const int word = g_flushWord.load();
  if (word >= 0)
  {
    const std::string path = PathOf(fd);
    const size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && path.compare(slash + 1, 12, ".vrim-write-") == 0 &&
        path.rfind(g_flushFolder + "/", 0) == 0)
    {
      const std::string said = "1" + path + "\n";
      (void)!::write(word, said.data(), said.size());
      for (;;)
        pause();
    }
  }
  return static_cast<int>(syscall(SYS_fsync, fd));
}

namespace vrimtest {

std::string KilledAtItsFlush(const std::function<void()>& work, const std::string& folder)
{
  int word[2];
  if (pipe(word) != 0)
    return {};
  const pid_t child = fork();
  if (child < 0)
  {
    close(word[0]);
    close(word[1]);
    return {};
  }
  if (child == 0)
  {
    close(word[0]);
    g_flushFolder = folder;
    g_flushWord = word[1];
    work();
    // The work ended without flushing a file of the program's writer.
    (void)!::write(word[1], "0\n", 2);
    _exit(0);
  }
  close(word[1]);
  std::string said;
  for (;;)
  {
    pollfd entry{word[0], POLLIN, 0};
    if (poll(&entry, 1, 60000) != 1)
      break;
    char chunk[256];
    const ssize_t n = read(word[0], chunk, sizeof chunk);
    if (n <= 0)
      break;
    said.append(chunk, static_cast<size_t>(n));
    if (said.back() == '\n')
      break;
  }
  close(word[0]);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  if (said.size() < 2 || said[0] != '1')
    return {};
  return said.substr(1, said.size() - 2);
}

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
