/*
 * Supplies the default services a cut run asks of its workspace: preparing and building the job
 * list, showing windows and message boxes, and owning the progress object. PrepareCutJobs wraps
 * the cutter in an adapter, lends it to the job list and collects the page's objects; BuildCutJobs
 * needs that adapter to turn them into finished jobs. The adapter belongs to the workspace, so a
 * job list must not use its cutter pointer after the next PrepareCutJobs or once the workspace is
 * gone.
 */
#include "cutjob/runner/CDV_VrimCutWorkspace.h"

#include "cutjob/runner/CDV_VrimCutterNotFoundDialog.h"

#include "cutcommands/CDV_VrimCutJob.h"
#include "cutcommands/CDV_VrimCutJobCutter.h"
#include "cutjob/runner/CDV_VrimCutColorJobDialog.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/runner/CDV_VrimProgressDialog.h"
#include "cutters/CDV_VrimCutter.h"
#include "devices/core/CDV_VrimDevice.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_MessageBox.h"

// Both are defined here because the unique_ptr members point to types the header only
// forward-declares, and deleting those objects needs the complete types.
CDV_VrimCutWorkspace::CDV_VrimCutWorkspace() = default;
CDV_VrimCutWorkspace::~CDV_VrimCutWorkspace() = default;

void CDV_VrimCutWorkspace::PrepareCutJobs(CDV_VrimCutter* cutter, CDV_VrimCutJobList* jobs)
{
  if (jobs == nullptr)
    return;
  // The assignment frees the previous run's adapter. A null cutter leaves the job list without
  // one, and BuildCutJobs then answers false.
  m_pJobCutter = cutter ? std::make_unique<CDV_VrimCutterJobAdapter>(cutter) : nullptr;
  jobs->m_pCutter = m_pJobCutter.get();
  // The run cuts by tiles when the project being cut does, whatever another open project chose.
  CDV_VrimDocument* document = GetDocument();
  // Set before the collection, since the area the objects are collected over depends on the tiles.
  jobs->SetTilesEnabled(document != nullptr && document->m_bCutByTiles);
  jobs->CollectPageObjects(document, GetCurrentPage(), nullptr);
}

bool CDV_VrimCutWorkspace::BuildCutJobs(CDV_VrimCutJobList* jobs, CDV_VrimPage* page, bool saveToFile)
{
  if (jobs == nullptr || jobs->m_pCutter == nullptr)
    return false;
  // The tiles were switched or edited in the cut window after the objects were collected.
  if (page != nullptr)
    jobs->RecollectIfAreaChanged(GetDocument(), page, nullptr);
  CDV_VrimCutJobBuildOptions options;
  // FinishJobs runs only when something was built; the answer then comes from the list's own count
  // after finishing.
  if (jobs->BuildJobs(options, jobs->m_pCutter) <= 0)
    return false;
  CDV_VrimCutJobFinishOptions finish;
  finish.m_pPage = page;
  finish.m_bSaveToFile = saveToFile ? 1 : 0;
  jobs->FinishJobs(jobs->m_pCutter, finish);
  return jobs->GetJobCount() > 0;
}

void CDV_VrimCutWorkspace::OnCutRunEnded()
{
  // The dialog's destructor also stops its poll and makes changes still queued for it do nothing.
  SetProgress(nullptr);
}

void CDV_VrimCutWorkspace::ShowCutStatus(int64_t, uint64_t status)
{
  if (status == 0)
    return;
  ShowMessage(kVrimStringTitleCut, kVrimStringCutterNotFoundOther, kVrimStyleError);
}

void CDV_VrimCutWorkspace::ReportDeviceError(int32_t companyId, uint64_t, void*)
{
  // RunCutDialog deletes the dialog, so nothing here may keep the pointer.
  RunCutDialog(new CDV_VrimCutterNotFoundDialog(companyId), kDV_CutterNotFoundController, kVrimCutterNotFoundDialogId);
}

void CDV_VrimCutWorkspace::ReportPrintAndCutNotFound(const std::string& model, void* window)
{
  CDV_MessageBox box(window != nullptr ? window : GetParentWindow(), kVrimStyleError, nullptr, nullptr);
  // The text is passed through "%s" so that a percent sign in the model name is not read as a
  // format.
  box.Show(CDV_String(kVrimStringTitleApp).GetBuffer(), "%s",
           FillLocalizedString(kVrimStringPrintAndCutNeedsCutter, {model}).c_str());
}

