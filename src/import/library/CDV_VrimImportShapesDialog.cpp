/*
 * Runs the modal window that gathers shape files into a collection, edits the texts of the
 * selected items and writes them all to the library folder. m_Items owns the data, while
 * m_Selection holds item indexes, not list rows, and decides which items the fields describe.
 * Typed text lives only in the controls until StoreFields moves it to the collection, so that has
 * to happen before the selection changes or the items are written. Confirm checks the collection
 * and opens a progress window, whose initialisation starts the writing thread; the thread is
 * joined before its result is read.
 */
#include "import/library/CDV_VrimImportShapesDialog.h"

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>

#include "foundation/CDV_FileTypeRegistration.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_TempFolder.h"
#include "image/CDV_Image.h"
#include "ui/CDV_FileDialog.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

constexpr int kTitleProblemTitleId = 10001;
constexpr int kNoItemsTitleId = 10000;
constexpr int kNoItemsMessageId = 3115;
// The same text that ProblemMessageId gives for problem 1.
constexpr int kEmptyTitleMessageId = 3100;
constexpr int kWriteFailedTitleId = 3056;
constexpr int kWriteFailedMessageId = 3119;
constexpr int64_t kWriteReplacing = 48;
constexpr int64_t kFinishOption = 1;
constexpr size_t kTitleLimit = 255;

std::string TextOf(CDV_ControlEditBox& edit)
{
  CDV_String text;
  edit.GetTextString(text);
  return std::string(text.GetBuffer(), text.GetLength());
}

// The title as typed, cut at a character boundary to at most 255 bytes.
std::string TitleOf(CDV_ControlEditBox& edit)
{
  char text[kTitleLimit + 1];
  return std::string(text, edit.GetText(text, sizeof text));
}

// "/art/star.svg" gives "star.svg"; a path without a slash is returned whole.
std::string FileNameOf(const std::string& path)
{
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Shows an OK / Cancel question; true when it was answered with OK.
bool AskOkCancel(void* parent, const char* title, const std::string& message)
{
  CDV_MessageBox box(parent, kDV_MessageBoxOKCancel | kDV_MessageBoxWarning, nullptr, nullptr);
  // The message goes in as an argument, not as the format, so a percent sign in it is shown as
  // typed.
  box.Show(title, "%s", message.c_str());
  return box.m_nAnswer == kDV_EndOK;
}

}  // namespace

// One instance for the whole program, made on the first call. The dialog tests each callback
// before using it, so one that is not set switches off its step instead of crashing.
// makeCollection has to be set before a dialog is constructed, because the constructor is where it
// is called.
CDV_VrimImportShapesServices& GetImportShapesServices()
{
  static CDV_VrimImportShapesServices services;
  return services;
}

// The worker starts here and not in Confirm because the sink it reports to is handed over only
// once the progress window is up.
void CDV_VrimImportShapesProgressDialog::OnWindowInitialised(CDV_VrimPublishProgressSink* sink)
{
  if (m_pOwner)
    m_pOwner->StartWorker(sink);
}

// Without a makeCollection service m_Items stays null: the list is empty, added files are ignored
// and Confirm refuses to finish.
CDV_VrimImportShapesDialog::CDV_VrimImportShapesDialog(void* owner) : m_pOwner(owner)
{
  CDV_VrimImportShapesServices& services = GetImportShapesServices();
  if (services.makeCollection)
    m_Items = services.makeCollection();
}

// Destroying a std::thread that is still joinable ends the program, and the worker uses this
// object's members, so it has to finish first.
CDV_VrimImportShapesDialog::~CDV_VrimImportShapesDialog()
{
  if (m_Worker.m_Thread.joinable())
    m_Worker.m_Thread.join();
}

const char* CDV_VrimImportShapesDialog::CutTypeWord(int64_t type)
{
  switch (type) {
  case 0:
    return "Cut";
  case 1:
    return "Print2Cut";
  case 2:
    return "Pattern";
  case 3:
    return "Font";
  default:
    return "Unknown";
  }
}

