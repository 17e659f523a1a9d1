#include "document/CDV_VrimCutMaterialPreset.h"

#include <cstdio>
#include <cstring>

#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

namespace {

// The integer values of the preset element in the order they are written after h.
struct IntAttribute
{
    const char* name;
    uint64_t bit;
    int64_t CDV_VrimCutMaterialPreset::*field;
};

// Written after h and bd: bo, boi, ov, ovi, qi, mc (abt), szd, ezd, msp, prssc, plsp, lfsp.
constexpr IntAttribute kBeforeToolOption[] = {
    {"bo", kVrimPresetBladeOffset, &CDV_VrimCutMaterialPreset::m_nBladeOffset},
    {"boi", kVrimPresetBladeOffsetIndex, &CDV_VrimCutMaterialPreset::m_nBladeOffsetIndex},
    {"ov", kVrimPresetOvercut, &CDV_VrimCutMaterialPreset::m_nOvercut},
    {"ovi", kVrimPresetOvercutIndex, &CDV_VrimCutMaterialPreset::m_nOvercutIndex},
    {"qi", kVrimPresetQuality, &CDV_VrimCutMaterialPreset::m_nQualityIndex},
    {"mc", kVrimPresetPasses, &CDV_VrimCutMaterialPreset::m_nPasses},
};
constexpr IntAttribute kAfterToolOption[] = {
    {"szd", kVrimPresetStartDepth, &CDV_VrimCutMaterialPreset::m_nStartDepth},
    {"ezd", kVrimPresetEndDepth, &CDV_VrimCutMaterialPreset::m_nEndDepth},
    {"msp", kVrimPresetMoveSpeed, &CDV_VrimCutMaterialPreset::m_nMoveSpeed},
    {"prssc", kVrimPresetSecondPressure, &CDV_VrimCutMaterialPreset::m_nSecondPressure},
    {"plsp", kVrimPresetPlungeSpeed, &CDV_VrimCutMaterialPreset::m_nPlungeSpeed},
    {"lfsp", kVrimPresetLiftSpeed, &CDV_VrimCutMaterialPreset::m_nLiftSpeed},
};
// Every optional integer value apart from speed and pressure.
constexpr IntAttribute kOptionalIntegers[] = {
    {"bd", kVrimPresetBladeDepth, &CDV_VrimCutMaterialPreset::m_nBladeDepth},
    kBeforeToolOption[0], kBeforeToolOption[1], kBeforeToolOption[2], kBeforeToolOption[3],
    kBeforeToolOption[4], kBeforeToolOption[5], kAfterToolOption[0], kAfterToolOption[1],
    kAfterToolOption[2], kAfterToolOption[3], kAfterToolOption[4], kAfterToolOption[5],
};

void WriteIntAttribute(CDV_XmlWriter& writer, const char* name, int64_t value)
{
    writer.WriteString("\" ").WriteString(name).WriteString("=\"").WriteInt64(value);
}

void WriteBoolAttribute(CDV_XmlWriter& writer, const char* name, bool value)
{
    writer.WriteString("\" ").WriteString(name).WriteString("=\"").WriteBool(value);
}

}  // namespace

const char* GetPresetTypeText(int32_t type)
{
    return type == 0 ? "cut" : type == 1 ? "draw" : "";
}

bool PresetTypeFromText(const std::string& text, int32_t& type)
{
    if (text == "cut")
        type = 0;
    else if (text == "draw")
        type = 1;
    else
        return false;
    return true;
}

std::string MakePresetPrefsKey(const char* prefix, const char* suffix)
{
    std::string key = prefix ? prefix : "";
    key += suffix;
    if (key.size() > 255)
        key.resize(255);
    return key;
}

void WritePresetNameAndType(CDV_PrefsManager& store, const char* prefix, const CDV_String& name, int32_t type)
{
    store.SetString(MakePresetPrefsKey(prefix, "_name").c_str(), name.GetBuffer());
    if (type == 0 || type == 1)
        store.SetString(MakePresetPrefsKey(prefix, "_type").c_str(), GetPresetTypeText(type));
}

