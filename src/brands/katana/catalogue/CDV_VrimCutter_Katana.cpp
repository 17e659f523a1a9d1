#include "brands/katana/internal/CDV_VrimCutter_Katana.h"

#include "brands/katana/internal/CDV_VrimCutterSettings_Katana.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

namespace {

const TDV_VrimFamilyRow& KatanaRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 62;
    r.m_pszDisplayName = "Katana";
    r.m_pszKey = "katana";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::Katana>;
    r.m_nOriginCorner = 3;
    r.m_nMatLogo = 52;
    r.m_SpeedRange = TDV_VrimValueRange{0, 127};
    r.m_ForceRange = TDV_VrimValueRange{1, 255};
    r.m_vecRecords = {{"Katana", VrimMakeSettings<CDV_VrimCutterSettings_Katana>}};
    // Not registered: the table gives it its full defaults as the record of every index.
    r.m_nFallback = 0;
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_Katana::CDV_VrimCutter_Katana() : CDV_VrimOneNameCutter(KatanaRow(), "BYF")
{
  // Among the records (its preferences are kept), without a name in the model list.
  m_vecSettings.push_back(GetRecord(0));
  m_pMarks.reset(CreateRegMarks(EDV_VrimRegMarksClass::Standard, this));
  if (m_pMarks)
    m_pMarks->SetDefaults();
}

CDV_VrimCutter_Katana::~CDV_VrimCutter_Katana() = default;

bool RegisterKatanaCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Katana(); });
  return RegisterCutterFamily(
      62, {.m_Calibration = EDV_VrimPrintCutCalibration::None, .m_Wizard = EDV_VrimPrintCutWizard::None});  // Katana
}
