#include "export/CDV_VrimExportFailure.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_MessageBox.h"

namespace {

// Message ids: the box's title, the message and the reason that is not the system's.
constexpr int kExportTitle = 10521;    // Export
constexpr int kExportFailed = 10542;   // The file "%s" could not be written: %s.
constexpr int kReasonNotMade = 10543;  // the exporter could not make its content

}  // namespace

std::string ExportFailureReason(const CDV_Path& path)
{
  const std::string target = path.GetPathString();
  struct stat info;
  if (!target.empty() && stat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
    return std::strerror(EISDIR);
  // A new file beside the target, made and dropped again, tells whether the place takes one.
  CDV_FileReplacement probe;
  if (!probe.Begin(target))
    return std::strerror(probe.GetError() != 0 ? probe.GetError() : EIO);
  probe.Abort();
  return CDV_String(kReasonNotMade).GetBuffer();
}

bool ReportExportFailure(void* owner, const CDV_Path& path)
{
  const std::string name = path.GetFileName();
  const std::string reason = ExportFailureReason(path);
  return ShowMessageBoxId(owner, kExportTitle, kExportFailed, name.c_str(), reason.c_str());
}
