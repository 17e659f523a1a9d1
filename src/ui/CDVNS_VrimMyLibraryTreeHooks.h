// What the library's folder trees, its tab strip and its start-up ask of the window layer,
// without toolkit types (implemented in src/ui/native).
#pragma once

#include "ui/CDV_UiTypes.h"

// The peer class of the library window's tab strip (a custom-drawn view peer).
inline constexpr const char* kVrimLibraryTabsPeerClass = "CDVNS_VrimMyLibraryTabsNSViewControl_Impl";
// The peer classes of the pattern and canvas windows' tab bars (the same kind of view).
inline constexpr const char* kVrimPatternsTabsPeerClass = "CDVNS_VrimMyPatternsTabsNSViewControl_Impl";
inline constexpr const char* kVrimCanvasTabsPeerClass = "CDVNS_VrimMyCanvasTabsNSViewControl_Impl";

// Follows a tree view for its tree control (once per view; nothing for another kind of view).
void FollowMyLibraryTreeView(CDV_NativeView view);
// Registers the library's own view classes for layouts (the tab strip's view).
void RegisterMyLibraryViewClasses();
