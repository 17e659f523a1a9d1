// What tiling needs of the workspace and of the object utilities, and the tiles' hook of the
// job list.
//
// The workspace opens the tiling dialog with itself as the host: the host gives the document
// and page, ends the mat view's pending interaction, takes undo actions over, redraws its page
// bar, mat and properties after pages were added, writes the recovery index and runs the export
// command. Tests fill a fake. The content of a tile page is cut by the chop utility of the
// object utilities.
#pragma once

#include <cstdint>

class CDV_UndoAction;
class CDV_VrimDocument;
class CDV_VrimPage;

class CDV_VrimTilingHost
{
public:
  virtual ~CDV_VrimTilingHost() = default;

  virtual CDV_VrimDocument* GetTilingDocument() = 0;
  // The document's current page (null without a document).
  virtual CDV_VrimPage* GetTilingPage();
  // The mat view ends what the mouse was doing (a drag, a text edit) before pages change.
  virtual void EndMatInteraction() {}
  // A new undo action of the name, without page snapshots; null when the document keeps no
  // undo list. The default makes one in the document's undo manager.
  virtual CDV_UndoAction* NewUndoAction(const char* name);
  // Takes a finished action over (into the document's undo list by default).
  virtual void AddUndoAction(CDV_UndoAction* action);
  // The page bar, the mat view and the property side bar redraw; the page menu is rebuilt.
  virtual void RefreshPages() {}
  // Writes the document's recovery index again.
  virtual void WriteAutoSaveIndex(CDV_VrimDocument* document) { (void)document; }
  // Runs the workspace's export command (its file dialog offers the tiled formats).
  virtual void RunExport() {}
};

// The chop of a tile page: the chop utility cuts the page's objects to the rectangle (inches:
// left, top, right, bottom), deleting what lies outside. True when something of the design
// reached into the rectangle and the page still holds objects.
bool ChopPageToTile(CDV_VrimPage* page, double left, double top, double right, double bottom);

// Fills the job list's tile hook with the page's tile set: one entry per tile in list order,
// its active flag and its rectangle grown by the overlaps.
void InstallTilingCutJobHooks();
