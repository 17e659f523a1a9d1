/*
 * Describes the DIY cutter as one table of HP-GL record values, which the constructor hands to the
 * two-tool base together with the labels of the left and right tools.
 */
#include "brands/galdor/internal/CDV_VrimCutterSettings_GaldorCraft.h"

namespace {

using S = CDV_VrimCutterSettings;

const CDV_VrimModelTable& GaldorCraftTable()
{
  // Built on the first call and kept until the program ends, so every settings object can refer to
  // the same table.
  static const CDV_VrimModelTable table = [] {
    TDV_VrimHpglRecordValues v;
    v.features = 0x8007, v.word1 = 0x502fad7f, v.word2 = 0x440, v.kind = 8, v.commandLanguage = 1;
    v.moreConstructor = {VrimDefault<int64_t>(0, &S::m_nToolCount, 2)};
    v.marks = EDV_VrimRegMarksClass::AutoScanGaldor;
    v.markType = 3;  // "4"
    v.regMarkMode = 2;
    v.softwareSpeed = true, v.regMarkType = 3;
    v.kinds = kVrimConnUsb | kVrimConnSerial | kVrimConnBluetooth | kVrimConnTcp | kVrimConnPrinter;
    v.ports = VrimPortsWithTcp(VrimHpglFivePorts());
    v.flow = 5, v.tcp = 9100;
    return MakeHpglRecordTable(v);
  }();
  return table;
}

}  // namespace

CDV_VrimCutterSettings_GaldorCraft::CDV_VrimCutterSettings_GaldorCraft(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_TwoToolHpgl(cutter, modelName, GaldorCraftTable(), "1 (L)", "2 (R)", false)
{
}
