// Start-up of the PDF importer: registers it under the importer kind "pdf" (run through
// ImportPage, the page being the caller's extra value), routes PoDoFo's messages to the
// program log and sets PoDoFo's own limits.
#pragma once

#include <cstdint>

class CDV_Path;

// True.
bool InstallPdfImporter();
// The number of pages of a PDF file that can really be read (0 when none).
int64_t GetPdfPageCount(const CDV_Path& path);
