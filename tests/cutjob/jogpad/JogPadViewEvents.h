// Qt keys and clicks sent to a jog pad's native view as the user makes them.
#pragma once

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstdint>

namespace padtest {

inline void SendKey(QWidget& view, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool repeat = false)
{
  QKeyEvent event(type, key, modifiers, QString(), repeat);
  QApplication::sendEvent(&view, &event);
}

inline void SendMouse(QWidget& view, QEvent::Type type, int64_t x, int64_t y)
{
  const QPointF point(static_cast<double>(x) + 0.4, static_cast<double>(y) + 0.4);
  QMouseEvent event(type, point, view.mapToGlobal(point), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&view, &event);
}

}  // namespace padtest