void ReadPresetNameAndType(CDV_PrefsManager& store, const char* prefix, CDV_String& name, int32_t& type)
{
    char buffer[256];
    if (store.GetStringBuffer(MakePresetPrefsKey(prefix, "_name").c_str(), buffer, sizeof buffer))
        name.Assign(buffer);
    std::string text;
    if (store.GetString(MakePresetPrefsKey(prefix, "_type").c_str(), text) && text == "cut")
        type = 0;
}

CDV_VrimCutMaterialPreset::CDV_VrimCutMaterialPreset() = default;

CDV_VrimCutMaterialPreset::CDV_VrimCutMaterialPreset(const char* name, int64_t speed, int64_t pressure,
                                                     int32_t type, int32_t number)
    : m_nType(type),
      m_nNumber(number),
      m_nPressure(pressure),
      m_nSecondPressure(static_cast<int64_t>(static_cast<double>(pressure) * 0.6)),
      m_nSpeed(speed),
      m_nMoveSpeed(speed),
      m_nPlungeSpeed(speed),
      m_nLiftSpeed(speed),
      m_nBladeDepth(1),
      m_nPresenceMask(kVrimPresetValuesMask)
{
    m_strName.Assign(name);
}

CDV_VrimCutMaterialPreset* CDV_VrimCutMaterialPreset::Clone() const
{
    auto* copy = new CDV_VrimCutMaterialPreset(m_strName.GetBuffer(), m_nSpeed, m_nPressure, m_nType, 0);
    copy->m_nSecondPressure = m_nSecondPressure;
    copy->m_strHolder = m_strHolder;
    copy->m_bHolderBuiltIn = m_bHolderBuiltIn;
    for (const IntAttribute& a : kOptionalIntegers)
        copy->*a.field = this->*a.field;
    copy->m_nPresenceMask = m_nPresenceMask;
    copy->m_nOfferedMask = m_nOfferedMask;
    copy->m_bCreasing = m_bCreasing;
    copy->m_bToolOption = m_bToolOption;
    copy->m_bBuiltIn = m_bBuiltIn;
    copy->m_bPseudo = m_bPseudo;
    return copy;
}

bool CDV_VrimCutMaterialPreset::IsSameNameAndType(const CDV_VrimCutMaterialPreset& other) const
{
    return m_nType == other.m_nType && m_strName.IsEqual(other.m_strName, 1);
}

bool CDV_VrimCutMaterialPreset::IsEqualValues(const CDV_VrimCutMaterialPreset& other) const
{
    if (m_nPressure != other.m_nPressure || m_nSpeed != other.m_nSpeed || !m_strName.IsEqual(other.m_strName, 1))
        return false;
    if (Has(kVrimPresetHolder) && !m_strHolder.IsEqual(other.m_strHolder, 1))
        return false;
    if (Has(kVrimPresetToolOption) && m_bToolOption != other.m_bToolOption)
        return false;
    if (Has(kVrimPresetCreasing) && m_bCreasing != other.m_bCreasing)
        return false;
    for (const IntAttribute& a : kOptionalIntegers)
        if (Has(a.bit) && this->*a.field != other.*a.field)
            return false;
    return true;
}

bool CDV_VrimCutMaterialPreset::IsEqual(const CDV_VrimCutMaterialPreset& other, bool compareBuiltIn) const
{
    if (m_nType != other.m_nType || !IsEqualValues(other))
        return false;
    return !compareBuiltIn || m_bBuiltIn == other.m_bBuiltIn;
}

