#include "import/ps/CDV_PsImporterSetup.h"

#include <memory>

#include "foundation/CDV_Path.h"
#include "import/CDV_VrimObjectImporter.h"
#include "import/postscript/CDV_PostscriptVM.h"
#include "import/ps/CDV_VrimObjectImporterPs.h"

bool InstallPostscriptImporter()
{
  RegisterObjectImporter("postscript", [] { return std::make_unique<CDV_VrimObjectImporterPs>(); });
  return true;
}

CDV_VrimObject* ImportPostscriptArtwork(const std::string& filter, const CDV_Path& path, uint64_t flags, int64_t& error,
                                        std::vector<std::string>* leftOut)
{
  error = -1;
  if (leftOut)
    leftOut->clear();
  const bool ai = filter == "*.ai";
  if (!ai && filter != "*.eps")
    return nullptr;
  CDV_VrimObject* group = RunObjectImporter("postscript", path, flags, 0, error, leftOut);
  if (!group && (ai || error == kErrorIsPdf))
    group = RunObjectImporter("pdf", path, flags, 0, error, leftOut);
  return group;
}
