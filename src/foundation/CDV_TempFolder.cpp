#include "foundation/CDV_TempFolder.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <set>
#include <vector>
#include <fcntl.h>
#include <pwd.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/CDV_VrimProcess.h"

namespace {

std::mutex& TempFolderMutex()
{
  static std::mutex s_mutex;
  return s_mutex;
}

std::string& RunFolderName()
{
  static std::string s_name;
  return s_name;
}

// The process that chose the default name in force (0: a name set by the program): a child made
// by fork() chooses one of its own instead of sharing its parent's folder.
pid_t& DefaultNameOwner()
{
  static pid_t s_owner = 0;
  return s_owner;
}

// The folders this process made for itself, removed when it ends normally, and the roots whose
// stale folders it has swept.
struct SDV_OwnFolders
{
  pid_t m_nOwner = 0;
  std::vector<std::string> m_vFolders;
  std::set<std::string> m_SweptRoots;
};

SDV_OwnFolders& OwnFolders()
{
  static SDV_OwnFolders s_folders;
  return s_folders;
}

bool IsAbsolute(const char* text)
{
  return text && text[0] == '/';
}

}  // namespace

std::string GetUserHomeFolder()
{
  const char* home = std::getenv("HOME");
  if (IsAbsolute(home))
    return home;
  struct passwd pw;
  struct passwd* found = nullptr;
  char buffer[4096];
  if (getpwuid_r(geteuid(), &pw, buffer, sizeof(buffer), &found) == 0 && found &&
      IsAbsolute(found->pw_dir))
    return found->pw_dir;
  return {};
}

std::string GetXdgBaseFolder(const char* variable, const char* belowHome)
{
  const char* xdg = variable ? std::getenv(variable) : nullptr;
  if (IsAbsolute(xdg))
    return xdg;
  std::string home = GetUserHomeFolder();
  if (home.empty() || !belowHome)
    return {};
  if (home.back() != '/')
    home += '/';
  return home + belowHome;
}

