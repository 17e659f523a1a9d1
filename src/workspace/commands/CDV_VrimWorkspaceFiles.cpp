// The workspace's project commands: the pending-action chain with its save-changes question,
// new, open, save, save as, revert, close and close all, the reopen question, recovered
// documents, recent files, document switching and the mat presets.
#include "workspace/commands/CDV_VrimWorkspaceFiles.h"
#include "workspace/CDV_VrimWorkspaceRecordDialogs.h"

#include "cutjob/runner/CDV_VrimCutUI.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_ProcessMemory.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "foundation/CDV_VrimProcess.h"
#include "foundation/CDV_XmlReader.h"
#include "import/CDV_VrimImportFailure.h"
#include "import/CDV_VrimObjectImporter.h"
#include "online/CDV_VrimDataSourceCsvMissingDialog.h"
#include "projectfile/CDV_VrimAutoSave.h"
#include "projectfile/CDV_VrimJurn.h"
#include "projectfile/CDV_VrimJurnContext.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "ui/CDV_FileDialog.h"
#include "ui/CDV_FileDialogPanels.h"
#include "text/CDV_VrimFont.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDV_MessageBox.h"
#include "workspace/internal/CDV_CloudDrive.h"
#include "workspace/CDV_VrimWorkspaceShell.h"
#include "workspace/tools/CDV_VrimWorkspaceTextHooks.h"
#include "workspace/CDV_VrimProjectReaderFlags.h"
#include "workspace/CDV_VrimWorkspaceUI.h"
#include "ui/projectdialogs/CDV_VrimOpenJurnDialog.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"

namespace {

// GetProjectSaveFormat looks a row up by its edition number and falls back on the first row, so
// the table needs at least one. Save, Save As and the open panel ask for edition 0.
const SDV_ProjectSaveFormat kSaveFormats[] = {
    {0, "jurn6", "*.jurn6", "Untitled.jurn6"},
};

// Save writes straight back to a file with one of these extensions; a document whose file has
// another goes to the save panel instead. The names carry no dot and are compared without regard
// to case.
const char* const kCurrentExtensions[] = {"jurn6", "qv6", "wvo6", "kbf6", "zkw", "dlix", "qrtn6"};

// Style words of the questions.
constexpr uint64_t kSaveChangesStyle = 0x10810;  // Yes, Cancel, No: a question
constexpr uint64_t kReopenStyle = 0x11208;
constexpr uint64_t kNoDocumentStyle = 0x10208;
// OK (replace) and Cancel, Cancel the answer to Escape.
constexpr uint64_t kReplaceNewerStyle = kDV_MessageBoxOKCancel | kDV_MessageBoxWarning;
constexpr int kNewerProjectTitleId = 10000;
constexpr int kNewerProjectOpenedId = 10522;
constexpr int kNewerProjectReplaceId = 10523;
// "%s" was recovered …: Save replaces the file in its folder with the recovered document.
constexpr int kRecoveredReplaceId = 3800;
constexpr uint64_t kRecoverStyle = 0x2808;  // No, Yes (Return): a question
// The recovery timer and how often it brings the open documents' recovery copies up to date.
constexpr int64_t kRecoveryCopyTimer = 0x61536176;  // 'aSav'
// In milliseconds, so 30 seconds. StartRecoveryTimer reads it when it sets the timer; a value
// changed later counts from the next start.
uint64_t g_nRecoveryCopyInterval = 30000;

// The title of the image panel.
constexpr int kImagePanelTitleId = 2172;
// Installing a font: the file could not be read; the font is installed (title and text).
constexpr int kFontUnreadableId = 3028;
constexpr int kFontInstalledTitleId = 3026;
constexpr int kFontInstalledTextId = 3145;

// The longest file name Save As proposes as it is.
constexpr size_t kLongestProposedName = 61;

// The path a panel ended with when the user confirmed one; the panel is released either way.
bool TakeChosenPath(CDV_FileDialog* dialog, CDV_Path& path)
{
  // The result is reached through the dialog, so the path is copied out before Destroy. On a
  // cancelled panel or an empty path the caller's path stays as it was.
  CDV_FileDialogResult* result = dialog->GetResult();
  const bool accepted = result && result->m_bAccepted && !result->m_FirstPath.IsEmpty();
  if (accepted)
    path = result->m_FirstPath;
  dialog->Destroy();
  return accepted;
}

// The extension in the form the extension tables use, "jurn6" for "Card.jurn6". A path without one
// gives an empty string.
std::string ExtensionOf(const CDV_Path& path)
{
  CDV_String extension;
  if (!path.CopyExtension(extension))
    return std::string();
  return extension.GetBuffer() ? extension.GetBuffer() : "";
}

// Shows a question and answers the code of the pressed button.
int64_t Ask(void* owner, uint64_t style, int titleId, int textId, const char* argument)
{
  // The answer is read from the box right after ShowId, so callers can branch on it at once. A
  // null argument becomes an empty string before it reaches the text.
  CDV_MessageBox box(owner, style, nullptr, nullptr);
  box.ShowId(titleId, textId, argument ? argument : "");
  return box.m_nAnswer;
}

// Accepts the way a process id is written: digits without a leading zero, so "4021" gives 4021
// while "0042" and "" are refused. The limit of 18 digits keeps the sum within int64_t, whose
// largest value has 19. After a refusal the number may hold a part, 12 for "12a", so it counts
// only when the result is true.
bool IsDecimalName(const std::string& name, int64_t& number)
{
  if (name.empty() || name.size() > 18 || name[0] == '0')
    return false;
  number = 0;
  for (char c : name)
  {
    if (c < '0' || c > '9')
      return false;
    number = number * 10 + (c - '0');
  }
  return true;
}

}  // namespace

// Empty for no document, for a project without a file and for a path whose cloud kind is not
// local. The panels then start with an empty folder path.
std::string GetProjectFolder(const CDV_VrimDocument* document)
{
  if (!document || document->m_pathFile.IsEmpty() || document->m_pathFile.GetCloudKind() != kDV_CloudLocal)
    return std::string();
  CDV_Path folder;
  return document->m_pathFile.GetFolder(folder) ? folder.GetPathString() : std::string();
}

// A missing document and an empty name both give "Untitled", so with "jurn6" the proposal is
// "Untitled.jurn6".
std::string GetProjectPanelName(const CDV_VrimDocument* document, const char* extension)
{
  const char* name = document ? document->m_strName.GetBuffer() : nullptr;
  return std::string(name && *name ? name : "Untitled") + "." + extension;
}

void InstallFilePanelProjectFolder()
{
  // The function looks the workspace and its document up at each call instead of capturing them,
  // so a panel follows a switch of documents and finds an empty folder when there is no workspace.
  SetFilePanelProjectFolder([]() -> std::string {
    CDV_VrimWorkspaceUI* workspace = GetWorkspace();
    return workspace ? GetProjectFolder(workspace->GetDocument()) : std::string();
  });
}

