// The shapes of what clipped and masked containers show (document/objects/CDV_VrimVisibleArea.h),
// for the consumers of outlines that make objects of them: the cut's collection, the path
// operations, offsets and the plot exports. A part that shows whole stays the object it is; one
// that its clip cuts becomes a new shape holding its visible outline, refitted with curves, with
// the object's appearance, name and cut settings (a picture's: a grey fill, cut as a shape is).
#pragma once

#include <memory>
#include <vector>

#include "document/objects/CDV_VrimVisibleArea.h"

class CDV_VrimObject;

using TDV_VrimMadeObjects = std::vector<std::unique_ptr<CDV_VrimObject>>;

// The new shape of a part its clip cuts (owned by the caller); null for a part without a clip,
// and when nothing of it shows.
CDV_VrimObject* VrimVisiblePartShape(const SDV_VrimVisiblePart& part);

// The objects with each clip container among them replaced by what it shows, as `collect` takes
// its units apart: the parts that show whole as themselves, the others as new shapes put into
// `made` (a picture that a clip cuts too: the shape of what shows of it). Objects that are no
// clip container stay as they are, in their place.
void VrimExpandClipContainers(std::vector<CDV_VrimObject*>& objects, const FDV_VrimCollectUnits& collect,
                              TDV_VrimMadeObjects& made);

// One new shape (owned by the caller) holding every outline the object shows: each path holder
// as it is, a clipped or masked group's parts cut to their clips, its clip path never (but for one
// that is a cut line). Null when the object shows nothing.
CDV_VrimObject* VrimShownOutlineCopy(CDV_VrimObject* object, int pathFlags);
