// The bridge object of the text section's view in the property side bar: its controls (outlets)
// and the tab order of its fields. When a field ends editing without a next key view of its own,
// a tab moves the focus to the next field of the order and a back tab to the previous one, both
// wrapping; the section's logic belongs to the properties panel.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBoxMeasure.h"

// Text movements that end the editing of a field.
constexpr int kVrimTextMovementTab = 17;
constexpr int kVrimTextMovementBacktab = 18;

class CDV_VrimPropTextViewController_Impl
{
public:
    // The tab order: size, width, tracking, leading, vertical offset, rotation (not the skew).
    CDV_VrimPropTextViewController_Impl();
    virtual ~CDV_VrimPropTextViewController_Impl() = default;

    // The field that takes the focus after `field` ended editing with the movement; null when
    // the focus stays (a field outside the order, another movement).
    CDV_Control* NextFocus(const CDV_Control* field, int movement) const;
    // Ends the editing of a field: the next field is made the window's first responder through
    // m_fnFocusLater (after a delay of 0). False when the focus stays.
    bool OnFieldEndEditing(const CDV_Control* field, int movement, bool hasNextKeyView);

    CDV_ControlDropList m_comboView;
    CDV_ControlDropList m_comboFonts;
    CDV_ControlCheckBox m_buttonJustifyLeft;
    CDV_ControlCheckBox m_buttonJustifyCenter;
    CDV_ControlCheckBox m_buttonJustifyRight;
    CDV_ControlCheckBox m_buttonJustifyFull;
    CDV_ControlCheckBox m_buttonJustifySettings;
    CDV_ControlCheckBox m_buttonBold;
    CDV_ControlCheckBox m_buttonItalic;
    CDV_ControlCheckBox m_buttonReload;
    CDV_ControlCheckBox m_buttonLoadFont;
    CDV_ControlCheckBox m_buttonAddFavorite;
    CDV_ControlDropList m_comboSize;
    CDV_ControlEditBoxMeasure m_editSize;
    CDV_ControlEditBoxMeasure m_editWidth;
    CDV_ControlEditBoxMeasure m_editTracking;
    CDV_ControlEditBoxMeasure m_editLeading;
    CDV_ControlEditBoxMeasure m_editVOffset;
    CDV_ControlDropList m_comboRotate;
    CDV_ControlEditBoxMeasure m_editRotate;
    CDV_ControlEditBoxMeasure m_editSkew;

    std::vector<CDV_Control*> m_FocusArray;
    // Makes the control the first responder once the event loop runs again.
    std::function<void(CDV_Control*)> m_fnFocusLater;
};
