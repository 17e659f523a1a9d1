#include "foundation/CDV_Path.h"

#include "foundation/CDV_FileInfo.h"
#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_TempFolder.h"
#include "foundation/internal/CDV_Volumes.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <stdio.h>
#include <mutex>
#include <locale>
#include <fstream>
#include <ctime>
#include <new>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::atomic<CDV_Path::CloudFileDataFactory> g_cloudFileDataFactory{nullptr};

// Splits a path text into its folder part and its last component. Trailing separators are not
// part of the name; "/" alone has neither ("/b" has the folder "/", "b" has none).
void SplitPath(const std::string& path, std::string& folder, std::string& name)
{
  folder.clear();
  name.clear();
  size_t end = path.size();
  while (end > 1 && path[end - 1] == '/')
    --end;
  if (end == 0 || (end == 1 && path[0] == '/'))
    return;
  size_t slash = path.find_last_of('/', end - 1);
  if (slash == std::string::npos)
  {
    name = path.substr(0, end);
    return;
  }
  name = path.substr(slash + 1, end - slash - 1);
  size_t folderEnd = slash;
  while (folderEnd > 0 && path[folderEnd - 1] == '/')
    --folderEnd;
  folder = folderEnd == 0 ? std::string("/") : path.substr(0, folderEnd);
}

// `name` inside `folder` with exactly one "/" between them.
std::string JoinPath(const std::string& folder, const char* name)
{
  while (*name == '/')
    ++name;
  if (folder.empty())
    return name;
  if (folder.back() == '/')
    return folder + name;
  return folder + "/" + name;
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
  return JoinPath(folder, name.c_str());
}

std::string DropExtension(const std::string& name)
{
  size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

bool IsUnreservedUrlByte(unsigned char c)
{
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}

// The path made absolute against the current folder (unchanged when absolute already); empty
// when the current folder cannot be had.
std::string AbsolutePathText(const std::string& path)
{
  if (!path.empty() && path[0] == '/')
    return path;
  char cwd[PATH_MAX];
  if (!getcwd(cwd, sizeof(cwd)))
    return {};
  return JoinPath(cwd, path.c_str());
}

// The path with every byte outside the unreserved URL characters (and "/") as "%XX".
std::string PercentEncodePath(const std::string& path)
{
  static const char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (unsigned char c : path)
  {
    if (IsUnreservedUrlByte(c))
    {
      encoded += static_cast<char>(c);
    }
    else
    {
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 15];
    }
  }
  return encoded;
}

std::mutex g_sharedFolderMutex;
std::string g_sharedFolder;

std::string DropTrailingSlashes(std::string path)
{
  while (path.size() > 1 && path.back() == '/')
    path.pop_back();
  return path;
}

// A folder named in $XDG_CONFIG_HOME/user-dirs.dirs ("XDG_DESKTOP_DIR="$HOME/Desktop"");
// empty when the file or the entry is missing or its value is neither absolute nor below $HOME.
std::string UserDirectoryEntry(const char* key)
{
  std::string config = GetXdgBaseFolder("XDG_CONFIG_HOME", ".config");
  if (config.empty())
    return {};
  std::ifstream file(JoinPath(config, "user-dirs.dirs"));
  std::string line;
  std::string prefix = std::string(key) + "=";
  while (std::getline(file, line))
  {
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, prefix.size(), prefix) != 0)
      continue;
    std::string value = line.substr(start + prefix.size());
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
      value.pop_back();
    if (value.size() < 2 || value.front() != '"' || value.back() != '"')
      return {};
    value = value.substr(1, value.size() - 2);
    if (value.rfind("$HOME", 0) == 0)
    {
      std::string home = GetUserHomeFolder();
      if (home.empty())
        return {};
      std::string rest = value.substr(5);
      if (!rest.empty() && rest[0] != '/')
        return {};
      return DropTrailingSlashes(home + rest);
    }
    if (!value.empty() && value[0] == '/')
      return DropTrailingSlashes(value);
    return {};
  }
  return {};
}

std::string UserDirectory(const char* key, const char* fallbackBelowHome)
{
  std::string named = UserDirectoryEntry(key);
  if (!named.empty())
    return named;
  std::string home = GetUserHomeFolder();
  return home.empty() ? std::string() : JoinPath(home, fallbackBelowHome);
}

// Whether the special folder is one of the user's own that may be made when missing.
bool IsCreatableUserFolder(int kind, int domain)
{
  bool user = domain != kDV_SystemDomain && domain != kDV_LocalDomain;
  return kind == kDV_FolderSharedUsers ||
         (user && (kind == kDV_FolderApplicationSupport || kind == kDV_FolderFonts ||
                   kind == kDV_FolderPreferences));
}

