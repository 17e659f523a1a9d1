// The main window's portable logic: the open projects (through the document list), the menus,
// the recent-projects submenu, the welcome window's hook-up, the start-up steps and the command
// dispatch that turns every command code of a menu item, button or shortcut into one workspace
// operation.
//
// The object that runs is always the platform main window (`CDV_VrimWorkspaceDialog5`,
// CDV_VrimWorkspaceDialog.h). Operations that later parts of the program fill in (editing,
// effects, cutting, the bars and panels) are virtual operations that do nothing here; the code
// still counts as handled, and the menu items of such commands are kept disabled until they are
// built (IsCommandBuilt, CDV_VrimWorkspaceMenus.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/CDV_VrimEditingHost.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_Menu.h"
#include "ui/CDV_UiTypes.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"
#include "workspace/sections/CDV_VrimMatSizes.h"
#include "workspace/sections/CDV_VrimSectionsHost.h"
#include "workspace/internal/CDV_VrimRecentProjectsMenu.h"
#include "workspace/CDV_VrimWorkspaceJob.h"

class CDV_Clipboard;
class CDV_VrimExportWrite;
class CDV_UndoAction_Vrim;
class CDV_VrimFxDialog;
class CDV_UndoManager;
class CDV_VrimControlMatUI;
class CDV_VrimDataList;
class CDV_VrimObject;
class CDV_VrimObjectMoveDialog;
class CDV_VrimObjectRotateDialog;
class CDV_VrimObjectScaleDialog;
class CDV_TraceOptions;
class CDV_VrimObjectCopyBuffer;
class CDV_VrimSelection;
class CDV_VrimWorkspaceFontLists;
class CDV_VrimDocument;
class CDV_Color;
class CDV_VrimLayersUI;
class CDV_VrimPage;
class CDV_VrimControlMatUI;
class CDV_VrimCutUI;
class CDV_VrimCutWorkspace;
class CDV_VrimCutter;
class CDV_VrimSelection;
struct SDV_WorkspaceCommandState;
struct SDV_LibraryDropItem;
class CDV_FileDialog;
class CDV_FileDialogParams;
class CDV_VrimObject;
class CDV_VrimJurnReader;
class CDV_VrimJurnContext;
class CDV_ImagePng;
struct CDV_VrimExportChoice;
struct CDV_VrimExportOptions;

// The opaque sender record that a caller hands to the command handler with a code.
struct CDV_CommandSender;

// Pending actions waiting for the save-changes answer.
enum EDV_WorkspacePendingAction : int32_t
{
  kDV_PendingNone = 0,
  kDV_PendingOpenPanel = 1,
  kDV_PendingOpenPath = 2,
  kDV_PendingQuit = 3,
  kDV_PendingReset = 4,
  kDV_PendingCloseCurrent = 6,
  kDV_PendingCloseAll = 7,
};

// Flags of OpenProject.
constexpr int64_t kDV_OpenUntitled = 1;      // a new untitled document whose location is not the file's
constexpr int64_t kDV_OpenIntoCurrent = 2;   // read into the current project
constexpr int64_t kDV_OpenAsPending = 4;     // hand over to the pending action (asks about changes)
constexpr int64_t kDV_OpenReadIntoCurrent = 8;  // read into the current document
constexpr int64_t kDV_OpenRevert = 16;          // reopen the current document from its file

// End codes of questions and of the pending-action chain.
constexpr int32_t kDV_AnswerGoOn = 0x6F6B2020;     // "ok  ": go on (also after No)
constexpr int32_t kDV_AnswerCancelled = 0x6E6F7421;  // "not!": the chain stops
constexpr int32_t kDV_AnswerPending = 0x4E6F2121;  // a question is pending, or the save failed

// Flags of SaveProjectInBackground.
constexpr int64_t kDV_SaveAllPages = 0x200;
constexpr int64_t kDV_SaveFlag1000 = 0x1000;
constexpr int64_t kDV_SaveNoJob = 0x4000;

// The main menus by id, in the order of the workspace's menu members.
constexpr int64_t kDV_MenuIds[] = {1000, 1001, 1002, 1008, 1003, 1004, 1005, 1006, 1007, 1009, 1010, 9999};
constexpr int kDV_MenuCount = 12;

// Numeric command ranges.
constexpr int64_t kDV_SelectDocumentFirst = 4000;
constexpr int64_t kDV_RecentFileFirst = 5000;
constexpr int64_t kDV_WorkspaceRecordFirst = 6000;
constexpr int64_t kDV_PageMenuFirst = 6500;
constexpr int64_t kDV_CutterMenuFirst = 6600;
// (The mat-size presets from kDV_MatPresetFirst, 6900: CDV_VrimMatSizes.h.)
constexpr int64_t kDV_FontMenuFirst = 7000;

