// The main window's portable logic: the open projects (through the document list), the menus,
// the recent-projects submenu, the welcome window's hook-up, the start-up steps and the command
// dispatch that turns every command code of a menu item, button or shortcut into one workspace
// operation.
//
// The object that runs is always the platform main window (`CDV_VrimWorkspaceDialog5`,
// CDV_VrimWorkspaceDialog.h). Operations that later parts of the program fill in (editing,
// effects, cutting, the bars and panels) are virtual operations that do nothing here; the code
// still counts as handled.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_Menu.h"
#include "ui/CDV_UiTypes.h"
#include "workspace/CDV_VrimObjectCommand.h"
#include "workspace/CDV_VrimRecentProjectsMenu.h"

class CDV_UndoManager;
class CDV_VrimDataList;
class CDV_VrimDocument;
class CDV_VrimPage;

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

// The main menus by id, in the order of the workspace's menu members.
constexpr int64_t kDV_MenuIds[] = {1000, 1001, 1002, 1008, 1003, 1004, 1005, 1006, 1007, 1009, 1010, 9999};
constexpr int kDV_MenuCount = 12;

// Numeric command ranges.
constexpr int64_t kDV_SelectDocumentFirst = 4000;
constexpr int64_t kDV_RecentFileFirst = 5000;
constexpr int64_t kDV_WorkspaceRecordFirst = 6000;
constexpr int64_t kDV_PageMenuFirst = 6500;
constexpr int64_t kDV_CutterMenuFirst = 6600;
constexpr int64_t kDV_MatPresetFirst = 6900;
constexpr int64_t kDV_FontMenuFirst = 7000;

class CDV_VrimWorkspaceUI : public CDV_Dialog, public CDV_VrimUndoHost
{
public:
  CDV_VrimWorkspaceUI();
  ~CDV_VrimWorkspaceUI() override;

  // ---- accessors

  CDV_VrimDocument* GetDocument() const;
  CDV_VrimPage* GetCurrentPage() const;
  CDV_UndoManager* GetUndoManager() const;
  CDV_VrimDataList* GetDataList() const { return m_pDataList; }
  CDV_VrimRecentProjectsMenu& GetRecentProjectsMenu() { return m_RecentMenu; }
  CDV_Dialog* GetWelcomeWindow() const { return m_pWelcome; }
  int64_t GetRecoveredCount() const { return m_nRecoveredCount; }
  void SetRecoveredCount(int64_t count) { m_nRecoveredCount = count; }
  int32_t GetPendingAction() const { return m_nPendingAction; }
  CDV_Menu* GetMenuById(int64_t id);
  CDV_MenuBar& GetMenuBar() { return m_MenuBar; }
  // The number of objects selected on the current page (0 without one).
  virtual int64_t GetSelectedCount();

  // ---- the object command frame: undo actions of the current document
  CDV_VrimDocument* GetUndoDocument() override { return GetDocument(); }

  // ---- command dispatch

  // The toolkit's command road: button and list ids reach the dispatch.
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // Turns a code into one workspace operation; true when the code was taken.
  virtual bool OnCommand(int64_t code, CDV_CommandSender* sender);
  bool OnCommand(int64_t code) { return OnCommand(code, static_cast<CDV_CommandSender*>(nullptr)); }
  // Whether the shared switch has a row for the code (ranges not counted).
  static bool IsSharedCommand(int64_t code);

