// Finding the tagged controls of the innermost modal window in the runner's window tests.
#pragma once

#include <QtCore/QVariant>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include "UiTestSupport.h"

namespace runnertest {

// The widget of the innermost modal window whose "tag" property is the four letters' code.
inline QWidget* Tagged(const char* letters)
{
  QWidget* window = uitest::ModalWindow();
  if (window == nullptr)
    return nullptr;
  const int64_t tag = uitest::TagOf(letters);
  for (QWidget* w : window->findChildren<QWidget*>())
  {
    const QVariant value = w->property("tag");
    if (value.isValid() && value.toLongLong() == tag)
      return w;
  }
  return nullptr;
}

inline QAbstractButton* Button(const char* letters)
{
  return qobject_cast<QAbstractButton*>(Tagged(letters));
}

}  // namespace runnertest
