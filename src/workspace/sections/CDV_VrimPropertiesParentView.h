// The controls that make the property panel visible: the parent view (the headers of a group
// list's groups and the panes the sections sit in), the split bar between the mat and the panel,
// and the grip bar under every group's pane. The group and entry logic is the side bar's
// (CDV_VrimPropSideBarUI.h).
#pragma once

#include <cstdint>
#include <memory>

#include "ui/CDV_Control.h"
#include "ui/CDV_ControlSplitBar.h"
#include "ui/CDV_CustomView.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_Icon.h"
#include "workspace/sections/CDV_VrimPropertiesSectionWindow4.h"

class CDV_VrimPropSideBarUI_EntryGroup;
class CDV_VrimPropSideBarUI_EntryGroupList;
class CDV_VrimPropParentViewPeer;
class CDV_VrimSectionsHost;

// The header's colours (packed 0x00BBGGRR): RGB (210, 233, 251) above, (178, 202, 251) below.
inline constexpr uint32_t kVrimPropHeaderTop = 0x00FBE9D2;
inline constexpr uint32_t kVrimPropHeaderBottom = 0x00FBCAB2;
// The dock button's column: from the view's width - 24 to width - 8.
inline constexpr int64_t kVrimPropDockRight = 8;
inline constexpr int64_t kVrimPropDockSize = 16;

class CDV_VrimPropertiesParentView : public CDV_Control, public CDV_CustomViewEvents
{
public:
  CDV_VrimPropertiesParentView(CDV_VrimSectionsHost* workspace, CDV_VrimPropSideBarUI_EntryGroupList* list);
  ~CDV_VrimPropertiesParentView() override;

  // Wraps the native view in the parent view's peer; the list shows in it from now on.
  void WrapNative(CDV_NativeView view) override;
  // Loads the dock icons; true.
  bool OnInit() override;
  // The headers over the theme's window colour.
  void OnDraw(CDV_NativeGraphicsContext context) override;
  // Every group of the list takes the new width.
  int64_t OnSize(int64_t width, int64_t height) override;
  // A press in the dock column of a header, or a double click anywhere in a header of a group
  // that shows an entry, toggles that entry's docking.
  void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override;
  void OnViewDoubleClick(int64_t x, int64_t y, uint64_t flags) override;

  // A plain view with the frame inside this one, for a group's pane; null without a view.
  CDV_NativeView AddGroupContainerView(const DV_RECT& rect);
  CDV_VrimPropParentViewPeer* GetViewPeer() const;
  // The header's text of a kind's title.
  static int HeaderTextId(int32_t kind);
  // The width the list's panes take.
  int64_t GetViewWidth();
  int64_t GetViewHeight();

  CDV_VrimPropSideBarUI_EntryGroupList* GetList() const { return m_pList; }
  CDV_VrimSectionsHost* GetWorkspace() const { return m_pWorkspace; }
  const CDV_Icon& GetDockIcon() const { return m_DockIcon; }
  const CDV_Icon& GetUndockIcon() const { return m_UndockIcon; }

private:
  // The group whose header holds (x, y) when it shows an entry; null otherwise.
  CDV_VrimPropSideBarUI_EntryGroup* ShownHeaderAt(int64_t x, int64_t y);
  void ToggleDocking(CDV_VrimPropSideBarUI_EntryGroup* group);

  CDV_VrimPropSideBarUI_EntryGroupList* m_pList;
  CDV_VrimSectionsHost* m_pWorkspace;
  CDV_Icon m_DockIcon;
  CDV_Icon m_UndockIcon;
  CDV_DrawContext m_Canvas;
};

// The split bar between the mat and the panel: dragging moves its left edge within its range and
// tells the workspace the distance it moved to the left.
class CDV_VrimControlPropertiesSplitBar : public CDV_ControlSplitBar
{
public:
  explicit CDV_VrimControlPropertiesSplitBar(CDV_VrimSectionsHost* workspace);
  ~CDV_VrimControlPropertiesSplitBar() override;

  void WrapNative(CDV_NativeView view) override;
  // The press: the pointer's offset from the bar's left edge is kept.
  bool BeginDrag(int64_t x, int64_t y) override;
  // The bar's left edge goes to the pointer's window x less the offset, within the range; the
  // workspace hears of the distance moved to the left.
  void OnDrag(int64_t x, int64_t y, uint64_t modifiers) override;
  // The range: from the start the workspace gives (CDV_VrimWorkspaceDialog::PropertyBarStart)
  // to the strip's left edge - 7.
  void SetRangeForStrip(int64_t start, int64_t stripLeft);

private:
  CDV_VrimSectionsHost* m_pWorkspace;
  int64_t m_nPressOffset = 0;
};

// The grip bar under a group's pane: a drag changes the group's height.
class CDV_VrimControlPropertiesGroupSplitBar : public CDV_ControlSplitBar
{
public:
  explicit CDV_VrimControlPropertiesGroupSplitBar(CDV_VrimPropSideBarUI_EntryGroup* group);
  ~CDV_VrimControlPropertiesGroupSplitBar() override;

  bool BeginDrag(int64_t x, int64_t y) override;
  void OnDrag(int64_t x, int64_t y, uint64_t modifiers) override;
  int64_t EndDrag(int64_t x, int64_t y, uint64_t modifiers) override;

  CDV_VrimPropSideBarUI_EntryGroup* GetGroup() const { return m_pGroup; }

private:
  CDV_VrimPropSideBarUI_EntryGroup* m_pGroup;
};

// The floating window's host: the window's own parent view over a floating list.
class CDV_VrimPropSectionWindowHost : public CDV_VrimPropertiesSectionHost
{
public:
  CDV_VrimPropSectionWindowHost(CDV_VrimSectionsHost* workspace, CDV_VrimPropSideBarUI_EntryGroupList* list);
  ~CDV_VrimPropSectionWindowHost() override;

  bool AttachToWindow(CDV_Dialog* window, int64_t tag) override;
  void SetFrame(int64_t width, int64_t height) override;
  bool GetLastPaneTop(int64_t& top) override;
  void ResizeLastPane(int64_t height) override;
  bool LastPaneHoldsSection() override;
  void DockLastSection() override;
  // The window closed: its entry is marked inactive and the strip redrawn.
  void OnWindowClosed() override;

  CDV_VrimPropertiesParentView* GetParentView() const { return m_pView.get(); }

private:
  CDV_VrimPropSideBarUI_EntryGroupList* m_pList;
  std::unique_ptr<CDV_VrimPropertiesParentView> m_pView;
};
