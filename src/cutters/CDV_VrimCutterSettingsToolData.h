// The tool records of a settings record: for each tool one record for cutting and one for
// drawing, holding the values a cut uses for that tool (blade offset and overcut in device units,
// speed, pressure, passes, depths, further speeds) and the material and blade presets they came
// from. A record turns presets into its values and its values back into presets.
//
// What a record asks of its owner, the settings record: `ToDeviceX` and `FromDeviceX` (unit 1,
// millimetres), `BladeOffsetIndexToMm` and `OvercutIndexToMm`, `GetBladePresets` (tool) and
// `GetMaterialPresetManager`, `GetBladePresetManager`, `InitCutToolData` and `InitDrawToolData`
// (the reset values of a new record) and `m_nToolCount`.
#pragma once

#include <cstdint>
#include <vector>

class CDV_VrimBladePreset;
class CDV_VrimCutMaterialPreset;
class CDV_VrimCutterSettings;

// Kinds of a tool record ("holder" in the settings file).
enum : int32_t
{
    kVrimToolCut = 0,   // written "b"
    kVrimToolDraw = 1,  // written "p"
};

class CDV_VrimCutterSettingsToolData
{
public:
    CDV_VrimCutterSettingsToolData(CDV_VrimCutterSettings* owner, int64_t toolIndex, int32_t kind);
    virtual ~CDV_VrimCutterSettingsToolData();
    CDV_VrimCutterSettingsToolData(const CDV_VrimCutterSettingsToolData&) = delete;
    CDV_VrimCutterSettingsToolData& operator=(const CDV_VrimCutterSettingsToolData&) = delete;

    // ---- virtual operations

    virtual void SetKind(int32_t kind);
    // bl_off from millimetres through the owner's conversion along x, and back.
    virtual void SetBladeOffsetMm(double mm);
    virtual double GetBladeOffsetMm();
    // The owner's millimetres of the blade-offset choice index bl_offi.
    virtual double GetBladeOffsetIndexMm();
    virtual void SetOvercutMm(double mm);
    virtual double GetOvercutMm();
    virtual double GetOvercutIndexMm();
    // Every field, the owner and both preset pointers included.
    virtual void CopyFrom(const CDV_VrimCutterSettingsToolData& other);
    // The preset's present values into this record, then the blade preset its h names (or the
    // one matching the values), suited to the preset's type.
    virtual void ApplyMaterialPreset(const CDV_VrimCutMaterialPreset* preset);
    // This record's values into the preset: with `all` every value, else the present ones.
    virtual void StoreToMaterialPreset(CDV_VrimCutMaterialPreset* preset, bool all);
    virtual void ApplyBladePreset(const CDV_VrimBladePreset* bladePreset);
    virtual void StoreToBladePreset(CDV_VrimBladePreset* bladePreset);
    virtual CDV_VrimCutMaterialPreset* GetMaterialPreset();
    // Stores the pointer (not owned) and applies the preset.
    virtual void SetMaterialPreset(CDV_VrimCutMaterialPreset* preset);
    // The position of this record's material preset in the owner's manager in use (names must
    // match), or of its fallback; -1 when there is none.
    virtual int FindMaterialPresetPosition();
    virtual int FindBladePresetPosition();
    virtual CDV_VrimBladePreset* GetBladePreset();
    // Stores the pointer (not owned) and applies the blade preset.
    virtual void SetBladePreset(CDV_VrimBladePreset* bladePreset);
    virtual int32_t GetKind();

