#include "cutters/internal/families/CDV_VrimCutter_Irvani.h"

#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/models/CDV_VrimCutterSettings_GaldorA.h"
#include "cutters/models/CDV_VrimCutterSettings_GaldorA2.h"
#include "cutters/models/CDV_VrimCutterSettings_GaldorHpgl.h"

namespace {

const TDV_VrimFamilyRow& IrvaniFamilyRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    using Hpgl = CDV_VrimCutterSettings_GaldorHpgl;
    r.m_nCode = 11;
    r.m_pszDisplayName = "Irvani";
    r.m_pszKey = "irvani";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::Galdor>;
    r.m_nMatLogo = 7;
    r.m_SpeedRange = TDV_VrimValueRange{0, 200};
    r.m_ForceRange = TDV_VrimValueRange{1, 255};
    r.m_vecRecords = {{"C-L", VrimMakeSettings<Hpgl>},
                      {"A", VrimMakeSettings<CDV_VrimCutterSettings_GaldorA>},
                      {"A2", VrimMakeSettings<CDV_VrimCutterSettings_GaldorA2>},
                      {"C-AX", VrimMakeSettings<Hpgl>},
                      {"CS-LX", VrimMakeSettings<Hpgl>},
                      {"E-AX", VrimMakeSettings<Hpgl>},
                      {"E-XL", VrimMakeSettings<Hpgl>},
                      {"ES-LX", VrimMakeSettings<Hpgl>}};
    r.m_vecRegistration = {1, 2, 3, 0, 4, 5, 6, 7};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_Irvani::CDV_VrimCutter_Irvani() : CDV_VrimTableCutter(IrvaniFamilyRow()) {}

void RegisterIrvaniFamilyTraits()
{
  RegisterCutterFamily(11,
                       {.m_AutoMark = EDV_VrimAutoMarkCalibration::Pelliton, .m_bHpglAutoPrintCut = true});  // Irvani
}
