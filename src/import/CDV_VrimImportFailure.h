// Why a file gave nothing to import, told the way the project files tell why they do not open:
// the file's name and the reason (missing, unreadable, empty, not an SVG file, damaged at a
// line and column, protected by a password, holding nothing to import, a content the importer
// of its kind does not read).
#pragma once

#include <cstdint>
#include <string>

class CDV_Path;

// The message for a failed import of the file through the importer of the filter ("*.svg",
// "*.pdf", ...) with the importer's error code (0 when it gave none). `read` true: the file
// was read but its content could not be put on the page; `supported` false: no importer reads
// files of the filter's kind.
std::string DescribeImportFailure(const CDV_Path& path, const std::string& filter, int64_t error, bool read = false,
                                  bool supported = true);

// The message for an import that brought the file in but left out what `leftOut` names (as an
// importer's m_strLeftOut says it).
std::string DescribeImportLeftOut(const CDV_Path& path, const std::string& leftOut);

// The parts of a PDF page that an import could not draw, as m_strLeftOut says them: the number
// of pictures it could not read, and whether the page's limits of size or time ended it early.
// Empty when nothing was left out.
std::string DescribePdfLeftOut(int64_t unreadPictures, bool stoppedByLimits);
