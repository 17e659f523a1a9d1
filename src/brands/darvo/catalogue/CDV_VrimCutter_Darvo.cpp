#include "brands/darvo/internal/CDV_VrimCutter_Darvo.h"

#include "brands/darvo/internal/CDV_VrimCutterSettings_Darvo.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"

namespace {

const TDV_VrimFamilyRow& DarvoFamilyRow()
{
  static const TDV_VrimFamilyRow row =
      VrimFamilyRow(48, "Darvo", "darvo", VrimDeviceOf<EDV_VrimDeviceClass::Darvo>, 27, 3, TDV_VrimValueRange{0, 200},
                    TDV_VrimValueRange{1, 255}, {VrimRecord<CDV_VrimCutterSettings_DarvoSL>("DARVO-SL")});
  return row;
}

}  // namespace

CDV_VrimCutter_Darvo::CDV_VrimCutter_Darvo() : CDV_VrimTableCutter(DarvoFamilyRow()) {}

bool RegisterDarvoCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Darvo(); });
  return RegisterCutterFamily(
      48, {.m_AutoMark = EDV_VrimAutoMarkCalibration::Pelliton, .m_bHpglAutoPrintCut = true});  // Darvo
}
