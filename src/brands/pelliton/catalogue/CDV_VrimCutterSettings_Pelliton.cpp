#include "brands/pelliton/internal/CDV_VrimCutterSettings_Pelliton.h"

#include "cutters/models/CDV_VrimHpglRecordTable.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

namespace {

using S = CDV_VrimCutterSettings;

const CDV_VrimModelTable& PellitonTable()
{
  static const CDV_VrimModelTable table = [] {
    TDV_VrimHpglRecordValues v = VrimHpglOriginRow(0x8007, 0x100f2d7f);
    v.commandLanguageDefault = 2;
    v.kinds = kVrimConnUsb | kVrimConnSerial | kVrimConnBluetooth;
    v.last = kVrimLastSerial;
    v.flow = 8;
    return MakeHpglRecordTable(v);
  }();
  return table;
}

const CDV_VrimModelTable& OqxTable()
{
  static const CDV_VrimModelTable table = [] {
    TDV_VrimModelConstants c;
    c.bladeOffset = 15, c.overcut = 51;
    return VrimMakeTable(c, VrimLaserZeroRows(false), std::nullopt, -1, true);
  }();
  return table;
}

const CDV_VrimModelTable& Uqd720Table()
{
  static const CDV_VrimModelTable table = [] {
    TDV_VrimModelConstants c;
    c.scanAnyLayout = true;
    std::vector<CDV_VrimDefaultRow> rows = VrimLaserZeroRows(false);
    rows.push_back(VrimDefault<int32_t>(kVrimDefaultsRegMarkType, &S::m_nRegMarkType, 3));
    for (int64_t S::*field : {&S::m_nUnitsPerInchDefault, &S::m_nUnitsPerInchX, &S::m_nUnitsPerInchY})
      rows.push_back(VrimDefault<int64_t>(kVrimDefaultsUnits, field, 800));
    rows.push_back(VrimLineDefault(kVrimDefaultsLine, CDV_VrimDefaultRow::Target::LineBaud, 38400));
    return VrimMakeTable(c, rows, std::nullopt, 2, true);
  }();
  return table;
}

const CDV_VrimModelTable& TcTable()
{
  static const CDV_VrimModelTable table = [] {
    TDV_VrimModelConstants c;
    c.kind = 8;
    std::vector<CDV_VrimDefaultRow> rows = VrimLaserZeroRows(false);
    for (int64_t S::*field : {&S::m_nUnitsPerInchDefault, &S::m_nUnitsPerInchX, &S::m_nUnitsPerInchY})
      rows.push_back(VrimDefault<int64_t>(kVrimDefaultsUnits, field, 1016));
    return VrimMakeTable(c, rows, std::nullopt, 2, true);
  }();
  return table;
}

}  // namespace

CDV_VrimCutterSettings_Pelliton::CDV_VrimCutterSettings_Pelliton(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimModelSettings<CDV_VrimCutterSettings_Hpgl>(cutter, modelName, PellitonTable()),
      m_pMarks2(CreateRegMarks(EDV_VrimRegMarksClass::AutoScan, cutter))
{
}

CDV_VrimCutterSettings_Pelliton::~CDV_VrimCutterSettings_Pelliton() = default;

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_PellitonOqx, CDV_VrimCutterSettings_Pelliton, OqxTable())

CDV_VrimCutterSettings_PellitonUqd720::CDV_VrimCutterSettings_PellitonUqd720(CDV_VrimCutter* cutter,
                                                                             const char* modelName)
    : TDV_VrimModelSettings<CDV_VrimCutterSettings_Pelliton>(cutter, modelName, Uqd720Table())
{
  if (m_pMarks2)
    m_pMarks2->SetDefaults();
}

CDV_VrimCutterSettings_PellitonTc::CDV_VrimCutterSettings_PellitonTc(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimModelSettings<CDV_VrimCutterSettings_Pelliton>(cutter, modelName, TcTable()),
      m_pMarks3(CreateRegMarks(EDV_VrimRegMarksClass::AutoScanLumaTip3, cutter))
{
}

CDV_VrimCutterSettings_PellitonTc::~CDV_VrimCutterSettings_PellitonTc() = default;

void CDV_VrimCutterSettings_PellitonTc::SetDefaults(uint64_t flags)
{
  TDV_VrimModelSettings<CDV_VrimCutterSettings_Pelliton>::SetDefaults(flags);
  if (m_pMarks3)
    m_pMarks3->SetDefaults();
}
