/*
 * Builds the list of file types a file dialog offers and answers questions about it.
 * MakeFileTypeGroup turns a pattern into a group that keeps the pattern text beside the bare
 * extensions it expands to. The add methods complete an entry of such groups first, then hand it
 * to Insert, which settles its position. Extension matching and the filter string read the
 * extensions, while GroupsMatchPattern and the type identifiers read the pattern text.
 */
#include "ui/internal/CDV_FileTypeList.h"

#include <algorithm>
#include <iterator>

#include "foundation/CDV_FileTypes.h"
#include "foundation/CDV_Log.h"

namespace {

const char* TextOrEmpty(const char* text)
{
  return text != nullptr ? text : "";
}

// The pattern without one leading "*" and then one leading ".".
std::string ExtensionOfPart(const std::string& part)
{
  // At most one "*" and one "." are dropped: "*.tar.gz" gives "tar.gz", "*.*" gives "*", and "*"
  // gives an empty string.
  size_t start = 0;
  if (start < part.size() && part[start] == '*')
    ++start;
  if (start < part.size() && part[start] == '.')
    ++start;
  return part.substr(start);
}

// The description the file-type tables give a pattern; empty when they have none.
std::string TableDescription(const char* pattern)
{
  std::string description;
  if (!GetFileTypeDescription(pattern, description))
    description.clear();
  return description;
}

}  // namespace

std::unique_ptr<CDV_FileTypeGroup> MakeFileTypeGroup(const char* pattern)
{
  auto group = std::make_unique<CDV_FileTypeGroup>();
  const char* text = TextOrEmpty(pattern);
  std::string expansion;
  // A failed expansion does not mean a group without extensions: the loop below still runs once
  // and stores one empty extension, which EntryMatches accepts for every file.
  if (!ExpandFileTypePattern(text, expansion, true))
    expansion.clear();
  // Each part of the expansion is one extension, in order.
  size_t start = 0;
  // The break follows the push, so the part after the last ";" is kept too: "*.jpg;*.jpeg" gives
  // "jpg" and "jpeg".
  while (true) {
    const size_t end = expansion.find(';', start);
    const std::string part = expansion.substr(start, end == std::string::npos ? std::string::npos : end - start);
    group->m_vExtensions.push_back(ExtensionOfPart(part));
    if (end == std::string::npos)
      break;
    start = end + 1;
  }
  group->m_strPattern = text;
  return group;
}

CDV_FileTypeList::CDV_FileTypeList() = default;

CDV_FileTypeList::~CDV_FileTypeList() = default;

void CDV_FileTypeList::Insert(std::unique_ptr<CDV_FileTypeEntry> entry, int64_t index)
{
  // Every index is accepted: with three entries, -1 inserts in front, 1 makes the entry the
  // second, and 3 or more appends it.
  if (index < 0)
    m_vEntries.insert(m_vEntries.begin(), std::move(entry));
  else if (index >= GetCount())
    m_vEntries.push_back(std::move(entry));
  else
    m_vEntries.insert(m_vEntries.begin() + index, std::move(entry));
}

void CDV_FileTypeList::AddFilterGroup(const char* description, int64_t count, const char* const* patterns,
                                      int64_t index)
{
  auto entry = std::make_unique<CDV_FileTypeEntry>();
  entry->m_strDescription = TextOrEmpty(description);
  // Null patterns or a count of zero still insert an entry, but one without groups, which matches
  // no extension.
  if (patterns != nullptr) {
    for (int64_t i = 0; i < count; ++i)
      entry->m_vGroups.push_back(MakeFileTypeGroup(patterns[i]));
  }
  Insert(std::move(entry), index);
}

void CDV_FileTypeList::AddFilterSpec(const char* pattern, bool noDescription, int64_t ignored, int64_t index)
{
  (void)ignored;
  auto entry = std::make_unique<CDV_FileTypeEntry>();
  if (!noDescription)
    entry->m_strDescription = TableDescription(pattern);
  entry->m_vGroups.push_back(MakeFileTypeGroup(pattern));
  Insert(std::move(entry), index);
}

void CDV_FileTypeList::AddAllFiles(int64_t index)
{
  const char* pattern = "*.*";
  AddFilterGroup("All Files", 1, &pattern, index);
}

void CDV_FileTypeList::AddAllReadableFiles(int64_t index)
{
  // The entry joins the list only after the loop, so the list does not change while it is walked.
  // Each group has a single owner, so groups are made afresh from their patterns instead of
  // shared. Entries added later are not covered, and repeated patterns stay repeated.
  auto entry = std::make_unique<CDV_FileTypeEntry>();
  entry->m_strDescription = "All Readable Files";
  for (const auto& existing : m_vEntries) {
    for (const auto& group : existing->m_vGroups)
      entry->m_vGroups.push_back(MakeFileTypeGroup(group->m_strPattern.c_str()));
  }
  Insert(std::move(entry), index);
}