// Prices are whole hundredths: 250 gives "2.50" and 5 gives "0.05". Zero reads "Free", and a
// negative value leaves the cell empty.
std::string CDV_VrimImportShapesDialog::PriceText(int64_t hundredths)
{
  if (hundredths < 0)
    return std::string();
  if (hundredths == 0)
    return "Free";
  char text[64];
  std::snprintf(text, sizeof text, "%0.2f", static_cast<double>(hundredths) / 100.0);
  return text;
}

// Codes 1, 3 and 4 have texts of their own; any other code, 2 and 0 included, gets the general
// text 3103.
int CDV_VrimImportShapesDialog::ProblemMessageId(int64_t problem)
{
  switch (problem) {
  case 1:
    return 3100;
  case 3:
    return 3101;
  case 4:
    return 3102;
  default:
    return 3103;
  }
}

// The five types are offered twice, first together as one group and then one by one, with all
// files as the last choice. A new extension has to be added to both lists.
void CDV_VrimImportShapesDialog::FillPanelParams(CDV_FileDialogParams& params)
{
  params.m_nFlags |= kDV_FileDialogFileTypes | kDV_FileDialogMultiple;
  static const char* const kPatterns[] = {"*.svg", "*.svgz", "*.eps", "*.pdf", "*.ai"};
  params.m_FileTypes.BeginGroup("All Readable Files");
  for (const char* pattern : kPatterns)
    params.m_FileTypes.AddPattern(pattern);
  params.m_FileTypes.AddPattern(nullptr);
  for (const char* pattern : {"*.svg", "*.svgz", "*.pdf", "*.eps", "*.ai"})
    params.m_FileTypes.AddFilterSpec(pattern, false, 0, kDV_FileTypeAppend);
  params.m_FileTypes.AddAllFiles(kDV_FileTypeAppend);
}

bool CDV_VrimImportShapesDialog::OnInitDialog()
{
  // The preview picture and the test folder go to a folder of this window's own.
  std::string program;
  if (GetProgramTempFolder(program)) {
    // mkdtemp overwrites the six X characters in place, so it needs this writable string and not a
    // constant. If it fails, the paths are not set and the window still opens.
    std::string pattern = program + "/shapes-XXXXXX";
    if (mkdtemp(pattern.data())) {
      m_strTempFolder = pattern;
      m_PreviewPath = m_strTempFolder + "/pubpreview.png";
      m_TestFolder = m_strTempFolder + "/_test_publish";
      mkdir(m_TestFolder.c_str(), 0700);
    }
  }

  AttachControl(kDV_ImportShapesListTag, &m_FileList);
  for (auto [column, id, width] : {std::tuple{0, kDV_ImportShapesColumnTitle, 280},
                                   std::tuple{1, kDV_ImportShapesColumnType, 120},
                                   std::tuple{2, kDV_ImportShapesColumnCategory, 280}}) {
    std::string title;
    LookupLocalizedString(id, title);
    m_FileList.InsertColumn(column, title.c_str(), width, 0);
  }
  m_FileList.SetSelectionHandler([this] { OnSelectionChanged(); });
  AttachControl(kDV_ImportShapesAddTag, &m_AddButton);
  AttachControl(kDV_ImportShapesRemoveTag, &m_RemoveButton);
  AttachControl(kDV_ImportShapesRemoveAllTag, &m_RemoveAllButton);
  CDV_VrimImportShapesServices& services = GetImportShapesServices();
  if (services.getCategories)
    m_Categories = services.getCategories();
  AttachControl(kDV_ImportShapesSourceTag, &m_SourceText);
  m_SourceText.ClearText();
  AttachControl(kDV_ImportShapesCategoryTag, &m_CategoryList);
  m_CategoryList.ResetContent();
  for (const std::string& category : m_Categories)
    m_CategoryList.AddString(category.c_str());
  m_CategoryList.SetCurSel(0);
  AttachControl(kDV_ImportShapesTitleTag, &m_TitleEdit);
  for (int i = 0; i < 4; ++i)
    AttachControl(kDV_ImportShapesKeywordTags[i], &m_KeywordEdit[i]);
  AttachControl(kDV_ImportShapesDescriptionTag, &m_DescriptionEdit);
  AttachControl(kDV_ImportShapesPreviewTag, &m_PreviewImage);
  // Refresh writes to the list, the edit boxes, the buttons and the preview, so it comes after all
  // of them are attached.
  Refresh();
  return true;
}

