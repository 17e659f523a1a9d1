// Running a workspace command that opens a modal window, and pressing one of its buttons.
#pragma once

#include <QtWidgets/QAbstractButton>

#include "CommandTestSupport.h"
#include "UiTestSupport.h"
#include "ui/native/CDVNS_Native.h"

namespace cmdtest {

// Runs the command of the four letters; in the window it opens, presses the button of the tag.
// Answers whether a window opened.
inline bool RunCommandAndPress(TestWorkspace& workspace, const char* command, const char* button)
{
  bool opened = false;
  uitest::RunModal([&] { return workspace.OnCommand(CodeOf(command)) ? int64_t(1) : int64_t(0); },
                   [&] {
                     QWidget* window = uitest::ModalWindow();
                     opened = window != nullptr;
                     if (auto* b = qobject_cast<QAbstractButton*>(FindWidgetByTag(window, uitest::TagOf(button))))
                       b->click();
                   });
  uitest::Flush();
  return opened;
}

}  // namespace cmdtest
