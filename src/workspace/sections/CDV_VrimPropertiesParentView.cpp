/*
 * Paints the headers of a group list's groups and turns presses and drags into docking and size
 * changes. A view and its list point at one another: building the view registers it with the list,
 * and the list supplies the groups for drawing, hit testing and layout. The split bars pass
 * movement on to the workspace or to the list's side bar. The window host owns such a view and
 * acts on its list's last group.
 */
#include "workspace/sections/CDV_VrimPropertiesParentView.h"

#include <algorithm>

#include "foundation/CDV_String.h"
#include "ui/CDV_VrimPropViewPeers.h"
#include "workspace/sections/CDV_VrimPropSideBarUI.h"
#include "workspace/sections/CDV_VrimSectionsHost.h"

namespace {

// The window colour the headers sit on (the theme's window background).
constexpr uint32_t kWindowColor = 0x00ECECEC;
constexpr int64_t kHeaderBand = kVrimPropHeaderHeight / 2;
constexpr int64_t kTitleLeft = 8;
constexpr int64_t kTitleBaseline = 15;
constexpr int kHeaderFontSize = 11;
// The Document header's text: 1236 names a trace mode in the strings table.
constexpr int kDocumentHeaderTextId = 21236;

}  // namespace

// ---------------------------------------------------------------------------------------------
// The parent view
// ---------------------------------------------------------------------------------------------

CDV_VrimPropertiesParentView::CDV_VrimPropertiesParentView(CDV_VrimSectionsHost* workspace,
                                                           CDV_VrimPropSideBarUI_EntryGroupList* list)
    : m_pList(list), m_pWorkspace(workspace), m_DockIcon(0), m_UndockIcon(0)
{
  if (list != nullptr)
    list->SetView(this);
}

CDV_VrimPropertiesParentView::~CDV_VrimPropertiesParentView()
{
  // Detaches only while the list still points here, so a view set on the list later is not cut
  // off. The list must outlive the view.
  if (m_pList != nullptr && m_pList->GetView() == this)
    m_pList->SetView(nullptr);
}

void CDV_VrimPropertiesParentView::WrapNative(CDV_NativeView view)
{
  if (view != nullptr)
    WrapNativeView(kDV_PeerClassPropParentView, view);
}

bool CDV_VrimPropertiesParentView::OnInit()
{
  m_DockIcon.LoadFile("prop_dock.png", 0);
  m_UndockIcon.LoadFile("prop_undock.png", 0);
  return true;
}

CDV_VrimPropParentViewPeer* CDV_VrimPropertiesParentView::GetViewPeer() const
{
  return FindPropParentViewPeer(GetNativePeer());
}

CDV_NativeView CDV_VrimPropertiesParentView::AddGroupContainerView(const DV_RECT& rect)
{
  CDV_VrimPropParentViewPeer* peer = GetViewPeer();
  return peer != nullptr ? peer->AddGroupContainerView(rect) : nullptr;
}

int64_t CDV_VrimPropertiesParentView::GetViewWidth()
{
  // Without a native peer the size counts as 0; the dock column is then -24 to -8, out of reach of
  // presses at x = 0 or more.
  return GetNativePeer() != nullptr ? GetWidth() : 0;
}

int64_t CDV_VrimPropertiesParentView::GetViewHeight()
{
  return GetNativePeer() != nullptr ? GetHeight() : 0;
}

int CDV_VrimPropertiesParentView::HeaderTextId(int32_t kind)
{
  // Checked before the table, whose titleId for this kind is not the header's text. A kind outside
  // the table gives 0.
  if (kind == kVrimPropDocument)
    return kDocumentHeaderTextId;
  const SDV_VrimPropSectionInfo* info = GetPropSectionInfo(kind);
  return info != nullptr ? info->titleId : 0;
}

