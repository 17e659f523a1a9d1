// Reading zip archives, and the CRC-32 checksum.
//
// Archives are read with minizip over zlib. Extraction never changes the process's working
// folder: every member is created below the target folder through descriptors of the folders
// on the way, without following symbolic links, so a member can never land outside the target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/CDV_String.h"

class CDV_Path;

// The member names of a zip archive in directory order, and the member count the archive's
// directory states (which may differ from the number of names when the archive is damaged).
class CDV_ZipFileList
{
public:
  CDV_ZipFileList() = default;
  ~CDV_ZipFileList() = default;

  // Forgets the names and sets the count to 0.
  void Clear();

  uint64_t GetCount() const { return m_nCount; }
  size_t GetNameCount() const { return m_vNames.size(); }
  // The name at the index, or null out of range.
  const CDV_String* GetName(size_t index) const;

  uint64_t m_nCount = 0;               // members stated by the archive's directory
  std::vector<CDV_String> m_vNames;    // member names in directory order
};
using ZipEntryList = CDV_ZipFileList;

// Longest member name extracted, and longest part of one between separators, in bytes.
constexpr size_t kDV_ZipMaxNameBytes = 511;
constexpr size_t kDV_ZipMaxNamePartBytes = 255;
// Default cap on the bytes one extraction writes in all.
constexpr uint64_t kDV_ZipDefaultExtractLimit = 2ull * 1024 * 1024 * 1024;

// Empties the list, opens the archive (a second attempt when the first fails), stores the
// member count of its directory and appends the name of every member in directory order (in
// full, whatever its length) until the count is reached or a member cannot be reached. False
// when the archive cannot be opened, its directory cannot be read, or closing fails.
bool ZipListFiles(const CDV_Path& archive, CDV_ZipFileList& list);
inline bool ZipListEntries(const CDV_Path& archive, CDV_ZipFileList& list)
{
  return ZipListFiles(archive, list);
}

// True, with the folder name in `name`, when every name of the list lies below one and the
// same top-level folder ("/" and "\" both separate). False (and `name` unchanged) for an empty
// list, a member at the top level, or two different top-level folders.
bool ZipGetSingleRootFolder(const CDV_ZipFileList& list, CDV_String& name);

// Extracts every member of the archive below the existing folder `target`, in directory order.
// A member name is split at "/" and "\"; the leading parts are folders inside the target
// (made when missing), the last part the file (a name ending in a separator makes only
// folders). An existing file is replaced only with `overwrite` non-zero, otherwise kept; a
// replaced file is swapped in whole once its new data is complete, so a failure keeps the old
// one. Members are skipped, and count as failed, when their name is absolute ("/x", "\x",
// "C:x"), has a ".." part, is longer than kDV_ZipMaxNameBytes (or a part longer than
// kDV_ZipMaxNamePartBytes), or when they are symbolic links. Extraction stops at the first
// member that cannot be read or written, or when the bytes written would pass `maxBytes`.
// True only when the archive was read and closed and every member was extracted (or kept).
bool ZipExtractAll(const CDV_Path& archive, const CDV_Path& target, int overwrite,
                   uint64_t maxBytes = kDV_ZipDefaultExtractLimit);

// Writes a zip archive (deflated, no password) holding each listed file under its bare file
// name, in list order. The archive is written under a temporary name beside the target and
// renamed over it once closed, so a failure leaves an existing archive as it was. True when the
// archive was closed without error; false for an empty list, a null entry, a file that cannot
// be read, or when the archive cannot be written.
bool ZipFiles(const std::vector<CDV_Path*>& files, const CDV_Path& archive);

// The standard CRC-32 (reflected polynomial 0xEDB88320, initial value all ones, inverted at the
// end) of the bytes into `value`; 0 for a length of 0. False, with `value` unchanged, for null
// bytes or a null `value`.
bool ComputeCrc32(const void* bytes, size_t length, uint32_t* value);
