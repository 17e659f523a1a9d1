#include "library/CDV_VrimMyCollectionTraits.h"

#include "library/CDV_VrimMyCanvasTagsDialog.h"
#include "library/CDV_VrimMyPatternsTagsDialog.h"

const CDV_VrimMyCollectionTraits kVrimPatternsTraits{
    "Patterns",
    "CDVNS_VrimMyPatternsThumbView_MyLib_NSViewController",
    "PatternsThumbSize",
    240,
    true,
    false,
    true,
    &RunMyPatternsTagsDialog};
const CDV_VrimMyCollectionTraits kVrimCanvasTraits{
    "Canvas",
    "CDVNS_VrimMyCanvasThumbView_MyLib_NSViewController",
    "CanvasThumbSize",
    167,
    false,
    true,
    false,
    &RunMyCanvasTagsDialog};
