// The design library window: a band of 22 points across the top with the tab strip ("uMyb") and
// the menu button ("bMym"), and below it the current library view (designs, fonts, projects).
// The workspace creates it once, hidden; closing it or confirming it only hides it, so the window
// and its views live as long as the workspace. Its frame, whether it is shown and the chosen tab
// are kept in the preferences store.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "library/internal/CDV_VrimControlMyLibraryTabs.h"
#include "library/CDV_VrimMyLibraryUI.h"
#include "ui/CDV_LayoutItems.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimMyLibraryViewUI;

inline constexpr const char* kDV_MyLibraryWindowLayout = "CDVNS_VrimMyLibraryWindowController";
constexpr int64_t kDV_MyLibraryWindowId = 2165;
constexpr int64_t kDV_MyLibraryMenuButtonId = DV_FourCC("bMym");
// The control id every view is embedded with.
constexpr int64_t kDV_MyLibraryViewId = DV_FourCC("vVew");
// The height of the band that holds the tab strip and the menu button.
constexpr int64_t kDV_MyLibraryTabBand = 22;
// The preference that keeps the chosen tab.
inline constexpr const char* kDV_MyLibraryTabKey = "lstwnd_shape_tab";

class CDV_VrimMyLibraryDialog : public CDV_VrimMyLibraryUI
{
public:
  // Makes one library view of the window (null: that view is left out, with no tab).
  struct ViewMaker
  {
    const char* layout;  // the view's layout
    int64_t dialogId;
    int titleId;         // the tab's title
    std::function<CDV_VrimMyLibraryViewUI*(CDV_VrimMyLibraryDialog* window, void* workspace, const char* title)> make;
  };

  // `workspace` is handed to every view (not owned).
  explicit CDV_VrimMyLibraryDialog(void* workspace);
  ~CDV_VrimMyLibraryDialog() override;

  // The views the window makes, in tab order: the application installs them (designs, fonts,
  // projects).
  static void SetViewMakers(std::vector<ViewMaker> makers);

  // Puts the window's controls in reading order for the Tab key (rows top to bottom, each left
  // to right); installed by the application over the window layer. Run once the views are made
  // and whenever another view is shown. Null: the layout's own order.
  using TabOrderHook = std::function<void(CDV_Dialog* window)>;
  static void SetTabOrderHook(TabOrderHook hook);

  // Loads the window hidden from its layout with the parent window; false when it cannot.
  bool Create(void* parent);

  // ---- the library window
  int64_t ShowLibrary(bool show) override;
  int64_t IsLibraryVisible() override;
  // Hides the view shown before, shows the view of the index at (0, 22) sized (width,
  // height - 22) and keeps the index; false (nothing changes) for an index outside the views.
  bool SelectPane(int64_t index) override;

  // ---- the dialog
  bool OnInitDialog() override;
  // Hides the window; the window and its views stay.
  bool OnClose() override;
  // "bMym" pops up the tab menu (PopUpTabMenu); OK hides the window (it is never ended).
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // The strip and the button follow the growth beyond the first size (never shrinking below
  // it); the shown view takes (width, height - 22).
  int64_t OnSize(int64_t width, int64_t height) override;
  int64_t OnMouseMove(int64_t x, int64_t y) override;

  // The tab menu: the current view's menu, prepared by its UpdateTabMenu, pops up below the
  // menu button; the chosen command goes to OnMenuCommand (the current view's). False when the
  // current view has no menu or nothing to offer.
  bool PopUpTabMenu();
  // The menu button is on while the current view has a menu.
  void UpdateMenuButton();

  CDV_VrimMyLibraryViewUI* GetShownView() const { return m_pShownView; }
  CDV_VrimControlMyLibraryTabs& GetTabs() { return m_Tabs; }
  const DV_RECT& GetInitialClientRect() const { return m_InitialClient; }

private:
  // The shown window's frame goes to the application settings (kept in the preferences).
  void KeepFrame();
  int64_t OnTabMenuChosen(int64_t code) { return OnMenuCommand(code); }

  CDV_VrimControlMyLibraryTabs m_Tabs;
  CDV_LayoutList m_Layout;
  CDV_VrimMyLibraryViewUI* m_pShownView = nullptr;
  DV_RECT m_InitialClient{};
  std::vector<std::unique_ptr<CDV_VrimMyLibraryViewUI>> m_OwnedViews;
};

// Declares the window's layout as a window controller.
bool DeclareMyLibraryWindow();
