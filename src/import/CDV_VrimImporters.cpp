#include "import/CDV_VrimImporters.h"

#include "import/CDV_VrimObjectImporter.h"
#include "import/CDV_VrimObjectImporterPlt.h"

const std::vector<std::string>& GetWorkspaceImporterKinds()
{
  static const std::vector<std::string> kinds = {"postscript", "pdf", "dxf", "fcm", "gsd", "svg", "mtc",
                                                 "wpc",        "plt", "pes", "jef", "dst", "exp", "sew",
                                                 "vip",        "hus", "xxx"};
  return kinds;
}

bool InstallVrimImporters()
{
  RegisterObjectImporter("plt", [] { return std::make_unique<CDV_VrimObjectImporterPlt>(); });
  return true;
}
