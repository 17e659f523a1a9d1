// Finding the tagged controls of the innermost modal window in the runner's window tests.
#pragma once

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include "UiTestSupport.h"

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

}  // namespace runnertest
