#include "app/CDV_VrimPublishGlue.h"

#include <memory>

#include "document/CDV_VrimObject.h"
#include "foundation/CDV_FileTypeRegistration.h"
#include "foundation/CDV_Path.h"
#include "import/CDV_VrimObjectImporter.h"
#include "online/CDV_VrimPublishDialog.h"
#include "online/CDV_VrimPublishItem.h"
#include "online/CDV_VrimPublishObjectPreview.h"
#include "online/CDV_VrimShareProjectDialog.h"
#include "projectfile/CDV_VrimProjectNotes.h"

namespace
{
CDV_VrimObject* ImportPublishVector(const CDV_Path& path)
{
    const char* kind = PublishVectorImporterKind(path);
    if (!*kind)
        return nullptr;
    int64_t error = 0;
    return RunObjectImporter(kind, path, 0, 0, error);
}

CDV_VrimObject* CopyPublishObject(CDV_VrimObject* object) { return object ? object->Clone(1, 0xFFFF) : nullptr; }

// A picture file is one the program reads when a raster importer of the registration takes it.
bool ProbeProjectImage(const CDV_Path& path)
{
    CDV_FileTypeRegistration* registration = FindFileTypeRegistration(nullptr);
    if (!registration || !path.FileExists())
        return false;
    std::unique_ptr<CDV_FileImporter> importer(registration->FindImporterForFile(path));
    return importer != nullptr;
}
}  // namespace

void InstallPublishGlue()
{
    CDV_VrimPublishHooks hooks;
    hooks.importVector = &ImportPublishVector;
    hooks.renderObjectPreview = &RenderPublishObjectPreview;
    hooks.drawObjectInto = &DrawPublishObjectInto;
    hooks.copyObject = &CopyPublishObject;
    SetPublishHooks(hooks);
    SetProjectImageProbe(&ProbeProjectImage);
    InstallPublishDialogWindows();
    InstallShareWindows();
}
