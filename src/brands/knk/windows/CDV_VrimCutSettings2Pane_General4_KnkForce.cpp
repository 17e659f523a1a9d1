/*
 * Adds a load-tool button to the general settings pane and passes changes in its speed and depth
 * fields to their handlers. The button closes the host dialog with a code that asks for a tool
 * change.
 */
#include "brands/knk/internal/CDV_VrimCutSettings2Pane_General4_KnkForce.h"

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"

bool CDV_VrimCutSettings2Pane_General4_KnkForce::AttachControls()
{
  const bool attached = CDV_VrimCutSettings2Pane_General4::AttachControls();
  AttachControl(kVrimTagLoadTool, &m_buttonLoadTool);
  m_buttonLoadTool.Show(true);
  return attached;
}

int64_t CDV_VrimCutSettings2Pane_General4_KnkForce::OnCommand(int64_t id, int64_t* result)
{
  // Handled ahead of the base class, and reported as handled even without a host to close.
  if (id == kVrimTagLoadTool)
  {
    if (m_pHost)
      m_pHost->EndWithCode(kVrimCodeReplaceTool);
    return 1;
  }
  // The switch below sees just the commands the base class declined.
  if (CDV_VrimCutSettings2Pane_General4::OnCommand(id, result))
    return 1;
  switch (id)
  {
    case kVrimTagLiftSpeed:
      OnLiftSpeedChanged();
      return 1;
    case kVrimTagStartDepth:
      OnStartDepthChanged();
      return 1;
    case kVrimTagEndDepth:
      OnEndDepthChanged();
      return 1;
    case kVrimTagPlungeSpeed:
      OnPlungeSpeedChanged();
      return 1;
    case kVrimTagSpeedList:
      OnSpeedListChanged();
      return 1;
    case kVrimTagUpSpeedList:
      OnUpSpeedListChanged();
      return 1;
    default:
      return 0;
  }
}
