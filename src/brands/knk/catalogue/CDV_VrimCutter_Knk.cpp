/*
 * Describes three cutter families as static rows, passes each row to the table cutter through a
 * class constructor, and registers the constructors and traits of all three. The Force and the
 * Orbit state their speed and force ranges in the row. The KNK family works its ranges out from
 * the sub-model index, which also picks its speed scale and display, so the order of its records
 * binds all those methods.
 */
#include "brands/knk/internal/CDV_VrimCutter_Knk.h"

#include "brands/knk/internal/CDV_VrimCutterSettings_KnkForce.h"
#include "brands/knk/internal/CDV_VrimCutterSettings_KnkOrbit.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimFixedModelList.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "brands/knk/internal/CDV_VrimCutterSettings_Knk.h"
#include "foundation/CDV_NumberText.h"

namespace {

const TDV_VrimFamilyRow& KnkFamilyRow()
{
  // The lambda fills the row on the first call and the static keeps it, so all cutters of the
  // family share one row that lives until the program ends.
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 64;
    r.m_pszDisplayName = "KNK";
    r.m_pszKey = "knk";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::Knk>;
    r.m_nMatLogo = 54;
    // The position in this list matters: IsMaxxAir tests for index 2, IsZing for 4 and 5, and
    // GetSpeedRange holds one maximum for each position. A model inserted before "Zing" would
    // shift those tests onto the wrong records.
    r.m_vecRecords = {{"Groove-E", VrimMakeSettings<CDV_VrimCutterSettings_KnkGroovee>},
                      {"Maxx", VrimMakeSettings<CDV_VrimCutterSettings_KnkMaxx>},
                      {"MaxxAir", VrimMakeSettings<CDV_VrimCutterSettings_KnkMaxxAir>},
                      {"XL", VrimMakeSettings<CDV_VrimCutterSettings_KnkXl>},
                      {"Zing", VrimMakeSettings<CDV_VrimCutterSettings_KnkZing>},
                      {"Zing Air", VrimMakeSettings<CDV_VrimCutterSettings_KnkZingAir>}};
    r.m_vecRegistration = {0, 1, 2, 3, 4, 5};
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& KnkForceRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 65;
    r.m_pszDisplayName = "KNK Force";
    r.m_pszKey = "knk_force";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::KnkForce>;
    r.m_nMatLogo = 54;
    r.m_SpeedRange = TDV_VrimValueRange{1, 40};
    r.m_ForceRange = TDV_VrimValueRange{1, 255};
    r.m_vecRecords = {{"KNKForce", VrimMakeSettings<CDV_VrimCutterSettings_KnkForce>}};
    // Not registered: the record joins the settings list below without a name.
    r.m_vecRegistration = {};
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& KnkOrbitFamilyRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 66;
    r.m_pszDisplayName = "KNK Zing Orbit";
    r.m_pszKey = "knkorbit";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::KnkOrbit>;
    r.m_nMatLogo = 54;
    r.m_SpeedRange = TDV_VrimValueRange{1, 20};
    r.m_ForceRange = TDV_VrimValueRange{1, 160};
    r.m_vecRecords = {{"Zing Orbit", VrimMakeSettings<CDV_VrimCutterSettings_KnkOrbit>}};
    r.m_vecRegistration = {0};
    return r;
  }();
  return row;
}

}  // namespace

// ---------------------------------------------------------------------------------------- KNK

CDV_VrimCutter_Knk::CDV_VrimCutter_Knk() : CDV_VrimTableCutter(KnkFamilyRow()) {}

void CDV_VrimCutter_Knk::GetSpeedRange(int64_t& min, int64_t& max)
{
  static const int64_t kHighest[] = {19, 19, 168, 19, 20, 38};
  min = 1;
  // The index is tested before the lookup, so a negative one or one from 6 up gets the maximum 19
  // instead of reading outside the array.
  max = m_nSubModelIndex >= 0 && m_nSubModelIndex < 6 ? kHighest[m_nSubModelIndex] : 19;
}

void CDV_VrimCutter_Knk::GetForceRange(int64_t& min, int64_t& max)
{
  min = 1;
  max = IsZing() ? 160 : 255;
}

int64_t CDV_VrimCutter_Knk::SpeedToDevice(int64_t value)
{
  // The two parts meet at 10, where 5 * 10 - 40 is 10 again: up to there a level is one device
  // unit, above it five. Level 12 gives 20, and the top level 168 gives 800.
  if (IsMaxxAir())
    return value < 10 ? value : 5 * value - 40;
  return 50 * value;
}

