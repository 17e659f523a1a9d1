/*
 * Puts the Likcut family into the cutter catalogue: its row of sub-models and ranges, its display
 * of levels and its origin change. RegisterLikCutCatalogue stores a maker for the family object
 * and a traits record; both rest on the code 69.
 */
#include "brands/likcut/internal/CDV_VrimCutter_LikCut.h"

#include <string>
#include <utility>

#include "brands/likcut/internal/CDV_VrimCutterSettings_LikCut.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "foundation/CDV_NumberText.h"

namespace {

const TDV_VrimFamilyRow& LikCutFamilyRow()
{
  // Built by the lambda on the first call and kept for the whole run, so the reference passed to
  // the family's base class stays valid.
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 69;
    r.m_pszDisplayName = "Likcut";
    r.m_pszKey = "likcut";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::LikCut>;
    r.m_nOriginCorner = 0;
    r.m_nMatLogo = 33;
    r.m_SpeedRange = TDV_VrimValueRange{1, 17};
    r.m_ForceRange = TDV_VrimValueRange{1, 200};
    // "S31" answers only the indexes outside the list.
    r.m_vecRecords = {{"S31", VrimMakeSettings<CDV_VrimCutterSettings_LikCut>},
                      {"S41", VrimMakeSettings<CDV_VrimCutterSettings_LikCutS41>},
                      {"S501", VrimMakeSettings<CDV_VrimCutterSettings_LikCutS501>}};
    // Positions in m_vecRecords: 1 is S41 and 2 is S501, while the fallback 0 is S31. Reordering
    // the records means changing these numbers too.
    r.m_vecRegistration = {1, 2};
    r.m_nFallback = 0;
    return r;
  }();
  return row;
}

// Five times the level, as the machine's panel shows it.
void AssignFiveTimes(CDV_String& out, int64_t value)
{
  // Over the family's ranges, speed levels 1 to 17 read 5 to 85 and force levels 1 to 200 read 5
  // to 1000.
  const std::string text = Int64ToText(5 * value);
  out.Assign(text.c_str());
}

}  // namespace

CDV_VrimCutter_LikCut::CDV_VrimCutter_LikCut()
    : CDV_VrimOwnUsbIdsFamily(LikCutFamilyRow(), {{0x0483, 0x5750}, {0x1A86, 0x7523}})
{
}

void CDV_VrimCutter_LikCut::FormatSpeed(int64_t value, CDV_String& out)
{
  AssignFiveTimes(out, value);
}

void CDV_VrimCutter_LikCut::FormatForce(int64_t value, CDV_String& out)
{
  AssignFiveTimes(out, value);
}

void CDV_VrimCutter_LikCut::FlipOrigin(double& x, double& y)
{
  const CDV_VrimPageRotation& mat = GetPageRotation();
  // Either branch undoes itself when applied twice. With a mat height of 12 and 1016 units, an x
  // of 1000 on a rotated mat becomes 12192 - 1000 = 11192, and y stays.
  if (mat.m_nRotation == 0)
    std::swap(x, y);
  else
    x = mat.m_dHeight * GetUnitsX() - x;
}

bool RegisterLikCutCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_LikCut(); });
  // The code must equal m_nCode in the family row. The result speaks for the traits record alone.
  return RegisterCutterFamily(69, {.m_Frame = EDV_VrimPreviewFrame::Zumbra,
                                   .m_bOriginInCorner0 = true,
                                   .m_Calibration = EDV_VrimPrintCutCalibration::None,
                                   .m_Wizard = EDV_VrimPrintCutWizard::None,
                                   .m_AutoMark = EDV_VrimAutoMarkCalibration::Terrak,
                                   .m_bHpglAutoPrintCut = true});
}
