#include "library/CDV_VrimMyCollectionTraits.h"

#include "library/CDV_VrimMyCanvasTagsDialog.h"
#include "library/CDV_VrimMyPatternsTagsDialog.h"

const CDV_VrimMyCollectionTraits kVrimPatternsTraits{"Patterns", 240, true, false, true, &RunMyPatternsTagsDialog};
const CDV_VrimMyCollectionTraits kVrimCanvasTraits{"Canvas", 167, false, true, false, &RunMyCanvasTagsDialog};