namespace {

// The user's cache folder as the XDG base-directory rules name it.
std::string CacheFolder()
{
  return GetXdgBaseFolder("XDG_CACHE_HOME", ".cache");
}

// Makes every missing folder of `path` with mode 0700.
bool MakeFolders(const std::string& path)
{
  struct stat st;
  if (stat(path.c_str(), &st) == 0)
    return S_ISDIR(st.st_mode);
  size_t pos = 1;
  while (pos <= path.size())
  {
    size_t slash = path.find('/', pos);
    if (slash == std::string::npos)
      slash = path.size();
    std::string part = path.substr(0, slash);
    if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
      return false;
    pos = slash + 1;
  }
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Makes `path` (one level) when missing and checks that it is a real folder of ours. With
// `privateMode` its mode is narrowed to 0700; otherwise it must not be writable by others.
bool MakeOwnFolder(const std::string& path, bool privateMode, bool* created = nullptr)
{
  const bool made = mkdir(path.c_str(), 0700) == 0;
  if (created)
    *created = made;
  if (!made && errno != EEXIST)
    return false;
  int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    return false;  // a symbolic link, a file, or no access
  struct stat st;
  bool ok = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid();
  if (ok)
  {
    if (privateMode)
    {
      if ((st.st_mode & 077) != 0)
        ok = fchmod(fd, 0700) == 0;
    }
    else if ((st.st_mode & 022) != 0)
    {
      ok = false;
    }
  }
  close(fd);
  return ok;
}

bool RootLocked(std::string& out)
{
  out.clear();
  std::string cache = CacheFolder();
  if (cache.empty() || !MakeFolders(cache))
    return false;
  while (cache.size() > 1 && cache.back() == '/')
    cache.pop_back();
  std::string app = cache + "/" + kDV_AppCacheFolderName;
  if (!MakeOwnFolder(app, false))
    return false;
  std::string root = app + "/tmp";
  if (!MakeOwnFolder(root, true))
    return false;
  out = root;
  return true;
}

const std::string& RunFolderNameLocked()
{
  std::string& name = RunFolderName();
  if (name.empty() || (DefaultNameOwner() != 0 && DefaultNameOwner() != getpid()))
  {
    unsigned int random = 0;
    if (getrandom(&random, sizeof(random), GRND_NONBLOCK) != static_cast<ssize_t>(sizeof(random)))
      random = static_cast<unsigned int>(time(nullptr)) ^ static_cast<unsigned int>(clock());
    char text[64];
    std::snprintf(text, sizeof(text), "run-%d-%08x", static_cast<int>(getpid()), random);
    name = text;
    DefaultNameOwner() = getpid();
  }
  return name;
}

// Removes a folder with everything in it (links inside removed, never followed); true when it is
// gone afterwards.
bool RemoveFolderTree(const std::string& folder)
{
  struct stat st;
  if (lstat(folder.c_str(), &st) != 0)
    return errno == ENOENT;
  std::error_code ec;
  if (S_ISDIR(st.st_mode))
    std::filesystem::remove_all(folder, ec);
  else
    std::filesystem::remove(folder, ec);
  return lstat(folder.c_str(), &st) != 0 && errno == ENOENT;
}

// At a normal end of the process (return from main, exit()), the folders it made for itself go.
// A child made by fork() that ends so leaves its parent's folders alone; a lock another thread
// still holds at that moment leaves the folders to the next start's sweep.
void RemoveOwnFoldersAtExit()
{
  std::unique_lock<std::mutex> lock(TempFolderMutex(), std::try_to_lock);
  if (!lock.owns_lock())
    return;
  SDV_OwnFolders& own = OwnFolders();
  if (own.m_nOwner != getpid())
    return;
  for (const std::string& folder : own.m_vFolders)
    RemoveFolderTree(folder);
  own.m_vFolders.clear();
}

// Keeps a folder this process has just made, for its removal at the end; the first one also
// registers that removal.
void NoteOwnFolderLocked(const std::string& folder)
{
  SDV_OwnFolders& own = OwnFolders();
  if (own.m_nOwner != getpid())
  {
    // The first folder of this process (a child made by fork() starts a list of its own).
    own.m_nOwner = getpid();
    own.m_vFolders.clear();
    own.m_SweptRoots.clear();
    std::atexit(&RemoveOwnFoldersAtExit);
  }
  for (const std::string& known : own.m_vFolders)
    if (known == folder)
      return;
  own.m_vFolders.push_back(folder);
}

// Once per root and process: the folders of runs that have ended go (see RemoveStaleRunFolders).
void SweepRootLocked(const std::string& root, const std::string& ownName)
{
  SDV_OwnFolders& own = OwnFolders();
  if (own.m_nOwner == getpid() && !own.m_SweptRoots.insert(root).second)
    return;
  RemoveStaleRunFolders(root, ownName);
}

}  // namespace

bool IsPlainFileName(const char* name)
{
  if (!name || !name[0])
    return false;
  if (std::strchr(name, '/'))
    return false;
  if (std::strstr(name, ".."))
    return false;
  return std::strcmp(name, ".") != 0;
}

bool GetPrivateTempRoot(std::string& out)
{
  std::lock_guard<std::mutex> lock(TempFolderMutex());
  return RootLocked(out);
}

bool GetProgramTempFolder(std::string& out)
{
  std::lock_guard<std::mutex> lock(TempFolderMutex());
  std::string root;
  out.clear();
  if (!RootLocked(root))
    return false;
  const std::string name = RunFolderNameLocked();
  std::string folder = root + "/" + name;
  bool created = false;
  if (!MakeOwnFolder(folder, true, &created))
    return false;
  if (created)
  {
    // Held while the process lives, so that no other start takes the folder for an ended run's.
    LockRunFolder(folder);
    NoteOwnFolderLocked(folder);
    SweepRootLocked(root, name);
  }
  out = folder;
  return true;
}

bool SetProgramTempFolderName(const char* name)
{
  if (!IsPlainFileName(name))
    return false;
  std::lock_guard<std::mutex> lock(TempFolderMutex());
  RunFolderName() = name;
  DefaultNameOwner() = 0;
  return true;
}

std::string GetProgramTempFolderName()
{
  std::lock_guard<std::mutex> lock(TempFolderMutex());
  return RunFolderNameLocked();
}

bool RemoveProgramTempFolder()
{
  std::lock_guard<std::mutex> lock(TempFolderMutex());
  std::string root;
  if (!RootLocked(root))
    return false;
  return RemoveFolderTree(root + "/" + RunFolderNameLocked());
}

bool IsInsidePrivateTempRoot(const std::string& path)
{
  if (path.empty())
    return false;
  std::string root;
  if (!GetPrivateTempRoot(root))
    return false;
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(path, ec);
  if (ec)
    return false;
  p = p.lexically_normal();
  if (!p.has_filename())
    p = p.parent_path();
  std::string name = p.filename().string();
  if (name.empty() || name == "." || name == "..")
    return false;
  char realParent[PATH_MAX];
  char realRoot[PATH_MAX];
  if (!realpath(p.parent_path().c_str(), realParent) || !realpath(root.c_str(), realRoot))
    return false;
  size_t n = std::strlen(realRoot);
  return std::strncmp(realParent, realRoot, n) == 0 &&
         (realParent[n] == '\0' || realParent[n] == '/');
}
