// Start-up of the EPS, PostScript and Illustrator importer, and the import of such a file with
// its fall-back to the PDF importer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CDV_Path;
class CDV_VrimObject;

// Registers the importer under the kind "postscript". True.
bool InstallPostscriptImporter();

// Imports an ".eps" or ".ai" file through the importer registry, as the import filter asks:
//   "*.eps": the PostScript importer, then page 0 of the PDF importer only when the file turned
//            out to be a PDF file (error 12);
//   "*.ai":  the PostScript importer, then the PDF importer whenever no group came back
//            (Illustrator files are PDF files from version 9 on).
// Other filters answer null with error -1. The caller owns the group; `error` is the last
// importer's, and what the importer that gave the group left out goes to `leftOut` when given.
CDV_VrimObject* ImportPostscriptArtwork(const std::string& filter, const CDV_Path& path, uint64_t flags, int64_t& error,
                                        std::vector<std::string>* leftOut = nullptr);