  // The range handlers, tried in this order before the switch.
  virtual bool OnCutterChoice(int64_t code);
  virtual bool OnPageMenuItem(int64_t code);
  virtual bool OnMatPreset(int64_t code);
  virtual bool OnSelectDocument(int64_t code);
  virtual bool OnRecentFile(int64_t code, CDV_CommandSender* sender);
  // Sizes of the ranges (the cutter, page and mat-size menus are filled by later parts).
  virtual int64_t GetCutterMenuCount() { return m_nCutterMenuCount; }
  virtual int64_t GetPageMenuCount() { return m_nPageMenuCount; }
  virtual int64_t GetMatPresetCount() { return 0; }
  // A submenu of the main menu is about to open: its position code is 0 for the first menu,
  // 9999 for the last and 999 + index for the others. The menu states follow (later parts).
  virtual void OnMenuNeedsUpdate(int64_t position) { m_nLastMenuUpdate = position; }
  int64_t GetLastMenuUpdate() const { return m_nLastMenuUpdate; }
  static int64_t MenuPositionCode(int64_t index, int64_t count);
  // After a switch row: the mat view returns to the tool at the bottom of its stack.
  virtual void OnMatKeyReleased() {}

  // ---- the operations of the command table (nothing here unless said)

  virtual void OnNewProject();
  virtual void OnOpen();
  virtual void Save();
  virtual void SaveAs();
  virtual void Revert() {}
  virtual void OnCloseProject();
  virtual void OnCloseAll();
  virtual void OnPreferences(int64_t argument);
  virtual void OnCopy() {}
  virtual void OnCut() {}
  virtual void OnPaste() {}
  virtual void OnUndo() {}
  virtual void OnRedo() {}
  virtual void OnSelectAll() {}
  virtual void OnSelectAllFilled() {}
  virtual void OnSelectAllStroked() {}
  virtual void OnDeselectAll() {}
  virtual void OnImport() {}
  virtual void OnImportImage() {}
  virtual void OnExport(int64_t argument) { (void)argument; }
  virtual void OnBatchFcm() {}
  virtual void OnTraceBitmap() {}
  virtual void OnImageEffect(int64_t code) { (void)code; }
  virtual void OnEmptyCommand();
  virtual void OnIScan() {}
  virtual void OnScanAndCut() {}
  virtual void OnInstallCutPlugins() {}
  virtual void ShowMissingDesigns(int64_t argument) { (void)argument; }
  virtual void SendToVersion2Program() {}
  virtual void ShowWifiManager() {}
  virtual void ToggleLibraryWindow() {}
  virtual void ToggleOutlinesOnly() {}
  virtual void ToggleRulers() {}
  virtual void ToggleCakeCircles() {}
  virtual void OnToggleGrid() {}
  virtual void ChooseUnits(int64_t code) { (void)code; }
  virtual void OnCutDesign() {}
  virtual void OnCutterSettings() {}
  virtual void OnLaserCommand() {}
  virtual void OnPrintAndCut() {}
  virtual void OnCalibrate() {}
  virtual void OnCalibrateOrigin() {}
  virtual void OnCutPreview(bool showNodes) { (void)showNodes; }
  virtual void OnCutterManager() {}
  virtual void OnLoadUnloadMat(int64_t argument) { (void)argument; }
  virtual void OnToggleMat() {}
  virtual void OnNewPage() {}
  virtual void OnPageProperties() {}
  virtual void OnDeletePage() {}
  virtual void OnDuplicatePage() {}
  virtual void OnPageToNewProject() {}
  virtual void OnZoomIn() {}
  virtual void OnZoomOut() {}
  virtual void OnZoomActual() {}
  virtual void OnZoomFit(int64_t argument) { (void)argument; }
  virtual void OnZoomSelection() {}
  virtual void OnToggleSnapGrid() {}
  virtual void OnToggleSnapObjects() {}
  virtual void OnToggleSnapCenters() {}
  virtual void OnToggleSnapIntoGroups() {}
  virtual void OnToggleSnapGuides() {}
  virtual void OnShowGuidelines(int64_t argument) { (void)argument; }
  virtual void OnLockGuidelines(int64_t argument) { (void)argument; }
  virtual void OnClearGuidelines() {}
  virtual void OnGuidelinesDialog() {}
  virtual void OnSetSnapGrid(int64_t code) { (void)code; }
  virtual void OnTextAlign(int64_t code) { (void)code; }
  virtual void OnFontPreview() {}
  virtual void OnSplitText(int64_t argument) { (void)argument; }
  virtual void OnTemplate() {}
  virtual void OnTemplatePreviewSettings() {}
  virtual void OnApplyDataSources() {}
  virtual void OnGroup() {}
  virtual void OnUngroup() {}
  virtual void OnHideSelected() {}
  virtual void OnHideAll() {}
  virtual void OnShowAll() {}
  virtual void OnLockSelected() {}
  virtual void OnLockAll() {}
  virtual void OnUnlockAll() {}
  virtual void OnBreakApart() {}
  virtual void OnMerge() {}
  virtual void OnBringToFront() {}
  virtual void OnBringForward() {}
  virtual void OnSendBackward() {}
  virtual void OnSendToBack() {}
  virtual void OnMoveDialog() {}
  virtual void OnRotateDialog() {}
  virtual void OnScaleDialog() {}
  virtual void OnFlipHorizontal() {}
  virtual void OnFlipVertical() {}
  virtual void OnFitToMaterial() {}
  virtual void OnAlignToPage() {}
  virtual void OnAlignToSelection() {}
  virtual void OnAlignLeft() {}
  virtual void OnAlignRight() {}
  virtual void OnAlignTop() {}
  virtual void OnAlignBottom() {}
  virtual void OnAlignCenter() {}
  virtual void OnAlignCenterHorizontal() {}
  virtual void OnAlignCenterVertical() {}
  virtual void OnDistributeOnPage() {}
  virtual void OnDistributeInSelection() {}
  virtual void OnDistributeBetweenObjects() {}
  virtual void OnDistributeLeft() {}
  virtual void OnDistributeRight() {}
  virtual void OnDistributeHorizontalCenters() {}
  virtual void OnDistributeHorizontalSpacing() {}
  virtual void OnDistributeTop() {}
  virtual void OnDistributeBottom() {}
  virtual void OnDistributeVerticalCenters() {}
  virtual void OnDistributeVerticalSpacing() {}
  virtual void OnMakeClipPath(int64_t argument) { (void)argument; }
  virtual void OnMakeClipMask(int64_t argument) { (void)argument; }
  virtual void OnReleaseClip() {}
  virtual void OnRemoveEffects() {}
  virtual void OnSwapFillAndStroke() {}
  virtual void OnDuplicate() {}
  virtual void OnRotatedDuplicate() {}
  virtual void OnShadowLayer() {}
  virtual void OnLattice() {}
  virtual void OnRhinestone() {}
  virtual void OnRhinestoneScatter() {}
  virtual void OnLineFill() {}
  virtual void OnPierce() {}
  virtual void OnKnockout() {}
  virtual void OnObjectOnPath() {}
  virtual void OnTiling() {}
  virtual void ShowWeeding() {}
  virtual void OnStencilBridge() {}
  virtual void ShowExtrude() {}
  virtual void On3dRotate() {}
  virtual void OnArch() {}
  virtual void OnBarrelDistortion() {}
  virtual void OnBulge() {}
  virtual void OnPerspective() {}
  virtual void OnWave() {}
  virtual void OnWrapper() {}
  virtual void OnTitleCrawl() {}
  virtual void OnTunaCan() {}
  virtual void OnBridgeWarp() {}
  virtual void OnDropShadow() {}
  virtual void OnCastShadow() {}
  virtual void OnRays() {}
  virtual void OnRoundCorners() {}
  virtual void OnPuzzle() {}
  virtual void OnMonogram() {}
  virtual void OnBarCode() {}
  virtual void OnQRCode() {}
  virtual void OnSymmetricalMirror() {}
  virtual void OnNest() {}
  virtual void OnWeldUnion() {}
  virtual void OnIntersect() {}
  virtual void OnExclude() {}
  virtual void OnFrontMinusBack() {}
  virtual void OnBackMinusFront() {}
  virtual void OnReversePath() {}
  virtual void OnSplitPaths() {}
  virtual void OnClosePaths() {}
  virtual void OnJoinSegments() {}
  virtual void OnPathOffset() {}
  virtual void OnSimplify() {}
  virtual void OnDivideBelow() {}
  virtual void OnDivide() {}
  virtual void OnFlatten() {}
  virtual void OnStrokeToPath() {}
  virtual void OnConvertToPath() {}
  virtual void OnSendToLayer() {}
  // Layers panel commands ("mLy.", "mL..") with the row's argument (-1: none).
  virtual void OnLayersPanelCommand(int64_t code, int64_t argument) { (void)code, (void)argument; }
  // The style section of the properties panel reloads its controls.
  virtual void ReloadStyleSection() {}
  virtual void SelectPage(int64_t index) { (void)index; }
  virtual void SetMatSize(double width, double height) { (void)width, (void)height; }
  virtual void UpdateCutterState() {}
  virtual void RefreshAfterDocumentChange(int64_t flags) { (void)flags; }
  // The mat's scroll view moved: the offset of its visible area (the mat view follows later).
  virtual void OnMatScrolled(int64_t x, int64_t y) { m_nMatScrollX = x, m_nMatScrollY = y; }
  void GetMatScrolled(int64_t& x, int64_t& y) const { x = m_nMatScrollX, y = m_nMatScrollY; }

