// What cut job building reads of the cutter of a run: its point mapping into machine
// coordinates, its origin corner, the tool count of its current settings and the lookup of
// material presets in them. The cutter catalogue's adapter implements it; tests fake it.
#pragma once

#include <cstdint>

#include "geometry/CDV_PathCommands.h"

class CDV_VrimCutMaterialPreset;
class CDV_VrimCutterSettings;
class CDV_VrimCutterSettingsToolData;

class CDV_VrimCutJobCutter : public CDV_VrimCutterMapping
{
public:
    // 0 to 3: the corner of the mat where the machine's origin lies.
    virtual int GetOriginCorner() = 0;
    // The tool count of the current settings (1 or 2 in practice).
    virtual int64_t GetToolCount() = 0;
    // The index of the preset among the current settings' presets (by identity, then name);
    // -1 for none or null.
    virtual int64_t MaterialPresetIndexOf(const CDV_VrimCutMaterialPreset* preset) = 0;
    // The preset at an index, or null.
    virtual const CDV_VrimCutMaterialPreset* MaterialPresetAt(int64_t index) = 0;

    // ---- the current settings, as the job list reads them
    // The settings record of the current sub-model, or null.
    virtual CDV_VrimCutterSettings* GetSettings() { return nullptr; }
    // True when there are current settings to build jobs for.
    virtual bool HasSettings() { return GetSettings() != nullptr; }
    // The "tool" and "tool_draw" records of tool i (the first for an index out of range), and
    // the record the settings selected for tool i; null when there is none.
    virtual CDV_VrimCutterSettingsToolData* GetCutToolData(int64_t i) = 0;
    virtual CDV_VrimCutterSettingsToolData* GetDrawToolData(int64_t i) = 0;
    virtual CDV_VrimCutterSettingsToolData* GetActiveToolData(int64_t i) = 0;
    // Draw objects of a job go into pen jobs of their own.
    virtual bool SplitsPenJobs() { return true; }
    // Only the first tool's jobs give their draw objects of that tool to pen jobs; the second
    // tool's jobs keep theirs and no job left empty is dropped.
    virtual bool SplitsFirstToolPenJobsOnly() { return false; }
    // The cutting objects of a tool's jobs are merged into one job.
    virtual bool MergesCutObjects() { return false; }

    // The preset of the current settings that stands for a design object's preset, or null.
    const CDV_VrimCutMaterialPreset* LookUpMaterialPreset(const CDV_VrimCutMaterialPreset* preset)
    {
        if (!preset)
            return nullptr;
        const int64_t i = MaterialPresetIndexOf(preset);
        return i >= 0 ? MaterialPresetAt(i) : nullptr;
    }
};

class CDV_VrimCutter;

// The cutter of a run as cut job building reads it: the mapping through the cutter's transform
// and origin flip, the current settings' tools and flags, and the preset lookup.
class CDV_VrimCutterJobAdapter : public CDV_VrimCutJobCutter
{
public:
    explicit CDV_VrimCutterJobAdapter(CDV_VrimCutter* cutter) : m_pCutter(cutter) {}

    void MapToMachine(double x, double y, double& X, double& Y) override;
    void AdjustMachinePoint(double& X, double& Y) override;
    int GetOriginCorner() override;
    int64_t GetToolCount() override;
    int64_t MaterialPresetIndexOf(const CDV_VrimCutMaterialPreset* preset) override;
    const CDV_VrimCutMaterialPreset* MaterialPresetAt(int64_t index) override;
    CDV_VrimCutterSettings* GetSettings() override;
    CDV_VrimCutterSettingsToolData* GetCutToolData(int64_t i) override;
    CDV_VrimCutterSettingsToolData* GetDrawToolData(int64_t i) override;
    CDV_VrimCutterSettingsToolData* GetActiveToolData(int64_t i) override;
    bool SplitsPenJobs() override;
    bool SplitsFirstToolPenJobsOnly() override;
    bool MergesCutObjects() override;

    CDV_VrimCutter* m_pCutter;  // not owned
};
