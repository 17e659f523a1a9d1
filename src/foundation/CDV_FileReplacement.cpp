#include "foundation/CDV_FileReplacement.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

CDV_FileReplacement::CDV_FileReplacement() : m_fd(-1), m_error(0), m_failed(false) {}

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
  std::string folder = FolderOf(target);
  std::string pattern = (folder == "/" ? std::string() : folder) + "/.vrim-write-XXXXXX";
  if (target.find('/') == std::string::npos)
    pattern = ".vrim-write-XXXXXX";
  std::string buffer = pattern;
  int fd = mkostemp(buffer.data(), O_CLOEXEC);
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
  if (!m_failed && fsync(m_fd) != 0)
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
