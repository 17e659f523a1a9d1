#include "cutters/internal/models/CDV_VrimCutterSettings_Graphtec.h"

#include "cutters/internal/models/CDV_VrimModelRows.h"

namespace {

using S = CDV_VrimCutterSettings;

const CDV_VrimModelTable& GraphtecTable()
{
  static const CDV_VrimModelTable table = [] {
    TDV_VrimModelConstants c;
    c.features = 0x200015, c.word1 = 0x160f317b, c.word2 = 0x200, c.kind = 8, c.scorePressure = true;
    c.cutSpeed = 10, c.cutForce = 10, c.penSpeed = 10, c.penForce = 10, c.bladeOffset = 0, c.overcut = 0;
    TDV_VrimHpglDefaults d;
    d.units = 254, d.cbw = 0, d.cma = 0;
    d.commandLanguageDefault = 3;
    d.kinds = kVrimConnUsb | kVrimConnSerial | kVrimConnTcp | kVrimConnPrinter;
    d.ports = VrimPortsWithTcp(VrimHpglSixPorts());
    // The line keeps its base values but for the TCP port.
    d.baud = d.parity = d.flow = d.format = -1;
    d.tcp = 9100;
    CDV_VrimModelTable t = VrimMakeTable(c, VrimHpglDefaultRows(d), EDV_VrimRegMarksClass::Graphtec, 2);
    t.m_vecConstructor.push_back(VrimDefault<bool>(0, &S::m_bShowBladeValues, false));
    t.m_vecConstructor.push_back(VrimDefault<bool>(0, &S::m_bListUserBladePresets, false));
    t.m_vecConstructor.push_back(VrimDefault<bool>(0, &S::m_bNoFc18, true));
    return t;
  }();
  return table;
}

}  // namespace

CDV_VrimCutterSettings_Graphtec::CDV_VrimCutterSettings_Graphtec(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimGpglModelSettings(cutter, modelName, GraphtecTable())
{
  // The record gives itself its own defaults at once; registration repeats them.
  SetDefaults(0xfffff);
  m_bCutAreaIsWholeMat = true;
}
