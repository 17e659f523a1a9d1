/*
 * Describes a family of two models in one catalogue row and chooses the point conversion by model.
 * TransformToDevice sends index 1 through the four-point correction held in m_FourPoint and leaves
 * other indexes to the base cutter.
 */
#include "brands/saga/internal/CDV_VrimCutter_Saga.h"

#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"
#include "cutters/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"

namespace {

// The position of "Rido RIVA" in m_vecRecords; it has to change with that list, or the wrong model
// gets the four-point correction.
constexpr int64_t kRidoRiva = 1;

const TDV_VrimFamilyRow& SagaCatalogueRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = VrimIdentityRow(101, "Saga", "saga", VrimDeviceOf<EDV_VrimDeviceClass::Saga>, 83);
    // The ranges belong to the row, not to a record, so both models share them.
    r.m_SpeedRange = TDV_VrimValueRange{1, 19};
    r.m_ForceRange = TDV_VrimValueRange{1, 255};
    r.m_pszSpeedUnit = "mm/s";
    r.m_vecRecords = {{"Saga", VrimMakeSettings<CDV_VrimCutterSettings_Saga>},
                      {"Rido RIVA", VrimMakeSettings<CDV_VrimCutterSettings_SagaArms>}};
    r.m_vecRegistration = {0, 1};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_Saga::CDV_VrimCutter_Saga() : CDV_VrimTableCutter(SagaCatalogueRow()) {}

void CDV_VrimCutter_Saga::TransformToDevice(double x, double y, double& dx, double& dy)
{
  if (m_nSubModelIndex != kRidoRiva)
    return CDV_VrimCutter::TransformToDevice(x, y, dx, dy);
  VrimFourPointTransformToDevice(*this, m_FourPoint, x, y, dx, dy);
}

bool RegisterSagaCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Saga(); });
  return RegisterCutterFamily(101, {.m_AutoMark = EDV_VrimAutoMarkCalibration::Terrak, .m_bHpglAutoPrintCut = true});
}
