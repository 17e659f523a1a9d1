#include "cutters/internal/models/CDV_VrimCutterSettings_AnaGraph.h"

#include "cutters/models/CDV_VrimHpglRecordTable.h"

const CDV_VrimModelTable& AnaGraphModelTable()
{
  static const CDV_VrimModelTable table = [] {
    return MakeHpglRecordTable(VrimHpglLaserRow(1, 1016, kVrimConnUsb | kVrimConnPrinter, 9600, 12));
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
