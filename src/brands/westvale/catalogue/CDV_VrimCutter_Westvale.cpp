/*
 * Describes three cutter families as rows and registers them with the catalogue. A row joins a
 * family code and names to a device class and an ordered list of model records, and a thin
 * CDV_VrimTableCutter subclass is built on it. The subclasses add only what the table cannot
 * express: a four-point mapping for two Westvale models and turned coordinates for the KW Cutter.
 * Registration supplies a factory for each class, then the traits under the family codes.
 */
#include "brands/westvale/internal/CDV_VrimCutter_Westvale.h"

#include "brands/westvale/internal/CDV_VrimCutterSettings_Westvale.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"
#include "cutters/families/CDV_VrimFlipFrame.h"

namespace {

// Positions in the model list of WestvaleFamilyRow, counted from 0: Copam is 0, ORVEX 10, ORVEX2
// 11, then these two. Adding or moving a model ahead of them without changing these numbers would
// apply the four-point mapping to the wrong models.
constexpr int64_t kOrvex3 = 12, kOrvex3Se = 13;

const TDV_VrimFamilyRow& WestvaleFamilyRow()
{
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid.
  static const TDV_VrimFamilyRow row = VrimWithUnlistedFallback(
      VrimFamilyRow(
          131, "Westvale", "westvale", VrimDeviceOf<EDV_VrimDeviceClass::Westvale>, 102, 3, std::nullopt, std::nullopt,
          {VrimRecord<CDV_VrimCutterSettings_WestvaleCopam>("Copam"),
           VrimRecord<CDV_VrimCutterSettings_WestvaleLumaTip>("Luma Tip I"),
           VrimRecord<CDV_VrimCutterSettings_WestvaleLumaTip2>("Luma Tip II"),
           VrimRecord<CDV_VrimCutterSettings_WestvaleLumaTip3>("Luma Tip III"),
           VrimRecord<CDV_VrimCutterSettings_WestvaleKW>("KW"), VrimRecord<CDV_VrimCutterSettings_WestvalePcut>("PCUT"),
           VrimRecord<CDV_VrimCutterSettings_WestvaleSC>("SC"), VrimRecord<CDV_VrimCutterSettings_WestvaleSC2>("SC2"),
           VrimRecord<CDV_VrimCutterSettings_WestvaleSecabo>("Secabo"),
           VrimRecord<CDV_VrimCutterSettings_WestvaleTC>("TC"),
           VrimRecord<CDV_VrimCutterSettings_WestvaleSaga>("ORVEX"),
           VrimRecord<CDV_VrimCutterSettings_WestvaleOrvex2>("ORVEX2"),
           VrimRecord<CDV_VrimCutterSettings_WestvaleOrvex3>("ORVEX3"),
           VrimRecord<CDV_VrimCutterSettings_WestvaleOrvex3>("ORVEX3 SE"),
           VrimRecord<CDV_VrimCutterSettings_WestvaleFelCut>("FelCut")}),
      VrimRecord<CDV_VrimCutterSettings_Westvale>("Westvale"));
  return row;
}

const TDV_VrimFamilyRow& KWCutterFamilyRow()
{
  // KW300 and KW400 use the same settings class, so in this table they differ only in name and
  // position.
  static const TDV_VrimFamilyRow row =
      VrimFamilyRow(132, "KWCutter", "kwcutter", VrimDeviceOf<EDV_VrimDeviceClass::WestvaleKWCutter>, 33, 3,
                    TDV_VrimValueRange{5, 999}, TDV_VrimValueRange{5, 600},
                    {VrimRecord<CDV_VrimCutterSettings_WestvaleKWCutterKW100>("KW100"),
                     VrimRecord<CDV_VrimCutterSettings_WestvaleKWCutterKW200>("KW200"),
                     VrimRecord<CDV_VrimCutterSettings_WestvaleKWCutterKW300>("KW300"),
                     VrimRecord<CDV_VrimCutterSettings_WestvaleKWCutterKW300>("KW400")});
  return row;
}

const TDV_VrimFamilyRow& VexelCutFamilyRow()
{
  static const TDV_VrimFamilyRow row = VrimFamilyRow(
      133, "VexelCut", "vexelcut", VrimDeviceOf<EDV_VrimDeviceClass::SkyCut>, 73, 3, TDV_VrimValueRange{1, 800},
      TDV_VrimValueRange{1, 800}, {VrimRecord<CDV_VrimCutterSettings_WestvaleVexelCut>("VexelCut")});
  return row;
}

}  // namespace

