#include "cutters/internal/models/CDV_VrimCutterSettings_Xyron.h"

#include "cutters/models/CDV_VrimHpglRecordTable.h"
#include "cutters/models/CDV_VrimModelRows.h"

namespace {

using S = CDV_VrimCutterSettings;

const CDV_VrimModelTable& XyronTable()
{
  static const CDV_VrimModelTable table = [] {
    TDV_VrimHpglRecordValues v;
    v.features = 0x5, v.word1 = 0x161a217b, v.word2 = 0x240;
    v.scorePressure = true;
    v.cutSpeed = 8, v.cutForce = 10, v.penSpeed = 8, v.penForce = 10;
    v.bladeOffset = v.overcut = 0;
    v.moreConstructor = {VrimDefault<bool>(0, &S::m_bShowBladeValues, false),
                         VrimDefault<bool>(0, &S::m_bListUserBladePresets, false)};
    v.marks = EDV_VrimRegMarksClass::Silhouette;
    v.regMarkMode = 2;
    v.units = 508, v.softwareSpeed = true;
    v.commandLanguageDefault = 3;
    v.ports = VrimHpglFivePorts();
    v.flow = 0;
    // No blade compensation: these follow the common rows' 28 and 33 and replace them.
    v.moreDefaults = {VrimDefault<int64_t>(kVrimDefaultsBladeComp, &S::m_nBladeCompWidth, 0),
                      VrimDefault<int64_t>(kVrimDefaultsBladeComp, &S::m_nBladeCompMinAngle, 0)};
    return MakeHpglRecordTable(v);
  }();
  return table;
}

// "Copy Paper" is the default cut preset.
const std::vector<TDV_VrimPresetRow> kXyronPresets = {
    {"Copy Paper", 10, 10, 0, true},
    {"Construction Paper", 10, 25},
    {"Cardstock", 5, 30},
    {"Vellum", 3, 14},
    {"Vinyl", 8, 9},
    {"Pen", 10, 10, 1, false, true},
};

}  // namespace

CDV_VrimCutterSettings_Xyron::CDV_VrimCutterSettings_Xyron(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimModelSettings<CDV_VrimCutterSettings>(cutter, modelName, XyronTable())
{
}

void CDV_VrimCutterSettings_Xyron::SetDefaults(uint64_t flags)
{
  TDV_VrimModelSettings<CDV_VrimCutterSettings>::SetDefaults(flags);
  if (flags & kVrimDefaultsLine)
  {
    m_SerialLine.m_nReadTimeout = 500;
    m_SerialLine.m_nWriteTimeout = 0;
    // A line value the configuration element does not carry.
    m_SerialLine.m_nFurther[0] = 500;
  }
}

void CDV_VrimCutterSettings_Xyron::AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager)
{
  VrimAddPresetRows(*this, manager, kXyronPresets, m_BladePresetsOwn.GetDrawCustomPreset());
}