class CDV_VrimWorkspaceOnline;
class CDV_VrimPropertiesUI4;
class CDV_VrimPropertiesSectionUI4Layers;
class CDV_VrimPropSideBarUI;
class CDV_VrimToolsUI;
class CDV_VrimFooterUI;
class CDV_VrimWorkspaceUI : public CDV_Dialog,
                            public virtual CDV_VrimEditingHost,
                            public CDV_VrimSectionsHost,
                            public CDV_VrimFxWorkspace
{
public:
  CDV_VrimWorkspaceUI();
  ~CDV_VrimWorkspaceUI() override;

  // ---- accessors

  CDV_VrimDocument* GetDocument() const override;
  CDV_VrimPage* GetCurrentPage() const override;
  // ---- the editing services every window's host answers (the workspace's one implementation)
  // A new top-level object of the current page, placed as AddGroupToPage places it.
  bool AddObjectToPage(CDV_VrimObject* object, uint32_t flags) override;
  // The property side bar and the layers panel (UpdatePanels).
  void RefreshPanels(int64_t flags = 0) override { UpdatePanels(flags); }
  // A message box titled with the application's name.
  void ShowMessage(int stringId) override;
  CDV_UndoManager* GetUndoManager() const;
  CDV_VrimDataList* GetDataList() const { return m_pDataList; }
  // The property panel's owner and its side bar (made with the workspace), and the panel's
  // layers section; the panels' parts also know them as GetProperties and GetLayersSection.
  CDV_VrimPropertiesUI4* GetPropertiesPanel() const { return m_pProperties.get(); }
  CDV_VrimPropertiesUI4* GetProperties() const { return GetPropertiesPanel(); }
  CDV_VrimPropSideBarUI* GetPropSideBar() const { return m_pPropSideBar.get(); }
  CDV_VrimPropertiesSectionUI4Layers* GetLayersPanel() const;
  CDV_VrimPropertiesSectionUI4Layers* GetLayersSection() const { return GetLayersPanel(); }
  CDV_VrimRecentProjectsMenu& GetRecentProjectsMenu() { return m_RecentMenu; }
  CDV_Dialog* GetWelcomeWindow() const { return m_pWelcome; }
  int64_t GetRecoveredCount() const { return m_nRecoveredCount; }
  void SetRecoveredCount(int64_t count) { m_nRecoveredCount = count; }
  int32_t GetPendingAction() const { return m_nPendingAction; }
  CDV_Menu* GetMenuById(int64_t id);
  CDV_MenuBar& GetMenuBar() { return m_MenuBar; }
  // ---- what only the sections ask (the sections host)
  // The sections' modal windows open over the main window's native window; their floating
  // windows become its child panes.
  void* GetHostWindow() override { return GetOwner(); }
  bool AdoptSectionWindow(CDV_Dialog* window) override { return AddChildPane(window, nullptr); }
  // The mat-size presets of the command state.
  const std::vector<SDV_MatSizePreset>& GetMatPresets() override;
  // The number of objects selected on the current page (0 without one).
  virtual int64_t GetSelectedCount();

  // ---- command dispatch

  // The toolkit's command road: button and list ids reach the dispatch.
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // Turns a code into one workspace operation; true when the operation ran. A code whose command
  // is not built (IsCommandBuilt) or lacks what it works on (HasWhatCommandNeeds) is not taken.
  virtual bool OnCommand(int64_t code, CDV_CommandSender* sender);
  bool OnCommand(int64_t code) { return OnCommand(code, static_cast<CDV_CommandSender*>(nullptr)); }
  // Whether the shared switch has a row for the code (ranges not counted).
  static bool IsSharedCommand(int64_t code);
  // Every code of the shared switch, in table order.
  static std::vector<int64_t> GetSharedCommandCodes();
  // False while the command has nothing to work on (the lattice and rhinestone windows without
  // a selection, Send to Layer with one page, calibration without a cutter, the pastes without
  // copied objects).
  bool HasWhatCommandNeeds(int64_t code);

  // The range handlers, tried in this order before the switch.
  virtual bool OnCutterChoice(int64_t code);
  virtual bool OnPageMenuItem(int64_t code);
  virtual bool OnMatPreset(int64_t code);
  virtual bool OnSelectDocument(int64_t code);
  virtual bool OnRecentFile(int64_t code, CDV_CommandSender* sender);
  // Sizes of the ranges (the cutter, page and mat-size menus are filled by later parts).
  virtual int64_t GetCutterMenuCount() { return m_nCutterMenuCount; }
  virtual int64_t GetPageMenuCount() { return m_nPageMenuCount; }
  virtual int64_t GetMatPresetCount();
  // A submenu of the main menu is about to open: its position code is 0 for the first menu,
  // 9999 for the last and 999 + index for the others. The menu states are set afresh.
  virtual void OnMenuNeedsUpdate(int64_t position);
  int64_t GetLastMenuUpdate() const { return m_nLastMenuUpdate; }
  static int64_t MenuPositionCode(int64_t index, int64_t count);
  // After a switch row: the mat view returns to the tool at the bottom of its stack.
  virtual void OnMatKeyReleased() {}

  // ---- the operations of the command table (nothing here unless said)

  virtual void OnNewProject();
  virtual void OnOpen();
  virtual bool Save();
  virtual void SaveAs();
  virtual void Revert();
  virtual void OnCloseProject();
  virtual void OnCloseAll();
  virtual void OnPreferences(int64_t argument);
  virtual void OnCopy();
  virtual void OnCut();
  virtual void OnPaste();
  virtual void OnUndo();
  virtual void OnRedo();
  virtual void OnSelectAll();
  virtual void OnSelectAllFilled();
  virtual void OnSelectAllStroked();
  virtual void OnDeselectAll();
  // Runs the import window and imports the chosen file by its extension.
  virtual void OnImport();
  // The image panel ("mImg"): a chosen picture is imported (CDV_VrimWorkspaceFiles.cpp).
  virtual void OpenImageDialog();
  void OnImagePanelResult(CDV_FileDialog* dialog);
  // File > Install Font: an open panel for font files; the chosen file goes to InstallFont.
  virtual bool OpenFontDialog();
  // The Text section's "load font files" button: the same panel and installation.
  bool AddFontFiles() { return OpenFontDialog(); }
  void OnFontPanelResult(CDV_FileDialog* dialog);
  // A font file joins the font lists for this run; false (message 10000/3028) when it cannot be
  // read. Every font of a new file, and every single-line font, is announced by name.
  virtual bool InstallFont(const CDV_Path& path);
  const std::vector<CDV_Path>& GetInstalledFontFiles() const { return m_vInstalledFonts; }
  virtual void OnExport(int64_t argument) { (void)argument; }
  virtual void OnBatchFcm();  // the batch FCM window (CDV_VrimWorkspaceBatchFcm.cpp)
  // The scan windows (CDV_VrimWorkspaceScan.cpp): scan-and-cut ("mS2C") straightens a scanned
  // sheet onto the current page, whose objects are renumbered first; the sheet scan ("mISn"),
  // the window the current cutter's family registers, makes a photo of a marked mat the page's
  // scan image. Both need a current page.
  virtual void OnScanAndCut();
  virtual void OnIScan();
  // Whether the current cutter's family registers a sheet-scan window (the item "mISn" is off
  // without one).
  bool HasSheetScanWindow();
  virtual void OpenTraceWindow();  // the trace window (CDV_VrimWorkspaceTraceHost.cpp)
  // The print image effects: runs the effect dialog of the command over the selection.
  virtual void OnImageEffect(int64_t code);
  virtual void OnInstallCutPlugins() {}
  // The missing designs window of the edition's account for the library kinds in `argument`.
  virtual void ShowMissingDesigns(int64_t argument);
  virtual void SendToVersion2Program() {}
  // The network service window, where the application installed its maker.
  virtual void ShowWifiManager();
  // The design library window ("mWns"): whether one is registered, showing it when hidden and
  // hiding it when shown, and showing or hiding it (the item "mWns" is ticked while shown). The
  // command is built only where a window is registered.
  virtual bool HasLibraryWindow() { return false; }
  virtual bool IsLibraryWindowShown() { return false; }
  virtual void ToggleLibraryWindow() {}
  virtual void ShowLibraryWindow(bool show) { (void)show; }
  // The Window menu's "mWns": enabled while a window is registered and a page is open, ticked by
  // `shown`.
  void UpdateLibraryWindowItem(bool shown);
  // The view switches, the units and the orientation of the mat, snapping, and the two
  // appearance commands that act at once (CDV_VrimWorkspaceView.cpp). Each switch flips its
  // setting, applies it and keeps its check mark.
  virtual void ToggleOutlinesOnly();
  virtual void ToggleRulers();
  virtual void ToggleCakeCircles();
  virtual void OnToggleGrid();
  // "mRu1" inches, "mRu2" centimetres, "mRu3" millimetres.
  virtual void ChooseUnits(int64_t code);
  // "mMoH" horizontal, "mMoV" vertical; with objects on the page the user is asked whether they
  // turn with the mat.
  virtual void ChooseOrientation(int64_t code);
  // The answer of the turn-content question for the asked orientation (0 horizontal, 1
  // vertical): "not!" changes nothing; otherwise the orientation is set, the content turned
  // only for OK, and the mat shows it.
  virtual void OnOrientationAnswer(int64_t answer, int64_t orientation);
  // The mat view, the orientation check marks, the properties panel and the layers follow the
  // document's orientation.
  virtual void ApplyMatOrientation();
  // "mMoH" and "mMoV" of every menu that holds them show the document's orientation.
  void CheckOrientationItems();
  // The check marks of the snapping switches and of the snap distance.
  virtual void UpdateSnapMenu();
  virtual void UpdateViewChecks();
  // Cut commands (CDV_VrimWorkspaceCut.cpp): true when a cutter was there.
  virtual bool OnCutDesign();
  virtual bool OnCutterSettings();
  virtual bool OnLaserCommand();
  virtual bool OnPrintAndCut();
  virtual bool OnCalibrate();
  virtual bool OnCalibrateOrigin();
  virtual void OnCutPreview(bool showNodes);
  virtual bool OnCutterManager();
  // 1 loads the mat, 0 unloads it.
  virtual bool OnLoadUnloadMat(int64_t argument);
  virtual bool OnToggleMat();
  // Page and view commands (CDV_VrimWorkspacePages.cpp). New Page runs the page window for a new
  // page; while no page window maker is installed it adds a page with the document's next name
  // and colour at once (AddDefaultPage), as one undo step. Page Properties needs the window.
  virtual void OnNewPage();
  virtual void AddDefaultPage();
  // A new page with the name and colour (null: the document's next ones) appended and made
  // current, as one undo step (the description id); the page.
  CDV_VrimPage* AddPageAsUndoStep(int descriptionId, const char* name, const CDV_Color* color);
  bool HasPageWindow() const;
  virtual void OnPageProperties();
  virtual void OnDeletePage();
  virtual void OnDuplicatePage();
  virtual void OnPageToNewProject();
  virtual void OnZoomIn();
  virtual void OnZoomOut();
  virtual void OnZoomActual();
  virtual void OnZoomFit(int64_t argument);
  virtual void OnZoomSelection();
  virtual void OnToggleSnapGrid();
  virtual void OnToggleSnapObjects();
  virtual void OnToggleSnapCenters();
  virtual void OnToggleSnapIntoGroups();
  virtual void OnToggleSnapGuides();
  // The current page's guidelines shown (1) or hidden (0), locked (1) or unlocked (0), or
  // deleted; no undo steps (CDV_VrimWorkspaceView.cpp).
  virtual void OnShowGuidelines(int64_t argument);
  virtual void OnLockGuidelines(int64_t argument);
  virtual void OnClearGuidelines();
  // The guideline items: shown or hidden checked by the setting; lock, unlock and clear on while
  // the page has guidelines.
  virtual void UpdateGuidelineItems();
  // The guidelines window over the current page (CDV_VrimGuidelinesDialog.cpp).
  virtual void OnGuidelinesDialog();
  virtual void OnSetSnapGrid(int64_t code);
  virtual void OnTextAlign(int64_t code);
  virtual void OnFontPreview();
  virtual void OnSplitText(int64_t argument);
  // The template window over the document, and the template pages window over its current page
  // (CDV_VrimWorkspaceTemplates.cpp).
  virtual void OnTemplate();
  virtual void OnTemplatePreviewSettings();
  // "mDSp": the template pages of the document's settings are made from the current page and
  // appended (no undo step); the mat, the page bar and the layers follow. Taken only when the
  // document has data sources.
  virtual void OnApplyDataSources();
  // Grouping, stacking order, hiding and locking, alignment, distribution and fitting
  // (CDV_VrimWorkspaceArrange.cpp). The undoable ones are one step each; a run that moves
  // nothing leaves none. Hiding and locking record no step.
  virtual void OnGroup();
  virtual void OnUngroup();
  virtual void OnHideSelected();
  virtual void OnHideAll();
  virtual void OnShowAll();
  virtual void OnLockSelected();
  virtual void OnLockAll();
  virtual void OnUnlockAll();
  // Break apart, merge and the clip commands (CDV_VrimWorkspacePaths.cpp).
  virtual void OnBreakApart();
  virtual void OnMerge();
  virtual void OnBringToFront();
  virtual void OnBringForward();
  virtual void OnSendBackward();
  virtual void OnSendToBack();
  virtual void OnMoveDialog();  // CDV_VrimWorkspaceTransformDialogs.cpp
  virtual void OnRotateDialog();
  virtual void OnScaleDialog();
  // The move, rotate and scale windows made for this workspace (null without a page's
  // workspace), and their modal runs (each window is deleted after it).
  CDV_VrimObjectMoveDialog* NewObjectMoveDialog();
  CDV_VrimObjectRotateDialog* NewObjectRotateDialog();
  CDV_VrimObjectScaleDialog* NewObjectScaleDialog();
  int64_t RunMoveDialog(CDV_VrimObjectMoveDialog* dialog);
  int64_t RunRotateDialog(CDV_VrimObjectRotateDialog* dialog);
  int64_t RunScaleDialog(CDV_VrimObjectScaleDialog* dialog);
  // The flips of the selection about the centre of its bounds (CDV_VrimWorkspaceShapeCommands.cpp).
  virtual void OnFlipHorizontal();
  virtual void OnFlipVertical();
  virtual void OnFitToMaterial();
  virtual void OnAlignToPage();
  virtual void OnAlignToSelection();
  virtual void OnAlignLeft();
  virtual void OnAlignRight();
  virtual void OnAlignTop();
  virtual void OnAlignBottom();
  virtual void OnAlignCenter();
  virtual void OnAlignCenterHorizontal();
  virtual void OnAlignCenterVertical();
  virtual void OnDistributeOnPage();
  virtual void OnDistributeInSelection();
  virtual void OnDistributeBetweenObjects();
  virtual void OnDistributeLeft();
  virtual void OnDistributeRight();
  virtual void OnDistributeHorizontalCenters();
  virtual void OnDistributeHorizontalSpacing();
  virtual void OnDistributeTop();
  virtual void OnDistributeBottom();
  virtual void OnDistributeVerticalCenters();
  virtual void OnDistributeVerticalSpacing();
  // The check marks of the align reference ("mOlP", "mOlS") and the distribute reference
  // ("mODp", "mODs", "mODB") from the settings.
  virtual void UpdateAlignModeChecks();
  virtual void UpdateDistributeModeChecks();
  virtual void OnMakeClipPath(int64_t argument);
  virtual void OnMakeClipMask(int64_t argument);
  virtual void OnReleaseClip();
  virtual void OnRemoveEffects();
  virtual void OnSwapFillAndStroke();
  virtual void OnDuplicate();  // CDV_VrimWorkspaceDuplicate.cpp
  virtual void OnRotatedDuplicate();
  virtual void OnShadowLayer();
  // The lattice window (CDV_VrimWorkspaceLattice.cpp): OnLattice opens it over the current
  // page's selection; OpenLatticeDialog makes it (null without a page), RunLatticeDialog runs it
  // modally and deletes it.
  virtual void OnLattice();
  virtual CDV_Dialog* OpenLatticeDialog();
  virtual void RunLatticeDialog(CDV_Dialog* dialog);
  // The pen colour window (CDV_VrimWorkspacePens.cpp): NewPenColorDialog makes it over the
  // process-wide pen sets with the pen common to the current page's selection (null when there
  // are no pen sets); RunPenColorDialog runs a made window modally and deletes it.
  virtual CDV_Dialog* NewPenColorDialog();
  virtual void RunPenColorDialog(CDV_Dialog* dialog);
  // The rhinestone and scatter windows over the current page's selection
  // (CDV_VrimWorkspaceRhinestones.cpp), run modally and deleted.
  virtual void OnRhinestone();
  virtual void OnRhinestoneScatter();
  // The line-fill window over the current page's selection (CDV_VrimWorkspaceLineFill.cpp).
  virtual void OnLineFill();
  // The pierce window (CDV_VrimWorkspaceWeedPierce.cpp): OnPierce shows it over the current
  // page's selection; RunPierceDialog runs a made window modally and deletes it.
  virtual void OnPierce() { ShowPierceDialog(); }
  virtual void ShowPierceDialog();
  virtual void RunPierceDialog(CDV_Dialog* dialog);
  virtual void OnKnockout();
  virtual void OnObjectOnPath();
  // Tiling: runs the tiling window over the current page's tiles (nothing without a page).
  virtual void OnTiling();
  // Export (CDV_VrimWorkspaceExport.cpp): the export panel's choice goes its file type's road
  // (an options window, or a direct export); the chosen file is written by a background job
  // (RunExportJob) once the window has gone, and a file that could not be written is told to the
  // user after the job. While another job runs the export is refused with the message. The
  // direct exports write the current page (false without one, no file) at the "svg_dpi"
  // resolution; by extension (written at once, not as a job): svg, svgz (gzipped), jpg, png, bmp,
  // tiff; false for others. A cancelled PLT options window writes nothing and is no failure.
  virtual bool ExportWithOptions(const CDV_VrimExportChoice& choice);
  virtual bool ExportSvg(const CDV_Path& path);
  virtual bool ExportPlt(const CDV_Path& path);
  virtual bool ExportGCode(const CDV_Path& path);
  virtual bool ExportByExtension(const CDV_Path& path, bool selectionOnly, int64_t flags);
  // The PLT options window over the record; true when it ended with OK.
  virtual bool RunPltOptionsWindow(CDV_VrimExportOptions* options);
  // Runs an export options window modally under its controller; true when it ended with OK.
  virtual bool RunExportWindow(CDV_Dialog* dialog, const char* controller);
  // The file of an export written as a background job (kind kDV_JobExport): `write` runs on the
  // worker and must work only on what it owns and on the document, which takes no edit while
  // the job runs; `path` is the file, named in the job's window. Whether the file was written;
  // false (and nothing run) while another job runs, which the user is told. A write that failed
  // leaves the failed call's errno for GetLastExportWriteError.
  virtual bool RunExportJob(const std::function<bool()>& write, const CDV_Path& path);
  // The errno of the file system's call that failed in the last export job (0 when none did).
  int GetLastExportWriteError() const { return m_nLastExportWriteError; }
  // A confirmed export window's write: prepared here (main thread), written by a job.
  bool RunExportWrite(std::unique_ptr<CDV_VrimExportWrite> write);
  virtual void ShowWeeding();  // the weeding window (CDV_VrimWorkspaceWeedPierce.cpp)
  // Shape effects: the effect windows through the kind table of the effects library.
  // The properties, and the layers with the copies or results a window added.
  void UpdatePanels(int64_t flags);
  void OnEffectDialogEnd(int64_t code) override { (void)code; }
  void FinishTools() override;
  void AddOverlayObject(CDV_VrimObject* object, int layer) override;
  void ClearOverlay(bool deleteObjects) override;
  CDV_VrimFxSettingsStore* GetFxSettings() override;
  // Runs the dialog modally under its kind's window controller with dialog id 2982 and deletes
  // it; nothing is shown for a kind without a controller.
  virtual int64_t ShowFxDialog(CDV_VrimFxDialog* dialog);
  // The tools finish, then the dialog of the kind over the current page's selection is shown.
  virtual int64_t RunEffectDialog(int32_t kind);
  // Chooses the stencil bridge tool.
  virtual void OnStencilBridge();
  virtual void ShowExtrude();
  virtual void On3dRotate() { RunEffectDialog(1); }
  virtual void OnArch() { RunEffectDialog(2); }
  virtual void OnBarrelDistortion() { RunEffectDialog(3); }
  virtual void OnBulge() { RunEffectDialog(5); }
  virtual void OnPerspective() { RunEffectDialog(10); }
  virtual void OnWave() { RunEffectDialog(18); }
  virtual void OnWrapper() { RunEffectDialog(20); }
  virtual void OnTitleCrawl() { RunEffectDialog(16); }
  virtual void OnTunaCan() { RunEffectDialog(17); }
  virtual void OnBridgeWarp() { RunEffectDialog(4); }
  virtual void OnDropShadow() { RunEffectDialog(7); }
  virtual void OnCastShadow() { RunEffectDialog(6); }
  virtual void OnRays() { RunEffectDialog(13); }
  virtual void OnRoundCorners() { RunEffectDialog(14); }
  virtual void OnPuzzle();
  virtual void OnMonogram();
  // The bar code window over the current document (CDV_VrimWorkspaceBarCode.cpp).
  virtual void OnBarCode() { OpenBarCodeDialog(); }
  virtual void OpenBarCodeDialog();
  // The QR code window over the current document (CDV_VrimWorkspaceQRCode.cpp).
  virtual void OnQRCode() { OpenQRCodeDialog(); }
  virtual void OpenQRCodeDialog();
  virtual void OnSymmetricalMirror();  // CDV_VrimWorkspaceMirror.cpp
  virtual void OnNest() { RunEffectDialog(21); }
  // The boolean commands over the selection (CDV_VrimWorkspaceShapeCommands.cpp): the result
  // takes the inputs' place and is selected, as one undo step.
  virtual void OnWeldUnion();
  virtual void OnIntersect();
  virtual void OnExclude();
  virtual void OnFrontMinusBack();
  virtual void OnBackMinusFront();
  // Reverse, split, close, join, stroke to path and convert to path (CDV_VrimWorkspacePaths.cpp).
  virtual void OnReversePath();
  virtual void OnSplitPaths();
  virtual void OnClosePaths();
  virtual void OnJoinSegments();
  // Path > Unjoin Paths: each subpath of the selected shapes splits into one open subpath per
  // segment, in the same shape; one undo step.
  virtual void OnUnjoinSegments();
  // Path > Break at Node: with exactly one selected node, a closed subpath opens there and an
  // open one is cut in two there; the node selection empties. One undo step.
  virtual void OnBreakAtNode();
  virtual void OnPathOffset();
  virtual void OnSimplify();  // CDV_VrimWorkspaceSimplify.cpp
  virtual void OnDivideBelow();
  virtual void OnDivide();
  // Object utility windows (CDV_VrimWorkspaceObjectUtils.cpp).
  virtual void OnPathDetails();
  virtual void OnFlatten();  // CDV_VrimWorkspaceFlatten.cpp
  virtual void OnStrokeToPath();
  virtual void OnConvertToPath();
  virtual void OnSendToLayer();
  // Text and layer commands (CDV_VrimWorkspaceTextCommands.cpp).
  virtual void SetTextSize(double size);
  // The font size window ("mTso") over selected texts; it needs the text workspace the
  // application installs.
  virtual void OnFontSize();
  virtual bool CanSetFontSize();
  virtual void RunFontPreviewDialog(CDV_Dialog* dialog);
  virtual void OnTextInputRequest();
  virtual void OnTextInput();
  virtual void DeselectAsUndoStep();
  virtual void OnLayerProperties(CDV_VrimObject* object);
  // Layers panel commands ("mLy.", "mL..") with the row's argument (-1: none): carried out by
  // the layers section's logic (CDV_VrimWorkspaceLayers.cpp).
  virtual void OnLayersPanelCommand(int64_t code, int64_t argument);
  // "mWNt": the project information window over the current document, run modally.
  virtual void OnProjectInfo();
  // The logic of the layers panel: the side bar's layers section, or the workspace's own while
  // there is none.
  virtual CDV_VrimLayersUI* GetLayersLogic();
  virtual void SelectPage(int64_t index);
  virtual void SetMatSize(double width, double height);
  virtual void UpdateCutterState();
  virtual bool RefreshAfterDocumentChange(int64_t flags);
  // The mat's scroll view moved: the offset of its visible area (the mat view follows later).
  virtual void OnMatScrolled(int64_t x, int64_t y) { m_nMatScrollX = x, m_nMatScrollY = y; }
  void GetMatScrolled(int64_t& x, int64_t& y) const { x = m_nMatScrollX, y = m_nMatScrollY; }

  // ---- projects

  // Opens a project file (see the kDV_Open flags); false when it was not opened.
  virtual bool OpenProject(const CDV_Path& path, int64_t flags);
  virtual bool OpenProjectPath(const CDV_Path& path, int64_t flags);
  // Imports an SVG file into the current project (a project is made when none is open).
  virtual bool ImportSvgFile(const CDV_Path& path, int64_t flags);
  // Makes an untitled project of one page when none is open, so that a file handed over or
  // dropped on the start window has a page to land on; false when there is still no page.
  bool MakeDocumentIfNone();
  // Imports through the importer of a file-type filter on the background job (value 0); false
  // when the job could not start (no document or page).
  virtual bool ImportWithFilter(const CDV_Path& path, const char* filter) { return StartImportJob(path, filter, 0); }
  // Spool files are not opened; the user is told.
  virtual bool OpenSpoolFile(const CDV_Path& path);
  // Tells the user that a file was not opened (message 10000/10505 with its name).
  virtual void ReportFileNotOpened(const CDV_Path& path);
  // Takes a new project as the current one (the new-project dialog hands it over).
  virtual void TakeNewProject(CDV_VrimDocument* document);
  virtual void StoreViewState() {}
  // "Untitled-%d" with the smallest free number.
  void NextUntitledName(CDV_String& out) const;
  virtual bool NewProjectWithDialog();
  virtual void Refresh(int64_t flags);

  // ---- edit commands, undo frame, text entry, font lists and object placement

  // (The undo frame of object commands is the editing host's: NewUndoAction and AddUndoAction on
  // the current document.)
  virtual CDV_VrimControlMatUI* GetMatView() { return m_pEditMatView; }
  // The tools panel and the footer of the window (null where the window has none).
  virtual CDV_VrimToolsUI* GetToolsPanel() { return nullptr; }
  virtual CDV_VrimFooterUI* GetFooter() { return nullptr; }
  // The one road of tool changes (CDV_VrimWorkspaceTools.cpp): the document's tool kind, the
  // tools panel's highlighted button, the mat view's tool, and the footer's section of the kind
  // (the kinds without a section keep the footer as it is). The flag is handed on.
  virtual void SetTool(int32_t kind, int64_t flags);
  // The footer section id of a tool kind; -1 for the kinds that keep the footer as it is.
  static int FooterSectionOfKind(int32_t kind);
  void SetMatView(CDV_VrimControlMatUI* view) { m_pEditMatView = view; }
  CDV_Clipboard& GetClipboard();
  CDV_VrimObjectCopyBuffer& GetCopyBuffer();
  CDV_VrimWorkspaceFontLists& GetFontLists();
  virtual void OnPasteInPlace();
  virtual void OnPasteFill();
  virtual void OnDelete();
  virtual void RefreshPasteState();
  // "past" follows EnablePaste; "mPst" and "mPsf" are set with it by the copy commands.
  virtual void EnablePaste(bool on);
  virtual void EnableEditItem(int64_t code, bool on);
  bool IsEditItemEnabled(int64_t code) const;
  // Asked before a paste fill of more copies than kDV_PasteFillQuestionLimit; true to go on.
  virtual bool ConfirmPasteFill(int64_t copies);
  // Reads an image file onto the current page (a background job): 1 when it was placed.
  virtual int64_t ImportImageFile(const CDV_Path& path) { return StartImageJob(path) ? 1 : 0; }
  virtual void OnSelectionChanged(CDV_VrimSelection* selection, int64_t flags) { (void)selection, (void)flags; }
  // The layers section rebuilds its list.
  void RefreshLayers(int64_t flags) override;
  // The property panel's sections show the current selection again (the owner's Refresh).
  virtual void RefreshProperties();
  // After an object command or an effect window: the Position and Size section shows the
  // selection as it is now, switched off when it went. (The other sections are not refreshed here:
  // a refresh of the style section takes the selection's style for new objects, which a cancelled
  // effect window must leave as it was.)
  void RefreshPropertiesPanel() override;
  // The style section reads its cutter-dependent lists and templates again.
  virtual void ReloadStyleSection();
  // The panel's split bar moved by that distance to the left; nothing here.
  virtual void OnPropertyPanelResized(int64_t moved) { (void)moved; }
  virtual void RefreshFontLists(bool all) { (void)all; }
  // Text entry (text objects are reached through the workspace text hooks).
  virtual int64_t TypeCharacter(uint32_t code, int64_t toolKind);
  virtual bool GetEditedText(std::string& text);
  virtual bool SetEditedText(const char* text);
  virtual bool DeleteTextCharacter(int64_t direction);
  virtual bool DeleteSelectedObjects();
  // Needs a current page: the selected objects deleted as one step, then the selection change
  // told (OnSelectionChanged), the mat redrawn and the layers refreshed.
  void DeleteSelectedAndRefresh();
  // The page's neighbour selection (direction 1 or more: the entry before the first selected
  // object in its parent, less: the entry after it); when an object was chosen the selection
  // change is told, the mat redrawn and the layers refreshed. False without a document or page.
  bool SelectObjectsBy(int64_t direction);
  virtual int64_t ApplyFont(const char* fontName, int64_t index, int64_t flags);
  virtual void SetTextStyleFont(const char* fontName);
  // The font lists' entry points; a negative answer when the list did not change.
  virtual int64_t AddFavoriteFont(const char* fontName);
  virtual int64_t RemoveFavoriteFont(const char* fontName);
  virtual int64_t AddDocumentFont(const char* fontName);
  virtual int64_t ReleaseDocumentFont(const char* fontName);
  virtual int64_t AddRecentFont(const char* fontName);
  // A font-list view is told about an entry (list 0 favourites, 1 in use, 2 recent); answers the
  // library font view's answer, 0 without one.
  virtual int64_t NotifyFontListViews(int list, int64_t index, bool added) { (void)list, (void)index, (void)added; return 0; }
  // Font application: the design library's font view shows the font list's entry at the index
  // (nothing without that window).
  virtual void ShowFontInLibrary(int64_t index) { (void)index; }
  // Cut preview: the window hides the library, store and download windows that are shown and
  // answers their bits (1, 2, 4, 8), and hides its panels and bars; then shows them again.
  virtual uint8_t HidePanelsForPreview() { return 0; }
  virtual void ShowPanelsAfterPreview(uint8_t hiddenWindows) { (void)hiddenWindows; }
  // Import entries by file type and the placement of new groups. ImportByExtension takes the
  // file by its row of the import library's table (FindImportType); false for an extension that
  // has none, and for projects and spool files, which File > Import, the drops and the command
  // line take before it.
  virtual bool ImportByExtension(const CDV_Path& path);
  // A zip of designs from one of two known collections (its name, or its first folder, holds
  // "svgcuts" or "3dsvg") unpacked into that collection's folder of the downloaded designs;
  // members that would land outside it are skipped, and the member count and the bytes written
  // are capped. False when the zip is not such a package or cannot be unpacked in whole
  // (CDV_VrimWorkspacePackage.cpp).
  virtual bool ImportDesignPackage(const CDV_Path& path);
  // A PNG whose opaque parts are traced into a cut outline (CDV_VrimWorkspaceTracedPng.cpp). With
  // the image: a group of the picture ("Print", cut action 4) and the outline over it ("Cut", cut
  // action 3), named after the picture; without: the outline alone, named after the file. Placed
  // as an import; a file that does not load or trace shows 10000/3096 and answers false.
  virtual bool ImportTracedPng(const CDV_Path& path, bool withImage);
  // Items of the design library dropped on the mat at the view point: designs and library shapes
  // placed side by side from there (LibraryDropPlacement), projects opened. False for none.
  virtual bool AddObjectsAtPoint(const std::vector<SDV_LibraryDropItem>& items, int64_t viewX, int64_t viewY);
  virtual int64_t ImportDxf(const CDV_Path& path);
  virtual CDV_VrimObject* ImportDesignFile(const CDV_Path& path);

  // Plotter files: imported at once on the main thread (no worker) and placed where they lie.
  virtual int64_t ImportPlt(const CDV_Path& path);
  virtual bool AddGroupToPage(CDV_VrimObject* group, int64_t flags, double x = 0.0, double y = 0.0);
  void GetPlacementRecord(double record[4]) const;

  // ---- recent projects

  void SetupRecentProjectsFile();
  virtual bool LoadRecentProjects();
  virtual void AddRecentProject(const CDV_Path& path);
  virtual void ClearRecentProjects();
  virtual bool OpenRecentProject(int64_t id);
  // A UI-document or cloud-drive entry goes to the drive of its kind; false when no drive set
  // exists or the drive cannot open it now (the entry is then kept until the account is linked).
  virtual bool OpenCloudEntry(const CDV_Path& entry);

  // ---- project files: pending actions, save, open, recovery, background jobs
  // (CDV_VrimWorkspaceFiles.cpp, CDV_VrimWorkspaceJobs.cpp, CDV_VrimWorkspaceRefresh.cpp)

  // Asks about unsaved changes before the action; true while the question is asked, false when
  // the action ran at once.
  virtual bool RequestAction(int32_t action, const CDV_Path* path = nullptr, int64_t flags = 0);
  virtual void OnSaveChangesAnswer(int64_t code);
  virtual void PerformPendingAction();
  virtual void CloseDocument();
  virtual void NewDocument();
  virtual bool FinishOpenProject(CDV_VrimJurnReader& reader, CDV_VrimDocument* document, int64_t flags);
  virtual void OnReopenAnswer(int64_t code);
  // Asks for the images, fonts and data-source files that the read project lacks; the number of
  // replacements the user supplied.
  virtual int64_t ResolveMissingResources(CDV_VrimJurnContext& context);
  // The preview image stored in a project file; false when it has none.
  bool ReadProjectPreview(const CDV_Path& path, CDV_ImagePng& image);
  virtual void OnSavePanelClosed(int64_t code);
  // Runs the save panel with the request (the platform's panel through the file dialogs); its
  // completion saves and runs the pending action.
  virtual void RunSavePanel(CDV_FileDialogParams* params);
  void OnSavePanelResult(CDV_FileDialog* dialog);
  // The open panel of projects; a chosen file is opened.
  virtual void RunOpenPanel();
  void OnOpenPanelResult(CDV_FileDialog* dialog);
  // The platform's quit continuation (argument 1: every document is closed).
  virtual void ContinueQuit(int64_t argument);
  // The platform's hook before a question is shown.
  virtual void BeforeQuestion() {}
  virtual bool ResetToNewDocument();
  virtual bool AddRecentFile(const CDV_Path& path);
  virtual void UpdateWindowTitle();
  // Whether the document has changes that are not saved.
  bool IsDocumentModified(const CDV_VrimDocument* document) const;
  void SetDocumentModified(const CDV_VrimDocument* document, bool modified);
  int32_t GetLastAnswer() const { return m_nLastAnswer; }
  const CDV_String& GetWindowTitle() const { return m_WindowTitle; }
  // Recovered documents found by CheckForRecoveredDocuments.
  const std::vector<CDV_Path>& GetRecoveredPaths() const { return m_vRecoveredPaths; }
  // The recovery folder of the application folders (the edition's "Recovery" without them).
  virtual std::string GetRecoveryFolder();
  // Deletes a recovered document's file (and the file that keeps its name and path) once it is
  // open again; only a plain file inside the recovery folder. Whether it was deleted.
  bool DeleteRecoveryFile(const CDV_Path& path);
  // Brings the recovery copies of the open documents up to date: a document with unsaved changes
  // made since its copy was written gets a new copy, a document with none loses its copy. Run by
  // the recovery timer, which the start-up starts.
  void UpdateRecoveryCopies();
  // The run is ending without a question (the system asked it to end): every document with
  // unsaved changes keeps a recovery copy of its present state, written now when its copy is out
  // of date or missing (unless a job runs: the document took no edit since the job began, and the
  // copy stays as it was), and nothing deletes the copies. The number of documents with a copy.
  int KeepRecoveryCopies();
  // The recovery timer's interval (30 seconds unless changed, at least 1 ms), for documents
  // opened afterwards and for the timer started next.
  static void SetRecoveryCopyInterval(uint64_t milliseconds);
  static uint64_t GetRecoveryCopyInterval();
  // Starts (again) the recovery timer at the interval.
  void StartRecoveryTimer();
  void OnTimer(int64_t timerId) override;
  // Mat presets of the custom mat-size list: name, width and height; false past the end.
  virtual bool GetMatPreset(int64_t index, CDV_String& name, double& width, double& height);

  // The background jobs: each job has its own record; DoWork runs on the worker, OnWorkDone on
  // the main thread. One job runs at a time: while it runs the workspace takes no command and
  // the main window no editing input (the shell's mainWindowBusy hook).
  void DoWork(CDV_DialogWorkerThreadParams* params) override;
  void OnWorkDone(CDV_DialogWorkerThreadParams* params) override;
  // Runs the job on a worker (the wait window shows when it takes long); false when it could not
  // start. An import or a picture read offers Cancel.
  bool RunJob(CDV_VrimWorkspaceJob& job);
  // RunJob, then the job's completion step; false (and no completion) when it could not start.
  bool RunJobToEnd(CDV_VrimWorkspaceJob& job);
  // Runs an edit of the document that can take long (Group, a weld, an Undo of a large step) as
  // a background job (kDV_JobEdit): `work` runs on the worker, the window saying `message` shows
  // when it outlasts the window's delay and offers Cancel; when the user pressed it by the time
  // `work` has ended, `putBack` (on the worker too) puts the document back as it was. Both touch
  // only the document (no window); the caller refreshes the windows afterwards. Without a worker
  // (another job runs, no thread could start) `work` runs here. Answers whether the edit was put
  // back.
  bool RunEditJob(const std::string& message, const std::function<void()>& work, const std::function<void()>& putBack);
  // RunEditJob with the window saying "<step name>…" (a command's or its undo step's name).
  bool RunEditStep(const std::string& stepName, const std::function<void()>& work,
                   const std::function<void()>& putBack);
  // Whether a job runs now.
  bool IsJobRunning() const { return m_pRunningJob != nullptr; }
  bool IsBackgroundJobRunning() override { return IsJobRunning(); }
  // With a job running: tells the user that the new one has to wait, and true (the caller
  // starts nothing); else false.
  bool RefuseSecondJob();
  // Saves the document through a background job; false without a document.
  virtual bool SaveProjectInBackground(const CDV_Path& path, int64_t flags);
  // Starts an import job (kind 1) or an image read (kind 2); false when none could start.
  virtual bool StartImportJob(const CDV_Path& path, const char* filter, int64_t flags);
  virtual bool StartImageJob(const CDV_Path& path);
  virtual void SaveWork(CDV_VrimWorkspaceJob& job);
  virtual void SaveDone(CDV_VrimWorkspaceJob& job);
  virtual void ExportWork(CDV_VrimWorkspaceJob& job);
  virtual void ImportFileWork(CDV_VrimWorkspaceJob& job);
  virtual void ImportFileDone(CDV_VrimWorkspaceJob& job);
  virtual void ReadImageWork(CDV_VrimWorkspaceJob& job);
  virtual void ReadImageDone(CDV_VrimWorkspaceJob& job);
  // Places an import's result as PlaceImportedGroup does, then OnObjectsPlaced; the recovery copy
  // its undo step asks for is written afterwards as a job of its own (kDV_JobRecoveryCopy), its
  // window saying `message`, instead of within the step on the main thread.
  bool PlaceImportResult(CDV_VrimObject* group, int64_t placementFlags, const std::string& message);
  // Puts an imported group on the current page (the import placement replaces it); true when the
  // page took it.
  virtual bool PlaceImportedGroup(CDV_VrimObject* group, int64_t placementFlags);
  virtual void OnObjectsPlaced(CDV_VrimObject* group, int64_t status) { (void)group, (void)status; }
  // The running job's record, else null; how many jobs have run.
  const CDV_VrimWorkspaceJob* GetRunningJob() const { return m_pRunningJob; }
  int64_t GetJobsRun() const { return m_nJobsRun; }
  // Registration marks read from an SVG file, per page: whether the page takes its marks from
  // the file and the four margins (left, top, right, bottom, inches).
  bool GetPageFileMarks(const CDV_VrimPage* page, double margins[4]) const;

  // ---- start-up

  virtual bool Initialise();
  virtual bool SetupFolders();
  virtual bool LoadResources();
  // The program's font list takes the fonts of the font downloads folder and of "My Fonts" beside
  // the installed ones, sorted, each name once.
  virtual void RebuildFontLists();
  // The font folders read again: the font list takes fonts added to them since, and the Text
  // section lists it afresh.
  virtual void ReloadFonts();
  virtual bool LoadMenuTitles();
  virtual bool LoadMenus();
  virtual bool SetupLocalNetworkService(bool start);
  // The late start-up after the window is shown; ends with the welcome window when nothing
  // was recovered.
  virtual bool FinishStart();
  // The file in the edition's preferences folder that lists the folders written in lately.
  static constexpr const char* kWriteFolderListName = "WriteFolders.txt";
  // At most this many folders are looked at for leftovers.
  static constexpr size_t kLeftoverFolderCount = 48;
  // Removes the temporary files that writes of this program left when a run was killed (a save,
  // an export, a PDF print), in the folders it wrote in lately, the recent projects' folders and
  // its own folders; files that a running instance still writes, and files of other programs,
  // stay. Starts keeping the list of the folders written in. The number of files removed.
  int RemoveLeftoversOfKilledWrites();
  // The recovery question; true when recoverable data was found (no welcome window yet).
  virtual bool CheckForRecoveredDocuments();
  virtual void OnRecoverAnswer(int64_t answer);
  virtual void OnRecoveredDocsClosed(int64_t code) { (void)code; }
  virtual void ShowWelcome(bool show);
  virtual void ApplySettings(bool whole);
  // The saved layouts: basic, advanced, custom (later parts fill them).
  virtual void ApplyBasicLayout() {}
  virtual void ApplyAdvancedLayout() {}
  virtual bool ApplyWorkspaceRecord(int64_t index) { (void)index; return true; }
  // The folder the program keeps its data in (XDG data home "vrim") and the edition's data folder.
  static std::string GetMakerFolder();
  static std::string GetEditionDataFolder();
  // The user data folder from the settings record.
  void GetUserFolder(CDV_Path& out) const;

  // ---- quitting

  // The quit road: asks about unsaved work, then the exit routine.
  virtual void RequestQuit();
  virtual bool CloseProjectsForQuit(int64_t mode);
  // Whether any open project has unsaved changes (later parts answer).
  virtual bool HasUnsavedChanges();
  virtual void ExitApplication() {}

  // ---- cut commands, pages and view, menu state (CDV_VrimWorkspaceCut.cpp,
  // CDV_VrimWorkspacePages.cpp, CDV_VrimWorkspaceMenus.cpp; helpers in CDV_VrimWorkspaceCommands.h)
  SDV_WorkspaceCommandState& CommandState();
  CDV_VrimCutUI* GetCutRunner();
  // Takes the runner over (it must have been made with GetCutHost); tests hand in their own.
  void SetCutRunner(CDV_VrimCutUI* runner);
  CDV_VrimCutWorkspace* GetCutHost();
  virtual bool CutWithCutter(CDV_VrimCutter* cutter);
  virtual bool RunCutterManagerDialog(CDV_Dialog* dialog);
  virtual bool OnCutJobsFinished();
  virtual void ReportDeviceError(int32_t familyCode, int64_t errorCode, void* owner);
  virtual void ShowCutterNotFound(int32_t familyCode, void* owner);
  virtual void ShowCutterNotFoundVantor1(void* owner);
  virtual bool CartridgeProgressQuery() { return false; }
  virtual bool CutProgressQuery() { return true; }
  virtual bool StartupQuery() { return true; }
  // The mat device task (0 load, 1 unload, 2 toggle); false without a cutter or while busy.
  virtual bool RunMatDeviceTask(int64_t operation);
  bool IsMatDeviceBusy();
  virtual void OpenPreviewOptions();
  virtual void ClosePreviewOptions();
  virtual uint64_t GetPreviewFlags();
  virtual void OnDeletePageAnswer(int64_t answer);
  virtual bool MovePage(int64_t from, int64_t to);
  virtual void SelectProject(int64_t index);
  virtual bool MoveProject(int64_t from, int64_t to);
  virtual void RebuildPageMenu();
  virtual void RebuildMatSizeMenu();
  // The mat-size presets are the shared custom mat-size list (made when missing): LoadMatPresets
  // takes its entries into the command state, StoreMatPresets puts the command state's presets
  // back into it (the settings writer saves the list).
  void LoadMatPresets();
  void StoreMatPresets();
  virtual void SetZoomAt(double zoom, double x, double y);
  virtual void SetZoom(double zoom, double x, double y);
  virtual void ToggleShowRegMarks();
  virtual void ToggleShowPrintMargins();
  virtual void RedrawMatRelayout() { RedrawMat(1); }
  // The properties panel's document section shows the document again, then the mat is redrawn
  // with relayout.
  virtual void RefreshDocumentSection();
  // The page's canvas was set, changed or removed: the document section and the mat show it.
  void OnCanvasChanged() { RefreshDocumentSection(); }
  // The position-and-size section shows the selection's position and size again.
  virtual void RefreshPosSizeSection();
  // The footer shows the current page's selection (nothing without a page).
  virtual void RefreshFooterForSelection();
  void RedrawMat(int64_t flags) override;
  virtual void RedrawPageBar() {}
  virtual void RefreshProjectBar() {}
  virtual void RefreshFooterZoom() {}
  virtual void OnMatSizeCommand(int64_t code);
  virtual void SetMatSizeAndZoom(int64_t flags, double width, double height);
  virtual void SetMaterialSize(int64_t width, int64_t height, bool keepZoom);
  // The page window for a page (null: a new page); null when no window maker is installed.
  virtual CDV_Dialog* NewPageDialog(CDV_VrimPage* page);
  virtual void RunPageDialog(CDV_Dialog* dialog);
  void UpdateUndoMenu() override;
  // One Edit item and its quick-bar button.
  void EnableEditMenuItem(const char* code, bool on);
  // An item of the Object menu or of its sub-menus.
  void EnableObjectMenuItem(const char* code, bool on);
  virtual void EnableUndo(bool on);
  virtual void EnableRedo(bool on);
  virtual void EnableCut(bool on);
  virtual void EnableCopy(bool on);
  // Edit > Delete ("mOxx"): the current tool deletes what it has chosen.
  virtual void EnableDelete(bool on);
  virtual void EnableSelectAll();
  virtual void EnableUndoAlias(bool on) { EnableUndo(on); }
  virtual void EnableRedoAlias(bool on) { EnableRedo(on); }
  virtual void EnableFileMenu(bool on);
  virtual void EnableEditMenu(bool on);
  virtual void EnablePageMenu(bool on);
  virtual void EnableTextMenu(bool on);
  virtual void EnableViewMenu(bool on);
  virtual void EnableCutterMenu(bool on);
  virtual void EnableWindowMenu(bool on);
  virtual void UpdateObjectMenu(bool allow, CDV_VrimSelection* selection);
  virtual void UpdatePathMenu();
  virtual void UpdatePathMenuItems(CDV_Menu& menu);
  virtual void UpdateLayerMenu();
  virtual void UpdateMatSizeChecks(CDV_Menu* menu);
  virtual void UpdateMaterialSizeChecks(CDV_Menu* menu);
  // The units items "mRu1" (inch), "mRu2" (cm) and "mRu3" (mm) checked by the document's units;
  // a null menu is the mat view's units menu.
  virtual void UpdateUnitsChecks(CDV_Menu* menu);
  // Binds the sub-menus the commands fill (the mat sizes) once the main menu is bound.
  virtual void BindCommandMenus();
  virtual void InitMenus();
  virtual void BuildMatSizeMenu();
  virtual void RebuildWindowMenu();
  virtual bool RebuildRecentMenu();
  virtual void RebuildCutterMenu();
  // Every enable and check rule from the current state (after a change).
  virtual void RefreshMenuState();
  // Whether the command of a main-menu item is built (its work exists and the window it opens
  // is installed); the items of commands that are not are kept disabled.
  virtual bool IsCommandBuilt(int64_t code);
  // Disables those items in the main menus, or in one menu (a context menu) and its sub-menus.
  void DisableUnbuiltCommands();
  void DisableUnbuiltItems(CDV_Menu& menu);
  // Whether the workspace's object copy buffer holds anything.
  virtual bool HasCopiedObjects();
  // The quick bar's buttons (none in the portable workspace).
  virtual void EnableQuickBarButton(int64_t code, bool on) { (void)code, (void)on; }

  // Start-up log lines (kept for the run; logging writes them when it is on).
  const std::vector<std::string>& GetLogLines() const { return m_vLog; }
  void Log(const char* line);
  void SetLogging(bool on) { m_bLogging = on; }
  bool IsLogging() const { return m_bLogging; }

protected:
  CDV_VrimDataList* m_pDataList;  // registered; the registry owns it
  int32_t m_nPendingAction;
  CDV_Path m_PendingPath;
  CDV_Path m_PendingCloudPath;
  int64_t m_nPendingFlags;
  int32_t m_nLastAnswer;
  CDV_Dialog* m_pWelcome;
  int64_t m_nRecoveredCount;
  int64_t m_nPageMenuCount;
  int64_t m_nCutterMenuCount;
  CDV_MenuBar m_MenuBar;
  CDV_Menu m_Menus[kDV_MenuCount];
  CDV_VrimRecentProjectsMenu m_RecentMenu;
  std::vector<CDV_Path> m_vInstalledFonts;  // font files installed by the user during this run
  CDV_String m_UndoTitle;
  CDV_String m_RedoTitle;
  std::vector<CDV_Path> m_vPendingFonts;
  std::vector<std::string> m_vLog;
  bool m_bLogging;
  int64_t m_nLastMenuUpdate = -1;
  int64_t m_nMatScrollX = 0;
  int64_t m_nMatScrollY = 0;
  // Cut, page, view and menu-state commands.
  std::shared_ptr<SDV_WorkspaceCommandState> m_pCommandState;
  // project files and background jobs
  // The job under way (its record lives with its starter), else null. The recovery timer writes
  // no copy meanwhile (a save job's writer reads the document on its worker).
  CDV_VrimWorkspaceJob* m_pRunningJob = nullptr;
  int64_t m_nJobsRun = 0;
  int m_nLastExportWriteError = 0;
  CDV_String m_WindowTitle;
  std::vector<const CDV_VrimDocument*> m_vModifiedDocuments;
  std::vector<CDV_Path> m_vRecoveredPaths;
  struct SDV_PageFileMarks
  {
    const CDV_VrimPage* page;
    double margins[4];
  };
  std::vector<SDV_PageFileMarks> m_vPageFileMarks;
  // edit commands, text entry and placement
  CDV_VrimControlMatUI* m_pEditMatView = nullptr;  // not owned
  std::unique_ptr<CDV_Clipboard> m_pClipboard;
  std::unique_ptr<CDV_VrimObjectCopyBuffer> m_pCopyBuffer;
  std::unique_ptr<CDV_VrimWorkspaceFontLists> m_pFontLists;
  std::vector<std::pair<int64_t, bool>> m_vEditItemStates;
  double m_rcPlacement[4] = {0.0, 0.0, 0.0, 0.0};
  // Tracing: the options the trace window edits (mode from "trace_m") and their opening copy.
public:
  CDV_TraceOptions& GetTraceOptions();
  std::shared_ptr<CDV_TraceOptions> m_pTraceOptions;
  std::shared_ptr<CDV_TraceOptions> m_pTraceOptionsSnapshot;
  // Material sizes, printing and tiles from the main menu.
public:
  // "mPz1" … "mPz6" set the table's material size; "mPz7" asks for one in the custom material
  // size window. The size is limited to the mat's.
  virtual void OnMaterialSizeCommand(int64_t code);
  // The custom material size window over the two sizes (thousandths of an inch): true on OK.
  virtual bool RunCustomMaterialSizeWindow(int64_t& width, int64_t& height);
  // Prints the current page of the document (the current one for null) on the page printer.
  virtual int PrintDocument(CDV_VrimDocument* document);
  // Page Setup ("page"): the page printer's page-layout panel, then the mat follows the page;
  // false when there is no printer.
  virtual bool PrintSetupAndRedraw();
  // "mPrO": prints fills as outlines or not ("print_outlines_only"); the item carries the check
  // mark of the setting.
  void TogglePrintOutlinesOnly();
  // The online side: accounts, download managers and windows, the store window (made on first
  // use).
public:
  CDV_VrimWorkspaceOnline& GetOnline();
  // The online side when it was made, else null (makes nothing).
  CDV_VrimWorkspaceOnline* FindOnline() const { return m_pOnline.get(); }

private:
  std::unique_ptr<CDV_VrimWorkspaceOnline> m_pOnline;
  std::unique_ptr<CDV_VrimPropertiesUI4> m_pProperties;
  std::unique_ptr<CDV_VrimPropSideBarUI> m_pPropSideBar;
  // Whether the last PLT export ended in its options window's Cancel.
  bool m_bPltExportCancelled = false;
};

// The workspace in force (the main window sets it), or null.
CDV_VrimWorkspaceUI* GetWorkspace();
void SetWorkspace(CDV_VrimWorkspaceUI* workspace);
