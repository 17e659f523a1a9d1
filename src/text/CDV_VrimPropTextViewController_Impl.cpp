#include "text/internal/CDV_VrimPropTextViewController_Impl.h"

#include <algorithm>

CDV_VrimPropTextViewController_Impl::CDV_VrimPropTextViewController_Impl()
    : m_FocusArray{&m_editSize, &m_editWidth, &m_editTracking, &m_editLeading, &m_editVOffset, &m_editRotate}
{
}

CDV_Control* CDV_VrimPropTextViewController_Impl::NextFocus(const CDV_Control* field, int movement) const
{
    if (movement != kVrimTextMovementTab && movement != kVrimTextMovementBacktab)
        return nullptr;
    const auto it = std::find(m_FocusArray.begin(), m_FocusArray.end(), field);
    if (it == m_FocusArray.end())
        return nullptr;
    const size_t count = m_FocusArray.size();
    const size_t index = static_cast<size_t>(it - m_FocusArray.begin());
    const size_t next = movement == kVrimTextMovementTab ? (index + 1) % count : (index + count - 1) % count;
    return m_FocusArray[next];
}

bool CDV_VrimPropTextViewController_Impl::OnFieldEndEditing(const CDV_Control* field, int movement,
                                                          bool hasNextKeyView)
{
    if (hasNextKeyView)
        return false;
    CDV_Control* next = NextFocus(field, movement);
    if (!next)
        return false;
    if (m_fnFocusLater)
        m_fnFocusLater(next);
    return true;
}
