#include "cutters/CDV_VrimBladePreset.h"

#include <string>

#include "document/CDV_VrimCutMaterialPreset.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

namespace {

struct ValueAttribute
{
    const char* name;
    uint64_t bit;
    int64_t CDV_VrimBladePreset::*field;
};

// In the order of the preset element.
constexpr ValueAttribute kValues[] = {
    {"bo", kVrimBladeOffset, &CDV_VrimBladePreset::m_nBladeOffset},
    {"boi", kVrimBladeOffsetIndex, &CDV_VrimBladePreset::m_nBladeOffsetIndex},
    {"ov", kVrimBladeOvercut, &CDV_VrimBladePreset::m_nOvercut},
    {"ovi", kVrimBladeOvercutIndex, &CDV_VrimBladePreset::m_nOvercutIndex},
};

}  // namespace

CDV_VrimBladePreset::CDV_VrimBladePreset() = default;

CDV_VrimBladePreset::CDV_VrimBladePreset(const char* name, int64_t offset, int64_t overcut, uint64_t flags,
                                         int32_t type)
    : m_nFlags(flags), m_nType(type)
{
    m_strName.Assign(name);
    if (flags & kVrimBladeOffsetIndex)
        m_nBladeOffsetIndex = offset;
    else
        m_nBladeOffset = offset;
    if (flags & kVrimBladeOvercutIndex)
        m_nOvercutIndex = overcut;
    else
        m_nOvercut = overcut;
}

void CDV_VrimBladePreset::CopyValuesFrom(const CDV_VrimBladePreset& other)
{
    m_nFlags = other.m_nFlags;
    for (const ValueAttribute& v : kValues)
        if (other.Has(v.bit))
            this->*v.field = other.*v.field;
}

void CDV_VrimBladePreset::CopyFrom(const CDV_VrimBladePreset& other)
{
    if (this == &other)
        return;
    CopyValuesFrom(other);
    m_bBuiltIn = other.m_bBuiltIn;
    m_strName = other.m_strName;
    m_nType = other.m_nType;
}

bool CDV_VrimBladePreset::IsEqual(const CDV_VrimBladePreset& other) const
{
    for (const ValueAttribute& v : kValues)
        if (Has(v.bit) && this->*v.field != other.*v.field)
            return false;
    for (uint64_t bit : {kVrimBladeRotary, kVrimBladeDebossing, kVrimBladeEngraving})
        if (Has(bit) && !other.Has(bit))
            return false;
    return m_strName.IsEqual(other.m_strName, 1);
}

bool CDV_VrimBladePreset::ReadXml(const CDV_XmlNode& element)
{
    if (element.IsEmpty())
        return false;
    m_nFlags = 0;
    CDV_XmlAttributeList attributes;
    element.GetAttributes(attributes);
    CDV_XmlNode value;
    if (attributes.GetAttribute("name", value))
        value.GetValue(m_strName);
    for (const ValueAttribute& v : kValues) {
        if (attributes.GetAttribute(v.name, value)) {
            this->*v.field = value.GetIntValue(0);
            m_nFlags |= v.bit;
        }
    }
    if (attributes.GetAttribute("type", value))
        PresetTypeFromText(value.GetStdStringValue(), m_nType);
    return true;
}

void CDV_VrimBladePreset::WriteXml(CDV_XmlWriter& writer) const
{
    writer.WriteString("<preset name=\"").WriteEscapedString(m_strName, 0);
    for (const ValueAttribute& v : kValues)
        if (Has(v.bit))
            writer.WriteString("\" ").WriteString(v.name).WriteString("=\"").WriteInt64(this->*v.field);
    writer.WriteString("\" type=\"").WriteString(GetPresetTypeText(m_nType)).WriteString("\" />\n");
}

void CDV_VrimBladePreset::WritePrefs(CDV_PrefsManager& store, const char* prefix) const
{
    WritePresetNameAndType(store, prefix, m_strName, m_nType);
    store.SetLong(MakePresetPrefsKey(prefix, "_offset").c_str(), m_nBladeOffset);
}

void CDV_VrimBladePreset::ReadPrefs(CDV_PrefsManager& store, const char* prefix)
{
    ReadPresetNameAndType(store, prefix, m_strName, m_nType);
    store.GetLong(MakePresetPrefsKey(prefix, "_offset").c_str(), m_nBladeOffset);
}

// The material preset's holder: declared with the material preset, defined here beside the blade
// preset it reads.
void CDV_VrimCutMaterialPreset::SetHolder(const CDV_VrimBladePreset* bladePreset, bool enable)
{
    if (!enable) {
        m_nPresenceMask &= ~static_cast<uint64_t>(kVrimPresetHolder);
        return;
    }
    if (!bladePreset)
        return;
    m_strHolder = bladePreset->m_strName;
    m_bHolderBuiltIn = bladePreset->m_bBuiltIn;
    m_nPresenceMask |= kVrimPresetHolder;
}
