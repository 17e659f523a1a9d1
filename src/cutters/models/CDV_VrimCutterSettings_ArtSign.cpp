#include "cutters/models/CDV_VrimCutterSettings_ArtSign.h"

#include "cutters/models/CDV_VrimHpglRecordTable.h"

namespace {

const CDV_VrimModelTable& ArtSignTable()
{
    static const CDV_VrimModelTable table = [] {
        TDV_VrimHpglRecordValues v;
        v.features = 0x8007, v.word1 = 0x100f2d7f, v.word2 = 0x40, v.kind = 2;
        v.bladeOffset = v.overcut = 0;
        v.marks = "CDV_VrimRegMarks";
        v.cutMode = 1;  // "origin"
        v.regMarkType = 1;
        v.ports = VrimHpglSixPorts();
        v.flow = 1;
        return MakeHpglRecordTable(v);
    }();
    return table;
}

}  // namespace

CDV_VrimCutterSettings_ArtSign::CDV_VrimCutterSettings_ArtSign(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimModelSettings<CDV_VrimCutterSettings_Hpgl>(cutter, modelName, ArtSignTable())
{
}
