// What the editing windows ask of the workspace that opened them: the document and page they
// edit, an undo step, a new object on the page, a redrawn mat, refreshed panels and a message.
// Each window family's host derives from this (virtually, so one implementation serves every
// family a class answers) and adds only its own extras; the workspace implements it once and
// tests use one fake of it.
#pragma once

#include <cstdint>

class CDV_UndoAction_Vrim;
class CDV_VrimDocument;
class CDV_VrimObject;
class CDV_VrimPage;
class CDV_VrimSelection;

// Placement flags of AddObjectToPage.
constexpr uint32_t kDV_PlaceCopy = 0x1;
constexpr uint32_t kDV_PlaceAtOrigin = 0x20;
constexpr uint32_t kDV_PlaceAtPlacementPoint = 0x40;
constexpr uint32_t kDV_PlaceNoUndo = 0x80;
constexpr uint32_t kDV_PlaceNewBatch = 0x100;
constexpr uint32_t kDV_PlaceInBatch = 0x200;
constexpr uint32_t kDV_PlaceNoRedraw = 0x400;
constexpr uint32_t kDV_PlaceCutActionNone = 0x800;
constexpr uint32_t kDV_PlaceAddMode2 = 0x1000;

class CDV_VrimEditingHost
{
public:
  virtual ~CDV_VrimEditingHost();

  // The document the window edits, or null.
  virtual CDV_VrimDocument* GetDocument() const = 0;
  // The document's current page (null without a document).
  virtual CDV_VrimPage* GetCurrentPage() const;
  // The current page's selection (null without a page).
  virtual CDV_VrimSelection* GetSelection() const;

  // A new undo action of that name bound to the document's undo manager; null without either.
  // The caller owns it until it hands it to AddUndoAction.
  virtual CDV_UndoAction_Vrim* NewUndoAction(const char* description, uint64_t flags = 0);
  // Pushes a finished action onto the document's undo manager (which drops the redo tail and
  // owns the action from then on, or deletes it when it cannot keep it), then UpdateUndoMenu.
  // Without a manager the action is deleted. Answers whether the history kept it.
  virtual bool AddUndoAction(CDV_UndoAction_Vrim* action);
  // The Undo and Redo menu items follow the history.
  virtual void UpdateUndoMenu() {}

  // The object (taken over) becomes a new top-level object of the current page, placed by the
  // flags, as one undo step unless kDV_PlaceNoUndo, selected. False when there is no page: the
  // object is then deleted. The default has no page to add to.
  virtual bool AddObjectToPage(CDV_VrimObject* object, uint32_t flags);

  // Repaints the mat view (flag 2 skips the overlay layers).
  virtual void RedrawMat(int64_t flags = 0) { (void)flags; }
  // Refreshes the property side bar and the layers panel.
  virtual void RefreshPanels(int64_t flags = 0) { (void)flags; }
  // Tells the user something in a message box titled with the application's name (a string id).
  virtual void ShowMessage(int stringId) { (void)stringId; }
};
