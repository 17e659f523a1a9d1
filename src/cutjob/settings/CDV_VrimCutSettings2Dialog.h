// The cut settings window: shown by the cut runner before a cut, with the cutter's settings on
// tabbed panes, a preview of the cut on the mat and the buttons that decide what happens next.
//
// It sends nothing itself: it stores the user's choices in the current sub-model's settings
// record and the cut job list, builds the jobs and ends with a code the runner acts on:
// "ok  " cut, "bSav" cut into a file (after the save-cut window), "bPct" print and cut, "bOrg"
// set origin, "bLzr" trace, "bSet" sub-model settings, "bTct" test cut, "bTlr" load tool,
// "not!" cancel. The runner hears the code as the answer of the window's modal run.
//
// The settings records it edits are snapshotted when the window opens (with the cutter's
// sub-model choice), put back on Cancel and when the window is closed, and dropped when the
// window ends any other way. Closing the window takes the Cancel road.
//
// The brand dialogs of the runner derive from this class and replace the general pane through
// CreateGeneralPane and CreateGeneralPaneView.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cutcommands/CDV_VrimCutJob.h"
#include "cutcommands/CDV_VrimCutJobCutter.h"
#include "cutjob/runner/CDV_VrimControlCutPreview.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "ui/CDV_ControlButtonSticky.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlTab.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimControlBladeMoverHpgl;
class CDV_VrimCutSettings2Pane_CutByColor;
class CDV_VrimCutSettings2Pane_General4;
class CDV_VrimCutSettings2Pane_Layers;
class CDV_VrimCutSettings2Pane_Tiles;
class CDV_VrimCutSettings2Pane_Weed;
class CDV_VrimCutUI;
class CDV_VrimCutWorkspace;
class CDV_VrimCutter;
class CDV_VrimCutterSaveCutDialog;
class CDV_VrimCutterSettings;
class CDV_VrimDevice;
class CDV_VrimDocument;

class CDV_VrimCutSettings2Dialog : public CDV_Dialog
{
public:
  CDV_VrimCutSettings2Dialog(CDV_VrimCutWorkspace* workspace, CDV_VrimDocument* document, CDV_VrimCutJobList* jobs,
                             CDV_VrimDevice* device);
  // Puts back any snapshot still held, then deletes the panes.
  ~CDV_VrimCutSettings2Dialog() override;

  // ---- the toolkit's operations
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  // Every pane's values and the jobs; false (and the window stays) when a pane refuses or
  // there is nothing to cut.
  bool ControlsToData() override;
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnSize(int64_t width, int64_t height) override;
  // The window's close button: the Cancel road.
  bool OnClose() override;

