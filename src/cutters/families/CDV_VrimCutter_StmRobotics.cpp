#include "cutters/families/CDV_VrimCutter_StmRobotics.h"

#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"

namespace {

const TDV_VrimFamilyRow& StmRoboticsRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 122;
    r.m_pszDisplayName = "STM Robotics";
    r.m_pszKey = "stmrobotics";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::Saga>;
    r.m_nOriginCorner = 3;
    r.m_nMatLogo = 33;
    r.m_vecRecords = {{"Custom", VrimMakeSettings<CDV_VrimCutterSettings_Saga>},
                      {"Force 2", VrimMakeSettings<CDV_VrimCutterSettings_Saga>},
                      {"Prime", VrimMakeSettings<CDV_VrimCutterSettings_Saga>}};
    r.m_vecRegistration = {0, 1, 2};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_StmRobotics::CDV_VrimCutter_StmRobotics() : CDV_VrimTableCutter(StmRoboticsRow()) {}

void RegisterStmRoboticsFamilyTraits()
{
  RegisterCutterFamily(
      122, {.m_Calibration = EDV_VrimPrintCutCalibration::None, .m_bHpglAutoPrintCut = true});  // STM Robotics
}
