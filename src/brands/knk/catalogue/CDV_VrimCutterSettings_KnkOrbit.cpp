/*
 * Builds this record's HP-GL value table once, hands it to the base constructor and adds the
 * class's own state: orbit mode, diameter and zero offset. That state passes through the defaults,
 * the XML writer and the XML reader, so a new value has to be handled in each of them. On reading,
 * the mode and the diameter keep their present values when their attributes are absent.
 */
#include "brands/knk/internal/CDV_VrimCutterSettings_KnkOrbit.h"

#include <string>

#include "cutters/models/CDV_VrimModelRows.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

namespace {

using V = TDV_VrimHpglRecordValues;
using S = CDV_VrimCutterSettings;

// Indexed by the orbit mode, 0 to 2, when writing and searched when reading, so the order must
// follow the enum, and a changed text would no longer match settings already saved.
constexpr const char* kOrbitModeTexts[] = {"n", "e", "c"};

V KnkOrbit()
{
  V v;
  v.features = 0x1808007, v.word1 = 0x360fbd7f, v.word2 = 0x260, v.kind = 8;
  v.scorePressure = true;
  v.cutSpeed = 10, v.cutForce = 50, v.penSpeed = 10, v.penForce = 50;
  v.moreConstructor = {
      VrimDefault<bool>(0, &S::m_bColorJobFlag, true),
      VrimDefault<bool>(0, &S::m_bOneJobPerTool, true),
      VrimDefault<bool>(0, &S::m_bPresetMoveSpeed, true),
      VrimDefault<bool>(0, &S::m_bAllowNegativeCoords, true),
  };
  v.marks = EDV_VrimRegMarksClass::KnkOrbit;
  v.regMarkMode = 2;
  v.softwareSpeed = true;
  v.kinds = kVrimConnUsb | kVrimConnBluetooth | kVrimConnTcp;
  v.ports = VrimPortsWithTcp(VrimHpglFivePorts());
  v.baud = 57600, v.flow = 5, v.tcp = 8080;
  v.moreDefaults = VrimHpglSetOriginRows();
  return v;
}

const CDV_VrimModelTable& KnkOrbitTable()
{
  // Built on the first call and shared by every record of this class, so the reference handed to
  // the base constructor stays valid.
  static const CDV_VrimModelTable table = MakeHpglRecordTable(KnkOrbit());
  return table;
}

}  // namespace

CDV_VrimCutterSettings_KnkOrbit::CDV_VrimCutterSettings_KnkOrbit(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_HpglRecord(cutter, modelName, KnkOrbitTable())
{
  // Not calibrated yet; the second calibrated offset is empty until the first SetDefaults.
  m_ZeroOffset.m_bCalibrated = false;
  m_ZeroOffset.m_nCalXA = 0;
  m_ZeroOffset.m_nCalYA = 0;
}

void CDV_VrimCutterSettings_KnkOrbit::SetDefaults(uint64_t flags)
{
  CDV_VrimCutterSettings_HpglRecord::SetDefaults(flags);
  m_ZeroOffset.Reset(flags);
  m_nOrbitMode = kOrbitNone;
  m_dDiameter = 1.0;
}

void CDV_VrimCutterSettings_KnkOrbit::AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager)
{
  static const std::vector<TDV_VrimPresetRow> rows = {
      {"Copy Paper", 10, 50, kVrimToolCut, true},
      {"Pen", 10, 30, kVrimToolDraw, false, true, -1, -1, 10},
  };
  VrimAddPresetRows(*this, manager, rows);
}

bool CDV_VrimCutterSettings_KnkOrbit::WriteSettingsAttributes(CDV_XmlWriter& writer)
{
  // Checked before the array is indexed: a mode of 3 or -1 is written as an empty text, which
  // matches none of the three on reading and so leaves the reader's mode as it was.
  const bool known = m_nOrbitMode >= kOrbitNone && m_nOrbitMode <= kOrbitC;
  writer.WriteString(" orbit_mode=\"").WriteString(known ? kOrbitModeTexts[m_nOrbitMode] : "").WriteString("\"");
  writer.WriteString(" diameter=\"").WriteDouble(m_dDiameter).WriteString("\"");
  m_ZeroOffset.Write(writer);
  return true;
}

bool CDV_VrimCutterSettings_KnkOrbit::ReadSettingsAttributes(const CDV_XmlAttributeList& attributes)
{
  CDV_XmlNode value;
  if (attributes.GetAttribute("orbit_mode", value))
  {
    const std::string text = value.GetStdStringValue();
    for (int32_t mode = kOrbitNone; mode <= kOrbitC; ++mode)
      if (text == kOrbitModeTexts[mode])
        m_nOrbitMode = mode;
  }
  if (attributes.GetAttribute("diameter", value))
    m_dDiameter = value.GetDoubleValue(m_dDiameter);
  m_ZeroOffset.Read(attributes);
  // The camera gives the laser offset of this machine: it is never taken from the file.
  m_nLaserOffsetX = 0;
  m_nLaserOffsetY = 0;
  return true;
}
