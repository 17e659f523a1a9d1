#include "document/objects/CDV_VrimObjectHooks.h"

#include "document/objects/CDV_VrimObjectShape.h"

namespace {

// The path object of the object model itself; the text library may put another in its place.
CDV_VrimObject* HooksNewPathObject(CDV_VrimObject* source)
{
    CDV_VrimObjectPath* path = new CDV_VrimObjectPath();
    if (!path->SetSourceObject(source)) {
        delete path;
        return nullptr;
    }
    return path;
}

CDV_VrimObjectHooks MakeObjectHooks()
{
    CDV_VrimObjectHooks hooks;
    hooks.newPathObject = HooksNewPathObject;
    return hooks;
}

}  // namespace

CDV_VrimObjectHooks& GetObjectHooks()
{
    static CDV_VrimObjectHooks hooks = MakeObjectHooks();
    return hooks;
}
