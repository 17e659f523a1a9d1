#include "cutters/models/CDV_VrimCutterSettings_GaldorA.h"

namespace {

using V = TDV_VrimHpglRecordValues;
using S = CDV_VrimCutterSettings;

// The sensor records: kind word 8, DMPL, the "4" layout, scan flag 1, serial at 38400 with flow
// control word 8.
V SensorRow(uint64_t features, EDV_VrimRegMarksClass marks)
{
  V v = VrimGaldorRow(2, marks, kVrimLastSerial, 38400, 8);
  v.features = features;
  v.kind = 8;
  v.regMarkType = 3;
  v.regMarkMode = 2;
  v.moreConstructor = {VrimDefault<uint64_t>(0, &S::m_nRegMarkScanFlags, 1)};
  return v;
}

const CDV_VrimModelTable& GaldorATable()
{
  static const CDV_VrimModelTable table =
      MakeHpglRecordTable(SensorRow(0x4008007, EDV_VrimRegMarksClass::AutoScanGaldor));
  return table;
}

const CDV_VrimModelTable& GaldorJCutTable()
{
  static const CDV_VrimModelTable table = [] {
    V v = SensorRow(0x4008007, EDV_VrimRegMarksClass::AutoScanGaldor);
    v.word1 = 0x502fad7f;
    v.moreConstructor.push_back(VrimDefault<int64_t>(0, &S::m_nToolCount, 2));
    return MakeHpglRecordTable(v);
  }();
  return table;
}

constexpr EDV_VrimRegMarksClass kCircleMarks = EDV_VrimRegMarksClass::AutoScanCircleGaldor;

}  // namespace

CDV_VrimCutterSettings_GaldorA::CDV_VrimCutterSettings_GaldorA(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_GaldorA(cutter, modelName, GaldorATable())
{
}

CDV_VrimCutterSettings_GaldorA::CDV_VrimCutterSettings_GaldorA(CDV_VrimCutter* cutter, const char* modelName,
                                                               const CDV_VrimModelTable& table)
    : CDV_VrimCutterSettings_HpglRecord(cutter, modelName, table), m_pCircleMarks(CreateRegMarks(kCircleMarks, cutter))
{
}

VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_GaldorAN2, CDV_VrimCutterSettings_HpglRecord,
                      SensorRow(0x8007, EDV_VrimRegMarksClass::AutoScanGaldorSheet))

CDV_VrimCutterSettings_GaldorJCut::CDV_VrimCutterSettings_GaldorJCut(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_TwoToolHpgl(cutter, modelName, GaldorJCutTable(), "1 (L)", "2 (R)", false),
      m_pCircleMarks(CreateRegMarks(kCircleMarks, cutter))
{
}
