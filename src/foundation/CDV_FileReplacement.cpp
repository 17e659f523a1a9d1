#include "foundation/CDV_FileReplacement.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The start of a temporary file's name: the writer's process number, "-" and six characters of
// mkostemp follow.
const char* const kWriteLeftoverPrefix = ".vrim-write-";

std::string FolderOf(const std::string& path);

// Makes the temporary file of a write into `target`, beside it: named with the writer's process
// number and locked while it is open, so that a file left by a writer that was killed is known as
// the program's own and as no longer held. The descriptor (-1 with errno set on failure).
int MakeLockedTemporary(const std::string& target, std::string& path)
{
  const std::string folder = FolderOf(target);
  const std::string name = kWriteLeftoverPrefix + std::to_string(static_cast<long long>(getpid())) + "-XXXXXX";
  path = target.find('/') == std::string::npos ? name : (folder == "/" ? std::string() : folder) + "/" + name;
  const int fd = mkostemp(path.data(), O_CLOEXEC);
  if (fd < 0)
    return -1;
  // A new file of a unique name: no one else can hold its lock yet.
  flock(fd, LOCK_EX | LOCK_NB);
  return fd;
}

// How many folders the list of folders written in keeps.
constexpr size_t kWriteFolderCount = 32;

struct WriteFolders
{
  std::mutex mutex;
  std::string file;                  // where the list is kept; empty: nowhere
  std::vector<std::string> folders;  // the most recent first
};

WriteFolders& TheWriteFolders()
{
  static WriteFolders s_folders;
  return s_folders;
}

// Appends the folders the list file names (absolute paths, one a line) that `folders` does not
// hold yet, up to the list's length.
void AddListedFolders(const std::string& file, std::vector<std::string>& folders)
{
  std::ifstream in(file, std::ios::binary);
  for (std::string line; folders.size() < kWriteFolderCount && std::getline(in, line);)
    if (!line.empty() && line[0] == '/' && std::find(folders.begin(), folders.end(), line) == folders.end())
      folders.push_back(line);
}

// Puts the folder (made absolute) at the front of the list and, when it was not there, writes the
// list before anything is written in the folder: a run killed while it writes has its folder on
// the list already.
void NoteWriteFolder(const std::string& folder)
{
  std::error_code error;
  const std::string absolute = std::filesystem::absolute(folder, error).lexically_normal().string();
  if (error || absolute.empty() || absolute.find('\n') != std::string::npos)
    return;
  WriteFolders& list = TheWriteFolders();
  std::lock_guard<std::mutex> lock(list.mutex);
  auto at = std::find(list.folders.begin(), list.folders.end(), absolute);
  const bool known = at != list.folders.end();
  if (known)
    list.folders.erase(at);
  list.folders.insert(list.folders.begin(), absolute);
  if (list.folders.size() > kWriteFolderCount)
    list.folders.resize(kWriteFolderCount);
  if (known || list.file.empty())
    return;
  // Another run may have added folders since the list was read: they are kept behind this run's.
  AddListedFolders(list.file, list.folders);
  // Written beside it and renamed into place (a run killed here leaves a temporary file that the
  // next start-up removes).
  std::string fresh;
  const int fd = MakeLockedTemporary(list.file, fresh);
  if (fd < 0)
    return;
  std::string text;
  for (const std::string& f : list.folders)
    text += f + '\n';
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  fchmod(fd, 0600);
  close(fd);
  if (!written || std::rename(fresh.c_str(), list.file.c_str()) != 0)
    unlink(fresh.c_str());
}

// The innermost failure scope of the thread.
thread_local CDV_FileWriteFailure* t_pWriteFailure = nullptr;

// The process's umask, read without changing it.
mode_t CurrentUmask()
{
  mode_t mask = 022;
  if (FILE* f = std::fopen("/proc/self/status", "re"))
  {
    char line[256];
    while (std::fgets(line, sizeof(line), f))
    {
      if (std::strncmp(line, "Umask:", 6) == 0)
      {
        mask = static_cast<mode_t>(std::strtoul(line + 6, nullptr, 8)) & 0777;
        break;
      }
    }
    std::fclose(f);
  }
  return mask;
}

std::string FolderOf(const std::string& path)
{
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos)
    return ".";
  if (slash == 0)
    return "/";
  return path.substr(0, slash);
}

void SyncFolder(const std::string& folder)
{
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0)
  {
    fsync(fd);
    close(fd);
  }
}

}  // namespace

CDV_FileReplacement::CDV_FileReplacement() : m_fd(-1), m_error(0), m_failed(false), m_bFlushToDisk(true) {}

CDV_FileReplacement::~CDV_FileReplacement()
{
  Abort();
}

