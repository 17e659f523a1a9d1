/*
 * Presents the publish job as a zero-based list of items that leaves out the job's own collection
 * item. Readers and editors reach an item through Items() and GetItem(), so an index holds only
 * until items are added or removed. Edits go to the current selection, so SelectItems comes before
 * the setters. To write, Finish marks the items, ClearItemFlags takes single ones out again, and
 * Write saves those still marked, recording the final paths in m_vWritten.
 */
#include "library/CDV_VrimPublishDataItems.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "foundation/CDV_Path.h"
#include "library/CDV_VrimMyLibraryCategories.h"
#include "online/CDV_VrimPublishItem.h"
#include "online/CDV_VrimPublishProgress.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"

namespace {

// Building a std::string from a null pointer is undefined, so a null buffer becomes an empty
// string here.
std::string ItemText(const CDV_String& text)
{
  return text.GetBuffer() != nullptr ? std::string(text.GetBuffer()) : std::string();
}

}  // namespace

void CDV_VrimPublishProgressSinkAdapter::SetStatusId(int stringId)
{
  if (m_pProgress != nullptr)
    m_pProgress->SetStatus(stringId);
}

void CDV_VrimPublishProgressSinkAdapter::SetFinished()
{
  if (m_pProgress != nullptr)
    m_pProgress->SetFinished(true);
}

bool CDV_VrimPublishProgressSinkAdapter::IsCancelled() const
{
  return m_pProgress != nullptr && m_pProgress->IsCancelled();
}

// The positions here are the indices callers use, and they can differ from the job's own. If the
// job holds A, the collection item and B, then B is index 1 here but entry 2 in the job. The
// pointers are borrowed from the job, which owns the items.
std::vector<CDV_VrimPublishItem*> CDV_VrimPublishDataItems::Items() const
{
  std::vector<CDV_VrimPublishItem*> items;
  for (const auto& item : m_Job.m_vecItems)
    if (item.get() != m_Job.m_pCollectionItem)
      items.push_back(item.get());
  return items;
}

CDV_VrimPublishItem* CDV_VrimPublishDataItems::GetItem(int64_t index) const
{
  const std::vector<CDV_VrimPublishItem*> items = Items();
  // Checked while still signed, so a negative index is refused instead of turning into a huge
  // size_t.
  if (index < 0 || index >= static_cast<int64_t>(items.size()))
    return nullptr;
  return items[static_cast<size_t>(index)];
}

int64_t CDV_VrimPublishDataItems::GetMode() const
{
  return m_Job.m_nOutputType == kPublishOutputCollection && m_Job.m_pCollectionItem != nullptr ? 1 : 0;
}

SDV_PublishItemFields CDV_VrimPublishDataItems::GetBundleFields() const
{
  SDV_PublishItemFields fields;
  // Without a collection item the fields keep their defaults.
  if (const CDV_VrimPublishItem* item = m_Job.m_pCollectionItem)
  {
    fields.m_strTitle = ItemText(item->m_strTitle);
    fields.m_nCutType = item->m_nCutType;
    fields.m_strCategory = ItemText(item->m_strCategory);
    fields.m_bCollection = true;
  }
  return fields;
}

int64_t CDV_VrimPublishDataItems::GetItemCount() const
{
  return static_cast<int64_t>(Items().size());
}

bool CDV_VrimPublishDataItems::GetItemFields(int64_t index, SDV_PublishItemFields& out) const
{
  const CDV_VrimPublishItem* item = GetItem(index);
  if (item == nullptr)
    return false;
  out.m_strTitle = ItemText(item->m_strTitle);
  out.m_nCutType = item->m_nCutType;
  out.m_strCategory = ItemText(item->m_strCategory);
  for (int k = 0; k < 4; ++k)
    out.m_strKeywords[k] = ItemText(item->m_strKeyword[k]);
  out.m_strDescription = ItemText(item->m_strDescription);
  out.m_nSourceKind = item->m_nSourceType == kPublishSourceObject ? 1 : 0;
  out.m_strSourceFile = item->m_sourceFile.GetPathString();
  out.m_bCollection = false;
  // An item made from an image is its own preview; other kinds have a separate preview file.
  out.m_strPreviewImage =
      item->m_nSourceType == kPublishSourceImage ? item->m_sourceFile.GetPathString() : item->GetPreviewFile().GetPathString();
  out.m_nPrice = item->m_nPrice;
  out.m_nFileCount = 1;
  return true;
}