void ReportProjectReadFailure(void* owner, const CDV_Path& path, const CDV_VrimJurnFailure& failure)
{
  const std::string name = path.GetFileName();
  const char* file = name.c_str();
  constexpr int kTitle = 10000;
  // There is no default branch: a failure kind added to the enumeration shows no message until it
  // gets a case here. None, a failure without a stated kind, has the general text.
  switch (failure.m_Kind)
  {
  case CDV_VrimJurnFailureKind::Missing:
    ShowMessageBoxId(owner, kTitle, 10503, file);
    break;
  case CDV_VrimJurnFailureKind::Unreadable:
    ShowMessageBoxId(owner, kTitle, 10518, file, failure.m_strDetail.c_str());
    break;
  case CDV_VrimJurnFailureKind::TooLarge:
    // The reader's limit is in bytes; the message gets it in whole units of 1024 * 1024 bytes.
    ShowMessageBoxId(owner, kTitle, 10519, file, static_cast<long long>(kDV_XmlReaderMaxFileSize / (1024 * 1024)));
    break;
  case CDV_VrimJurnFailureKind::Empty:
    ShowMessageBoxId(owner, kTitle, 10513, file);
    break;
  case CDV_VrimJurnFailureKind::NotXml:
    ShowMessageBoxId(owner, kTitle, 10514, file);
    break;
  case CDV_VrimJurnFailureKind::NotProject:
    ShowMessageBoxId(owner, kTitle, 10515, file, failure.m_strDetail.c_str());
    break;
  case CDV_VrimJurnFailureKind::Damaged:
    ShowMessageBoxId(owner, kTitle, 10516, file, static_cast<long long>(failure.m_nLine),
                     static_cast<long long>(failure.m_nColumn), failure.m_strDetail.c_str());
    break;
  case CDV_VrimJurnFailureKind::NewerVersion:
    ShowMessageBoxId(owner, kTitle, 10517, file, static_cast<long long>(failure.m_nVersion),
                     static_cast<long long>(kVrimJurnNewestVersion));
    break;
  case CDV_VrimJurnFailureKind::Content:
    ShowMessageBoxId(owner, kTitle, 10520, file);
    break;
  case CDV_VrimJurnFailureKind::None:
    ShowMessageBoxId(owner, kTitle, 10505, file);
    break;
  }
}

const SDV_ProjectSaveFormat& GetProjectSaveFormat(int64_t edition)
{
  for (const SDV_ProjectSaveFormat& format : kSaveFormats)
    if (format.edition == edition)
      return format;
  return kSaveFormats[0];
}

bool IsCurrentProjectExtension(const char* extension)
{
  if (!extension)
    return false;
  for (const char* known : kCurrentExtensions)
    if (strcasecmp(known, extension) == 0)
      return true;
  return false;
}

// Writes the mat of the document being closed into the settings, from which ApplyRememberedMat
// gives a new document its size, orientation, units and zoom. The two must agree on keys and
// scales.
void StoreRememberedMat(const CDV_VrimDocument& document)
{
  CDV_VrimApplicationSettings& settings = ApplicationSettings();
  // The size is kept in hundredths of an inch whatever unit the mat is shown in.
  double width = 0.0, height = 0.0;
  document.GetMatSize(&width, &height);
  const int units = document.m_nMatUnits;
  settings.SetInt("last_mat_xu", UnitsToHundredths(width));
  settings.SetInt("last_mat_yu", UnitsToHundredths(height));
  int64_t materialW = 0, materialH = 0;
  document.GetMaterialSizeRaw(&materialW, &materialH);
  settings.SetInt("last_material_wu", materialW);
  settings.SetInt("last_material_hu", materialH);
  settings.SetBool("last_mat_orientation", document.m_nOrientation != kVrimOrientationVertical);
  // A code outside 0 to 2 is not stored, so the last usable one stays in the settings.
  // ApplyRememberedMat tests the same range again before it hands the code to a document.
  if (units >= 0 && units <= 2)
    settings.SetCode("last_mat_units", units);
  settings.SetDouble("last_mat_zoom", document.m_dZoom);
}

void ApplyRememberedMat(CDV_VrimDocument& document)
{
  const CDV_VrimApplicationSettings& settings = ApplicationSettings();
  const int64_t units = settings.GetCode("last_mat_units");
  document.SetMatSize(HundredthsToUnits(settings.GetInt("last_mat_xu")), HundredthsToUnits(settings.GetInt("last_mat_yu")));
  // The setting is a yes or no, true for whatever is not vertical, so it comes back as one of two
  // codes: true as 0, false as 1.
  document.SetOrientation(settings.GetBool("last_mat_orientation") ? 0 : 1, false);
  if (units >= 0 && units <= 2)
    document.SetMatUnits(static_cast<int>(units));
  // The zoom the last project was left at (a value the document refuses leaves its own).
  document.SetZoom(settings.GetDouble("last_mat_zoom"));
}

// ---------------------------------------------------------------------------------------------
// Changes
// ---------------------------------------------------------------------------------------------

bool CDV_VrimWorkspaceUI::IsDocumentModified(const CDV_VrimDocument* document) const
{
  // A document counts as changed for either of two reasons: it was marked through
  // SetDocumentModified, or its undo manager holds steps that are not saved. The mark is needed
  // for changes without an undo step, such as a recovered project, whose undo list is emptied as
  // it opens.
  if (!document)
    return false;
  if (std::find(m_vModifiedDocuments.begin(), m_vModifiedDocuments.end(), document) != m_vModifiedDocuments.end())
    return true;
  const CDV_UndoManager* undo = document->m_pUndoManager;
  return undo && undo->CanUndo() && !undo->m_bSaved;
}

// Keeps the list of marked documents, with a pointer at most once. Taking the mark off does not
// touch the undo manager, so a document with unsaved steps still counts as changed. The pointers
// are plain, so a mark must be taken off before its document is destroyed.
void CDV_VrimWorkspaceUI::SetDocumentModified(const CDV_VrimDocument* document, bool modified)
{
  auto it = std::find(m_vModifiedDocuments.begin(), m_vModifiedDocuments.end(), document);
  // The recovery record is told on each call with true, also when the document is already in the
  // list, so that changes after the first reach it too.
  if (modified && document)
    if (CDV_VrimAutoSave* record = GetDocumentAutoSave(const_cast<CDV_VrimDocument*>(document)))
      record->MarkChanged();
  if (modified && it == m_vModifiedDocuments.end() && document)
    m_vModifiedDocuments.push_back(document);
  else if (!modified && it != m_vModifiedDocuments.end())
    m_vModifiedDocuments.erase(it);
}

// Looks through the whole list of documents, while RequestAction asks about the current one alone.
bool CDV_VrimWorkspaceUI::HasUnsavedChanges()
{
  if (!m_pDataList)
    return false;
  for (const CDV_VrimDocument* document : m_pDataList->m_vecDocuments)
    if (IsDocumentModified(document))
      return true;
  return false;
}

// ---------------------------------------------------------------------------------------------
// The pending-action chain
// ---------------------------------------------------------------------------------------------

bool CDV_VrimWorkspaceUI::RequestAction(int32_t action, const CDV_Path* path, int64_t flags)
{
  // The request is kept in members because it may have to wait: the question can lead to Save,
  // from there to the save panel, and the action runs at the end of that path. The old answer is
  // wiped first, so that code looking at it later sees the outcome of this request.
  m_nLastAnswer = kDV_AnswerPending;
  m_nPendingAction = action;
  // The path is kept even without a document: opening a given path needs it either way.
  if (path)
    m_PendingPath = *path;
  m_nPendingFlags = flags;
  CDV_VrimDocument* document = GetDocument();
  // The result tells whether a question was shown, not whether the action ran: true also when the
  // user cancelled.
  if (document && IsDocumentModified(document))
  {
    BeforeQuestion();
    OnSaveChangesAnswer(Ask(this, kSaveChangesStyle, 10500, 10501, document->m_strName.GetBuffer()));
    return true;
  }
  // With nothing to ask, the pending code is neither "go on" nor "cancelled", so
  // OnSaveChangesAnswer falls through to the action, the same way it takes when the user declines
  // to save.
  OnSaveChangesAnswer(kDV_AnswerPending);
  return false;
}

void CDV_VrimWorkspaceUI::OnSaveChangesAnswer(int64_t code)
{
  if (code == kDV_AnswerGoOn)
  {
    Save();  // runs the pending action itself once the document is written
    return;
  }
  // Dropping the action matters as much as noting the answer: Save runs whatever action is
  // pending, so one left here would close or quit at some later save.
  if (code == kDV_AnswerCancelled)
  {
    m_nLastAnswer = kDV_AnswerCancelled;
    m_nPendingAction = kDV_PendingNone;
    return;
  }
  // The answer is set before the action runs, because the quit and close-all branches go on to the
  // next document only while it is not "cancelled".
  m_nLastAnswer = kDV_AnswerGoOn;
  PerformPendingAction();
}

