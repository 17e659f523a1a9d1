// Window layouts: Qt Designer files named like their native controller classes
// ("<ClassName>.ui"), looked up in the override folder first and then among the program's
// resources. The loader never loads Designer plugins (its plugin paths are cleared); the custom
// view classes a layout names (promoted widgets) come from a registry of the program's own
// widget classes.
#pragma once

#include <QtCore/QString>

#include <string>

class QWidget;

// Makes a widget of a registered class; `parent` may be null.
using CDVNS_ViewFactory = QWidget* (*)(QWidget* parent);

// Registers (or, with a null factory, removes) a widget class that layouts may name. False for a
// null or empty name.
bool RegisterNativeViewClass(const char* className, CDVNS_ViewFactory factory);
// The factory of a registered class, or null.
CDVNS_ViewFactory FindNativeViewClass(const QString& className);
// Registers the toolkit's own view classes (steppers, text field, flipped views, transparent
// window, scroll and list views).
void RegisterToolkitViewClasses();

// Loads one layout file; null when it cannot be read or parsed (`error` says why).
QWidget* LoadLayoutFile(const QString& path, QWidget* parent, QString* error = nullptr);

// Finds and loads the layout of that name: from the override module when it has the file and
// the file loads, else from the default module. Null when neither has a layout that loads.
// `pathUsed` receives the file loaded.
QWidget* LoadNibNamed(const char* nibName, QWidget* parent, std::string* pathUsed = nullptr);

// The plugin paths of the loader used by LoadLayoutFile (always empty).
int GetLayoutLoaderPluginPathCount();