void CDV_VrimPropertiesParentView::OnDraw(CDV_NativeGraphicsContext context)
{
  const int64_t width = std::max<int64_t>(1, GetViewWidth());
  const int64_t height = std::max<int64_t>(1, GetViewHeight());
  // The picture is built in m_Canvas and copied at the end, so a failed Create draws nothing into
  // the context.
  if (!m_Canvas.Create(width, height, 7))
    return;
  m_Canvas.FillRect(DV_RECT{0, 0, width, height}, kWindowColor);
  if (m_pList != nullptr)
  {
    CDV_FontInfo font;
    font.SetFaceName("Arial");
    font.SetSize(kHeaderFontSize);
    m_Canvas.SetTextFont(font);
    m_Canvas.SetColor(0x00000000u);
    for (const auto& group : m_pList->GetGroups())
    {
      const int64_t top = group->GetTop();
      m_Canvas.FillRect(DV_RECT{0, top, width, top + kHeaderBand}, kVrimPropHeaderTop);
      m_Canvas.FillRect(DV_RECT{0, top + kHeaderBand, width, top + kVrimPropHeaderHeight}, kVrimPropHeaderBottom);
      // The bands are already painted, so a group with no active entry still gets a plain header,
      // without title or button.
      const CDV_VrimPropSideBarUI_Entry* shown = group->GetActive();
      if (shown == nullptr)
        continue;
      m_Canvas.SetColor(0x00000000u);
      m_Canvas.DrawTextLine(CDV_String(HeaderTextId(shown->GetKind())), kTitleLeft, top + kTitleBaseline);
      const CDV_Icon& button = shown->IsFloating() ? m_DockIcon : m_UndockIcon;
      // Must match the column tested in OnViewMouseDown: with width 300 the icon runs from 276 to
      // 292.
      const int64_t right = width - kVrimPropDockRight;
      const int64_t middle = top + kHeaderBand;
      if (button.GetCGImage() != nullptr)
        m_Canvas.DrawIcon(button, DV_RECT{right - kVrimPropDockSize, middle - kVrimPropDockSize / 2, right,
                                          middle + kVrimPropDockSize / 2});
    }
  }
  m_Canvas.DrawToCGContextAt(context, 0, 0);
}

int64_t CDV_VrimPropertiesParentView::OnSize(int64_t width, int64_t height)
{
  (void)height;
  if (m_pList == nullptr)
    return 0;
  // A docked list leaves sizing to its side bar. A floating list, or one without a bar, has its
  // groups laid out one by one.
  if (!m_pList->IsFloating() && m_pList->GetBar() != nullptr)
    m_pList->GetBar()->ResizeAllContainers(DV_RECT{0, 0, width, height});
  else
    for (const auto& group : m_pList->GetGroups())
      group->Layout();
  return 0;
}

CDV_VrimPropSideBarUI_EntryGroup* CDV_VrimPropertiesParentView::ShownHeaderAt(int64_t x, int64_t y)
{
  (void)x;
  // Only y selects the header, as headers span the full width. A group with no active entry
  // becomes null here, which is what lets ToggleDocking use GetActive() unchecked.
  CDV_VrimPropSideBarUI_EntryGroup* group = m_pList != nullptr ? m_pList->HeaderAt(y) : nullptr;
  return group != nullptr && group->GetActive() != nullptr ? group : nullptr;
}

void CDV_VrimPropertiesParentView::ToggleDocking(CDV_VrimPropSideBarUI_EntryGroup* group)
{
  // The direction comes from the list that holds the group: state 1 floats the entry, state 0
  // docks it.
  CDV_VrimPropSideBarUI_Entry* entry = group->GetActive();
  // In the side bar the section floats; in its window it docks back.
  entry->SetDockState(m_pList->IsFloating() ? 0 : 1);
}

void CDV_VrimPropertiesParentView::OnViewMouseDown(int64_t x, int64_t y, uint64_t flags)
{
  (void)flags;
  const int64_t width = GetViewWidth();
  // The column is half open: at width 300, x = 276 to 291 count and 292 does not.
  if (x < width - kVrimPropDockRight - kVrimPropDockSize || x >= width - kVrimPropDockRight)
    return;
  if (CDV_VrimPropSideBarUI_EntryGroup* group = ShownHeaderAt(x, y))
    ToggleDocking(group);
}

