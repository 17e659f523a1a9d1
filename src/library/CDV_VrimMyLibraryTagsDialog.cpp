/*
 * Runs the modal window that edits the tags of one library entry. RunMyLibraryTagsDialog declares
 * the layout and runs a dialog on the stack; OnInitDialog builds the category list, binds the
 * controls and copies the entry's texts into them. On OK the fields are read into a
 * CDV_VrimTagValues, checked, stored in the entry and written by SaveInfo, and only after that is
 * the owner told. A snapshot of the same struct, taken before the store, puts the entry back when
 * the write fails.
 */
#include "library/CDV_VrimMyLibraryTagsDialog.h"

#include "foundation/CDV_String.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

constexpr size_t kShortTagBytes = 64;
constexpr size_t kDescriptionBytes = 255;

// The limit counts bytes, not characters, and is inclusive: with a limit of 64, a text of 64 bytes
// passes, while 65 bytes or an empty text fail.
bool TagFits(const std::string& text, size_t limit)
{
  return !text.empty() && text.size() <= limit;
}

std::string TagFieldText(CDV_ControlEditBox& field)
{
  // At most 512 bytes, never splitting a character.
  CDV_String text;
  field.GetTextString(text);
  return text.GetBuffer() ? std::string(text.GetBuffer()) : std::string();
}

// A CDV_String may have no buffer; the test keeps a null pointer away from the std::string
// constructor, which must not get one, and yields an empty text.
std::string TagText(const CDV_String& text)
{
  return text.GetBuffer() ? std::string(text.GetBuffer()) : std::string();
}

// The space depends on what is joined so far: "red" and "oak" give "red oak", and an empty list
// gives an empty text. ReadControls leaves empty fields out, so keywords from the window cause no
// double spaces.
std::string JoinTagKeywords(const std::vector<std::string>& keywords)
{
  std::string joined;
  for (const std::string& keyword : keywords) {
    if (!joined.empty())
      joined += ' ';
    joined += keyword;
  }
  return joined;
}

}  // namespace

// The order of the tests decides which message is shown: an empty title together with an empty
// artist gives 3111. The placeholder text is refused just as an empty category is.
int CheckTagValues(const CDV_VrimTagValues& values)
{
  if (!TagFits(values.title, kShortTagBytes))
    return kDV_TagsTitleId;
  if (!TagFits(values.category, kShortTagBytes) || values.category == kDV_CategoryPlaceholder)
    return kDV_TagsCategoryId;
  if (!TagFits(values.artist, kShortTagBytes))
    return kDV_TagsArtistId;
  if (!TagFits(values.description, kDescriptionBytes))
    return kDV_TagsDescriptionId;
  return 0;
}

CDV_VrimMyLibraryTagsDialog::CDV_VrimMyLibraryTagsDialog(CDV_VrimMyLibraryTagsOwner* owner,
                                                         CDV_VrimFileEntry* entry)
    : m_pEntry(entry), m_pOwner(owner)
{
}

CDV_VrimMyLibraryTagsDialog::~CDV_VrimMyLibraryTagsDialog()
{
  FreeCategoryList(m_Categories);
}

bool CDV_VrimMyLibraryTagsDialog::OnInitDialog()
{
  // Freed first, so that a repeated init does not build on the list of an earlier one.
  FreeCategoryList(m_Categories);
  BuildTagsCategoryList(m_Categories);
  AttachControl(kDV_EndOK, &m_buttonOk);
  AttachControl(kDV_TagsSourceTag, &m_staticSource);
  AttachControl(kDV_TagsCategoryTag, &m_listCategory);
  m_listCategory.ResetContent();
  // The rows follow the order of m_Categories, because ReadControls uses the selected row as an
  // index into that list.
  for (const CDV_String* name : m_Categories)
    m_listCategory.AddString(name->GetBuffer());
  m_listCategory.SetCurSel(0);
  AttachControl(kDV_TagsArtistTag, &m_editArtist);
  AttachControl(kDV_TagsTitleTag, &m_editTitle);
  const int64_t keywordTags[4] = {kDV_TagsKeyword1Tag, kDV_TagsKeyword2Tag, kDV_TagsKeyword3Tag, kDV_TagsKeyword4Tag};
  for (int i = 0; i < 4; ++i)
    AttachControl(keywordTags[i], &m_editKeywords[i]);
  AttachControl(kDV_TagsDescriptionTag, &m_editDescription);
  // Comes last: it needs the bound controls and the filled category rows to select from.
  DataToControls();
  return true;
}

void CDV_VrimMyLibraryTagsDialog::DataToControls()
{
  if (m_pEntry == nullptr)
    return;
  // The texts shown are the file's own: an entry made from the index reads its file now.
  m_pEntry->EnsureContentRead();
  m_staticSource.SetTextString(CDV_String(m_pEntry->m_Path.GetPathString().c_str()));
  m_editTitle.SetTextString(m_pEntry->m_strTitle, false);
  m_editArtist.SetTextString(m_pEntry->m_strArtist, false);
  m_listCategory.SetCurSel(FindCategoryIndex(m_Categories, m_pEntry->m_strCategory.GetBuffer()));
  for (size_t i = 0; i < 4; ++i) {
    if (i < m_pEntry->m_Keywords.size() && m_pEntry->m_Keywords[i] != nullptr)
      m_editKeywords[i].SetTextString(*m_pEntry->m_Keywords[i], false);
  }
  m_editDescription.SetTextString(m_pEntry->m_strDescription, false);
  // OnCommand refuses to store this kind as well, so the disabled button is not the only guard.
  if (m_pEntry->m_nKind == kDV_EntryVrim) {
    for (CDV_Control* control : {static_cast<CDV_Control*>(&m_editTitle), static_cast<CDV_Control*>(&m_editArtist),
                                 static_cast<CDV_Control*>(&m_listCategory), static_cast<CDV_Control*>(&m_editDescription),
                                 static_cast<CDV_Control*>(&m_buttonOk)})
      control->Enable(false);
    for (CDV_ControlEditBox& keyword : m_editKeywords)
      keyword.Enable(false);
  }
}

