/*
 * Describes the Black Cat family to the catalogue and converts between the speed shown to the user
 * and the speed sent to the machine. The model index picks the ranges and the formula, so the
 * order of the models in the row, in the constructor's name list and in the switch must stay the
 * same.
 */
#include "brands/blackcat/internal/CDV_VrimCutter_BlackCat.h"

#include <algorithm>

#include "brands/blackcat/internal/CDV_VrimCutterSettings_BlackCat.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"

namespace {

const TDV_VrimFamilyRow& BlackCatRow()
{
  static const TDV_VrimFamilyRow row = [] {
    using Cat = CDV_VrimCutterSettings_BlackCat;
    TDV_VrimFamilyRow r = VrimFamilyRow(
        14, "Black Cat", "blackcat", VrimDeviceOf<EDV_VrimDeviceClass::BlackCatHpgl>, 9, 3, std::nullopt, std::nullopt,
        {VrimRecord<Cat>("BlackCat_Cougar"), VrimRecord<Cat>("BlackCat_Lynx"), VrimRecord<Cat>("BlackCat_CougarPlus"),
         VrimRecord<CDV_VrimCutterSettings_BlackCatPro>("BlackCat_CougarPro")});
    r.m_pszShownName = "Black Cat Cougar/Lynx";
    r.m_pszSpeedUnit = "mm/s";
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_BlackCat::CDV_VrimCutter_BlackCat()
    : CDV_VrimNamedModelsCutter(BlackCatRow(), {"Cougar", "Lynx", "Cougar Plus", "Cougar Pro"})
{
}

void CDV_VrimCutter_BlackCat::GetSpeedRange(int64_t& min, int64_t& max)
{
  // The upper limits convert through SpeedToDevice to 600 for index 1, 800 for indexes 2 and 3,
  // and 600 for the rest.
  switch (m_nSubModelIndex)
  {
    case 1:
      min = 1;
      max = 12;
      return;
    case 2:
    case 3:
      min = 0;
      max = 167;
      return;
    default: min = 0; max = 127;
  }
}

void CDV_VrimCutter_BlackCat::GetForceRange(int64_t& min, int64_t& max)
{
  min = 1;
  max = IsLynx() ? 159 : 255;
}

int64_t CDV_VrimCutter_BlackCat::SpeedToDevice(int64_t value)
{
  if (IsLynx())
    return value >= 1 && value <= 12 ? 50 * value : 200;
  // The two pieces meet without overlap: 9 gives 10, 10 gives 15 and 127 gives 600.
  return value <= 9 ? value + 1 : 5 * value - 35;
}

int64_t CDV_VrimCutter_BlackCat::SpeedFromDevice(int64_t value)
{
  if (IsLynx())
    return std::max<int64_t>(value / 50, 1);
  // Undoes SpeedToDevice: 15 gives 5 / 5 + 9 = 10 and 600 gives 127. Integer division rounds
  // values between steps down, so 13 comes back as 9.
  return value <= 10 ? value - 1 : (value - 10) / 5 + 9;
}

bool RegisterBlackCatCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_BlackCat(); });
  // The code 14 is the one in BlackCatRow; the two must agree for these traits to belong to that
  // family.
  return RegisterCutterFamily(14, {.m_Frame = EDV_VrimPreviewFrame::SilverBullet,
                                   .m_bFeedsFromFar = true,
                                   .m_Calibration = EDV_VrimPrintCutCalibration::BlackCat,
                                   .m_Wizard = EDV_VrimPrintCutWizard::BlackCat,
                                   .m_AutoMark = EDV_VrimAutoMarkCalibration::Terrak,
                                   .m_bHpglAutoPrintCut = true});  // Black Cat Cougar/Lynx
}
