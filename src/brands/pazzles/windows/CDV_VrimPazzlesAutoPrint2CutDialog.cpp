/*
 * Runs the automatic print-and-cut window as a wizard with one page. OnInitControls attaches and
 * fills the controls, OnNext takes the input over, and EndWizard turns OK into the code that leads
 * on to the next step. The registration function ties the dialog to the families whose traits ask
 * for it.
 */
#include "brands/pazzles/internal/CDV_VrimPazzlesAutoPrint2CutDialog.h"

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "ui/CDV_UiPeerRegistry.h"

bool CDV_VrimPazzlesAutoPrint2CutDialog::OnInitControls()
{
  CDV_VrimCutSettingsMaterialControls4::AttachControls();
  CDV_VrimCutSettingsMaterialControls4::InitControls();
  AttachPageControls();
  AttachControl(kVrimTagPrint, &m_buttonPrint);
  // Comes after the controls are attached, because it writes the stored values into them.
  DataToControls();
  m_nPage = 0;
  ShowHintPage("intro");
  m_buttonPrevious.Enable(false);
  m_buttonNext.Enable(true);
  m_buttonNext.SetTextFromStringId(kVrimStringScanNext);
  GetJogPad().SetPadMode(0);
  GetJogPad().EnablePad(false);
  return true;
}

void CDV_VrimPazzlesAutoPrint2CutDialog::SetHintFolder()
{
  SetHelpFolder("pazzles", "PrintCut");
}

void CDV_VrimPazzlesAutoPrint2CutDialog::OnNext()
{
  // When ControlsToData refuses the input, the window stays open.
  if (m_nPage == 0 && ControlsToData())
    EndWizard(kDV_EndOK);
}

void CDV_VrimPazzlesAutoPrint2CutDialog::EndWizard(int64_t code)
{
  // Only OK is replaced; other codes, such as a cancel, reach the caller unchanged.
  EndDialog(code == kDV_EndOK ? kVrimEndNext : code);
}

bool RegisterPazzlesAutoPrint2CutWindow()
{
  RegisterAutoPrint2CutWindow(EDV_VrimAutoPrintCutWindow::Pazzles, "CDV_VrimPazzlesAutoPrint2CutDialog",
                              [](CDV_VrimCutWorkspace* owner, CDV_VrimDocument* document, CDV_VrimCutJobList* jobs,
                                 CDV_VrimDevice* device, CDV_VrimPrint2CutMarks* marks) {
                                // The cast sets the lambda's return type to the base class
                                // pointer.
                                return static_cast<CDV_VrimHpglAutoPrint2CutDialog*>(
                                    new CDV_VrimPazzlesAutoPrint2CutDialog(owner, document, jobs, device, marks));
                              });
  // The automatic print-and-cut step of the families whose traits name the wizard (the Vue): the
  // automatic wizards' factory makes the family's variant above, in the brand's layout.
  const SDV_VrimCutWindow wizard{MakeAutoPrint2CutWindow, kVrimPazzlesPrint2CutWindowClass, kVrimPrint2CutDialogId};
  // The last family code is included. The traits decide, so a family that names this wizard there
  // needs no change here.
  for (int32_t family = kVrimFamilyFirstCode; family <= kVrimFamilyLastCode; ++family)
    if (GetCutterFamilyTraits(family).m_AutoPrintCutWindow == EDV_VrimAutoPrintCutWindow::Pazzles)
      RegisterFamilyCutWindow(family, CDV_VrimCutDialogKind::AutoPrintAndCut, wizard);
  return DeclareNativeControllerClass(kVrimPazzlesPrint2CutWindowClass, CDV_ControllerKind::Window);
}
