// Finding the tagged controls of the innermost modal window in the runner's window tests.
#pragma once

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <string>

#include "UiTestSupport.h"
#include "foundation/CDV_String.h"

namespace runnertest {

// The widget of the innermost modal window whose "tag" property is the four letters' code (the
// shorthands of the runner's and cut windows' tests for the shared find).
inline QWidget* Tagged(const char* letters)
{
  return uitest::Find(letters);
}

inline QAbstractButton* Button(const char* letters)
{
  return uitest::Find<QAbstractButton>(letters);
}

// The text of a tagged label, or "<none>" when there is no such label.
inline std::string Label(const char* letters)
{
  auto* label = qobject_cast<QLabel*>(Tagged(letters));
  return label ? label->text().toStdString() : std::string("<none>");
}

// The program's string of an id.
inline std::string Text(int id)
{
  CDV_String text;
  text.LoadString(id);
  return text.GetBuffer();
}

}  // namespace runnertest
