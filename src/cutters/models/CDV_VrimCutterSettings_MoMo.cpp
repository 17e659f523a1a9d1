#include "cutters/internal/models/CDV_VrimCutterSettings_MoMo.h"

#include "cutters/models/CDV_VrimModelRows.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "ui/CDV_ControlDropList.h"

namespace {

using V = TDV_VrimHpglRecordValues;
using S = CDV_VrimCutterSettings;

V MoMo()
{
  V v;
  v.features = 0x808007, v.word1 = 0x162fbd7f, v.word2 = 0x220, v.kind = 8;
  v.scorePressure = true;
  v.cutSpeed = 10, v.cutForce = 50, v.penSpeed = 10, v.penForce = 50;
  v.moreConstructor = {VrimDefault<int64_t>(0, &S::m_nToolCount, 2)};
  v.regMarkMode = 2;
  // The last connection is usb, one of the connections offered (serial is not among them).
  v.kinds = kVrimConnUsb | kVrimConnTcp | kVrimConnPrinter;
  v.last = kVrimLastUsb;
  v.ports = VrimPortsWithTcp(VrimHpglFivePorts());
  v.baud = 115200, v.flow = 4, v.tcp = 8080;
  v.moreDefaults = VrimJoinRows(VrimHpglSetOriginRows(), VrimHpglAfterCutRows());
  return v;
}

const CDV_VrimModelTable& MoMoTable()
{
  static const CDV_VrimModelTable table = MakeHpglRecordTable(MoMo());
  return table;
}

}  // namespace

CDV_VrimCutterSettings_MoMo::CDV_VrimCutterSettings_MoMo(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimTwoToolSettings<CDV_VrimCutterSettings_HpglRecord>(cutter, modelName, MoMoTable())
{
  SetToolNames("1 (L)", "2 (R)");
  m_bPresetsPerTool = true;
  // The mark set after the second managers.
  m_pMarks.reset(CreateRegMarks(EDV_VrimRegMarksClass::SkyCut, cutter));
  if (m_pMarks)
    m_pMarks->SetDefaults();
  m_ZeroOffset.m_bCalibrated = false;
  m_ZeroOffset.m_nCalXA = 0;
  m_ZeroOffset.m_nCalYA = 0;
}

CDV_VrimCutterSettings_MoMo::~CDV_VrimCutterSettings_MoMo()
{
  // The mark set goes before the second managers.
  m_pMarks.reset();
}

void CDV_VrimCutterSettings_MoMo::SetDefaults(uint64_t flags)
{
  TDV_VrimTwoToolSettings<CDV_VrimCutterSettings_HpglRecord>::SetDefaults(flags);
  m_ZeroOffset.Reset(flags);
  m_bCylinderMode = false;
}

void CDV_VrimCutterSettings_MoMo::AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager)
{
  if (!manager)
    return;
  static const std::vector<TDV_VrimPresetRow> rows = {
      {"Copy Paper", 10, 50, kVrimToolCut, true, false, -1, -1, 10},
  };
  VrimAddPresetRows(*this, manager, rows);
  // The pen holds the default pen of the blade presets.
  auto* pen = new CDV_VrimCutMaterialPreset("Pen", 10, 50, kVrimToolDraw);
  pen->SetHolder(m_BladePresetsOwn.GetDefaultDrawPreset(), true);
  if (!manager->AddBuiltInPreset(pen, true))
    delete pen;
}

bool CDV_VrimCutterSettings_MoMo::WriteSettingsAttributes(CDV_XmlWriter& writer)
{
  VrimWriteBoolAttribute(writer, "cylinder_mode", m_bCylinderMode);
  m_ZeroOffset.Write(writer);
  return true;
}

bool CDV_VrimCutterSettings_MoMo::ReadSettingsAttributes(const CDV_XmlAttributeList& attributes)
{
  VrimReadBoolAttribute(attributes, "cylinder_mode", m_bCylinderMode);
  m_ZeroOffset.Read(attributes);
  // The camera gives the laser offset of this machine: it is never taken from the file.
  m_nLaserOffsetX = 0;
  m_nLaserOffsetY = 0;
  return true;
}
