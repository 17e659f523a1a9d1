#include "cutters/models/CDV_VrimCutterSettings_Gazelle.h"

namespace {

TDV_VrimModelExtras GazelleStyleExtras(bool penIsDraw)
{
    TDV_VrimModelExtras extras;
    extras.presets = {
        {"Copy Paper", 2, 2, true},
        {"Construction Paper", 2, 4},
        {"Cardstock", 1, 5},
        {"Vellum", 2, 3},
        {"Vinyl", 2, 2},
        {"Pen", 2, 2, false, penIsDraw},
    };
    extras.lastCutTakesPenHolder = true;
    extras.dataAndStopBitsOnly = true;
    extras.readTimeout = 500;
    extras.writeTimeout = 0;
    extras.further3 = 500;
    return extras;
}

}  // namespace

CDV_VrimModelTable VrimGazelleStyleTable(uint64_t word1, uint64_t word2)
{
    TDV_VrimHpglRecordValues v;
    v.features = 0x8005, v.word1 = word1, v.word2 = word2;
    v.cutSpeed = 2, v.cutForce = 2, v.penSpeed = 2, v.penForce = 2;
    v.marks = "CDV_VrimRegMarksGazelle";
    v.laserX = 750, v.laserY = 500;
    v.units = 1000;
    v.kinds = kVrimConnUsb | kVrimConnPrinter;
    v.ports = VrimHpglFivePorts();
    v.flow = 0;
    CDV_VrimModelTable table = MakeHpglRecordTable(v);
    // The packed word is not written whole: the extras set its data and stop bits.
    VrimEraseRows(table.m_vecDefaults, [](const CDV_VrimDefaultRow& row) {
        return row.m_eTarget == CDV_VrimDefaultRow::Target::LineFormat;
    });
    return table;
}

const TDV_VrimModelExtras& VrimGazelleStyleExtras(bool penIsDraw)
{
    static const TDV_VrimModelExtras cutPen = GazelleStyleExtras(false);
    static const TDV_VrimModelExtras drawPen = GazelleStyleExtras(true);
    return penIsDraw ? drawPen : cutPen;
}

CDV_VrimCutterSettings_Gazelle::CDV_VrimCutterSettings_Gazelle(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>(cutter, modelName,
                                                       VRIM_STATIC_TABLE(VrimGazelleStyleTable(0x000e2d7b, 0x40)),
                                                       VrimGazelleStyleExtras(false))
{
}
