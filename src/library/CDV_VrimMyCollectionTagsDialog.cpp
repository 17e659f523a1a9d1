/*
 * Edits the title, artist, category, description and keywords of one library entry. On OK,
 * OnCommand copies the entry's present values, lets ControlsToData check the fields and store them
 * in the entry, and then saves the file of an SVG entry. The entry changes before its file does,
 * so the copy is what restores it when saving fails. The owner hears of new tags only after a
 * successful save.
 */
#include "library/internal/CDV_VrimMyCollectionTagsDialog.h"

#include "foundation/CDV_String.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "ui/CDV_MessageBox.h"

namespace {

constexpr size_t kCollectionShortTagBytes = 64;
constexpr size_t kCollectionDescriptionBytes = 255;

std::string CollectionTagText(const CDV_String& text)
{
  // Constructing a std::string from a null pointer is undefined, so a string without a buffer
  // becomes empty text.
  return text.GetBuffer() != nullptr ? std::string(text.GetBuffer()) : std::string();
}

std::string CollectionFieldText(CDV_ControlEditBox& field)
{
  CDV_String text;
  field.GetTextString(text);
  return CollectionTagText(text);
}

// Refuses empty text and counts bytes, not characters: with a limit of 64, 64 bytes pass and 65 do
// not. The description may be empty, so it is checked by size alone.
bool CollectionTagFits(const std::string& text, size_t limit)
{
  return !text.empty() && text.size() <= limit;
}

}  // namespace

CDV_VrimMyCollectionTagsDialog::CDV_VrimMyCollectionTagsDialog(const SDV_CollectionTagsTraits& traits,
                                                               CDV_VrimMyLibraryTagsOwner* owner,
                                                               CDV_VrimFileEntry* entry)
    : CDV_VrimMyLibraryTagsDialog(owner, entry), m_Traits(traits), m_pTagsEntry(entry), m_pTagsOwner(owner)
{
}

CDV_VrimMyCollectionTagsDialog::~CDV_VrimMyCollectionTagsDialog() = default;

void CDV_VrimMyCollectionTagsDialog::DataToControls()
{
  // Without an entry the controls are neither filled nor enabled here, and ControlsToData refuses
  // OK with the no-entry message.
  if (m_pTagsEntry == nullptr)
    return;
  CDV_VrimMyLibraryTagsDialog::DataToControls();
  m_staticSource.SetTextString(CDV_String(m_pTagsEntry->m_Path.GetFileName().c_str()));
  for (CDV_Control* control : {static_cast<CDV_Control*>(&m_editTitle), static_cast<CDV_Control*>(&m_editArtist),
                               static_cast<CDV_Control*>(&m_listCategory),
                               static_cast<CDV_Control*>(&m_editDescription), static_cast<CDV_Control*>(&m_buttonOk)})
    control->Enable(true);
  for (CDV_ControlEditBox& keyword : m_editKeywords)
    keyword.Enable(true);
}

// Collects the fields in a local Values and calls Store only when no check failed, so refused
// input leaves the entry untouched. One message is shown, for the first check that fails.
bool CDV_VrimMyCollectionTagsDialog::ControlsToData()
{
  int message = 0;
  Values values;
  const int64_t index = m_listCategory.GetCurSel();
  const CDV_VrimCategoryList& categories = GetCategories();
  // The list's first item, index 0, is refused just like no selection. With 5 categories, indexes
  // 1 to 4 pass.
  if (m_pTagsEntry == nullptr)
    message = kDV_TagsNoEntryId;
  else if (index < 1 || index >= static_cast<int64_t>(categories.size()))
    message = kDV_TagsCategoryId;
  if (message == 0)
  {
    // The index is used only here, after the range check has passed.
    values.category = CollectionTagText(*categories[static_cast<size_t>(index)]);
    values.title = CollectionFieldText(m_editTitle);
    values.artist = CollectionFieldText(m_editArtist);
    values.description = CollectionFieldText(m_editDescription);
    // Blank keyword fields are skipped, so "oak", "" and "red" give two keywords.
    for (CDV_ControlEditBox& field : m_editKeywords)
      if (std::string keyword = CollectionFieldText(field); !keyword.empty())
        values.keywords.push_back(keyword);
    if (!CollectionTagFits(values.title, kCollectionShortTagBytes))
      message = kDV_TagsTitleId;
    else if (!CollectionTagFits(values.category, kCollectionShortTagBytes))
      message = kDV_TagsCategoryId;
    else if (!CollectionTagFits(values.artist, kCollectionShortTagBytes))
      message = kDV_TagsArtistId;
    else if (values.description.size() > kCollectionDescriptionBytes)
      message = kDV_TagsDescriptionId;
  }
  if (message != 0)
  {
    ShowMessageBoxId(GetParentHandle(), kDV_TagsRefusedTitleId, message);
    return false;
  }
  Store(values);
  return true;
}

