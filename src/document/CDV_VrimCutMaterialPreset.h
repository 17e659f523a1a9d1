// A material preset: a named set of tool values for cutting (type 0) or drawing (type 1). Apart
// from name, type, speed and pressure every value is optional: the presence mask says which of
// them the preset carries, and only those are written, compared and copied.
//
// The model's settings record creates its built-in presets in code, the user adds presets of his
// own, and objects carry a copy of the preset they are cut with. Two presets are "the same" when
// their type and name are equal (IsSameNameAndType, also operator==).
#pragma once

#include <cstdint>
#include <string>

#include "foundation/CDV_String.h"

class CDV_PrefsManager;
class CDV_VrimBladePreset;
class CDV_XmlNode;
class CDV_XmlWriter;

// Bits of the presence mask (also the preset managers' field mask and the models' settings).
enum : uint64_t
{
    kVrimPresetSpeed = 0x1,
    kVrimPresetPressure = 0x2,
    kVrimPresetHolder = 0x4,          // h
    kVrimPresetBladeOffset = 0x8,     // bo
    kVrimPresetBladeOffsetIndex = 0x10,  // boi
    kVrimPresetOvercut = 0x20,        // ov
    kVrimPresetOvercutIndex = 0x40,   // ovi
    kVrimPresetPasses = 0x80,         // mc
    kVrimPresetQuality = 0x100,       // qi
    kVrimPresetToolOption = 0x200,    // abt
    kVrimPresetStartDepth = 0x400,    // szd
    kVrimPresetEndDepth = 0x800,      // ezd
    kVrimPresetMoveSpeed = 0x1000,    // msp
    kVrimPresetPlungeSpeed = 0x2000,  // plsp
    kVrimPresetLiftSpeed = 0x4000,    // lfsp
    kVrimPresetCreasing = 0x8000,     // crs
    kVrimPresetBladeDepth = 0x10000,  // bd
    kVrimPresetSecondPressure = 0x20000,  // prssc
};

// The presence mask of a preset built with values: speed, pressure and msp.
constexpr uint64_t kVrimPresetValuesMask = kVrimPresetSpeed | kVrimPresetPressure | kVrimPresetMoveSpeed;

// What the material and the blade presets share in their elements and preference keys.
// The type's text: "cut" for 0, "draw" for 1, empty for any other value.
const char* GetPresetTypeText(int32_t type);
// The type of a text compared exactly: "cut" 0, "draw" 1; false (type unchanged) for another.
bool PresetTypeFromText(const std::string& text, int32_t& type);
// A preference key: the prefix followed by the suffix, at most 255 bytes.
std::string MakePresetPrefsKey(const char* prefix, const char* suffix);
// The name under prefix + "_name" and, for a cut or draw preset, the type's text under "_type".
void WritePresetNameAndType(CDV_PrefsManager& store, const char* prefix, const CDV_String& name, int32_t type);
// Reads them back: the name (up to 255 bytes) when stored; the type becomes cut only for "cut".
void ReadPresetNameAndType(CDV_PrefsManager& store, const char* prefix, CDV_String& name, int32_t& type);

class CDV_VrimCutMaterialPreset
{
public:
    // The default construction, used before reading a preset element: empty name, a cut preset,
    // values 0 (passes 1), nothing present, built-in.
    CDV_VrimCutMaterialPreset();
    // The construction with values (a null name is empty): prssc = pressure x 0.6 truncated,
    // msp, plsp and lfsp = speed, passes and blade depth 1, mask speed, pressure and msp.
    CDV_VrimCutMaterialPreset(const char* name, int64_t speed, int64_t pressure, int32_t type,
                              int32_t number = 0);
    virtual ~CDV_VrimCutMaterialPreset() = default;
    // Plain copies take every field as it is (CopyFrom takes only the other's present values).
    CDV_VrimCutMaterialPreset(const CDV_VrimCutMaterialPreset&) = default;
    CDV_VrimCutMaterialPreset& operator=(const CDV_VrimCutMaterialPreset&) = default;

    // A new preset with every field of this one (the further number excepted); the caller owns it.
    CDV_VrimCutMaterialPreset* Clone() const;

    // ---- virtual operations

