// The workspace's background jobs: saving the project, importing a file by its file-type
// filter and reading an image, each as a work step on the worker thread and a completion step
// on the main thread.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimPendingLineStyles.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/CDV_VrimPage.h"
#include "import/CDV_VrimImportFailure.h"
#include "import/CDV_VrimImportTypes.h"
#include "import/CDV_VrimObjectImporter.h"
#include "projectfile/CDV_VrimJurn.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_ProcessMemory.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_Thread.h"
#include "ui/CDV_MessageBox.h"
#include "workspace/CDV_VrimWorkspaceShell.h"
#include "projectfile/CDV_VrimAutoSave.h"
#include "workspace/CDV_VrimWorkspaceUI.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"

namespace {

// The texts of the jobs' windows and of a save that failed.
constexpr int kSavingText = 10546;     // Saving %s…
constexpr int kImportingText = 10547;  // Importing %s…
constexpr int kExportingText = 10548;  // Exporting %s…
constexpr int kSaveFailed = 10544;     // The project could not be saved as "%s": %s. Your changes…
constexpr int kSaveNotMade = 10545;    // its content could not be made

// What the job's window says runs: the project's name for a save, the file's for an import, a
// picture read or an export.
std::string JobWindowText(const CDV_VrimWorkspaceJob& job)
{
  if (!job.m_WindowText.empty())
    return job.m_WindowText;
  if (!job.m_pPath)
    return std::string();
  switch (job.m_nTaskKind)
  {
    case kDV_JobSaveProject: return FillLocalizedString(kSavingText, {job.m_pPath->GetFileName(2)});
    case kDV_JobExport: return FillLocalizedString(kExportingText, {job.m_pPath->GetFileName()});
    default: return FillLocalizedString(kImportingText, {job.m_pPath->GetFileName()});
  }
}

// A plotter file lands where the other imports land (the placement point of the mat in sight,
// flags 0x40 and 0x10, as the filter imports' completion places them): its coordinates count
// from the plotter's origin, which is no place on the mat that the user is looking at.
constexpr int64_t kPltPlacement = 0x50;

// The registration-mark layer of an imported SVG group: a child group of that name.
CDV_VrimObject* FindMarkLayer(CDV_VrimObject* group)
{
  for (int64_t i = 0; i < group->GetChildCount(); ++i)
  {
    CDV_VrimObject* child = group->GetChild(i);
    if (child && child->m_strName.GetBuffer() && std::string(child->m_strName.GetBuffer()) == kDV_RegMarkLayerName)
      return child;
  }
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Dispatch
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceUI::DoWork(CDV_DialogWorkerThreadParams* params)
{
  auto* job = dynamic_cast<CDV_VrimWorkspaceJob*>(params);
  if (!job)
    return;
  switch (job->m_nTaskKind)
  {
  case kDV_JobImportFile:
    ImportFileWork(*job);
    break;
  case kDV_JobReadImage:
    ReadImageWork(*job);
    break;
  case kDV_JobSaveProject:
    SaveWork(*job);
    break;
  case kDV_JobExport: ExportWork(*job); break;
  case kDV_JobEdit:
    if (job->m_EditWork)
      job->m_EditWork();
    // Asked once: what the caller hears is what was done.
    if (job->m_EditPutBack && IsWorkCancelled())
    {
      job->m_EditPutBack();
      job->m_bCancelled = true;
    }
    break;
  case kDV_JobRecoveryCopy:
    if (auto* document = static_cast<CDV_VrimDocument*>(job->m_pContext); document && document->m_pUndoManager)
      document->m_pUndoManager->WriteRecoveryCopy();
    break;
  default:
    break;  // kinds 5 to 7 have nothing to do
  }
}

void CDV_VrimWorkspaceUI::OnWorkDone(CDV_DialogWorkerThreadParams* params)
{
  auto* job = dynamic_cast<CDV_VrimWorkspaceJob*>(params);
  if (!job)
    return;
  switch (job->m_nTaskKind)
  {
  case kDV_JobImportFile:
    ImportFileDone(*job);
    break;
  case kDV_JobReadImage:
    ReadImageDone(*job);
    break;
  case kDV_JobSaveProject:
    SaveDone(*job);
    break;
  default:
    break;
  }
}

// ---------------------------------------------------------------------------------------------
// Save
// ---------------------------------------------------------------------------------------------

bool CDV_VrimWorkspaceUI::RunJob(CDV_VrimWorkspaceJob& job)
{
  if (m_pRunningJob)
    return false;
  m_pRunningJob = &job;
  ++m_nJobsRun;
  const SDV_WorkspaceShellHooks hooks = GetWorkspaceShellHooks();
  if (hooks.mainWindowBusy)
    hooks.mainWindowBusy(true);
  // The busy state ends with the job on every way out of it, a failure that leaves by an
  // exception too: nothing refuses a task afterwards as "still running".
  struct JobEnd
  {
    CDV_VrimWorkspaceUI& workspace;
    const SDV_WorkspaceShellHooks& hooks;
    ~JobEnd()
    {
      workspace.m_pRunningJob = nullptr;
      if (hooks.mainWindowBusy)
        hooks.mainWindowBusy(false);
      // What the mat held back while the worker read the document.
      if (CDV_VrimControlMatUI* view = workspace.GetMatView())
        view->ReleaseHeldRender();
    }
  } end{*this, hooks};
  const bool canCancel =
      job.m_nTaskKind == kDV_JobImportFile || job.m_nTaskKind == kDV_JobReadImage || job.m_nTaskKind == kDV_JobEdit;
  return RunWorkspaceJob(
      [this, &job] {
        RunWorkspaceJobWorkerHook(job.m_nTaskKind);
        DoWork(&job);
      },
      GetParentHandle(), canCancel, JobWindowText(job));
}

bool CDV_VrimWorkspaceUI::RunJobToEnd(CDV_VrimWorkspaceJob& job)
{
  if (!RunJob(job))
    return false;
  OnWorkDone(&job);
  return true;
}

bool CDV_VrimWorkspaceUI::RunEditStep(const std::string& stepName, const std::function<void()>& work,
                                      const std::function<void()>& putBack)
{
  // "%s…"
  constexpr int kEditStepText = 10614;
  return RunEditJob(FillLocalizedString(kEditStepText, {stepName}), work, putBack);
}

bool CDV_VrimWorkspaceUI::RunEditJob(const std::string& message, const std::function<void()>& work,
                                     const std::function<void()>& putBack)
{
  if (!work)
    return false;
  if (m_pRunningJob)
  {
    work();
    return false;
  }
  CDV_VrimWorkspaceJob job;
  job.m_nTaskKind = kDV_JobEdit;
  job.m_pWorker = this;
  job.m_EditWork = work;
  job.m_EditPutBack = putBack;
  job.m_WindowText = message;
  if (!RunJob(job))
  {
    work();
    return false;
  }
  // A large edit frees much at once (the weld's working outlines, the undo snapshot's parsed
  // elements, the objects a step replaced): the allocator hands those pages back, or the program
  // would go on holding what a step of 100,000 objects needed at its peak.
  ReturnFreedMemory();
  return job.m_bCancelled;
}

bool CDV_VrimWorkspaceUI::RefuseSecondJob()
{
  if (!m_pRunningJob)
    return false;
  // A word on what to do next, not a failure: the information icon.
  ShowInfoMessageBox(this, CDV_String(10000).GetBuffer(), "%s",
                     "Another task is still running. Please try again when it has finished.");
  return true;
}

bool CDV_VrimWorkspaceUI::SaveProjectInBackground(const CDV_Path& path, int64_t flags)
{
  CDV_VrimDocument* document = GetDocument();
  if ((flags & kDV_SaveNoJob) || !document)
    return document != nullptr;
  if (RefuseSecondJob())
    return false;
  CDV_VrimWorkspaceJob job(kDV_JobSaveProject, this, path);
  job.m_pContext = document;
  int64_t writerFlags = (flags & kDV_SaveAllPages) ? 7 : 1;
  if (flags & kDV_SaveFlag1000)
    writerFlags |= 4;
  if (!ApplicationSettings().GetBool("embed_image_jurn"))
    writerFlags |= 8;
  job.m_nFlags = writerFlags;
  job.m_nResultCode = -1;
  if (!RunJob(job))
    job.m_nResultCode = kVrimJurnErrorNoVersion;
  OnWorkDone(&job);
  return job.m_nResultCode == 0;
}

void CDV_VrimWorkspaceUI::SaveWork(CDV_VrimWorkspaceJob& job)
{
  if (!job.m_pPath)
    return;
  CDV_VrimJurnWriter writer;
  CDV_FileWriteFailure failure;
  const bool written =
      writer.Write(*job.m_pPath, static_cast<CDV_VrimDocument*>(job.m_pContext), static_cast<uint64_t>(job.m_nFlags));
  const int64_t error = written ? 0 : writer.GetLastError();
  job.m_nResultCode = written ? 0 : (error != 0 ? error : kVrimJurnErrorNoVersion);
  job.m_nWriteError = written ? 0 : failure.GetError();
}

void CDV_VrimWorkspaceUI::SaveDone(CDV_VrimWorkspaceJob& job)
{
  auto* document = static_cast<CDV_VrimDocument*>(job.m_pContext);
  if (!job.m_pPath || !document)
    return;
  if (job.m_nResultCode != 0)
  {
    // The document stays unsaved and keeps its file; the user is told what failed, with the
    // system's reason when a call of the file system failed.
    const std::string reason =
        job.m_nWriteError != 0 ? std::string(std::strerror(job.m_nWriteError)) : CDV_String(kSaveNotMade).GetBuffer();
    ShowMessageBoxId(this, 10000, kSaveFailed, job.m_pPath->GetFileName().c_str(), reason.c_str());
    m_nLastAnswer = kDV_AnswerPending;
  }
  else
  {
    if (document->m_pUndoManager)
    {
      document->m_pUndoManager->MarkSaved();
      // Saved: its file holds the recovered work now.
      document->m_pUndoManager->SetFromRecoveryCopy(0);
    }
    SetDocumentModified(document, false);
    document->SetFilePath(*job.m_pPath);
    // The file holds the work now: a copy from before the save would say the project was never
    // saved, or was saved elsewhere. The next change is copied at once.
    if (CDV_VrimAutoSave* record = GetDocumentAutoSave(document); record && !IsDocumentModified(document))
      record->DeleteCopy();
    // The file is this program's now: saving it again asks nothing.
    document->m_nNewerFormatVersion = 0;
    AddRecentFile(*job.m_pPath);
    ApplicationSettings().m_RecentProjects.Save();
  }
  delete job.m_pPath;
  job.m_pPath = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Export
// ---------------------------------------------------------------------------------------------

bool CDV_VrimWorkspaceUI::RunExportJob(const std::function<bool()>& write, const CDV_Path& path)
{
  m_nLastExportWriteError = 0;
  if (!write || RefuseSecondJob())
    return false;
  CDV_VrimWorkspaceJob job(kDV_JobExport, this, path);
  job.m_ExportWrite = write;
  job.m_nResultCode = -1;
  // What failed is told by the export command once the job has ended.
  const bool written = RunJobToEnd(job) && job.m_nResultCode == 0;
  m_nLastExportWriteError = job.m_nWriteError;
  return written;
}

void CDV_VrimWorkspaceUI::ExportWork(CDV_VrimWorkspaceJob& job)
{
  CDV_FileWriteFailure failure;
  job.m_nResultCode = job.m_ExportWrite && job.m_ExportWrite() ? 0 : 1;
  job.m_nWriteError = job.m_nResultCode == 0 ? 0 : failure.GetError();
}

// ---------------------------------------------------------------------------------------------
// Import
// ---------------------------------------------------------------------------------------------

bool CDV_VrimWorkspaceUI::StartImportJob(const CDV_Path& path, const char* filter, int64_t flags)
{
  CDV_VrimDocument* document = GetDocument();
  if (!document || !document->GetCurrentPage() || RefuseSecondJob())
    return false;
  CDV_VrimWorkspaceJob job(kDV_JobImportFile, this, path);
  job.m_Filter = filter ? filter : "";
  job.m_nFlags = flags;
  return RunJobToEnd(job);
}

bool CDV_VrimWorkspaceUI::StartImageJob(const CDV_Path& path)
{
  if (RefuseSecondJob())
    return false;
  CDV_VrimWorkspaceJob job(kDV_JobReadImage, this, path);
  return RunJobToEnd(job);
}

void CDV_VrimWorkspaceUI::ImportFileWork(CDV_VrimWorkspaceJob& job)
{
  if (!job.m_pPath)
    return;
  const CDV_Path& path = *job.m_pPath;
  const std::string& filter = job.m_Filter;
  const int64_t flags = job.m_nFlags;
  int64_t error = 0;
  CDV_VrimObject* group = nullptr;
  job.m_bFileMarks = false;
  // The importer kind of the filter's row, and the kind tried after it.
  if (const SDV_ImportType* type = FindImportTypeByFilter(filter); type && *type->kind)
  {
    group = RunObjectImporter(type->kind, path, static_cast<uint64_t>(flags), 0, error, &job.m_LeftOut);
    if (!group && *type->fallbackKind && (!type->fallbackWhenAsked || error == kDV_PostScriptErrorTryPdf))
      group = RunObjectImporter(type->fallbackKind, path, static_cast<uint64_t>(flags), 0, error, &job.m_LeftOut);
  }
  if (group && filter == "*.svg")
  {
    if (CDV_VrimObject* marks = FindMarkLayer(group))
    {
      const CDV_Box2d outer = group->GetBounds();
      const CDV_Box2d layer = marks->GetBounds();
      job.m_bFileMarks = true;
      job.m_FileMarkMargins[0] = (outer.minX - layer.minX) / g_dUnitsPerInch;
      job.m_FileMarkMargins[1] = (outer.minY - layer.minY) / g_dUnitsPerInch;
      job.m_FileMarkMargins[2] = (layer.maxX - outer.maxX) / g_dUnitsPerInch;
      job.m_FileMarkMargins[3] = (layer.maxY - outer.maxY) / g_dUnitsPerInch;
    }
  }
  job.m_bCancelled = IsWorkCancelled();
  job.m_pResult = group;
  job.m_nResultCode = error;
  // The path stays with the job: a failure names the file.
}

bool CDV_VrimWorkspaceUI::GetPageFileMarks(const CDV_VrimPage* page, double margins[4]) const
{
  for (const SDV_PageFileMarks& marks : m_vPageFileMarks)
  {
    if (marks.page != page)
      continue;
    for (int i = 0; i < 4; ++i)
      margins[i] = marks.margins[i];
    return true;
  }
  return false;
}

void CDV_VrimWorkspaceUI::ImportFileDone(CDV_VrimWorkspaceJob& job)
{
  auto* group = static_cast<CDV_VrimObject*>(job.m_pResult);
  job.m_pResult = nullptr;
  if (job.m_bCancelled)
  {
    // The user stopped it: whatever was read goes, and the document stays as it was.
    delete group;
    return;
  }
  if (group && job.m_Filter == "*.svg")
  {
    const CDV_VrimPage* page = GetCurrentPage();
    m_vPageFileMarks.erase(std::remove_if(m_vPageFileMarks.begin(), m_vPageFileMarks.end(),
                                          [&](const SDV_PageFileMarks& marks) { return marks.page == page; }),
                           m_vPageFileMarks.end());
    if (page && job.m_bFileMarks)
    {
      SDV_PageFileMarks marks{page, {}};
      for (int i = 0; i < 4; ++i)
        marks.margins[i] = job.m_FileMarkMargins[i];
      m_vPageFileMarks.push_back(marks);
    }
  }
  // Without a result the message names the file and says why (from the importer's error and
  // what the file holds); a result that could not be placed says so.
  bool read = false;
  if (group)
  {
    // Line styles the import made on the worker join the registry here, on the main thread.
    RegisterPendingLineStyles(group);
    if (PlaceImportResult(group, (job.m_nFlags & 8) ? 16 : 80, JobWindowText(job)))
    {
      // What the file holds that did not come in is said, never left out in silence.
      if (!job.m_LeftOut.empty())
      {
        const std::string text = DescribeImportLeftOut(job.m_pPath ? *job.m_pPath : CDV_Path(), job.m_LeftOut);
        ShowMessageBox(this, CDV_String(10000).GetBuffer(), "%s", text.c_str());
      }
      return;
    }
    delete group;
    read = true;
  }
  const std::string text =
      DescribeImportFailure(job.m_pPath ? *job.m_pPath : CDV_Path(), job.m_Filter, job.m_nResultCode, read,
                            IsImportedFilter(job.m_Filter));
  ShowMessageBox(this, CDV_String(10000).GetBuffer(), "%s", text.c_str());
}

void CDV_VrimWorkspaceUI::ReadImageWork(CDV_VrimWorkspaceJob& job)
{
  if (!job.m_pPath)
    return;
  auto* image = new CDV_VrimObjectImage();
  if (image->LoadFromFile(*job.m_pPath, nullptr))
  {
    job.m_pResult = image;
  }
  else
  {
    delete image;
    job.m_pResult = nullptr;
  }
  job.m_bCancelled = IsWorkCancelled();
  // The path stays with the job: a failure names the file.
}

void CDV_VrimWorkspaceUI::ReadImageDone(CDV_VrimWorkspaceJob& job)
{
  auto* image = static_cast<CDV_VrimObject*>(job.m_pResult);
  job.m_pResult = nullptr;
  if (job.m_bCancelled)
  {
    delete image;
    return;
  }
  if (image)
  {
    if (PlaceImportResult(image, 80, JobWindowText(job)))
      return;
    delete image;
  }
  const std::string text = DescribeImportFailure(job.m_pPath ? *job.m_pPath : CDV_Path(), job.m_Filter, 0, image != nullptr);
  ShowMessageBox(this, CDV_String(10000).GetBuffer(), "%s", text.c_str());
}

int64_t CDV_VrimWorkspaceUI::ImportPlt(const CDV_Path& path)
{
  int64_t error = 0;
  std::vector<std::string> leftOut;
  CDV_VrimObject* group = RunObjectImporter("plt", path, 0, 0, error, &leftOut);
  if (group)
  {
    if (PlaceImportedGroup(group, kPltPlacement))
    {
      OnObjectsPlaced(group, 0);
      // What the file holds that did not come in is said, never left out in silence.
      if (!leftOut.empty())
        ShowMessageBox(this, CDV_String(10000).GetBuffer(), "%s", DescribeImportLeftOut(path, leftOut).c_str());
      return 1;
    }
    delete group;
  }
  const std::string text = DescribeImportFailure(path, "*.plt", error, group != nullptr);
  ShowMessageBox(this, CDV_String(10000).GetBuffer(), "%s", text.c_str());
  return 0;
}

bool CDV_VrimWorkspaceUI::PlaceImportedGroup(CDV_VrimObject* group, int64_t placementFlags)
{
  return AddGroupToPage(group, placementFlags);
}

bool CDV_VrimWorkspaceUI::PlaceImportResult(CDV_VrimObject* group, int64_t placementFlags, const std::string& message)
{
  CDV_VrimDocument* document = GetDocument();
  CDV_UndoManager_Vrim* undo = document ? document->m_pUndoManager : nullptr;
  // A document's first step asks for its recovery copy, which at 100,000 imported objects took
  // as long as the rest of the step: it is written on a worker, while the main window takes no
  // input (as a save does), so that the window keeps being drawn.
  if (undo)
    undo->HoldRecoveryCopy(true);
  const bool placed = PlaceImportedGroup(group, placementFlags);
  if (undo)
    undo->HoldRecoveryCopy(false);
  if (placed)
    OnObjectsPlaced(group, 0);
  if (undo && undo->TakeHeldRecoveryCopy())
  {
    CDV_VrimWorkspaceJob job;
    job.m_nTaskKind = kDV_JobRecoveryCopy;
    job.m_pWorker = this;
    job.m_pContext = document;
    job.m_WindowText = message;
    // Without a worker the copy is written here, as the step would have.
    if (!RunJob(job))
      undo->WriteRecoveryCopy();
  }
  return placed;
}
