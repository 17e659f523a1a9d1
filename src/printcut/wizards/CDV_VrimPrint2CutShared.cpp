/*
 * Free functions that keep no state between calls: what they read and change belongs to the
 * device, job list, run record or controls passed in. Failures come back as false or null, and the
 * user hears of one only when a workspace was passed.
 */
#include "printcut/wizards/CDV_VrimPrint2CutShared.h"

#include "cutcommands/CDV_VrimCutJob.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutjob/settings/CDV_VrimCutSettingsMaterialControls4.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimDevice.h"
#include "printcut/wizards/CDV_VrimHpglPrint2CutDialog.h"

bool OpenPrint2CutDevice(CDV_VrimDevice* device, CDV_VrimDocument* document, CDV_VrimCutWorkspace* workspace,
                         CDV_Dialog* window)
{
  // A null device skips the connection and ends in the general report below, with company id 0 and
  // error 0.
  if (device != nullptr && device->Connect(document, nullptr))
    return true;
  if (workspace == nullptr)
    return false;
  CDV_VrimCutter* cutter = device ? device->m_pCutter : nullptr;
  const uint64_t error = device ? device->m_nLastError : 0;
  if (error == kVrimDeviceNotFound && cutter != nullptr)
  {
    // "Switched on and connected?" is not the whole story here: print and cut cannot be written
    // to a file the way a cut can, and the user is told so.
    CDV_String model;
    cutter->GetModelName(model);
    if (model.GetBuffer() == nullptr || model.GetBuffer()[0] == 0)
      cutter->GetDisplayName(model);
    workspace->ReportPrintAndCutNotFound(model.GetBuffer() ? model.GetBuffer() : "", window);
    return false;
  }
  workspace->ReportDeviceError(cutter ? cutter->GetCompanyId() : 0, error, window);
  return false;
}

void CopyExpectedMarks(const CDV_VrimRegMarksBase* marks, CDV_VrimPrint2CutMarks* record)
{
  if (marks == nullptr || record == nullptr)
    return;
  for (int i = 0; i < 4; ++i)
    record->m_expected[i] = {marks->GetExpected(i).x, marks->GetExpected(i).y};
}

bool RebuildPrint2CutJobs(CDV_VrimCutJobList* jobs, CDV_VrimCutWorkspace* workspace,
                          const CDV_VrimCutJobBuildOptions& options)
{
  if (jobs == nullptr)
    return false;
  // Grouping comes first because the count below reads the groups. With no enabled group the
  // function returns before BuildJobs, with or without a workspace to show the message.
  jobs->m_colorGroups.SetObjects(jobs->m_vCollected);
  if (jobs->m_colorGroups.CountEnabledGroups() == 0)
  {
    if (workspace != nullptr)
      workspace->ShowMessage(kVrimStringTitleWizard, kVrimStringNothingToCut, kVrimStyleError);
    return false;
  }
  jobs->BuildJobs(options, jobs->m_pCutter);
  return true;
}

CDV_VrimRegMarksBase* TakeCutterRanges(CDV_VrimCutSettingsMaterialControls4& controls)
{
  CDV_VrimCutter* cutter = controls.GetCutter();
  if (cutter == nullptr)
    return nullptr;
  controls.SetRangesFromCutter();
  return cutter->GetRegMarks();
}

int Print2CutMarkIndex(int mark, bool horizontal)
{
  if (!horizontal)
    return mark;
  // Each mark gets an index of its own, so no measurement overwrites another. Marks confirmed as
  // top-left, top-right, bottom-right (0, 1, 3) land in 2, 0, 1, which leaves 3 for bottom-left
  // (2).
  switch (mark)
  {
    case 0: return 2;
    case 1: return 0;
    case 2: return 3;
    default: return 1;
  }
}
