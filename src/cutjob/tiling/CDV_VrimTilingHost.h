// What tiling needs of the workspace and of the object utilities, and the tiles' hook of the
// job list.
//
// The workspace opens the tiling dialog with itself as the host: the editing services give the
// document and page and take the undo action over; the extras end the mat view's pending
// interaction, redraw its page bar, mat and properties after pages were added, write the
// recovery index and run the export command. Tests fill a fake. The content of a tile page is
// cut by the chop utility of the object utilities.
#pragma once

#include "document/CDV_VrimEditingHost.h"

class CDV_VrimDocument;
class CDV_VrimPage;
class CDV_VrimTileSet;

class CDV_VrimTilingHost : public virtual CDV_VrimEditingHost
{
public:
  // The mat view ends what the mouse was doing (a drag, a text edit) before pages change.
  virtual void EndMatInteraction() {}
  // The page bar, the mat view and the property side bar redraw; the page menu is rebuilt.
  virtual void RefreshPages() {}
  // Writes the document's recovery index again.
  virtual void WriteAutoSaveIndex(CDV_VrimDocument* document) { (void)document; }
  // Runs the workspace's export command (its file dialog offers the tiled formats).
  virtual void RunExport() {}
  // The user confirmed the tiles (OK or export): the page's tile set now holds them.
  virtual void TilesConfirmed(const CDV_VrimTileSet& tiles) { (void)tiles; }
};

// The chop of a tile page: the chop utility cuts the page's objects to the rectangle (inches:
// left, top, right, bottom), deleting what lies outside. True when something of the design
// reached into the rectangle and the page still holds objects.
bool ChopPageToTile(CDV_VrimPage* page, double left, double top, double right, double bottom);

// Fills the job list's tile hook with the page's tile set: one entry per tile in list order,
// its active flag and its rectangle grown by the overlaps.
void InstallTilingCutJobHooks();
