// The settings classes of the Silhouette machines. They speak GPGL at 508 units per inch and
// read printed marks with their sensor. The first class serves the SD, CAMEO (1/2) and Portrait
// machines with one record; the later ones share one design: two carriages (red and blue), a
// second blade and material preset manager for the second one, an "Auto Blade" preset and one
// list of built-in material presets. The values that tell the classes apart are one row each.
#pragma once

#include <vector>

#include "cutters/models/CDV_VrimModelRows.h"
#include "cutters/models/CDV_VrimTwoToolSettings.h"

// What tells one Silhouette class from another.
struct TDV_SilhouetteModelValues
{
    uint64_t capabilities;
    uint64_t capabilitiesEx;
    int64_t toolCount;
    int64_t bladeDepthChoices;   // 0: no blade depth list
    uint64_t connectionKinds;
    bool resetBladeDepth;        // a reset cut tool gets blade depth 4
    bool bothBladeManagers;      // the second blade manager starts from the first one's preset
    bool autoBladeList;          // "Blade", "Auto Blade", "Pen" instead of the base's
    bool passCounts;             // the built-in material presets carry mc 1
    const std::vector<TDV_VrimPresetRow>* presets;
};

class CDV_VrimCutterSettings_SilhouetteBase : public TDV_VrimListedModel<CDV_VrimCutterSettings>
{
public:
    const TDV_SilhouetteModelValues& GetValues() const { return m_Values; }

    void InitCutToolData(CDV_VrimCutterSettingsToolData* tool) override;

protected:
    CDV_VrimCutterSettings_SilhouetteBase(CDV_VrimCutter* cutter, const char* modelName,
                                          const TDV_SilhouetteModelValues& values);

    const TDV_SilhouetteModelValues& m_Values;
};

class CDV_VrimCutterSettings_Silhouette : public CDV_VrimCutterSettings_SilhouetteBase
{
public:
    CDV_VrimCutterSettings_Silhouette(CDV_VrimCutter* cutter, const char* modelName);
};

// The shared design of the later classes: tool 1 uses mirrors of the record's preset managers.
class CDV_VrimCutterSettings_SilhouetteTwoTool : public TDV_VrimTwoToolSettings<CDV_VrimCutterSettings_SilhouetteBase>
{
public:
    // The snapshot class of these records; it keeps what the base snapshot keeps.
    class SAVE_STATE_CURIO : public CDV_VrimCutterSettings::SAVE_STATE
    {
    };

    void CreateDefaultBladePresets() override;
    void AddDefaultBladePresets(CDV_VrimBladePresetManager* manager) override;
    // The built-in material presets, then the custom presets' values, on both managers.
    void CreateDefaultMaterialPresets() override;
    SAVE_STATE* CreateSaveState() override;

protected:
    CDV_VrimCutterSettings_SilhouetteTwoTool(CDV_VrimCutter* cutter, const char* modelName,
                                             const TDV_SilhouetteModelValues& values)
        : TDV_VrimTwoToolSettings<CDV_VrimCutterSettings_SilhouetteBase>(cutter, modelName, values)
    {
        SetToolNames("1 (red)", "2 (blue)");
    }
};

#define VRIM_SILHOUETTE_CLASS(Name)                                                                  \
    class Name : public CDV_VrimCutterSettings_SilhouetteTwoTool                                     \
    {                                                                                                \
    public:                                                                                          \
        Name(CDV_VrimCutter* cutter, const char* modelName);                                         \
    };

VRIM_SILHOUETTE_CLASS(CDV_VrimCutterSettings_SilhouetteCameo3)
VRIM_SILHOUETTE_CLASS(CDV_VrimCutterSettings_SilhouetteCameo4)
VRIM_SILHOUETTE_CLASS(CDV_VrimCutterSettings_SilhouetteCameo5)
VRIM_SILHOUETTE_CLASS(CDV_VrimCutterSettings_SilhouetteCurio)
VRIM_SILHOUETTE_CLASS(CDV_VrimCutterSettings_SilhouettePortrait2)
VRIM_SILHOUETTE_CLASS(CDV_VrimCutterSettings_SilhouettePortrait3)
VRIM_SILHOUETTE_CLASS(CDV_VrimCutterSettings_SilhouettePortrait4)

#undef VRIM_SILHOUETTE_CLASS
