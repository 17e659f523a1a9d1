#include "foundation/CDV_VrimProcess.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <dirent.h>

namespace {

struct SDV_ProductEntry
{
  int64_t m_nKind;
  const char* m_szName1;
  const char* m_szName2;
  int64_t m_nCode;
};

// The maker's other programs. Kind 21 is this program and is matched by its own name.
const SDV_ProductEntry kProducts[] = {
  {2, "vrim2", "Vrim 2", 2},
};

std::mutex& NameMutex()
{
  static std::mutex s_mutex;
  return s_mutex;
}

std::string& OwnName()
{
  static std::string s_name = "vrim";
  return s_name;
}

std::string BaseName(const std::string& path)
{
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The run locks this process holds, by folder: a folder locked again answers true at once (a second
// lock on the file would be refused, as another process's is).
std::mutex& LockMutex()
{
  static std::mutex s_mutex;
  return s_mutex;
}

std::set<std::string>& HeldLocks()
{
  static std::set<std::string> s_held;
  return s_held;
}

bool ParseProcessNumber(const char* text, int64_t& value)
{
  if (!text || !*text)
    return false;
  int64_t number = 0;
  for (const char* c = text; *c; ++c)
  {
    if (*c < '0' || *c > '9' || number > 100000000)
      return false;
    number = number * 10 + (*c - '0');
  }
  value = number;
  return number != 0;
}

// The process number of a folder named "run-<process id>-<hex digits>" (the name a program of the
// libraries gives its temporary folder), or false for any other name.
bool ParseRunFolderName(const std::string& name, int64_t& pid)
{
  if (name.compare(0, 4, "run-") != 0)
    return false;
  const size_t dash = name.find('-', 4);
  if (dash == std::string::npos || dash + 1 >= name.size())
    return false;
  for (size_t i = dash + 1; i < name.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(name[i])))
      return false;
  return ParseProcessNumber(name.substr(4, dash - 4).c_str(), pid);
}

// Whether no process of that number runs on this machine (as far as this process can see).
bool IsProcessGone(int64_t pid)
{
  return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

int64_t GetOwnProcessId()
{
  return static_cast<int64_t>(getpid());
}

int64_t GetOwnProductKind()
{
  return kDV_OwnProductKind;
}

void SetOwnProcessName(const char* name)
{
  std::lock_guard<std::mutex> lock(NameMutex());
  OwnName() = name ? name : "";
}

std::string GetOwnProcessName()
{
  std::lock_guard<std::mutex> lock(NameMutex());
  return OwnName();
}

int64_t MatchProductName(const char* processName, int64_t kind)
{
  if (!processName)
    return 0;
  if (kind == kDV_OwnProductKind)
  {
    const std::string own = GetOwnProcessName();
    return !own.empty() && own == processName ? kDV_OwnProductCode : 0;
  }
  for (const SDV_ProductEntry& entry : kProducts)
    if (entry.m_nKind == kind &&
        (std::strcmp(entry.m_szName1, processName) == 0 || (entry.m_szName2 && std::strcmp(entry.m_szName2, processName) == 0)))
      return entry.m_nCode;
  return 0;
}

bool GetProcessName(int64_t processId, std::string& name)
{
  if (processId <= 0)
    return false;
  const std::string base = "/proc/" + std::to_string(processId);
  char target[4096];
  const ssize_t length = readlink((base + "/exe").c_str(), target, sizeof(target) - 1);
  if (length > 0)
  {
    std::string path(target, static_cast<size_t>(length));
    const std::string deleted = " (deleted)";
    if (path.size() > deleted.size() && path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
      path.resize(path.size() - deleted.size());
    name = BaseName(path);
    return !name.empty();
  }
  std::ifstream cmdline(base + "/cmdline", std::ios::binary);
  std::string first;
  if (!cmdline || !std::getline(cmdline, first, '\0') || first.empty())
    return false;
  name = BaseName(first);
  return !name.empty();
}

int64_t GetProcessProductCode(int64_t processId, int64_t kind)
{
  std::string name;
  if (!GetProcessName(processId, name))
    return 0;
  return MatchProductName(name.c_str(), kind);
}

bool ListRunningInstances(std::vector<CDV_VrimProcess*>& processes, int64_t kind)
{
  DIR* proc = opendir("/proc");
  if (!proc)
    return true;
  while (dirent* entry = readdir(proc))
  {
    int64_t pid = 0;
    if (!ParseProcessNumber(entry->d_name, pid))
      continue;
    const int64_t code = GetProcessProductCode(pid, kind);
    if (code != 0)
      processes.push_back(new CDV_VrimProcess(pid, code));
  }
  closedir(proc);
  return true;
}

bool LockRunFolder(const std::string& folder)
{
  std::lock_guard<std::mutex> held(LockMutex());
  if (HeldLocks().count(folder) != 0)
    return true;
  const std::string path = folder + "/" + kDV_RunLockName;
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0)
    return false;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0)
  {
    close(fd);
    return false;
  }
  HeldLocks().insert(folder);
  return true;  // the descriptor stays open: the lock lasts as long as the process
}

bool IsRunFolderLocked(const std::string& folder)
{
  const std::string path = folder + "/" + kDV_RunLockName;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0)
    return false;
  const bool locked = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(fd);  // releases a lock taken here
  return locked;
}

int RemoveStaleRunFolders(const std::string& root, const std::string& ownName)
{
  namespace fs = std::filesystem;
  std::error_code error;
  int removed = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(root, error))
  {
    const std::string name = entry.path().filename().string();
    int64_t pid = 0;
    const bool numbered = ParseProcessNumber(name.c_str(), pid);
    if (name == ownName || (!numbered && !ParseRunFolderName(name, pid)))
      continue;
    std::error_code statError;
    if (!entry.is_directory(statError) || entry.is_symlink(statError))
      continue;
    // A numbered folder belongs to an instance of this program; a "run-" folder to any program of
    // the libraries, which is known only by its number.
    const bool running = numbered ? GetProcessProductCode(pid, kDV_OwnProductKind) != 0 : !IsProcessGone(pid);
    if (running || IsRunFolderLocked(entry.path().string()))
      continue;
    std::error_code removeError;
    if (fs::remove_all(entry.path(), removeError) != static_cast<std::uintmax_t>(-1) && !removeError)
      ++removed;
  }
  return removed;
}
