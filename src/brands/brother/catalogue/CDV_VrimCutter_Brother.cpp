/*
 * Describes the single Brother machine to the catalogue and turns coordinates to suit its origin.
 * The row is built once and shared, and registration adds first the constructor and then the
 * traits.
 */
#include "brands/brother/internal/CDV_VrimCutter_Brother.h"

#include "brands/brother/internal/CDV_VrimCutterSettings_Brother.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "ui/CDV_ControlDropList.h"

namespace {

const TDV_VrimFamilyRow& BrotherRow()
{
  static const TDV_VrimFamilyRow row = VrimFamilyRow(
      19, "Brother", "brother", VrimDeviceOf<EDV_VrimDeviceClass::Brother>, 12, 0, TDV_VrimValueRange{0, 200},
      TDV_VrimValueRange{1, 255}, {VrimRecord<CDV_VrimCutterSettings_Brother>("Brother")});
  return row;
}

void FillOneEntry(CDV_ControlDropList* list, const char* entry)
{
  if (!list)
    return;
  // The list is emptied first, so filling it again does not repeat the entry.
  list->ResetContent();
  list->AddString(entry, false);
}

}  // namespace

CDV_VrimCutter_Brother::CDV_VrimCutter_Brother() : CDV_VrimTableCutter(BrotherRow()) {}

void CDV_VrimCutter_Brother::FillModelDropList(CDV_ControlDropList* list)
{
  FillOneEntry(list, "ScanNCut");
}

void CDV_VrimCutter_Brother::FlipOrigin(double& x, double& y)
{
  const CDV_VrimPageRotation& page = GetPageRotation();
  if (page.m_nRotation != 0)
    return;
  // x is overwritten before y is worked out, so its old value must be kept. With 96 units per inch
  // and a mat height of 12, (10, 20) becomes (1152 - 20, 10) = (1132, 10).
  const double oldX = x;
  x = GetUnitsX() * page.m_dHeight - y;
  y = oldX;
}

bool RegisterBrotherCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Brother(); });
  return RegisterCutterFamily(kVrimFamilyBrother, {.m_Calibration = EDV_VrimPrintCutCalibration::None,
                                                   .m_Wizard = EDV_VrimPrintCutWizard::None,
                                                   .m_AddedNotice = EDV_VrimAddedCutterNotice::Brother});  // Brother
}
