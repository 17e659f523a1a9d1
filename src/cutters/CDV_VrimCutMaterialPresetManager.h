// The material presets of one settings record: the model's built-in presets (made in code), the
// user's presets from the file "Cut_<model>.xml", and two pseudo presets "< Custom Cut Preset >"
// and "< Custom Draw Preset >" for values entered by hand.
//
// The combined list that drop lists show: positions 0 to n-1 are the built-in view (n its
// length), n the custom cut preset, n+1 the custom draw preset, n+2 onwards the user view. The
// views hold the presets that the list kind admits (0 all, 1 cut only, 2 draw only).
//
// `CDV_VrimCutMaterialPresetManagerRef` is a mirror: a second manager with lists of its own that
// receives a copy of each user preset its owner adds or loads (the second tool of a two-tool
// record).
#pragma once

#include <cstdint>
#include <vector>

#include "document/CDV_VrimCutMaterialPreset.h"
#include "foundation/CDV_String.h"

class CDV_Path;
class CDV_VrimCutMaterialPresetManagerRef;

// Flags of AddUserPreset and RemoveUserPreset.
enum : uint32_t
{
    kVrimPresetRepeatOnMirrors = 0x1,
    kVrimPresetMarkModified = 0x2,
    kVrimPresetMakeUnique = 0x4,
};

// Flags of the Find... operations.
enum : uint32_t
{
    kVrimFindSkipEmptyProbe = 0x2,   // a probe with no presence bit finds nothing
    kVrimFindSameName = 0x10000,     // the names must be equal too
};

// Where FindByName searches.
enum : uint32_t
{
    kVrimFindInBuiltIn = 0x1,
    kVrimFindInUser = 0x2,
    kVrimFindInPseudo = 0x10,
};

// The field mask of a new manager: speed, pressure, h, bo, ov, mc, abt, crs, bd.
constexpr uint64_t kVrimDefaultMaterialFieldMask = 0x182AF;

class CDV_VrimCutMaterialPresetManager
{
public:
    explicit CDV_VrimCutMaterialPresetManager(const char* name = "");
    // Clears; mirrors still registered forget their owner.
    virtual ~CDV_VrimCutMaterialPresetManager();
    CDV_VrimCutMaterialPresetManager(const CDV_VrimCutMaterialPresetManager&) = delete;
    CDV_VrimCutMaterialPresetManager& operator=(const CDV_VrimCutMaterialPresetManager&) = delete;

    // ---- virtual operations (positions are positions of the combined list)

