#include "cutters/internal/models/CDV_VrimCutterSettings_Janome.h"

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

namespace {

using S = CDV_VrimCutterSettings;

// Gerber's SetDefaults.
TDV_VrimHpglDefaults GerberDefaults(uint64_t kinds)
{
  TDV_VrimHpglDefaults d;
  d.laserX = 572, d.laserY = 952;
  d.kinds = static_cast<int64_t>(kinds);
  return d;
}

const CDV_VrimModelTable& GerberTable()
{
  static const CDV_VrimModelTable table = [] {
    TDV_VrimModelConstants c;
    c.features = 0x5, c.scorePressure = true, c.word1 = 0x120e1d7b, c.word2 = 0x240;
    return VrimMakeTable(c, VrimHpglDefaultRows(GerberDefaults(kVrimConnUsb | kVrimConnSerial | kVrimConnPrinter)),
                         EDV_VrimRegMarksClass::Roland, 2);
  }();
  return table;
}

const CDV_VrimModelTable& JanomeTable()
{
  static const CDV_VrimModelTable table = [] {
    TDV_VrimModelConstants c;
    c.features = 0x800b, c.scorePressure = true, c.word1 = 0x060f3d7b, c.word2 = 0x240, c.kind = 8;
    c.deviceOption = c.mergeJobsPerTool = true;
    c.cutSpeed = 50, c.cutForce = 30, c.penSpeed = 50, c.penForce = 20;
    TDV_VrimHpglDefaults d;
    d.softwareSpeed = 1, d.regMarkType = 3;
    d.kinds = kVrimConnUsb | kVrimConnBluetooth | kVrimConnTcp;
    d.ports = VrimPortsWithTcp(VrimHpglFivePorts());
    d.baud = 38400, d.tcp = 8080;
    CDV_VrimModelTable t = VrimMakeTable(c, VrimHpglDefaultRows(d), EDV_VrimRegMarksClass::Tessun, 1);
    t.m_vecConstructor.push_back(VrimDefault<bool>(0, &S::m_bModelSwitch, true));
    return t;
  }();
  return table;
}

const TDV_VrimModelExtras& JanomeExtras()
{
  static const TDV_VrimModelExtras extras = {{
      {"Cardstock (Medium)", 50, 45, 0, true},
      {"Cardstock (Heavy)", 50, 55},
      {"Craft Foam", 50, 65},
      {"Fabric (Light)", 50, 45},
      {"Fabric (Heavy)", 50, 50},
      {"Magnet", 50, 65},
      {"Paper (Copy/Printer)", 50, 20},
      {"Vellum (Light)", 50, 25},
      {"Vinyl", 50, 45},
      {"Pen", 50, 30, 1, false, true},
  }};
  return extras;
}

}  // namespace

CDV_VrimCutterSettings_JanomeArtisticCut::CDV_VrimCutterSettings_JanomeArtisticCut(CDV_VrimCutter* cutter,
                                                                                   const char* modelName)
    : TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>(cutter, modelName, JanomeTable(), JanomeExtras()),
      m_pMarks2(CreateRegMarks(EDV_VrimRegMarksClass::Standard, cutter))
{
  if (m_pMarks2)
    m_pMarks2->SetDefaults();
}

CDV_VrimCutterSettings_JanomeArtisticCut::~CDV_VrimCutterSettings_JanomeArtisticCut() = default;

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Gerber, CDV_VrimCutterSettings_Hpgl, GerberTable())
