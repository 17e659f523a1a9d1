/*
 * Enters a factory under each cut-file kind in the importer registry. The factories build a fresh
 * importer on each call, so two imports made through them share no group, shape or scale members.
 */
#include "import/cutfiles/CDV_CutFileImporters.h"

#include <memory>

#include "import/CDV_VrimObjectImporter.h"
#include "import/cutfiles/CDV_VrimObjectImporterFcm.h"
#include "import/cutfiles/CDV_VrimObjectImporterGsd.h"
#include "import/cutfiles/CDV_VrimObjectImporterMtc.h"
#include "import/cutfiles/CDV_VrimObjectImporterWpc.h"

bool InstallCutFileImporters()
{
  RegisterObjectImporter("gsd", [] { return std::make_unique<CDV_VrimObjectImporterGsd>(); });
  RegisterObjectImporter("fcm", [] { return std::make_unique<CDV_VrimObjectImporterFcm>(); });
  RegisterObjectImporter("wpc", [] { return std::make_unique<CDV_VrimObjectImporterWpc>(); });
  // The workspace asks for the page of an MTC file: the page entry.
  RegisterObjectImporter("mtc", [] { return std::make_unique<CDV_VrimObjectImporterMtc>(); }, EDV_ImporterEntry::Page);
  return true;
}
