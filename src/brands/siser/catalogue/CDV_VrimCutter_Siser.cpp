/*
 * Describes the Siser models in one table row, builds the cutter from it and registers both the
 * constructor and the traits. The code 117 appears in the row and in the traits registration, and
 * the two must agree.
 */
#include "brands/siser/internal/CDV_VrimCutter_Siser.h"

#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/models/CDV_VrimCutterSettings_SkyCut.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "transport/CDV_VrimDevicePort.h"

namespace {

const TDV_VrimFamilyRow& SiserCatalogueRow()
{
  // Built on the first call and kept until the program ends, so the reference given to the base
  // class stays valid.
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = VrimIdentityRow(117, "Siser", "siser", VrimDeviceOf<EDV_VrimDeviceClass::Siser>, 33);
    r.m_nOriginCorner = 2;
    r.m_SpeedRange = TDV_VrimValueRange{1, 12};
    r.m_ForceRange = TDV_VrimValueRange{1, 160};
    r.m_vecUsbIds = {{0x0483, 0x5750}};
    r.m_vecRecords = {{"Juliet", VrimMakeSettings<CDV_VrimCutterSettings_SkyCutSiser>},
                      {"Romeo", VrimMakeSettings<CDV_VrimCutterSettings_SkyCutSiser>}};
    // These are indexes into m_vecRecords, 0 for Juliet and 1 for Romeo, so reordering the records
    // changes their meaning.
    r.m_vecRegistration = {0, 1};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_Siser::CDV_VrimCutter_Siser() : CDV_VrimTableCutter(SiserCatalogueRow()) {}

bool CDV_VrimCutter_Siser::AddUsbIds(CDV_VrimUsbIdList* list)
{
  for (const auto& [vendor, product] : GetFamilyRow().m_vecUsbIds)
    AddUsbIdRecord(list, vendor, product);
  return true;
}

void CDV_VrimCutter_Siser::FlipOrigin(double& x, double& y)
{
  const CDV_VrimPageRotation& page = GetPageRotation();
  // x is overwritten before y is computed, so the old value is kept. With 1000 units per inch and
  // a 12 by 10 page, (100, 200) becomes (11800, 100) when turned and (11900, 9800) otherwise.
  const double oldX = x;
  if (page.m_nRotation != 0)
  {
    x = GetUnitsX() * page.m_dWidth - y;
    y = oldX;
  }
  else
  {
    x = GetUnitsX() * page.m_dWidth - oldX;
    y = GetUnitsY() * page.m_dHeight - y;
  }
}

bool RegisterSiserCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Siser(); });
  return RegisterCutterFamily(117, {.m_Frame = EDV_VrimPreviewFrame::Siser,
                                    .m_Calibration = EDV_VrimPrintCutCalibration::None,
                                    .m_Wizard = EDV_VrimPrintCutWizard::None,
                                    .m_bHpglAutoPrintCut = true,
                                    .m_PreviewOrigin = EDV_VrimPreviewOrigin::Corner2FeedsFromFar});
}
