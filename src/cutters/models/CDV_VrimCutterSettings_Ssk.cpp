#include "cutters/internal/models/CDV_VrimCutterSettings_Ssk.h"

#include "cutters/CDV_VrimCutter.h"
#include "transport/CDV_VrimDevicePort.h"
#include "cutters/models/CDV_VrimModelRows.h"

namespace {

using S = CDV_VrimCutterSettings;

constexpr int32_t kSskLanguageGpgl = 3;

const CDV_VrimModelTable& SskTable()
{
  static const CDV_VrimModelTable table = [] {
    TDV_VrimModelConstants constants;
    constants.features = 0x200015;
    constants.word1 = 0x60f317b;
    constants.word2 = 0x240;
    constants.kind = 512;
    constants.scorePressure = true;
    constants.cutSpeed = constants.cutForce = constants.penSpeed = constants.penForce = 10;
    constants.bladeOffset = constants.overcut = 0;
    // GPGL at 508 units per inch, no blade compensation; the line configuration is left alone.
    TDV_VrimHpglDefaults defaults;
    defaults.units = 508;
    defaults.cbw = defaults.cma = 0;
    defaults.softwareSpeed = 1;
    defaults.commandLanguageDefault = kSskLanguageGpgl;
    defaults.kinds = kVrimConnUsb | kVrimConnSerial;
    defaults.ports = VrimHpglSixPorts();
    defaults.baud = defaults.parity = defaults.format = defaults.flow = -1;
    CDV_VrimModelTable t = VrimMakeTable(constants, VrimHpglDefaultRows(defaults), EDV_VrimRegMarksClass::Graphtec, 2);
    t.m_vecConstructor.push_back(VrimDefault<bool>(0, &S::m_bShowBladeValues, false));
    t.m_vecConstructor.push_back(VrimDefault<bool>(0, &S::m_bListUserBladePresets, false));
    return t;
  }();
  return table;
}

}  // namespace

CDV_VrimCutterSettings_Ssk::CDV_VrimCutterSettings_Ssk(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimGpglModelSettings(cutter, modelName, SskTable())
{
  // The model's own defaults are in force from here on.
  SetDefaults(kVrimAllDefaults);
  m_bCutAreaIsWholeMat = true;
}