// Runs the stored action once. Save and the save panel call it after each successful write, so
// with nothing pending it must do nothing.
void CDV_VrimWorkspaceUI::PerformPendingAction()
{
  const int32_t action = m_nPendingAction;
  // Cleared before the action runs: quitting and closing all store a new request while they run,
  // and clearing afterwards would wipe it.
  m_nPendingAction = kDV_PendingNone;
  switch (action)
  {
  case kDV_PendingOpenPanel:
    RunOpenPanel();
    break;
  case kDV_PendingOpenPath:
  {
    // A copy, because OpenProject takes a reference and a request made meanwhile could overwrite
    // the member.
    const CDV_Path path(m_PendingPath);
    OpenProject(path, m_nPendingFlags);
    break;
  }
  case kDV_PendingQuit:
    // One document goes per round. With A and B open, A is closed, B becomes the current one, and
    // a new request asks about B if it has changes; when no document is left the application
    // exits. A cancel at B stops the chain with A already closed.
    CloseDocument();
    if (m_nLastAnswer != kDV_AnswerCancelled)
    {
      if (!GetDocument())
        ContinueQuit(1);
      else
        RequestAction(kDV_PendingQuit);
    }
    break;
  case kDV_PendingReset:
    ResetToNewDocument();
    break;
  case kDV_PendingCloseCurrent:
    CloseDocument();
    break;
  case kDV_PendingCloseAll:
    // The same round by round closing as for quitting, but it ends quietly when no document is
    // left.
    CloseDocument();
    if (m_nLastAnswer != kDV_AnswerCancelled && GetDocument())
      OnCloseAll();
    break;
  default:
    break;
  }
}

void CDV_VrimWorkspaceUI::ContinueQuit(int64_t argument)
{
  (void)argument;
  ExitApplication();
}

void CDV_VrimWorkspaceUI::RequestQuit()
{
  // A job's worker still reads the document: the quit is refused until it has ended.
  if (RefuseSecondJob())
    return;
  RequestAction(kDV_PendingQuit);
}

bool CDV_VrimWorkspaceUI::CloseProjectsForQuit(int64_t mode)
{
  // The mode is taken as the action code. True means that no question came up and the action has
  // already been run; false means that one was shown, whatever the user answered.
  return !RequestAction(static_cast<int32_t>(mode));
}

void CDV_VrimWorkspaceUI::OnCloseProject()
{
  RequestAction(kDV_PendingCloseCurrent);
}

void CDV_VrimWorkspaceUI::OnCloseAll()
{
  RequestAction(kDV_PendingCloseAll);
}

// Closes the current document without asking; the save question has to be settled by the caller,
// as RequestAction does. The order below matters: whatever is read from the document or points
// into it is dealt with while it still exists.
void CDV_VrimWorkspaceUI::CloseDocument()
{
  CDV_VrimDocument* document = GetDocument();
  if (!document || !m_pDataList)
    return;
  StoreRememberedMat(*document);
  // Emptying the undo list also ends the second reason for which IsDocumentModified calls a
  // document changed; the next line ends the first.
  if (document->m_pUndoManager)
    document->m_pUndoManager->Clear();
  SetDocumentModified(document, false);
  // The marks are found by page pointer, so the entries of this document can be told from others
  // only while its page list is still there.
  m_vPageFileMarks.erase(std::remove_if(m_vPageFileMarks.begin(), m_vPageFileMarks.end(),
                                        [&](const SDV_PageFileMarks& marks) {
                                          return std::find(document->m_vecPages.begin(), document->m_vecPages.end(),
                                                           marks.page) != document->m_vecPages.end();
                                        }),
                         m_vPageFileMarks.end());
  // Cut jobs built over the document's objects go before the objects do.
  if (CDV_VrimCutUI* runner = CommandState().cutRunner.get())
    runner->ForgetDocument(document);
  m_pDataList->CloseDocument(document->m_nNumber);
  // The refresh follows the removal, so that the views are brought up to date for the document
  // that is current now. The closed document's pointer must not be used from here on.
  RefreshAfterDocumentChange(2);
  // The allocator would keep the pages of a large closed document resident for good (most of
  // them, at 100,000 objects): give them back now that the document and its views are gone.
  ReturnFreedMemory();
}

// ---------------------------------------------------------------------------------------------
// New, open, revert
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceUI::NewDocument()
{
  if (!m_pDataList)
    return;
  // The remembered mat is applied before the document joins the list, so it is listed with its
  // final size. The view state is stored before the list changes.
  auto* document = new CDV_VrimDocument(m_pDataList);
  ApplyRememberedMat(*document);
  StoreViewState();
  m_pDataList->AddDocument(document, 0);
  RefreshAfterDocumentChange(1);
}

// Opens the panel without the save question, as the chosen project gets a document of its own
// beside the current one. The pending action is then cleared, so that a later save does not run
// one left over.
void CDV_VrimWorkspaceUI::OnOpen()
{
  RunOpenPanel();
  m_nPendingAction = kDV_PendingNone;
}

void CDV_VrimWorkspaceUI::RunOpenPanel()
{
  auto* params = new CDV_FileDialogParams;
  params->m_nFlags = kDV_FileDialogFileTypes;
  // Every file the reader takes, the edition's own format first.
  const std::string own = GetProjectSaveFormat(0).extension;
  // One type holds the patterns of all readable extensions. The edition's own was added first and
  // is skipped in the loop so that it does not appear twice.
  CDV_FileTypeSpec spec("Projects");
  spec.AddPattern(GetProjectSaveFormat(0).filter);
  for (const std::string& extension : ListJurnProjectExtensions())
    if (extension != own)
      spec.AddPattern(("*." + extension).c_str());
  params->m_FileTypes.AddTypeSpec(spec, kDV_FileTypeAppend);
  params->m_pathFolder = CDV_Path(GetProjectFolder(GetDocument()));
  auto* dialog = new CDV_VrimOpenJurnDialog(this);
  // When Show succeeds the dialog outlives this method, and OnOpenPanelResult releases it through
  // TakeChosenPath. When Show fails it is destroyed here. The image and font panels follow the
  // same rule.
  if (!dialog->Show(params, this, CDV_FileDialog::ResultHandler::Bind(this, &CDV_VrimWorkspaceUI::OnOpenPanelResult)))
    dialog->Destroy();
}

void CDV_VrimWorkspaceUI::OnOpenPanelResult(CDV_FileDialog* dialog)
{
  CDV_Path path;
  if (TakeChosenPath(dialog, path))
    OpenProjectPath(path, 0);
}

void CDV_VrimWorkspaceUI::OpenImageDialog()
{
  auto* params = new CDV_FileDialogParams;
  params->m_nFlags = kDV_FileDialogFileTypes | kDV_FileDialogTitle;
  static const char* const kImagePatterns[] = {"*.bmp", "*.gif", "*.jpg", "*.png", "*.tiff"};
  CDV_FileTypeSpec images("All Images");
  for (const char* pattern : kImagePatterns)
    images.AddPattern(pattern);
  params->m_FileTypes.AddTypeSpec(images, kDV_FileTypeAppend);
  // Besides the group of all images, each pattern gets an entry of its own, so the user can narrow
  // the list to one format.
  for (const char* pattern : kImagePatterns)
    params->m_FileTypes.AddFilterSpec(pattern, false, 0, kDV_FileTypeAppend);
  params->m_FileTypes.AddAllFiles(kDV_FileTypeAppend);
  params->m_strTitle = CDV_String(kImagePanelTitleId);
  auto* dialog = new CDV_FileOpenDialog();
  if (!dialog->Show(params, this, CDV_FileDialog::ResultHandler::Bind(this, &CDV_VrimWorkspaceUI::OnImagePanelResult)))
    dialog->Destroy();
}

