// The platform main window: `CDV_VrimWorkspaceDialog` adds the desktop's command switch, the
// window's layout arithmetic, the start-up steps of the window and the saving of the settings at
// the end; `CDV_VrimWorkspaceDialog5` is the class that is constructed.
//
// The command switch tries, in order: the font items (7000 + i), the saved workspaces
// (6000 + i), the cutter items (6600 + i), the shared handler of the workspace, and the table
// of desktop commands. The first that takes a code ends the call.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "settings/CDV_VrimApplicationSettings.h"
#include "online/CDV_VrimOnlineSettings.h"
#include "ui/CDV_LayoutItems.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

class CDV_Dialog;
class CDV_VrimToolsPanel;
class CDV_VrimFooterUI4;
class CDV_VrimControlPageBar;
class CDV_VrimControlProjectBar;
class CDV_VrimMenuButton;
class CDV_VrimQuickbarUI;
class CDV_VrimStatusBarUI;
class CDV_VrimPropertiesParentView;
class CDV_VrimControlPropertiesSplitBar;

// The design library window as the main window reaches it: its window, and its fonts view, which
// shows an entry of the font lists. The library fills it in; the main window does not own it.
class CDV_VrimWorkspaceLibraryWindow
{
public:
  virtual ~CDV_VrimWorkspaceLibraryWindow() = default;
  virtual CDV_Dialog* GetWindow() = 0;
  // The fonts view shows the font list's entry at the index.
  virtual void ShowFont(int64_t index) = 0;
  // The fonts view is told that the entry at the index of a font list (0 favourites, 1 in use,
  // 2 recent) was added or removed; its answer goes back to whoever changed the list.
  virtual int64_t OnFontListChanged(int list, int64_t index, bool added) = 0;
  // The program's font list was read again (a reload or an installed font): the fonts view lists
  // it anew. A window without a fonts view has nothing to do.
  virtual void OnFontsReloaded() {}
};

// The panels and bars of the main window that the cut preview hides.
enum class EDV_WorkspaceBar : int
{
  Footer = 0,
  PropertiesPanel,
  PropertySideBar,
  ToolsPanel,
  Quickbar,
  Count
};

// The bits of the windows the cut preview hid.
inline constexpr uint8_t kVrimPreviewHidLibrary = 1;
inline constexpr uint8_t kVrimPreviewHidStore = 2;
inline constexpr uint8_t kVrimPreviewHidDownloads = 4;
inline constexpr uint8_t kVrimPreviewHidPurchaseDownloads = 8;

// The status bar field that tells about the selection.
inline constexpr int kVrimSelectionStatusField = 1;
// The least width the property panel gives up to on a narrow window (its split bar still
// reaches further).
inline constexpr int64_t kVrimPropPanelLeastWidth = 180;

// The selection's status text: "<name>: <w> x <h> <unit>" for one object ("1 object" for one
// without a name), "<n> objects: <w> x <h> <unit>" for several (the size of their joint bounds),
// empty for none; two decimals in inches, millimetres or centimetres by the document's units.
std::string FormatSelectionStatus(CDV_VrimSelection* selection, int32_t units);

class CDV_VrimWorkspaceDialog : public CDV_VrimWorkspaceUI
{
public:
  CDV_VrimWorkspaceDialog();
  ~CDV_VrimWorkspaceDialog() override;

  using CDV_VrimWorkspaceUI::OnCommand;
  bool OnCommand(int64_t code, CDV_CommandSender* sender) override;
  // The stages before the shared handler.
  virtual bool ChooseFontItem(int64_t code);
  virtual bool ChooseWorkspaceItem(int64_t code);
  virtual bool ChooseCutterItem(int64_t code);
  // The desktop table; false for a code it does not know.
  virtual bool OnPlatformCommand(int64_t code);
  static bool IsPlatformCommand(int64_t code);
  // Every code of the platform table, in table order.
  static std::vector<int64_t> GetPlatformCodes();
  // The node type of a node conversion command: "mN2P" 0 cusp, "mN2C" 1 corner, "mN2S" 2
  // smooth, "mN2E" 3 symmetric.
  static uint32_t NodeTypeOfCommand(int64_t code);

