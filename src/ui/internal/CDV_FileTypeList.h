// The formats a file dialog offers: an ordered list of entries, each a description shown in the
// panel's format pop-up ("All Files") and one or more pattern groups ("*.jpg"), each group
// knowing the file extensions it stands for ("jpg", "jpeg").
//
// Callers build a list entry by entry, either with one call per entry or by collecting patterns
// one at a time (BeginGroup, AddPattern, AddPattern(null) to close the group). The panels read
// the descriptions and extensions; callers ask which entry an extension belongs to and which
// extension an entry writes.
//
// Every adding operation takes an insertion index: a negative index inserts the new entry first,
// an index at or past the number of entries appends it, any other index inserts it before the
// entry at that index. Callers pass kDV_FileTypeAppend (0xFFFF) to append.
//
// Texts of any length are kept whole (patterns, collected patterns and expansions have no size
// limit).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_String.h"

inline constexpr int64_t kDV_FileTypeAppend = 0xFFFF;

// One pattern of an entry and the extensions it stands for.
struct CDV_FileTypeGroup
{
  // In the order of the pattern's expansion; "*" stands for every type, and an empty extension
  // matches any.
  std::vector<std::string> m_vExtensions;
  std::string m_strPattern;  // the pattern itself ("*.jpg")
};

// One format of the pop-up.
struct CDV_FileTypeEntry
{
  std::string m_strDescription;  // the pop-up title, may be empty
  int64_t m_nReserved = 0;
  std::vector<std::unique_ptr<CDV_FileTypeGroup>> m_vGroups;
};

// The argument of AddTypeSpec: a description and the patterns of one format.
class CDV_FileTypeSpec
{
public:
  explicit CDV_FileTypeSpec(const char* description = nullptr) : m_strDescription(description) {}

  // Appends a pattern (null counts as empty).
  void AddPattern(const char* pattern) { m_vPatterns.emplace_back(pattern); }

  CDV_String m_strDescription;
  std::vector<CDV_String> m_vPatterns;
};

// A group made from a pattern: the pattern's expansion through the file-type tables, split at
// each ";", each part without a leading "*" and then without a leading "." ("*.jpg" gives "jpg"
// and "jpeg"; "*.*" gives "*").
std::unique_ptr<CDV_FileTypeGroup> MakeFileTypeGroup(const char* pattern);

class CDV_FileTypeList
{
public:
  CDV_FileTypeList();
  ~CDV_FileTypeList();
  CDV_FileTypeList(const CDV_FileTypeList&) = delete;
  CDV_FileTypeList& operator=(const CDV_FileTypeList&) = delete;

  // ------------------------------------------------------------------ building

  // One entry with a copy of the description (null counts as empty) and one group for each of
  // the `count` patterns (a null pattern counts as empty).
  void AddFilterGroup(const char* description, int64_t count, const char* const* patterns, int64_t index);
  // One entry with one group for the pattern; its description is the file-type tables'
  // description of the pattern, or empty when `noDescription` is set or the tables have none.
  // `ignored` is not read.
  void AddFilterSpec(const char* pattern, bool noDescription, int64_t ignored, int64_t index);
  // The entry "All Files" with the one group "*.*".
  void AddAllFiles(int64_t index);
  // The entry "All Readable Files" with one group for each group of every entry already in the
  // list, made from that group's pattern, in list order.
  void AddAllReadableFiles(int64_t index);
  // Nothing and false when the type spec has no pattern. One pattern: one entry whose
  // description is the type spec's, or the tables' description of the pattern when that is
  // empty. Several: one entry with the type spec's description and one group per pattern. True
  // when an entry was added.
  bool AddTypeSpec(const CDV_FileTypeSpec& spec, int64_t index);
  // Starts collecting a group: sets the pending description and forgets collected patterns.
  void BeginGroup(const char* description);
  // Non-null: collects a copy of the pattern. Null: closes the group with
  // AddFilterGroup(pending description, pending patterns, kDV_FileTypeAppend). True.
  bool AddPattern(const char* pattern);

  // Presets: "All Images" (the eight patterns "*.bmp", "*.gif", "*.jpg", "*.pct", "*.png",
  // "*.psd", "*.tiff", "*.tga"), "All Sounds" ("*.aiff", "*.mp3", "*.wav") and "All Videos"
  // ("*.avi", "*.mov", "*.mpg", "*.mp4", "*.wmv") each add the group entry, then one
  // AddFilterSpec entry per pattern, then "All Files". The other three add one AddFilterSpec
  // entry ("*.swf", "*.fla" or "*.txt") and "All Files". All append.
  void AddPresetAllImages();
  void AddPresetAllSounds();
  void AddPresetAllVideos();
  void AddPresetFlashMovies();
  void AddPresetFlashSources();
  void AddPresetText();

  // ------------------------------------------------------------------ reading

  int64_t GetCount() const { return static_cast<int64_t>(m_vEntries.size()); }
  // The entry at the index; null when the index is negative or not below the count.
  const CDV_FileTypeEntry* GetEntry(int64_t index) const;
  // True when some extension of some group of the entry is empty, equals `extension` without
  // regard to case, or is "*". False for a null entry.
  static bool EntryMatches(const CDV_FileTypeEntry* entry, const char* extension);
  // The first extension of the entry's first group; false (and `out` untouched) when the entry
  // has no group or its first group no extension.
  static bool GetFirstExtension(const CDV_FileTypeEntry* entry, CDV_String& out);
  // EntryMatches over all entries.
  bool AnyEntryMatches(const char* extension) const;
  // True when some group's pattern is "*.*" or equals `text`, without regard to case.
  static bool GroupsMatchPattern(const std::vector<std::unique_ptr<CDV_FileTypeGroup>>& groups, const char* text);
  // Appends each entry as its description, a NUL byte, its extensions joined by ";", a NUL
  // byte; then a final NUL. `flags` is not read.
  void AppendFilterString(std::string& out, int flags) const;
  // The same form in a new zeroed buffer of at least 512 bytes (larger when the text needs it).
  void BuildFilterBuffer(std::vector<char>& buffer) const;
  // Inserts every entry's description before the existing elements, keeping list order.
  void InsertDescriptions(std::vector<std::string>& descriptions) const;
  // Empties the vector and appends the uniform type identifier of every group's pattern,
  // skipping patterns without one and "public.item".
  void CollectTypeIdentifiers(std::vector<CDV_String>& identifiers) const;
  // Appends "FILTER_TYPE: %s" with each entry's description and, for each group,
  // "FILTER_TYPE_DATA: %s" with its pattern and "%d: %s" with each extension's position and text
  // to the log file. Nothing for a null path.
  void Dump(const char* logFile) const;

  // The collecting state.
  int64_t GetPendingCount() const { return static_cast<int64_t>(m_vPendingPatterns.size()); }
  const CDV_String& GetPendingDescription() const { return m_strPendingDescription; }

private:
  void Insert(std::unique_ptr<CDV_FileTypeEntry> entry, int64_t index);
  void AddPresetGroup(const char* description, const char* const* patterns, int64_t count);

  std::vector<std::unique_ptr<CDV_FileTypeEntry>> m_vEntries;  // in pop-up order
  CDV_String m_strPendingDescription;
  std::vector<std::string> m_vPendingPatterns;
};