void CDV_VrimWorkspaceUI::OnImagePanelResult(CDV_FileDialog* dialog)
{
  CDV_Path path;
  if (TakeChosenPath(dialog, path))
    ImportImageFile(path);
}

bool CDV_VrimWorkspaceUI::OpenFontDialog()
{
  auto* params = new CDV_FileDialogParams;
  params->m_nFlags = kDV_FileDialogFileTypes;
  static const char* const kFontPatterns[] = {"*.ttf", "*.otf", "*.opf"};
  CDV_FileTypeSpec fonts("Font Files (*.ttf, *.otf, *.opf)");
  for (const char* pattern : kFontPatterns)
    fonts.AddPattern(pattern);
  params->m_FileTypes.AddTypeSpec(fonts, kDV_FileTypeAppend);
  // The "*.opf" pattern is found in the group above and under all files, but gets no entry of its
  // own.
  for (const char* pattern : {"*.ttf", "*.otf"})
    params->m_FileTypes.AddFilterSpec(pattern, false, 0, kDV_FileTypeAppend);
  params->m_FileTypes.AddAllFiles(kDV_FileTypeAppend);
  auto* dialog = new CDV_FileOpenDialog();
  if (!dialog->Show(params, nullptr, CDV_FileDialog::ResultHandler::Bind(this, &CDV_VrimWorkspaceUI::OnFontPanelResult)))
    dialog->Destroy();
  // True says that the request was handled, not that a font was chosen or that the panel came up;
  // the choice arrives in OnFontPanelResult.
  return true;
}

void CDV_VrimWorkspaceUI::OnFontPanelResult(CDV_FileDialog* dialog)
{
  CDV_Path path;
  if (TakeChosenPath(dialog, path))
    InstallFont(path);
}

// Loading the font here is the test that the file can be read; it comes first, so that an
// unreadable file never enters the list of installed fonts.
bool CDV_VrimWorkspaceUI::InstallFont(const CDV_Path& path)
{
  CDV_VrimFont font;
  if (!font.LoadFromFile(path))
  {
    ShowMessageBoxId(GetOwner(), 10000, kFontUnreadableId);
    return false;
  }
  const bool singleLine = strcasecmp(path.GetExtension().c_str(), "opf") == 0;
  // Fonts are told apart by the exact text of the path, so one file reached by two spellings
  // counts as two.
  const bool known = std::any_of(m_vInstalledFonts.begin(), m_vInstalledFonts.end(), [&](const CDV_Path& installed) {
    return installed.GetPathString() == path.GetPathString();
  });
  // A known "ttf" returns here without a reload or message. A known "opf" goes on: the fonts are
  // loaded again and the message is shown again, but the path is not listed a second time.
  if (known && !singleLine)
    return true;
  if (!known)
    m_vInstalledFonts.push_back(path);
  ReloadFonts();
  const char* name = font.GetName().GetBuffer();
  ShowInfoMessageBoxId(singleLine ? GetOwner() : nullptr, kFontInstalledTitleId, kFontInstalledTextId,
                       name ? name : "");
  return true;
}

// Goes through OpenProject, which finds the path among the open documents and asks before it
// throws changes away. A project without a file on disk is left as it is.
void CDV_VrimWorkspaceUI::Revert()
{
  BeforeQuestion();
  CDV_VrimDocument* document = GetDocument();
  if (!document)
  {
    OnSavePanelClosed(Ask(this, kNoDocumentStyle, 1432, 1433, ""));
    return;
  }
  if (document->m_pathFile.FileExists())
  {
    // A copy, since reopening closes the document that owns this path while OpenProject still
    // works with the reference.
    const CDV_Path path(document->m_pathFile);
    OpenProject(path, kDV_OpenRevert);
  }
}

bool CDV_VrimWorkspaceUI::OpenProjectPath(const CDV_Path& path, int64_t flags)
{
  // The flag is taken out before the request is stored. If it stayed, PerformPendingAction would
  // hand it to OpenProject, which would send it back here as a new request without end. True means
  // that the request was taken, not that the project opened.
  if (flags & kDV_OpenAsPending)
  {
    RequestAction(kDV_PendingOpenPath, &path, flags & ~kDV_OpenAsPending);
    return true;
  }
  return OpenProject(path, flags);
}

// Reads a project into a new document or, by the flags, into the current one. A new document
// normally joins the list after a successful read, so a failed one leaves no trace there. The
// result is false for an empty path, a missing file or a failed read.
bool CDV_VrimWorkspaceUI::OpenProject(const CDV_Path& path, int64_t flags)
{
  if (path.IsEmpty() || !m_pDataList)
    return false;
  if (flags & kDV_OpenAsPending)
    return OpenProjectPath(path, flags);
  const bool inserting = (flags & kDV_OpenIntoCurrent) != 0;
  if (!inserting)
  {
    // SelectDocumentByPath also makes the document it finds the current one, which is why
    // GetDocument is asked next. The project counts as opened, also when the user then keeps the
    // changed version.
    if (m_pDataList->SelectDocumentByPath(path))
    {
      if (IsDocumentModified(GetDocument()))
      {
        BeforeQuestion();
        OnReopenAnswer(Ask(this, kReopenStyle, 1432, 1433, path.GetFileName().c_str()));
      }
      else
      {
        RefreshAfterDocumentChange(2);
      }
      return true;
    }
  }
  // Without a current document the flags that read into it find null here, and a new document is
  // made as for a plain open.
  CDV_VrimDocument* target = (flags & (kDV_OpenIntoCurrent | kDV_OpenReadIntoCurrent)) ? GetDocument() : nullptr;
  CDV_VrimDocument* made = nullptr;
  bool listed = false;
  if (!target)
  {
    made = new CDV_VrimDocument(m_pDataList);
    target = made;
    if (inserting)
    {
      // Inserting into an empty workspace lists the new document before the read, so there is a
      // current document to insert into. The flag "listed" remembers this for the clean-up.
      m_pDataList->AddDocument(made, kVrimAddDocumentUntitled);
      listed = true;
      RefreshAfterDocumentChange(1);
    }
  }
  // Takes back a document made here when the open fails. Once listed it belongs to the list and
  // must be closed through it; before that it is still this method's to delete. A target that was
  // already open is left alone.
  auto dropMade = [&]() {
    if (!made)
      return;
    if (listed)
    {
      m_pDataList->CloseDocument(made->m_nNumber);
      RefreshAfterDocumentChange(2);
    }
    else
    {
      delete made;
    }
  };
  if (!path.FileExists())
  {
    ShowMessageBoxId(this, 10000, 10503, path.GetFileName().c_str());
    dropMade();
    return false;
  }
  // The path is set before the read. An inserted file must not rename the project that receives
  // it, and a recovered file must not make its place in the recovery folder the project's own.
  if (!inserting && !(flags & kDV_OpenUntitled))
    target->SetFilePath(path);
  const uint64_t readerFlags = ProjectReaderFlags(flags, GetCurrentCutter());
  CDV_VrimJurnReader reader;
  // A document made here is dropped when the read fails: it need not wait for a check of the
  // whole file.
  reader.SetReadsIntoNewDocument(made != nullptr);
  if (!reader.Read(path, target, readerFlags))
  {
    ReportProjectReadFailure(this, path, reader.GetFailure());
    dropMade();
    return false;
  }
  // A recovered project takes back the name and path of the document it was made from: a project
  // the user named keeps its name also when it was never saved; one that was only ever untitled
  // gets a new untitled name of this run.
  std::string originName, originPath;
  const bool haveOrigin = made && (flags & kDV_OpenUntitled) && ReadRecoveredIdentity(path, originName, originPath);
  if (made && !listed)
  {
    StoreViewState();
    // The name and path are reset first and the recovered ones set after, or the reset would wipe
    // them. A project named "Card" that was never saved keeps its name but gets no path, so Save
    // brings up the panel.
    if (flags & kDV_OpenUntitled)
      made->ResetNameAndPath();
    if (haveOrigin)
    {
      if (!originPath.empty())
        made->SetFilePath(CDV_Path(originPath));
      if (!originName.empty())
        made->SetName(originName.c_str());
    }
    const bool untitled = (flags & kDV_OpenUntitled) && !haveOrigin;
    m_pDataList->AddDocument(made, untitled ? kVrimAddDocumentUntitled : 0);
  }
  const bool finished = FinishOpenProject(reader, target, flags);
  // A recovered project that kept its file's path is saved there only after the user's word.
  if (finished && haveOrigin && !originPath.empty() && target->m_pUndoManager)
    target->m_pUndoManager->SetFromRecoveryCopy(1);
  if (finished && (flags & kDV_OpenUntitled) && !inserting)
  {
    // The recovered file goes only once the document has a recovery copy of its own: a run that
    // ends before it is saved offers it again.
    if (GetDocumentAutoSave(target) && !WriteAutoSaveIndex(target, kDV_AutoSaveAllPages))
      Log("Recovery copy not written");
    else
      DeleteRecoveryFile(path);
  }
  return finished;
}