void CDV_VrimImportShapesDialog::Refresh()
{
  RebuildList();
  ShowFields();
  m_RemoveButton.Enable(!m_Selection.empty());
  m_RemoveAllButton.Enable(m_Items && m_Items->GetItemCount() > 0);
}

// In mode 1 the list has an extra row 0 for the bundle itself, which moves every item down by one:
// item 0 is in row 1. In other modes row and index are equal.
int64_t CDV_VrimImportShapesDialog::RowOfItem(int64_t index) const
{
  return m_Items && m_Items->GetMode() == 1 ? index + 1 : index;
}

// The reverse of RowOfItem. In mode 1 the bundle's row 0 gives -1, which callers must drop because
// it is no item.
int64_t CDV_VrimImportShapesDialog::ItemOfRow(int64_t row) const
{
  return m_Items && m_Items->GetMode() == 1 ? row - 1 : row;
}

// Fills the list afresh from the collection, so every change of a title or category that should
// show has to be followed by a call to it. Deleting the rows also loses their highlighting, which
// is set again at the end from m_Selection.
void CDV_VrimImportShapesDialog::RebuildList()
{
  m_FileList.DeleteAllItems();
  if (!m_Items)
    return;
  // InsertItem creates the row with its first column; SetItem then fills the other columns of that
  // existing row, so column 0 has to come first.
  auto addRow = [this](int64_t row, const std::string& title, int64_t type, const std::string& category) {
    CDV_ListViewItem item;
    item.m_nMask = kDV_ListItemText;
    item.m_nRow = row;
    item.m_nColumn = 0;
    item.m_strText = title;
    m_FileList.InsertItem(item);
    item.m_nColumn = 1;
    item.m_strText = CutTypeWord(type);
    m_FileList.SetItem(item);
    item.m_nColumn = 2;
    item.m_strText = category;
    m_FileList.SetItem(item);
  };
  const bool bundle = m_Items->GetMode() == 1;
  if (bundle) {
    const SDV_PublishItemFields fields = m_Items->GetBundleFields();
    addRow(0, fields.m_strTitle, fields.m_nCutType, fields.m_strCategory);
  }
  for (int64_t i = 0; i < m_Items->GetItemCount(); ++i) {
    SDV_PublishItemFields fields;
    if (!m_Items->GetItemFields(i, fields))
      continue;
    std::string title = fields.m_strTitle;
    // Items of a bundle are indented and numbered from 1 below the bundle's row: the second item,
    // "Star", shows as a tab and "2. Star" in row 2.
    if (bundle) {
      CDV_String text;
      text.Format("\t%d. %s", static_cast<int>(i + 1), fields.m_strTitle.c_str());
      title = text.GetBuffer();
    }
    const int64_t row = RowOfItem(i);
    addRow(row, title, fields.m_nCutType, fields.m_strCategory);
    // Price and file count, for a layout with those columns.
    CDV_ListViewItem item;
    item.m_nMask = kDV_ListItemText;
    item.m_nRow = row;
    item.m_nColumn = 3;
    item.m_strText = PriceText(fields.m_nPrice);
    m_FileList.SetItem(item);
    item.m_nColumn = 4;
    item.m_strText = std::to_string(fields.m_nFileCount);
    m_FileList.SetItem(item);
  }
  // The selection is kept as item indexes, so it is turned into rows here; in mode 1, items 0 and
  // 2 highlight rows 1 and 3.
  std::vector<int64_t> rows;
  for (int64_t index : m_Selection)
    rows.push_back(RowOfItem(index));
  m_FileList.SetSelectedRows(rows);
  m_RemoveAllButton.Enable(m_Items->GetItemCount() > 0);
}