    // The manager whose user presets this one follows: itself.
    virtual CDV_VrimCutMaterialPresetManager* GetOwner();
    // Reads a material preset file into the user presets (names made unique; a copy to each
    // mirror); true when it held a "cut_material_presets" element. The views are not rebuilt.
    virtual bool Load(const CDV_Path& path, bool clearFirst);
    // Deletes every built-in and user preset; the custom cut preset becomes current.
    virtual void Clear();
    // Writes the user presets when `force` is given or the modified flag is set; false only when
    // the file cannot be written (the old file then stays).
    virtual bool Save(const CDV_Path& path, bool force);
    // Takes ownership (built-in, appended). With `makeDefault` the preset becomes current and the
    // default of its type, and that type's pseudo preset takes its speed (also as msp) and
    // pressure. False for null.
    virtual bool AddBuiltInPreset(CDV_VrimCutMaterialPreset* preset, bool makeDefault);
    // Takes ownership unless refused (null, or with 0x4 a pseudo preset's name): the caller then
    // still owns it. Sorted in by name without regard to case, after equal names.
    virtual bool AddUserPreset(CDV_VrimCutMaterialPreset* preset, uint32_t flags);
    // Deletes the preset at an index of the user view; false outside the view.
    virtual bool RemoveUserPreset(int userIndex, uint32_t flags);
    virtual CDV_VrimCutMaterialPreset* GetPreset(int position);
    virtual CDV_VrimCutMaterialPreset* GetBuiltInPreset(int index);
    virtual CDV_VrimCutMaterialPreset* GetUserPreset(int index);
    virtual int GetCutCustomIndex();
    virtual int GetDrawCustomIndex();
    virtual int GetFirstUserIndex();
    virtual CDV_VrimCutMaterialPreset* GetCutCustomPreset(int* outPosition = nullptr);
    virtual CDV_VrimCutMaterialPreset* GetDrawCustomPreset(int* outPosition = nullptr);
    virtual int64_t GetReserved();
    // The first listed match, else the pseudo preset of the probe's type (with 0x10000 only when
    // its name is the probe's). Null probe: null.
    virtual CDV_VrimCutMaterialPreset* FindMatchingPreset(const CDV_VrimCutMaterialPreset* probe, uint32_t flags,
                                                          int* outPosition);
    virtual CDV_VrimCutMaterialPreset* FindMatchingListed(const CDV_VrimCutMaterialPreset* probe, uint32_t flags,
                                                          int* outPosition);
    virtual CDV_VrimCutMaterialPreset* FindMatchingBuiltIn(const CDV_VrimCutMaterialPreset* probe, uint32_t flags,
                                                           int* outIndex);
    virtual CDV_VrimCutMaterialPreset* FindMatchingUser(const CDV_VrimCutMaterialPreset* probe, uint32_t flags,
                                                        int* outPosition);
    virtual CDV_VrimCutMaterialPreset* FindByValues(int64_t speed, int64_t pressure, const char* name);
    virtual CDV_VrimCutMaterialPreset* FindByValuesAndType(int64_t speed, int64_t pressure, const char* name,
                                                           int32_t type);
    virtual CDV_VrimCutMaterialPreset* FindBuiltInByValues(int64_t speed, int64_t pressure, const char* name,
                                                           int* outIndex);
    virtual CDV_VrimCutMaterialPreset* FindUserByValues(int64_t speed, int64_t pressure, const char* name,
                                                        int* outIndex);
    virtual CDV_VrimCutMaterialPreset* FindByName(const char* name, uint32_t where);
    virtual CDV_VrimCutMaterialPreset* FindBuiltInByName(const char* name, int* outPosition);
    virtual CDV_VrimCutMaterialPreset* FindUserByName(const char* name, int* outPosition);
    virtual CDV_VrimCutMaterialPreset* GetFirstDrawPreset(int* outPosition);
    virtual int GetIndexOf(const CDV_VrimCutMaterialPreset* preset);
    // Makes the preset at a position current (a negative position or one past the user view: the
    // custom cut preset). Answers the new current preset.
    virtual CDV_VrimCutMaterialPreset* SelectByIndex(int position);
    virtual void SetCurrentPreset(CDV_VrimCutMaterialPreset* preset);
    // The current preset and its position; null when it is in neither view nor a pseudo preset.
    virtual CDV_VrimCutMaterialPreset* GetCurrentPreset(int* outPosition = nullptr);

    // ---- further operations

    // Rebuilds the views for the kind and applies the same kind to every mirror.
    void SetListKind(int32_t kind);
    int32_t GetListKind() const { return m_nListKind; }
    // SetListKind with each manager's own kind, on this manager and each mirror.
    void RefreshLists();
    // Stores the field mask and gives it to both pseudo presets as their presence mask.
    void SetFieldMask(uint64_t mask);
    uint64_t GetFieldMask() const { return m_nFieldMask; }
    void UpdateCurrentOfType(CDV_VrimCutMaterialPreset* preset);

