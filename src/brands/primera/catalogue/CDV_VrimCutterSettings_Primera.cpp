#include "brands/primera/internal/CDV_VrimCutterSettings_Primera.h"

namespace {

TDV_HpglModelValues PrimeraRecordValues()
{
  TDV_HpglModelValues v;
  v.features = 0xc1, v.word1 = 0x160fbd7f, v.word2 = 0x60, v.kind = 2;
  v.marks = EDV_VrimRegMarksClass::Terrak, v.marks2 = EDV_VrimRegMarksClass::AutoScan;
  v.deviceOption = v.wizard = v.mergeJobsPerTool = true;
  v.bladeOffset = 10, v.overcut = 20;
  v.laserX = 682, v.laserY = 972, v.units = 1000, v.softwareSpeed = true, v.regMarkType = 1;
  v.kinds = kVrimConnUsb | kVrimConnPrinter;
  v.last = kVrimLastPrinter;
  v.ports = VrimHpglFivePorts();
  v.baud = 38400, v.flow = 5;
  v.bladeIntoTool = true;
  return v;
}

// The row, made once on first use.
const TDV_HpglModelValues& PrimeraRecordRow()
{
  static const TDV_HpglModelValues row = VrimHpglFamilyRows(PrimeraRecordValues());
  return row;
}

}  // namespace

CDV_VrimCutterSettings_Primera::CDV_VrimCutterSettings_Primera(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_HpglModel(cutter, modelName, PrimeraRecordRow())
{
}

void CDV_VrimCutterSettings_Primera::GetConnectionTypeList(std::vector<int64_t>& types)
{
  types = {kVrimLastPrinter, kVrimLastParallel, kVrimLastUsb};
}
