// What the library's folder trees and its start-up ask of the Qt side, without Qt.
#pragma once

#include "ui/CDV_UiTypes.h"

// Follows a tree view for its tree control (once per view; nothing for another kind of view).
void FollowMyLibraryTreeView(CDV_NativeView view);
// Registers the library's own view classes for layouts (the tab strip's view).
void RegisterMyLibraryViewClasses();
