// Why an export left no file, told with the file's name: the system's reason when a call of the
// file system failed while the file was written (its folder is missing or is no folder, it may
// not be written, the disk is full, a folder has the file's name), kept from the failed call
// itself; else that the exporter could not make the file's content.
#pragma once

#include <string>

class CDV_Path;

// The reason for the errno of the failed call, or the exporter's when it is 0.
std::string ExportFailureReason(int error);
// Shows, in an error box titled "Export", that the file "<name>" could not be written and the
// reason; true.
bool ReportExportFailure(void* owner, const CDV_Path& path, int error);
