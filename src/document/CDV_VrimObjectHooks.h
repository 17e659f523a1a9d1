// Services the object model needs from code that lives above it (text layout, selections, the
// path objects that text follows). The libraries that provide them fill this registry at
// start-up; tests fill it with fakes. An empty entry means "not available": the callers then
// behave as if the service answered nothing.
#pragma once

#include <functional>

class CDV_VrimObject;
class CDV_VrimSelection;

struct CDV_VrimObjectHooks
{
    // Layout mode of a text object (kind 8): 0 horizontal, 1 vertical, 2 on a path, 3 arched.
    std::function<int(const CDV_VrimObject* text)> getTextMode;

    // Adds an object to a selection and marks it selected (extend as the tools pass it).
    std::function<void(CDV_VrimSelection* selection, CDV_VrimObject* object, bool extend)> addToSelection;

    // A new path object built from the given source object (its outline as a path the text can
    // follow); null when none can be made. The caller owns the result.
    std::function<CDV_VrimObject*(CDV_VrimObject* source)> newPathObject;

    // Rebuilds the path that the text member of a text-on-path group (kind 17) follows from the
    // group's path member.
    std::function<void(CDV_VrimObject* textOnPathGroup)> relinkTextOnPath;
};

// The one registry of the process.
CDV_VrimObjectHooks& GetObjectHooks();