  // Number of fonts of the font list of kind 0 (none until the font lists exist).
  virtual int64_t GetFontCount() { return 0; }
  virtual void ApplyFont(int64_t index, int64_t flags) { (void)index, (void)flags; }
  using CDV_VrimWorkspaceUI::ApplyFont;  // applying a font by name
  virtual void CommitEdit() {}
  // The mat zoomed to fit the window (the shared Zoom to Fit).
  virtual void ZoomToFit(int64_t flags) { OnZoomFit(flags); }
  // Text size presets: "mTs1" to "mTs9" give 1 to 9, "mTs0" gives 10. True when a preset was
  // applied; this window has no preset sizes (no menu carries the codes).
  virtual bool ApplyTextSizePreset(int64_t code, int64_t size) { (void)code, (void)size; return false; }
  static int64_t TextSizeOfPreset(int64_t code);

  // USB Driver ("mUsb"): the shell's driver window (runUsbDriverWindow), or without it the
  // general help: how to give the program access to USB cutters (the udev rules file of the
  // resources); nothing is installed or run. Install Cut Plug-ins ("mIPl"): tells that plug-ins
  // come as system packages.
  void ShowUsbAccessHelp();
  // Help > Tutorials and Help > Support: the installation's web page in the browser; the user
  // is told when it cannot be opened. The items are off while the page has no address (false:
  // nothing was opened).
  bool OpenHelpPage(EDV_OnlinePage page);
  void OnInstallCutPlugins() override;

  // The close button never closes the window: it asks to quit (mode 3).
  int64_t OnCloseWindow();
  bool OnClose() override;
  virtual bool HandleWindowClose();

  // Window contents follow the new size through the layout items; nothing for a zero width or
  // height.
  int64_t OnSize(int64_t width, int64_t height) override;
  // The bars and views that follow the window's size (made by AttachControls).
  const CDV_LayoutList& GetLayoutItems() const { return m_LayoutItems; }
  // The layout's control over the window's bar or view with that tag; null when the window has
  // none.
  CDV_Control* GetWindowView(int64_t tag) const;

  // The bars the View menu switches (CDV_VrimWorkspaceBars.cpp). Showing a bar makes room for
  // it, hiding it gives its room to the mat and the panels beside it; the menu item says what
  // choosing it does next. Showing a shown bar (or hiding a hidden one) changes nothing.
  void ShowToolbar(bool show);
  void ShowStatusBar(bool show);
  void ShowPageBar(bool show);
  void ShowProjectBar(bool show);
  bool IsToolbarShown() const { return m_bToolbarShown; }
  bool IsStatusBarShown() const { return m_bStatusBarShown; }
  bool IsPageBarShown() const { return m_bPageBarShown; }
  bool IsProjectBarShown() const { return m_bProjectBarShown; }
  // The View menu's switches: each shows its bar when hidden and hides it when shown, and the
  // choice is kept in the settings ("show_toolbar", "show_statusbar", "show_pagebar",
  // "show_projectbar").
  void ToggleToolbarCommand();
  void ToggleStatusBarCommand();
  void TogglePageBarCommand();
  void ToggleProjectBarCommand();
  // Where the property bar starts for its left edge: 50 up to 350, else edge - 300.
  static int64_t PropertyBarStart(int64_t leftEdge);
  int64_t GetPropertyBarStart() const { return m_nPropertyBarStart; }
  void SetPropertyBarLeftEdge(int64_t edge) { m_nPropertyBarLeft = edge; }
  int64_t GetLastWidth() const { return m_nLastWidth; }
  // The property panel's width on a window narrower than its own layout: the panel gives the
  // narrowing first, down to kVrimPropPanelLeastWidth, and is never wider than `wanted` (the
  // width it was laid out at or the user dragged it to). `room` is the panel's laid-out width
  // less the narrowing.
  static int64_t FittedPanelWidth(int64_t wanted, int64_t room);
  int64_t GetLastHeight() const { return m_nLastHeight; }

  // The mat scroll position, clamped to 0..maximum (values below 1 become 0).
  void ScrollMatTo(int64_t x, int64_t y);
  void GetMatScrollPosition(int64_t& x, int64_t& y) const { x = m_nScrollX, y = m_nScrollY; }
  virtual void GetMatScrollMaximum(int64_t& x, int64_t& y) { x = m_nScrollMaxX, y = m_nScrollMaxY; }
  void SetMatScrollMaximum(int64_t x, int64_t y) { m_nScrollMaxX = x, m_nScrollMaxY = y; }
  virtual void SetMatScrollOrigin(int64_t x, int64_t y) { m_nScrollX = x, m_nScrollY = y; }

