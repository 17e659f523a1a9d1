#include "cutters/internal/families/CDV_VrimCutter_Copam.h"

#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/internal/families/CDV_VrimFamilyRowMaking.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Bridge.h"

namespace {

const TDV_VrimFamilyRow& CopamRow()
{
  static const TDV_VrimFamilyRow row = VrimListedFamilyRow(
      21, "Copam", "copam", VrimDeviceOf<EDV_VrimDeviceClass::Copam>, 3, 102,
      {VrimRecordRow<CDV_VrimCutterSettings_Copam>("Copam"), VrimRecordRow<CDV_VrimCutterSettings_CopamCP>("CP")});
  return row;
}

}  // namespace

CDV_VrimCutter_Copam::CDV_VrimCutter_Copam() : CDV_VrimTableCutter(CopamRow()) {}

void CDV_VrimCutter_Copam::TransformToDevice(double x, double y, double& dx, double& dy)
{
  VrimFourPointTransformToDevice(*this, m_FourPoint, x, y, dx, dy);
}

void RegisterCopamFamilyTraits()
{
  RegisterCutterFamily(21, TDV_VrimFamilyTraits{});  // Copam
}
