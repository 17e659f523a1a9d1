/*
 * Leads the user through a tool change in two pages while the machine moves the tool.
 * OnInitControls connects first and then shows page 0, which lifts the tool; OnOK steps to page 1,
 * which lowers it, and from there ends the job. m_bConnected, set by InitControls, gates the tool
 * commands of both pages, so it has to be known before ShowPage runs. Confirming the last page and
 * cancelling both end in EndDeviceJob.
 */
#include "cutjob/devicedialogs/CDV_VrimHpglReplaceToolDialog.h"

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/core/CDV_VrimDevice.h"

bool CDV_VrimHpglReplaceToolDialog::AttachControls()
{
  AttachControl(kDV_EndOK, &m_buttonOk);
  AttachControl(kVrimTagHelp, &m_controlHelp);
  return true;
}

bool CDV_VrimHpglReplaceToolDialog::InitControls()
{
  SetHelpFolder("hpgl", "ReplaceTool");
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  m_nToolSlot = settings ? settings->GetCurrentTool() : 0;
  ShowIntroPage();
  m_nOkCaption = kVrimStringReplaceToolNext;
  m_buttonOk.SetTextFromStringId(m_nOkCaption);
  m_bConnected = ConnectDevice(&m_buttonOk);
  if (!m_bConnected)
    m_buttonOk.Enable(false);
  return m_bConnected;
}

void CDV_VrimHpglReplaceToolDialog::OnBladePosition(int64_t, int64_t, uint64_t flags)
{
  if (flags & kVrimPadReturn)
    OnOK();
}

bool CDV_VrimHpglReplaceToolDialog::OnInitControls()
{
  AttachControls();
  InitControls();
  ShowPage(0);
  return true;
}

bool CDV_VrimHpglReplaceToolDialog::OnOK()
{
  if (m_nPage == 0)
  {
    StepPage(1);
    return true;
  }
  // The pad goes off first so that no further jog can start while the job is being finished.
  m_controlBladeMover.EnablePad(false);
  EndDeviceJob(kDV_EndOK);
  return true;
}

void CDV_VrimHpglReplaceToolDialog::EnterToolSlotPage()
{
  ShowIntroPage();
  m_nOkCaption = kVrimStringReplaceToolNext;
  m_buttonOk.SetTextFromStringId(m_nOkCaption);
  // A machine that could not be reached is sent nothing.
  if (m_pDevice != nullptr && m_bConnected)
    m_pDevice->LiftToolForChange(m_nToolSlot);
}

void CDV_VrimHpglReplaceToolDialog::EnterLowerToolPage()
{
  ShowHintPage("add_tool");
  m_nOkCaption = kVrimStringReplaceToolDone;
  m_buttonOk.SetTextFromStringId(m_nOkCaption);
  if (m_pDevice != nullptr && m_bConnected)
    m_pDevice->LowerToolForChange();
}

void CDV_VrimHpglReplaceToolDialog::ShowPage(int64_t page)
{
  m_nPage = page;
  if (page == 0)
    EnterToolSlotPage();
  else if (page == 1)
    EnterLowerToolPage();
}

// The target is held to pages 0 and 1: a step of 1 from page 1 gives 2 and becomes 1. The page is
// entered again even when the number has not changed, which repeats its tool command.
void CDV_VrimHpglReplaceToolDialog::StepPage(int64_t delta)
{
  int64_t target = m_nPage + delta;
  if (delta >= 1 && target > 1)
    target = 1;
  else if (delta < 0 && target < 1)
    target = 0;
  ShowPage(target);
}

void CDV_VrimHpglReplaceToolDialog::EndDeviceJob(int64_t code)
{
  // Finish has to come before Close, as it still talks to the device. Clearing the flag keeps a
  // second call from finishing the job twice.
  if (m_bDeviceJob && m_pDevice != nullptr)
  {
    m_pDevice->Finish(1);
    m_bDeviceJob = 0;
  }
  if (m_pDevice != nullptr)
    m_pDevice->Close();
  EndDialog(code);
  if (m_pRunner != nullptr)
    m_pRunner->OnReplaceToolClosed(code);
}

bool CDV_VrimHpglReplaceToolDialog::ShowIntroPage()
{
  // Slot 1 gets the right-hand page; any other value, including the 0 used without settings, gets
  // the left.
  return ShowHintPage(m_nToolSlot == 1 ? "intro_right" : "intro_left");
}
