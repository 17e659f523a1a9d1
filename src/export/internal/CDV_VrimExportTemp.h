// Unique working files and folders of the exporters, inside the program's private temporary
// folder: every call gets a new name, created exclusively, so two exports never meet and
// nothing planted in the folder is ever picked up.
#pragma once

#include "foundation/CDV_Path.h"

// Creates an empty file "<prefix>XXXXXX<suffix>" (mode 0600) and gives its path. False when
// the temporary folder cannot be had or the file cannot be made.
bool CreateExportTempFile(const char* prefix, const char* suffix, CDV_Path& out);
// Creates a new folder "<prefix>XXXXXX" (mode 0700) and gives its path.
bool CreateExportTempFolder(const char* prefix, CDV_Path& out);