// Deletes a recovered file after several tests, each of which refuses by returning false. The
// result is true only when the file itself was removed.
bool CDV_VrimWorkspaceUI::DeleteRecoveryFile(const CDV_Path& path)
{
  // Only a plain file inside the recovery folder is ever deleted for being recovered.
  namespace fs = std::filesystem;
  const std::string root = GetRecoveryFolder();
  std::error_code error;
  // Resolves "." and ".." in the text of the path. "/R/12/../../x.jurn6" becomes "/x.jurn6", whose
  // way from "/R" starts with ".." and is refused below.
  const fs::path file = fs::path(path.GetPathString()).lexically_normal();
  const fs::path base = fs::path(root).lexically_normal();
  // symlink_status looks at the link itself, so a link to a regular file does not pass for one. An
  // empty recovery folder name refuses everything.
  if (root.empty() || fs::symlink_status(file, error).type() != fs::file_type::regular)
    return false;
  const fs::path relative = file.lexically_relative(base);
  if (relative.empty() || *relative.begin() == ".." || relative.is_absolute())
    return false;
  // The test on the text can't see a linked folder on the way, so the real folders are compared as
  // well. The parent is enough, because the file itself is known not to be a link.
  const fs::path parentReal = fs::canonical(file.parent_path(), error);
  const fs::path baseReal = fs::canonical(base, error);
  if (error || parentReal.lexically_relative(baseReal).native().rfind("..", 0) == 0)
    return false;
  // The file that keeps the origin of the recovered project goes with it, again only when it is a
  // regular file. Its path is worked out from the recovered file's path.
  const fs::path origin = GetRecoveredOriginPath(CDV_Path(file.string())).GetPathString();
  if (fs::symlink_status(origin, error).type() == fs::file_type::regular)
    fs::remove(origin, error);
  return fs::remove(file, error);
}

// Run by the recovery timer for each open document. A document without changes loses its copy; a
// changed one gets a new copy when it has none or an outdated one, so an idle document is not
// written again at each tick. Nothing is written or deleted while a job runs.
void CDV_VrimWorkspaceUI::UpdateRecoveryCopies()
{
  if (!m_pDataList || IsJobRunning())
    return;
  for (CDV_VrimDocument* document : m_pDataList->m_vecDocuments)
  {
    CDV_VrimAutoSave* record = GetDocumentAutoSave(document);
    if (!record)
      continue;
    if (!IsDocumentModified(document))
    {
      if (record->HasCopy())
        record->DeleteCopy();
    }
    else if (record->IsOutOfDate() || !record->HasCopy())
    {
      WriteAutoSaveIndex(document, kDV_AutoSaveAllPages);
    }
  }
}

// Brings the copies up to date as the timer does, but deletes none, and returns how many changed
// documents have one.
int CDV_VrimWorkspaceUI::KeepRecoveryCopies()
{
  if (!m_pDataList)
    return 0;
  int kept = 0;
  const bool jobRunning = IsJobRunning();
  for (CDV_VrimDocument* document : m_pDataList->m_vecDocuments)
  {
    CDV_VrimAutoSave* record = GetDocumentAutoSave(document);
    if (!record || !IsDocumentModified(document))
      continue;
    // During a job no copy is written, but one that already exists still counts below, even if it
    // is behind the document.
    if (!jobRunning && (record->IsOutOfDate() || !record->HasCopy()))
      WriteAutoSaveIndex(document, kDV_AutoSaveAllPages);
    if (record->HasCopy())
      ++kept;
  }
  Log(("Recovery copies kept " + std::to_string(kept)).c_str());
  return kept;
}

void CDV_VrimWorkspaceUI::SetRecoveryCopyInterval(uint64_t milliseconds)
{
  // An interval of 0 becomes 1 millisecond.
  g_nRecoveryCopyInterval = std::max<uint64_t>(milliseconds, 1);
}

uint64_t CDV_VrimWorkspaceUI::GetRecoveryCopyInterval()
{
  return g_nRecoveryCopyInterval;
}

void CDV_VrimWorkspaceUI::StartRecoveryTimer()
{
  SetTimerIntervalMs(kRecoveryCopyTimer, g_nRecoveryCopyInterval);
  StartTimer(kRecoveryCopyTimer);
}

// Handles the recovery timer's own id; other timers go on to the base class, which would miss them
// otherwise.
void CDV_VrimWorkspaceUI::OnTimer(int64_t timerId)
{
  if (timerId == kRecoveryCopyTimer)
    UpdateRecoveryCopies();
  else
    CDV_Dialog::OnTimer(timerId);
}

