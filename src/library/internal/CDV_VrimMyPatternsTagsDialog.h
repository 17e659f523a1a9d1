// The tags window of one pattern file, opened by the pattern grid's edit-tags command with its
// library pane (CDV_VrimMyPatternsView_MyLibrary) as the owner.
#pragma once

#include "library/internal/CDV_VrimMyCollectionTagsDialog.h"

class CDV_VrimMyPatternsTagsDialog : public CDV_VrimMyCollectionTagsDialog
{
public:
  CDV_VrimMyPatternsTagsDialog(CDV_VrimMyLibraryTagsOwner* owner, CDV_VrimFileEntry* entry)
      : CDV_VrimMyCollectionTagsDialog(kDV_PatternsTagsTraits, owner, entry)
  {
  }
};

// Runs the window for the entry over `parent` from the layout "IDD_MY_LIBRARY_TAGS"; the end
// code.
int64_t RunMyPatternsTagsDialog(CDV_VrimMyLibraryTagsOwner* owner, CDV_VrimFileEntry* entry, void* parent);
