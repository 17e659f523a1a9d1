// The tiles pane of the cut settings window (tab 3): cutting tile by tile on or off (the
// project's own choice, kept in its document), the current page's tiles with their marks, what
// a tile too large for the cut area leaves out, a preview of the tiles over the design, and the
// tiling window of the workspace. Shown, and switched on, the tiles are made to fit the cut area
// where their layout allows (even columns and rows are added).
#pragma once

#include <cstdint>
#include <string>

#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane.h"
#include "cutjob/tiling/CDV_VrimControlCutTiles.h"
#include "cutjob/tiling/CDV_VrimControlTilePreview.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_ControlStaticText.h"

class CDV_VrimCutSettings2Pane_Tiles : public CDV_VrimCutSettings2Pane
{
public:
  explicit CDV_VrimCutSettings2Pane_Tiles(CDV_VrimCutSettings2Dialog* host);
  ~CDV_VrimCutSettings2Pane_Tiles() override;

  bool OnInitDialog() override;
  void DataToControls() override;
  // The document's cut-by-tiles choice and the job list's tiles flag follow "cTil"; always true.
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // Redraws the tile preview (a tile's mark changed in the list).
  virtual void RefreshTilePreview();
  // Redraws the tile list (a tile's mark changed in the preview).
  virtual void RefreshTileList();
  // What "sTfi" says: that the first active tile too large for the cut area is not cut whole,
  // and how many tiles across and down the design needs; empty when every tile fits or the
  // project is not cut by tiles.
  std::string DescribeTilesFit() const;

  CDV_VrimControlCutTiles m_controlCutTilesView;
  CDV_ControlScrollView m_controlCutTilesScrollView;
  CDV_VrimControlCutTilePreview m_controlCutTilesPreview;
  CDV_ControlCheckBox m_checkCutTiles, m_checkCheckUncheckAll;
  CDV_ControlButton m_buttonEditTiles;
  CDV_ControlStaticText m_staticTilesFit;

private:
  // The project is cut by its tiles.
  bool IsCutByTiles() const;
  // The project cuts by tiles or not, and so does the job list; "sTfi", the cut window's preview
  // and the mat follow.
  void UseTiles(bool on);
  // The page's tiles laid out again so that each fits the cut area, where their layout allows.
  void FitTilesToCutArea();
  // "sTfi" shows DescribeTilesFit, hidden when it is empty.
  void ShowTilesFit();
  // The cut window's preview shows what the cut makes of the tiles as they are now.
  void RefreshCutPreview();
  // Shows the page's tiles in the list and the preview.
  void ShowTiles();
  // The list, preview, "cCha", "bEdt" and the scroll view shown by the check box.
  void ShowTileControls(bool show);
  // "Check/uncheck all" ticked exactly when every tile of the page is cut.
  void ShowCheckAllState();
};
