#include "cutters/models/CDV_VrimCutterSettings_ArtSign.h"

#include "cutters/models/CDV_VrimHpglModelRows.h"

namespace {

using S = CDV_VrimCutterSettings;

const CDV_VrimModelTable& ArtSignTable()
{
    static const CDV_VrimModelTable table = [] {
        TDV_HpglRowValues row;
        row.m_nFeatures = 0x8007;
        row.m_nCapabilities = 0x100f2d7f;
        row.m_nCapabilities2 = 0x40;
        row.m_nKindWord = 2;
        row.m_nCutMode = 1;  // "origin"
        row.m_nRegMarkType = 1;
        row.m_vecPorts = VrimHpglSixPorts();
        row.m_nFlow = 1;
        CDV_VrimModelTable made = MakeHpglModelTable(row, 1, "CDV_VrimRegMarks");
        made.m_vecConstructor.push_back(VrimDefault<int64_t>(0, &S::m_nDefaultBladeOffset, 0));
        made.m_vecConstructor.push_back(VrimDefault<int64_t>(0, &S::m_nDefaultOvercut, 0));
        return made;
    }();
    return table;
}

}  // namespace

CDV_VrimCutterSettings_ArtSign::CDV_VrimCutterSettings_ArtSign(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimModelSettings<CDV_VrimCutterSettings_Hpgl>(cutter, modelName, ArtSignTable())
{
}