    CDV_VrimCutterSettings* GetOwner() const { return m_pOwner; }

private:
    // ApplyMaterialPreset's choice of the blade preset that the preset's h names.
    void ChooseBladePresetFor(const CDV_VrimCutMaterialPreset& preset);

public:
    bool m_bForceDefaults = false;   // force_cd
    bool m_bBladePrompt = false;     // bp_prompt
    bool m_bAutoBlade = false;       // the blade preset in use is an auto blade
    int32_t m_nBladeKind = 0;        // 1 rotary, 2 debossing, 3 engraving, else 0
    double m_dBladeOffset = 0.0;     // bl_off, device units
    double m_dOvercut = 0.0;         // bl_ov, device units
    int64_t m_nSpeed = 0;            // spc
    int64_t m_nPressure = 0;         // prs
    int64_t m_nSecondPressure = 0;   // prsc
    int64_t m_nQualityIndex = 0;     // qi
    int64_t m_nBladeOffsetIndex = 0;  // bl_offi
    int64_t m_nOvercutIndex = 0;     // bl_ovi
    int64_t m_nPasses = 1;           // multic
    int64_t m_nBladeDepth = 1;       // bd
    int64_t m_nDepth0 = 0;           // zdepth0
    int64_t m_nDepth1 = 0;           // zdepth1
    int64_t m_nUpSpeed = 0;          // spu
    int64_t m_nPlungeSpeed = 0;      // sp_plunge
    int64_t m_nLiftSpeed = 0;        // sp_lift
    int64_t m_nToolIndex = 0;        // i
    CDV_VrimCutterSettings* m_pOwner = nullptr;
    int32_t m_nKind = kVrimToolCut;  // holder: 0 cut ("b"), 1 draw ("p")
    CDV_VrimCutMaterialPreset* m_pMaterialPreset = nullptr;  // preset_m; not owned
    CDV_VrimBladePreset* m_pBladePreset = nullptr;           // preset_h; not owned
};

class CDV_VrimCutterSettingsToolDataManager
{
public:
    explicit CDV_VrimCutterSettingsToolDataManager(CDV_VrimCutterSettings* owner);
    virtual ~CDV_VrimCutterSettingsToolDataManager();
    CDV_VrimCutterSettingsToolDataManager(const CDV_VrimCutterSettingsToolDataManager&) = delete;
    CDV_VrimCutterSettingsToolDataManager& operator=(const CDV_VrimCutterSettingsToolDataManager&) = delete;

    // ---- virtual operations

    // OnTool for every cut record, then for every draw record, with its index.
    virtual void ForEachTool();
    virtual void OnTool(CDV_VrimCutterSettingsToolData* record, int index);
    virtual void OnToolsChanged();

    // ---- further operations

    // Gives each tool below the owner's tool count exactly one cut and one draw record: records
    // that exist are kept with their values, missing ones are made and reset by the owner.
    // Records beyond the count go. A new second tool uses its draw record.
    void RebuildToolData();
    // Deletes every record; empties the lists and selectors.
    void ClearToolData();
    // The record of tool i; the first for i out of range; null when there is none.
    CDV_VrimCutterSettingsToolData* GetCutTool(int64_t i);
    CDV_VrimCutterSettingsToolData* GetDrawTool(int64_t i);
    // For a valid i: stores the selector (0 cut, 1 draw) and makes i the current tool.
    void SetToolSelector(int64_t i, int32_t selector);
    int32_t GetToolSelector(int64_t i) const;
    // The record tool i uses: null for a negative i or one without a selector.
    CDV_VrimCutterSettingsToolData* GetActiveTool(int64_t i);
    // A new record with the same owner and every value of the given one; the caller owns it.
    CDV_VrimCutterSettingsToolData* CloneToolData(const CDV_VrimCutterSettingsToolData& record);

    int64_t GetToolCount() const { return static_cast<int64_t>(m_vecCutTools.size()); }
    int64_t GetCurrentTool() const { return m_nCurrentTool; }
    void SetCurrentTool(int64_t i) { m_nCurrentTool = i; }
    CDV_VrimCutterSettings* GetOwner() const { return m_pOwner; }

private:
    // Keeps the records of tools below `count`, makes the missing ones (reset by the owner) and
    // drops those beyond it.
    void ResizeTools(int64_t count);
    // The owner's reset values for a new record of its kind.
    void ResetRecord(CDV_VrimCutterSettingsToolData* record);

    std::vector<CDV_VrimCutterSettingsToolData*> m_vecCutTools;   // owned, one per tool
    std::vector<CDV_VrimCutterSettingsToolData*> m_vecDrawTools;  // owned, one per tool
    std::vector<int32_t> m_vecSelectors;                           // 0 cut record, 1 draw record
    int64_t m_nCurrentTool = 0;
    CDV_VrimCutterSettings* m_pOwner;
};
