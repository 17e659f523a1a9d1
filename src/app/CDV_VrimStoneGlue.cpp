#include "app/CDV_VrimStoneGlue.h"

#include <string>

#include "document/CDV_VrimRhinestoneHooks.h"
#include "document/CDV_VrimStoneTemplates.h"
#include "effects/CDV_VrimObjectRhinestone.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Resources.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"
#include "projectfile/CDV_VrimJurnRhinestoneHooks.h"

void InstallRhinestones()
{
    InstallRhinestoneSettingsHooks();
    InstallJurnRhinestoneHooks();
    InstallRhinestoneObjectHooks();
    SetStonePictureReader([](const CDV_Path& file) -> CDV_VrimObject* {
        CDV_VrimObjectImporterSvg importer;
        return importer.ImportFile(file, 0);
    });
    if (FindStoneTemplates(nullptr))
        return;
    CDV_VrimStoneTemplateList* list = RegisterStoneTemplates(nullptr);
    LoadStoneTemplates(list, CDV_Path(GetResourceFolderPath() + "/Rhinestones"));
}
