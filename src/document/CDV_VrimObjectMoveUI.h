// The window of the move dialog, which moves the selection by typed distances: its controller
// class, dialog id and the tags of its controls. The window comes from the layout named like the
// controller class; on load the window layer calls the dialog's OnInitDialog.
#pragma once

#include <cstdint>

#include "ui/CDV_UiTypes.h"

inline constexpr const char* kDV_ObjectMoveControllerClass = "CDVNS_VrimObjectMoveWindowController";
constexpr int64_t kDV_ObjectMoveDialogId = 2117;

// Controls of the layout (outlet names in brackets).
constexpr int64_t kDV_ObjectMoveComboTag = DV_FourCC("mOmt");   // move mode list (m_comboMove)
constexpr int64_t kDV_ObjectMoveEditXTag = DV_FourCC("eOmx");   // horizontal distance (m_editX)
constexpr int64_t kDV_ObjectMoveEditYTag = DV_FourCC("eOmy");   // vertical distance (m_editY)
constexpr int64_t kDV_ObjectMoveApplyTag = DV_FourCC("bOma");   // Apply (m_buttonApply)
// OK (m_buttonOk) and Cancel (m_buttonCancel) carry the standard "ok  " and "not!".

// Declares the controller class as a window controller served by its layout; whether the
// declaration was made.
bool DeclareObjectMoveWindowController();
