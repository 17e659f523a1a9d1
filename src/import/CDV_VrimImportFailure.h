// Why a file gave nothing to import, told the way the project files tell why they do not open:
// the file's name and the reason (missing, unreadable, empty, not an SVG file, damaged at a
// line and column, protected by a password, holding nothing to import, a content the importer
// of its kind does not read).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CDV_Path;

// The message for a failed import of the file through the importer of the filter ("*.svg",
// "*.pdf", ...) with the importer's error code (0 when it gave none). `read` true: the file
// was read but its content could not be put on the page; `supported` false: no importer reads
// files of the filter's kind.
std::string DescribeImportFailure(const CDV_Path& path, const std::string& filter, int64_t error, bool read = false,
                                  bool supported = true);

// The message for an import that brought the file in but left out what `leftOut` names (an
// importer's m_vLeftOut), the entries joined by ", ": "The file "scan.pdf" was imported without
// 2 pictures in a format that cannot be read, 1 filter effect."; empty when it names nothing.
std::string DescribeImportLeftOut(const CDV_Path& path, const std::vector<std::string>& leftOut);
