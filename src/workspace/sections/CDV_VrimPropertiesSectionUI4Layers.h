// The Layers section: the objects of the current page as a list of layers, with the header strip
// above the list, the menu button with the layer commands, and the new-folder and delete
// buttons. It sizes itself to the space the side bar gives it: the list takes what the section
// grows beyond its layout's size, and never less than that size.
#pragma once

#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_LayoutItems.h"
#include "ui/CDV_VrimMenuButton.h"
#include "workspace/sections/CDV_VrimControlLayers.h"
#include "workspace/sections/CDV_VrimLayersUI.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4.h"

// The pop-up menu of the section's menu button.
inline constexpr const char* kVrimLayersMenuResource = "IDR_MENU_LAYERS";
inline constexpr int kVrimLayersDeleteTip = 2174;
inline constexpr int kVrimLayersAddFolderTip = 2173;

class CDV_VrimPropertiesSectionUI4Layers : public CDV_VrimPropertiesSectionUI4, public CDV_VrimLayersUI
{
public:
  explicit CDV_VrimPropertiesSectionUI4Layers(CDV_VrimPropertiesUI4* owner);
  ~CDV_VrimPropertiesSectionUI4Layers() override;

  // Binds and fills the controls, records the layout's size and lets the list's scroll view
  // (and the header's width) follow the section's size; true.
  bool OnInitDialog() override;
  // The buttons ('bLfl', 'bLtr', 'bLnw').
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // The growth beyond the recorded size (each at least 0) goes to the layout; then the scroll
  // range follows the rows.
  int64_t OnSize(int64_t width, int64_t height) override;
  // The workspace's RefreshLayersPanel: the scroll range, then the list.
  void UpdateLayerList() override;
  bool AttachSectionControls() override;
  bool InitSectionControls() override;

  // The layer logic's host operations.
  void RefreshList() override;
  void UpdateScrollRange() override;
  void InvalidateRows() override { m_list.InvalidateRows(); }

  CDV_VrimControlLayers& GetList() { return m_list; }
  CDV_VrimControlLayerHeader& GetHeader() { return m_header; }
  CDV_ControlScrollView& GetScrollView() { return m_scrollView; }
  CDV_VrimMenuButton& GetMenuButton() { return m_menuButton; }
  // The size the layout had when the section loaded.
  int64_t GetRecordedWidth() const { return m_rcClient.right - m_rcClient.left; }
  int64_t GetRecordedHeight() const { return m_rcClient.bottom - m_rcClient.top; }
  // The growth the layout was last arranged with.
  int64_t GetArrangedDx() const { return m_nArrangedDx; }
  int64_t GetArrangedDy() const { return m_nArrangedDy; }

private:
  static void OnMenuAboutToShow(CDV_VrimMenuButton* button, void* context);

  CDV_VrimControlLayerHeader m_header;
  CDV_ControlScrollView m_scrollView;
  CDV_VrimControlLayers m_list;
  CDV_VrimMenuButton m_menuButton;
  DV_RECT m_rcClient{0, 0, 0, 0};
  CDV_LayoutList m_layout;
  bool m_bMenuAttached = false;
  int64_t m_nArrangedDx = 0;
  int64_t m_nArrangedDy = 0;
};
