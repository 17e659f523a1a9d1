#include "cutters/models/CDV_VrimCutterSettings_Summa.h"

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

namespace {

using V = TDV_VrimHpglRecordValues;
using S = CDV_VrimCutterSettings;

constexpr EDV_VrimRegMarksClass kSummaMarks = EDV_VrimRegMarksClass::AutoScanSumma;
constexpr EDV_VrimRegMarksClass kSummaOposMarks = EDV_VrimRegMarksClass::AutoScanSummaOposXY;
constexpr uint64_t kSerialAndTcp = kVrimConnUsb | kVrimConnSerial | kVrimConnTcp;

// The brand's values: its constructor's masks and preset defaults, its plain SetDefaults.
V Summa()
{
  V v;
  v.features = 0x8003, v.word1 = 0x160f317b, v.word2 = 0x240;
  v.scorePressure = true;
  v.cutSpeed = 50, v.cutForce = 30, v.penSpeed = 50, v.penForce = 20;
  v.bladeOffset = v.overcut = 0;
  v.regMarkMode = 0;
  v.laserX = v.laserY = 445;
  v.kinds = kVrimConnUsb | kVrimConnTcp;
  v.ports = VrimPortsWithTcp(VrimHpglFivePorts());
  v.flow = 8, v.tcp = 9100;
  return v;
}

// The models: the brand's constructor values with the sensor marks, and their own defaults.
V SummaModel(int32_t commandLanguage, uint64_t kinds, bool tcp)
{
  V v = Summa();
  v.features = 0x8007, v.kind = 8200, v.commandLanguage = commandLanguage;
  v.marks = kSummaMarks;
  v.moreConstructor = {VrimDefault<uint64_t>(0, &S::m_nRegMarkScanFlags, 1)};
  v.regMarkMode = 2;
  v.laserX = v.laserY = 0;
  v.units = 1000, v.softwareSpeed = true, v.regMarkType = 3;
  v.kinds = kinds;
  v.ports = tcp ? VrimPortsWithTcp(VrimHpglFivePorts()) : VrimHpglFivePorts();
  v.flow = 5, v.tcp = tcp ? 9100 : -1;
  return v;
}

}  // namespace

CDV_VrimCutterSettings_SummaLine::CDV_VrimCutterSettings_SummaLine(CDV_VrimCutter* cutter, const char* modelName,
                                                                   const CDV_VrimModelTable& table,
                                                                   std::optional<EDV_VrimRegMarksClass> oposMarks)
    : CDV_VrimCutterSettings_HpglRecord(cutter, modelName, table),
      m_pOposMarks(oposMarks ? CreateRegMarks(*oposMarks, cutter) : nullptr)
{
}

CDV_VrimCutterSettings_SummaLine::~CDV_VrimCutterSettings_SummaLine()
{
  m_pOposMarks.reset();
}

CDV_VrimRegMarksBase* CDV_VrimCutterSettings_SummaLine::GetRegMarks()
{
  return m_nRegMarkType == kVrimSummaOposXYLayout ? m_pOposMarks.get() : m_pMarks.get();
}

void CDV_VrimCutterSettings_SummaLine::GetLineStyles(std::vector<int64_t>& styles)
{
  CDV_VrimCutterSettings_HpglRecord::GetLineStyles(styles);
  styles.push_back(6);
}

CDV_VrimCutterSettings_Summa::CDV_VrimCutterSettings_Summa(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_SummaLine(cutter, modelName, VrimHpglRecordTableOf([] { return Summa(); }), std::nullopt)
{
}

CDV_VrimCutterSettings_SummaHpgl::CDV_VrimCutterSettings_SummaHpgl(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_SummaLine(
          cutter, modelName,
          VrimHpglRecordTableOf([] { return SummaModel(1, kSerialAndTcp | kVrimConnPrinter, true); }), kSummaOposMarks)
{
}

CDV_VrimCutterSettings_SummaDmpl::CDV_VrimCutterSettings_SummaDmpl(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_SummaLine(
          cutter, modelName, VrimHpglRecordTableOf([] { return SummaModel(2, kSerialAndTcp, true); }), kSummaOposMarks)
{
}

CDV_VrimCutterSettings_SummaD60::CDV_VrimCutterSettings_SummaD60(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_Summa(
          cutter, modelName, VrimHpglRecordTableOf([] { return SummaModel(2, kVrimConnUsb | kVrimConnSerial, false); }),
          kSummaOposMarks)
{
}