  // Start-up.
  virtual bool CheckMarkerFiles();
  virtual bool CheckStartupEnvironment() { return true; }
  virtual bool BuildMenus();
  virtual bool RemoveUnusedMenuItems();
  virtual bool LoadFontMenu() { return true; }
  // The raster importers by extension, in registration order (bmp, gif, png, jpeg/jpg,
  // tiff/tif); false until an importer registry exists.
  virtual bool RegisterImageImporters();
  virtual void SetSplashProgress(int step);
  void ApplySettings(bool whole) override;
  // Where the marker files "DoVrimLog.txt" and "DoVrimReset.txt" are looked for: the program's
  // own configuration folder.
  static std::string GetMarkerFolder();

  // Export and the version-2 hand-over (CDV_VrimWorkspaceExport.cpp): the export panel with
  // the command's value; its completion hands a confirmed choice to ExportWithOptions and
  // closes the panel. "m2s2" sends the current page to a running version-2 program.
  virtual void ShowExportDialog(int64_t value);
  void OnExport(int64_t argument) override { ShowExportDialog(argument); }
  void OnExportDialogResult(CDV_FileDialog* dialog);
  virtual bool SendToVersion2();
  void SendToVersion2Program() override { SendToVersion2(); }

  // The design library window (null: none) and the window's panels and bars (null: not made).
  // Registering a window builds the "mWns" command (its item is enabled with the Window menu).
  void SetLibraryWindow(CDV_VrimWorkspaceLibraryWindow* window);
  CDV_VrimWorkspaceLibraryWindow* GetLibraryWindow() const { return m_pLibraryWindow; }
  bool HasLibraryWindow() override { return m_pLibraryWindow != nullptr && m_pLibraryWindow->GetWindow() != nullptr; }
  bool IsLibraryWindowShown() override { return HasLibraryWindow() && m_pLibraryWindow->GetWindow()->IsVisible(); }
  // Shows the library window when it is hidden (or closed), hides it when it is shown.
  void ToggleLibraryWindow() override;
  // The font list read again, then the library window's fonts view told.
  void ReloadFonts() override;
  // Shows (and brings to the front) or hides the library window, ticks "mWns" by `show` and
  // keeps the shown flag in the settings.
  void ShowLibraryWindow(bool show) override;
  void SetBarWindow(EDV_WorkspaceBar bar, CDV_Dialog* window);
  // The window's tools panel (made with the window; its view comes from the main window's
  // layout).
  CDV_VrimToolsUI* GetToolsPanel() override;
  // The window's footer (a member of the window; its view comes from the main window's layout).
  CDV_VrimFooterUI* GetFooter() override;
  // The shown footer section and the property sections follow the selection; with
  // "auto_prop_tabs" on the side bar brings the fitting section forward.
  void OnSelectionChanged(CDV_VrimSelection* selection, int64_t flags) override;
  // The footer's zoom section shows the zoom in force.
  void RefreshFooterZoom() override;
  void RefreshLayers(int64_t flags) override;
  CDV_Dialog* GetBarWindow(EDV_WorkspaceBar bar) const;
  // The main window's bars (CDV_VrimWorkspaceBarWindows.cpp): the quick bar and the status bar
  // as panes made from their layouts, the project bar, the page bar and the pages menu button
  // bound to the window's views "uPjb", "uPgb" and "bPgm". The quick bar is the window's
  // Quickbar bar. The panes' views are put into their places by the window layer. Made once;
  // false when the window has no peer.
  virtual bool CreateBars();
  // The property panel (start-up step "Properties"): the parent view, the split bar and the
  // side-bar strip are bound to the window's views "vhPr", "uPsp" and "uPrb", the strip shows
  // its seven entries, and the sections' views are loaded and bound to their entries. Once;
  // false when it was made already.
  virtual bool CreatePropertyPanel();
  CDV_VrimPropertiesParentView* GetPropParentView() const { return m_pPropParentView.get(); }
  CDV_VrimControlPropertiesSplitBar* GetPropSplitBar() const { return m_pPropSplitBar.get(); }
  // The panel's split bar moved by `moved` to the left: the mat gives (or takes) the width and
  // the panel takes (or gives) it.
  void OnPropertyPanelResized(int64_t moved) override;
  // Moves the edge between the mat (with its bars) and the panel by `moved` to the left.
  void MovePropertyPanelEdge(int64_t moved);
  // Fits the panel to the window's width (FittedPanelWidth) after a resize; the window's own
  // width and the panel's are taken from the layout at the first resize.
  void KeepPanelLayout(int64_t layoutWidth);
  void FitPropertyPanel(int64_t width);
  CDV_VrimQuickbarUI* GetQuickbar() const { return m_pQuickbar.get(); }
  CDV_VrimStatusBarUI* GetStatusBar() const { return m_pStatusBar.get(); }
  CDV_VrimControlPageBar* GetPageBar() const { return m_pPageBar.get(); }
  CDV_VrimControlProjectBar* GetProjectBar() const { return m_pProjectBar.get(); }
  CDV_VrimMenuButton* GetPageMenuButton() const { return m_pPageMenuButton.get(); }
  // "bPgm": the pages menu (the window's menu resource "IDR_MENU_PAGES", its first sub-menu)
  // pops up under the page bar's menu button with New Page, Delete Page, a separator and one
  // item per page of the current project; the chosen item runs as a command of the window.
  // Returns when the menu has closed; false without a project or without the menu resource.
  bool PopUpPagesMenu();
  // The pages menu as it was last filled (bound on the first pop-up).
  CDV_Menu& GetPagesMenu() { return m_PagesMenu; }
  // The workspace's hooks for the bars.
  void EnableQuickBarButton(int64_t code, bool on) override;
  void RedrawPageBar() override;
  void RefreshProjectBar() override;
  // Zooms, then the status bar shows the zoom.
  void SetZoomAt(double zoom, double x, double y) override;