// Takes a copy of the entry's tags that stays valid when Store deletes the keyword strings. It
// needs a non-null entry. A null keyword is copied as empty text, which keeps the number of
// keywords.
CDV_VrimMyCollectionTagsDialog::Values CDV_VrimMyCollectionTagsDialog::EntryValues() const
{
  Values values;
  values.title = CollectionTagText(m_pTagsEntry->m_strTitle);
  values.artist = CollectionTagText(m_pTagsEntry->m_strArtist);
  values.category = CollectionTagText(m_pTagsEntry->m_strCategory);
  values.description = CollectionTagText(m_pTagsEntry->m_strDescription);
  for (const CDV_String* keyword : m_pTagsEntry->m_Keywords)
    values.keywords.push_back(keyword != nullptr ? CollectionTagText(*keyword) : std::string());
  return values;
}

// Overwrites the entry's tags without any check; callers pass either checked fields or an earlier
// copy. The entry owns its keyword strings, so the old ones are deleted and new ones allocated,
// and pointers to the old ones must not be used afterwards.
void CDV_VrimMyCollectionTagsDialog::Store(const Values& values)
{
  m_pTagsEntry->m_strTitle.Assign(values.title.c_str());
  m_pTagsEntry->m_strArtist.Assign(values.artist.c_str());
  m_pTagsEntry->m_strCategory.Assign(values.category.c_str());
  m_pTagsEntry->m_strDescription.Assign(values.description.c_str());
  for (CDV_String* keyword : m_pTagsEntry->m_Keywords)
    delete keyword;
  // The deleted pointers have to leave the list before the new keywords are added.
  m_pTagsEntry->m_Keywords.clear();
  for (const std::string& keyword : values.keywords)
    m_pTagsEntry->m_Keywords.push_back(new CDV_String(keyword.c_str()));
}

// Returns 1 for the commands handled here, even when OK is refused and the dialog stays open, and
// 0 for other ids.
int64_t CDV_VrimMyCollectionTagsDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  if (id == kDV_EndCancel)
  {
    EndDialog(kDV_EndCancel);
    return 1;
  }
  if (id != kDV_EndOK)
    return 0;
  const bool hasEntry = m_pTagsEntry != nullptr;
  // Must be taken before ControlsToData, which overwrites the entry.
  const Values before = hasEntry ? EntryValues() : Values();
  // A null entry is refused in this call, so the code below can use the entry without another
  // test.
  if (!ControlsToData())
    return 1;
  if (m_pTagsEntry->m_nKind == kDV_EntrySvg)
  {
    // The file is rewritten beside itself and swapped in only when complete.
    if (!m_pTagsEntry->SaveInfo(m_pTagsEntry->m_Path))
    {
      // Puts the old tags back so that the entry does not show tags its file lacks; the dialog
      // stays open for another try.
      Store(before);
      ShowMessageBoxId(GetParentHandle(), kDV_TagsFailedTitleId, kDV_TagsWriteFailedId);
      return 1;
    }
    // Only a rewritten file has its collection's index row brought up to date by the pane;
    // other kinds keep the new tags in the entry alone.
    if (m_pTagsOwner != nullptr)
    {
      // Read back from the entry, so the owner gets what was stored. The keywords are joined by
      // single spaces: "oak" and "red" become "oak red".
      const Values now = EntryValues();
      std::string keywords;
      for (const std::string& keyword : now.keywords)
        keywords += (keywords.empty() ? "" : " ") + keyword;
      m_pTagsOwner->OnEntryTagsSaved(m_pTagsEntry, now.title, now.category, keywords);
    }
  }
  EndDialog(kDV_EndOK);
  return 1;
}
