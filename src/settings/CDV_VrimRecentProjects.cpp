/*
 * Keeps the list of recent projects in memory, newest first, and moves it to and from an XML file.
 * Load parses the whole file into a local vector and then passes each entry to Add, so loaded and
 * newly opened projects go through the same duplicate handling. Save and Load share one
 * process-wide file path, and both return false while it is empty. The kind words and attribute
 * names written by Save are the ones Load looks for, so the two must change together.
 */
#include "settings/CDV_VrimRecentProjects.h"

#include <cstdlib>
#include <string>

#include "settings/CDV_CloudDriveFileData.h"
#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

namespace {

constexpr uint64_t kDefaultMaxCount = 10;

CDV_Path& RecentFile()
{
  // Constructed on first use, so it works whatever order the program's static objects are
  // initialised in.
  static CDV_Path s_file;
  return s_file;
}

bool IsCloudOrDocument(int kind)
{
  return kind != kDV_CloudLocal;
}

bool IsCloudDrive(int kind)
{
  return kind == kDV_CloudDropbox || kind == kDV_CloudGoogleDrive || kind == kDV_CloudOneDrive;
}

// Two entries name the same project: cloud and document entries by kind and cloud path, local
// ones by their path. Paths compare exactly: letter case counts on Linux file systems.
bool SameEntry(const CDV_Path& a, const CDV_Path& b)
{
  const int kindA = a.GetCloudKind();
  const int kindB = b.GetCloudKind();
  // For a cloud or document entry an equal cloud path is not enough: the same path on Dropbox and
  // on Google Drive names two projects.
  if (IsCloudOrDocument(kindA))
    return IsCloudOrDocument(kindB) && kindA == kindB && a.GetCloudPath() == b.GetCloudPath();
  return !IsCloudDrive(kindB) && a.GetPathString() == b.GetPathString();
}

// A missing attribute and an empty one both return an empty string; only present tells them apart.
std::string Attribute(const CDV_XmlAttributeList& attributes, const char* name, bool& present)
{
  CDV_XmlNode node;
  present = attributes.GetAttribute(name, node);
  return present ? node.GetStdStringValue() : std::string();
}

bool EqualsIgnoringCase(const std::string& a, const char* b)
{
  return CDV_String(a.c_str()).IsEqualCString(b, 0);
}

// Closes the quote of the previous attribute and leaves its own open, so calls can be chained:
// after path="a, writing cp with b gives path="a" cp="b. The caller has to write the last quote.
void WriteAttribute(CDV_XmlWriter& writer, const char* name, const std::string& value)
{
  writer.WriteString("\" ").WriteString(name).WriteString("=\"").WriteEscapedText(value.c_str(), true);
}

}  // namespace

void SetRecentProjectsFile(const CDV_Path& path)
{
  RecentFile() = path;
}

const CDV_Path& GetRecentProjectsFile()
{
  return RecentFile();
}

CDV_VrimRecentProjects::CDV_VrimRecentProjects() : m_nMaxCount(kDefaultMaxCount) {}

CDV_VrimRecentProjects::~CDV_VrimRecentProjects() = default;

bool CDV_VrimRecentProjects::Add(const CDV_Path& path)
{
  // The search stops at the maximum: with 12 entries and a maximum of 10, the last two are not
  // compared and stay where they are.
  const int64_t searched = GetCount();
  std::unique_ptr<CDV_Path> entry;
  for (int64_t i = 0; i < searched; ++i)
  {
    if (SameEntry(path, *m_vEntries[i]))
    {
      // The argument may be an entry of this very list, as handed out by GetAt. Erasing it would
      // destroy the object behind the reference, so ownership is taken out first and the same
      // object goes back in at the front.
      if (m_vEntries[i].get() == &path)
        entry = std::move(m_vEntries[i]);
      m_vEntries.erase(m_vEntries.begin() + i);
      break;
    }
  }
  if (!entry)
    entry = std::make_unique<CDV_Path>(path);
  m_vEntries.insert(m_vEntries.begin(), std::move(entry));
  return true;
}

bool CDV_VrimRecentProjects::RemoveAt(int64_t index)
{
  // The index runs over all entries, including those past the maximum.
  if (index < 0 || index >= GetEntryCount())
    return false;
  m_vEntries.erase(m_vEntries.begin() + index);
  return true;
}

