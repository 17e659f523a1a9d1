#include "cutters/internal/models/CDV_VrimCutterSettings_ArtSign.h"

#include "cutters/models/CDV_VrimHpglRecordTable.h"

namespace {

const CDV_VrimModelTable& ArtSignTable()
{
    static const CDV_VrimModelTable table = [] {
        // The origin brand row without the laser offset.
        TDV_VrimHpglRecordValues v = VrimHpglOriginRow(0x8007, 0x100f2d7f);
        v.bladeOffset = v.overcut = 0;
        v.laserX = v.laserY = 0;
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
