// The blade presets of one settings record: the model's built-in presets (made in code), the
// user's presets from the file "Blade_<model>.xml" and two pseudo presets "< Custom Cut Preset >"
// and "< Custom Draw Preset >" that hold values entered by hand.
//
// Positions: 0 to n-1 are the built-in presets, n is the custom cut preset, the user presets
// follow from n+1. The custom draw preset has no position of its own.
//
// `CDV_VrimBladePresetManagerRef` works on the lists of the manager it was made for (the second
// tool of a two-tool record) and keeps its own pseudo, default and current presets.
#pragma once

#include <cstdint>
#include <vector>

#include "cutters/CDV_VrimBladePreset.h"
#include "foundation/CDV_String.h"

class CDV_Path;
class CDV_VrimBladePresetManagerRef;

inline constexpr const char* kVrimCustomCutPresetName = "< Custom Cut Preset >";
inline constexpr const char* kVrimCustomDrawPresetName = "< Custom Draw Preset >";

class CDV_VrimBladePresetManager
{
public:
    // Field mask 3; the pseudo presets carry it as their flags; the custom cut preset is current.
    explicit CDV_VrimBladePresetManager(const char* name = "");
    // Clears; mirrors still registered forget their owner.
    virtual ~CDV_VrimBladePresetManager();
    CDV_VrimBladePresetManager(const CDV_VrimBladePresetManager&) = delete;
    CDV_VrimBladePresetManager& operator=(const CDV_VrimBladePresetManager&) = delete;

    // ---- virtual operations

    // Stores the field mask and gives it to both pseudo presets as their flags.
    virtual void SetFieldMask(uint64_t mask);
    // The manager whose lists this one uses: itself.
    virtual CDV_VrimBladePresetManager* GetOwner();
    // Reads a blade preset file into the user presets; true when it held a "blade_presets"
    // element. A missing or unreadable file changes nothing.
    virtual bool Load(const CDV_Path& path, bool clearFirst);
    // Deletes the presets of this manager's own lists; the custom cut preset becomes current.
    virtual void Clear();
    virtual bool IsModified() const;
    virtual void SetModified(bool modified);
    // Writes the file when `force` is given or the modified flag is set; false only when the file
    // cannot be written (the old file then stays).
    virtual bool Save(const CDV_Path& path, bool force);
    // Takes ownership: built-in, appended; with `makeDefault` current; the default of its type
    // when `makeDefault` is set or there is none yet. False for null.
    virtual bool AddBuiltInPreset(CDV_VrimBladePreset* preset, bool makeDefault);
    // Takes ownership: not built-in, inserted in descending order of name without regard to case
    // (after equal names). False for null.
    virtual bool AddUserPreset(CDV_VrimBladePreset* preset);
    // Removes and deletes a user preset; true also for a preset that is no user preset.
    virtual bool RemovePreset(CDV_VrimBladePreset* preset);
    // Removes and deletes the user preset at the index; false outside the list.
    virtual bool RemoveUserPreset(int userIndex);
    // The preset at a position; the custom cut preset outside the range.
    virtual CDV_VrimBladePreset* GetPreset(int position);
    virtual CDV_VrimBladePreset* GetBuiltInPreset(int index);
    virtual CDV_VrimBladePreset* GetUserPreset(int index);
    virtual int GetCutCustomIndex();
    virtual int GetDrawCustomIndex();
    // The position of a preset; -1 for the custom draw preset and presets in no list.
    virtual int GetIndexOf(const CDV_VrimBladePreset* preset);
    virtual CDV_VrimBladePreset* FindMatchingListed(const CDV_VrimBladePreset* probe, int* outPosition);
    virtual CDV_VrimBladePreset* FindMatchingBuiltIn(const CDV_VrimBladePreset* probe, int* outIndex);
    virtual CDV_VrimBladePreset* FindMatchingUser(const CDV_VrimBladePreset* probe, int* outPosition);
    // A listed match, else the default draw preset (or the custom draw preset) for a draw probe
    // and the custom cut preset otherwise; with flag 0x10000 that fallback must carry the probe's
    // name.
    virtual CDV_VrimBladePreset* FindMatchingPreset(const CDV_VrimBladePreset* probe, uint32_t flags, int* outPosition);
    virtual int GetDefaultCutIndex();
    virtual int GetDefaultDrawIndex();

