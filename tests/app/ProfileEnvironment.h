// The environment of a program run as a child of a test in a profile of its own: the user's
// folders (HOME and the XDG configuration, data, cache and runtime folders, each a sub-folder of
// the profile's folder of that name) and the offscreen platform.
#pragma once

#include <QtCore/QProcessEnvironment>
#include <QtCore/QString>

#include "support/TestSupport.h"

namespace apptest {

inline QProcessEnvironment ProfileEnvironment(const vrimtest::TempDir& home)
{
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", QString::fromStdString(home.Str()));
  environment.insert("XDG_CONFIG_HOME", QString::fromStdString(home.File("config")));
  environment.insert("XDG_DATA_HOME", QString::fromStdString(home.File("data")));
  environment.insert("XDG_CACHE_HOME", QString::fromStdString(home.File("cache")));
  environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(home.File("runtime")));
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  return environment;
}

}  // namespace apptest
