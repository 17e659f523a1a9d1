// A blade preset: a blade or tool holder with its blade offset and overcut ("Blade", "Auto
// Blade", "Rotary Blade", "Pen" and the user's own). Each value comes in a value form (device
// units) and a choice-index form; the flags say which forms the preset carries and what kind of
// tool it is. A material preset names its blade preset in its h value.
#pragma once

#include <cstdint>

#include "foundation/CDV_String.h"

class CDV_PrefsManager;
class CDV_XmlNode;
class CDV_XmlWriter;

// Flags of a blade preset.
enum : uint64_t
{
    kVrimBladeOffset = 0x1,        // bo present
    kVrimBladeOvercut = 0x2,       // ov present
    kVrimBladeOffsetIndex = 0x4,   // boi present
    kVrimBladeOvercutIndex = 0x8,  // ovi present
    kVrimBladeAuto = 0x40,         // auto blade
    kVrimBladeRotary = 0x80,       // rotary blade
    kVrimBladeDebossing = 0x100,   // debossing tool
    kVrimBladeEngraving = 0x200,   // engraving tool
};

// The value bits and the tool kind bits.
constexpr uint64_t kVrimBladeValueBits = kVrimBladeOffset | kVrimBladeOvercut | kVrimBladeOffsetIndex | kVrimBladeOvercutIndex;
constexpr uint64_t kVrimBladeKindBits = kVrimBladeAuto | kVrimBladeRotary | kVrimBladeDebossing | kVrimBladeEngraving;

class CDV_VrimBladePreset
{
public:
    // Everything clear, built-in.
    CDV_VrimBladePreset();
    // The offset goes to boi when the flags have 0x4 and to bo otherwise, the overcut to ovi with
    // 0x8 and to ov otherwise; the flags are stored as given. Built-in.
    CDV_VrimBladePreset(const char* name, int64_t offset, int64_t overcut, uint64_t flags, int32_t type = 0);
    virtual ~CDV_VrimBladePreset() = default;
    CDV_VrimBladePreset(const CDV_VrimBladePreset&) = delete;
    CDV_VrimBladePreset& operator=(const CDV_VrimBladePreset&) = delete;

    // ---- virtual operations

    // Flags, the present values, the built-in flag, name and type.
    virtual void CopyFrom(const CDV_VrimBladePreset& other);
    // The values present here equal in the other, each of this preset's rotary, debossing and
    // engraving bits set in the other too, names equal byte for byte.
    virtual bool IsEqual(const CDV_VrimBladePreset& other) const;
    // One "preset" element of the blade preset file; false only for an empty element handle.
    virtual bool ReadXml(const CDV_XmlNode& element);
    virtual void WriteXml(CDV_XmlWriter& writer) const;
    // prefix + "_name", "_offset" (bo) and "_type".
    virtual void WritePrefs(CDV_PrefsManager& store, const char* prefix) const;
    virtual void ReadPrefs(CDV_PrefsManager& store, const char* prefix);

    // Flags and the present values only (name, type and built-in flag stay).
    void CopyValuesFrom(const CDV_VrimBladePreset& other);

    bool Has(uint64_t bit) const { return (m_nFlags & bit) != 0; }
    const char* GetName() const { return m_strName.GetBuffer(); }

    uint64_t m_nFlags = 0;
    CDV_String m_strName;
    int64_t m_nBladeOffset = 0;       // bo, device units
    int64_t m_nBladeOffsetIndex = 0;  // boi
    int64_t m_nOvercut = 0;           // ov, device units
    int64_t m_nOvercutIndex = 0;      // ovi
    int32_t m_nType = 0;              // 0 cut, 1 draw
    bool m_bBuiltIn = true;           // the model's (true) or read from the user's file (false)
};