int64_t CDV_VrimPublishDataItems::MakeItemFromFile(const std::string& path)
{
  CDV_VrimPublishItem* item = m_Job.AddItemFromFile(CDV_Path(path));
  if (item == nullptr)
    return -1;
  item->SetPrice(0);
  // Relies on the job adding a new item at the end, so that the last position is the new one.
  return GetItemCount() - 1;
}

void CDV_VrimPublishDataItems::ClearItemFlags(int64_t index)
{
  // Write skips an unmarked item. Finish marks them all, so this has to be called after it to have
  // an effect.
  if (CDV_VrimPublishItem* item = GetItem(index))
    item->m_bUpload = false;
}

void CDV_VrimPublishDataItems::SelectItems(const std::vector<int64_t>& indices)
{
  m_Selection.Clear();
  for (int64_t index : indices)
    m_Selection.Add(GetItem(index));
}

void CDV_VrimPublishDataItems::SetTitle(const std::string& title)
{
  m_Selection.SetTitle(CDV_String(title.c_str()));
}

void CDV_VrimPublishDataItems::SetCategory(const std::string& category)
{
  // An empty text is still applied when the selected items agree, which clears their category.
  if (category == kDV_CategoryPlaceholder || (category.empty() && m_Selection.IsCategoryMixed()))
    return;
  m_Selection.SetCategory(CDV_String(category.c_str()));
}

void CDV_VrimPublishDataItems::SetKeyword(int number, const std::string& keyword)
{
  // The mixed state is asked for this one keyword, so the other three have no influence on it.
  if (keyword.empty() && m_Selection.IsKeywordMixed(number))
    return;
  const CDV_String text(keyword.c_str());
  switch (number)
  {
    case 1: m_Selection.SetKeyword1(text); break;
    case 2: m_Selection.SetKeyword2(text); break;
    case 3: m_Selection.SetKeyword3(text); break;
    case 4: m_Selection.SetKeyword4(text); break;
    default: break;
  }
}

void CDV_VrimPublishDataItems::SetDescription(const std::string& description)
{
  if (description.empty() && m_Selection.IsDescriptionMixed())
    return;
  m_Selection.SetDescription(CDV_String(description.c_str()));
}

void CDV_VrimPublishDataItems::RemoveItems(const std::vector<int64_t>& indices)
{
  // All indices are translated to job positions before anything is removed, since a removal would
  // shift the later ones. Indices with no item are dropped.
  std::vector<int64_t> jobIndices;
  for (int64_t index : indices)
    if (CDV_VrimPublishItem* item = GetItem(index))
      jobIndices.push_back(m_Job.IndexOfEntry(item));
  // The selection was filled with item pointers, so it is emptied before the job lets go of the
  // items.
  m_Selection.Clear();
  m_Job.RemoveItems(static_cast<int64_t>(jobIndices.size()), jobIndices.data());
}

void CDV_VrimPublishDataItems::RemoveAllItems()
{
  m_Selection.Clear();
  m_Job.RemoveAllItems();
}

void CDV_VrimPublishDataItems::Finish(int64_t option)
{
  (void)option;
  for (CDV_VrimPublishItem* item : Items())
    item->m_bUpload = true;
}

