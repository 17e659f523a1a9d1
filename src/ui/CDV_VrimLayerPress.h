// The press record of the layers panel: follows one press of the mouse on a layer row from the
// button going down to a click or a drag-and-drop.
#pragma once

#include <cstdint>

// States of CDV_VrimLayerPress::m_nState.
constexpr int32_t kDV_LayerPressIdle = 0;
constexpr int32_t kDV_LayerPressPressed = 1;
constexpr int32_t kDV_LayerPressDragging = 2;

// A pointer movement of more than this many units along either axis turns a press into a drag.
constexpr int64_t kDV_LayerPressDragDistance = 5;

struct CDV_VrimLayerPress
{
    int64_t m_nStartX = 0;
    int64_t m_nStartY = 0;
    int64_t m_nLastX = 0;
    int64_t m_nLastY = 0;
    int32_t m_nState = kDV_LayerPressIdle;
    int64_t m_nDropLevel = -1;        // nesting level of the drop; -1 while none
    int64_t m_nDropRow = 0;           // 0 to the number of rows
    int64_t m_nVisibleDropRow = 0;    // the drop row counted from the first visible row
    int64_t m_nValues[2] = {0, 0};

    // Start and last point (x, y), state pressed, no drop level, drop rows and values 0.
    void Begin(int64_t x, int64_t y);
    // A pointer movement: in the pressed state, more than the drag distance from the start
    // along either axis starts the drag. Remembers the point; the state afterwards.
    int32_t Move(int64_t x, int64_t y);
    // The button went up: the state the press ended in (pressed: a click; dragging: a drop);
    // the record is idle afterwards.
    int32_t End();
};