CDV_VrimCutMaterialPreset* CDV_VrimCutMaterialPreset::CopyFrom(const CDV_VrimCutMaterialPreset& other)
{
    if (this == &other)
        return this;
    m_nPressure = other.m_nPressure;
    m_nSpeed = other.m_nSpeed;
    m_bBuiltIn = other.m_bBuiltIn;
    m_strName = other.m_strName;
    m_nType = other.m_nType;
    m_nPresenceMask = other.m_nPresenceMask;
    if (other.Has(kVrimPresetHolder))
        m_strHolder = other.m_strHolder;
    if (other.Has(kVrimPresetToolOption))
        m_bToolOption = other.m_bToolOption;
    if (other.Has(kVrimPresetCreasing))
        m_bCreasing = other.m_bCreasing;
    for (const IntAttribute& a : kOptionalIntegers)
        if (other.Has(a.bit))
            this->*a.field = other.*a.field;
    return this;
}

bool CDV_VrimCutMaterialPreset::ReadXml(const CDV_XmlNode& element)
{
    if (element.IsEmpty())
        return false;
    CDV_XmlAttributeList attributes;
    element.GetAttributes(attributes);
    CDV_XmlNode value;
    if (attributes.GetAttribute("name", value))
        value.GetValue(m_strName);
    if (attributes.GetAttribute("h", value)) {
        value.GetValue(m_strHolder);
        m_nPresenceMask |= kVrimPresetHolder;
    }
    if (attributes.GetAttribute("speed", value)) {
        m_nSpeed = value.GetIntValue(0);
        m_nPresenceMask |= kVrimPresetSpeed;
    }
    if (attributes.GetAttribute("pressure", value)) {
        m_nPressure = value.GetIntValue(0);
        m_nPresenceMask |= kVrimPresetPressure;
    }
    for (const IntAttribute& a : kOptionalIntegers) {
        if (attributes.GetAttribute(a.name, value)) {
            this->*a.field = value.GetIntValue(0);
            m_nPresenceMask |= a.bit;
        }
    }
    if (attributes.GetAttribute("abt", value)) {
        m_bToolOption = value.GetBoolValue(false);
        m_nPresenceMask |= kVrimPresetToolOption;
    }
    if (attributes.GetAttribute("crs", value)) {
        m_bCreasing = value.GetBoolValue(false);
        m_nPresenceMask |= kVrimPresetCreasing;
    }
    if (attributes.GetAttribute("type", value))
        PresetTypeFromText(value.GetStdStringValue(), m_nType);
    return true;
}

void CDV_VrimCutMaterialPreset::WriteXml(CDV_XmlWriter& writer) const
{
    writer.WriteString("<preset name=\"").WriteEscapedString(m_strName, 0);
    if (Has(kVrimPresetSpeed))
        WriteIntAttribute(writer, "speed", m_nSpeed);
    if (Has(kVrimPresetPressure))
        WriteIntAttribute(writer, "pressure", m_nPressure);
    writer.WriteString("\" type=\"").WriteString(GetPresetTypeText(m_nType));
    if (Has(kVrimPresetHolder))
        writer.WriteString("\" h=\"").WriteEscapedString(m_strHolder, 0);
    if (Has(kVrimPresetBladeDepth))
        WriteIntAttribute(writer, "bd", m_nBladeDepth);
    for (const IntAttribute& a : kBeforeToolOption)
        if (Has(a.bit))
            WriteIntAttribute(writer, a.name, this->*a.field);
    if (Has(kVrimPresetToolOption))
        WriteBoolAttribute(writer, "abt", m_bToolOption);
    for (const IntAttribute& a : kAfterToolOption)
        if (Has(a.bit))
            WriteIntAttribute(writer, a.name, this->*a.field);
    if (Has(kVrimPresetCreasing))
        WriteBoolAttribute(writer, "crs", m_bCreasing);
    writer.WriteString("\" />\n");
}

void CDV_VrimCutMaterialPreset::WritePrefs(CDV_PrefsManager& store, const char* prefix) const
{
    store.SetLong(MakePresetPrefsKey(prefix, "_pressure").c_str(), m_nPressure);
    store.SetLong(MakePresetPrefsKey(prefix, "_speed").c_str(), m_nSpeed);
    WritePresetNameAndType(store, prefix, m_strName, m_nType);
}