// SetImage runs in every case: with no file, no importer or a failed load the picture is still
// empty and clears the preview of the item shown before.
void CDV_VrimImportShapesDialog::ShowPreview(const std::string& file)
{
  CDV_Image picture;
  CDV_FileTypeRegistration* registration = FindFileTypeRegistration(nullptr);
  if (!file.empty() && registration) {
    const CDV_Path path(file);
    // The importer is asked for as a fresh instance, which this function owns and deletes after
    // copying the picture out.
    if (CDV_FileImporter* loader = registration->FindImporterForFile(path, CDV_ImportMode::Mode1,
                                                                     CDV_ImporterInstance::Fresh)) {
      if (loader->LoadFile(path))
        loader->CopyToImage(&picture, nullptr, 24);
      delete loader;
    }
  }
  m_PreviewImage.SetImage(picture);
}

// Loads the controls from the collection and overwrites whatever was typed, so callers that want
// to keep the text call StoreFields first.
void CDV_VrimImportShapesDialog::ShowFields()
{
  const bool any = !m_Selection.empty() && m_Items;
  // A title belongs to one item, so it can be edited only with a single selection, the same
  // condition under which StoreFields saves it.
  m_TitleEdit.Enable(any && m_Selection.size() == 1);
  m_CategoryList.Enable(any);
  for (CDV_ControlEditBox& edit : m_KeywordEdit)
    edit.Enable(any);
  m_DescriptionEdit.Enable(any);
  m_PreviewImage.Enable(any);
  if (!any) {
    m_TitleEdit.SetText("", false);
    for (CDV_ControlEditBox& edit : m_KeywordEdit)
      edit.SetText("", false);
    m_DescriptionEdit.SetText("", false);
    m_SourceText.ClearText();
    ShowPreview(std::string());
    return;
  }
  std::vector<SDV_PublishItemFields> items;
  for (int64_t index : m_Selection) {
    SDV_PublishItemFields fields;
    if (m_Items->GetItemFields(index, fields))
      items.push_back(fields);
  }
  if (items.empty())
    return;
  if (items.size() == 1) {
    const SDV_PublishItemFields& item = items.front();
    m_TitleEdit.SetText(item.m_strTitle.c_str(), false);
    if (item.m_bCollection)
      m_SourceText.SetNativeText("<collection>", true);
    else if (item.m_nSourceKind == 1)
      m_SourceText.SetNativeText("<selection>", true);
    else
      m_SourceText.SetNativeText(FileNameOf(item.m_strSourceFile).c_str(), true);
    ShowPreview(item.m_strPreviewImage);
  }
  else {
    m_TitleEdit.SetText("", false);
    m_SourceText.SetNativeText("<Multiple Items>", true);
    ShowPreview(std::string());
  }
  // The common category (the first entry when they differ) and the common texts.
  auto common = [&items](auto field) {
    const std::string first = field(items.front());
    for (const SDV_PublishItemFields& item : items)
      if (field(item) != first)
        return std::string();
    return first;
  };
  const std::string category = common([](const SDV_PublishItemFields& f) { return f.m_strCategory; });
  int64_t categoryIndex = 0;
  for (size_t i = 0; i < m_Categories.size(); ++i)
    if (m_Categories[i] == category)
      categoryIndex = static_cast<int64_t>(i);
  m_CategoryList.SetCurSel(categoryIndex);
  for (int k = 0; k < 4; ++k)
    m_KeywordEdit[k].SetText(common([k](const SDV_PublishItemFields& f) { return f.m_strKeywords[k]; }).c_str(), false);
  m_DescriptionEdit.SetText(common([](const SDV_PublishItemFields& f) { return f.m_strDescription; }).c_str(), false);
}

