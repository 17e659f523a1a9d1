/*
 * Guards the nesting values: each setter checks its range first and then goes through Store, so
 * setting an equal value does not mark the settings dirty. Nothing here clears the mark.
 */
#include "effects/CDV_VrimNestSettings.h"

namespace {

template <typename T>
void Store(T& field, T value, uint8_t& dirty)
{
    if (field != value)
    {
        field = value;
        dirty = 1;
    }
}

}  // namespace

void CDV_VrimNestSettings::SetFlag(uint8_t& flag, bool on)
{
    // The template argument is spelled out because the conditional yields an int, which would
    // conflict with the uint8_t field in deduction.
    Store<uint8_t>(flag, on ? 1 : 0, m_bDirty);
}

bool CDV_VrimNestSettings::SetFit(int64_t fit)
{
    if (fit > 100 || fit < 0)
        return false;
    Store(m_nFit, fit, m_bDirty);
    return true;
}

bool CDV_VrimNestSettings::SetSpacing(double inches)
{
    // The negated comparison also rejects NaN, which "inches < 0.0" would let through.
    if (!(inches >= 0.0))
        return false;
    Store(m_dSpacing, inches, m_bDirty);
    return true;
}

bool CDV_VrimNestSettings::SetRotations(int64_t count)
{
    if (count < 0)
        return false;
    Store(m_nRotations, count, m_bDirty);
    return true;
}

bool CDV_VrimNestSettings::SetSheetWidth(double inches)
{
    if (!(inches > 0.0))
        return false;
    Store(m_dSheetWidth, inches, m_bDirty);
    return true;
}

bool CDV_VrimNestSettings::SetSheetHeight(double inches)
{
    if (!(inches > 0.0))
        return false;
    Store(m_dSheetHeight, inches, m_bDirty);
    return true;
}