  // ---- projects

  // Opens a project file (see the kDV_Open flags); false when it was not opened.
  virtual bool OpenProject(const CDV_Path& path, int64_t flags);
  virtual bool OpenProjectPath(const CDV_Path& path, int64_t flags) { return OpenProject(path, flags); }
  // Imports an SVG file into the current project (a project is made when none is open).
  virtual bool ImportSvgFile(const CDV_Path& path, int64_t flags);
  // Imports through the importer of a file-type filter; false until an importer is registered.
  virtual bool ImportWithFilter(const CDV_Path& path, const char* filter) { (void)path, (void)filter; return false; }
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

  // ---- recent projects

  void SetupRecentProjectsFile();
  virtual bool LoadRecentProjects();
  virtual void AddRecentProject(const CDV_Path& path);
  virtual void ClearRecentProjects();
  virtual bool OpenRecentProject(int64_t id);
  // A UI-document or cloud-drive entry goes to the drive of its kind; false when no drive set
  // exists or the drive cannot open it now (the entry is then kept until the account is linked).
  virtual bool OpenCloudEntry(const CDV_Path& entry);

  // ---- start-up

  virtual bool Initialise();
  virtual bool SetupFolders();
  virtual bool LoadResources();
  virtual bool LoadMenuTitles();
  virtual bool LoadMenus();
  virtual bool SetupLocalNetworkService(bool start);
  // The late start-up after the window is shown; ends with the welcome window when nothing
  // was recovered.
  virtual bool FinishStart();
  // The recovery question; true when recoverable data was found (no welcome window yet).
  virtual bool CheckForRecoveredDocuments() { m_nRecoveredCount = 0; return false; }
  virtual void OnRecoverAnswer(int64_t answer) { (void)answer; Refresh(2); }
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
  virtual bool HasUnsavedChanges() { return false; }
  virtual void ExitApplication() {}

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
  CDV_String m_UndoTitle;
  CDV_String m_RedoTitle;
  std::vector<CDV_Path> m_vPendingFonts;
  std::vector<std::string> m_vLog;
  bool m_bLogging;
  int64_t m_nLastMenuUpdate = -1;
  int64_t m_nMatScrollX = 0;
  int64_t m_nMatScrollY = 0;
};

// The workspace in force (the main window sets it), or null.
CDV_VrimWorkspaceUI* GetWorkspace();
void SetWorkspace(CDV_VrimWorkspaceUI* workspace);
