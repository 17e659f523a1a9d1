#include "cutters/models/CDV_VrimCutterSettings_Pelliton.h"

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

namespace {

using S = CDV_VrimCutterSettings;

TDV_VrimHpglRecordValues Pelliton()
{
    TDV_VrimHpglRecordValues v = VrimHpglOriginRow(0x8007, 0x100f2d7f);
    v.commandLanguageDefault = 2;
    v.kinds = kVrimConnUsb | kVrimConnSerial | kVrimConnBluetooth;
    v.last = kVrimLastSerial;
    v.flow = 8;
    return v;
}

std::vector<CDV_VrimDefaultRow> UnitsRows(int64_t units)
{
    std::vector<CDV_VrimDefaultRow> rows;
    for (int64_t S::*field : {&S::m_nUnitsPerInchDefault, &S::m_nUnitsPerInchX, &S::m_nUnitsPerInchY})
        rows.push_back(VrimDefault<int64_t>(kVrimDefaultsUnits, field, units));
    return rows;
}

CDV_VrimModelTable Uqd720Table()
{
    std::vector<CDV_VrimDefaultRow> rows = UnitsRows(800);
    rows.push_back(VrimDefault<int32_t>(kVrimDefaultsRegMarkType, &S::m_nRegMarkType, 3));
    rows.push_back(VrimLineDefault(kVrimDefaultsLine, CDV_VrimDefaultRow::Target::LineBaud, 38400));
    return VrimSubModelTable(false, rows, {VrimDefault<bool>(0, &S::m_bScanAnyLayout, true)}, 2);
}

}  // namespace

CDV_VrimCutterSettings_Pelliton::CDV_VrimCutterSettings_Pelliton(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimModelSettings<CDV_VrimCutterSettings_Hpgl>(cutter, modelName,
                                                         VRIM_STATIC_TABLE(MakeHpglRecordTable(Pelliton()))),
      m_pMarks2(CreateRegMarks("CDV_VrimRegMarks_AutoScan", cutter))
{
}

CDV_VrimCutterSettings_Pelliton::~CDV_VrimCutterSettings_Pelliton() = default;

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_PellitonOqx, CDV_VrimCutterSettings_Pelliton,
                      VrimSubModelTable(false, {},
                                        {VrimDefault<int64_t>(0, &S::m_nDefaultBladeOffset, 15),
                                         VrimDefault<int64_t>(0, &S::m_nDefaultOvercut, 51)}))

CDV_VrimCutterSettings_PellitonUqd720::CDV_VrimCutterSettings_PellitonUqd720(CDV_VrimCutter* cutter,
                                                                             const char* modelName)
    : TDV_VrimModelSettings<CDV_VrimCutterSettings_Pelliton>(cutter, modelName, VRIM_STATIC_TABLE(Uqd720Table()))
{
    if (m_pMarks2)
        m_pMarks2->SetDefaults();
}

CDV_VrimCutterSettings_PellitonTc::CDV_VrimCutterSettings_PellitonTc(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimModelSettings<CDV_VrimCutterSettings_Pelliton>(cutter, modelName, VRIM_STATIC_TABLE(
          VrimSubModelTable(false, UnitsRows(1016), {VrimDefault<uint64_t>(0, &S::m_nModelFlags, 8)}, 2))),
      m_pMarks3(CreateRegMarks("CDV_VrimRegMarks_AutoScanLumaTip3", cutter))
{
}

CDV_VrimCutterSettings_PellitonTc::~CDV_VrimCutterSettings_PellitonTc() = default;

void CDV_VrimCutterSettings_PellitonTc::SetDefaults(uint64_t flags)
{
    TDV_VrimModelSettings<CDV_VrimCutterSettings_Pelliton>::SetDefaults(flags);
    if (m_pMarks3)
        m_pMarks3->SetDefaults();
}
