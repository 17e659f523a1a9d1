// Reference counts of the working files that image objects share.
//
// Copies of an image object share its stored working copy and thumbnail (files in the
// program's temporary folder). Each copy registers the files when it takes them and releases
// them when it lets them go; the files are deleted when the last one releases them. Entries
// are keyed by the working copy's full path, so equal file names in different folders never
// share a count. Files are deleted only inside the private temporary root: a file elsewhere is
// counted but never deleted. Safe to use from several threads.
#pragma once

#include <map>
#include <mutex>
#include <string>

class CDV_Path;

class CDV_TempFileRegistry
{
public:
  CDV_TempFileRegistry();
  ~CDV_TempFileRegistry();
  CDV_TempFileRegistry(const CDV_TempFileRegistry&) = delete;
  CDV_TempFileRegistry& operator=(const CDV_TempFileRegistry&) = delete;

  // The process-wide registry.
  static CDV_TempFileRegistry& GetGlobal();

  // Registers a working copy and its thumbnail: a new entry has count 1, an existing one is
  // counted up. Nothing happens when the working copy does not exist.
  void AddObjectFile(const CDV_Path& workingCopy, const CDV_Path& thumbnail);
  // Counts the working copy's entry down; at 0 both files are deleted and the entry erased.
  // Nothing happens for a working copy without an entry.
  void ReleaseObjectFile(const CDV_Path& workingCopy);

  // The count of a working copy's entry (0 when it has none).
  int GetCount(const CDV_Path& workingCopy) const;
  size_t GetEntryCount() const;

private:
  struct Entry
  {
    std::string workingCopy;
    std::string thumbnail;
    int count;
  };

  static std::string KeyOf(const CDV_Path& path);

  std::map<std::string, Entry> m_entries;
  mutable std::mutex m_mutex;
};