// The steps after a successful read. When inserting, the version notice, the recent files, the
// emptying of the undo list and the marks switch are left out, because they concern the project
// that receives the objects. Missing resources, the material limit and the refresh apply to both
// cases.
bool CDV_VrimWorkspaceUI::FinishOpenProject(CDV_VrimJurnReader& reader, CDV_VrimDocument* document, int64_t flags)
{
  const bool inserting = (flags & kDV_OpenIntoCurrent) != 0;
  if (!document)
    return false;
  if (reader.GetJurn())
  {
    CDV_VrimJurnContext& context = reader.GetJurn()->GetContext();
    // A document already set in the context is kept; the one being opened only fills an empty
    // place, since replacing the fonts needs it.
    if (!context.m_pDocument)
      context.m_pDocument = document;
    ResolveMissingResources(context);
  }
  if (!inserting && reader.ReadNewerFormat())
  {
    // Said once, as the project opens; a later save to the same file asks first.
    document->m_nNewerFormatVersion = reader.GetFormatVersionRead();
    ShowMessageBoxId(this, kNewerProjectTitleId, kNewerProjectOpenedId, reader.GetJurn()->GetContext().m_file.GetFileName().c_str(),
                     static_cast<long long>(document->m_nNewerFormatVersion), static_cast<long long>(kVrimJurnNewestVersion));
  }
  if (!inserting)
  {
    if (flags & kDV_OpenUntitled)
    {
      // A recovered project is marked as changed although its undo list is emptied below; without
      // the mark it could be closed without the save question.
      SetDocumentModified(document, true);
    }
    else
    {
      AddRecentFile(document->m_pathFile);
      ApplicationSettings().m_RecentProjects.Save();
    }
  }
  // The material never exceeds the mat.
  int64_t matW = 0, matH = 0, materialW = 0, materialH = 0;
  document->GetMatSizeRaw(&matW, &matH);
  document->GetMaterialSizeRaw(&materialW, &materialH);
  // Width and height are cut separately: a material of 1500 by 900 on a mat of 1200 by 1200
  // becomes 1200 by 900.
  if (materialW > matW || materialH > matH)
    document->SetMaterialSizeRaw(std::min(materialW, matW), std::min(materialH, matH));
  // Emptied after the changes made while opening, so that undo can't step back into them.
  if (!inserting && document->m_pUndoManager)
    document->m_pUndoManager->Clear();
  // The marks switch shows what the file says, not what the project shown before had: the switch
  // the file keeps, else on when a page has marks of its own (regmark "r" or "a"), off when every
  // page says "n".
  if (!inserting)
  {
    bool ownMarks = false;
    for (const CDV_VrimPage* page : document->m_vecPages)
      ownMarks = ownMarks || (page != nullptr && (page->m_nRegMarkType == 1 || page->m_nRegMarkType == 2));
    // A negative value means that the file gives no switch and the pages decide. A page of type 2
    // turns the marks on when the value is -1, but a stored 0 turns them off in spite of it.
    if (document->m_nShowRegMarks >= 0)
      ownMarks = document->m_nShowRegMarks != 0;
    ApplicationSettings().SetBool("doc_show_reg_marks", ownMarks);
  }
  CheckOrientationItems();
  RefreshAfterDocumentChange(2);
  if (ApplicationSettings().GetBool("auto_scale_mat_to_fit_window"))
    OnZoomFit(0);
  ShowWelcome(false);
  // The objects the reader left out for their numbers, told as an import tells them.
  if (reader.GetObjectsLeftOut() > 0 && reader.GetJurn())
    ShowMessageBox(this, CDV_String(10000).GetBuffer(), "%s",
                   DescribeImportLeftOut(reader.GetJurn()->GetContext().m_file,
                                         {DescribeLeftOutCount(reader.GetObjectsLeftOut(), kDV_LeftOutOutOfRange,
                                                               kDV_LeftOutOutOfRanges)})
                       .c_str());
  return true;
}

bool CDV_VrimWorkspaceUI::ReadProjectPreview(const CDV_Path& path, CDV_ImagePng& image)
{
  CDV_VrimJurnReader reader;
  return reader.ReadPreview(path, image);
}

// Goes through three kinds of missing resources in turn: 0 for images, 1 for fonts, 2 for CSV
// files. The result counts the replacements that were taken. Without the hook that asks, nothing
// is changed and the result is 0.
int64_t CDV_VrimWorkspaceUI::ResolveMissingResources(CDV_VrimJurnContext& context)
{
  const SDV_WorkspaceShellHooks& hooks = GetWorkspaceShellHooks();
  if (!hooks.askMissingResource)
    return 0;
  int64_t supplied = 0;
  std::string asking;
  // Asks for each name in turn; "No!!" stops asking for the rest of that kind.
  auto askEach = [&](int kind, auto& entries, auto&& take) {
    for (auto& [name, entry] : entries)
    {
      if (name.empty())
        continue;
      // Without a hasFont hook no font is asked about. The font function further down relies on
      // this when it calls the hook without testing it.
      if (kind == 1 && (!hooks.hasFont || hooks.hasFont(name)))
        continue;
      std::string chosen;
      const int64_t answer = hooks.askMissingResource(*this, kind, name, chosen);
      // Ends the questions for this kind alone; the next kind is asked about again.
      if (answer == kDV_AnswerPending)
        break;
      // The function that takes the answer gets the entry but not its name. The fonts need the
      // name as their key, so it is passed through this variable.
      asking = name;
      if (answer == kDV_AnswerGoOn && !chosen.empty() && take(entry, chosen))
        ++supplied;
    }
  };
  askEach(0, context.m_mapMissingImages, [](CDV_VrimJurnMissingImage& missing, const std::string& chosen) {
    if (!CDV_Path(chosen).FileExists())
      return false;
    missing.newLocation = CDV_Path(chosen);
    // One missing image can be used by several objects, and each image object loads the new file.
    // The cast passes over objects of other types.
    for (CDV_VrimObject* object : missing.objects)
      if (auto* image = dynamic_cast<CDV_VrimObjectImage*>(object))
        image->ReloadFromFile(missing.newLocation);
    return true;
  });
  // Maps the missing font's name to the chosen one. It is filled during the questions and applied
  // afterwards in one pass over the pages.
  std::map<std::string, std::string> fonts;
  askEach(1, context.m_mapFontNames, [&](void*&, const std::string& chosen) {
    if (!hooks.hasFont(chosen))
      return false;
    fonts[asking] = chosen;
    return true;
  });
  // The project's texts take the chosen fonts.
  const CDV_VrimWorkspaceTextHooks& textHooks = GetWorkspaceTextHooks();
  if (!fonts.empty() && context.m_pDocument && textHooks.replaceFonts)
    for (CDV_VrimPage* page : context.m_pDocument->m_vecPages)
      textHooks.replaceFonts(page->GetRoot(), fonts);
  askEach(2, context.m_mapMissingCsvFiles, [](CDV_VrimJurnMissingCsv& missing, const std::string& chosen) {
    if (!CDV_Path(chosen).FileExists())
      return false;
    missing.newLocation = CDV_Path(chosen);
    VrimReloadMissingCsvSources(missing);  // the sources that needed it read it from there
    return true;
  });
  return supplied;
}

void CDV_VrimWorkspaceUI::OnReopenAnswer(int64_t code)
{
  CDV_VrimDocument* document = GetDocument();
  // An answer other than "go on" keeps the document with its changes. It has already been selected
  // by OpenProject, so the views still need the refresh.
  if (code != kDV_AnswerGoOn || !document || !m_pDataList)
  {
    RefreshAfterDocumentChange(2);
    return;
  }
  // The path is copied because its owner is closed two lines below. Once closed, the document is
  // no longer found by its path, so OpenProject reads the file instead of asking again.
  const CDV_Path path(document->m_pathFile);
  SetDocumentModified(document, false);
  m_pDataList->CloseDocument(document->m_nNumber);
  OpenProject(path, 0);
}

// ---------------------------------------------------------------------------------------------
// Save and save as
// ---------------------------------------------------------------------------------------------

