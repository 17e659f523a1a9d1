#include "cutters/models/CDV_VrimCutterSettings_MyCut.h"

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

namespace {

using S = CDV_VrimCutterSettings;

TDV_VrimHpglRecordValues MyCut()
{
    TDV_VrimHpglRecordValues v;
    v.features = 0x4008007, v.word1 = 0x102fad7f, v.word2 = 0x40, v.kind = 0x10008, v.commandLanguage = 2;
    v.moreConstructor = {VrimDefault<bool>(0, &S::m_bScanAnyLayout, true)};
    v.marks = "CDV_VrimRegMarks_AutoScanGaldor";
    v.regMarkMode = 2;
    v.softwareSpeed = true, v.regMarkType = 3;
    v.kinds = kVrimConnUsb | kVrimConnSerial | kVrimConnBluetooth | kVrimConnTcp | kVrimConnPrinter;
    v.last = kVrimLastSerial;
    v.ports = VrimPortsWithTcp(VrimHpglFivePorts());
    v.baud = 38400, v.flow = 8, v.tcp = 9100;
    return v;
}

TDV_VrimHpglRecordValues HefeiKaxing()
{
    TDV_VrimHpglRecordValues v;
    v.features = 0x808007, v.scorePressure = true, v.word1 = 0x162fbd7f, v.word2 = 0x220, v.kind = 8;
    v.marks = "CDV_VrimRegMarks_AutoScanHefeiKaxing";
    v.regMarkMode = 2;
    v.kinds = kVrimConnUsb | kVrimConnSerial | kVrimConnPrinter;
    v.last = kVrimLastSerial;
    v.ports = VrimPortsWithTcp(VrimHpglFivePorts());
    v.baud = 38400, v.flow = 12;
    // The second offset pair with the origin offset; the whole job group.
    v.moreDefaults = {
        VrimDefault<int64_t>(kVrimDefaultsOriginOffset, &S::m_nPositionShiftX, 0),
        VrimDefault<int64_t>(kVrimDefaultsOriginOffset, &S::m_nPositionShiftY, 0),
        VrimDefault<int32_t>(kVrimDefaultsJob, &S::m_nAfterCut, 1),
        VrimDefault<double>(kVrimDefaultsJob, &S::m_dAfterCutAdvance, 1.0),
    };
    for (bool S::*field : {&S::m_bSelectionOnly, &S::m_bMirrorH, &S::m_bMirrorV})
        v.moreDefaults.push_back(VrimDefault<bool>(kVrimDefaultsJob, field, false));
    return v;
}

}  // namespace

CDV_VrimCutterSettings_MyCut::CDV_VrimCutterSettings_MyCut(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimModelSettings<CDV_VrimCutterSettings_Hpgl>(cutter, modelName,
                                                         VRIM_STATIC_TABLE(MakeHpglRecordTable(MyCut()))),
      m_pMarks2(CreateRegMarks("CDV_VrimRegMarks_AutoScanCircleGaldor", cutter))
{
}

CDV_VrimCutterSettings_MyCut::~CDV_VrimCutterSettings_MyCut() = default;

CDV_VrimRegMarksBase* CDV_VrimCutterSettings_MyCut::GetRegMarks()
{
    return m_nRegMarkType == kVrimMarks4c ? m_pMarks2.get() : m_pMarks.get();
}

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_HefeiKaxing, CDV_VrimCutterSettings_Hpgl,
                      MakeHpglRecordTable(HefeiKaxing()))