void CDV_VrimPropertiesParentView::OnViewDoubleClick(int64_t x, int64_t y, uint64_t flags)
{
  (void)flags;
  // At width 300 a double click at x = 100 toggles here, as OnViewMouseDown ignored its press; one
  // at x = 280 was handled there.
  const int64_t width = GetViewWidth();
  // The press of the double click toggled already in the dock column.
  if (x >= width - kVrimPropDockRight - kVrimPropDockSize && x < width - kVrimPropDockRight)
    return;
  if (CDV_VrimPropSideBarUI_EntryGroup* group = ShownHeaderAt(x, y))
    ToggleDocking(group);
}

// ---------------------------------------------------------------------------------------------
// The panel's split bar
// ---------------------------------------------------------------------------------------------

CDV_VrimControlPropertiesSplitBar::CDV_VrimControlPropertiesSplitBar(CDV_VrimSectionsHost* workspace)
    : CDV_ControlSplitBar(1), m_pWorkspace(workspace)
{
}

CDV_VrimControlPropertiesSplitBar::~CDV_VrimControlPropertiesSplitBar() = default;

void CDV_VrimControlPropertiesSplitBar::WrapNative(CDV_NativeView view)
{
  if (view != nullptr)
    WrapNativeView(kDV_PeerClassSplitBar, view);
}

void CDV_VrimControlPropertiesSplitBar::SetRangeForStrip(int64_t start, int64_t stripLeft)
{
  SetRangeH(start, stripLeft - 7);
}

bool CDV_VrimControlPropertiesSplitBar::BeginDrag(int64_t x, int64_t y)
{
  DV_RECT frame;
  // Keeps the grabbed point under the pointer: a bar at 500 pressed at 503 gives 3.
  m_nPressOffset = GetFrame(frame) ? x - frame.left : 0;
  return CDV_ControlSplitBar::BeginDrag(x, y);
}

void CDV_VrimControlPropertiesSplitBar::OnDrag(int64_t x, int64_t y, uint64_t modifiers)
{
  (void)y, (void)modifiers;
  DV_RECT frame;
  if (!GetFrame(frame))
    return;
  const DV_RECT& limits = GetLimits();
  // std::clamp is undefined when the low bound exceeds the high one, as when the strip lies too
  // far left. With limits 400 to 383, std::max makes both 400.
  const int64_t left = std::clamp(x - m_nPressOffset, limits.left, std::max(limits.left, limits.right));
  // Measured from the bar's present frame, so it is the step since the last move, not the distance
  // from the press. With offset 3 and the bar at 500, the pointer at 480 gives left 477 and 23;
  // then 470 gives 467 and 10. Moves to the right are negative, and pulling on past a limit gives
  // 0.
  const int64_t moved = frame.left - left;
  if (moved == 0)
    return;
  // Both edges shift by the same amount, which keeps the bar's width.
  frame.right -= moved;
  frame.left = left;
  SetFrame(frame);
  if (m_pWorkspace != nullptr)
    m_pWorkspace->OnPropertyPanelResized(moved);
}

// ---------------------------------------------------------------------------------------------
// The group's grip bar
// ---------------------------------------------------------------------------------------------

CDV_VrimControlPropertiesGroupSplitBar::CDV_VrimControlPropertiesGroupSplitBar(CDV_VrimPropSideBarUI_EntryGroup* group)
    : CDV_ControlSplitBar(0), m_pGroup(group)
{
}

CDV_VrimControlPropertiesGroupSplitBar::~CDV_VrimControlPropertiesGroupSplitBar() = default;

bool CDV_VrimControlPropertiesGroupSplitBar::BeginDrag(int64_t x, int64_t y)
{
  // The base class's answer is dropped, so the drag goes ahead whatever it says. The group and its
  // list must exist; the bar may be null, and then no grip drag is started.
  CDV_ControlSplitBar::BeginDrag(x, y);
  if (CDV_VrimPropSideBarUI* bar = m_pGroup->GetList()->GetBar())
    bar->BeginGripDrag(m_pGroup, y);
  return true;
}