int64_t CDV_VrimCutter_Knk::SpeedFromDevice(int64_t value)
{
  // Undoes SpeedToDevice exactly for the values it yields, as 20 / 5 + 8 is 12. Between them the
  // integer division rounds down, so 23 also gives 12. The limit of 10 must be the same in both
  // methods.
  if (IsMaxxAir())
    return value < 10 ? value : value / 5 + 8;
  return value / 50;
}

void CDV_VrimCutter_Knk::FormatSpeed(int64_t value, CDV_String& out)
{
  // Level 5 reads "5" on a Zing and "250mm/s" on a Maxx, though SpeedToDevice returns 250 for
  // both.
  const std::string text = IsZing() ? Int64ToText(value) : Int64ToText(SpeedToDevice(value)) + "mm/s";
  out.Assign(text.c_str());
}

// ---------------------------------------------------------------------------------- KNK Force

CDV_VrimCutter_KnkForce::CDV_VrimCutter_KnkForce() : CDV_VrimTableCutter(KnkForceRow())
{
  // The table gave the record its full defaults already, as the family's one record.
  m_vecSettings.push_back(GetRecord(0));
}

void CDV_VrimCutter_KnkForce::FillModelDropList(CDV_ControlDropList* list)
{
  VrimFillFixedModelList(list, {"Force"});
}

void CDV_VrimCutter_KnkForce::FlipOrigin(double& x, double& y)
{
  const CDV_VrimPageRotation& mat = GetPageRotation();
  // Saved first because x is overwritten before y is computed from the old x.
  const double oldX = x;
  const double oldY = y;
  // Rotation 0 swaps the axes and mirrors one; any other value mirrors both without a swap. With
  // width 12, height 24 and 1000 units on both axes, (100, 200) becomes (200, 11900) in the first
  // case and (23900, 11800) in the second.
  if (mat.m_nRotation == 0)
  {
    x = oldY;
    y = mat.m_dWidth * GetUnitsY() - oldX;
  }
  else
  {
    x = mat.m_dHeight * GetUnitsX() - oldX;
    y = mat.m_dWidth * GetUnitsY() - oldY;
  }
}

// -------------------------------------------------------------------------------- KNK Zing Orbit

CDV_VrimCutter_KnkOrbit::CDV_VrimCutter_KnkOrbit() : CDV_VrimTableCutter(KnkOrbitFamilyRow()) {}

bool RegisterKnkCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Knk(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_KnkForce(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_KnkOrbit(); });
  bool traits = true;
  // Each traits call stands left of && so that it runs even after an earlier one returned false;
  // with the operands swapped, one failure would keep the later families from registering theirs.
  // The result covers these calls only, not the constructor registrations above.
  traits = RegisterCutterFamily(kVrimFamilyKnk, {.m_bSetOriginKeepsHome = true,
                                                 .m_Frame = EDV_VrimPreviewFrame::KnkBySubModel,
                                                 .m_bFeedsFromFar = true,
                                                 .m_Calibration = EDV_VrimPrintCutCalibration::Terrak,
                                                 .m_Wizard = EDV_VrimPrintCutWizard::Knk}) &&
           traits;  // KNK
  traits = RegisterCutterFamily(kVrimFamilyKnkForce,
                                {.m_Frame = EDV_VrimPreviewFrame::KnkForce,
                                 .m_bFeedsFromFar = true,
                                 .m_Calibration = EDV_VrimPrintCutCalibration::Terrak,
                                 .m_Wizard = EDV_VrimPrintCutWizard::None,
                                 .m_PrintCutCalibrate = EDV_VrimPrintCutCalibrateButton::CalibrationEdit,
                                 .m_NotFoundWindow = EDV_VrimCutterNotFoundWindow::Network,
                                 .m_HintPages = "knkforce"}) &&
           traits;  // KNK Force
  traits = RegisterCutterFamily(kVrimFamilyKnkZingOrbit,
                                {.m_bSetOriginKeepsHome = true,
                                 .m_Frame = EDV_VrimPreviewFrame::KnkZing,
                                 .m_bFeedsFromFar = true,
                                 .m_Calibration = EDV_VrimPrintCutCalibration::KnkOrbit,
                                 .m_Wizard = EDV_VrimPrintCutWizard::None,
                                 .m_PrintCutCalibrate = EDV_VrimPrintCutCalibrateButton::CalibrationIfEditable,
                                 .m_HintPages = "knkorbit",
                                 .m_AutoPrintCutWindow = EDV_VrimAutoPrintCutWindow::KnkOrbit}) &&
           traits;  // KNK Zing Orbit
  return traits;
}