  // ---- the window's own operations
  virtual void EndWithCode(int64_t code);
  virtual void OnBeforeEnd() {}
  // Bit 0 refills the preview's objects; bit 1 also re-fits its zoom.
  virtual void RefreshPreview(uint64_t flags);
  virtual void OnCutModeEvent(int64_t mode);
  virtual void ApplyCutSelectionToPreview();
  virtual void ApplyMirrorToPreview(bool redraw);
  // The general pane changed the sub-model.
  virtual void OnSubModelChanged();
  virtual void OnSubModelChangedHook() {}
  virtual void OnSaveCutClosed(CDV_VrimCutterSaveCutDialog* saveDialog);
  // The jog pad's connection is given back (nothing while there is no pad).
  virtual void ReleaseBladeMover();
  virtual bool CreatePanes();
  virtual CDV_VrimCutSettings2Pane_General4* CreateGeneralPane();
  virtual bool CreateGeneralPaneView();
  // The general pane's view from the layout `viewClass`, in the window's pane container (a
  // family's window whose general pane has a layout of its own).
  bool CreateGeneralPaneViewOf(const char* viewClass);
  virtual void OnCut();
  // Before anything goes to the cutter (Cut, Save to File, Print and Cut): when part of the design
  // lies outside the cut area, which the cut crops to, the user hears how far past which edges
  // and chooses to cut the part inside (true) or to go back to the window (false) and move the
  // design, change the mat or cut it in tiles. With tiles on the active tiles count: no question
  // while every tile fits, one when a tile is larger than the cut area (or, where the cut mode
  // keeps positions, lies past it).
  virtual bool ConfirmCutArea();
  virtual void OnCancel();
  virtual void OnPrintAndCut();
  virtual void OnSaveCut();
  virtual void OnSetOrigin();
  virtual void OnLoadMat() {}
  virtual void OnUnloadMat() {}
  virtual void OnLaser();
  virtual void OnToggleTarget();
  // Asks before the cutter traces the design's area (width and height in the unit named).
  virtual void OnAreaTest();
  virtual void OnAreaTestAnswer(int64_t code);
  // The question of the area test; its answer ("ok  " goes on). Tests replace it.
  virtual int64_t AskAreaTest(const char* unit, double width, double height);
  virtual void ZoomIn();
  virtual void ZoomOut();
  virtual void ZoomToDesign();
  virtual void ZoomToFit();
  virtual void OnCutModeChanged(int64_t mode) { (void)mode; }
  // While the connection test runs, Cut, Cancel and the other buttons that end the window are
  // disabled; the window's close request is refused.
  virtual void HoldEndButtons(bool hold);
  // The longest cut the cutter takes along the feed, in inches.
  virtual double GetMaxCutLength();
  // Cut colour and layer lists: a tick or the order changed (bit 0 refills the preview).
  virtual void RefreshCutPreview(int64_t flags) { RefreshPreview(static_cast<uint64_t>(flags)); }
  // Cut order: the cut-order window over the job list, opened only when the list has a first
  // job; a list without one is built first from the window's controls as Cut builds it. Its end
  // code (0 when it was not opened). Tests replace RunCutOrderWindow.
  virtual int64_t OnCutOrder();
  virtual int64_t RunCutOrderWindow(CDV_Dialog& window);
  // Runs the save-cut window and answers its end code (tests replace it).
  virtual int64_t RunSaveCutWindow(CDV_VrimCutterSaveCutDialog* saveDialog);

  // ---- state
  void SetCutRunner(CDV_VrimCutUI* runner) { m_pRunner = runner; }
  CDV_VrimCutUI* GetCutRunner() const { return m_pRunner; }
  CDV_VrimCutWorkspace* GetWorkspace() const { return m_pWorkspace; }
  CDV_VrimDocument* GetDocument() const { return m_pDocument; }
  CDV_VrimDevice* GetDevice() const { return m_pDevice; }
  CDV_VrimCutter* GetCutter() const { return m_pCutter; }
  CDV_VrimCutJobList* GetJobList() const { return m_pJobs; }
  CDV_VrimControlCutPreviewData* GetPreviewData() { return &m_PreviewData; }
  CDV_VrimControlCutPreview& GetPreview() { return m_Preview; }
  CDV_VrimCutSettings2Pane_General4* GetGeneralPane() const { return m_pGeneral.get(); }
  // The layers, cut-by-colour, tiles and extras panes (null before CreatePanes).
  CDV_VrimCutSettings2Pane_Layers* GetLayersPane() const { return m_pLayers.get(); }
  CDV_VrimCutSettings2Pane_CutByColor* GetColorsPane() const { return m_pColors.get(); }
  CDV_VrimCutSettings2Pane_Tiles* GetTilesPane() const { return m_pTiles.get(); }
  CDV_VrimCutSettings2Pane_Weed* GetExtrasPane() const { return m_pExtras.get(); }
  const std::vector<CDV_Dialog*>& GetPanes() const { return m_vPanes; }
  CDV_ControlTab& GetTab() { return m_controlTab; }
  // How often jobs were built (each ControlsToData that got past the panes).
  int64_t GetJobBuildCount() const { return m_nJobBuilds; }
  // The current sub-model's settings record (null without a cutter).
  CDV_VrimCutterSettings* GetSettings() const;

