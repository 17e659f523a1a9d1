/*
 * Reaches the cut window's job list, document, workspace, cutter and settings record for a pane by
 * asking the host on each call. No answer is kept, so a pane follows whatever the host holds at
 * that moment. A pane without a host gets null from every getter, so callers test the result
 * before using it.
 */
#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane.h"

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "document/CDV_VrimDocument.h"

CDV_VrimCutSettings2Pane::CDV_VrimCutSettings2Pane(CDV_VrimCutSettings2Dialog* host) : m_pHost(host) {}

CDV_VrimCutSettings2Pane::~CDV_VrimCutSettings2Pane() = default;

CDV_VrimCutJobList* CDV_VrimCutSettings2Pane::GetJobList() const
{
  return m_pHost ? m_pHost->GetJobList() : nullptr;
}

CDV_VrimDocument* CDV_VrimCutSettings2Pane::GetDocument() const
{
  return m_pHost ? m_pHost->GetDocument() : nullptr;
}

CDV_VrimCutWorkspace* CDV_VrimCutSettings2Pane::GetWorkspace() const
{
  return m_pHost ? m_pHost->GetWorkspace() : nullptr;
}

CDV_VrimCutter* CDV_VrimCutSettings2Pane::GetCutter() const
{
  return m_pHost ? m_pHost->GetCutter() : nullptr;
}

CDV_VrimCutterSettings* CDV_VrimCutSettings2Pane::GetSettings() const
{
  return m_pHost ? m_pHost->GetSettings() : nullptr;
}

CDV_VrimPage* CDV_VrimCutSettings2Pane::GetPage() const
{
  CDV_VrimDocument* document = GetDocument();
  return document ? document->GetCurrentPage() : nullptr;
}

void CDV_VrimCutSettings2Pane::ShowMessage(int titleId, int textId) const
{
  // With no host or no workspace nothing is shown, so a pane must still report a refusal through
  // its return value.
  if (CDV_VrimCutWorkspace* workspace = GetWorkspace())
    workspace->ShowMessage(titleId, textId, kVrimStyleError);
}

bool EndWithOkOrCancel(CDV_Dialog& dialog, int64_t id)
{
  if (id == kDV_EndOK)
  {
    // When the data is refused the dialog stays open, but the id still counts as handled.
    if (dialog.ControlsToData())
      dialog.EndDialog(kDV_EndOK);
    return true;
  }
  if (id == kDV_EndCancel)
  {
    dialog.EndDialog(kDV_EndCancel);
    return true;
  }
  return false;
}
