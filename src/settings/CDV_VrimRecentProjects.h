// The recent-projects list: the project files opened or saved last, newest first, stored in
// "RecentProjects.dat" (an XML file of its own). Entries may be local files, files on a cloud
// drive or UI documents; each keeps the data needed to reach its file again.
//
// The list is never trimmed: adding puts an entry at the front. Everything that shows or saves
// it uses the first min(count, maximum) entries (GetCount), except the welcome window, which
// shows them all (GetEntryCount).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/CDV_Path.h"

class CDV_VrimRecentProjects
{
public:
  CDV_VrimRecentProjects();
  ~CDV_VrimRecentProjects();
  CDV_VrimRecentProjects(const CDV_VrimRecentProjects&) = delete;
  CDV_VrimRecentProjects& operator=(const CDV_VrimRecentProjects&) = delete;

  // Puts a copy of the location at the front after removing an equal entry; always true.
  bool Add(const CDV_Path& path);
  // Deletes the entry; false for an index out of range.
  bool RemoveAt(int64_t index);
  // The entry, or null for an index out of range.
  CDV_Path* GetAt(int64_t index) const;
  // min(entries, maximum).
  int64_t GetCount() const;
  // Every entry.
  int64_t GetEntryCount() const { return static_cast<int64_t>(m_vEntries.size()); }
  uint64_t GetMaxCount() const { return m_nMaxCount; }
  void SetMaxCount(uint64_t count) { m_nMaxCount = count; }
  // Deletes every entry; the maximum goes back to 10.
  void Clear();
  // Deletes the entries whose file does not exist, keeping the order.
  void RemoveMissing();
  // Clears, takes the other's maximum and copies all its entries.
  void CopyFrom(const CDV_VrimRecentProjects& other);
  // Writes the file; false when it cannot be created.
  bool Save() const;
  // Reads the file and adds its entries; false when it cannot be parsed or holds nothing.
  bool Load();

  // The kind word of a location in the file ("l", "uidoc", "db", "gd", "sd").
  static const char* KindWord(const CDV_Path& path);

private:
  std::vector<std::unique_ptr<CDV_Path>> m_vEntries;
  uint64_t m_nMaxCount;
};

// The location of the recent-projects file (empty until the workspace sets it).
void SetRecentProjectsFile(const CDV_Path& path);
const CDV_Path& GetRecentProjectsFile();
