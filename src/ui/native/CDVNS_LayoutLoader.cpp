#include "ui/native/CDVNS_LayoutLoader.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtUiTools/QUiLoader>
#include <QtWidgets/QWidget>

#include <map>
#include <memory>
#include <mutex>

#include "foundation/CDV_Resources.h"
#include "ui/native/CDVNS_NativeViews.h"
#include "ui/native/CDVNS_ScrollViews.h"

namespace {

std::mutex& RegistryMutex()
{
  static std::mutex mutex;
  return mutex;
}

std::map<QString, CDVNS_ViewFactory>& ViewClasses()
{
  static auto* classes = new std::map<QString, CDVNS_ViewFactory>;
  return *classes;
}

// Empties the application's library paths for its lifetime. QUiLoader's constructor loads every
// Designer plugin found under those paths (which QT_PLUGIN_PATH and the program's own folder
// extend) before clearPluginPaths could stop it.
class ScopedNoLibraryPaths
{
public:
  ScopedNoLibraryPaths() : m_saved(QCoreApplication::libraryPaths()) { QCoreApplication::setLibraryPaths({}); }
  ~ScopedNoLibraryPaths() { QCoreApplication::setLibraryPaths(m_saved); }
  ScopedNoLibraryPaths(const ScopedNoLibraryPaths&) = delete;
  ScopedNoLibraryPaths& operator=(const ScopedNoLibraryPaths&) = delete;

private:
  QStringList m_saved;
};

// QUiLoader without Designer plugins, creating the program's own classes by name. Make it with
// MakeLoader only.
class CDVNS_UiLoader : public QUiLoader
{
public:
  CDVNS_UiLoader() : QUiLoader(nullptr)
  {
    clearPluginPaths();
    setLanguageChangeEnabled(false);
  }

  QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override
  {
    if (CDVNS_ViewFactory factory = FindNativeViewClass(className)) {
      QWidget* widget = factory(parent);
      if (widget != nullptr) {
        widget->setObjectName(name);
        return widget;
      }
    }
    return QUiLoader::createWidget(className, parent, name);
  }
};

std::unique_ptr<CDVNS_UiLoader> MakeLoader()
{
  ScopedNoLibraryPaths noPlugins;
  return std::make_unique<CDVNS_UiLoader>();
}

template <typename T>
QWidget* Make(QWidget* parent)
{
  return new T(parent);
}

}  // namespace

bool RegisterNativeViewClass(const char* className, CDVNS_ViewFactory factory)
{
  if (className == nullptr || className[0] == '\0')
    return false;
  std::lock_guard<std::mutex> lock(RegistryMutex());
  if (factory == nullptr)
    ViewClasses().erase(QString::fromUtf8(className));
  else
    ViewClasses()[QString::fromUtf8(className)] = factory;
  return true;
}

CDVNS_ViewFactory FindNativeViewClass(const QString& className)
{
  std::lock_guard<std::mutex> lock(RegistryMutex());
  auto it = ViewClasses().find(className);
  return it != ViewClasses().end() ? it->second : nullptr;
}

void RegisterToolkitViewClasses()
{
  RegisterNativeViewClass("CDVNS_NSStepper", &Make<CDVNS_NSStepper>);
  RegisterNativeViewClass("CDVNS_EditNSStepper", &Make<CDVNS_EditNSStepper>);
  RegisterNativeViewClass("CDVNS_NSTextField", &Make<CDVNS_NSTextField>);
  RegisterNativeViewClass("CDVNS_ViewFlipped", &Make<CDVNS_ViewFlipped>);
  RegisterNativeViewClass("CDVNS_NSClipView", &Make<CDVNS_NSClipView>);
  RegisterNativeViewClass("CDVNS_NSWindowTransparent", &Make<CDVNS_NSWindowTransparent>);
  RegisterNativeViewClass("CDVNS_NSScrollView", &Make<CDVNS_NSScrollView>);
  RegisterNativeViewClass("CDVNS_NSScrollContentView", &Make<CDVNS_NSScrollContentView>);
  RegisterNativeViewClass("CDVNS_NSListView", &Make<CDVNS_NSListView>);
}

QWidget* LoadLayoutFile(const QString& path, QWidget* parent, QString* error)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error != nullptr)
      *error = file.errorString();
    return nullptr;
  }
  std::unique_ptr<CDVNS_UiLoader> loader = MakeLoader();
  loader->setWorkingDirectory(QFileInfo(path).absoluteDir());
  QWidget* widget = loader->load(&file, parent);
  if (widget == nullptr && error != nullptr)
    *error = loader->errorString();
  return widget;
}

QWidget* LoadNibNamed(const char* nibName, QWidget* parent, std::string* pathUsed)
{
  std::string path;
  if (HasOverrideResourceModule() && HasNib(GetOverrideResourceModule(), nibName, path)) {
    if (QWidget* widget = LoadLayoutFile(QString::fromStdString(path), parent)) {
      if (pathUsed != nullptr)
        *pathUsed = path;
      return widget;
    }
  }
  if (HasNib(GetDefaultResourceModule(), nibName, path)) {
    if (QWidget* widget = LoadLayoutFile(QString::fromStdString(path), parent)) {
      if (pathUsed != nullptr)
        *pathUsed = path;
      return widget;
    }
  }
  return nullptr;
}

int GetLayoutLoaderPluginPathCount()
{
  return static_cast<int>(MakeLoader()->pluginPaths().size());
}