bool CDV_VrimPublishDataItems::IsSafeTitle(const std::string& title)
{
  if (title.empty() || title == "." || title == ".." || title[0] == '.')
    return false;
  // Read as unsigned char so that the bytes of UTF-8 letters, 0x80 and up, pass. With a signed
  // char they would be negative and fall under the 0x20 test: "é" is 0xC3 0xA9 and is accepted.
  for (unsigned char c : title)
    if (c == '/' || c < 0x20 || c == 0x7F)
      return false;
  return true;
}

int64_t CDV_VrimPublishDataItems::Check()
{
  // The job's own checks come first, and their error code is returned before any title is tested
  // as a file name.
  if (!m_Job.ValidateAll())
    return m_Job.m_nError;
  for (CDV_VrimPublishItem* item : Items())
    if (!IsSafeTitle(ItemText(item->m_strTitle)))
      return kPublishItemTitleTooLong;
  return 0;
}

// An unknown index or an item without a content file name gives an empty string, which Write
// treats as a failure.
std::string CDV_VrimPublishDataItems::GetTargetFile(int64_t index, const std::string& folder)
{
  const CDV_VrimPublishItem* item = GetItem(index);
  if (item == nullptr)
    return std::string();
  const CDV_String name = item->GetContentFileName(0);
  if (name.IsEmpty())
    return std::string();
  return folder + "/" + name.GetBuffer();
}

void CDV_VrimPublishDataItems::SetAuthor(const std::string& author)
{
  m_Job.SetArtist(CDV_String(author.c_str()));
}

bool CDV_VrimPublishDataItems::Write(const std::string& folder, int64_t mode, const std::vector<int64_t>& replace,
                                     CDV_VrimPublishProgressSink* progress, int64_t& problem)
{
  (void)mode;
  // Both results are reset first, so m_vWritten describes this call only. After a failure or a
  // cancel it still lists the files finished before that point, and those stay on disk.
  problem = 0;
  m_vWritten.clear();
  // Only the adapter type can report a cancel; with another sink, or none, the loop runs to the
  // end.
  auto* adapter = dynamic_cast<CDV_VrimPublishProgressSinkAdapter*>(progress);
  // Taken from Items(), so i is the same index that GetTargetFile and the replace list use.
  const std::vector<CDV_VrimPublishItem*> items = Items();
  for (size_t i = 0; i < items.size(); ++i)
  {
    if (adapter != nullptr && adapter->IsCancelled())
      return true;
    CDV_VrimPublishItem* item = items[i];
    if (!item->m_bUpload)
      continue;
    const std::string target = GetTargetFile(static_cast<int64_t>(i), folder);
    // The title is tested again here because Write can be called without Check.
    if (target.empty() || !IsSafeTitle(ItemText(item->m_strTitle)))
      return false;
    const bool listed = std::find(replace.begin(), replace.end(), static_cast<int64_t>(i)) != replace.end();
    if (CDV_Path(target).FileExists() && !listed)
      continue;
    item->SetArtist(m_Job.m_strArtist);
    std::unique_ptr<CDV_VrimDigiFile> file(item->CreateContentFile(0));
    if (!file)
    {
      // Only a failure to build the content sets a problem code; the other failures leave it 0.
      problem = item->m_nError;
      return false;
    }
    // A name of our own beside the final one, made exclusively, then renamed over it.
    std::string temporary = folder + "/.import-XXXXXX";
    // mkstemp creates the file and overwrites the X characters in the string, so it needs a
    // writable buffer and the string then holds the real name.
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
      return false;
    // Only the reserved name is needed, as SaveToFile is given the path and not the descriptor.
    close(fd);
    // The temporary file shares the target's folder, so the rename stays on one file system and
    // swaps the file in as one step. If saving fails, an existing target has not been touched.
    if (!file->SaveToFile(CDV_Path(temporary), 0, nullptr) || std::rename(temporary.c_str(), target.c_str()) != 0)
    {
      std::remove(temporary.c_str());
      return false;
    }
    item->m_outputFile = CDV_Path(target);
    m_vWritten.push_back(target);
  }
  return true;
}