// Copies a regular file's bytes into a new file at `destination`, swapped in whole.
bool CopyFileContents(const std::string& source, const std::string& destination, bool replace,
                      int& error)
{
  int in = open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0)
  {
    error = errno;
    return false;
  }
  CDV_FileReplacement replacement;
  bool ok = replacement.Begin(destination);
  char block[65536];
  while (ok)
  {
    ssize_t got = read(in, block, sizeof(block));
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0)
    {
      replacement.SetFailed(errno);
      ok = false;
      break;
    }
    if (got == 0)
      break;
    ok = replacement.Write(block, static_cast<size_t>(got));
  }
  close(in);
  if (ok)
    ok = replacement.Commit(replace);
  if (!ok)
  {
    replacement.Abort();
    error = replacement.GetError() ? replacement.GetError() : EIO;
  }
  return ok;
}

// Renames within one file system; without `replace` an existing entry makes it fail (EEXIST).
bool RenameEntry(const std::string& from, const std::string& to, bool replace, int& error)
{
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), replace ? 0 : RENAME_NOREPLACE) == 0)
    return true;
  error = errno;
  return false;
}

// Moves an entry between file systems: a copy first, then the original is removed.
bool MoveAcrossFileSystems(const std::string& from, const std::string& to, bool replace,
                           int& error)
{
  struct stat st;
  if (lstat(from.c_str(), &st) != 0)
  {
    error = errno;
    return false;
  }
  if (S_ISREG(st.st_mode))
  {
    if (!CopyFileContents(from, to, replace, error))
      return false;
    if (unlink(from.c_str()) != 0)
    {
      error = errno;
      return false;
    }
    return true;
  }
  struct stat existing;
  if (lstat(to.c_str(), &existing) == 0)
  {
    error = EEXIST;
    return false;
  }
  std::error_code ec;
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
  if (ec)
  {
    fs::remove_all(to, ec);
    error = EXDEV;
    return false;
  }
  fs::remove_all(from, ec);
  if (ec)
  {
    error = ec.value();
    return false;
  }
  return true;
}

bool MoveEntry(const std::string& from, const std::string& to, bool replace, int& error)
{
  if (RenameEntry(from, to, replace, error))
    return true;
  if (error != EXDEV)
    return false;
  return MoveAcrossFileSystems(from, to, replace, error);
}

