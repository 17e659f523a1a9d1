/*
 * Registers one traits record for each of the three Vantor family codes and folds the outcomes
 * into a single result. A field that a record does not name keeps the default of the traits type,
 * so the differences between the records lie as much in what they omit as in what they set.
 */
#include "brands/tamber/internal/CDV_VrimTamberCatalogue.h"

#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"

bool RegisterTamberCatalogue()
{
  bool traits = true;
  // The call stands left of && so that it runs whatever the earlier result was. If this one fails,
  // traits becomes false, the next two codes are still registered, and true && false keeps the
  // final result false.
  traits = RegisterCutterFamily(kVrimFamilyVantor1, {.m_CutWindow = EDV_VrimCutWindow::None,
                                                     .m_RunSteps = kVrimUnbuiltRunSteps,
                                                     .m_bScrapCutMode = true,
                                                     .m_bTurnsMat = true,
                                                     .m_Frame = EDV_VrimPreviewFrame::None,
                                                     .m_bOriginInCorner0 = true,
                                                     .m_bShowsNoFeed = true,
                                                     .m_Calibration = EDV_VrimPrintCutCalibration::None,
                                                     .m_Wizard = EDV_VrimPrintCutWizard::None,
                                                     .m_SettingsWindow = EDV_VrimCutterSettingsWindow::Vantor1,
                                                     .m_nNotFoundMessageId = 3077}) &&
           traits;  // the Vantor 1
  // Unlike the Vantor 1, this record takes the run steps with origin and sets m_bCalibratesOrigin,
  // but leaves the mat turn, the corner origin and the not-found message at their defaults.
  traits = RegisterCutterFamily(kVrimFamilyVantor2, {.m_CutWindow = EDV_VrimCutWindow::None,
                                                     .m_RunSteps = kVrimUnbuiltRunStepsWithOrigin,
                                                     .m_bScrapCutMode = true,
                                                     .m_Frame = EDV_VrimPreviewFrame::None,
                                                     .m_bShowsNoFeed = true,
                                                     .m_Calibration = EDV_VrimPrintCutCalibration::None,
                                                     .m_Wizard = EDV_VrimPrintCutWizard::None,
                                                     .m_SettingsWindow = EDV_VrimCutterSettingsWindow::Vantor2,
                                                     .m_bCalibratesOrigin = true}) &&
           traits;  // the Vantor 2
  // Shares the Vantor 2's run steps, yet names no scrap cut mode, settings window or origin
  // calibration, so those stay at their defaults.
  traits = RegisterCutterFamily(kVrimFamilyVantor3, {.m_CutWindow = EDV_VrimCutWindow::None,
                                                     .m_RunSteps = kVrimUnbuiltRunStepsWithOrigin,
                                                     .m_Frame = EDV_VrimPreviewFrame::None,
                                                     .m_bShowsNoFeed = true,
                                                     .m_Calibration = EDV_VrimPrintCutCalibration::None,
                                                     .m_Wizard = EDV_VrimPrintCutWizard::None}) &&
           traits;  // the third Vantor: the Vantor 2's steps
  // True only when all three registrations succeeded; a false result does not undo those that did.
  return traits;
}