void CDV_VrimControlPropertiesGroupSplitBar::OnDrag(int64_t x, int64_t y, uint64_t modifiers)
{
  (void)x, (void)modifiers;
  // The side bar was given the group in BeginDrag, so the new y is enough here.
  if (CDV_VrimPropSideBarUI* bar = m_pGroup->GetList()->GetBar())
    bar->DragGrip(y);
}

int64_t CDV_VrimControlPropertiesGroupSplitBar::EndDrag(int64_t x, int64_t y, uint64_t modifiers)
{
  if (CDV_VrimPropSideBarUI* bar = m_pGroup->GetList()->GetBar())
    bar->EndGripDrag();
  return CDV_ControlSplitBar::EndDrag(x, y, modifiers);
}

// ---------------------------------------------------------------------------------------------
// The floating window's host
// ---------------------------------------------------------------------------------------------

CDV_VrimPropSectionWindowHost::CDV_VrimPropSectionWindowHost(CDV_VrimSectionsHost* workspace,
                                                             CDV_VrimPropSideBarUI_EntryGroupList* list)
    : m_pList(list), m_pView(std::make_unique<CDV_VrimPropertiesParentView>(workspace, list))
{
}

// Destroys the view, whose destructor still calls the list, so the list must be alive at this
// point.
CDV_VrimPropSectionWindowHost::~CDV_VrimPropSectionWindowHost() = default;

bool CDV_VrimPropSectionWindowHost::AttachToWindow(CDV_Dialog* window, int64_t tag)
{
  // The window receives a plain pointer; the host goes on owning the view and must live as long as
  // the window uses it.
  return window != nullptr && window->AttachControl(tag, m_pView.get());
}

void CDV_VrimPropSectionWindowHost::SetFrame(int64_t width, int64_t height)
{
  m_pView->SetFrame(DV_RECT{0, 0, width, height});
}

bool CDV_VrimPropSectionWindowHost::GetLastPaneTop(int64_t& top)
{
  // With no groups, top is left untouched and back() is not called on an empty container, which
  // would be undefined.
  if (m_pList == nullptr || m_pList->GetGroupCount() == 0)
    return false;
  top = m_pList->GetGroups().back()->GetTop();
  return true;
}

void CDV_VrimPropSectionWindowHost::ResizeLastPane(int64_t height)
{
  if (m_pList != nullptr && m_pList->GetGroupCount() > 0)
    m_pList->ResizeGroup(m_pList->GetGroups().back().get(), height, kVrimPropResizeWindow);
  m_pView->Redraw();
}

bool CDV_VrimPropSectionWindowHost::LastPaneHoldsSection()
{
  if (m_pList == nullptr || m_pList->GetGroupCount() == 0)
    return false;
  // The first entry of the last group, the same one that DockLastSection and OnWindowClosed act
  // on.
  CDV_VrimPropSideBarUI_Entry* entry = m_pList->GetGroups().back()->GetEntryAt(0);
  return entry != nullptr && entry->GetSection() != nullptr;
}

void CDV_VrimPropSectionWindowHost::DockLastSection()
{
  if (m_pList != nullptr && m_pList->GetGroupCount() > 0)
    if (CDV_VrimPropSideBarUI_Entry* entry = m_pList->GetGroups().back()->GetEntryAt(0))
      entry->SetDockState(0);
}

void CDV_VrimPropSectionWindowHost::OnWindowClosed()
{
  if (m_pList == nullptr || m_pList->GetGroupCount() == 0)
    return;
  // The entry becomes inactive but its dock state is not set here, in contrast to DockLastSection.
  // The strip is redrawn even if there is no entry.
  if (CDV_VrimPropSideBarUI_Entry* entry = m_pList->GetGroups().back()->GetEntryAt(0))
    entry->SetActive(false);
  if (CDV_VrimPropSideBarUI* bar = m_pList->GetBar())
    bar->RedrawStrip();
}
