#include "cutters/models/CDV_VrimCutterSettings_AnaGraph.h"

#include "cutters/models/CDV_VrimHpglModelRows.h"

const CDV_VrimModelTable& AnaGraphModelTable()
{
    static const CDV_VrimModelTable table = [] {
        TDV_HpglRowValues row;
        row.m_nFeatures = 0x8007;
        row.m_nCapabilities = 0x160fbd7f;
        row.m_nCapabilities2 = 0x240;
        row.m_nKindWord = 2;
        row.m_nCommandLanguage = 1;
        row.m_nLaserX = 682;
        row.m_nLaserY = 972;
        row.m_bSoftwareSpeed = true;
        row.m_nRegMarkType = 1;
        row.m_nConnections = kVrimConnUsb | kVrimConnPrinter;
        row.m_vecPorts = VrimHpglFivePorts();
        row.m_nFlow = 12;
        CDV_VrimModelTable made = MakeHpglModelTable(row, 1, "CDV_VrimRegMarksTerrak");
        // The custom cut preset carries the scoring pressure.
        made.m_vecConstructor.push_back(VrimDefault<bool>(0, &CDV_VrimCutterSettings::m_bCustomScorePressure, true));
        return made;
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
