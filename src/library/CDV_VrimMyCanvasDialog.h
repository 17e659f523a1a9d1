// The canvas library window: the user chooses a canvas template (a garment or mat outline of the
// canvas collection), one of its views and sizes, places, turns, flips and colours it on a
// preview of the mat. Nothing reaches the document before OK: OK hands the previewed canvas (or,
// after "Remove", none) back, and the opener makes it the page's canvas as one undo step.
// Opened on a page with a canvas, the window finds the canvas's template in the collection, shows
// its folder and the template with the stored view, size and placement.
//
// Lengths are stored in inches and shown in the document's unit.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "document/CDV_VrimCanvasSettings.h"
#include "library/CDV_VrimControlMyCanvasPreview.h"
#include "library/internal/CDV_VrimControlMyCollectionTabs.h"
#include "library/CDV_VrimMyCollectionView.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlColorButton.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlGroupBox.h"
#include "ui/CDV_Menu.h"
#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimDocument;
class CDV_Path;
class CDV_VrimFileEntryVrimCanvas;
class CDV_VrimObject;
struct SDV_ShownCanvasTemplate;
class CDV_VrimObjectCanvas;
struct CDV_VrimMatsDatabaseCell;

inline constexpr const char* kVrimCanvasWindowLayout = "CDVNS_VrimMyCanvasWindowController";
inline constexpr int64_t kVrimCanvasPaneTop = 258;
inline constexpr int64_t kVrimCanvasPaneHeight = 224;
// The tab menu's resource and its one command: the collection read again.
inline constexpr const char* kVrimCanvasTabMenu = "IDR_BMENU_MY_CANVAS";
inline constexpr int64_t kVrimCanvasReloadCommand = DV_FourCC("mLRl");

// What the window works on.
class CDV_VrimMyCanvasUI;

struct SDV_CanvasWindowTarget
{
  // The document whose mat the preview shows and whose unit the fields use (not owned).
  CDV_VrimDocument* document = nullptr;
  // The page's canvas: its settings are the window's first ones (not owned; may be null).
  const CDV_VrimObjectCanvas* current = nullptr;
  // The canvas collection (not owned; null: the pane stays empty).
  CDV_VrimMyLibraryViewManager* canvases = nullptr;
  // The canvas template database, whose sizes of a template's view the size list offers (not
  // owned; null or closed: the sizes the template entry holds).
  CDV_VrimMatsDatabaseCell* mats = nullptr;
  // Called once the window is set up (the program lets it take dropped files).
  std::function<void(CDV_VrimMyCanvasUI& window)> opened;
};