CDV_Path* CDV_VrimRecentProjects::GetAt(int64_t index) const
{
  if (index < 0 || index >= GetEntryCount())
    return nullptr;
  return m_vEntries[index].get();
}

int64_t CDV_VrimRecentProjects::GetCount() const
{
  const uint64_t count = m_vEntries.size();
  // The smaller of the two: 12 entries with a maximum of 10 give 10, and 3 entries give 3.
  return static_cast<int64_t>(count < m_nMaxCount ? count : m_nMaxCount);
}

void CDV_VrimRecentProjects::Clear()
{
  m_vEntries.clear();
  m_nMaxCount = kDefaultMaxCount;
}

void CDV_VrimRecentProjects::RemoveMissing()
{
  // Entries are dereferenced without a test here and in Save; this relies on Add and CopyFrom
  // storing no null pointers.
  std::erase_if(m_vEntries, [](const std::unique_ptr<CDV_Path>& entry) { return !entry->FileExists(); });
}

void CDV_VrimRecentProjects::CopyFrom(const CDV_VrimRecentProjects& other)
{
  // Without this test, Clear would empty the source before it is copied.
  if (&other == this)
    return;
  Clear();
  // Has to follow Clear, which resets the maximum to its default.
  m_nMaxCount = other.m_nMaxCount;
  for (const auto& entry : other.m_vEntries)
    m_vEntries.push_back(std::make_unique<CDV_Path>(*entry));
}

// Kinds without a word of their own become "l", which Load reads back as a plain path.
const char* CDV_VrimRecentProjects::KindWord(const CDV_Path& path)
{
  switch (path.GetCloudKind())
  {
    case kDV_CloudDocumentLink:
      return "uidoc";
    case kDV_CloudDropbox:
      return "db";
    case kDV_CloudGoogleDrive:
      return "gd";
    case kDV_CloudOneDrive:
      return "sd";
    default:
      return "l";
  }
}

bool CDV_VrimRecentProjects::Save() const
{
  const CDV_Path& file = RecentFile();
  if (file.IsEmpty())
    return false;
  CDV_FileTypeInfo options;
  InitFileTypeInfo(options);
  CDV_XmlWriter writer;
  if (!writer.Open(file, options, true))
    return false;
  writer.WriteString("<recent_projects>\n");
  // Entries past the maximum are not written, so they are gone after the next start.
  const int64_t count = GetCount();
  for (int64_t i = 0; i < count; ++i)
  {
    CDV_Path& entry = *m_vEntries[i];
    const int kind = entry.GetCloudKind();
    writer.WriteString("<recent path=\"").WriteEscapedText(entry.GetPathString().c_str(), true);
    writer.WriteString("\" t=\"").WriteString(KindWord(entry));
    if (kind == kDV_CloudDocumentLink)
    {
      // Passing false can yield null, in which case "bm" is left out; Load passes true and uses
      // the result directly.
      if (const auto* block = entry.GetDocumentBlock(false))
        WriteAttribute(writer, "bm", Base64EncodeToString(block->data(), block->size()));
    }
    if (IsCloudOrDocument(kind) && !entry.GetCloudPath().empty())
      WriteAttribute(writer, "cp", entry.GetCloudPath());
    if (IsCloudDrive(kind))
    {
      // The cast gives null when there is no file data or it has another type, and the tests below
      // then skip the extra attributes.
      const auto* data = dynamic_cast<const CDV_CloudDriveFileData*>(entry.GetCloudFileData());
      if (data && data->GetId())
        WriteAttribute(writer, "id", *data->GetId());
      if (data && data->GetMt())
        WriteAttribute(writer, "mt", *data->GetMt());
      if (const auto* dropbox = dynamic_cast<const CDV_DropBoxFileData*>(data))
      {
        if (dropbox->GetRv())
          WriteAttribute(writer, "rv", *dropbox->GetRv());
        if (dropbox->GetLw())
          WriteAttribute(writer, "lw", *dropbox->GetLw());
      }
      else if (const auto* drive = dynamic_cast<const CDV_GoogleDriveFileData*>(data))
      {
        writer.WriteString("\" rv=\"").WriteUInt64(static_cast<uint64_t>(drive->GetRv()));
      }
    }
    // Ends whichever attribute was written last, since each leaves its quote open.
    writer.WriteString("\" />\n");
  }
  writer.WriteString("</recent_projects>\n");
  return writer.Close();
}

