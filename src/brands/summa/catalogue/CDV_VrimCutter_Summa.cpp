/*
 * Describes the Summa family through a catalogue row and the scales between user steps and device
 * values. The range methods limit the steps, the conversion pairs map them to mm/s and grams and
 * back, and the format methods go through the same conversions, so the text follows the scale.
 */
#include "brands/summa/internal/CDV_VrimCutter_Summa.h"

#include <string>

#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"
#include "cutters/models/CDV_VrimCutterSettings_Summa.h"
#include "foundation/CDV_NumberText.h"

namespace {

const TDV_VrimFamilyRow& SummaCatalogueRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r =
        VrimWithUnlistedFallback(VrimFamilyRow(126, "Summa", "summa", VrimDeviceOf<EDV_VrimDeviceClass::Summa>, 99, 3,
                                               TDV_VrimValueRange{1, 9}, TDV_VrimValueRange{1, 80},
                                               {VrimRecord<CDV_VrimCutterSettings_SummaHpgl>("Summa HPGL"),
                                                VrimRecord<CDV_VrimCutterSettings_SummaDmpl>("Summa DMPL"),
                                                VrimRecord<CDV_VrimCutterSettings_SummaD60>("D")}),
                                 VrimRecord<CDV_VrimCutterSettings_Summa>("Summa"));
    r.m_bFallbackKeepsConstructorValues = true;
    return r;
  }();
  return row;
}

// The index at which the wider ranges apply.
constexpr int64_t kWideIndex = 3;

}  // namespace

CDV_VrimCutter_Summa::CDV_VrimCutter_Summa() : CDV_VrimTableCutter(SummaCatalogueRow()) {}

void CDV_VrimCutter_Summa::GetSpeedRange(int64_t& min, int64_t& max)
{
  min = 1;
  // The top step 9 stands for 800 mm/s, and 11 for 1000 mm/s.
  max = m_nSubModelIndex == kWideIndex ? 11 : 9;
}

void CDV_VrimCutter_Summa::GetForceRange(int64_t& min, int64_t& max)
{
  min = 1;
  // The top step 80 stands for 400 g, and 120 for 600 g.
  max = m_nSubModelIndex == kWideIndex ? 120 : 80;
}

int64_t CDV_VrimCutter_Summa::SpeedToDevice(int64_t value)
{
  // Step 1 needs its own value because the formula would give 0 for it. Step 2 gives 100 and step
  // 9 gives 800.
  return value == 1 ? 50 : 100 * value - 100;
}
int64_t CDV_VrimCutter_Summa::SpeedFromDevice(int64_t value)
{
  // Integer division drops what lies between steps: 800 and 850 both give 9.
  return value == 50 ? 1 : value / 100 + 1;
}
int64_t CDV_VrimCutter_Summa::ForceToDevice(int64_t value)
{
  return 5 * value;
}
int64_t CDV_VrimCutter_Summa::ForceFromDevice(int64_t value)
{
  // The remainder is dropped, so 400 and 403 both give 80.
  return value / 5;
}

void CDV_VrimCutter_Summa::FormatSpeed(int64_t value, CDV_String& out)
{
  out.Assign((Int64ToText(SpeedToDevice(value)) + "mm/s").c_str());
}

void CDV_VrimCutter_Summa::FormatForce(int64_t value, CDV_String& out)
{
  out.Assign((Int64ToText(ForceToDevice(value)) + "g").c_str());
}

bool RegisterSummaFamilyTraits()
{
  return RegisterCutterFamily(126, {.m_AutoMark = EDV_VrimAutoMarkCalibration::Pelliton, .m_bHpglAutoPrintCut = true});
}
