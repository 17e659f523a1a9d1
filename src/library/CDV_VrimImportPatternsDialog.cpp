/*
 * Gathers images into a batch that the base window edits, then writes them as patterns on a worker
 * thread behind a modal progress window. OK leads to ImportItems, which stores the fields, checks
 * the batch, asks about existing files, fills the worker record and opens the progress window.
 * That window calls StartImportThread back, and the outcome is read from the record only after the
 * thread is joined.
 */
#include "library/CDV_VrimImportPatternsDialog.h"

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "library/CDV_VrimMyLibraryCategories.h"
#include "online/CDV_VrimPublishItem.h"
#include "online/CDV_VrimPublishReplaceDialog.h"
#include "ui/CDV_FileDialog.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

constexpr int kImportRefusedTitleId = 10001;
constexpr int kImportNothingTitleId = 10000;
constexpr int kImportNothingMessageId = 3115;
constexpr int64_t kImportOutputFlags = 48;

}  // namespace

CDV_VrimImportPatternsDialog::CDV_VrimImportPatternsDialog(void* workspace) : CDV_VrimImportShapesDialog(workspace)
{
  // The raw pointer is taken before the move, which leaves the local pointer null. m_Items owns
  // the batch from then on, and m_pBatch keeps its derived type at hand.
  auto batch = std::make_unique<CDV_VrimPublishDataItems>();
  m_pBatch = batch.get();
  m_Items = std::move(batch);
}

CDV_VrimImportPatternsDialog::~CDV_VrimImportPatternsDialog()
{
  // The worker runs on this object, so it has to end before the members go; destroying a thread
  // that is still joinable would also terminate the program.
  if (m_Worker.m_Thread.joinable())
    m_Worker.m_Thread.join();
}

bool CDV_VrimImportPatternsDialog::OnInitDialog()
{
  CDV_VrimImportShapesDialog::OnInitDialog();
  CDV_VrimCategoryList categories;
  BuildTagsCategoryList(categories);
  m_Categories.clear();
  m_CategoryList.ResetContent();
  // Both lists are filled in the same order, and the category list is freed only after its names
  // have been read.
  for (const CDV_String* name : categories)
  {
    m_Categories.push_back(name->GetBuffer());
    m_CategoryList.AddString(name->GetBuffer());
  }
  FreeCategoryList(categories);
  m_CategoryList.SetCurSel(0);
  FillItemList();
  ShowFields();
  return true;
}

void CDV_VrimImportPatternsDialog::FillItemList()
{
  RebuildList();
  m_RemoveAllButton.Enable(m_pBatch != nullptr && m_pBatch->GetItemCount() > 0);
}

void CDV_VrimImportPatternsDialog::RefreshKeepingSelection()
{
  // The rows are made again with the rows of the selected items selected.
  FillItemList();
  ShowFields();
  m_RemoveButton.Enable(!GetSelection().empty());
}

void CDV_VrimImportPatternsDialog::FillImagePanelParams(CDV_FileDialogParams& params)
{
  params.m_nFlags |= kDV_FileDialogFileTypes | kDV_FileDialogMultiple;
  params.m_FileTypes.BeginGroup("All Images");
  for (const char* pattern : {"*.bmp", "*.gif", "*.jpg", "*.png", "*.tiff"})
    params.m_FileTypes.AddPattern(pattern);
  params.m_FileTypes.AddPattern(nullptr);
  for (const char* pattern : {"*.bmp", "*.gif", "*.jpg", "*.png"})
    params.m_FileTypes.AddFilterSpec(pattern, false, 0, kDV_FileTypeAppend);
  params.m_FileTypes.AddAllFiles(kDV_FileTypeAppend);
}

void CDV_VrimImportPatternsDialog::AddImageFiles()
{
  auto* params = new CDV_FileDialogParams;
  FillImagePanelParams(*params);
  auto* panel = new CDV_FileOpenDialog();
  // The handler is bound through the base class because OnFilesChosen is a member of it. The panel
  // is destroyed here only when Show fails.
  if (!panel->Show(params, GetParentHandle(),
                   CDV_FileDialog::ResultHandler::Bind(static_cast<CDV_VrimImportShapesDialog*>(this),
                                                       &CDV_VrimImportShapesDialog::OnFilesChosen)))
    panel->Destroy();
}

int64_t CDV_VrimImportPatternsDialog::OnCommand(int64_t id, int64_t* result)
{
  if (id == kDV_ImportShapesAddTag)
  {
    AddImageFiles();
    return 1;
  }
  if (id == kDV_EndOK)
  {
    // The window ends only after a completed import. After a refusal or a cancel it stays open
    // with the batch still in place, so the user can correct the items and press OK again.
    if (ImportItems())
      EndDialog(kDV_EndOK);
    return 1;
  }
  if (id == kDV_ImportShapesCategoryTag)
  {
    // The base class handles the category change first, so the rebuilt rows and fields show its
    // result; its return value is passed on unchanged.
    const int64_t handled = CDV_VrimImportShapesDialog::OnCommand(id, result);
    RefreshKeepingSelection();
    return handled;
  }
  return CDV_VrimImportShapesDialog::OnCommand(id, result);
}