    CDV_VrimCutMaterialPreset* GetDefaultCutPreset() const { return m_pDefaultCut; }
    CDV_VrimCutMaterialPreset* GetDefaultDrawPreset() const { return m_pDefaultDraw; }
    CDV_VrimCutMaterialPreset* GetCurrentCutPreset() const { return m_pCurrentCut; }
    CDV_VrimCutMaterialPreset* GetCurrentDrawPreset() const { return m_pCurrentDraw; }
    CDV_VrimCutMaterialPreset* GetLastAdded() const { return m_pLastAdded; }
    int GetBuiltInViewCount() const { return static_cast<int>(m_vecBuiltInView.size()); }
    int GetUserViewCount() const { return static_cast<int>(m_vecUserView.size()); }
    int GetBuiltInCount() const { return static_cast<int>(m_vecBuiltIn.size()); }
    int GetUserCount() const { return static_cast<int>(m_vecUser.size()); }
    const std::vector<CDV_VrimCutMaterialPreset*>& GetBuiltInView() const { return m_vecBuiltInView; }
    const std::vector<CDV_VrimCutMaterialPreset*>& GetUserView() const { return m_vecUserView; }
    bool IsModified() const { return m_bModified; }
    void SetModified(bool modified) { m_bModified = modified; }
    const CDV_String& GetName() const { return m_strName; }
    void SetName(const char* name) { m_strName.Assign(name); }

    // The manager whose user presets this one follows (GetOwner under its other name).
    CDV_VrimCutMaterialPresetManager* GetReferenced() { return GetOwner(); }

    // Mirror registration (the mirrors call these).
    void RegisterMirror(CDV_VrimCutMaterialPresetManagerRef* mirror);
    void UnregisterMirror(CDV_VrimCutMaterialPresetManagerRef* mirror);

protected:
    // Forgets a preset about to be deleted wherever this manager remembers it.
    void Forget(const CDV_VrimCutMaterialPreset* preset);
    bool IsListed(const CDV_VrimCutMaterialPreset* preset) const;
    // Stores the kind and rebuilds this manager's views (the mirrors are left alone).
    void RebuildViews(int32_t kind);

    int32_t m_nListKind = 0;
    CDV_VrimCutMaterialPreset* m_pDefaultCut = nullptr;
    CDV_VrimCutMaterialPreset* m_pDefaultDraw = nullptr;
    CDV_VrimCutMaterialPreset m_CustomCut;
    CDV_VrimCutMaterialPreset m_CustomDraw;
    CDV_VrimCutMaterialPreset* m_pCurrentDraw;
    CDV_VrimCutMaterialPreset* m_pCurrentCut;
    std::vector<CDV_VrimCutMaterialPreset*> m_vecBuiltInView;  // not owned
    std::vector<CDV_VrimCutMaterialPreset*> m_vecUserView;     // not owned
    std::vector<CDV_VrimCutMaterialPreset*> m_vecBuiltIn;      // owned, in the order added
    std::vector<CDV_VrimCutMaterialPreset*> m_vecUser;         // owned, by name without regard to case
    CDV_String m_strName;
    bool m_bModified = false;
    std::vector<CDV_VrimCutMaterialPresetManagerRef*> m_vecMirrors;  // not owned
    CDV_VrimCutMaterialPreset* m_pCurrent;
    CDV_VrimCutMaterialPreset* m_pLastAdded = nullptr;
    uint64_t m_nFieldMask = kVrimDefaultMaterialFieldMask;
};

class CDV_VrimCutMaterialPresetManagerRef : public CDV_VrimCutMaterialPresetManager
{
public:
    // Registers with the owner.
    CDV_VrimCutMaterialPresetManagerRef(const char* name, CDV_VrimCutMaterialPresetManager* owner);
    ~CDV_VrimCutMaterialPresetManagerRef() override;

    CDV_VrimCutMaterialPresetManager* GetOwner() override;
    // A mirror has no preset file: it reads and writes nothing, and answers true.
    bool Load(const CDV_Path& path, bool clearFirst) override;
    bool Save(const CDV_Path& path, bool force) override;
    // The owner is gone (called by the owner's destructor).
    void DetachOwner() { m_pOwner = nullptr; }

private:
    CDV_VrimCutMaterialPresetManager* m_pOwner;
};
