// The design library's fonts tab in the running program: the workspace's favourite fonts come
// from the settings of the last run and go back into them, a changed font list of the workspace
// refreshes the tab when it shows that list, and a font the text panel shows is marked there.
#pragma once

#include <cstdint>

class CDV_VrimMyLibraryUI;
class CDV_VrimWorkspaceUI;

// Adds the settings' favourite fonts to the workspace's favourites (quietly, at start).
void StartLibraryFontLists(CDV_VrimWorkspaceUI& workspace);
// A font list of the workspace changed (0 favourites, 1 fonts in use, 2 recent fonts): the
// favourites are kept in the settings, and the window's fonts tab lists that kind anew when it
// shows it (`window` may be null). 1 when the tab listed it anew, else 0.
int64_t OnLibraryFontListChanged(CDV_VrimMyLibraryUI* window, CDV_VrimWorkspaceUI& workspace, int list);
// The fonts tab selects the font of the current text style (`window` may be null).
void ShowTextStyleFontInLibrary(CDV_VrimMyLibraryUI* window);
