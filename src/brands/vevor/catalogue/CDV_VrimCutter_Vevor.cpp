/*
 * Defines the two Vevor families: which models each lists, which settings record each model uses
 * and which device drives it. The family rows are built on first use and passed to the cutters'
 * constructors. In the plain family the sub-model index decides both the device and the device
 * model number, so the model list and the index constants must agree. Registration adds the cutter
 * factories first and then the traits under codes 134 and 135.
 */
#include "brands/vevor/internal/CDV_VrimCutter_Vevor.h"

#include "brands/vevor/internal/CDV_VrimCutterSettings_Vevor.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"
#include "cutters/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"
#include "foundation/CDV_NumberText.h"
#include "transport/CDV_VrimDevicePort.h"

namespace {

// Zero-based places in the model list of VevorFamilyRow: "375" is 0, so "KH-A" is 4, "KI" 5,
// "KI-CS" 6 and "TT" 8. A model inserted before one of them shifts these numbers, and also the
// indices 6 and 8 that the Vevor device tests for its dialects.
constexpr int64_t kKhA = 4, kKi = 5, kKiCs = 6, kTt = 8;

// The Saga device for "KH-A" and "KI", the Vevor device for any other.
CDV_VrimDevice* MakeVevorDevice(CDV_VrimCutter* cutter)
{
  // The index is read once, when the device is made; a later change of model needs a new device to
  // switch between the two classes.
  const int64_t index = cutter->m_nSubModelIndex;
  return CreateDeviceOfClass(index == kKhA || index == kKi ? EDV_VrimDeviceClass::Saga : EDV_VrimDeviceClass::Vevor,
                             cutter);
}

const TDV_VrimFamilyRow& VevorFamilyRow()
{
  using Vevor = CDV_VrimCutterSettings_Vevor;
  using Saga = CDV_VrimCutterSettings_Saga;
  // The order of the records defines the sub-model indices. "KH-A" and "KI" take Saga settings
  // here, matching the Saga device that MakeVevorDevice picks for them.
  static const TDV_VrimFamilyRow row = VrimFamilyRow(
      134, "Vevor", "vevor", MakeVevorDevice, 33, 3, std::nullopt, std::nullopt,
      {VrimRecord<Vevor>("375"), VrimRecord<Vevor>("720"), VrimRecord<Vevor>("870"), VrimRecord<Vevor>("1350"),
       VrimRecord<Saga>("KH-A"), VrimRecord<Saga>("KI"), VrimRecord<CDV_VrimCutterSettings_VevorKICS>("KI-CS"),
       VrimRecord<CDV_VrimCutterSettings_VevorSk>("SK"), VrimRecord<CDV_VrimCutterSettings_VevorTT>("TT")});
  return row;
}

const TDV_VrimFamilyRow& SmartFamilyRow()
{
  using Smart = CDV_VrimCutterSettings_VevorSmart;
  static const TDV_VrimFamilyRow row =
      VrimFamilyRow(135, "Vevor Smart", "vevorsmart", VrimDeviceOf<EDV_VrimDeviceClass::VevorSmart>, 104, 0,
                    TDV_VrimValueRange{1, 30}, TDV_VrimValueRange{1, 50},
                    {VrimRecord<Smart>("Smart1"), VrimRecord<Smart>("Smart2"), VrimRecord<Smart>("Smart3"),
                     VrimRecord<Smart>("Smart4")});
  return row;
}

}  // namespace

CDV_VrimCutter_Vevor::CDV_VrimCutter_Vevor() : CDV_VrimTableCutter(VevorFamilyRow()) {}

int64_t CDV_VrimCutter_Vevor::GetDeviceModelIndex()
{
  if (m_nSubModelIndex == kKhA || m_nSubModelIndex == kKi)
    return 1;
  if (m_nSubModelIndex == kKiCs || m_nSubModelIndex == kTt)
    return 6;
  return 0;
}

CDV_VrimCutter_VevorSmart::CDV_VrimCutter_VevorSmart() : CDV_VrimExchangedAxesFamily(SmartFamilyRow()) {}

void CDV_VrimCutter_VevorSmart::FormatSpeed(int64_t value, CDV_String& out)
{
  // Changes the shown text only: a stored 30 reads "300". The Vevor Smart device multiplies by the
  // same ten when it sends a speed, so the two factors must stay equal.
  out.Assign(Int64ToText(10 * value).c_str());
}

void CDV_VrimCutter_VevorSmart::FormatForce(int64_t value, CDV_String& out)
{
  // A stored force of 18 reads "180", the number the device puts into its "FS180;" command.
  out.Assign(Int64ToText(10 * value).c_str());
}

bool RegisterVevorCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Vevor(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_VevorSmart(); });
  // Both results are taken before they are combined, so the Vevor Smart traits are registered even
  // when code 134 was refused.
  const bool vevor = RegisterCutterFamily(134, {.m_Calibration = EDV_VrimPrintCutCalibration::None,
                                                .m_AutoMark = EDV_VrimAutoMarkCalibration::Terrak,
                                                .m_bHpglAutoPrintCut = true});  // Vevor
  const bool smart = RegisterCutterFamily(135, {.m_Frame = EDV_VrimPreviewFrame::VevorSmart1,
                                                .m_bOriginInCorner0 = true,
                                                .m_Calibration = EDV_VrimPrintCutCalibration::None,
                                                .m_AutoMark = EDV_VrimAutoMarkCalibration::Terrak,
                                                .m_bHpglAutoPrintCut = true});  // Vevor Smart
  return vevor && smart;
}
