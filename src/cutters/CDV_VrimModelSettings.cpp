/*
 * Turns rows of data into writes on a settings record. The builder functions fill in a row's
 * target, flag and value; ApplyDefaultRows picks rows by group bit and hands each to Apply, which
 * switches on the target. Rows run in table order, so a later row sees, and may replace, what an
 * earlier one wrote.
 */
#include "cutters/CDV_VrimModelSettings.h"

void CDV_VrimDefaultRow::Apply(CDV_VrimCutterSettings& settings) const
{
    CDV_VrimLineConfiguration& line = settings.m_SerialLine;
    switch (m_eTarget) {
    case Target::Field:
        std::visit(
            [&](auto field) {
                using FieldType = decltype(field);
                // The member's type picks the source: a real reads m_dValue, a bool or integer
                // reads m_nValue, and an unset field writes nothing.
                if constexpr (std::is_same_v<FieldType, double Settings::*>)
                    settings.*field = m_dValue;
                else if constexpr (std::is_same_v<FieldType, bool Settings::*>)
                    settings.*field = m_nValue != 0;
                else if constexpr (!std::is_same_v<FieldType, std::monostate>)
                    settings.*field = static_cast<std::remove_reference_t<decltype(settings.*field)>>(m_nValue);
            },
            m_Field);
        break;
    case Target::OrBits:
        // A row whose field is not a uint64_t member yields null here and changes nothing.
        if (auto* bits = std::get_if<uint64_t Settings::*>(&m_Field))
            settings.**bits |= static_cast<uint64_t>(m_nValue);
        break;
    case Target::LineBaud:
        line.m_nBaudRate = m_nValue;
        break;
    case Target::LineFlow:
        line.m_nFlowControl = m_nValue;
        break;
    case Target::LineParity:
        line.m_nParity = m_nValue;
        break;
    case Target::LineFormat:
        line.m_nFormat = static_cast<uint32_t>(m_nValue);
        break;
    case Target::LineTcpPort:
        line.m_nTcpPort = m_nValue;
        break;
    case Target::Port:
        if (m_nSlot >= 0 && m_nSlot < kVrimPortSlotCount)
            settings.m_Ports[m_nSlot].Reset(static_cast<uint32_t>(m_nValue));
        break;
    }
}

// m_nFlag stays 0, so ApplyDefaultRows applies such a row on every call.
CDV_VrimDefaultRow VrimOrBits(uint64_t CDV_VrimCutterSettings::*field, uint64_t bits)
{
    CDV_VrimDefaultRow row;
    row.m_eTarget = CDV_VrimDefaultRow::Target::OrBits;
    row.m_Field = field;
    row.m_nValue = static_cast<int64_t>(bits);
    return row;
}

CDV_VrimDefaultRow VrimLineDefault(uint64_t flag, CDV_VrimDefaultRow::Target target, int64_t value)
{
    CDV_VrimDefaultRow row;
    row.m_nFlag = flag;
    row.m_eTarget = target;
    row.m_nValue = value;
    return row;
}

CDV_VrimDefaultRow VrimPortDefault(uint64_t flag, int slot, int64_t portType)
{
    CDV_VrimDefaultRow row;
    row.m_nFlag = flag;
    row.m_eTarget = CDV_VrimDefaultRow::Target::Port;
    row.m_nSlot = slot;
    row.m_nValue = portType;
    return row;
}

void ApplyDefaultRows(CDV_VrimCutterSettings& settings, const std::vector<CDV_VrimDefaultRow>& rows, uint64_t flags)
{
    // With flags 0x5, a row flagged 0x4 is written and one flagged 0x2 is skipped.
    for (const CDV_VrimDefaultRow& row : rows)
        if (row.m_nFlag == 0 || (flags & row.m_nFlag) != 0)
            row.Apply(settings);
}