bool CDV_FileTypeList::AddTypeSpec(const CDV_FileTypeSpec& spec, int64_t index)
{
  if (spec.m_vPatterns.empty())
    return false;
  auto entry = std::make_unique<CDV_FileTypeEntry>();
  entry->m_strDescription = spec.m_strDescription.GetBuffer();
  // Only a lone pattern borrows the table's description; several patterns without a description
  // leave it empty.
  if (spec.m_vPatterns.size() == 1 && entry->m_strDescription.empty())
    entry->m_strDescription = TableDescription(spec.m_vPatterns.front().GetBuffer());
  for (const CDV_String& pattern : spec.m_vPatterns)
    entry->m_vGroups.push_back(MakeFileTypeGroup(pattern.GetBuffer()));
  Insert(std::move(entry), index);
  return true;
}

// Starts a group that AddPattern fills; nothing reaches the list until AddPattern receives null.
// Patterns still pending from an earlier group are dropped.
void CDV_FileTypeList::BeginGroup(const char* description)
{
  m_strPendingDescription.Assign(description);
  m_vPendingPatterns.clear();
}

bool CDV_FileTypeList::AddPattern(const char* pattern)
{
  if (pattern != nullptr) {
    m_vPendingPatterns.emplace_back(pattern);
    return true;
  }
  // Null closes the group. These pointers refer to the pending strings' own storage, so
  // m_vPendingPatterns must not change until AddFilterGroup returns. The pending patterns remain
  // afterwards, until the next BeginGroup.
  std::vector<const char*> patterns;
  patterns.reserve(m_vPendingPatterns.size());
  for (const std::string& text : m_vPendingPatterns)
    patterns.push_back(text.c_str());
  AddFilterGroup(m_strPendingDescription.GetBuffer(), static_cast<int64_t>(patterns.size()), patterns.data(),
                 kDV_FileTypeAppend);
  return true;
}

void CDV_FileTypeList::AddPresetGroup(const char* description, const char* const* patterns, int64_t count)
{
  // One combined entry comes first, then one entry per pattern, then all files, so three sound
  // patterns append five entries.
  AddFilterGroup(description, count, patterns, kDV_FileTypeAppend);
  for (int64_t i = 0; i < count; ++i)
    AddFilterSpec(patterns[i], false, 0, kDV_FileTypeAppend);
  AddAllFiles(kDV_FileTypeAppend);
}

void CDV_FileTypeList::AddPresetAllImages()
{
  static const char* const kPatterns[] = {"*.bmp", "*.gif", "*.jpg", "*.pct", "*.png", "*.psd", "*.tiff", "*.tga"};
  AddPresetGroup("All Images", kPatterns, static_cast<int64_t>(std::size(kPatterns)));
}

void CDV_FileTypeList::AddPresetAllSounds()
{
  static const char* const kPatterns[] = {"*.aiff", "*.mp3", "*.wav"};
  AddPresetGroup("All Sounds", kPatterns, static_cast<int64_t>(std::size(kPatterns)));
}

void CDV_FileTypeList::AddPresetAllVideos()
{
  static const char* const kPatterns[] = {"*.avi", "*.mov", "*.mpg", "*.mp4", "*.wmv"};
  AddPresetGroup("All Videos", kPatterns, static_cast<int64_t>(std::size(kPatterns)));
}

void CDV_FileTypeList::AddPresetFlashMovies()
{
  AddFilterSpec("*.swf", false, 0, kDV_FileTypeAppend);
  AddAllFiles(kDV_FileTypeAppend);
}

void CDV_FileTypeList::AddPresetFlashSources()
{
  AddFilterSpec("*.fla", false, 0, kDV_FileTypeAppend);
  AddAllFiles(kDV_FileTypeAppend);
}

void CDV_FileTypeList::AddPresetText()
{
  AddFilterSpec("*.txt", false, 0, kDV_FileTypeAppend);
  AddAllFiles(kDV_FileTypeAppend);
}

const CDV_FileTypeEntry* CDV_FileTypeList::GetEntry(int64_t index) const
{
  // The list keeps ownership. Later insertions move the unique_ptrs but not the entries, so the
  // pointer survives them.
  if (index < 0 || index >= GetCount())
    return nullptr;
  return m_vEntries[static_cast<size_t>(index)].get();
}