bool CDV_VrimWorkspaceUI::Save()
{
  // Values still being edited in the controls must reach the document first. If they are refused,
  // nothing is written and the answer goes back to pending.
  if (!ControlsToData())
  {
    m_nLastAnswer = kDV_AnswerPending;
    return false;
  }
  CDV_VrimDocument* document = GetDocument();
  // Writing without a panel needs a document whose file still exists and has one of the current
  // extensions. A project that was never saved, whose file is gone or that has another extension
  // gets the save panel below.
  if (document && document->m_pathFile.FileExists() && IsCurrentProjectExtension(ExtensionOf(document->m_pathFile).c_str()))
  {
    // A newer program's file holds what this one did not read: it is replaced only when the
    // user says so.
    if (document->m_nNewerFormatVersion > 0)
    {
      BeforeQuestion();
      if (Ask(this, kReplaceNewerStyle, kNewerProjectTitleId, kNewerProjectReplaceId,
              document->m_pathFile.GetFileName().c_str()) != kDV_EndOK)
      {
        m_nLastAnswer = kDV_AnswerCancelled;
        // Refusing to replace the file also drops the close or quit that led here, so the document
        // stays open with its changes. The recovery question below does the same.
        m_nPendingAction = kDV_PendingNone;
        return false;
      }
    }
    // A recovered document goes over its project's file only when the user says so: the file
    // holds what was saved before the run ended.
    CDV_UndoManager_Vrim* undo = document->m_pUndoManager;
    if (undo && undo->IsFromRecoveryCopy())
    {
      BeforeQuestion();
      const std::string file = document->m_pathFile.GetPathString();
      // The folder is the part before the last slash: "/home/u" for "/home/u/Card.jurn6". For
      // "/Card.jurn6" the slash is at 0 and the length is raised to 1, which gives "/" and not an
      // empty text. A path without a slash gives ".".
      const size_t slash = file.find_last_of('/');
      const std::string question = FillLocalizedString(
          kRecoveredReplaceId, {document->m_pathFile.GetFileName(),
                                slash == std::string::npos ? "." : file.substr(0, std::max<size_t>(slash, 1))});
      CDV_MessageBox box(this, kReplaceNewerStyle, nullptr, nullptr);
      // The finished question is passed as an argument to "%s", so a percent sign in a file name
      // is not taken for a format.
      box.Show(CDV_String(kNewerProjectTitleId).GetBuffer(), "%s", question.c_str());
      if (box.m_nAnswer != kDV_EndOK)
      {
        m_nLastAnswer = kDV_AnswerCancelled;
        m_nPendingAction = kDV_PendingNone;
        return false;
      }
    }
    // A file in a synced cloud folder is an ordinary local file: it is saved where it is.
    const CDV_Path path(document->m_pathFile);
    // A failed write returns before the pending action is run, so a close or quit that waits for
    // this save does not discard the document.
    if (!SaveProjectInBackground(path, 3))
    {
      m_nLastAnswer = kDV_AnswerPending;
      return false;
    }
    m_nLastAnswer = kDV_AnswerGoOn;
    PerformPendingAction();
    ApplicationSettings().m_RecentProjects.Save();
    return true;
  }
  const SDV_ProjectSaveFormat& format = GetProjectSaveFormat(0);
  auto* params = new CDV_FileDialogParams;
  params->m_nFlags = 0x204 | kDV_FileDialogFileTypes;
  params->m_strDefaultName = GetProjectPanelName(document, format.extension).c_str();
  params->m_pathFolder = CDV_Path(GetProjectFolder(document));
  CDV_FileTypeSpec spec("Project");
  spec.AddPattern(format.filter);
  params->m_FileTypes.AddTypeSpec(spec, kDV_FileTypeAppend);
  RunSavePanel(params);
  return m_nLastAnswer == kDV_AnswerGoOn;
}

void CDV_VrimWorkspaceUI::SaveAs()
{
  if (!ControlsToData())
  {
    m_nLastAnswer = kDV_AnswerPending;
    return;
  }
  const SDV_ProjectSaveFormat& format = GetProjectSaveFormat(0);
  CDV_VrimDocument* document = GetDocument();
  // The saved file's name, else the project's name with the format's extension; a name too long
  // to propose gives the untitled name.
  std::string name = GetProjectPanelName(document, format.extension);
  if (document && document->m_pathFile.FileExists())
    name = document->m_pathFile.GetFileName();
  // The limit includes the extension and counts bytes: 55 letters and ".jurn6" make 61 and are
  // proposed as they are, while 56 letters give "Untitled.jurn6".
  if (name.size() > kLongestProposedName)
    name = format.untitledName;
  auto* params = new CDV_FileDialogParams;
  params->m_nFlags = 0x204 | kDV_FileDialogFileTypes;
  params->m_strDefaultName = name.c_str();
  params->m_pathFolder = CDV_Path(GetProjectFolder(document));
  CDV_FileTypeSpec spec("Project");
  spec.AddPattern(format.filter);
  params->m_FileTypes.AddTypeSpec(spec, kDV_FileTypeAppend);
  RunSavePanel(params);
}

// Shared by Save and SaveAs, so both end in OnSavePanelResult with the same treatment of the
// extension and of the pending action.
void CDV_VrimWorkspaceUI::RunSavePanel(CDV_FileDialogParams* params)
{
  auto* dialog = new CDV_FileSaveDialog();
  dialog->Show(params, this, CDV_FileDialog::ResultHandler::Bind(this, &CDV_VrimWorkspaceUI::OnSavePanelResult));
}

void CDV_VrimWorkspaceUI::OnSavePanelResult(CDV_FileDialog* dialog)
{
  CDV_FileDialogResult* result = dialog->GetResult();
  const bool accepted = result && result->m_bAccepted && !result->m_FirstPath.IsEmpty();
  // The path is copied before the dialog is destroyed, as the result is reached through it.
  CDV_Path path = accepted ? result->m_FirstPath : CDV_Path();
  dialog->Destroy();
  if (!accepted)
  {
    m_nLastAnswer = kDV_AnswerCancelled;
    return;
  }
  // Any extension the writer knows is kept as typed; anything else gets the edition's.
  if (ChooseJurnWriteVersion(ExtensionOf(path).c_str()) == 0)
    path.SetPath(path.GetPathString() + "." + GetProjectSaveFormat(0).extension);
  if (!SaveProjectInBackground(path, 0))
  {
    m_nLastAnswer = kDV_AnswerPending;
    return;
  }
  m_nLastAnswer = kDV_AnswerGoOn;
  // A save that began with the save-changes question ends here when the project had no file yet,
  // so this is where its close or quit goes on.
  PerformPendingAction();
}

void CDV_VrimWorkspaceUI::OnSavePanelClosed(int64_t code)
{
  CDV_VrimDocument* document = GetDocument();
  if (code == kDV_AnswerGoOn && document && document->m_pathFile.IsEmpty())
    RefreshAfterDocumentChange(1);
}

// ---------------------------------------------------------------------------------------------
// Recovered documents
// ---------------------------------------------------------------------------------------------

std::string CDV_VrimWorkspaceUI::GetRecoveryFolder()
{
  // The application's folder service is asked first; without it, or when it has no path, the
  // folder is built below the edition's data folder. The result is empty when neither is known,
  // and callers must expect that.
  if (CDV_VrimAppFolders* folders = GetAppFolders(this))
  {
    const std::string path = folders->GetFolder(kDV_AppFolderRecovery).GetPathString();
    if (!path.empty())
      return path;
  }
  const std::string edition = GetEditionDataFolder();
  return edition.empty() ? std::string() : edition + "/Recovery";
}

int CDV_VrimWorkspaceUI::RemoveLeftoversOfKilledWrites()
{
  // The folders this program wrote in lately (kept in the edition's preferences), the folders of
  // the recent projects and the program's own folders: a bounded list, each folder looked at
  // once.
  std::vector<std::string> folders;
  // Leaves out empty names and repeats, and stops at the limit. The order of the calls therefore
  // decides who gets a place: the program's own folders, then those written lately, then those of
  // the recent projects.
  auto add = [&folders](const std::string& folder) {
    if (!folder.empty() && folders.size() < kLeftoverFolderCount &&
        std::find(folders.begin(), folders.end(), folder) == folders.end())
      folders.push_back(folder);
  };
  if (CDV_VrimAppFolders* app = GetAppFolders(this))
  {
    const std::string prefs = app->GetFolder(kDV_AppFolderPrefs).GetPathString();
    // The file that keeps the list is named before GetRecentWriteFolders is asked below.
    if (!prefs.empty())
      SetWriteFolderListFile(prefs + "/" + kWriteFolderListName);
    for (int which : {kDV_AppFolderPrefs, kDV_AppFolderEditionData, kDV_AppFolderMyProjects})
      add(app->GetFolder(which).GetPathString());
  }
  for (const std::string& folder : GetRecentWriteFolders())
    add(folder);
  const CDV_VrimRecentProjects& recent = ApplicationSettings().m_RecentProjects;
  for (int64_t i = 0; i < recent.GetEntryCount(); ++i)
    if (const CDV_Path* entry = recent.GetAt(i); entry && entry->GetCloudKind() == kDV_CloudLocal)
    {
      const std::string path = entry->GetPathString();
      const size_t slash = path.find_last_of('/');
      // A project directly in "/" has its slash at 0 and adds no folder, so the root is not
      // searched on its account.
      if (slash != std::string::npos && slash > 0)
        add(path.substr(0, slash));
    }
  int removed = 0;
  for (const std::string& folder : folders)
    removed += RemoveWriteLeftovers(folder);
  return removed;
}

