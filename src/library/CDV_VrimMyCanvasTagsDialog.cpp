/*
 * Declares the layout of the tags window, then runs the canvas collection's tags dialog modally
 * and returns DoModal's result.
 */
#include "library/internal/CDV_VrimMyCanvasTagsDialog.h"

int64_t RunMyCanvasTagsDialog(CDV_VrimMyLibraryTagsOwner* owner, CDV_VrimFileEntry* entry, void* parent)
{
  DeclareMyLibraryTagsWindow();
  CDV_VrimMyCanvasTagsDialog dialog(owner, entry);
  return dialog.DoModal(GetAppInstance(), kDV_MyLibraryTagsLayout, parent, kDV_MyLibraryTagsDialogId, nullptr);
}
