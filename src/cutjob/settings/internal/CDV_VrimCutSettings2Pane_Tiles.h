// The tiles pane of the cut settings window (tab 3): cutting tile by tile on or off ("cuttiles"
// of the application settings), the current page's tiles with their marks, a preview of the
// tiles over the design, and the tiling window of the workspace.
#pragma once

#include <cstdint>

#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane.h"
#include "cutjob/tiling/CDV_VrimControlCutTiles.h"
#include "cutjob/tiling/CDV_VrimControlTilePreview.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlScrollView.h"

class CDV_VrimCutSettings2Pane_Tiles : public CDV_VrimCutSettings2Pane
{
public:
  explicit CDV_VrimCutSettings2Pane_Tiles(CDV_VrimCutSettings2Dialog* host);
  ~CDV_VrimCutSettings2Pane_Tiles() override;

  bool OnInitDialog() override;
  void DataToControls() override;
  // "cuttiles" and the job list's tiles flag follow "cTil"; always true.
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // Redraws the tile preview (a tile's mark changed in the list).
  virtual void RefreshTilePreview();
  // Redraws the tile list (a tile's mark changed in the preview).
  virtual void RefreshTileList();

  CDV_VrimControlCutTiles m_controlCutTilesView;
  CDV_ControlScrollView m_controlCutTilesScrollView;
  CDV_VrimControlCutTilePreview m_controlCutTilesPreview;
  CDV_ControlCheckBox m_checkCutTiles, m_checkCheckUncheckAll;
  CDV_ControlButton m_buttonEditTiles;

private:
  // The job list cuts by tiles or not, and the cut window's preview follows.
  void UseTiles(bool on);
  // The cut window's preview shows what the cut makes of the tiles as they are now.
  void RefreshCutPreview();
  // Shows the page's tiles in the list and the preview.
  void ShowTiles();
  // The list, preview, "cCha", "bEdt" and the scroll view shown by the check box.
  void ShowTileControls(bool show);
  // "Check/uncheck all" ticked exactly when every tile of the page is cut.
  void ShowCheckAllState();
};