bool CDV_FileReplacement::Begin(const std::string& target)
{
  Abort();
  m_error = 0;
  m_failed = false;
  if (target.empty() || target.back() == '/')
  {
    m_error = EINVAL;
    CDV_FileWriteFailure::Note(m_error);
    return false;
  }
  NoteWriteFolder(FolderOf(target));
  std::string buffer;
  const int fd = MakeLockedTemporary(target, buffer);
  if (fd < 0)
  {
    m_error = errno;
    CDV_FileWriteFailure::Note(m_error);
    return false;
  }
  mode_t mode = 0666 & ~CurrentUmask();
  struct stat st;
  if (stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    mode = st.st_mode & 07777;
  fchmod(fd, mode);
  m_fd = fd;
  m_tempPath = buffer;
  m_target = target;
  return true;
}

bool CDV_FileReplacement::Write(const void* bytes, size_t length)
{
  if (m_fd < 0 || m_failed)
  {
    if (!m_error)
      m_error = EBADF;
    return false;
  }
  const char* p = static_cast<const char*>(bytes);
  while (length > 0)
  {
    ssize_t n = ::write(m_fd, p, length);
    if (n < 0)
    {
      if (errno == EINTR)
        continue;
      SetFailed(errno);
      return false;
    }
    p += n;
    length -= static_cast<size_t>(n);
  }
  return true;
}

void CDV_FileReplacement::SetFailed(int error)
{
  m_failed = true;
  m_error = error ? error : EIO;
  CDV_FileWriteFailure::Note(m_error);
}

bool CDV_FileReplacement::Commit(bool replace)
{
  if (m_fd < 0)
  {
    if (!m_error)
      m_error = EBADF;
    return false;
  }
  if (!m_failed && m_bFlushToDisk && fsync(m_fd) != 0)
    SetFailed(errno);
  if (close(m_fd) != 0 && !m_failed)
    SetFailed(errno);
  m_fd = -1;
  if (m_failed)
  {
    unlink(m_tempPath.c_str());
    m_tempPath.clear();
    return false;
  }
  int rc;
  if (replace)
  {
    rc = rename(m_tempPath.c_str(), m_target.c_str());
  }
  else
  {
    rc = renameat2(AT_FDCWD, m_tempPath.c_str(), AT_FDCWD, m_target.c_str(), RENAME_NOREPLACE);
    if (rc != 0 && (errno == EINVAL || errno == ENOSYS))
    {
      // A file system without the no-replace rename: a hard link refuses an existing name too.
      rc = link(m_tempPath.c_str(), m_target.c_str());
      if (rc == 0)
        unlink(m_tempPath.c_str());
    }
  }
  if (rc != 0)
  {
    m_error = errno;
    CDV_FileWriteFailure::Note(m_error);
    unlink(m_tempPath.c_str());
    m_tempPath.clear();
    return false;
  }
  m_tempPath.clear();
  if (m_bFlushToDisk)
    SyncFolder(FolderOf(m_target));
  return true;
}

void CDV_FileReplacement::Abort()
{
  if (m_fd >= 0)
  {
    close(m_fd);
    m_fd = -1;
  }
  if (!m_tempPath.empty())
  {
    unlink(m_tempPath.c_str());
    m_tempPath.clear();
  }
}

namespace {

// Whether the name is one this program gives its temporary files: the prefix, a process number,
// "-" and six letters, digits or the like of mkostemp.
bool IsWriteLeftoverName(const char* name)
{
  const size_t prefix = std::strlen(kWriteLeftoverPrefix);
  if (std::strncmp(name, kWriteLeftoverPrefix, prefix) != 0)
    return false;
  const char* p = name + prefix;
  const char* digits = p;
  while (*p >= '0' && *p <= '9')
    ++p;
  if (p == digits || p - digits > 10 || *digits == '0' || *p != '-')
    return false;
  ++p;
  size_t tail = 0;
  for (; p[tail] != '\0'; ++tail)
  {
    const char c = p[tail];
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!alnum)
      return false;
  }
  return tail == 6;
}

}  // namespace

void SetWriteFolderListFile(const std::string& path)
{
  WriteFolders& list = TheWriteFolders();
  std::lock_guard<std::mutex> lock(list.mutex);
  list.file = path;
  list.folders.clear();
  if (path.empty())
    return;
  AddListedFolders(path, list.folders);
}

std::vector<std::string> GetRecentWriteFolders()
{
  WriteFolders& list = TheWriteFolders();
  std::lock_guard<std::mutex> lock(list.mutex);
  return list.folders;
}

int RemoveWriteLeftovers(const std::string& folder, size_t maxEntries)
{
  if (folder.empty())
    return 0;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr)
    return 0;
  const int dirFd = dirfd(dir);
  const uid_t self = getuid();
  int removed = 0;
  size_t seen = 0;
  while (const dirent* entry = readdir(dir))
  {
    if (++seen > maxEntries)
      break;
    if (!IsWriteLeftoverName(entry->d_name))
      continue;
    // Only a plain file of this user, opened without following a link.
    const int fd = openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
      continue;
    struct stat opened;
    struct stat named;
    // A lock that cannot be had is held by a writer that still runs: its file stays.
    const bool free = fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == self &&
                      flock(fd, LOCK_EX | LOCK_NB) == 0;
    // The name still names the file that was locked (not one put there since).
    if (free && fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev &&
        named.st_ino == opened.st_ino && unlinkat(dirFd, entry->d_name, 0) == 0)
      ++removed;
    close(fd);
  }
  closedir(dir);
  return removed;
}

// ---------------------------------------------------------------------------------------------
// CDV_FileWriteFailure
// ---------------------------------------------------------------------------------------------

CDV_FileWriteFailure::CDV_FileWriteFailure() : m_pOuter(t_pWriteFailure)
{
  t_pWriteFailure = this;
}

CDV_FileWriteFailure::~CDV_FileWriteFailure()
{
  t_pWriteFailure = m_pOuter;
}

void CDV_FileWriteFailure::Note(int error)
{
  if (error != 0 && t_pWriteFailure != nullptr && t_pWriteFailure->m_error == 0)
    t_pWriteFailure->m_error = error;
}
