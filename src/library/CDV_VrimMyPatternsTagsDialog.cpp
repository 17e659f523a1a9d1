/*
 * Calls DeclareMyLibraryTagsWindow before building the dialog, which lives on the stack only until
 * DoModal returns its result.
 */
#include "library/internal/CDV_VrimMyPatternsTagsDialog.h"

int64_t RunMyPatternsTagsDialog(CDV_VrimMyLibraryTagsOwner* owner, CDV_VrimFileEntry* entry, void* parent)
{
  DeclareMyLibraryTagsWindow();
  CDV_VrimMyPatternsTagsDialog dialog(owner, entry);
  return dialog.DoModal(GetAppInstance(), kDV_MyLibraryTagsLayout, parent, kDV_MyLibraryTagsDialogId, nullptr);
}