  CDV_ControlButton m_buttonPreviewZoomIn, m_buttonPreviewZoomOut, m_buttonPreviewZoomSelect, m_buttonPreviewZoomFit;
  CDV_ControlButton m_buttonPrintCut, m_buttonAreaTest, m_buttonSetOrigin, m_buttonSave;
  CDV_ControlButton m_buttonCancel, m_buttonCut, m_buttonCutOrder;
  CDV_ControlButtonSticky m_buttonTarget;
  CDV_VrimControlCutPreviewScrollView m_controlPreviewScroll;

protected:
  // Takes a snapshot of the record unless one of this window is held already.
  void HoldSnapshot(CDV_VrimCutterSettings* settings);
  // Puts the snapshots back (restore) or drops them.
  void ReleaseSnapshots(bool restore);
  // A pane refused its values: its tab is shown with the message naming the refusal.
  void ShowRefusedPane(CDV_Dialog* pane);
  // The same for the panes that show their own message: only the tab is shown.
  void ShowRefusedTab(CDV_Dialog* pane);

  CDV_VrimCutUI* m_pRunner = nullptr;        // not owned
  CDV_VrimCutWorkspace* m_pWorkspace;         // not owned
  CDV_VrimDocument* m_pDocument;              // not owned
  CDV_VrimCutJobList* m_pJobs;                // not owned
  CDV_VrimDevice* m_pDevice;                  // not owned
  CDV_VrimCutter* m_pCutter;                  // the device's cutter; not owned
  CDV_ControlTab m_controlTab;
  std::unique_ptr<CDV_VrimCutSettings2Pane_General4> m_pGeneral;
  // The panes after the general one.
  std::unique_ptr<CDV_VrimCutSettings2Pane_CutByColor> m_pColors;
  std::unique_ptr<CDV_VrimCutSettings2Pane_Weed> m_pExtras;
  std::unique_ptr<CDV_VrimCutSettings2Pane_Tiles> m_pTiles;
  std::unique_ptr<CDV_VrimCutSettings2Pane_Layers> m_pLayers;
  std::vector<CDV_Dialog*> m_vPanes;          // in tab order; not owned
  CDV_VrimControlCutPreviewData m_PreviewData;
  CDV_VrimControlCutPreview m_Preview;
  std::unique_ptr<CDV_VrimCutterJobAdapter> m_pJobCutter;  // when the job list has no cutter
  std::vector<CDV_VrimCutterSettings*> m_vSnapshots;       // records whose snapshot this window holds
  bool m_bSubModelSaved = false;
  bool m_bPadConnects = false;
  bool m_bSubModelChanged = false;
  bool m_bEnding = false;
  bool m_bEndButtonsHeld = false;
  int64_t m_nJobBuilds = 0;
  DV_RECT m_rcLayout;

  // ---- jog pad ("uDir")
public:
  // The pad's press filter: connects the device with the document; when that fails the
  // workspace shows the cutter-not-found message and the press is dropped.
  static bool ConnectForBladeMover(void* dialog, int64_t x, int64_t y);
  CDV_VrimControlBladeMoverHpgl* GetBladeMover() const { return m_pBladeMover.get(); }

protected:
  std::unique_ptr<CDV_VrimControlBladeMoverHpgl> m_pBladeMover;
};

// A cut window made for the runner's request made ready: its panes made and the runner stored in
// it (null stays null).
CDV_VrimCutSettings2Dialog* FinishCutDialog(CDV_VrimCutSettings2Dialog* dialog,
                                            const CDV_VrimCutDialogRequest& request);

// The factory of a family's own cut window `Window`, a cut settings window with panes of its own,
// to register with the runner for the family (`RegisterFamilyCutWindow`): it is shown in the cut
// settings window's layout.
template <class Window>
CDV_Dialog* MakeFamilyCutDialog(const CDV_VrimCutDialogRequest& request)
{
  return FinishCutDialog(new Window(request.m_pWorkspace, request.m_pDocument, request.m_pJobList, request.m_pDevice),
                         request);
}
