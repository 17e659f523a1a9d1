#include "cutters/internal/families/CDV_VrimCutter_Brother.h"

#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/internal/families/CDV_VrimFamilyRowMaking.h"
#include "cutters/models/CDV_VrimCutterSettings_Craftwell.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "ui/CDV_ControlDropList.h"

namespace {

const TDV_VrimFamilyRow& BrotherRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = VrimListedFamilyRow(19, "Brother", "brother", VrimDeviceOf<EDV_VrimDeviceClass::Brother>, 0,
                                              12, {VrimRecordRow<CDV_VrimCutterSettings_Brother>("Brother")});
    r.m_SpeedRange = TDV_VrimValueRange{0, 200};
    r.m_ForceRange = TDV_VrimValueRange{1, 255};
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& CraftwellRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r =
        VrimListedFamilyRow(33, "Craftwell", "craftwell", VrimDeviceOf<EDV_VrimDeviceClass::Ecraft>, 1, 26,
                            {VrimRecordRow<CDV_VrimCutterSettings_Craftwell>("CraftwellEcraft")});
    r.m_pszShownName = "Craftwell eCraft";
    return r;
  }();
  return row;
}

void FillOneEntry(CDV_ControlDropList* list, const char* entry)
{
  if (!list)
    return;
  list->ResetContent();
  list->AddString(entry, false);
}

}  // namespace

CDV_VrimCutter_Brother::CDV_VrimCutter_Brother() : CDV_VrimTableCutter(BrotherRow()) {}

void CDV_VrimCutter_Brother::FillModelDropList(CDV_ControlDropList* list)
{
  FillOneEntry(list, "ScanNCut");
}

void CDV_VrimCutter_Brother::FlipOrigin(double& x, double& y)
{
  const CDV_VrimPageRotation& page = GetPageRotation();
  if (page.m_nRotation != 0)
    return;
  const double oldX = x;
  x = GetUnitsX() * page.m_dHeight - y;
  y = oldX;
}

CDV_VrimCutter_Craftwell::CDV_VrimCutter_Craftwell() : CDV_VrimTableCutter(CraftwellRow()) {}

void CDV_VrimCutter_Craftwell::FillModelDropList(CDV_ControlDropList* list)
{
  FillOneEntry(list, "eCraft");
}

double CDV_VrimCutter_Craftwell::DeviceToDesignX(double x)
{
  return -x / GetUnitsX() * kVrimDesignUnitsPerInch;
}

double CDV_VrimCutter_Craftwell::DesignToDeviceX(double x)
{
  return -(x / kVrimDesignUnitsPerInch) * GetUnitsX();
}

void CDV_VrimCutter_Craftwell::FlipOrigin(double& x, double& y)
{
  const CDV_VrimPageRotation& page = GetPageRotation();
  if (page.m_nRotation == 0)
    return;
  const double oldX = x;
  x = y - GetUnitsY() * page.m_dHeight;
  y = -oldX;
}

void RegisterBrotherFamilyTraits()
{
  RegisterCutterFamily(kVrimFamilyBrother, {.m_Calibration = EDV_VrimPrintCutCalibration::None,
                                            .m_Wizard = EDV_VrimPrintCutWizard::None,
                                            .m_AddedNotice = EDV_VrimAddedCutterNotice::Brother});  // Brother
  RegisterCutterFamily(kVrimFamilyEcraft, {.m_CutWindow = EDV_VrimCutWindow::Ecraft,
                                           .m_RunSteps = kVrimCutOnlyRunSteps,
                                           .m_bTurnsMat = true,
                                           .m_Frame = EDV_VrimPreviewFrame::Ecraft,
                                           .m_Calibration = EDV_VrimPrintCutCalibration::None,
                                           .m_Wizard = EDV_VrimPrintCutWizard::None,
                                           .m_PreviewOrigin = EDV_VrimPreviewOrigin::Corner2ShowsNoFeed,
                                           .m_bTurnedPreviewSwapsSides = true});  // Craftwell eCraft
}
