// The traits records of the family codes no supported family carries: the codes a cut window,
// the cut runner or print and cut still answer for, and the codes with no cut steps at all (those
// with nothing else of their own answer as a code without a record does).
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"

void RegisterUncarriedFamilyTraits()
{
  RegisterCutterFamily(
      2, {.m_Calibration = EDV_VrimPrintCutCalibration::None, .m_Wizard = EDV_VrimPrintCutWizard::None});  // no family
  RegisterCutterFamily(12, {.m_bHpglAutoPrintCut = true});                                                 // no family
  RegisterCutterFamily(15, TDV_VrimFamilyTraits{});                                                        // no family
  RegisterCutterFamily(
      kVrimFamilyUnlisted23,
      {.m_Calibration = EDV_VrimPrintCutCalibration::None,
       .m_Wizard = EDV_VrimPrintCutWizard::None,
       .m_AddedNotice =
           EDV_VrimAddedCutterNotice::Unlisted23});  // the cutter manager shows a notice of its own on adding it
  RegisterCutterFamily(27, {.m_CutWindow = EDV_VrimCutWindow::None,
                            .m_RunSteps = kVrimNoRunSteps,
                            .m_Frame = EDV_VrimPreviewFrame::None,
                            .m_bOriginInCorner0 = true,
                            .m_bShowsNoFeed = true,
                            .m_Calibration = EDV_VrimPrintCutCalibration::None,
                            .m_Wizard = EDV_VrimPrintCutWizard::None});  // no cut steps
  RegisterCutterFamily(29, VrimNoFamilyTraits());                        // no cut steps
  RegisterCutterFamily(40, {.m_CutWindow = EDV_VrimCutWindow::None,
                            .m_RunSteps = kVrimNoRunSteps,
                            .m_Frame = EDV_VrimPreviewFrame::None,
                            .m_bPreviewsMachine = true,
                            .m_bShowsNoFeed = true,
                            .m_Calibration = EDV_VrimPrintCutCalibration::None,
                            .m_Wizard = EDV_VrimPrintCutWizard::None});  // no cut steps
  RegisterCutterFamily(41, VrimNoFamilyTraits());                        // no cut steps
  RegisterCutterFamily(45, {.m_bCountsSheets = true,
                            .m_Calibration = EDV_VrimPrintCutCalibration::Terrak,
                            .m_Wizard = EDV_VrimPrintCutWizard::Terrak,
                            .m_AutoMark = EDV_VrimAutoMarkCalibration::Terrak});  // print and cut over several sheets
  RegisterCutterFamily(kVrimFamilyGraphtecPrinterDriver, VrimNoFamilyTraits());   // the printer-driver route
  RegisterCutterFamily(kVrimFamilyUnlisted50, {.m_bCountsSheets = true,
                                               .m_Frame = EDV_VrimPreviewFrame::SilverBullet,
                                               .m_bFeedsFromFar = true,
                                               .m_Calibration = EDV_VrimPrintCutCalibration::Terrak,
                                               .m_Wizard = EDV_VrimPrintCutWizard::Terrak,
                                               .m_AutoMark = EDV_VrimAutoMarkCalibration::Terrak,
                                               .m_bSaveCutTicksMarks = true});  // print and cut over several sheets
  RegisterCutterFamily(kVrimFamilyQuillmart,
                       {.m_Calibration = EDV_VrimPrintCutCalibration::None,
                        .m_Wizard = EDV_VrimPrintCutWizard::None,
                        .m_bHpglAutoPrintCut = true,
                        // the 8" x 10" mat, the 7.5" x 10.5" one
                        .m_SubModelMats = {{{8000, 10000}, {7500, 10500}}}});      // the bundle's own family
  RegisterCutterFamily(77, {.m_Calibration = EDV_VrimPrintCutCalibration::None});  // no family
  RegisterCutterFamily(92, {.m_bTurnsMat = true});                                 // no family
  RegisterCutterFamily(93, {.m_bFeedsFromFar = true});                             // no family
  RegisterCutterFamily(106, VrimNoFamilyTraits());                                 // no cut steps
  RegisterCutterFamily(
      112, {.m_CutWindow = EDV_VrimCutWindow::Silhouette,
            .m_RunSteps = kVrimSensorRunStepsWithSettings,
            .m_Calibration = EDV_VrimPrintCutCalibration::None,
            .m_Wizard = EDV_VrimPrintCutWizard::None,
            .m_AutoPrintCutWindow = EDV_VrimAutoPrintCutWindow::Silhouette});  // a Silhouette code without a family
  RegisterCutterFamily(143, {.m_CutWindow = EDV_VrimCutWindow::None,
                             .m_RunSteps = kVrimNoRunSteps,
                             .m_bFeedsFromFar = true,
                             .m_Calibration = EDV_VrimPrintCutCalibration::None,
                             .m_Wizard = EDV_VrimPrintCutWizard::None});  // no cut steps
  RegisterCutterFamily(146, {.m_Calibration = EDV_VrimPrintCutCalibration::None,
                             .m_Wizard = EDV_VrimPrintCutWizard::None,
                             .m_bHpglAutoPrintCut = true});  // no family
  RegisterCutterFamily(147, {.m_Calibration = EDV_VrimPrintCutCalibration::None,
                             .m_Wizard = EDV_VrimPrintCutWizard::None});  // no family
}
