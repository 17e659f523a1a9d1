#include "foundation/CDV_Zip.h"

#include "foundation/CDV_FileReplacement.h"

#include "foundation/CDV_Path.h"

#include <unzip.h>
#include <zip.h>
#include <zlib.h>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

namespace {

// Bytes read from a member at a time.
constexpr size_t kZipBlockSize = 16384;
// The zip format stores names of at most 65,535 bytes.
constexpr size_t kZipNameBufferSize = 65536;

// Opens the archive, trying a second time when the first attempt fails.
unzFile OpenZipArchive(const CDV_Path& archive)
{
  std::string path = archive.GetPathString();
  if (path.empty())
    return nullptr;
  unzFile zip = unzOpen64(path.c_str());
  if (zip == nullptr)
    zip = unzOpen64(path.c_str());
  return zip;
}

// The current member's name and information; false when it cannot be read.
bool ReadZipMemberInfo(unzFile zip, std::string& name, unz_file_info64& info)
{
  std::vector<char> buffer(kZipNameBufferSize + 1, 0);
  if (unzGetCurrentFileInfo64(zip, &info, buffer.data(), kZipNameBufferSize, nullptr, 0, nullptr,
                              0) != UNZ_OK)
    return false;
  size_t length = info.size_filename < kZipNameBufferSize ? info.size_filename
                                                          : kZipNameBufferSize;
  name.assign(buffer.data(), length);
  return true;
}

bool IsZipSeparator(char c)
{
  return c == '/' || c == '\\';
}

// The parts of a member name between separators (empty parts and "." dropped), and whether
// the name ends in a separator. False for a name that must not be extracted: absolute, with a
// drive letter, with a ".." part, with a NUL byte, or too long.
bool SplitZipMemberName(const std::string& name, std::vector<std::string>& parts,
                        bool& folderOnly)
{
  parts.clear();
  if (name.empty() || name.size() > kDV_ZipMaxNameBytes)
    return false;
  if (IsZipSeparator(name[0]))
    return false;
  if (name.size() >= 2 && name[1] == ':' &&
      ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z')))
    return false;
  if (name.find('\0') != std::string::npos)
    return false;
  size_t start = 0;
  while (start <= name.size())
  {
    size_t end = start;
    while (end < name.size() && !IsZipSeparator(name[end]))
      ++end;
    std::string part = name.substr(start, end - start);
    if (part == "..")
      return false;
    if (part.size() > kDV_ZipMaxNamePartBytes)
      return false;
    if (!part.empty() && part != ".")
      parts.push_back(part);
    start = end + 1;
  }
  folderOnly = IsZipSeparator(name.back());
  return folderOnly || !parts.empty();
}

bool IsZipSymbolicLink(const unz_file_info64& info)
{
  return ((info.external_fa >> 16) & S_IFMT) == S_IFLNK;
}

// Opens (making it when missing) the folder `part` inside the folder `parent`, never through a
// symbolic link. -1 on failure.
int OpenZipSubfolder(int parent, const std::string& part)
{
  int fd = openat(parent, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0 || errno != ENOENT)
    return fd;
  if (mkdirat(parent, part.c_str(), 0777) != 0 && errno != EEXIST)
    return -1;
  return openat(parent, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// A new temporary file inside `folder`, created exclusively; its name goes to `tempName`.
int CreateZipTempFile(int folder, std::string& tempName)
{
  static thread_local std::mt19937_64 generator{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt)
  {
    char name[40];
    snprintf(name, sizeof(name), ".unzip-%016llx",
             static_cast<unsigned long long>(generator()));
    int fd = openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0)
    {
      tempName = name;
      return fd;
    }
    if (errno != EEXIST)
      return -1;
  }
  return -1;
}

bool WriteAllToFd(int fd, const char* bytes, size_t length)
{
  while (length > 0)
  {
    ssize_t written = write(fd, bytes, length);
    if (written < 0)
    {
      if (errno == EINTR)
        continue;
      return false;
    }
    bytes += written;
    length -= static_cast<size_t>(written);
  }
  return true;
}

enum class ZipMemberResult
{
  Done,     // extracted, or kept because it existed
  Skipped,  // refused (unsafe name, link, too long); extraction goes on
  Failed    // could not be read or written; extraction stops
};

// Writes the current member's data as `fileName` inside the folder `folder`.
ZipMemberResult ExtractZipMemberData(unzFile zip, int folder, const std::string& fileName,
                                     bool overwrite, uint64_t& budget)
{
  struct stat existing;
  if (fstatat(folder, fileName.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0)
  {
    if (S_ISDIR(existing.st_mode))
      return ZipMemberResult::Failed;
    if (!overwrite)
      return ZipMemberResult::Done;
  }

  if (unzOpenCurrentFile(zip) != UNZ_OK)
    return ZipMemberResult::Failed;
  std::string tempName;
  int fd = CreateZipTempFile(folder, tempName);
  bool ok = fd >= 0;
  std::vector<char> block(kZipBlockSize);
  while (ok)
  {
    int got = unzReadCurrentFile(zip, block.data(), static_cast<unsigned>(block.size()));
    if (got < 0)
    {
      ok = false;
      break;
    }
    if (got == 0)
      break;
    if (static_cast<uint64_t>(got) > budget)
    {
      ok = false;
      break;
    }
    budget -= static_cast<uint64_t>(got);
    ok = WriteAllToFd(fd, block.data(), static_cast<size_t>(got));
  }
  // Closing the member checks its CRC once all of it was read.
  if (unzCloseCurrentFile(zip) != UNZ_OK)
    ok = false;
  if (fd >= 0 && close(fd) != 0)
    ok = false;
  if (ok)
  {
    unsigned int flags = overwrite ? 0 : RENAME_NOREPLACE;
    if (renameat2(folder, tempName.c_str(), folder, fileName.c_str(), flags) == 0)
      return ZipMemberResult::Done;
    if (!overwrite && errno == EEXIST)
    {
      unlinkat(folder, tempName.c_str(), 0);
      return ZipMemberResult::Done;
    }
    ok = false;
  }
  if (fd >= 0)
    unlinkat(folder, tempName.c_str(), 0);
  return ZipMemberResult::Failed;
}

ZipMemberResult ExtractZipMember(unzFile zip, int targetFd, bool overwrite, uint64_t& budget)
{
  std::string name;
  unz_file_info64 info;
  if (!ReadZipMemberInfo(zip, name, info))
    return ZipMemberResult::Failed;
  std::vector<std::string> parts;
  bool folderOnly = false;
  if (!SplitZipMemberName(name, parts, folderOnly))
    return ZipMemberResult::Skipped;
  if (IsZipSymbolicLink(info))
    return ZipMemberResult::Skipped;

  size_t folderParts = folderOnly ? parts.size() : parts.size() - 1;
  int folder = dup(targetFd);
  if (folder < 0)
    return ZipMemberResult::Failed;
  for (size_t i = 0; i < folderParts; ++i)
  {
    int next = OpenZipSubfolder(folder, parts[i]);
    close(folder);
    if (next < 0)
      return ZipMemberResult::Failed;
    folder = next;
  }
  ZipMemberResult result = ZipMemberResult::Done;
  if (!folderOnly)
    result = ExtractZipMemberData(zip, folder, parts.back(), overwrite, budget);
  close(folder);
  return result;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDV_ZipFileList
// ---------------------------------------------------------------------------------------------

void CDV_ZipFileList::Clear()
{
  m_nCount = 0;
  m_vNames.clear();
}

const CDV_String* CDV_ZipFileList::GetName(size_t index) const
{
  return index < m_vNames.size() ? &m_vNames[index] : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Archive functions
// ---------------------------------------------------------------------------------------------

bool ZipListFiles(const CDV_Path& archive, CDV_ZipFileList& list)
{
  list.Clear();
  unzFile zip = OpenZipArchive(archive);
  if (zip == nullptr)
    return false;
  unz_global_info64 global;
  if (unzGetGlobalInfo64(zip, &global) != UNZ_OK)
  {
    unzClose(zip);
    return false;
  }
  list.m_nCount = global.number_entry;
  int status = unzGoToFirstFile(zip);
  while (status == UNZ_OK && list.m_vNames.size() < list.m_nCount)
  {
    std::string name;
    unz_file_info64 info;
    if (!ReadZipMemberInfo(zip, name, info))
      break;
    list.m_vNames.emplace_back();
    list.m_vNames.back().Assign(name.data(), name.size());
    status = unzGoToNextFile(zip);
  }
  return unzClose(zip) == UNZ_OK;
}

bool ZipGetSingleRootFolder(const CDV_ZipFileList& list, CDV_String& name)
{
  if (list.m_vNames.empty())
    return false;
  std::string_view root;
  for (const CDV_String& entry : list.m_vNames)
  {
    std::string_view text(entry.GetBuffer(), entry.GetLength());
    size_t separator = 0;
    while (separator < text.size() && !IsZipSeparator(text[separator]))
      ++separator;
    if (separator == 0 || separator == text.size())
      return false;
    std::string_view top = text.substr(0, separator);
    if (root.empty())
      root = top;
    else if (top != root)
      return false;
  }
  name.Assign(root.data(), root.size());
  return true;
}

bool ZipExtractAll(const CDV_Path& archive, const CDV_Path& target, int overwrite,
                   uint64_t maxBytes)
{
  std::string targetPath = target.GetPathString();
  if (targetPath.empty())
    return false;
  unzFile zip = OpenZipArchive(archive);
  if (zip == nullptr)
    return false;
  int targetFd = open(targetPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (targetFd < 0)
  {
    unzClose(zip);
    return false;
  }
  unz_global_info64 global;
  bool allDone = unzGetGlobalInfo64(zip, &global) == UNZ_OK;
  if (allDone)
  {
    uint64_t budget = maxBytes;
    uint64_t seen = 0;
    int status = unzGoToFirstFile(zip);
    while (status == UNZ_OK)
    {
      ++seen;
      ZipMemberResult result = ExtractZipMember(zip, targetFd, overwrite != 0, budget);
      if (result == ZipMemberResult::Failed)
      {
        allDone = false;
        break;
      }
      if (result == ZipMemberResult::Skipped)
        allDone = false;
      status = unzGoToNextFile(zip);
    }
    if (status != UNZ_OK && status != UNZ_END_OF_LIST_OF_FILE)
      allDone = false;
    if (allDone && seen != global.number_entry)
      allDone = false;
  }
  close(targetFd);
  if (unzClose(zip) != UNZ_OK)
    allDone = false;
  return allDone;
}

bool ComputeCrc32(const void* bytes, size_t length, uint32_t* value)
{
  if (bytes == nullptr || value == nullptr)
    return false;
  uLong crc = crc32_z(0L, Z_NULL, 0);
  crc = crc32_z(crc, static_cast<const Bytef*>(bytes), length);
  *value = static_cast<uint32_t>(crc);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------------------------

namespace
{

// Adds one file under `name`; false when it cannot be read or written.
bool AddFileToZip(zipFile zip, const std::string& path, const std::string& name)
{
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
  {
    close(fd);
    return false;
  }
  zip_fileinfo info = {};
  struct tm local;
  const time_t modified = st.st_mtim.tv_sec;
  if (localtime_r(&modified, &local) != nullptr)
  {
    info.tmz_date.tm_sec = local.tm_sec;
    info.tmz_date.tm_min = local.tm_min;
    info.tmz_date.tm_hour = local.tm_hour;
    info.tmz_date.tm_mday = local.tm_mday;
    info.tmz_date.tm_mon = local.tm_mon;
    info.tmz_date.tm_year = local.tm_year + 1900;
  }
  const int zip64 = st.st_size >= 0xFFFFFFFFLL ? 1 : 0;
  bool ok = zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION, zip64) == ZIP_OK;
  char buffer[65536];
  while (ok)
  {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0)
      ok = false;
    if (got <= 0)
      break;
    ok = zipWriteInFileInZip(zip, buffer, static_cast<unsigned>(got)) == ZIP_OK;
  }
  close(fd);
  if (zipCloseFileInZip(zip) != ZIP_OK)
    ok = false;
  return ok;
}

}  // namespace

bool ZipFiles(const std::vector<CDV_Path*>& files, const CDV_Path& archive)
{
  const std::string target = archive.GetPathString();
  if (files.empty() || target.empty())
    return false;
  for (const CDV_Path* file : files)
    if (file == nullptr || file->GetFileName().empty())
      return false;

  // A fresh file beside the target, made exclusively so that nothing there is written through,
  // and renamed into place once the archive is whole.
  CDV_FileReplacement file;
  if (!file.Begin(target))
    return false;
  zipFile zip = zipOpen64(file.GetTemporaryPath().c_str(), APPEND_STATUS_CREATE);
  bool ok = zip != nullptr;
  for (size_t i = 0; ok && i < files.size(); ++i)
    ok = AddFileToZip(zip, files[i]->GetPathString(), files[i]->GetFileName());
  if (zip != nullptr && zipClose(zip, nullptr) != ZIP_OK)
    ok = false;
  return ok && file.Commit(true);
}
