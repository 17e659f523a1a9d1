// Helpers of the template window tests: a file panel that answers from a script, and the
// controls of the modal window found by their tags.
#pragma once

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <deque>
#include <string>
#include <vector>

#include "support/ScriptedFilePanel.h"
#include "UiTestSupport.h"
#include "ui/CDV_FileDialogPanels.h"
#include "ui/native/CDVNS_Native.h"

namespace template_window_test_support {

using vrimtest::PanelScript;
using vrimtest::ScriptedPanel;

using uitest::Click;
using uitest::Find;

// Selects the entry as the user does, so that the window hears of it.
inline bool Choose(const char* letters, int index)
{
    auto* combo = Find<QComboBox>(letters);
    if (!combo)
        return false;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    return true;
}

inline void Type(const char* letters, const char* text)
{
    if (auto* field = Find<QLineEdit>(letters))
        field->setText(text);
}

// The text of a field or label; "<none>" without one.
inline std::string Text(const char* letters)
{
    if (auto* field = Find<QLineEdit>(letters))
        return field->text().toStdString();
    if (auto* label = Find<QLabel>(letters))
        return label->text().toStdString();
    return "<none>";
}

inline bool Enabled(const char* letters)
{
    QWidget* widget = FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf(letters));
    return widget && widget->isEnabled();
}

inline std::vector<std::string> Items(const char* letters)
{
    std::vector<std::string> items;
    if (auto* combo = Find<QComboBox>(letters))
        for (int i = 0; i < combo->count(); ++i)
            items.push_back(combo->itemText(i).toStdString());
    return items;
}

}  // namespace template_window_test_support