bool CDV_VrimRecentProjects::Load()
{
  CDV_XmlReader reader;
  CDV_XmlNode root;
  if (RecentFile().IsEmpty() || !reader.OpenFile(RecentFile()) || !reader.GetRootElement(root))
    return false;
  // The node from GetRootElement is treated as the parent of the recent_projects elements, not as
  // that element itself.
  CDV_XmlNodeList children;
  if (!root.GetChildren(children) || children.GetCount() == 0)
    return false;
  // The list is not touched until parsing is done, so the failures above leave it as it was.
  std::vector<std::unique_ptr<CDV_Path>> loaded;
  for (int i = 0; i < children.GetCount(); ++i)
  {
    CDV_XmlNode list;
    CDV_String name;
    CDV_XmlNodeList items;
    if (!children.GetItem(i, list) || !list.GetName(name) || !name.IsEqualCString("recent_projects", 1) ||
        !list.GetChildren(items))
      continue;
    for (int j = 0; j < items.GetCount(); ++j)
    {
      CDV_XmlNode item;
      CDV_String itemName;
      CDV_XmlAttributeList attributes;
      if (!items.GetItem(j, item) || !item.GetName(itemName) || !itemName.IsEqualCString("recent", 1) ||
          !item.GetAttributes(attributes))
        continue;
      bool present = false;
      auto entry = std::make_unique<CDV_Path>(Attribute(attributes, "path", present));
      const std::string word = Attribute(attributes, "t", present);
      bool hasCloudPath = false;
      const std::string cloudPath = Attribute(attributes, "cp", hasCloudPath);
      // The embedded block is decoded even without "cp", but the entry becomes a document link
      // only when "cp" is there.
      if (EqualsIgnoringCase(word, "uidoc"))
      {
        bool hasBlock = false;
        const std::string block = Attribute(attributes, "bm", hasBlock);
        if (hasBlock)
          Base64Decode(block.c_str(), *entry->GetDocumentBlock(true));
        if (hasCloudPath)
          entry->SetCloudKind(kDV_CloudDocumentLink, cloudPath.c_str());
      }
      else if (hasCloudPath && (EqualsIgnoringCase(word, "db") || EqualsIgnoringCase(word, "gd") ||
                                EqualsIgnoringCase(word, "sd")))
      {
        const int kind = EqualsIgnoringCase(word, "db")   ? kDV_CloudDropbox
                         : EqualsIgnoringCase(word, "gd") ? kDV_CloudGoogleDrive
                                                          : kDV_CloudOneDrive;
        // The data object is attached first, because the attributes below are filled in through
        // the entry's own pointer to it.
        entry->SetCloudFileData(kind, CreateCloudDriveFileData(kind));
        entry->SetCloudKind(kind, cloudPath.c_str());
        auto* data = dynamic_cast<CDV_CloudDriveFileData*>(entry->GetCloudFileData());
        bool has = false;
        std::string value = Attribute(attributes, "id", has);
        if (data && has)
          data->SetId(value.c_str());
        value = Attribute(attributes, "mt", has);
        if (data && has)
          data->SetMt(value.c_str());
        // The flag is reused: it stands for "rv" until the Dropbox branch reads "lw". The Google
        // Drive branch therefore still tests "rv".
        value = Attribute(attributes, "rv", has);
        if (auto* dropbox = dynamic_cast<CDV_DropBoxFileData*>(data))
        {
          if (has)
            dropbox->SetRv(value.c_str());
          value = Attribute(attributes, "lw", has);
          if (has)
            dropbox->SetLw(value.c_str());
        }
        else if (auto* drive = dynamic_cast<CDV_GoogleDriveFileData*>(data); drive && has)
        {
          // Base 0 lets the prefix choose the number system: "0x10" gives 16 and "010" gives 8.
          // Text without a number gives 0.
          drive->SetRv(std::strtoll(value.c_str(), nullptr, 0));
        }
      }
      // A location named twice keeps the place of its later occurrence.
      std::erase_if(loaded, [&](const std::unique_ptr<CDV_Path>& seen) { return SameEntry(*entry, *seen); });
      loaded.push_back(std::move(entry));
    }
  }
  // Adding from the oldest keeps the file's order.
  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
    Add(**it);
  return true;
}