bool CDV_FileTypeList::EntryMatches(const CDV_FileTypeEntry* entry, const char* extension)
{
  if (entry == nullptr)
    return false;
  const char* wanted = TextOrEmpty(extension);
  for (const auto& group : entry->m_vGroups) {
    for (const std::string& candidate : group->m_vExtensions) {
      // An empty or "*" extension matches anything. Others are stored without their leading dot,
      // so "JPG" matches "jpg" but ".jpg" does not; a null request matches only the wildcards.
      if (candidate.empty() || candidate == "*" || AsciiEqualNoCase(candidate, wanted))
        return true;
    }
  }
  return false;
}

bool CDV_FileTypeList::GetFirstExtension(const CDV_FileTypeEntry* entry, CDV_String& out)
{
  // Only the first group is consulted, and `out` stays untouched on failure. The answer may be an
  // empty string or "*".
  if (entry == nullptr || entry->m_vGroups.empty() || entry->m_vGroups.front()->m_vExtensions.empty())
    return false;
  out.Assign(entry->m_vGroups.front()->m_vExtensions.front().c_str());
  return true;
}

bool CDV_FileTypeList::AnyEntryMatches(const char* extension) const
{
  return std::any_of(m_vEntries.begin(), m_vEntries.end(),
                     [extension](const auto& entry) { return EntryMatches(entry.get(), extension); });
}

bool CDV_FileTypeList::GroupsMatchPattern(const std::vector<std::unique_ptr<CDV_FileTypeGroup>>& groups,
                                          const char* text)
{
  const char* wanted = TextOrEmpty(text);
  // Whole patterns are compared, not extensions: "*.JPG" matches a "*.jpg" group, "jpg" does not.
  return std::any_of(groups.begin(), groups.end(), [wanted](const auto& group) {
    return group->m_strPattern == "*.*" || AsciiEqualNoCase(group->m_strPattern, wanted);
  });
}

void CDV_FileTypeList::AppendFilterString(std::string& out, int flags) const
{
  (void)flags;
  // "Text" with the extension "txt" gives Text, NUL, txt, NUL and the closing NUL. The NULs need
  // push_back, since appending a "\0" literal adds nothing. `first` spans all groups of an entry,
  // so their extensions form one ";" list.
  for (const auto& entry : m_vEntries) {
    out += entry->m_strDescription;
    out.push_back('\0');
    bool first = true;
    for (const auto& group : entry->m_vGroups) {
      for (const std::string& extension : group->m_vExtensions) {
        if (!first)
          out.push_back(';');
        out += extension;
        first = false;
      }
    }
    out.push_back('\0');
  }
  out.push_back('\0');
}

void CDV_FileTypeList::BuildFilterBuffer(std::vector<char>& buffer) const
{
  std::string text;
  AppendFilterString(text, 0);
  // A 600-byte text gets 601 chars, a short one 512, zero-filled to the end. The copy uses
  // iterators because a C string copy would stop at the first inner NUL.
  buffer.assign(std::max<size_t>(512, text.size() + 1), '\0');
  std::copy(text.begin(), text.end(), buffer.begin());
}

void CDV_FileTypeList::InsertDescriptions(std::vector<std::string>& descriptions) const
{
  // Inserting as one block keeps the entries' order; putting them in front one by one would
  // reverse it.
  std::vector<std::string> added;
  added.reserve(m_vEntries.size());
  for (const auto& entry : m_vEntries)
    added.push_back(entry->m_strDescription);
  descriptions.insert(descriptions.begin(), added.begin(), added.end());
}

void CDV_FileTypeList::CollectTypeIdentifiers(std::vector<CDV_String>& identifiers) const
{
  identifiers.clear();
  for (const auto& entry : m_vEntries) {
    for (const auto& group : entry->m_vGroups) {
      const char* uti = GetFileTypeUTI(group->m_strPattern.c_str());
      // public.item is the general base type for files and would narrow nothing, so it is skipped
      // like a missing identifier. A non-empty list can therefore give an empty result.
      if (uti == nullptr || std::string_view(uti) == "public.item")
        continue;
      identifiers.emplace_back(uti);
    }
  }
}

void CDV_FileTypeList::Dump(const char* logFile) const
{
  if (logFile == nullptr)
    return;
  for (const auto& entry : m_vEntries) {
    LogToFile(logFile, "FILTER_TYPE: %s", entry->m_strDescription.c_str());
    for (const auto& group : entry->m_vGroups) {
      LogToFile(logFile, "FILTER_TYPE_DATA: %s", group->m_strPattern.c_str());
      int position = 0;
      for (const std::string& extension : group->m_vExtensions)
        LogToFile(logFile, "%d: %s", position++, extension.c_str());
    }
  }
}