// Moves the typed texts into the selected items. Returns false only for an empty title on a single
// selection, and then nothing is stored, the category and keywords included; `messages` decides
// whether the user is told. With nothing selected there is nothing to store, which counts as
// success.
bool CDV_VrimImportShapesDialog::StoreFields(bool messages)
{
  if (!m_Items || m_Selection.empty())
    return true;
  // The setters below take no index and work on the collection's own selection, so it has to match
  // m_Selection first.
  m_Items->SelectItems(m_Selection);
  if (m_Selection.size() == 1) {
    const std::string title = TitleOf(m_TitleEdit);
    if (title.empty()) {
      if (messages)
        ShowMessageBoxId(GetParentHandle(), kTitleProblemTitleId, kEmptyTitleMessageId);
      return false;
    }
    m_Items->SetTitle(title);
  }
  CDV_String category;
  if (m_CategoryList.GetCurSel(&category) >= 0)
    m_Items->SetCategory(std::string(category.GetBuffer(), category.GetLength()));
  // The collection numbers the keywords from 1 to 4, the edit boxes from 0 to 3.
  for (int k = 0; k < 4; ++k)
    m_Items->SetKeyword(k + 1, TextOf(m_KeywordEdit[k]));
  m_Items->SetDescription(TextOf(m_DescriptionEdit));
  return true;
}

void CDV_VrimImportShapesDialog::OnSelectionChanged()
{
  // The fields still describe the old selection here. Storing them after m_Selection changes would
  // write their texts into the newly selected items. No message is shown, since the user is only
  // moving through the list.
  StoreFields(false);
  m_Selection.clear();
  for (int64_t row : m_FileList.GetSelectedRows()) {
    const int64_t index = ItemOfRow(row);
    // Selecting the bundle's row gives -1 and so adds no item; alone, it leaves the selection
    // empty and the fields disabled.
    if (index >= 0)
      m_Selection.push_back(index);
  }
  if (m_Items)
    m_Items->SelectItems(m_Selection);
  m_RemoveButton.Enable(!m_Selection.empty());
  ShowFields();
}

void CDV_VrimImportShapesDialog::AddFiles()
{
  auto* params = new CDV_FileDialogParams;
  FillPanelParams(*params);
  // The panel outlives this call: OnFilesChosen destroys it once the user has answered. Only when
  // Show returns false is it destroyed here.
  auto* panel = new CDV_FileOpenDialog();
  if (!panel->Show(params, GetParentHandle(),
                   CDV_FileDialog::ResultHandler::Bind(this, &CDV_VrimImportShapesDialog::OnFilesChosen)))
    panel->Destroy();
}

void CDV_VrimImportShapesDialog::OnFilesChosen(CDV_FileDialog* dialog)
{
  CDV_FileDialogResult* result = dialog ? dialog->GetResult() : nullptr;
  std::vector<std::string> paths;
  // The paths are copied out before the dialog is destroyed, because the result is reached through
  // it. A cancelled panel leaves the list empty and adds nothing.
  if (result && result->m_bAccepted && !result->m_FirstPath.IsEmpty()) {
    paths.push_back(result->m_FirstPath.GetPathString());
    for (const CDV_Path& path : result->m_vFurtherPaths)
      paths.push_back(path.GetPathString());
  }
  if (dialog)
    dialog->Destroy();
  if (!paths.empty())
    AddPaths(std::move(paths));
}

// Makes one item per path and selects the last one made. Files that give no item are skipped
// without a message, and if none gives one the old selection stays.
void CDV_VrimImportShapesDialog::AddPaths(std::vector<std::string> paths)
{
  if (!m_Items)
    return;
  // ShowFields below reloads the controls, so text typed for the current items is saved first.
  StoreFields(false);
  // Items are made in path order, whatever order the panel returned: "b.svg", "a.svg" adds a first
  // and leaves b selected.
  std::sort(paths.begin(), paths.end());
  std::vector<int64_t> made;
  for (const std::string& path : paths) {
    const int64_t index = m_Items->MakeItemFromFile(path);
    if (index < 0)
      continue;
    m_Items->ClearItemFlags(index);
    made.push_back(index);
  }
  if (!made.empty()) {
    m_Selection = {made.back()};
    m_Items->SelectItems(m_Selection);
  }
  RebuildList();
  ShowFields();
  m_RemoveButton.Enable(!m_Selection.empty());
}

