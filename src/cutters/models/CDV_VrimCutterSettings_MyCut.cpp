#include "cutters/models/CDV_VrimCutterSettings_MyCut.h"

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

namespace {

using S = CDV_VrimCutterSettings;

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

const CDV_VrimModelTable& HefeiKaxingTable()
{
  static const CDV_VrimModelTable table = [] {
    TDV_VrimModelConstants c;
    c.features = 0x808007, c.scorePressure = true, c.word1 = 0x162fbd7f, c.word2 = 0x220, c.kind = 8;
    TDV_VrimHpglDefaults d;
    d.kinds = kVrimConnUsb | kVrimConnSerial | kVrimConnPrinter;
    d.last = kVrimLastSerial;
    d.ports = VrimPortsWithTcp(VrimHpglFivePorts());
    d.baud = 38400, d.flow = 12;
    std::vector<CDV_VrimDefaultRow> rows = VrimHpglDefaultRows(d);
    // The second offset pair with the origin offset; the whole job group.
    rows.push_back(VrimDefault<int64_t>(kVrimDefaultsOriginOffset, &S::m_nPositionShiftX, 0));
    rows.push_back(VrimDefault<int64_t>(kVrimDefaultsOriginOffset, &S::m_nPositionShiftY, 0));
    rows.push_back(VrimDefault<int32_t>(kVrimDefaultsJob, &S::m_nAfterCut, 1));
    rows.push_back(VrimDefault<double>(kVrimDefaultsJob, &S::m_dAfterCutAdvance, 1.0));
    for (bool S::*field : {&S::m_bSelectionOnly, &S::m_bMirrorH, &S::m_bMirrorV})
      rows.push_back(VrimDefault<bool>(kVrimDefaultsJob, field, false));
    return VrimMakeTable(c, rows, EDV_VrimRegMarksClass::AutoScanHefeiKaxing, 2);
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

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_HefeiKaxing, CDV_VrimCutterSettings_Hpgl, HefeiKaxingTable())
