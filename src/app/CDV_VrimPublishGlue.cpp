#include "app/CDV_VrimPublishGlue.h"

#include <memory>

#include "document/objects/CDV_VrimObject.h"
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

// A deep copy whose geometry has passed the identity transform once (flag 0).
CDV_VrimObject* CopyPublishObject(CDV_VrimObject* object)
{
    if (!object)
        return nullptr;
    CDV_VrimObject* copy = object->Clone(1, 0xFFFF);
    static const double kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    if (copy)
        copy->Transform(kIdentity, 0);
    return copy;
}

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