  // The window of a preview bit (library 1, store 2, the two download windows 4 and 8); null
  // while it does not exist.
  virtual CDV_Dialog* GetPreviewHiddenWindow(uint8_t bit);
  // Hides the shown library, store and download windows, answering their bits, then the
  // panels and bars; the reverse shows the windows of the bits and every panel and bar.
  uint8_t HidePanelsForPreview() override;
  void ShowPanelsAfterPreview(uint8_t hiddenWindows) override;
  // The property panel's views and the strip shown and switched on, or hidden and off.
  void ShowPropertyPanel(bool show);
  // The library window's fonts view shows the entry (nothing without that window).
  void ShowFontInLibrary(int64_t index) override;
  // The library window's fonts view hears of the change; its answer, 0 without that window.
  int64_t NotifyFontListViews(int list, int64_t index, bool added) override;

  // Window layouts and saved workspaces (CDV_VrimWorkspaceLayouts.cpp). The basic (0) and
  // advanced (1) layouts place the windows by the saved frames, or, when those are not valid (or
  // `reset`, as from the menu, clears them), centred on the screen; the bars then follow their
  // settings. A saved workspace record brings its own frames. The document's orientation is
  // left as it is.
  void ApplyBasicLayout() override { ApplyLayout(0, false); }
  void ApplyAdvancedLayout() override { ApplyLayout(1, false); }
  void ApplyLayout(int64_t layout, bool reset);
  bool ApplyWorkspaceRecord(int64_t index) override;
  void BuildWorkspaceRecord(CDV_VrimWorkspaceRecord& record);
  // The saved records as items 6000 + i of the Window menu, after the layout items.
  void RebuildWorkspaceMenu();
  // Window > Save Workspace: the name window; on OK a record of the present layout joins the
  // saved ones (replacing one of the same name) and the menu lists it. The window's end code.
  int64_t SaveWorkspace();
  // Window > Manage Workspaces: the rename and delete window; the menu follows whatever it did.
  int64_t ManageWorkspaces();
  // The tools panel takes the interface scale; the mat, the project bar and the page bar give
  // up the width it gained (or take what it gave back).
  void ApplyUiScale(double scale);
  // A mat size of the View menu: the table's size, or the custom size window for "mSz5".
  void ChooseMatSize(int64_t code);
  // Help > Language: the interface language of a language item ("mlDE" ... "mlZT"); when it
  // loads, "lang_code" keeps it and the user is told it shows fully after the next start. Other
  // codes, and languages the program lacks, change nothing (false).
  bool SwitchLanguage(int64_t code);
  // Help > Design Store: the store window, only over a secure (HTTPS) store address (false
  // without one).
  bool OpenStoreCommand();
  // The status bar's second field tells what is selected and how large (FormatSelectionStatus
  // in the document's unit); empty for no selection or no document. Meant to run on every
  // selection change (CDV_VrimWorkspaceStatus.cpp).
  void ShowSelectionStatus(CDV_VrimSelection* selection);
  // The status bar's first field shows the text; the second field the formatted text, however
  // long it comes out.
  void ShowStatusText(const char* text);
  void ShowStatusTextFormatted(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // The default frames on a screen of that visible rectangle (left, top, right, bottom): the
  // main window at most 1,400 and at least 680 wide, at most 1,400 and at least 480 high,
  // centred; the library window half as wide and 300 high from the main window's middle.
  static void ComputeDefaultFrames(const int64_t screen[4], SDV_SettingsRect& main, SDV_SettingsRect& library);
  // Places the library window, and with `placeMain` the main window, by the settings record's
  // frames (the default ones when they are not valid). At start the application has placed the
  // main window by the same frames already.
  void LayoutWindows(bool placeMain);

  // Saves the window's state and the settings; with quit, ends the program.
  virtual void SaveSettingsAndQuit(bool quit);
  // The exit routine: saves, removes this run's temporary folder when no other instance runs,
  // allows termination and asks for it.
  void ExitApplication() override;
  // The end a system's request makes (log-out, shut-down, a service stopped): the recovery copies
  // of the documents with unsaved changes are kept and the settings saved, without a question;
  // the caller then ends the process (the documents stay open, so their copies stay on disk).
  void EndForTheSystem();

protected:
  int64_t m_nScrollX;
  int64_t m_nScrollY;
  int64_t m_nScrollMaxX;
  int64_t m_nScrollMaxY;
  int64_t m_nPropertyBarLeft;
  int64_t m_nPropertyBarStart;
  int64_t m_nLastWidth;
  int64_t m_nLastHeight;
  int64_t m_nPanelWidthWanted = 0;  // the panel's width as laid out or as the user dragged it
  int64_t m_nPanelLayoutWidth = 0;  // the panel's width in the window's own layout
  int64_t m_nLayoutWidth = 0;       // the window's own width
  CDV_VrimWorkspaceLibraryWindow* m_pLibraryWindow = nullptr;
  CDV_Dialog* m_pBars[static_cast<int>(EDV_WorkspaceBar::Count)] = {};
  std::unique_ptr<CDV_VrimToolsPanel> m_pToolsPanel;
  std::unique_ptr<CDV_VrimFooterUI4> m_pFooter;
  CDV_LayoutList m_LayoutItems;
  std::vector<std::pair<int64_t, CDV_Control*>> m_vWindowViews;  // tag, the layout's control
  std::unique_ptr<CDV_VrimQuickbarUI> m_pQuickbar;
  std::unique_ptr<CDV_VrimStatusBarUI> m_pStatusBar;
  std::unique_ptr<CDV_VrimControlPageBar> m_pPageBar;
  std::unique_ptr<CDV_VrimControlProjectBar> m_pProjectBar;
  std::unique_ptr<CDV_VrimMenuButton> m_pPageMenuButton;
  CDV_Menu m_PagesMenuResource;  // the resource's menu, bound to the window on first use
  CDV_Menu m_PagesMenu;          // its first sub-menu, filled before each pop-up
  std::unique_ptr<CDV_VrimPropertiesParentView> m_pPropParentView;
  std::unique_ptr<CDV_VrimControlPropertiesSplitBar> m_pPropSplitBar;
  bool m_bToolbarShown = true;
  bool m_bStatusBarShown = true;
  bool m_bPageBarShown = true;
  bool m_bProjectBarShown = true;

private:
  // The pages menu's choice, handed to the window's command switch.
  int64_t OnPagesMenuItem(int64_t code);
  // Moves a view's edges: its top and bottom by dTop and dBottom.
  void MoveWindowViewEdges(int64_t tag, int64_t dTop, int64_t dBottom);
  // Moves a view's left edge by dLeft.
  void MoveWindowViewLeft(int64_t tag, int64_t dLeft);
  // The mat view takes the document's zoom again (through 1.01 times it when `nudge`).
  void RefreshMatZoom(bool nudge);
  // The view's height; 0 without it.
  int64_t GetWindowViewHeight(int64_t tag) const;
  void ShowWindowView(int64_t tag, bool show);
  // The View menu item's text for the bar's new state.
  void SetBarItemText(int64_t code, int stringId);
  // After a bar moved: the contents follow the window's present size.
  void RelayoutAfterBarChange();
};

class CDV_VrimWorkspaceDialog5 : public CDV_VrimWorkspaceDialog
{
public:
  CDV_VrimWorkspaceDialog5();
  ~CDV_VrimWorkspaceDialog5() override;

  // The window's start-up: folders, marker files, menus, bars (through hooks); true.
  bool OnInitDialog() override;
  // Makes the layout items of the window's bars and views from their present frames and the
  // window content's present size; answers whether the quick bar exists.
  bool AttachControls() override;
  // After the window is shown: menus, settings, the late start-up; ends in FinishStart.
  virtual bool StartWorkspace();
  virtual void FinishStartup();
  bool IsStarted() const { return m_bStarted; }

private:
  bool m_bStarted;
};
