#include "cutters/internal/families/CDV_VrimCutter_Craftwell.h"

#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/internal/families/CDV_VrimFamilyRowMaking.h"
#include "cutters/models/CDV_VrimCutterSettings_Craftwell.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "ui/CDV_ControlDropList.h"

namespace {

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

}  // namespace

CDV_VrimCutter_Craftwell::CDV_VrimCutter_Craftwell() : CDV_VrimTableCutter(CraftwellRow()) {}

void CDV_VrimCutter_Craftwell::FillModelDropList(CDV_ControlDropList* list)
{
  if (!list)
    return;
  list->ResetContent();
  list->AddString("eCraft", false);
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

void RegisterCraftwellFamilyTraits()
{
  RegisterCutterFamily(kVrimFamilyEcraft, {.m_CutWindow = EDV_VrimCutWindow::Ecraft,
                                           .m_RunSteps = kVrimCutOnlyRunSteps,
                                           .m_bTurnsMat = true,
                                           .m_Frame = EDV_VrimPreviewFrame::Ecraft,
                                           .m_Calibration = EDV_VrimPrintCutCalibration::None,
                                           .m_Wizard = EDV_VrimPrintCutWizard::None,
                                           .m_PreviewOrigin = EDV_VrimPreviewOrigin::Corner2ShowsNoFeed,
                                           .m_bTurnedPreviewSwapsSides = true});  // Craftwell eCraft
}