bool CDV_VrimMyLibraryTagsDialog::ReadControls(CDV_VrimTagValues& values)
{
  const int64_t index = m_listCategory.GetCurSel();
  // Row 0 is not accepted as a choice, and neither is a negative index: with 5 categories, rows 1
  // to 4 pass.
  if (index < 1 || index >= static_cast<int64_t>(m_Categories.size()))
    return false;
  values.category = TagText(*m_Categories[static_cast<size_t>(index)]);
  values.artist = TagFieldText(m_editArtist);
  values.title = TagFieldText(m_editTitle);
  for (CDV_ControlEditBox& field : m_editKeywords) {
    std::string keyword = TagFieldText(field);
    if (!keyword.empty())
      values.keywords.push_back(std::move(keyword));
  }
  values.description = TagFieldText(m_editDescription);
  return true;
}

// The missing entry and the missing category are caught before CheckTagValues runs. With neither a
// category nor a title the user therefore sees 3108 here, not 3111.
bool CDV_VrimMyLibraryTagsDialog::ControlsToData()
{
  int message = 0;
  CDV_VrimTagValues values;
  if (m_pEntry == nullptr)
    message = kDV_TagsNoEntryId;
  else if (!ReadControls(values))
    message = kDV_TagsCategoryId;
  else
    message = CheckTagValues(values);
  if (message != 0) {
    ShowMessageBoxId(GetParentHandle(), kDV_TagsRefusedTitleId, message);
    return false;
  }
  StoreValues(values);
  return true;
}

// Needs a non-null entry. The result holds copies, so it stays valid when StoreValues deletes the
// entry's keyword strings; a null keyword becomes an empty text.
CDV_VrimTagValues CDV_VrimMyLibraryTagsDialog::EntryValues() const
{
  CDV_VrimTagValues values;
  values.title = TagText(m_pEntry->m_strTitle);
  values.artist = TagText(m_pEntry->m_strArtist);
  values.category = TagText(m_pEntry->m_strCategory);
  values.description = TagText(m_pEntry->m_strDescription);
  for (const CDV_String* keyword : m_pEntry->m_Keywords)
    values.keywords.push_back(keyword ? TagText(*keyword) : std::string());
  return values;
}

void CDV_VrimMyLibraryTagsDialog::StoreValues(const CDV_VrimTagValues& values)
{
  m_pEntry->m_strTitle.Assign(values.title.c_str());
  m_pEntry->m_strArtist.Assign(values.artist.c_str());
  m_pEntry->m_strCategory.Assign(values.category.c_str());
  m_pEntry->m_strDescription.Assign(values.description.c_str());
  // The entry's keywords are heap strings held by raw pointer: the old ones are deleted before the
  // list is cleared, and pointers to them taken earlier are no longer valid.
  for (CDV_String* keyword : m_pEntry->m_Keywords)
    delete keyword;
  m_pEntry->m_Keywords.clear();
  for (const std::string& keyword : values.keywords)
    m_pEntry->m_Keywords.push_back(new CDV_String(keyword.c_str()));
}

int64_t CDV_VrimMyLibraryTagsDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  if (id == kDV_EndCancel) {
    EndDialog(kDV_EndCancel);
    return 1;
  }
  if (id != kDV_EndOK)
    return 0;
  if (m_pEntry == nullptr || m_pEntry->m_nKind == kDV_EntryVrim) {
    // Nothing can be stored: the tags are only shown.
    if (m_pEntry == nullptr)
      ShowMessageBoxId(GetParentHandle(), kDV_TagsRefusedTitleId, kDV_TagsNoEntryId);
    return 1;
  }
  // Taken before ControlsToData overwrites the entry; afterwards the old values could not be
  // recovered from memory.
  const CDV_VrimTagValues before = EntryValues();
  if (!ControlsToData())
    return 1;
  // The file is rewritten beside itself and swapped in only when complete; should that fail,
  // the entry goes back to what the file still holds.
  if (!m_pEntry->SaveInfo(m_pEntry->m_Path)) {
    // Restored before the message is shown, so the entry already matches its file while the box is
    // open.
    StoreValues(before);
    ShowMessageBoxId(GetParentHandle(), kDV_TagsFailedTitleId, kDV_TagsWriteFailedId);
    return 1;
  }
  if (m_pOwner != nullptr) {
    const CDV_VrimTagValues now = EntryValues();
    m_pOwner->OnEntryTagsSaved(m_pEntry, now.title, now.category, JoinTagKeywords(now.keywords));
  }
  EndDialog(kDV_EndOK);
  return 1;
}

bool DeclareMyLibraryTagsWindow()
{
  return DeclareNativeControllerClass(kDV_MyLibraryTagsLayout, CDV_ControllerKind::Window);
}

// The dialog exists only during this call, but it uses the owner and the entry until DoModal
// returns, so both must live that long.
int64_t RunMyLibraryTagsDialog(CDV_VrimMyLibraryTagsOwner* owner, CDV_VrimFileEntry* entry, void* parent)
{
  DeclareMyLibraryTagsWindow();
  CDV_VrimMyLibraryTagsDialog dialog(owner, entry);
  return dialog.DoModal(GetAppInstance(), kDV_MyLibraryTagsLayout, parent, kDV_MyLibraryTagsDialogId, nullptr);
}