namespace {

// "Documents of an earlier run that ended unexpectedly were found: %s. Recover them?"
constexpr int kRecoverNamedQuestion = 3780;

}  // namespace

// Looks in the recovery folder for project files left by runs that have ended. Each run has a
// subfolder named after its process id. The result is true when files were found, whatever the
// user then answers.
bool CDV_VrimWorkspaceUI::CheckForRecoveredDocuments()
{
  namespace fs = std::filesystem;
  // Copies the start-up check restored before the workspace started stay counted.
  const int64_t restoredAtStart = m_nRecoveredCount;
  m_vRecoveredPaths.clear();
  m_nRecoveredCount = 0;
  const std::string root = GetRecoveryFolder();
  const std::string ownName = std::to_string(GetOwnProcessId());
  std::error_code error;
  // This run's own folder, when it has one, is never taken for a dead run's.
  if (!root.empty() && fs::is_directory(fs::symlink_status(root + "/" + ownName, error)))
    LockRunFolder(root + "/" + ownName);
  std::vector<fs::path> folders;
  // With an error code given, a missing or unreadable recovery folder yields an empty loop instead
  // of an exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(root, error))
  {
    int64_t number = 0;
    const std::string name = entry.path().filename().string();
    std::error_code statError;
    // Passes over this run's folder, names that are no process id, links and plain files.
    if (name == ownName || !IsDecimalName(name, number) || entry.is_symlink(statError) ||
        !entry.is_directory(statError))
      continue;
    // Either sign of life is enough to leave a folder alone: a process of this product under that
    // id, or a lock held on the folder.
    if (GetProcessProductCode(number, kDV_OwnProductKind) != 0 || IsRunFolderLocked(entry.path().string()))
      continue;  // a running instance's folder
    folders.push_back(entry.path());
  }
  // A directory is listed in no fixed order, so folders and files are sorted to name them in a
  // steady order. The order is that of text: "100" comes before "99".
  std::sort(folders.begin(), folders.end());
  for (const fs::path& folder : folders)
  {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    {
      std::error_code statError;
      if (entry.is_symlink(statError) || !entry.is_regular_file(statError))
        continue;
      // The path gives ".jurn6", while the test for project extensions takes the name without the
      // dot.
      std::string extension = entry.path().extension().string();
      if (!extension.empty())
        extension.erase(0, 1);
      if (IsJurnProjectExtension(extension.c_str()))
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files)
      m_vRecoveredPaths.emplace_back(CDV_Path(file.string()));
  }
  const bool found = !m_vRecoveredPaths.empty();
  Log(("Check Has Rec " + std::to_string(found ? 1 : 0)).c_str());
  if (!found)
  {
    m_nRecoveredCount = restoredAtStart;
    return false;
  }
  // The question names what was found: each project by its name, folder and the time it was
  // kept, where the recovered file keeps them; otherwise by the file's name, quoted.
  std::string names;
  for (const CDV_Path& path : m_vRecoveredPaths)
  {
    std::string name, origin;
    std::string entry = "\"" + path.GetFileName() + "\"";
    if (ReadRecoveredIdentity(path, name, origin))
    {
      struct stat info = {};
      // When the file's time can't be read, 0 is passed for it.
      entry =
          DescribeRecoveredProject(name, origin, stat(path.GetPathString().c_str(), &info) == 0 ? info.st_mtime : 0);
    }
    names += (names.empty() ? "" : ", ") + entry;
  }
  OnRecoverAnswer(Ask(this, kRecoverStyle, 3098, kRecoverNamedQuestion, names.c_str()));
  // OnRecoverAnswer sets the count anew, so the earlier copies are added afterwards. With 2
  // restored at the start and 3 found here, accepting gives 5 and declining gives 2.
  m_nRecoveredCount += restoredAtStart;
  return true;
}

void CDV_VrimWorkspaceUI::OnRecoverAnswer(int64_t answer)
{
  // Accepting opens nothing here: the paths stay in the list and are counted. Declining removes
  // the folders of the ended runs and empties the list, so that no path to a deleted file remains.
  if (answer == kDV_AnswerGoOn)
  {
    Log("Build Rec");
    m_nRecoveredCount = static_cast<int64_t>(m_vRecoveredPaths.size());
  }
  else
  {
    // Only folders of runs that have ended: their lock must be free, links are removed and never
    // followed, and the shared recovery folder itself stays.
    RemoveStaleRunFolders(GetRecoveryFolder(), std::to_string(GetOwnProcessId()));
    m_vRecoveredPaths.clear();
    m_nRecoveredCount = 0;
  }
  RefreshAfterDocumentChange(2);
}

// ---------------------------------------------------------------------------------------------
// Recent files, switching and mat presets
// ---------------------------------------------------------------------------------------------

bool CDV_VrimWorkspaceUI::OpenRecentProject(int64_t id)
{
  CDV_Path* entry = m_RecentMenu.GetPathForCommand(id);
  if (!entry)
    return false;
  // An entry that is not local goes to the cloud code, and whether it opens there does not change
  // the result.
  if (entry->GetCloudKind() != kDV_CloudLocal)
  {
    OpenCloudEntry(*entry);
    return true;
  }
  // A copy, because opening a project changes the recent files and the entry belongs to the menu's
  // list.
  const CDV_Path path(*entry);
  // An entry that can't be opened leaves the menu and the stored list together. The result stays
  // true, as the command was a recent file and has been dealt with.
  if (!OpenProjectPath(path, 0))
  {
    m_RecentMenu.RemoveCommand(id);
    m_RecentMenu.CopyListTo(ApplicationSettings().m_RecentProjects);
  }
  return true;
}

bool CDV_VrimWorkspaceUI::GetMatPreset(int64_t index, CDV_String& name, double& width, double& height)
{
  const std::vector<SDV_MatSizePreset>& presets = CommandState().matPresets;
  // An index outside the list returns false and leaves the caller's name and sizes untouched.
  if (index < 0 || index >= static_cast<int64_t>(presets.size()))
    return false;
  const SDV_MatSizePreset& preset = presets[static_cast<size_t>(index)];
  name.Assign(preset.name.c_str());
  width = preset.width;
  height = preset.height;
  return true;
}

bool CDV_VrimWorkspaceUI::OnMatPreset(int64_t code)
{
  // The presets take a run of command codes that starts at kDV_MatPresetFirst, so the difference
  // is the position in the list: the first code gives 0. A code outside the run returns false.
  const int64_t index = code - kDV_MatPresetFirst;
  if (index < 0 || index >= GetMatPresetCount())
    return false;
  CDV_String name;
  double width = 0.0, height = 0.0;
  if (GetMatPreset(index, name, width, height))
  {
    ApplicationSettings().SetString("last_mat_custom", name.GetBuffer() ? name.GetBuffer() : "");
    SetMatSize(width, height);
  }
  return true;
}

void CDV_VrimWorkspaceUI::SetMatSize(double width, double height)
{
  CDV_VrimDocument* document = GetDocument();
  if (!document)
    return;
  double oldW = 0.0, oldH = 0.0;
  document->GetMatSize(&oldW, &oldH);
  int64_t materialW = 0, materialH = 0;
  // The material is read before the mat changes, so that its size can be put back afterwards.
  document->GetMaterialSizeRaw(&materialW, &materialH);
  // A size that the document refuses ends here, with the material and the zoom untouched.
  if (!document->SetMatSize(width, height))
    return;
  document->SetMaterialSizeRaw(materialW, materialH);  // the material stays unless it no longer fits
  // The old size was read before the change, so the zoom can tell a real change, code 3, from the
  // choice of the size already in use, code 1.
  OnZoomFit(oldW != width || oldH != height ? 3 : 1);
}