void CDV_VrimCutMaterialPreset::ReadPrefs(CDV_PrefsManager& store, const char* prefix)
{
    ReadPresetNameAndType(store, prefix, m_strName, m_nType);
    store.GetLong(MakePresetPrefsKey(prefix, "_pressure").c_str(), m_nPressure);
    store.GetLong(MakePresetPrefsKey(prefix, "_speed").c_str(), m_nSpeed);
}

namespace {

template <typename T>
void SetOptional(CDV_VrimCutMaterialPreset& preset, T& field, uint64_t bit, T value, bool enable)
{
    if (enable) {
        field = value;
        preset.m_nPresenceMask |= bit;
    } else {
        preset.m_nPresenceMask &= ~bit;
    }
}

}  // namespace

void CDV_VrimCutMaterialPreset::SetSpeed(int64_t v, bool e) { SetOptional(*this, m_nSpeed, kVrimPresetSpeed, v, e); }
void CDV_VrimCutMaterialPreset::SetPressure(int64_t v, bool e) { SetOptional(*this, m_nPressure, kVrimPresetPressure, v, e); }
void CDV_VrimCutMaterialPreset::SetSecondPressure(int64_t v, bool e) { SetOptional(*this, m_nSecondPressure, kVrimPresetSecondPressure, v, e); }
void CDV_VrimCutMaterialPreset::SetBladeDepth(int64_t v, bool e) { SetOptional(*this, m_nBladeDepth, kVrimPresetBladeDepth, v, e); }
void CDV_VrimCutMaterialPreset::SetBladeOffset(int64_t v, bool e) { SetOptional(*this, m_nBladeOffset, kVrimPresetBladeOffset, v, e); }
void CDV_VrimCutMaterialPreset::SetBladeOffsetIndex(int64_t v, bool e) { SetOptional(*this, m_nBladeOffsetIndex, kVrimPresetBladeOffsetIndex, v, e); }
void CDV_VrimCutMaterialPreset::SetOvercut(int64_t v, bool e) { SetOptional(*this, m_nOvercut, kVrimPresetOvercut, v, e); }
void CDV_VrimCutMaterialPreset::SetOvercutIndex(int64_t v, bool e) { SetOptional(*this, m_nOvercutIndex, kVrimPresetOvercutIndex, v, e); }
void CDV_VrimCutMaterialPreset::SetPasses(int64_t v, bool e) { SetOptional(*this, m_nPasses, kVrimPresetPasses, v, e); }
void CDV_VrimCutMaterialPreset::SetQualityIndex(int64_t v, bool e) { SetOptional(*this, m_nQualityIndex, kVrimPresetQuality, v, e); }
void CDV_VrimCutMaterialPreset::SetToolOption(bool v, bool e) { SetOptional(*this, m_bToolOption, kVrimPresetToolOption, v, e); }
void CDV_VrimCutMaterialPreset::SetStartDepth(int64_t v, bool e) { SetOptional(*this, m_nStartDepth, kVrimPresetStartDepth, v, e); }
void CDV_VrimCutMaterialPreset::SetEndDepth(int64_t v, bool e) { SetOptional(*this, m_nEndDepth, kVrimPresetEndDepth, v, e); }
void CDV_VrimCutMaterialPreset::SetMoveSpeed(int64_t v, bool e) { SetOptional(*this, m_nMoveSpeed, kVrimPresetMoveSpeed, v, e); }
void CDV_VrimCutMaterialPreset::SetPlungeSpeed(int64_t v, bool e) { SetOptional(*this, m_nPlungeSpeed, kVrimPresetPlungeSpeed, v, e); }
void CDV_VrimCutMaterialPreset::SetLiftSpeed(int64_t v, bool e) { SetOptional(*this, m_nLiftSpeed, kVrimPresetLiftSpeed, v, e); }
void CDV_VrimCutMaterialPreset::SetCreasing(bool v, bool e) { SetOptional(*this, m_bCreasing, kVrimPresetCreasing, v, e); }