    // Equal types and names equal byte for byte.
    virtual bool IsSameNameAndType(const CDV_VrimCutMaterialPreset& other) const;
    // Type, pressure, speed and name equal, and every value present in this preset (not
    // necessarily in the other) equal in the other; with `compareBuiltIn` the built-in flags too.
    virtual bool IsEqual(const CDV_VrimCutMaterialPreset& other, bool compareBuiltIn) const;
    // IsEqual without the type and the built-in flag.
    virtual bool IsEqualValues(const CDV_VrimCutMaterialPreset& other) const;
    // Copies pressure, speed, built-in flag, name, type and presence mask, then each value present
    // in the other; absent values keep theirs. The pseudo and holder built-in flags stay. Answers
    // this preset.
    virtual CDV_VrimCutMaterialPreset* CopyFrom(const CDV_VrimCutMaterialPreset& other);
    // Reads one "preset" element; false only for an empty element handle.
    virtual bool ReadXml(const CDV_XmlNode& element);
    // Writes one "preset" element and a line feed.
    virtual void WriteXml(CDV_XmlWriter& writer) const;
    // The name, pressure, speed and type under prefix + "_name", "_pressure", "_speed", "_type".
    virtual void WritePrefs(CDV_PrefsManager& store, const char* prefix) const;
    // Reads name, pressure and speed back; the type becomes cut only for the text "cut".
    virtual void ReadPrefs(CDV_PrefsManager& store, const char* prefix);

    // ---- setters: with `enable` the value is stored and its bit set; without, only the bit goes
    void SetSpeed(int64_t value, bool enable);
    void SetPressure(int64_t value, bool enable);
    void SetSecondPressure(int64_t value, bool enable);  // prssc
    void SetBladeDepth(int64_t value, bool enable);      // bd
    void SetBladeOffset(int64_t value, bool enable);     // bo
    void SetBladeOffsetIndex(int64_t value, bool enable);  // boi
    void SetOvercut(int64_t value, bool enable);         // ov
    void SetOvercutIndex(int64_t value, bool enable);    // ovi
    void SetPasses(int64_t value, bool enable);          // mc
    void SetQualityIndex(int64_t value, bool enable);    // qi
    void SetToolOption(bool value, bool enable);         // abt
    void SetStartDepth(int64_t value, bool enable);      // szd
    void SetEndDepth(int64_t value, bool enable);        // ezd
    void SetMoveSpeed(int64_t value, bool enable);       // msp
    void SetPlungeSpeed(int64_t value, bool enable);     // plsp
    void SetLiftSpeed(int64_t value, bool enable);       // lfsp
    void SetCreasing(bool value, bool enable);           // crs
    // With `enable` and a blade preset: its name into h, its built-in flag into the holder
    // built-in flag, bit h set; with `enable` and none: nothing; without `enable`: bit h cleared.
    // (Defined with the blade presets.)
    void SetHolder(const CDV_VrimBladePreset* bladePreset, bool enable);

    bool Has(uint64_t bit) const { return (m_nPresenceMask & bit) != 0; }
    const char* GetName() const { return m_strName.GetBuffer(); }

    // The document's name for the same-name-and-type test.
    bool IsSame(const CDV_VrimCutMaterialPreset& other) const { return IsSameNameAndType(other); }
    bool operator==(const CDV_VrimCutMaterialPreset& other) const { return IsSameNameAndType(other); }
    bool operator!=(const CDV_VrimCutMaterialPreset& other) const { return !IsSameNameAndType(other); }

    CDV_String m_strName;            // name
    int32_t m_nType = 0;             // type: 0 cut preset, 1 draw preset
    int32_t m_nNumber = 0;           // a number a model's built-in presets may carry; never copied
    int64_t m_nPressure = 0;         // pressure
    int64_t m_nSecondPressure = 0;   // prssc
    int64_t m_nSpeed = 0;            // speed
    CDV_String m_strHolder;          // h: name of the blade preset the preset uses
    bool m_bHolderBuiltIn = true;    // that blade preset is a built-in one
    int64_t m_nBladeOffset = 0;      // bo, value form
    int64_t m_nBladeOffsetIndex = 0;  // boi, choice-index form
    int64_t m_nOvercut = 0;          // ov
    int64_t m_nOvercutIndex = 0;     // ovi
    int64_t m_nPasses = 1;           // mc
    int64_t m_nQualityIndex = 0;     // qi
    int64_t m_nStartDepth = 0;       // szd
    int64_t m_nEndDepth = 0;         // ezd
    int64_t m_nMoveSpeed = 0;        // msp
    int64_t m_nPlungeSpeed = 0;      // plsp
    int64_t m_nLiftSpeed = 0;        // lfsp
    int64_t m_nBladeDepth = 0;       // bd
    uint64_t m_nPresenceMask = 0;    // which optional values the preset carries
    uint64_t m_nOfferedMask = 0;     // the values the cut settings supplied (same bits)
    bool m_bCreasing = false;        // crs
    bool m_bToolOption = false;      // abt
    bool m_bBuiltIn = true;          // defined by the model (locked), false for the user's
    bool m_bPseudo = false;          // one of a manager's two custom presets
};
