/*
 * Follows a mouse press as a small state machine: Begin resets the record, Move may turn the press
 * into a drag, and End reports the outcome.
 */
#include "ui/CDV_VrimLayerPress.h"

void CDV_VrimLayerPress::Begin(int64_t x, int64_t y)
{
    m_nStartX = x;
    m_nStartY = y;
    m_nLastX = x;
    m_nLastY = y;
    m_nState = kDV_LayerPressPressed;
    m_nDropLevel = -1;
    m_nDropRow = 0;
    m_nVisibleDropRow = 0;
    m_nValues[0] = 0;
    m_nValues[1] = 0;
}

int32_t CDV_VrimLayerPress::Move(int64_t x, int64_t y)
{
    if (m_nState == kDV_LayerPressPressed)
    {
        const int64_t dx = x > m_nStartX ? x - m_nStartX : m_nStartX - x;
        const int64_t dy = y > m_nStartY ? y - m_nStartY : m_nStartY - y;
        // Strictly more than the distance: from x = 100, 105 is still a press and 106 a drag.
        // Moving back does not undo the drag.
        if (dx > kDV_LayerPressDragDistance || dy > kDV_LayerPressDragDistance)
            m_nState = kDV_LayerPressDragging;
    }
    m_nLastX = x;
    m_nLastY = y;
    return m_nState;
}

int32_t CDV_VrimLayerPress::End()
{
    const int32_t state = m_nState;
    m_nState = kDV_LayerPressIdle;
    return state;
}