CDV_VrimCutter_Westvale::CDV_VrimCutter_Westvale() : CDV_VrimTableCutter(WestvaleFamilyRow()) {}

void CDV_VrimCutter_Westvale::TransformToDevice(double x, double y, double& dx, double& dy)
{
  // The choice rests on the model index and not on the settings class; ORVEX and ORVEX2 take the
  // base mapping.
  if (m_nSubModelIndex == kOrvex3 || m_nSubModelIndex == kOrvex3Se)
    VrimFourPointTransformToDevice(*this, m_FourPoint, x, y, dx, dy);
  else
    CDV_VrimTableCutter::TransformToDevice(x, y, dx, dy);
}

CDV_VrimCutter_WestvaleKWCutter::CDV_VrimCutter_WestvaleKWCutter() : CDV_VrimTableCutter(KWCutterFamilyRow()) {}

bool CDV_VrimCutter_WestvaleKWCutter::IsAxisSwapped()
{
  // The swap flag is held in m_bJobPending, whatever that name suggests. It is read afresh on each
  // call, so the origin corner and FlipOrigin follow a change at once; without current settings
  // the axes count as not swapped.
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  return settings && settings->m_bJobPending;
}

int CDV_VrimCutter_WestvaleKWCutter::GetOriginCorner()
{
  return IsAxisSwapped() ? 0 : 3;
}

void CDV_VrimCutter_WestvaleKWCutter::FlipOrigin(double& x, double& y)
{
  if (!IsAxisSwapped())
    return CDV_VrimTableCutter::FlipOrigin(x, y);
  const TDV_VrimFlipFrame f = VrimGetFlipFrame(*this);
  // x is overwritten before y needs its old value. With 40 units and a height of 300, the point
  // (100, 2000) becomes (40 * 300 - 2000, 100) = (10000, 100); on a turned mat it becomes (2000,
  // 100).
  const double oldX = x;
  x = f.m_bTurned ? y : f.m_dUnitsY * f.m_dHeight - y;
  y = oldX;
}

CDV_VrimCutter_WestvaleVexelCut::CDV_VrimCutter_WestvaleVexelCut() : CDV_VrimTableCutter(VexelCutFamilyRow()) {}

bool RegisterWestvaleCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Westvale(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_WestvaleKWCutter(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_WestvaleVexelCut(); });
  // Each result is kept and combined only at the end, so a refused code does not stop the later
  // families from being registered, as chaining the calls with && would.
  const bool westvale = RegisterCutterFamily(131, {.m_bFeedsFromFar = true,
                                                   .m_Calibration = EDV_VrimPrintCutCalibration::Westvale,
                                                   .m_Wizard = EDV_VrimPrintCutWizard::Westvale,
                                                   .m_AutoMark = EDV_VrimAutoMarkCalibration::Pelliton,
                                                   .m_bHpglAutoPrintCut = true});  // Westvale
  // Traits not named in the braces keep their defaults. The code must equal the one in the
  // family's row, 132 here and 133 for VexelCut, or the traits would describe another family.
  const bool kwCutter = RegisterCutterFamily(kVrimFamilyKwCutter, {.m_Calibration = EDV_VrimPrintCutCalibration::None,
                                                                   .m_Wizard = EDV_VrimPrintCutWizard::None,
                                                                   .m_bHpglAutoPrintCut = true,
                                                                   .m_bSaveCutNamesBarcodeFile = true});  // KWCutter
  const bool vexelCut = RegisterCutterFamily(kVrimFamilyVexelCut, {.m_Calibration = EDV_VrimPrintCutCalibration::None,
                                                                   .m_Wizard = EDV_VrimPrintCutWizard::None,
                                                                   .m_bHpglAutoPrintCut = true,
                                                                   .m_bFifteenInchMat = true});  // VexelCut
  return westvale && kwCutter && vexelCut;
}
