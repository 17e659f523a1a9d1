#include "cutters/internal/families/CDV_VrimCutter_Xyron.h"

#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Xyron.h"
#include "ui/CDV_ControlDropList.h"

namespace {

const TDV_VrimFamilyRow& XyronFamilyRow()
{
  static const TDV_VrimFamilyRow row = VrimFamilyRow(
      141, "Xyron Wishblade", "xyron", VrimDeviceOf<EDV_VrimDeviceClass::Silhouette>, 0, 0, TDV_VrimValueRange{1, 10},
      TDV_VrimValueRange{1, 33}, {VrimRecord<CDV_VrimCutterSettings_Xyron>("XyronWishblade")});
  return row;
}

}  // namespace

CDV_VrimCutter_Xyron::CDV_VrimCutter_Xyron() : CDV_VrimExchangedAxesFamily(XyronFamilyRow()) {}

void CDV_VrimCutter_Xyron::FillModelDropList(CDV_ControlDropList* list)
{
  if (!list)
    return;
  list->ResetContent();
  list->AddString("Wishblade");
}

void RegisterXyronFamilyTraits()
{
  RegisterCutterFamily(kVrimFamilyXyronWishblade,
                       {.m_RunSteps = kVrimSensorRunSteps,
                        .m_Frame = EDV_VrimPreviewFrame::None,
                        .m_bOriginInCorner0 = true,
                        .m_bShowsNoFeed = true,
                        .m_Calibration = EDV_VrimPrintCutCalibration::None,
                        .m_Wizard = EDV_VrimPrintCutWizard::None,
                        .m_AutoPrintCutWindow = EDV_VrimAutoPrintCutWindow::Silhouette});  // Xyron Wishblade
}