// The window's logic: the settings, the controls, the commands and the previewed canvas.
class CDV_VrimMyCanvasUI : public CDV_Dialog,
                           public CDV_VrimMyCanvasPreviewOwner,
                           public CDV_VrimMyCollectionTabsOwner
{
public:
  explicit CDV_VrimMyCanvasUI(const SDV_CanvasWindowTarget& target);
  ~CDV_VrimMyCanvasUI() override;

  bool AttachControls() override;
  bool InitControls() override;
  // The document's unit, the page's canvas settings, and the page's template brought into view
  // in the pane and shown (the page's own canvas when its template is not in the collection).
  void DataToControls() override;
  // Reads the fields into the settings; false (the window stays open) for a width or height
  // below 0.1 inch.
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
  bool OnClose() override;

  // ---- the preview's owner
  CDV_VrimDocument* GetPreviewDocument() override { return m_Target.document; }
  // The canvas moves by the dragged inches.
  void OnPreviewDrag(int64_t x, int64_t y, uint64_t flags, double dx, double dy) override;

  // ---- the tab bar's one pane: "My Canvases"
  int64_t GetPaneCount() const override { return 1; }
  const char* GetPaneTitle(int64_t index) const override;
  int64_t GetCurrentPaneIndex() const override { return 0; }
  bool SelectPane(int64_t index) override;

  // ---- the window's logic
  bool AttachSettingsControls();
  // Empty lists (the size list with its custom item), input kinds, spin ranges by unit.
  bool InitSettingsControls();
  // The stored settings shown again in the document's unit; a shown template is built again
  // at the stored size.
  void ShowStoredSettings();
  // A template chosen in the pane: placed at 0, 0 with its own size.
  void OnEntryChosen(CDV_VrimFileEntry* entry);
  // Shows the template (null: none) with the view named in the settings (else its first view);
  // with `applySize` the view's own size becomes the settings' size.
  void ShowCanvasEntry(CDV_VrimFileEntry* entry, bool applySize);
  // The unit of the fields: 0 inches, 1 millimetres, 2 centimetres; another code shows inches
  // and keeps the factor.
  void SetUnits(int64_t documentUnit);
  // A field's editing ended: position, size (keep-ratio, custom size) or angle taken.
  bool OnEditEnd(CDVNS_Control_Impl* edited);
  // The fields into the settings, and the settings onto the previewed canvas.
  bool ApplySettings();
  // The fields into the settings, and the mat drawn again.
  bool ApplySettingsAndRedraw();
  // "Remove": no canvas is previewed any more.
  void RemoveCanvas();
  // The tab menu of the menu button "bMym", its choice handed to OnMenuButton.
  void UpdateTabMenu();
  // A tab menu command: "mLRl" reads the collection again; whether it was handled.
  bool OnMenuButton(int64_t code);
  bool ReloadPanes();
  bool ClearPanes();
  // The content ids of the collection's canvas files.
  bool ListLibraryFileIds(std::vector<int64_t>& ids);
  // A file dropped on the window: canvas files go to the pane; 0.
  virtual int64_t OnFileDropped(const CDV_Path& file);
  virtual int64_t ReloadTestFolder() { return 0; }
  // The top of the settings frame ("xSet"); 0 in the logic.
  virtual int64_t GetSettingsTop() { return 0; }
  // The previewed canvas (null: none), given up by the window.
  std::unique_ptr<CDV_VrimObjectCanvas> TakeCanvas();

  const CDV_VrimCanvasSettings& GetSettings() const { return m_Settings; }
  CDV_VrimObjectCanvas* GetPreviewedCanvas() const { return m_pCanvas.get(); }
  CDV_VrimFileEntry* GetShownEntry() const { return m_pShownEntry; }
  double GetUnitFactor() const { return m_dUnitFactor; }
  CDV_VrimMyCanvasView_MyLibrary& GetLibraryPane() { return m_LibraryPane; }
  CDV_VrimControlMyCanvasPreview& GetPreview() { return m_Preview; }
  CDV_VrimControlMyCanvasTabs& GetTabBar() { return m_TabBar; }
  CDV_Menu& GetTabMenu() { return m_TabMenu; }

protected:
  // Builds the previewed canvas around the template's outline for the chosen view (settings,
  // template file, names); with `applySize` the outline's size becomes the settings' size.
  void BuildCanvas(CDV_VrimObject* outline, bool applySize);
  // "custom" then the sizes of the template's chosen view (looked up in the template database
  // when there is one); the one named in the settings is chosen.
  void FillSizes();
  // The size step of "mSiz" (and of a view change): the chosen size, or the typed one for
  // "custom", under the change test.
  void TakeChosenSize(bool viewChanged);
  void ShowLengths();
  void ShowSettingsFields();
  bool ReadField(CDV_ControlEditBox& field, double& value) const;
  void EnableSettings(bool enable);
  // Counts what `change` changes in the settings; when something did, the previewed canvas takes
  // them and is drawn again. Whether something changed.
  template <typename Change>
  bool ChangeSettings(Change change);
  // The settings on the previewed canvas, which is drawn again.
  void ApplyToPreview();
  // The entry of the page's template in the pane, with its folder shown; null when not found.
  virtual CDV_VrimFileEntry* FindStoredEntry(const CDV_VrimObjectCanvas& canvas);
  // Fits the mat into the preview once the preview has its size.
  void FitPreview();
  // Ends the window with the code.
  void OnEnd(int64_t code);

  SDV_CanvasWindowTarget m_Target;
  CDV_VrimCanvasSettings m_Settings;
  double m_dUnitFactor = 1.0;
  // The entry last shown: only compared, never read after it was shown (the pane may delete it).
  CDV_VrimFileEntry* m_pShownEntry = nullptr;
  // What the window took of the shown template (null: none shown).
  std::unique_ptr<SDV_ShownCanvasTemplate> m_pShown;
  std::unique_ptr<CDV_VrimObjectCanvas> m_pCanvas;
  bool m_bEnded = false;
  DV_RECT m_InitialClient;
  CDV_VrimMyCanvasView_MyLibrary m_LibraryPane;
  CDV_VrimControlMyCanvasTabs m_TabBar;
  CDV_Menu m_TabMenu;

  CDV_ControlButton m_buttonOk;
  CDV_ControlButton m_buttonCancel;
  CDV_ControlButton m_buttonRemove;
  CDV_ControlButton m_buttonTabMenu;
  CDV_ControlGroupBox m_boxSettings;
  CDV_ControlStaticText m_staticName;
  CDV_ControlDropList m_comboView;
  CDV_ControlDropList m_comboSize;
  CDV_ControlEditBoxMeasure m_editX;
  CDV_ControlEditBoxMeasure m_editY;
  CDV_ControlEditBoxMeasure m_editW;
  CDV_ControlEditBoxMeasure m_editH;
  CDV_ControlEditBox m_editAngle;
  CDV_ControlCheckBox m_checkKeepProportions;
  CDV_ControlCheckBox m_checkMirrorH;
  CDV_ControlCheckBox m_checkMirrorV;
  CDV_ControlCheckBox m_checkUseFillColor;
  CDV_ControlColorButton m_buttonFillColor;
  CDV_ControlButton m_buttonZoom[4];
  CDV_ControlScrollView m_PreviewScroll;
  CDV_VrimControlMyCanvasPreview m_Preview;
};

// The window: lays the collection pane out under the tab bar.
class CDV_VrimMyCanvasDialog : public CDV_VrimMyCanvasUI
{
public:
  explicit CDV_VrimMyCanvasDialog(const SDV_CanvasWindowTarget& target) : CDV_VrimMyCanvasUI(target) {}

  bool OnInitDialog() override;
  int64_t OnSize(int64_t width, int64_t height) override;
  int64_t OnMouseMove(int64_t x, int64_t y) override;
  // Only the collection pane (index 0) is there: it stays current; false for another index.
  bool SelectPane(int64_t index) override;
  // Canvas files ("vrimmat") and vector files go to the collection pane's folder.
  int64_t OnFileDropped(const CDV_Path& file) override;
  void OnDropFile(const CDV_Path& file) override { OnFileDropped(file); }
  int64_t ReloadTestFolder() override;
  int64_t GetSettingsTop() override;
};

// Declares the window's layout (and its pane's).
bool DeclareMyCanvasWindowLayout();

// Runs the window modally; on OK `canvas` takes the canvas to place (null: remove the page's).
// The end code.
int64_t RunMyCanvasDialog(const SDV_CanvasWindowTarget& target, std::unique_ptr<CDV_VrimObjectCanvas>& canvas,
                          void* parent);
