/*
 * Counts the users of each working copy in a map guarded by one mutex. KeyOf turns a path into the
 * map key, AddObjectFile and ReleaseObjectFile move the count, and the last release deletes the
 * files. Every successful add needs one matching release.
 */
#include "foundation/CDV_TempFileRegistry.h"

#include "foundation/CDV_Path.h"
#include "foundation/CDV_TempFolder.h"

#include <filesystem>

namespace {

// Deletes a registered file, only when it lies inside the private temporary root.
void DeleteRegisteredFile(const std::string& path)
{
  if (path.empty() || !IsInsidePrivateTempRoot(path))
    return;
  CDV_Path file(path);
  file.DeleteFile(0);
}

}  // namespace

CDV_TempFileRegistry::CDV_TempFileRegistry() = default;

CDV_TempFileRegistry::~CDV_TempFileRegistry() = default;

CDV_TempFileRegistry& CDV_TempFileRegistry::GetGlobal()
{
  static CDV_TempFileRegistry s_registry;
  return s_registry;
}

// Works on the text alone: "/a/./b/../c" becomes "/a/c", while symbolic links stay unresolved, so
// a link and its target count separately.
std::string CDV_TempFileRegistry::KeyOf(const CDV_Path& path)
{
  std::string text = path.GetPathString();
  if (text.empty())
    return text;
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(text, ec);
  if (ec)
    return text;
  return full.lexically_normal().string();
}

void CDV_TempFileRegistry::AddObjectFile(const CDV_Path& workingCopy, const CDV_Path& thumbnail)
{
  if (!workingCopy.FileExists())
    return;
  std::string key = KeyOf(workingCopy);
  std::lock_guard<std::mutex> lock(m_mutex);
  auto found = m_entries.find(key);
  if (found != m_entries.end())
  {
    // The thumbnail of the first registration stays; the one passed now is ignored.
    ++found->second.count;
    return;
  }
  m_entries.emplace(key, Entry{key, KeyOf(thumbnail), 1});
}

void CDV_TempFileRegistry::ReleaseObjectFile(const CDV_Path& workingCopy)
{
  // No check that the file exists: an entry must count down even when its file has already gone.
  std::string key = KeyOf(workingCopy);
  // The files go while the lock is held, so that nobody registers them again in between.
  std::lock_guard<std::mutex> lock(m_mutex);
  auto found = m_entries.find(key);
  if (found == m_entries.end())
    return;
  if (--found->second.count > 0)
    return;
  // The root check inside takes the temporary folder's mutex while m_mutex is held, so code
  // holding that one must not call the registry.
  DeleteRegisteredFile(found->second.workingCopy);
  DeleteRegisteredFile(found->second.thumbnail);
  // Erased last, because the deletions read their paths from the entry.
  m_entries.erase(found);
}

int CDV_TempFileRegistry::GetCount(const CDV_Path& workingCopy) const
{
  std::string key = KeyOf(workingCopy);
  std::lock_guard<std::mutex> lock(m_mutex);
  auto found = m_entries.find(key);
  return found == m_entries.end() ? 0 : found->second.count;
}

size_t CDV_TempFileRegistry::GetEntryCount() const
{
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_entries.size();
}
