#include "brands/mimaki/internal/CDV_VrimCutterSettings_Mimaki.h"

#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "cutters/models/CDV_VrimModelRows.h"
#include "foundation/CDV_NumberText.h"

namespace {

using V = TDV_VrimHpglRecordValues;
using S = CDV_VrimCutterSettings;

// The sensor machines' DMPL row with the Mimaki's score pressure, one job per tool, the model
// switch, the network port 11110 and 38400 baud.
V MimakiRow()
{
  V v = VrimHpglSensorDmplRow(0x4008007, 0x162fbd7f,
                              kVrimConnUsb | kVrimConnSerial | kVrimConnBluetooth | kVrimConnTcp | kVrimConnPrinter,
                              EDV_VrimRegMarksClass::AutoScanMimaki);
  v.word2 = 0x240;
  v.scorePressure = true;
  v.moreConstructor.push_back(VrimDefault<bool>(0, &S::m_bOneJobPerTool, true));
  v.moreConstructor.push_back(VrimDefault<bool>(0, &S::m_bModelSwitch, true));
  v.ports = VrimPortsWithTcp(VrimHpglFivePorts());
  v.baud = 38400, v.tcp = 11110;
  return v;
}

}  // namespace

CDV_VrimCutterSettings_Mimaki::CDV_VrimCutterSettings_Mimaki(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_HpglRecord(cutter, modelName, VrimHpglRecordTableOf([] { return MimakiRow(); }))
{
}

void CDV_VrimCutterSettings_Mimaki::GetToolOffsetCommand(CDV_VrimCutterSettingsToolData* tool, CDV_String& out)
{
  const double offset = tool ? tool->m_dBladeOffset : 0.0;
  if (offset == 0.0)
  {
    out.Assign("ZO0.00;");
    return;
  }
  // The offset in millimetres; the device sends the next command right after it.
  out.Assign(FormatCLocale("ZO%.02f", offset / 1016.0 * 25.4).c_str());
}
