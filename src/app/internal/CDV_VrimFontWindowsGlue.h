// The font and monogram windows' services: the workspace, the stroke outliner and the installed
// fonts behind the text library's service record, the windows' layouts, the monogram registries,
// and the font preview window of the workspace's text commands.
#pragma once

class CDV_VrimFontList;

void InstallFontWindows();
// The installed fonts, listed once on first use (the font windows and the library's fonts tab).
CDV_VrimFontList* GetInstalledFontList();
