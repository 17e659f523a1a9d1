#include "app/internal/CDV_VrimStoneGlue.h"

#include <string>

#include "cutcommands/CDV_VrimCutJobHooks.h"
#include "document/fills/CDV_VrimRhinestoneHooks.h"
#include "document/fills/CDV_VrimStoneTemplates.h"
#include "effects/CDV_VrimObjectRhinestone.h"
#include "effects/CDV_VrimObjectRhinestonePart.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Resources.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"
#include "projectfile/CDV_VrimJurnRhinestoneHooks.h"

void InstallRhinestones()
{
    InstallRhinestoneSettingsHooks();
    InstallJurnRhinestoneHooks();
    InstallRhinestoneObjectHooks();
    // Colour cuts take the stone parts of a rhinestone fill in place of the object.
    GetCutJobHooks().getRhinestoneStones = &GetRhinestoneStones;
    SetStonePictureReader([](const CDV_Path& file) -> CDV_VrimObject* {
        // The stone pictures among the program's resources are drawn at 72 units an inch.
        CDV_VrimObjectImporterSvg importer;
        return importer.ImportFile(file, kDV_SvgImportAt72);
    });
    if (FindStoneTemplates(nullptr))
        return;
    CDV_VrimStoneTemplateList* list = RegisterStoneTemplates(nullptr);
    LoadStoneTemplates(list, CDV_Path(GetResourceFolderPath() + "/Rhinestones"));
}