// Saves the title as soon as its box is left, because the list shows it. The other edit boxes
// return 0 here, and their texts wait for StoreFields.
int64_t CDV_VrimImportShapesDialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
  if (!edited || edited != m_TitleEdit.GetNativePeer() || !m_Items || m_Selection.size() != 1)
    return 0;
  m_Items->SelectItems(m_Selection);
  m_Items->SetTitle(TitleOf(m_TitleEdit));
  RebuildList();
  return 1;
}

// Returns 1 for each command handled here, even when the user cancels or there is nothing to do,
// and 0 for unknown ids.
int64_t CDV_VrimImportShapesDialog::OnCommand(int64_t id, int64_t*)
{
  if (id == kDV_ImportShapesAddTag) {
    AddFiles();
    return 1;
  }
  if (id == kDV_ImportShapesRemoveTag) {
    if (!m_Items || m_Selection.empty())
      return 1;
    CDV_String message;
    message.Format("Are you sure you want to Remove %d Files", static_cast<int>(m_Selection.size()));
    if (AskOkCancel(GetParentHandle(), "Remove", message.GetBuffer())) {
      m_Items->RemoveItems(m_Selection);
      // Removing items shifts the indexes of those after them, so the old selection is dropped;
      // the first remaining item is selected, or none if the list is now empty.
      m_Selection.clear();
      if (m_Items->GetItemCount() > 0)
        m_Selection.push_back(0);
      m_Items->SelectItems(m_Selection);
      Refresh();
    }
    return 1;
  }
  if (id == kDV_ImportShapesRemoveAllTag) {
    if (!m_Items)
      return 1;
    if (AskOkCancel(GetParentHandle(), "Remove All", "Are you sure you want to Remove All Files")) {
      m_Items->RemoveAllItems();
      m_Selection.clear();
      m_Items->SelectItems(m_Selection);
      Refresh();
    }
    return 1;
  }
  if (id == kDV_ImportShapesCategoryTag) {
    CDV_String category;
    if (m_Items && !m_Selection.empty() && m_CategoryList.GetCurSel(&category) >= 0) {
      m_Items->SelectItems(m_Selection);
      m_Items->SetCategory(std::string(category.GetBuffer(), category.GetLength()));
      RebuildList();
    }
    return 1;
  }
  if (id == kDV_EndCancel) {
    EndDialog(kDV_EndCancel);
    return 1;
  }
  if (id == kDV_EndOK) {
    // The window closes only after a successful write; after any refusal or error it stays open
    // with its items.
    if (Confirm())
      EndDialog(kDV_EndOK);
    return 1;
  }
  return 0;
}

void CDV_VrimImportShapesDialog::ShowProblem(int64_t problem)
{
  ShowMessageBoxId(GetParentHandle(), kTitleProblemTitleId, ProblemMessageId(problem));
}