std::string CDV_VrimImportPatternsDialog::PatternFolder()
{
  CDV_VrimAppFolders* folders = FindFolderPathsRecord(nullptr);
  return folders != nullptr ? folders->GetFolder(kDV_AppFolderMyPatterns).GetPathString() : std::string();
}

bool CDV_VrimImportPatternsDialog::ImportItems()
{
  // The edits still in the fields go into the items first, because the count, the check and the
  // target names below are all taken from the batch.
  if (!StoreEditsToSelection(true))
    return false;
  m_pBatch->Finish(1);
  if (m_pBatch->GetItemCount() == 0)
  {
    ShowMessageBoxId(GetParentHandle(), kImportNothingTitleId, kImportNothingMessageId);
    return false;
  }
  if (const int64_t problem = m_pBatch->Check())
  {
    ShowMessageBoxId(GetParentHandle(), kImportRefusedTitleId, ProblemMessageId(problem));
    return false;
  }
  const std::string folder = PatternFolder();
  if (folder.empty())
    return false;
  // Holds the indices of items whose target file is already there: with four items and files
  // present for the second and the last, it is {1, 3}.
  std::vector<int64_t> existing;
  for (int64_t i = 0; i < m_pBatch->GetItemCount(); ++i)
    if (CDV_Path(m_pBatch->GetTargetFile(i, folder)).FileExists())
      existing.push_back(i);
  std::vector<int64_t> replace;
  if (!existing.empty())
  {
    InstallPublishWindows();
    CDV_VrimPublishReplaceDialog window(&m_pBatch->GetJob(), nullptr, existing);
    if (window.DoModal(GetAppInstance(), kVrimPublishReplaceWindowClass, GetParentHandle(),
                       kVrimPublishReplaceDialogId, nullptr) != kDV_EndOK)
      return false;
    // Only items still marked for upload after the window closes may replace their file. With
    // existing {1, 3} and item 3 unmarked, replace becomes {1}.
    for (int64_t index : existing)
      if (const CDV_VrimPublishItem* item = m_pBatch->GetItem(index); item && item->m_bUpload)
        replace.push_back(index);
  }
  m_pBatch->SetAuthor("Me");

  InstallPublishWindows();
  // Nothing is started here: the progress window runs this callback with itself as the sink, from
  // inside DoModal. The worker record must therefore be complete before DoModal is called.
  CDV_VrimImportPatternsProgressDialog progress([this](CDV_VrimPublishProgress* sink) { StartImportThread(sink); });
  progress.SetCancelAllowed(true);
  m_Worker.m_pItems = m_pBatch;
  m_Worker.m_nMode = kImportOutputFlags;
  m_Worker.m_vReplace = replace;
  m_Worker.m_pProgress = nullptr;
  m_Worker.m_strFolder = folder;
  // A window that closes without starting the worker leaves this state: nothing was written.
  m_Worker.m_nResultState = 2;
  m_Worker.m_nResultValue = 0;
  progress.DoModal(GetAppInstance(), kVrimPublishProgressWindowClass, GetParentHandle(),
                   kVrimPublishProgressDialogId, nullptr);
  // The join comes before the sink is released, which the worker still uses, and before the result
  // fields are read, which it may still be writing.
  if (m_Worker.m_Thread.joinable())
    m_Worker.m_Thread.join();
  m_pSink.reset();
  // State 1 is a failed write and shows its problem, state 0 is success, and anything else, such
  // as the preset 2, returns false without a message.
  if (m_Worker.m_nResultState == 1)
  {
    ShowMessageBoxId(GetParentHandle(), kImportRefusedTitleId, ProblemMessageId(m_Worker.m_nResultValue));
    return false;
  }
  return m_Worker.m_nResultState == 0;
}

void CDV_VrimImportPatternsDialog::StartImportThread(CDV_VrimPublishProgress* progress)
{
  // A second call while a worker exists is ignored. ImportItems joins the thread after each run,
  // so a later import can start a new one.
  if (m_Worker.m_Thread.joinable())
    return;
  // The sink must exist before the thread starts, as the thread reads m_pSink straight away.
  m_pSink = std::make_unique<CDV_VrimPublishProgressSinkAdapter>(progress);
  m_Worker.m_Thread = std::thread([this] { ImportThreadMain(); });
}

void CDV_VrimImportPatternsDialog::ImportThreadMain()
{
  DoWrite(m_pSink.get());
}

bool DeclareImportPatternsWindow()
{
  return DeclareNativeControllerClass(kDV_ImportPatternsLayout, CDV_ControllerKind::Window);
}

int64_t RunImportPatternsDialog(void* workspace, void* parent)
{
  DeclareImportPatternsWindow();
  CDV_VrimImportPatternsDialog dialog(workspace);
  return dialog.DoModal(GetAppInstance(), kDV_ImportPatternsLayout, parent, kDV_ImportPatternsDialogId, nullptr);
}
