#include "cutters/models/CDV_VrimCutterSettings_AnaGraph.h"

#include "cutters/models/CDV_VrimHpglRecordTable.h"

const CDV_VrimModelTable& AnaGraphModelTable()
{
    static const CDV_VrimModelTable table = [] {
        TDV_VrimHpglRecordValues v;
        v.features = 0x8007, v.word1 = 0x160fbd7f, v.word2 = 0x240, v.kind = 2, v.commandLanguage = 1;
        v.scorePressure = true;  // the custom cut preset carries the scoring pressure
        v.marks = "CDV_VrimRegMarksTerrak";
        v.laserX = 682, v.laserY = 972;
        v.softwareSpeed = true, v.regMarkType = 1;
        v.kinds = kVrimConnUsb | kVrimConnPrinter;
        v.ports = VrimHpglFivePorts();
        v.flow = 12;
        return MakeHpglRecordTable(v);
    }();
    return table;
}

CDV_VrimCutterSettings_AnaGraph::CDV_VrimCutterSettings_AnaGraph(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimModelSettings<CDV_VrimCutterSettings_Hpgl>(cutter, modelName, AnaGraphModelTable())
{
}

CDV_VrimCutterSettings_AnaGraphAE::CDV_VrimCutterSettings_AnaGraphAE(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_AnaGraph(cutter, modelName)
{
}

CDV_VrimCutterSettings_AnaGraphAEE::CDV_VrimCutterSettings_AnaGraphAEE(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_AnaGraph(cutter, modelName)
{
}
