// Named gradients the user picks in the gradient dialog: a registry of preset sets, each owned by
// an owner key. The program uses one set, the program-wide set with a null owner, filled at
// start-up with the two built-in presets and the ".grad" files of the user's "Gradients" folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/fills/CDV_VrimGradient.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

class CDV_VrimGradientPresetSet
{
public:
    CDV_VrimGradientPresetSet() = default;
    ~CDV_VrimGradientPresetSet();
    CDV_VrimGradientPresetSet(const CDV_VrimGradientPresetSet&) = delete;
    CDV_VrimGradientPresetSet& operator=(const CDV_VrimGradientPresetSet&) = delete;

    std::vector<CDV_VrimGradient*> m_vPresets;  // owned, in display order
    CDV_VrimGradient* m_pCurrent = nullptr;     // one of the presets, or null
    const void* m_pOwner = nullptr;
};

// A new empty set for the owner, registered (the registry releases its sets at exit); null when
// the owner already has one.
CDV_VrimGradientPresetSet* CreateGradientPresetSet(const void* owner);
CDV_VrimGradientPresetSet* FindGradientPresetSet(const void* owner);
bool DeleteGradientPresetSet(const void* owner);
void DeleteAllGradientPresetSets();
void ClearGradientPresetSet(CDV_VrimGradientPresetSet* set);
// Appends "BW Linear" (made current) and "BW Radial".
void AddBuiltInGradientPresets(CDV_VrimGradientPresetSet* set);
void ResetGradientPresets(CDV_VrimGradientPresetSet* set);
// The set takes a non-null gradient; false for null.
bool AppendGradientPreset(CDV_VrimGradientPresetSet* set, CDV_VrimGradient* gradient);
bool RemoveGradientPresetById(CDV_VrimGradientPresetSet* set, int64_t id);
CDV_VrimGradient* FindGradientPresetById(const std::vector<CDV_VrimGradient*>& presets, int64_t id,
                                         size_t* index = nullptr);
// False when a user (not built-in) preset has this name, letter case ignored.
bool IsGradientPresetNameFree(const CDV_VrimGradientPresetSet* set, const CDV_String& name);
// Appends a user preset for every readable file of the folder whose extension is "grad" (any
// letter case), in the folder's listing order. Always true.
bool LoadGradientPresetFolder(CDV_VrimGradientPresetSet* set, const CDV_Path& folder);

// The message id refusing a new preset name: 3156 empty, 3157 taken; 0 when it is acceptable.
int CheckGradientPresetName(const CDV_VrimGradientPresetSet* set, const CDV_String& name);
// The file name a preset of this name is saved under: path separators, control characters and
// leading dots dropped or replaced, ".grad" appended (never substituted for what follows a dot).
std::string GradientPresetFileName(const std::string& name);
// A user preset copied from `source` with a fresh id, named `name`, appended to the set and
// saved into the folder under a file name no other file there has. A failed save is not an
// error: the preset stays for this run. Answers the new preset.
CDV_VrimGradient* AddGradientPreset(CDV_VrimGradientPresetSet* set, const CDV_VrimGradient& source,
                                    const CDV_String& name, const CDV_Path& folder);
// Deletes a user preset whose file lies directly in the folder and can be deleted, then drops it
// from the set. Built-in presets, missing files and files elsewhere change nothing (false).
bool RemoveGradientPreset(CDV_VrimGradientPresetSet* set, CDV_VrimGradient* preset, const CDV_Path& folder);

// Start-up: unless the program-wide set exists, creates it with the built-in presets and the
// presets of the "Gradients" folder of the folder-path record.
void InstallGradientPresets();
