/*
 * Builds the model's table once: constants first, then the standard HP-GL default rows, then extra
 * rows appended for this machine. The constructor macro at the end ties the table to the settings
 * class.
 */
#include "brands/hefeikaxing/internal/CDV_VrimCutterSettings_HefeiKaxing.h"

namespace {

using S = CDV_VrimCutterSettings;

const CDV_VrimModelTable& HefeiKaxingTable()
{
  static const CDV_VrimModelTable table = [] {
    TDV_VrimModelConstants c;
    c.features = 0x808007, c.scorePressure = true, c.word1 = 0x162fbd7f, c.word2 = 0x220, c.kind = 8;
    TDV_VrimHpglDefaults d;
    d.kinds = kVrimConnUsb | kVrimConnSerial | kVrimConnPrinter;
    d.last = kVrimLastSerial;
    d.ports = VrimPortsWithTcp(VrimHpglFivePorts());
    d.baud = 38400, d.flow = 12;
    // Copied into a local vector so that the rows below can be added before the table is made.
    std::vector<CDV_VrimDefaultRow> rows = VrimHpglDefaultRows(d);
    // The second offset pair with the origin offset; the whole job group.
    rows.push_back(VrimDefault<int64_t>(kVrimDefaultsOriginOffset, &S::m_nPositionShiftX, 0));
    rows.push_back(VrimDefault<int64_t>(kVrimDefaultsOriginOffset, &S::m_nPositionShiftY, 0));
    rows.push_back(VrimDefault<int32_t>(kVrimDefaultsJob, &S::m_nAfterCut, 1));
    rows.push_back(VrimDefault<double>(kVrimDefaultsJob, &S::m_dAfterCutAdvance, 1.0));
    // Pointers to members let one loop add a false default for the selection-only flag and both
    // mirror flags.
    for (bool S::*field : {&S::m_bSelectionOnly, &S::m_bMirrorH, &S::m_bMirrorV})
      rows.push_back(VrimDefault<bool>(kVrimDefaultsJob, field, false));
    return VrimMakeTable(c, rows, EDV_VrimRegMarksClass::AutoScanHefeiKaxing, 2);
  }();
  return table;
}

}  // namespace

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_HefeiKaxing, CDV_VrimCutterSettings_Hpgl, HefeiKaxingTable())
