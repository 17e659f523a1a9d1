#include "export/CDV_VrimExportFailure.h"

#include <cstring>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_MessageBox.h"

namespace {

// Message ids: the box's title, the message and the reason that is not the system's.
constexpr int kExportTitle = 10521;    // Export
constexpr int kExportFailed = 10542;   // The file "%s" could not be written: %s.
constexpr int kReasonNotMade = 10543;  // the exporter could not make its content

}  // namespace

std::string ExportFailureReason(int error)
{
  return error != 0 ? std::string(std::strerror(error)) : std::string(CDV_String(kReasonNotMade).GetBuffer());
}

bool ReportExportFailure(void* owner, const CDV_Path& path, int error)
{
  const std::string name = path.GetFileName();
  const std::string reason = ExportFailureReason(error);
  return ShowMessageBoxId(owner, kExportTitle, kExportFailed, name.c_str(), reason.c_str());
}
