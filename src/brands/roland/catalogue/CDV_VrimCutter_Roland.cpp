/*
 * Answers a table-driven cutter's questions from two lists, a catalogue row with the settings
 * record of each model and a table with its origin corner and value ranges. The constructor passes
 * the row to the base class, and the corner, speed and force queries go through ModelOf with the
 * current sub-model index. FlipOrigin asks for the corner first, so the chosen model also decides
 * how a point is turned. RegisterRolandCatalogue makes the family known by a constructor and a
 * traits record.
 */
#include "brands/roland/internal/CDV_VrimCutter_Roland.h"

#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/models/CDV_VrimCutterSettings_Roland.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"

namespace {

// Sizes the array and bounds the index test in ModelOf. A shorter list would still compile and end
// in default-valued models.
constexpr int64_t kModelCount = 10;

// Per model index: origin corner, speed range, force range.
struct TDV_RolandModel
{
  int m_nCorner;
  TDV_VrimValueRange m_Speed;
  TDV_VrimValueRange m_Force;
};

// The order is that of m_vecRecords in RolandFamilyRow: index 3 is GR in both. A model added to
// one list has to be added at the same place in the other.
constexpr TDV_RolandModel kModels[kModelCount] = {
    {0, {12, 40}, {1, 255}},   // CAMMJET CJ-500
    {2, {1, 50}, {1, 255}},    // CM
    {2, {1, 50}, {1, 255}},    // CX
    {2, {1, 105}, {20, 600}},  // GR
    {2, {3, 153}, {5, 600}},   // GR2
    {2, {0, 50}, {20, 350}},   // GS
    {2, {1, 85}, {20, 350}},   // GX
    {2, {0, 50}, {1, 255}},    // GX-24
    {2, {1, 50}, {1, 255}},    // PNC
    {0, {12, 40}, {1, 255}},   // STIKA
};
constexpr TDV_RolandModel kOtherIndex = {2, {1, 50}, {1, 255}};

const TDV_VrimFamilyRow& RolandFamilyRow()
{
  // Built on the first call and kept until the program ends, so the reference given to the base
  // constructor stays valid.
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = VrimIdentityRow(100, "Roland", "Roland", VrimDeviceOf<EDV_VrimDeviceClass::Roland>, 82);
    r.m_vecUsbIds = {{0x0B75, 0x0405}};
    r.m_vecRecords = {{"CAMMJET CJ-500", VrimMakeSettings<CDV_VrimCutterSettings_RolandSV>},
                      {"CM", VrimMakeSettings<CDV_VrimCutterSettings_Roland>},
                      {"CX", VrimMakeSettings<CDV_VrimCutterSettings_Roland>},
                      {"GR", VrimMakeSettings<CDV_VrimCutterSettings_RolandGR>},
                      {"GR2", VrimMakeSettings<CDV_VrimCutterSettings_RolandGR2>},
                      {"GS", VrimMakeSettings<CDV_VrimCutterSettings_RolandGS>},
                      {"GX", VrimMakeSettings<CDV_VrimCutterSettings_RolandGX>},
                      {"GX-24", VrimMakeSettings<CDV_VrimCutterSettings_RolandGX24>},
                      {"PNC", VrimMakeSettings<CDV_VrimCutterSettings_Roland>},
                      {"STIKA", VrimMakeSettings<CDV_VrimCutterSettings_RolandSV>}};
    r.m_vecRegistration = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    r.m_nFallback = 6;  // "GX"
    return r;
  }();
  return row;
}

const TDV_RolandModel& ModelOf(int64_t index)
{
  // Indexes such as -1 and 10 get kOtherIndex, so the array is not read outside its ten entries.
  return index >= 0 && index < kModelCount ? kModels[index] : kOtherIndex;
}

}  // namespace

CDV_VrimCutter_Roland::CDV_VrimCutter_Roland() : CDV_VrimTableCutter(RolandFamilyRow()) {}

int CDV_VrimCutter_Roland::GetOriginCorner()
{
  return ModelOf(m_nSubModelIndex).m_nCorner;
}

void CDV_VrimCutter_Roland::GetSpeedRange(int64_t& min, int64_t& max)
{
  const TDV_RolandModel& model = ModelOf(m_nSubModelIndex);
  min = model.m_Speed.m_nMin;
  max = model.m_Speed.m_nMax;
}

void CDV_VrimCutter_Roland::GetForceRange(int64_t& min, int64_t& max)
{
  const TDV_RolandModel& model = ModelOf(m_nSubModelIndex);
  min = model.m_Force.m_nMin;
  max = model.m_Force.m_nMax;
}

// Example with 1000 units on both axes and a page 12 high and 24 wide, at rotation 0: the point
// 1000, 2000 becomes 10000, 23000 for corner 2 and 10000, 1000 for corner 0.
void CDV_VrimCutter_Roland::FlipOrigin(double& x, double& y)
{
  const CDV_VrimPageRotation& page = GetPageRotation();
  const double ux = GetUnitsX();
  const double uy = GetUnitsY();
  // The old values are kept because x is overwritten before y is worked out from it.
  const double oldX = x;
  const double oldY = y;
  if (GetOriginCorner() != 0)
  {
    if (page.m_nRotation == 0)
    {
      x = ux * page.m_dHeight - oldY;
      y = uy * page.m_dWidth - oldX;
    }
    else
    {
      y = uy * page.m_dWidth - oldY;
    }
  }
  else if (page.m_nRotation == 0)
  {
    x = uy * page.m_dHeight - oldY;
    y = oldX;
  }
}

bool RegisterRolandCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Roland(); });
  return RegisterCutterFamily(kVrimFamilyRoland, {.m_CutWindow = EDV_VrimCutWindow::Roland,
                                                  .m_RunSteps = kVrimWindowedRunSteps,
                                                  .m_Frame = EDV_VrimPreviewFrame::Roland,
                                                  .m_Calibration = EDV_VrimPrintCutCalibration::None,
                                                  .m_Wizard = EDV_VrimPrintCutWizard::None,
                                                  .m_bHpglAutoPrintCut = true});  // Roland
}
