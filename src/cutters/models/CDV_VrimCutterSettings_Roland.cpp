#include "cutters/models/CDV_VrimCutterSettings_Roland.h"

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

namespace {

using V = TDV_VrimHpglRecordValues;
using S = CDV_VrimCutterSettings;

constexpr EDV_VrimRegMarksClass kRolandMarks = EDV_VrimRegMarksClass::Roland;
// The cut window's pressure slider: the device sends "!FS%d;" with the pressure for every model
// but the STIKA, so those models show what goes (the CJ-500 by its record's defaults).
constexpr uint64_t kPressureSlider = 0x4000000;

// The Roland pattern with the row's capability word and, where given (speed above 0), the
// speeds and pressures of the built-in "Cut" and "Pen" presets.
V Roland(uint64_t word1, int64_t speed = 0)
{
  V v;
  v.features = 0x5, v.word1 = word1, v.word2 = 0x200, v.kind = 12;
  v.scorePressure = true;
  v.bladeOffset = 10;
  if (speed > 0)
  {
    v.cutSpeed = speed, v.cutForce = 140;
    v.penSpeed = speed, v.penForce = 120;
  }
  // The device's colour-cut step leaves the tool selection alone.
  v.moreConstructor.push_back(VrimDefault<bool>(0, &S::m_bNoToolSelect, true));
  v.marks = kRolandMarks;
  v.regMarkMode = 2;
  v.laserX = 572, v.laserY = 952;
  v.kinds = kVrimConnUsb | kVrimConnSerial | kVrimConnPrinter;
  v.ports = VrimHpglFivePorts();
  v.flow = 8;
  return v;
}

V RolandGR(bool network)
{
  V v = Roland(0x160e3d7b);
  v.cutSpeed = 50, v.cutForce = 140, v.penSpeed = 50, v.penForce = 120;
  if (network)
  {
    v.ports = VrimPortsWithTcp(v.ports);
    v.tcp = 8080;
  }
  return v;
}

V RolandGX24()
{
  V v = Roland(0x120e3d7b | kPressureSlider, 30);
  v.kinds |= kVrimConnTcp;
  v.ports = VrimHpglNetworkPorts();  // with usb_r and tcp
  v.tcp = 8080;
  return v;
}

}  // namespace

CDV_VrimCutterSettings_RolandRecord::CDV_VrimCutterSettings_RolandRecord(CDV_VrimCutter* cutter, const char* modelName,
                                                                         const CDV_VrimModelTable& table,
                                                                         int64_t copiesAxisKind)
    : CDV_VrimCutterSettings_HpglRecord(cutter, modelName, table), m_nCopiesAxisKind(copiesAxisKind)
{
  m_pMarks2.reset(CreateRegMarks(kRolandMarks, cutter));
  if (m_pMarks2)
  {
    m_pMarks2->SetDefaults();
    m_pMarks2->SetMarkType(kVrimMarks4);
  }
}

CDV_VrimCutterSettings_RolandRecord::~CDV_VrimCutterSettings_RolandRecord() = default;

CDV_VrimRegMarksBase* CDV_VrimCutterSettings_RolandRecord::GetRegMarks()
{
  return m_nRegMarkType == kVrimMarks4 ? m_pMarks2.get() : m_pMarks.get();
}

#define VRIM_ROLAND_CTOR(Name, make, ...)                                                          \
  Name::Name(CDV_VrimCutter* cutter, const char* modelName)                                        \
      : CDV_VrimCutterSettings_RolandRecord(cutter, modelName, []() -> const CDV_VrimModelTable& { \
          static const CDV_VrimModelTable table = MakeHpglRecordTable(make);                       \
          return table;                                                                            \
        }() __VA_OPT__(, ) __VA_ARGS__)                                                            \
  {                                                                                                \
  }

VRIM_ROLAND_CTOR(CDV_VrimCutterSettings_Roland, Roland(0x120e3d7b | kPressureSlider))
VRIM_ROLAND_CTOR(CDV_VrimCutterSettings_RolandGR, RolandGR(true))
VRIM_ROLAND_CTOR(CDV_VrimCutterSettings_RolandGR2, RolandGR(false))
VRIM_ROLAND_CTOR(CDV_VrimCutterSettings_RolandGX, Roland(0x160e3d7b, 30))
VRIM_ROLAND_CTOR(CDV_VrimCutterSettings_RolandGX24, RolandGX24())
VRIM_ROLAND_CTOR(CDV_VrimCutterSettings_RolandSV, Roland(0x120e3d7b, 20), 4)
VRIM_ROLAND_CTOR(CDV_VrimCutterSettings_RolandGS, Roland(0x160e3d7b, 30))

#undef VRIM_ROLAND_CTOR

void CDV_VrimCutterSettings_RolandSV::SetDefaults(uint64_t flags)
{
  CDV_VrimCutterSettings_RolandRecord::SetDefaults(flags);
  if (!GetModelName().IsEqualCString("STIKA", 1))
    m_nCapabilities |= kPressureSlider;
}
