// The tags window of one canvas template file, opened by the canvas template grid's edit-tags
// command with its library pane (CDV_VrimMyCanvasView_MyLibrary) as the owner.
#pragma once

#include "library/internal/CDV_VrimMyCollectionTagsDialog.h"

class CDV_VrimMyCanvasTagsDialog : public CDV_VrimMyCollectionTagsDialog
{
public:
  CDV_VrimMyCanvasTagsDialog(CDV_VrimMyLibraryTagsOwner* owner, CDV_VrimFileEntry* entry)
      : CDV_VrimMyCollectionTagsDialog(kDV_CanvasTagsTraits, owner, entry)
  {
  }
};

// Runs the window for the entry over `parent` from the layout "IDD_MY_LIBRARY_TAGS"; the end
// code.
int64_t RunMyCanvasTagsDialog(CDV_VrimMyLibraryTagsOwner* owner, CDV_VrimFileEntry* entry, void* parent);
