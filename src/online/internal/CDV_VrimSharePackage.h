// The share upload package of a project: one content file holding the project file, its notes,
// preview images and instructions, packed alone into a zip archive.
#pragma once

#include "foundation/CDV_Path.h"

class CDV_VrimProjectNotes;

// The folder the text help page of a package is written to ("_exu" in the program's temporary
// folder; tests may point it elsewhere).
CDV_Path GetSharePackageHelpFolder();
void SetSharePackageHelpFolderForTesting(const CDV_Path& folder);

// Builds "<title>.vrimjurn" and the package "0_UploadProject_NNNNN.jurnz" in the working folder
// and stores the package location in the notes. False for cut types 2 and 3, a title that gives
// no file name, a project file that cannot be read or a zip that cannot be written.
bool BuildSharePackage(CDV_VrimProjectNotes& notes, const CDV_Path& folder);
