#include "cutters/models/CDV_VrimCutterSettings_MyCut.h"

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

namespace {

const CDV_VrimModelTable& MyCutTable()
{
  static const CDV_VrimModelTable table = [] {
    TDV_VrimModelConstants c;
    c.features = 0x4008007, c.word1 = 0x102fad7f, c.word2 = 0x40, c.kind = 0x10008;
    c.commandLanguage = 2, c.scanAnyLayout = true;
    TDV_VrimHpglDefaults d;
    d.softwareSpeed = 1, d.regMarkType = 3;
    d.kinds = kVrimConnUsb | kVrimConnSerial | kVrimConnBluetooth | kVrimConnTcp | kVrimConnPrinter;
    d.last = kVrimLastSerial;
    d.ports = VrimPortsWithTcp(VrimHpglFivePorts());
    d.baud = 38400, d.flow = 8, d.tcp = 9100;
    return VrimMakeTable(c, VrimHpglDefaultRows(d), EDV_VrimRegMarksClass::AutoScanGaldor, 2);
  }();
  return table;
}

}  // namespace

CDV_VrimCutterSettings_MyCut::CDV_VrimCutterSettings_MyCut(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimModelSettings<CDV_VrimCutterSettings_Hpgl>(cutter, modelName, MyCutTable()),
      m_pMarks2(CreateRegMarks(EDV_VrimRegMarksClass::AutoScanCircleGaldor, cutter))
{
}

CDV_VrimCutterSettings_MyCut::~CDV_VrimCutterSettings_MyCut() = default;

CDV_VrimRegMarksBase* CDV_VrimCutterSettings_MyCut::GetRegMarks()
{
  return m_nRegMarkType == kVrimMarks4c ? m_pMarks2.get() : m_pMarks.get();
}