int64_t CDV_VrimCutWorkspace::RunCutDialog(CDV_Dialog* dialog, const char* windowClass, int64_t dialogId)
{
  if (dialog == nullptr)
    return 0;
  // Returns once the window has ended; the code is kept in a local because the dialog is deleted
  // next.
  const int64_t code = dialog->DoModal(GetAppInstance(), windowClass, GetParentWindow(), dialogId, nullptr);
  CDV_Dialog::DeleteDialog(dialog);
  return code;
}

int64_t CDV_VrimCutWorkspace::ShowMessage(int titleId, int textId, uint64_t style)
{
  CDV_MessageBox box(GetParentWindow(), style, nullptr, nullptr);
  box.ShowId(titleId, textId);
  return box.m_nAnswer;
}

int64_t CDV_VrimCutWorkspace::ShowMessageText(int titleId, const std::string& text, uint64_t style)
{
  CDV_MessageBox box(GetParentWindow(), style, nullptr, nullptr);
  box.Show(CDV_String(titleId).GetBuffer(), "%s", text.c_str());
  return box.m_nAnswer;
}

int64_t CDV_VrimCutWorkspace::ShowPrompt(int titleId, int textId, uint64_t style, int button1Id, int button2Id,
                                         int button3Id)
{
  CDV_MessageBox box(GetParentWindow(), style, nullptr, nullptr);
  // Each id is tested on its own: ids 0, 12, 0 retitle only the second button.
  if (button1Id != 0)
  {
    box.m_bCustomButton1 = 1;
    box.m_Button1Text.LoadString(button1Id);
  }
  if (button2Id != 0)
  {
    box.m_bCustomButton2 = 1;
    box.m_Button2Text.LoadString(button2Id);
  }
  if (button3Id != 0)
  {
    box.m_bCustomButton3 = 1;
    box.m_Button3Text.LoadString(button3Id);
  }
  box.ShowId(titleId, textId);
  return box.m_nAnswer;
}

int64_t CDV_VrimCutWorkspace::RunColourJobWindow(CDV_Dialog* window, const char* windowClass, CDV_VrimCutJob*,
                                                 int64_t, int64_t)
{
  return RunCutDialog(window, windowClass, kVrimColourJobDialogId);
}

bool CDV_VrimCutWorkspace::ConfirmRemoteJob(const char* peerName, CDV_VrimCutter* cutter,
                                            const CDV_VrimRemoteCommands* commands)
{
  // A job from the network moves the knife: nothing is sent unless the user says Cut.
  CDV_String name;
  if (cutter != nullptr)
    cutter->GetDisplayName(name);
  // Null commands count as nothing. Blocks of 10 and 20 bytes read "2 command blocks, 30 bytes"; a
  // single one of 10 reads "1 command block, 10 bytes".
  size_t blocks = 0, bytes = 0;
  if (commands != nullptr)
    for (const std::string& block : commands->m_vCommands)
    {
      ++blocks;
      bytes += block.size();
    }
  CDV_MessageBox box(GetParentWindow(), kDV_MessageBoxOKCancel | kDV_MessageBoxWarning, nullptr, nullptr);
  box.m_bCustomButton1 = 1;
  box.m_Button1Text = "Cut";
  box.m_bCustomButton2 = 1;
  box.m_Button2Text = "Refuse";
  box.Show("Cut from the Network",
           "%s sends a cut for \"%s\": %zu command block%s, %zu bytes.\n\nCut it now?",
           peerName != nullptr && peerName[0] != '\0' ? peerName : "A device on the network",
           name.GetBuffer() != nullptr ? name.GetBuffer() : "", blocks, blocks == 1 ? "" : "s", bytes);
  // Only the Cut button's code counts as consent; any other answer refuses the job.
  return box.m_nAnswer == kDV_EndOK;
}

bool CDV_VrimCutWorkspace::GetBoolSetting(const char*)
{
  return false;
}

void CDV_VrimCutWorkspace::SetProgress(CDV_VrimProgressDialog* progress)
{
  // Must not be given the object already held: reset would delete it and keep the dead pointer.
  m_pProgress.reset(progress);
}
