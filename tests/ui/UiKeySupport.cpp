// Key presses as the platform hands them on (shortcuts included), for the test programs that link
// Qt's test library.
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "UiTestSupport.h"

namespace uitest {

bool PressKey(int key, int modifiers)
{
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr)
    return false;
  QTest::keyClick(focus, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
  return true;
}

}  // namespace uitest