// Takes the collection from typed fields to written files and returns true only when the worker
// reports success. The steps go from cheap checks to the write itself, and each one that fails
// returns before any file is written.
bool CDV_VrimImportShapesDialog::Confirm()
{
  // Comes first so that Check and Write see the text still in the controls.
  if (!StoreFields(true))
    return false;
  if (!m_Items)
    return false;
  m_Items->Finish(kFinishOption);
  if (m_Items->GetItemCount() == 0) {
    ShowMessageBoxId(GetParentHandle(), kNoItemsTitleId, kNoItemsMessageId);
    return false;
  }
  // Zero means no problem; any other value is a code that ProblemMessageId turns into a text.
  if (const int64_t problem = m_Items->Check()) {
    ShowProblem(problem);
    return false;
  }
  CDV_VrimImportShapesServices& services = GetImportShapesServices();
  const std::string folder = services.getLibraryFolder ? services.getLibraryFolder() : std::string();
  if (folder.empty() || !services.runProgressWindow)
    return false;
  std::vector<int64_t> existing;
  for (int64_t i = 0; i < m_Items->GetItemCount(); ++i)
    if (CDV_Path(m_Items->GetTargetFile(i, folder)).FileExists())
      existing.push_back(i);
  // Existing files are replaced only with consent: with no replace window to ask, or when it
  // returns false, the write is called off.
  if (!existing.empty() &&
      (!services.runReplaceWindow || !services.runReplaceWindow(GetParentHandle(), *m_Items, existing)))
    return false;
  m_Items->SetAuthor("Me");

  auto progress = std::make_unique<CDV_VrimImportShapesProgressDialog>(this);
  // The worker gets a plain pointer; m_Items keeps ownership and must not be replaced while the
  // thread runs.
  m_Worker.m_pItems = m_Items.get();
  m_Worker.m_nMode = kWriteReplacing;
  m_Worker.m_vReplace = existing;
  m_Worker.m_pProgress = progress.get();
  m_Worker.m_strFolder = folder;
  // A window that closes without starting the worker leaves this state: nothing was written.
  m_Worker.m_nResultState = 2;
  m_Worker.m_nResultValue = 0;
  services.runProgressWindow(GetParentHandle(), *progress);
  // The thread may still use the sink after the window has closed, so it is joined before the
  // progress object is destroyed. The join also makes the result fields below readable without a
  // lock and lets StartWorker run again on a later attempt.
  if (m_Worker.m_Thread.joinable())
    m_Worker.m_Thread.join();
  progress.reset();
  m_Worker.m_pProgress = nullptr;
  if (m_Worker.m_nResultState == 1) {
    ShowProblem(m_Worker.m_nResultValue);
    return false;
  }
  if (m_Worker.m_nResultState == 3) {
    ShowMessageBoxId(GetParentHandle(), kWriteFailedTitleId, kWriteFailedMessageId,
                     static_cast<int>(m_Worker.m_nResultValue));
    return false;
  }
  // State 0 is success. State 2, set above, means the worker never ran, so the window stays open.
  return m_Worker.m_nResultState == 0;
}

void CDV_VrimImportShapesDialog::StartWorker(CDV_VrimPublishProgressSink* sink)
{
  // Assigning to a joinable std::thread ends the program, so a second call before the join does
  // nothing.
  if (m_Worker.m_Thread.joinable())
    return;
  m_Worker.m_Thread = std::thread([this, sink] { DoWrite(sink); });
}

// Runs on the worker thread, so it touches no controls: progress goes through the sink, which may
// be null, and the outcome into m_Worker for Confirm to read.
void CDV_VrimImportShapesDialog::DoWrite(CDV_VrimPublishProgressSink* sink)
{
  m_Worker.m_nResultState = 0;
  m_Worker.m_nResultValue = 0;
  if (sink)
    sink->SetStatusId(kDV_ImportShapesStatusWriting);
  int64_t problem = 0;
  if (!m_Worker.m_pItems ||
      !m_Worker.m_pItems->Write(m_Worker.m_strFolder, m_Worker.m_nMode, m_Worker.m_vReplace, sink, problem)) {
    // The code stays 0 if Write fails without setting it, and the user then sees the general text
    // 3103.
    m_Worker.m_nResultState = 1;
    m_Worker.m_nResultValue = problem;
  }
  // Comes last, once the outcome is stored.
  if (sink)
    sink->SetFinished();
}

bool DeclareImportShapesWindow()
{
  return DeclareNativeControllerClass(kDV_ImportShapesLayout, CDV_ControllerKind::Window);
}

// The dialog lives on the stack for the length of DoModal, and its destructor waits for a worker
// that is still running.
int64_t RunImportShapesDialog(void* owner, void* parent)
{
  DeclareImportShapesWindow();
  CDV_VrimImportShapesDialog dialog(owner);
  return dialog.DoModal(GetAppInstance(), kDV_ImportShapesLayout, parent, kDV_ImportShapesDialogId, nullptr);
}
