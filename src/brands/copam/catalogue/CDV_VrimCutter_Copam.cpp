#include "brands/copam/internal/CDV_VrimCutter_Copam.h"

#include "brands/copam/internal/CDV_VrimCutterSettings_Copam.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"

namespace {

const TDV_VrimFamilyRow& CopamFamilyRow()
{
  static const TDV_VrimFamilyRow row = VrimFamilyRow(
      21, "Copam", "copam", VrimDeviceOf<EDV_VrimDeviceClass::Copam>, 102, 3, std::nullopt, std::nullopt,
      {VrimRecord<CDV_VrimCutterSettings_Copam>("Copam"), VrimRecord<CDV_VrimCutterSettings_CopamCP>("CP")});
  return row;
}

}  // namespace

CDV_VrimCutter_Copam::CDV_VrimCutter_Copam() : CDV_VrimTableCutter(CopamFamilyRow()) {}

void CDV_VrimCutter_Copam::TransformToDevice(double x, double y, double& dx, double& dy)
{
  VrimFourPointTransformToDevice(*this, m_FourPoint, x, y, dx, dy);
}

bool RegisterCopamCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Copam(); });
  return RegisterCutterFamily(21, TDV_VrimFamilyTraits{});  // Copam
}