    // ---- further operations

    CDV_VrimBladePreset* GetCutCustomPreset(int* outPosition = nullptr);
    CDV_VrimBladePreset* GetDrawCustomPreset(int* outPosition = nullptr);
    // The owner's default preset of that type, else this manager's pseudo preset of that type.
    CDV_VrimBladePreset* GetDefaultCutPreset(int* outPosition = nullptr);
    CDV_VrimBladePreset* GetDefaultDrawPreset(int* outPosition = nullptr);
    // The current preset; null when it is in no list and is not the custom cut preset.
    CDV_VrimBladePreset* GetCurrentPreset(int* outPosition = nullptr);
    // A listed preset or the custom cut preset becomes current; another draw preset makes this
    // manager's default draw preset current (maybe none); anything else the custom cut preset.
    void SetCurrentPreset(CDV_VrimBladePreset* preset);
    // GetPreset, made current.
    CDV_VrimBladePreset* SelectByIndex(int position);
    // Exact name among the built-in presets, then the custom cut (n) and draw (n+1) names.
    CDV_VrimBladePreset* FindBuiltInByName(const char* name, int* outPosition);
    // User presets, name without regard to case; position n+1+index.
    CDV_VrimBladePreset* FindUserByName(const char* name, int* outPosition);

    int GetBuiltInCount();
    int GetUserCount();
    uint64_t GetFieldMask() const { return m_nFieldMask; }
    const CDV_String& GetName() const { return m_strName; }
    void SetName(const char* name) { m_strName.Assign(name); }

    // Mirror registration (the mirrors call these).
    void RegisterMirror(CDV_VrimBladePresetManagerRef* mirror);
    void UnregisterMirror(CDV_VrimBladePresetManagerRef* mirror);

protected:
    // Forgets a preset about to be deleted wherever this manager remembers it.
    void Forget(const CDV_VrimBladePreset* preset);
    // Forgets it in the owner and in every mirror of the owner.
    void ForgetEverywhere(const CDV_VrimBladePreset* preset);
    // Removes and deletes a preset of the owner's user list.
    bool RemoveUserAt(int userIndex);

    std::vector<CDV_VrimBladePresetManagerRef*> m_vecMirrors;  // not owned
    CDV_VrimBladePreset* m_pCurrent = nullptr;
    CDV_VrimBladePreset m_CustomCut;
    CDV_VrimBladePreset m_CustomDraw;
    CDV_VrimBladePreset* m_pDefaultCut = nullptr;
    CDV_VrimBladePreset* m_pDefaultDraw = nullptr;
    uint64_t m_nFieldMask = 3;
    std::vector<CDV_VrimBladePreset*> m_vecBuiltIn;  // owned, in the order added
    std::vector<CDV_VrimBladePreset*> m_vecUser;     // owned, descending by name
    CDV_String m_strName;
    bool m_bModified = false;

    friend class CDV_VrimBladePresetManagerRef;
};

class CDV_VrimBladePresetManagerRef : public CDV_VrimBladePresetManager
{
public:
    // Registers with the owner.
    CDV_VrimBladePresetManagerRef(const char* name, CDV_VrimBladePresetManager* owner);
    ~CDV_VrimBladePresetManagerRef() override;

    CDV_VrimBladePresetManager* GetOwner() override;
    // The owner's file is not this manager's business: nothing, true.
    bool Load(const CDV_Path& path, bool clearFirst) override;
    bool Save(const CDV_Path& path, bool force) override;

    // The owner is gone (called by the owner's destructor).
    void DetachOwner() { m_pOwner = nullptr; }

private:
    CDV_VrimBladePresetManager* m_pOwner;
};
