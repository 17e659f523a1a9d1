// Why an export left no file, told with the file's name: the system's reason when the place
// cannot take the file (its folder is missing or is no folder, it may not be written, the name is
// a folder's), else that the exporter could not make the file's content.
#pragma once

#include <string>

class CDV_Path;

// The reason an export to the path wrote nothing, found by trying the place again now.
std::string ExportFailureReason(const CDV_Path& path);
// Shows, in an error box titled "Export", that the file "<name>" could not be written and the
// reason; true.
bool ReportExportFailure(void* owner, const CDV_Path& path);