// The local time as the trash records want it: "YYYY-MM-DDThh:mm:ss".
std::string TrashDeletionDate()
{
  time_t now = time(nullptr);
  struct tm local;
  localtime_r(&now, &local);
  char text[32];
  strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

bool MakePrivateFolders(const std::string& path)
{
  std::error_code ec;
  fs::create_directories(path, ec);
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDV_CloudFileData
// ---------------------------------------------------------------------------------------------

CDV_CloudFileData::~CDV_CloudFileData() = default;

CDV_CloudFileData* CDV_CloudFileData::Clone() const
{
  return new (std::nothrow) CDV_CloudFileData(*this);
}

// ---------------------------------------------------------------------------------------------
// Construction and copying
// ---------------------------------------------------------------------------------------------

CDV_Path::CDV_Path() = default;

CDV_Path::CDV_Path(const char* path)
{
  SetPath(path);
}

CDV_Path::CDV_Path(const std::string& path) : m_path(path) {}

CDV_Path::CDV_Path(const CDV_Path& other)
{
  *this = other;
}

CDV_Path& CDV_Path::operator=(const CDV_Path& other)
{
  if (this == &other)
    return *this;
  m_path = other.m_path;
  m_cloudData.reset(other.m_cloudData ? other.m_cloudData->Clone() : nullptr);
  m_cloudKind = m_cloudData ? other.m_cloudKind : kDV_CloudLocal;
  m_cloudPath.reset(other.m_cloudPath ? new std::string(*other.m_cloudPath) : nullptr);
  m_documentBlock.reset(other.m_documentBlock ? new std::vector<unsigned char>(*other.m_documentBlock) : nullptr);
  m_lastError = other.m_lastError;
  m_lastStatus = other.m_lastStatus;
  return *this;
}

CDV_Path::~CDV_Path() = default;

bool CDV_Path::Fail(int error) const
{
  m_lastError = error ? error : EIO;
  return false;
}

// ---------------------------------------------------------------------------------------------
// Setting the location
// ---------------------------------------------------------------------------------------------

void CDV_Path::SetPath(const char* path)
{
  if (path)
    m_path.assign(path);
  else
    m_path.clear();
}

bool CDV_Path::SetPathFromCFString(const CDV_SystemString* text)
{
  if (!text)
  {
    m_path.clear();
    return false;
  }
  m_path = *text;
  return true;
}

bool CDV_Path::SetToBundleResource(const char* name)
{
  std::string folder = GetResourceFolderPath();
  if (folder.empty() || !name || !name[0])
  {
    m_lastStatus = ENOENT;
    return false;
  }
  m_path = JoinPath(folder, name);
  m_lastStatus = Exists() ? 0 : ENOENT;
  return m_lastStatus == 0;
}

bool CDV_Path::SetToResourceFolder()
{
  m_path = GetResourceFolderPath();
  m_lastStatus = (!m_path.empty() && FolderExists()) ? 0 : ENOENT;
  return m_lastStatus == 0;
}

bool CDV_Path::SetInTempFolder(const char* name, int inProgramFolder)
{
  m_path.clear();
  if (!IsPlainFileName(name))
  {
    m_lastStatus = EINVAL;
    return false;
  }
  std::string folder;
  bool found = inProgramFolder ? GetProgramTempFolder(folder) : GetPrivateTempRoot(folder);
  if (!found)
  {
    m_lastStatus = EACCES;
    return false;
  }
  m_path = folder + "/" + name;
  m_lastStatus = 0;
  return true;
}

bool CDV_Path::SetChildPath(const char* name, const CDV_Path& folder, int /*flags*/)
{
  std::string joined = JoinPath(folder.m_path, name ? name : "");
  if (!name || !name[0])
    joined = folder.m_path;
  m_path = joined;
  return true;
}

bool CDV_Path::SetExtension(const char* extension)
{
  std::string folder, name;
  SplitPath(m_path, folder, name);
  if (name.empty())
    return false;
  std::string newName = DropExtension(name);
  if (extension && extension[0] == '.')
    ++extension;
  if (extension && extension[0])
  {
    newName += '.';
    newName += extension;
  }
  m_path = JoinPath(folder, newName.c_str());
  return true;
}

bool CDV_Path::ReplaceFileName(const char* name)
{
  if (!name)
    return false;
  std::string folder, oldName;
  SplitPath(m_path, folder, oldName);
  if (oldName.empty() && !m_path.empty() && m_path[0] == '/')
    folder = "/";
  m_path = JoinPath(folder, name);
  return true;
}

bool CDV_Path::GetParentFolder(CDV_Path& folder) const
{
  std::string parent = GetDirectoryString(0);
  folder = CDV_Path(parent);
  return !parent.empty() && folder.FolderExists();
}

// ---------------------------------------------------------------------------------------------
// Reading the location
// ---------------------------------------------------------------------------------------------

std::string CDV_Path::GetPathString(int /*pathStyle*/, int trailingSeparator) const
{
  std::string text = m_path;
  if (trailingSeparator && !text.empty() && text.back() != '/')
    text += '/';
  return text;
}

std::string CDV_Path::GetDirectoryString(int flags) const
{
  std::string folder, name;
  SplitPath(m_path, folder, name);
  if ((flags & kDV_DirectoryTrailingSlash) && !folder.empty() && folder.back() != '/')
    folder += '/';
  return folder;
}

std::string CDV_Path::GetFileName(int flags) const
{
  std::string folder, name;
  if (GetCloudKind() == kDV_CloudDocumentLink && m_cloudPath && !m_cloudPath->empty())
    SplitPath(*m_cloudPath, folder, name);
  else
    SplitPath(m_path, folder, name);
  if (flags & kDV_FileNameNoExtension)
    name = DropExtension(name);
  return name;
}

bool CDV_Path::CopyFileName(CDV_String& out, int flags) const
{
  std::string name = GetFileName(flags);
  out.Assign(name.c_str());
  return !GetFileName(0).empty();
}

std::string CDV_Path::GetExtension(int flags) const
{
  std::string name = GetFileName(0);
  size_t dot = name.find_last_of('.');
  if (dot == std::string::npos)
    return std::string();
  return name.substr((flags & kDV_ExtensionWithDot) ? dot : dot + 1);
}

bool CDV_Path::CopyExtension(CDV_String& out, int flags) const
{
  if (GetFileName(0).find('.') == std::string::npos)
  {
    out.Empty();
    return false;
  }
  out.Assign(GetExtension(flags).c_str());
  return true;
}

CDV_SystemString CDV_Path::CreateCFURL() const
{
  if (m_path.empty())
    return CDV_SystemString();
  std::string absolute = AbsolutePathText(m_path);
  if (absolute.empty())
    return CDV_SystemString();
  return "file://" + PercentEncodePath(absolute);
}

bool CDV_Path::GetFSRef(void* /*ref*/) const
{
  return false;
}

bool CDV_Path::IsEqual(const CDV_Path& other) const
{
  return m_path == other.m_path;
}

// ---------------------------------------------------------------------------------------------
// File system queries
// ---------------------------------------------------------------------------------------------

bool CDV_Path::FileExists() const
{
  struct stat st;
  return !m_path.empty() && stat(m_path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool CDV_Path::FolderExists() const
{
  struct stat st;
  return !m_path.empty() && stat(m_path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CDV_Path::Exists() const
{
  struct stat st;
  return !m_path.empty() && lstat(m_path.c_str(), &st) == 0;
}

// ---------------------------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------------------------

bool CDV_Path::CreateFile(bool replace)
{
  if (m_path.empty())
    return Fail(EINVAL);
  struct stat st;
  if (lstat(m_path.c_str(), &st) == 0)
  {
    if (S_ISDIR(st.st_mode))
      return Fail(EISDIR);
    if (!replace)
    {
      // An existing file stays as it is; a link to a folder or a dangling link is no file.
      struct stat target;
      if (stat(m_path.c_str(), &target) != 0)
        return Fail(EEXIST);
      if (S_ISDIR(target.st_mode))
        return Fail(EISDIR);
      m_lastError = 0;
      return true;
    }
    CDV_FileReplacement replacement;
    if (!replacement.Begin(m_path) || !replacement.Commit(true))
      return Fail(replacement.GetError());
    m_lastError = 0;
    return true;
  }
  if (errno != ENOENT)
    return Fail(errno);
  int fd = open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0)
    return Fail(errno);
  close(fd);
  m_lastError = 0;
  return true;
}

bool CDV_Path::WriteFile(const void* bytes, size_t length, bool replace, bool flushToDisk)
{
  if (m_path.empty() || (!bytes && length > 0))
    return Fail(EINVAL);
  struct stat st;
  if (lstat(m_path.c_str(), &st) == 0 && (!replace || S_ISDIR(st.st_mode)))
  {
    const int error = replace ? EISDIR : EEXIST;
    CDV_FileWriteFailure::Note(error);
    return Fail(error);
  }
  CDV_FileReplacement replacement;
  replacement.SetFlushToDisk(flushToDisk);
  if (!replacement.Begin(m_path) || !replacement.Write(bytes, length) ||
      !replacement.Commit(replace))
    return Fail(replacement.GetError());
  m_lastError = 0;
  return true;
}

unsigned char* CDV_Path::ReadFile(size_t* size) const
{
  if (m_path.empty())
  {
    Fail(EINVAL);
    return nullptr;
  }
  int fd = open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
  {
    Fail(errno);
    return nullptr;
  }
  struct stat st;
  int error = 0;
  if (fstat(fd, &st) != 0)
    error = errno;
  else if (S_ISDIR(st.st_mode))
    error = EISDIR;
  if (error)
  {
    close(fd);
    Fail(error);
    return nullptr;
  }
  // Regular files are read into a block of their size; files whose size is not known in
  // advance (or that grow while being read) make the block grow.
  size_t capacity = (S_ISREG(st.st_mode) && st.st_size > 0) ? static_cast<size_t>(st.st_size) : 0;
  if (capacity == 0)
    capacity = 65536;
  unsigned char* data = new (std::nothrow) unsigned char[capacity];
  size_t used = 0;
  if (!data)
    error = ENOMEM;
  while (data)
  {
    if (used == capacity)
    {
      // Full: look for one more byte before growing, so that a file of the expected size is
      // read without a larger block.
      unsigned char extra;
      ssize_t n = read(fd, &extra, 1);
      if (n < 0 && errno == EINTR)
        continue;
      if (n <= 0)
      {
        if (n < 0)
          error = errno;
        break;
      }
      size_t bigger = capacity * 2;
      unsigned char* grown = new (std::nothrow) unsigned char[bigger];
      if (!grown)
      {
        error = ENOMEM;
        break;
      }
      std::memcpy(grown, data, used);
      delete[] data;
      data = grown;
      capacity = bigger;
      data[used++] = extra;
      continue;
    }
    ssize_t n = read(fd, data + used, capacity - used);
    if (n < 0)
    {
      if (errno == EINTR)
        continue;
      error = errno;
      break;
    }
    if (n == 0)
      break;
    used += static_cast<size_t>(n);
  }
  close(fd);
  if (error)
  {
    delete[] data;
    Fail(error);
    return nullptr;
  }
  m_lastError = 0;
  if (used == 0)
  {
    delete[] data;
    if (size)
      *size = 0;
    return nullptr;
  }
  if (size)
    *size = used;
  return data;
}

FILE* CDV_Path::OpenFile(const char* mode) const
{
  if (m_path.empty() || !mode || !mode[0])
  {
    Fail(EINVAL);
    return nullptr;
  }
  std::string fullMode = mode;
  if (fullMode.find('e') == std::string::npos)
    fullMode += 'e';
  FILE* file = std::fopen(m_path.c_str(), fullMode.c_str());
  if (!file)
    Fail(errno);
  else
    m_lastError = 0;
  return file;
}

bool CDV_Path::DeleteFile(int /*flags*/)
{
  struct stat st;
  if (m_path.empty())
    return Fail(ENOENT);
  if (lstat(m_path.c_str(), &st) != 0)
    return Fail(errno);
  if (S_ISDIR(st.st_mode))
    return Fail(EISDIR);
  if (unlink(m_path.c_str()) != 0)
    return Fail(errno);
  m_lastError = 0;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Folders
// ---------------------------------------------------------------------------------------------

bool CDV_Path::CreateFolderIfMissing()
{
  if (m_path.empty())
    return Fail(EINVAL);
  if (Exists())
  {
    m_lastError = 0;
    return true;
  }
  std::error_code ec;
  std::filesystem::create_directories(m_path, ec);
  if (ec || !FolderExists())
    return Fail(ec ? ec.value() : ENOTDIR);
  m_lastError = 0;
  return true;
}

bool CDV_Path::DeleteFolder(bool force)
{
  struct stat st;
  if (m_path.empty())
    return Fail(ENOENT);
  if (lstat(m_path.c_str(), &st) != 0)
    return Fail(errno);
  if (!S_ISDIR(st.st_mode))
    return Fail(ENOTDIR);
  if (!force)
  {
    if (rmdir(m_path.c_str()) != 0)
      return Fail(errno);
  }
  else
  {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
    if (ec)
      return Fail(ec.value());
  }
  m_lastError = 0;
  return true;
}

bool CDV_Path::DeleteFolderContents(bool recursive)
{
  if (!FolderExists())
    return Fail(ENOTDIR);
  std::error_code ec;
  std::filesystem::directory_iterator it(m_path, ec);
  if (ec)
    return Fail(ec.value());
  int error = 0;
  for (; it != std::filesystem::directory_iterator(); it.increment(ec))
  {
    const std::filesystem::directory_entry& entry = *it;
    std::error_code entryError;
    bool isFolder =
        entry.symlink_status(entryError).type() == std::filesystem::file_type::directory;
    if (entryError)
    {
      error = entryError.value();
      continue;
    }
    if (isFolder)
    {
      if (recursive)
        std::filesystem::remove_all(entry.path(), entryError);
    }
    else
    {
      std::filesystem::remove(entry.path(), entryError);
    }
    if (entryError)
      error = entryError.value();
  }
  if (ec)
    error = ec.value();
  if (error)
    return Fail(error);
  m_lastError = 0;
  return true;
}

bool CDV_Path::GetChildPaths(std::vector<CDV_Path*>& children) const
{
  CDV_Path folder(*this);
  CDV_Path target;
  if (ResolveShortcut(target))
    folder = target;
  if (!folder.FolderExists())
    return Fail(ENOENT);
  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder.m_path, ec);
  if (ec)
    return Fail(ec.value());
  for (; it != std::filesystem::directory_iterator(); it.increment(ec))
    names.push_back(it->path().filename().string());
  if (ec)
    return Fail(ec.value());
  std::sort(names.begin(), names.end());
  children.reserve(children.size() + names.size());
  for (const std::string& name : names)
    children.push_back(new CDV_Path(JoinPath(folder.m_path, name.c_str())));
  m_lastError = 0;
  return true;
}

bool CDV_Path::ResolveShortcut(CDV_Path& target) const
{
  std::string current = m_path;
  int hops = 0;
  for (;;)
  {
    struct stat st;
    if (current.empty() || lstat(current.c_str(), &st) != 0)
    {
      m_lastStatus = current.empty() ? ENOENT : errno;
      return false;
    }
    if (!S_ISLNK(st.st_mode))
      break;
    if (++hops > 40)
    {
      m_lastStatus = ELOOP;
      return false;
    }
    std::vector<char> buffer(static_cast<size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
    ssize_t n = readlink(current.c_str(), buffer.data(), buffer.size());
    if (n < 0 || static_cast<size_t>(n) >= buffer.size())
    {
      m_lastStatus = n < 0 ? errno : ENAMETOOLONG;
      return false;
    }
    std::string link(buffer.data(), static_cast<size_t>(n));
    if (!link.empty() && link[0] != '/')
    {
      std::string folder, name;
      SplitPath(current, folder, name);
      link = JoinPath(folder, link.c_str());
    }
    current = link;
  }
  if (hops == 0)
  {
    m_lastStatus = EINVAL;  // not a link
    return false;
  }
  m_lastStatus = 0;
  target = CDV_Path(current);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Cloud locations
// ---------------------------------------------------------------------------------------------

int CDV_Path::GetCloudKind() const
{
  if (m_documentBlock)
    return kDV_CloudDocumentLink;
  return m_cloudData ? m_cloudKind : kDV_CloudLocal;
}

bool CDV_Path::IsCloudDrivePath() const
{
  return m_cloudData && !m_documentBlock;
}

void CDV_Path::SetCloudKind(int kind, const char* cloudPath)
{
  if (kind == kDV_CloudDropbox || kind == kDV_CloudGoogleDrive || kind == kDV_CloudOneDrive)
  {
    if (!m_cloudData || m_cloudKind != kind)
    {
      CloudFileDataFactory factory = g_cloudFileDataFactory.load();
      CDV_CloudFileData* data = factory ? factory(kind) : nullptr;
      if (!data)
        data = new (std::nothrow) CDV_CloudFileData();
      m_cloudData.reset(data);
      m_cloudKind = kind;
    }
  }
  else
  {
    m_cloudData.reset();
    m_cloudKind = kDV_CloudLocal;
  }
  if (kind == kDV_CloudLocal || !cloudPath)
    m_cloudPath.reset();
  else if (m_cloudPath)
    m_cloudPath->assign(cloudPath);
  else
    m_cloudPath.reset(new std::string(cloudPath));
}

void CDV_Path::SetCloudFileData(int kind, CDV_CloudFileData* data)
{
  if (data &&
      (kind == kDV_CloudDropbox || kind == kDV_CloudGoogleDrive || kind == kDV_CloudOneDrive))
  {
    m_cloudData.reset(data);
    m_cloudKind = kind;
  }
  else
  {
    delete data;
    m_cloudData.reset();
    m_cloudKind = kDV_CloudLocal;
  }
}

const std::string& CDV_Path::GetCloudPath() const
{
  static const std::string s_empty;
  return m_cloudPath ? *m_cloudPath : s_empty;
}

std::vector<unsigned char>* CDV_Path::GetDocumentBlock(bool create)
{
  if (!m_documentBlock && create)
    m_documentBlock.reset(new std::vector<unsigned char>());
  return m_documentBlock.get();
}

CDV_CloudFileData* CDV_Path::GetDriveFileData(int kind, bool create)
{
  if (m_cloudData && m_cloudKind == kind)
    return m_cloudData.get();
  if (!create || (kind != kDV_CloudDropbox && kind != kDV_CloudGoogleDrive && kind != kDV_CloudOneDrive))
    return nullptr;
  CloudFileDataFactory factory = g_cloudFileDataFactory.load();
  CDV_CloudFileData* data = factory ? factory(kind) : nullptr;
  if (!data)
    data = new (std::nothrow) CDV_CloudFileData();
  SetCloudFileData(kind, data);
  return m_cloudData.get();
}

bool CDV_Path::SetToVolume(const char* name)
{
  if (name == nullptr)
  {
    SetPath("/");
    return true;
  }
  const std::string wanted(name);
  if (wanted.empty() || wanted == "." || wanted == ".." || wanted.find('/') != std::string::npos)
    return false;
  std::string mountPoint;
  if (FindMountedVolume(wanted, mountPoint))
  {
    SetPath(mountPoint);
    return true;
  }
  // Not mounted now: where the desktop mounts removable volumes of the user.
  const char* user = getenv("USER");
  const bool plainUser = user != nullptr && user[0] != '\0' && strchr(user, '/') == nullptr &&
                         strcmp(user, ".") != 0 && strcmp(user, "..") != 0;
  SetPath(plainUser ? std::string("/media/") + user + "/" + wanted : "/media/" + wanted);
  return false;
}

bool CDV_Path::GoToParent()
{
  std::string folder, name;
  SplitPath(m_path, folder, name);
  if (folder.empty())
    return false;
  m_path = folder;
  return true;
}

void CDV_Path::AppendComponent(const char* component)
{
  if (component == nullptr || component[0] == '\0')
    return;
  m_path = JoinPath(m_path, component);
}

bool CDV_Path::SetToDirectoryOf(CDV_Path& other) const
{
  std::string folder, name;
  SplitPath(m_path, folder, name);
  CDV_Path result(folder);
  other = result;
  return !folder.empty();
}

bool CDV_Path::GetModifiedDate(CDV_DateTime& date) const
{
  CDVNS_File file;
  file.SetPath(*this);
  return file.GetModifiedDate(date);
}

void CDV_Path::SetCloudFileDataFactory(CloudFileDataFactory factory)
{
  g_cloudFileDataFactory.store(factory);
}

// ---------------------------------------------------------------------------------------------
// Vectors of locations
// ---------------------------------------------------------------------------------------------

void ClearPathVector(std::vector<CDV_Path*>& paths)
{
  ClearPointerVector(paths);
}

void AppendPathCopy(std::vector<CDV_Path*>& paths, const CDV_Path& path)
{
  paths.push_back(new CDV_Path(path));
}

// ---------------------------------------------------------------------------------------------
// Special folders
// ---------------------------------------------------------------------------------------------

bool GetSpecialFolderPath(int kind, int domain, std::string& out)
{
  // The folders of the local and system domains that do not depend on the user.
  struct FixedFolders
  {
    int kind;
    const char* local;
    const char* system;
  };
  static const FixedFolders kFixed[] = {
      {kDV_FolderApplications, "/opt", "/usr/share"},
      {kDV_FolderApplicationSupport, "/usr/local/share", "/usr/share"},
      {kDV_FolderFonts, "/usr/local/share/fonts", "/usr/share/fonts"},
      {kDV_FolderPreferences, "/etc/xdg", "/etc"},
  };
  out.clear();
  const bool user = domain != kDV_SystemDomain && domain != kDV_LocalDomain;
  if (!user)
  {
    for (const FixedFolders& fixed : kFixed)
    {
      if (fixed.kind == kind)
      {
        out = domain == kDV_LocalDomain ? fixed.local : fixed.system;
        return true;
      }
    }
  }
  auto below = [](const std::string& folder, const char* name) {
    return folder.empty() ? folder : JoinPath(folder, name);
  };
  switch (kind)
  {
    case kDV_FolderApplications:
      out = below(GetUserHomeFolder(), "Applications");
      break;
    case kDV_FolderApplicationSupport:
      out = GetXdgBaseFolder("XDG_DATA_HOME", ".local/share");
      break;
    case kDV_FolderDesktop:
      out = UserDirectory("XDG_DESKTOP_DIR", "Desktop");
      break;
    case kDV_FolderDocuments:
      out = UserDirectory("XDG_DOCUMENTS_DIR", "Documents");
      break;
    case kDV_FolderSharedUsers:
      out = GetSharedUsersFolder();
      break;
    case kDV_FolderFonts:
      out = below(GetXdgBaseFolder("XDG_DATA_HOME", ".local/share"), "fonts");
      break;
    case kDV_FolderPreferences:
      out = GetXdgBaseFolder("XDG_CONFIG_HOME", ".config");
      break;
    case kDV_FolderTemporary:
      if (!GetPrivateTempRoot(out))
        out.clear();
      break;
    case kDV_FolderHome:
      if (user)
        out = GetUserHomeFolder();
      break;
    default:
      break;
  }
  if (!out.empty())
    out = DropTrailingSlashes(out);
  return !out.empty();
}

void SetSharedUsersFolder(const std::string& folder)
{
  std::lock_guard<std::mutex> lock(g_sharedFolderMutex);
  g_sharedFolder = folder;
}

std::string GetSharedUsersFolder()
{
  {
    std::lock_guard<std::mutex> lock(g_sharedFolderMutex);
    if (!g_sharedFolder.empty())
      return g_sharedFolder;
  }
  std::string data = GetXdgBaseFolder("XDG_DATA_HOME", ".local/share");
  if (data.empty())
    return {};
  return JoinPath(JoinPath(data, kDV_AppCacheFolderName), "Shared");
}

bool CDV_Path::SetToSpecialFolder(int kind, int domain)
{
  return SetInSpecialFolder(nullptr, kind, domain);
}

bool CDV_Path::SetInSpecialFolder(const char* name, int kind, int domain)
{
  std::string folder;
  if (!GetSpecialFolderPath(kind, domain, folder))
  {
    m_lastStatus = ENOENT;
    return false;
  }
  if (IsCreatableUserFolder(kind, domain))
    MakePrivateFolders(folder);
  m_lastStatus = 0;
  SetPath(name ? JoinPath(folder + "/", name) : folder);
  return true;
}

bool CDV_Path::SetInAppFolder(const char* name)
{
  std::string folder = GetExecutableFolderPath();
  if (folder.empty())
  {
    m_lastStatus = ENOENT;
    return false;
  }
  m_lastStatus = 0;
  SetPath(JoinPath(folder, name ? name : ""));
  return true;
}

// ---------------------------------------------------------------------------------------------
// Texts and comparisons
// ---------------------------------------------------------------------------------------------

bool CDV_Path::GetFolder(CDV_Path& folder) const
{
  std::string folderPart, name;
  SplitPath(m_path, folderPart, name);
  folder.SetPath(folderPart);
  return !folderPart.empty();
}

int CDV_Path::CompareNoCase(const CDV_Path& other) const
{
  return IsEqual(other) ? 0 : 1;
}

bool CDV_Path::CopyPathString(CDV_String& out) const
{
  out.Assign(m_path.data(), m_path.size());
  return !m_path.empty();
}

// ---------------------------------------------------------------------------------------------
// Shortcuts
// ---------------------------------------------------------------------------------------------

bool CDV_Path::IsShortcut() const
{
  struct stat st;
  if (m_path.empty() || lstat(m_path.c_str(), &st) != 0)
  {
    m_lastStatus = m_path.empty() ? ENOENT : errno;
    return false;
  }
  m_lastStatus = 0;
  return S_ISLNK(st.st_mode);
}

bool CDV_Path::CreateShortcut(const CDV_Path& target, const CDV_Path& shortcut)
{
  if (target.IsEmpty() || shortcut.IsEmpty())
    return shortcut.Fail(EINVAL);
  std::string absolute = AbsolutePathText(target.m_path);
  if (absolute.empty())
    return shortcut.Fail(errno);
  if (symlink(absolute.c_str(), shortcut.m_path.c_str()) != 0)
    return shortcut.Fail(errno);
  shortcut.m_lastError = 0;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Streams, copies and moves
// ---------------------------------------------------------------------------------------------

bool CDV_Path::OpenOutputStream(std::ofstream& stream, std::ios_base::openmode mode) const
{
  if (m_path.empty())
    return Fail(EINVAL);
  stream.imbue(std::locale::classic());
  stream.open(m_path, mode | std::ios_base::out);
  if (!stream.is_open())
    return Fail(errno);
  m_lastError = 0;
  return true;
}

bool CDV_Path::CopyTo(const CDV_Path& folder, const char* newName, int overwrite,
                      CDV_Path* newPath) const
{
  std::string name = (newName && *newName) ? std::string(newName) : GetFileName();
  if (m_path.empty() || folder.IsEmpty() || !IsPlainFileName(name.c_str()))
    return Fail(EINVAL);
  struct stat st;
  if (stat(m_path.c_str(), &st) != 0)
    return Fail(errno);
  if (!S_ISREG(st.st_mode))
    return Fail(EISDIR);
  std::string destination = JoinPath(folder.m_path, name);
  if (!overwrite)
  {
    struct stat existing;
    if (lstat(destination.c_str(), &existing) == 0)
      return Fail(EEXIST);
  }
  int error = 0;
  if (!CopyFileContents(m_path, destination, overwrite != 0, error))
    return Fail(error);
  if (newPath)
    newPath->SetPath(destination);
  m_lastError = 0;
  return true;
}

bool CDV_Path::MoveTo(const CDV_Path& target, int overwrite)
{
  if (m_path.empty() || target.IsEmpty())
    return Fail(EINVAL);
  struct stat st;
  if (lstat(m_path.c_str(), &st) != 0)
    return Fail(errno);
  std::string destination = target.m_path;
  if (target.FolderExists())
  {
    std::string folder, name;
    SplitPath(m_path, folder, name);
    destination = JoinPath(target.m_path, name);
  }
  if (DropTrailingSlashes(destination) == DropTrailingSlashes(m_path))
    return Fail(EEXIST);
  int error = 0;
  if (!MoveEntry(m_path, destination, overwrite != 0, error))
    return Fail(error);
  m_path = destination;
  m_lastError = 0;
  return true;
}

bool CDV_Path::Rename(const char* newName)
{
  if (m_path.empty() || !IsPlainFileName(newName))
    return Fail(EINVAL);
  std::string folder, name;
  SplitPath(m_path, folder, name);
  std::string destination = JoinPath(folder, newName);
  int error = 0;
  if (!RenameEntry(m_path, destination, false, error))
    return Fail(error);
  m_path = destination;
  m_lastError = 0;
  return true;
}

bool CDV_Path::MoveToTrash()
{
  struct stat st;
  if (m_path.empty() || lstat(m_path.c_str(), &st) != 0)
    return Fail(m_path.empty() ? ENOENT : errno);
  std::string data = GetXdgBaseFolder("XDG_DATA_HOME", ".local/share");
  if (data.empty())
    return Fail(ENOENT);
  const std::string trash = JoinPath(data, "Trash");
  const std::string filesFolder = JoinPath(trash, "files");
  const std::string infoFolder = JoinPath(trash, "info");
  if (!MakePrivateFolders(filesFolder) || !MakePrivateFolders(infoFolder))
    return Fail(errno ? errno : EACCES);
  chmod(trash.c_str(), 0700);

  std::string original = AbsolutePathText(DropTrailingSlashes(m_path));
  if (original.empty())
    return Fail(errno);
  std::string folder, name;
  SplitPath(original, folder, name);
  if (name.empty())
    return Fail(EINVAL);

  // The record is created exclusively: its name reserves the name in "files".
  const std::string record = "[Trash Info]\nPath=" + PercentEncodePath(original) +
                             "\nDeletionDate=" + TrashDeletionDate() + "\n";
  std::string stem = name, extension;
  size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0)
  {
    stem = name.substr(0, dot);
    extension = name.substr(dot);
  }
  for (int attempt = 1; attempt < 10000; ++attempt)
  {
    std::string trashName =
        attempt == 1 ? name : stem + "." + std::to_string(attempt) + extension;
    std::string infoPath = JoinPath(infoFolder, trashName + ".trashinfo");
    int fd = open(infoPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
    {
      if (errno == EEXIST)
        continue;
      return Fail(errno);
    }
    bool written = write(fd, record.data(), record.size()) == static_cast<ssize_t>(record.size());
    written = close(fd) == 0 && written;
    std::string destination = JoinPath(filesFolder, trashName);
    int error = written ? 0 : EIO;
    if (written && MoveEntry(original, destination, false, error))
    {
      m_lastError = 0;
      return true;
    }
    unlink(infoPath.c_str());
    if (error == EEXIST)
      continue;
    return Fail(error);
  }
  return Fail(EEXIST);
}

// ---------------------------------------------------------------------------------------------
// Folders
// ---------------------------------------------------------------------------------------------

bool CDV_Path::CreateFolder()
{
  if (m_path.empty())
    return Fail(EINVAL);
  if (mkdir(m_path.c_str(), 0777) != 0)
  {
    int error = errno;
    if (error == EEXIST && FolderExists())
    {
      m_lastError = 0;
      return true;
    }
    return Fail(error);
  }
  m_lastError = 0;
  return true;
}

void DestroyPathVector(std::vector<CDV_Path*>& paths)
{
  ClearPathVector(paths);
  paths.shrink_to_fit();
}

std::string MakeFileNamePart(const char* text)
{
  std::string out;
  if (text == nullptr)
    return out;
  bool leading = true;
  for (const char* p = text; *p != '\0'; ++p)
  {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (leading && c == '.')
      continue;
    if (c != ' ')
      leading = false;
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F)
      out += '_';
    else
      out += static_cast<char>(c);
  }
  return out;
}

bool DeletePathVectorFiles(const std::vector<CDV_Path*>& paths)
{
  bool ok = true;
  for (CDV_Path* path : paths)
  {
    if (path == nullptr)
      continue;
    struct stat st;
    if (lstat(path->GetPathString().c_str(), &st) != 0)
      continue;  // nothing there
    if (S_ISDIR(st.st_mode) ? !path->DeleteFolder(true) : !path->DeleteFile())
      ok = false;
  }
  return ok;
}

void SortPathVector(std::vector<CDV_Path*>& paths)
{
  std::stable_sort(paths.begin(), paths.end(), [](const CDV_Path* a, const CDV_Path* b) {
    const std::string left = a != nullptr ? a->GetPathString() : std::string();
    const std::string right = b != nullptr ? b->GetPathString() : std::string();
    return left < right;
  });
}
