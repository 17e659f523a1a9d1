#include "cutters/internal/families/CDV_VrimCutter_Bren.h"

#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include <string>

#include "transport/CDV_VrimDevicePort.h"
#include "cutters/internal/families/CDV_VrimFamilyRowMaking.h"
#include "cutters/models/CDV_VrimCutterSettings_VzkKarvexV.h"
#include "foundation/CDV_NumberText.h"

namespace {

const TDV_VrimFamilyRow& BrenRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = VrimListedFamilyRow(17, "Bren", "bren", VrimDeviceOf<EDV_VrimDeviceClass::Vzk>, 3, 33,
                                              {VrimRecordRow<CDV_VrimCutterSettings_VzkKarvexV>("Razor")});
    r.m_SpeedRange = TDV_VrimValueRange{1, 51};
    r.m_ForceRange = TDV_VrimValueRange{1, 120};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_Bren::CDV_VrimCutter_Bren() : CDV_VrimTableCutter(BrenRow()) {}

bool CDV_VrimCutter_Bren::AddUsbIds(CDV_VrimUsbIdList* list)
{
  AddUsbIdRecord(list, 0x0F0B, 0x801F);
  AddUsbIdRecord(list, 0x0F0B, 0x001F);
  return true;
}

void CDV_VrimCutter_Bren::FormatSpeed(int64_t value, CDV_String& out)
{
  out.Assign((Int64ToText(value * 3) + " cm/s").c_str());
}

void CDV_VrimCutter_Bren::FormatForce(int64_t value, CDV_String& out)
{
  out.Assign((Int64ToText(value * 5) + " g").c_str());
}

void RegisterBrenFamilyTraits()
{
  RegisterCutterFamily(kVrimFamilyBren, {.m_Calibration = EDV_VrimPrintCutCalibration::None,
                                         .m_Wizard = EDV_VrimPrintCutWizard::Terrak,
                                         .m_AutoMark = EDV_VrimAutoMarkCalibration::Terrak,
                                         .m_AutoPrintCutWindow = EDV_VrimAutoPrintCutWindow::Vzk});  // Bren
}
