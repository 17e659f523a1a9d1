#include "cutters/models/CDV_VrimCutterSettings_Vzk.h"

#include "cutters/CDV_VrimBladePreset.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimCutMaterialPreset.h"

namespace {

// Blade presets keep the blade-offset and overcut indexes only.
constexpr uint64_t kBladeIndexFields = kVrimBladeOffsetIndex | kVrimBladeOvercutIndex;
// Material presets: the blade-offset, overcut and quality indexes instead of the two values.
constexpr uint64_t kMaterialValueFields = kVrimPresetBladeOffset | kVrimPresetBladeOffsetIndex | kVrimPresetOvercut |
                                          kVrimPresetOvercutIndex | kVrimPresetQuality;
constexpr uint64_t kMaterialIndexFields = kVrimPresetBladeOffsetIndex | kVrimPresetOvercutIndex | kVrimPresetQuality;

}  // namespace

CDV_VrimCutterSettings_Vzk::CDV_VrimCutterSettings_Vzk(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_Hpgl(cutter, modelName)
{
    m_pMarks.reset(CreateRegMarks("CDV_VrimRegMarks_AutoScanVzk", cutter));
    m_pMarks2.reset(CreateRegMarks("CDV_VrimRegMarks_AutoScanVzk2", cutter));
    m_nDialogFeatures |= 0x8000004;
    m_nDialogFeaturesEx |= 0x6;
    m_nCapabilities |= 0x17ef717b;
    m_nCapabilitiesEx |= 0x240;
    m_nModelFlags = 8;
    m_bOneJobPerTool = m_bHolderFlag = m_bNoToolSelect = m_bAllowNegativeCoords = m_bCustomScorePressure = true;
    for (CDV_VrimRegMarksBase* marks : {m_pMarks.get(), m_pMarks2.get()})
        if (marks)
            marks->SetDefaults();
    m_nRegMarkScanFlags = 1;
    m_BladePresetsOwn.SetFieldMask(kBladeIndexFields);
    m_MaterialPresetsOwn.SetFieldMask((m_MaterialPresetsOwn.GetFieldMask() & ~kMaterialValueFields) |
                                      kMaterialIndexFields);
}

CDV_VrimCutterSettings_Vzk::~CDV_VrimCutterSettings_Vzk() = default;
