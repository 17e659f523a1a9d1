// What the image-effect dialogs need of the workspace that opens them: the undo step of the
// change, the current page's drawing cache, the mat view, the properties panel and the shared
// live-preview setting. The workspace implements it; tests use fakes.
#pragma once

class CDV_UndoAction_Vrim;

class CDV_VrimImageFxHost
{
public:
  virtual ~CDV_VrimImageFxHost() = default;

  // A new undo action of that name on the current document, or null without a document. The
  // caller owns it until it hands it to AddImageFxUndoAction.
  virtual CDV_UndoAction_Vrim* NewImageFxUndoAction(const char* description) = 0;
  // Puts the finished action on the document's undo stack (the host owns it from then on) and
  // refreshes the undo and redo menu items.
  virtual void AddImageFxUndoAction(CDV_UndoAction_Vrim* action) = 0;
  // Discards the current page's cached drawing data and repaints the mat view.
  virtual void DiscardPageDrawCache() = 0;
  virtual void RepaintMat() = 0;
  virtual void RefreshProperties() = 0;
  // The live-preview setting shared with the shape-effect dialogs.
  virtual bool GetLivePreview() = 0;
  virtual void SetLivePreview(bool on) = 0;
};
