/*
 * Shows the page's object tree as a list of rows and lets the mouse change visibility, lock, layer
 * colour, folding, selection and order. The base class keeps the rows and handles input, the
 * derived class draws them into bitmaps, and a separate control draws the header strip. Rows are
 * plain pointers into the page, rebuilt when marked stale and on drawing, so a change of the tree
 * must invalidate them. A press selects, a drag computes a drop row and depth and shows a marker,
 * and the release moves the selection there. Scroll offsets count rows, not pixels.
 */
#include "workspace/sections/CDV_VrimControlLayers.h"

#include <algorithm>
#include <string>
#include <utility>

#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_ControlColorButton.h"
#include "ui/CDV_FontInfo.h"
#include "ui/CDV_UiTypes.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/sections/CDV_VrimLayersUI.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"
#include "workspace/sections/CDV_VrimSectionsHost.h"

namespace {

constexpr uint32_t kLayerListSurfaceKind = 2;  // a view bitmap: a 32-bit image the view can show
constexpr uint32_t kLayerListRowLine = 0x808080u;
constexpr uint32_t kLayerListColumnLight = 0xFFFFFFu;
constexpr uint32_t kLayerListColumnDark = 0x505050u;
constexpr uint32_t kLayerListBlack = 0x000000u;
constexpr uint32_t kLayerListWhite = 0xFFFFFFu;
constexpr int kLayerListUndoColor = 4063;
constexpr int kLayerListUndoDeleteText = 4032;

bool IsLayerContainer(CDV_VrimObject* object)
{
  return object && object->IsContainerKind();
}

// A container with no child rows on show. A drop just below it can still go inside, which the rows
// alone would not reveal.
bool IsEmptyOrCollapsedLayer(CDV_VrimObject* object)
{
  return IsLayerContainer(object) && (object->GetChildCount() == 0 || object->m_bExpanded != 1);
}

// The ancestor of the object at the depth (depth 0: a top-level object); the root for -1.
CDV_VrimObject* LayerAncestorAtDepth(CDV_VrimObject* object, int64_t depth)
{
  if (!object)
    return nullptr;
  // Stops at the first object no deeper than the depth asked for. An object that is already
  // shallower comes back itself, so the caller has to check the depth of the answer.
  CDV_VrimObject* walk = object;
  while (walk && walk->GetParent() && walk->GetDepth() > depth)
    walk = walk->GetParent();
  return walk;
}

bool IsInsideSelectedLayer(CDV_VrimObject* object)
{
  // The object itself is tested too; the root is not.
  for (CDV_VrimObject* walk = object; walk && walk->m_nKind != kVrimKindRoot; walk = walk->GetParent())
    if (walk->IsSelected())
      return true;
  return false;
}

// A name that fits the width: cut at a character boundary with "..." appended.
CDV_String ElidedLayerName(CDV_DrawContext& dc, const CDV_String& name, int64_t width)
{
  int64_t w = 0, h = 0;
  // The full name also comes back when there is no width to fit or the text cannot be measured.
  if (width <= 0 || !dc.MeasureText(name, w, h) || w <= width)
    return name;
  std::string text(name.GetBuffer());
  while (!text.empty())
  {
    // Strips trailing bytes so that no part of a multi-byte UTF-8 character stays at the end: "aé"
    // is 61 C3 A9, the loop takes A9, the next test takes C3, and "a" is left.
    do
      text.pop_back();
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80);
    if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0)
      text.pop_back();
    const CDV_String candidate((text + "...").c_str());
    if (dc.MeasureText(candidate, w, h) && w <= width)
      return candidate;
  }
  // No shortened name fitted; the dots are returned without being measured against the width.
  return CDV_String("...");
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDV_VrimControlLayersUI
// ---------------------------------------------------------------------------------------------

CDV_VrimControlLayersUI::CDV_VrimControlLayersUI(CDV_VrimSectionsHost* workspace) : m_pWorkspace(workspace) {}

CDV_VrimControlLayersUI::~CDV_VrimControlLayersUI() = default;

CDV_VrimPage* CDV_VrimControlLayersUI::Page() const
{
  return m_pWorkspace ? m_pWorkspace->GetCurrentPage() : nullptr;
}

void CDV_VrimControlLayersUI::EnsureRows()
{
  if (m_nStale > 0)
  {
    m_nStale = 0;
    RebuildRows(Page());
  }
}

int64_t CDV_VrimControlLayersUI::GetRowCount()
{
  EnsureRows();
  return static_cast<int64_t>(m_vecRows.size());
}

CDV_VrimObject* CDV_VrimControlLayersUI::GetRow(int64_t index)
{
  EnsureRows();
  if (index < 0 || index >= static_cast<int64_t>(m_vecRows.size()))
    return nullptr;
  return m_vecRows[static_cast<size_t>(index)];
}

int64_t CDV_VrimControlLayersUI::RowOf(const CDV_VrimObject* object) const
{
  // Searches the rows as they stand, without refreshing them. An object inside a collapsed
  // container has no row and gives -1.
  const auto it = std::find(m_vecRows.begin(), m_vecRows.end(), object);
  return it == m_vecRows.end() ? -1 : static_cast<int64_t>(it - m_vecRows.begin());
}

int64_t CDV_VrimControlLayersUI::CountRowsBelow(int64_t offset, bool rebuild)
{
  if (rebuild)
  {
    m_nStale = 0;
    RebuildRows(Page());
  }
  const int64_t height = GetContentHeight();
  if (offset >= height)
    return 0;
  // A negative offset counts as 0. The division rounds up, so a rest of 1 already counts as a
  // whole row.
  const int64_t rest = height - std::max<int64_t>(offset, 0);
  return (rest + kVrimLayerRowHeight - 1) / kVrimLayerRowHeight;
}

void CDV_VrimControlLayersUI::RebuildRows(CDV_VrimPage* page)
{
  m_vecRows.clear();
  CDV_VrimObject* root = page ? page->GetRoot() : nullptr;
  if (!root)
    return;
  // The root gets no row. Children are walked from last to first, so the last child is the top row
  // and the row below a sibling is the one with the lower index; MoveSelectionTo depends on this
  // order.
  for (auto it = root->m_vecChildren.rbegin(); it != root->m_vecChildren.rend(); ++it)
    AddRow(*it);
}

void CDV_VrimControlLayersUI::AddRow(CDV_VrimObject* object)
{
  if (!object)
    return;
  // A container's row comes directly before the rows of its children. ComputeDropPosition reads
  // the possible levels off two neighbouring rows because of this.
  m_vecRows.push_back(object);
  if (IsLayerContainer(object) && object->m_bExpanded == 1)
    for (auto it = object->m_vecChildren.rbegin(); it != object->m_vecChildren.rend(); ++it)
      AddRow(*it);
}

void CDV_VrimControlLayersUI::ReportSelection(int64_t flags)
{
  CDV_VrimPage* page = Page();
  if (m_pWorkspace && page)
    m_pWorkspace->OnSelectionChanged(page->GetSelection(), flags);
}

void CDV_VrimControlLayersUI::SelectObject(CDV_VrimObject* object)
{
  CDV_VrimPage* page = Page();
  if (!object || !page || !page->GetSelection())
    return;
  // A hidden object is not selected, but the old selection is still cleared and the change
  // reported.
  page->DeselectAll();
  if (object->IsVisible())
    page->GetSelection()->AddObject(object, false, false);
  ReportSelection(1);
  m_pWorkspace->RedrawMat(0);
}

void CDV_VrimControlLayersUI::AddRowToSelection(int64_t row)
{
  CDV_VrimPage* page = Page();
  CDV_VrimObject* object = GetRow(row);
  if (!page || !object || !page->GetSelection())
    return;
  CDV_VrimSelection* selection = page->GetSelection();
  // A row outside the selection replaces it, while a row already inside keeps the other selected
  // objects.
  if (!selection->Contains(object))
    page->DeselectAll();
  selection->AddObject(object, false, false);
  ReportSelection(0);
}

void CDV_VrimControlLayersUI::ClearSelectionAndReport()
{
  CDV_VrimPage* page = Page();
  if (!page)
    return;
  page->DeselectAll();
  ReportSelection(1);
}

void CDV_VrimControlLayersUI::ChooseLayerColor(CDV_VrimObject* object)
{
  DV_ColorButtonChooser chooser = GetColorButtonChooser();
  if (!chooser || !object || !m_pWorkspace)
    return;
  CDV_Color color = object->m_clrLayer.Get();
  // Asked before the undo step is opened, so cancelling the chooser leaves no step behind.
  if (!chooser(color, m_pWorkspace->GetHostWindow()))
    return;
  // The clicked object only supplies the starting colour. The chosen one goes to its top-level
  // ancestor and everything below that, so a whole top-level layer shares one colour.
  CDV_VrimObject* top = object->GetTopLevelAncestor();
  if (!top)
    top = object;
  const CDV_String name(kLayerListUndoColor);
  RunObjectCommand(*m_pWorkspace, name.GetBuffer(), kDV_CommandItemMode, kDV_CommandNoRefresh, nullptr,
                   [&](CDV_UndoAction* action) {
                     // Added before the colour is set, so that it holds the old values.
                     action->AddItem(new CDV_UndoActionItem_Vrim_EditObjectLayerAttributes(top, 0xFFFF));
                     // Recording the values before is no change; the same colour again is none.
                     ResetObjectChangeCounter();
                     if (CDV_Color(top->m_clrLayer.Get()).ToARGB() != CDV_Color(color).ToARGB())
                       top->SetLayerColorRecursive(color);
                   });
  RefreshView();
  m_pWorkspace->RedrawMat(0);
}

void CDV_VrimControlLayersUI::DeleteEmptyText(CDV_VrimObject* text)
{
  CDV_VrimPage* page = Page();
  const CDV_String name(kLayerListUndoDeleteText);
  RunObjectCommand(*m_pWorkspace, name.GetBuffer(), kDV_CommandItemMode, kDV_CommandNoRefresh, nullptr,
                   [&](CDV_UndoAction* action) { page->DeleteObject(text, nullptr, action); });
  // The rows still contain the pointer to the deleted text, so they have to be rebuilt before
  // anything reads them again.
  InvalidateRows();
}

int64_t CDV_VrimControlLayersUI::OnMouseDown(int64_t x, int64_t y, uint64_t modifiers)
{
  m_bPressAdded = false;
  CDV_VrimPage* page = Page();
  if (!page)
    return 0;
  // The scroll offset is already a row number, so only y is divided by the row height. A press
  // above the list or past the last row finds no object.
  CDV_VrimObject* object = y >= 0 ? GetRow(GetFirstVisibleRow() + y / kVrimLayerRowHeight) : nullptr;
  // Pressing a text without children deletes it as an undo step. The press then goes on as one on
  // the empty area and clears the selection.
  if (object && object->IsText() && object->GetChildCount() == 0)
  {
    DeleteEmptyText(object);
    object = nullptr;
  }
  if (object)
  {
    CDV_VrimSelection* selection = page->GetSelection();
    // The eye, lock and colour columns return before m_press.Begin, so no drag can start from
    // them.
    if (x >= kVrimLayerEyeLeft && x <= kVrimLayerEyeRight)
    {
      object->SetVisible(!object->IsVisible());
      // Hiding any object clears the whole selection, not just that object; locking below does the
      // same.
      if (!object->IsVisible())
        ClearSelectionAndReport();
      RefreshView();
      m_pWorkspace->RedrawMat(0);
      return 1;
    }
    if (x >= kVrimLayerLockLeft && x <= kVrimLayerLockRight)
    {
      object->SetLocked(!object->IsLocked());
      if (object->IsLocked())
        ClearSelectionAndReport();
      RefreshView();
      m_pWorkspace->RedrawMat(0);
      return 1;
    }
    if (x >= kVrimLayerColorLeft && x <= kVrimLayerColorRight)
    {
      // Folders are drawn without a swatch, so a press there is taken but opens nothing.
      if (!object->IsFolderKind())
        ChooseLayerColor(object);
      return 1;
    }
    if (x < kVrimLayerLeftColumn)
    {
      RefreshView();
      return 0;
    }
    const bool shift = (modifiers & kDV_ModifierShift) != 0;
    // An unselected row is selected at once so that it can be dragged with the same press. A
    // selected row leaves the selection alone, which lets several rows be dragged together;
    // OnMouseUp narrows it if no drag follows.
    if (!object->IsSelected() && selection)
    {
      if (!shift)
        page->DeselectAll();
      selection->AddObject(object, shift, false);
      ReportSelection(1);
      m_pWorkspace->RedrawMat(0);
      // Tells the release that this press has already added the row, so that a shift click does
      // not pass it to AddObject a second time.
      m_bPressAdded = true;
    }
    const int64_t p = PreviewLeft(object->GetDepth());
    // The same 16 wide box, starting 30 right of the preview's left edge, in which DrawRow puts
    // the arrow. The two have to be changed together.
    if (IsLayerContainer(object) && x > p + 30 && x < p + 46)
    {
      // Only the value 1 counts as open, so any other value opens on the first press.
      object->m_bExpanded = object->m_bExpanded == 1 ? 0 : 1;
      InvalidateRows();
      if (m_pLayers)
        m_pLayers->UpdateScrollRange();
      RefreshView();
      return 1;
    }
    RefreshView();
    m_pPressed = object;
    m_press.Begin(x, y);
    return 0;
  }
  ClearSelectionAndReport();
  m_pPressed = nullptr;
  RefreshView();
  m_pWorkspace->RedrawMat(0);
  return 0;
}

int64_t CDV_VrimControlLayersUI::OnMouseDragged(int64_t x, int64_t y, uint64_t /*modifiers*/)
{
  if (m_press.m_nState == kDV_LayerPressIdle)
    return 0;
  if (m_press.Move(x, y) != kDV_LayerPressDragging)
    return 0;
  // The position is kept in members because the release moves to the last one computed here and
  // does not look at its own coordinates.
  ComputeDropPosition(x, y, m_nDropRow, m_nDropDepth);
  m_press.m_nDropRow = m_nDropRow;
  m_press.m_nDropLevel = m_nDropDepth;
  m_press.m_nVisibleDropRow = m_nDropRow - GetFirstVisibleRow();
  SetOverlayMode(true);
  return 1;
}

int64_t CDV_VrimControlLayersUI::OnMouseUp(int64_t /*x*/, int64_t /*y*/, uint64_t modifiers)
{
  const int32_t state = m_press.End();
  CDV_VrimPage* page = Page();
  // A press that never became a drag is a click. Without shift it leaves just the pressed row
  // selected, which is how a multiple selection shrinks to one row; with shift the row goes to
  // AddObject unless the press added it.
  if (state == kDV_LayerPressPressed && m_pPressed && page && m_pPressed->IsSelected())
  {
    CDV_VrimSelection* selection = page->GetSelection();
    if ((modifiers & kDV_ModifierShift) != 0)
    {
      if (!m_bPressAdded && selection)
        selection->AddObject(m_pPressed, true, false);
    }
    else if (selection)
    {
      page->DeselectAll();
      selection->AddObject(m_pPressed, false, false);
    }
    ReportSelection(1);
    m_pWorkspace->RedrawMat(0);
  }
  else if (state == kDV_LayerPressDragging)
  {
    // The overlay must end before the move: while it is on, OnDraw shows the marker picture and
    // does not draw the rows anew.
    SetOverlayMode(false);
    MoveSelectionTo(m_nDropRow, m_nDropDepth);
  }
  m_pPressed = nullptr;
  return 0;
}

int64_t CDV_VrimControlLayersUI::OnDoubleClick(int64_t x, int64_t y, uint64_t /*modifiers*/)
{
  if (x <= kVrimLayerLeftColumn || y < 0)
    return 0;
  CDV_VrimObject* object = GetRow(GetFirstVisibleRow() + y / kVrimLayerRowHeight);
  // Further left lie the preview and most of the arrow, where two quick presses should fold and
  // unfold rather than open the properties.
  if (!object || x <= PreviewLeft(object->GetDepth()) + 42)
    return 0;
  // Drops the press begun by the second click, so that its release neither changes the selection
  // nor moves anything.
  m_press.End();
  if (m_pLayers)
    m_pLayers->ShowLayerProperties(object);
  else if (m_pWorkspace)
    m_pWorkspace->OnLayerProperties(object);
  return 1;
}

bool CDV_VrimControlLayersUI::OnKeyDown(uint32_t character, uint64_t modifiers)
{
  // Keys go to the mat view, so they act there as if it had been typed into. Without a view the
  // key is reported as not handled.
  CDV_VrimControlMatUI* view = m_pWorkspace ? m_pWorkspace->GetMatView() : nullptr;
  return view && view->OnKeyPressed(character, modifiers);
}

void CDV_VrimControlLayersUI::ComputeDropPosition(int64_t x, int64_t y, int64_t& row, int64_t& depth)
{
  const int64_t count = GetRowCount();
  const int64_t yy = std::max<int64_t>(y, 0);
  row = GetFirstVisibleRow() + yy / kVrimLayerRowHeight;
  // The drop goes to the nearest row boundary: the upper half of row 3 gives 3, the lower half
  // gives 4. A value equal to the row count means after the last row.
  if (yy % kVrimLayerRowHeight >= kVrimLayerRowHeight / 2)
    ++row;
  row = std::clamp<int64_t>(row, 0, count);
  CDV_VrimObject* below = GetRow(row);
  CDV_VrimObject* above = row > 0 ? GetRow(row - 1) : nullptr;
  // The row below sets the shallowest level, because it has to stay where it is in the tree. The
  // extra levels come from the row above: with depth 2 above and depth 0 below, 0 to 2 are
  // possible; under a last row that is a container of depth 1, also 0 to 2.
  const int64_t minimum = below ? below->GetDepth() : 0;
  int64_t extra = 0;
  if (!above)
    extra = 0;
  else if (!below)
    extra = above->GetDepth() + (IsLayerContainer(above) ? 1 : 0);
  else if (above->GetDepth() > below->GetDepth())
    extra = above->GetDepth() - below->GetDepth();
  else if (IsEmptyOrCollapsedLayer(above))
    extra = 1;
  // The horizontal position asks for a level, which is then held inside the range: with a minimum
  // of 1 and one extra level, asking for 4 gives 2.
  int64_t d = (x - kVrimLayerLeftColumn - 32) / kVrimLayerIndent;
  d = std::max(d, minimum);
  if (d < 1)
    d = 0;
  depth = std::min(d, minimum + extra);
}

int CDV_VrimControlLayersUI::MoveSelectionTo(int64_t row, int64_t depth)
{
  CDV_VrimPage* page = Page();
  if (!page || !page->GetRoot() || !page->GetSelection() || page->GetSelection()->IsEmpty())
    return m_nDropStatus = kVrimLayerDropNoPosition;
  CDV_VrimObject* above = row > 0 ? GetRow(row - 1) : nullptr;
  CDV_VrimObject* below = GetRow(row);
  CDV_VrimObject* target = nullptr;
  CDV_VrimObject* reference = nullptr;
  if (above && depth == above->GetDepth() + 1 && IsEmptyOrCollapsedLayer(above))
  {
    target = above;
    // Going into a closed container puts the objects in front of its present rows; its last child
    // is its top row, so that is the one they must end up above.
    reference = above->GetChildCount() > 0 ? above->m_vecChildren.back() : nullptr;
  }
  else
  {
    // The new parent lies one level above the drop depth: a drop at depth 1 under a row of depth 2
    // takes that row's ancestor at depth 0.
    target = depth <= 0 || !above ? page->GetRoot() : LayerAncestorAtDepth(above, depth - 1);
    // LayerAncestorAtDepth may stop at a shallower object, which would put the objects on a level
    // that was not asked for.
    if (target && target->GetDepth() != depth - 1 && target->m_nKind != kVrimKindRoot)
      target = nullptr;
    if (target && target != page->GetRoot() && !IsLayerContainer(target))
      target = nullptr;
    // The row below serves as reference only when it is a child of the target. Otherwise the
    // reference stays null, as when dropping after the target's last row.
    if (target && below && below->GetParent() == target)
      reference = below;
  }
  if (!target)
    return m_nDropStatus = kVrimLayerDropNoPosition;
  // Moving a container into itself or one of its descendants would cut that branch off from the
  // root.
  if (target->m_nKind != kVrimKindRoot && IsInsideSelectedLayer(target))
    return m_nDropStatus = kVrimLayerDropIntoItself;
  // A selected reference moves along and cannot mark a place. The next unselected sibling with a
  // lower index, the next one down in the list, takes over; with none left the reference is null.
  if (reference && reference->IsSelected())
  {
    CDV_VrimObject* walk = reference;
    reference = nullptr;
    for (int64_t i = target->IndexOfChild(walk) - 1; i >= 0; --i)
    {
      CDV_VrimObject* sibling = target->m_vecChildren[static_cast<size_t>(i)];
      if (!sibling->IsSelected())
      {
        reference = sibling;
        break;
      }
    }
  }
  // A copy of the list, taken before the move, because it is walked again after the tree has
  // changed.
  const std::vector<CDV_VrimObject*> moving = page->GetSelection()->GetObjects();
  const bool takesColor = target->m_nKind != kVrimKindRoot && !target->IsFolderKind();
  const CDV_Color color = target->m_clrLayer.Get();
  const CDV_String name(kVrimUndoMoveLayers);
  RunObjectCommand(*m_pWorkspace, name.GetBuffer(), kDV_CommandPageMode, kDV_CommandNoRefresh, nullptr,
                   [&](CDV_UndoAction*) {
                     // Parent and index of each object before the move, compared afterwards to
                     // tell whether anything really changed place.
                     std::vector<std::pair<CDV_VrimObject*, int64_t>> before;
                     for (CDV_VrimObject* object : moving)
                       before.emplace_back(object->GetParent(), object->GetParent()->IndexOfChild(object));
                     page->MoveSelectedInto(target, reference);
                     if (takesColor)
                       for (CDV_VrimObject* object : moving)
                         if (object->GetParent() == target)
                           object->SetLayerColorRecursive(color);
                     page->UpdateRoot();
                     // Any object in another place is a change of the page.
                     for (size_t i = 0; i < moving.size(); ++i)
                     {
                       CDV_VrimObject* parent = moving[i]->GetParent();
                       // A new index under the same parent counts as well, so reordering siblings
                       // is a change. One moved object is enough, hence the break.
                       if (parent != before[i].first || (parent && parent->IndexOfChild(moving[i]) != before[i].second))
                       {
                         AddObjectChanges(1);
                         break;
                       }
                     }
                   });
  InvalidateRows();
  ReportSelection(1);
  m_pWorkspace->RedrawMat(0);
  m_pWorkspace->RefreshLayers(0);
  RefreshView();
  return m_nDropStatus = kVrimLayerDropOk;
}

// ---------------------------------------------------------------------------------------------
// CDV_VrimControlLayers
// ---------------------------------------------------------------------------------------------

CDV_VrimControlLayers::CDV_VrimControlLayers(CDV_VrimSectionsHost* workspace) : CDV_VrimControlLayersUI(workspace) {}

CDV_VrimControlLayers::~CDV_VrimControlLayers() = default;

void CDV_VrimControlLayers::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kVrimLayerViewPeerClass, view);
}

bool CDV_VrimControlLayers::OnInit()
{
  if (m_pScrollView)
    m_pScrollView->SetVerticalLineStep(kVrimLayerRowHeight);
  InitLayout();
  return true;
}

// Also runs again when OnDraw finds a new width, because the surfaces depend on it.
void CDV_VrimControlLayers::InitLayout()
{
  m_bLayoutDone = true;
  m_iconSingle.LoadFile("layer_single.png", 0);
  m_iconFolder.LoadFile("layer_folder.png", 0);
  m_iconFolderOpen.LoadFile("layer_folder_open.png", 0);
  m_iconGroup.LoadFile("layer_folderG.png", 0);
  m_iconGroupOpen.LoadFile("layer_folderG_open.png", 0);
  m_iconText.LoadFile("layer_text.png", 0);
  m_iconArrow.LoadFile("layer_arrow.png", 0);
  m_iconArrowOpen.LoadFile("layer_arrow2.png", 0);
  m_iconEye.LoadFile("layer_eye3.png", 0);
  m_iconLock.LoadFile("layer_lock2.png", 0);
  DV_RECT visible{0, 0, 0, 0};
  GetVisibleRect(visible);
  // While the view has no width yet, the former list width stays in use.
  if (visible.right - visible.left > 0)
    m_nListWidth = visible.right - visible.left;
  m_nVisibleHeight = std::max<int64_t>(visible.bottom - visible.top, 0);
  // No valid height equals 0, so this forces EnsureSurfaces to make both surfaces anew.
  m_nSurfaceHeight = 0;
  EnsureSurfaces(1000);
}

void CDV_VrimControlLayers::EnsureSurfaces(int64_t height)
{
  // The picture is handed over at its own size: the surfaces are as high as the visible area.
  height = std::max<int64_t>(m_nVisibleHeight, 1);
  // Only the main surface is tested; the overlay is always created along with it at the same size.
  if (height == m_nSurfaceHeight && m_dcMain.IsValid() && m_dcMain.GetWidth() == std::max<int64_t>(m_nListWidth, 1))
    return;
  m_nSurfaceHeight = height;
  m_dcMain.Create(std::max<int64_t>(m_nListWidth, 1), m_nSurfaceHeight, kLayerListSurfaceKind);
  m_dcOverlay.Create(std::max<int64_t>(m_nListWidth, 1), m_nSurfaceHeight, kLayerListSurfaceKind);
  CDV_FontInfo font;
  font.SetSize(10);
  // The overlay needs no font: it receives the finished rows as a picture and adds only lines and
  // a circle.
  m_dcMain.SetFont(font);
}

int64_t CDV_VrimControlLayers::OnSize(int64_t /*width*/, int64_t /*height*/)
{
  Refresh(true);
  return 0;
}

void CDV_VrimControlLayers::GetContentSize(int64_t& width, int64_t& height)
{
  width = m_nListWidth;
  // The height is a number of rows, the same unit as the scroll offset.
  height = GetRowCount();
}

void CDV_VrimControlLayers::ScrollTo(int64_t x, int64_t y)
{
  CDV_ControlScrollViewContent::ScrollTo(x, y);
  // The surface holds just the rows on screen, so each scroll step needs them drawn again.
  Refresh(true);
}

void CDV_VrimControlLayers::Refresh(bool redraw)
{
  m_bOverlay = false;
  if (redraw)
    Redraw();
}

void CDV_VrimControlLayers::SetOverlayMode(bool on)
{
  m_bOverlay = on;
  // The marker is drawn over the rows as last painted, so it has to be ready before the redraw
  // shows the overlay.
  if (on)
    DrawDropMarker();
  Redraw();
}

int64_t CDV_VrimControlLayers::GetFirstVisibleRow()
{
  int64_t x = 0, y = 0;
  GetScrollOffset(x, y);
  return std::max<int64_t>(y, 0);
}

void CDV_VrimControlLayers::FitDocumentView()
{
  // The view's height follows the rows as the page has them now: rows are otherwise rebuilt
  // only while the view draws, and a view of no rows is never drawn.
  m_nStale = 0;
  RebuildRows(Page());
  if (m_pScrollView)
    m_pScrollView->FitDocumentView();
}

void CDV_VrimControlLayers::OnDraw(CDV_NativeGraphicsContext context)
{
  if (!m_bLayoutDone)
    InitLayout();
  DV_RECT visible{0, 0, 0, 0};
  GetVisibleRect(visible);
  const int64_t width = visible.right - visible.left;
  if (width > 0 && width != m_nListWidth)
  {
    m_nListWidth = width;
    InitLayout();
  }
  // A job's worker may be changing the page: the rows drawn last stay until it has ended (the
  // job's end refreshes the panel).
  const bool held = m_pWorkspace && m_pWorkspace->IsBackgroundJobRunning();
  if (!m_bOverlay && !held)
    DrawRows();
  // Nothing has been painted yet and the page may not be read now, so the view stays empty for the
  // moment.
  if (held && !(m_bOverlay ? m_dcOverlay : m_dcMain).IsValid())
    return;
  // The surface holds the visible rows; the view is the scroll view's document, so the picture
  // goes where the visible area starts.
  CDV_DrawContext& surface = m_bOverlay ? m_dcOverlay : m_dcMain;
  surface.DrawToCGContextAt(context, 0.0, static_cast<double>(GetFirstVisibleRow() * kVrimLayerRowHeight));
}

void CDV_VrimControlLayers::DrawRows()
{
  m_nStale = 0;
  RebuildRows(Page());
  DV_RECT visible{0, 0, 0, 0};
  GetVisibleRect(visible);
  m_nVisibleHeight = std::max<int64_t>(visible.bottom - visible.top, 0);
  const int64_t count = static_cast<int64_t>(m_vecRows.size());
  const int64_t visibleRows = (m_nVisibleHeight + kVrimLayerRowHeight - 1) / kVrimLayerRowHeight;
  int64_t first = GetFirstVisibleRow();
  // The list has become shorter than the scroll position, so it goes back by one screen: first row
  // 12, 10 rows and 5 on screen give 7, and rows 7 to 9 are drawn.
  if (first > 0 && first >= count)
  {
    first = std::max<int64_t>(first - visibleRows, 0);
    if (m_pScrollView)
      m_pScrollView->ScrollToClamped(0, first);
  }
  // Never below zero, even when the first row still lies past the end after stepping back.
  const int64_t onScreen = std::max<int64_t>(std::min(visibleRows, count - first), 0);
  int64_t needed = onScreen * kVrimLayerRowHeight;
  if (needed < m_nVisibleHeight)
    needed = m_nVisibleHeight + 200;
  EnsureSurfaces(needed);
  if (!m_dcMain.IsValid())
    return;
  m_dcMain.FillAll(kVrimLayerListBackground);
  for (int64_t i = 0; i < onScreen; ++i)
  {
    // Positions count from the top of the surface, not of the list; OnDraw adds the scrolled
    // distance when it places the picture.
    const int64_t top = i * kVrimLayerRowHeight;
    DrawRow(m_vecRows[static_cast<size_t>(first + i)], DV_RECT{0, top, m_nListWidth, top + kVrimLayerRowHeight});
  }
  // A changed row count changes the height of the scrolled document. The position is set again
  // after the fit so that the first row on screen stays the one just drawn.
  if (count != m_nLastRowCount)
  {
    m_nLastRowCount = count;
    if (m_pScrollView)
    {
      m_pScrollView->FitDocumentView();
      m_pScrollView->ScrollToClamped(0, first);
    }
  }
}

void CDV_VrimControlLayers::DrawRowBackground(const DV_RECT& row, bool selected)
{
  CDV_DrawContext& dc = m_dcMain;
  dc.FillRect(row, selected ? kVrimLayerRowSelected : kVrimLayerRowNormal);
  dc.FillRect(DV_RECT{row.left, row.bottom - 1, row.right, row.bottom}, kLayerListRowLine);
  // The left column: a light top and left edge, a dark right and bottom edge.
  dc.FillRect(DV_RECT{row.left, row.top, row.left + kVrimLayerLeftColumn, row.top + 1}, kLayerListColumnLight);
  dc.FillRect(DV_RECT{row.left, row.top, row.left + 1, row.bottom}, kLayerListColumnLight);
  dc.FillRect(DV_RECT{row.left + kVrimLayerLeftColumn - 1, row.top, row.left + kVrimLayerLeftColumn, row.bottom},
              kLayerListColumnDark);
  // Drawn after the row line, so the left column keeps its own dark bottom edge.
  dc.FillRect(DV_RECT{row.left, row.bottom - 1, row.left + kVrimLayerLeftColumn, row.bottom}, kLayerListColumnDark);
  dc.FillRect(DV_RECT{row.left + kVrimLayerLeftColumn, row.top, row.left + kVrimLayerLeftColumn + 1, row.bottom},
              kLayerListBlack);
  const int64_t middle = (row.top + row.bottom) / 2;
  // Small crosses, 3 by 3, in the eye and lock columns. DrawRow puts the icons over them, so they
  // mark the place to press when an object is hidden or unlocked.
  for (const int64_t cx : {int64_t(12), int64_t(28)})
  {
    dc.FillRect(DV_RECT{row.left + cx - 1, middle, row.left + cx + 2, middle + 1}, kLayerListBlack);
    dc.FillRect(DV_RECT{row.left + cx, middle - 1, row.left + cx + 1, middle + 2}, kLayerListBlack);
  }
}

void CDV_VrimControlLayers::DrawRow(CDV_VrimObject* object, const DV_RECT& row)
{
  CDV_DrawContext& dc = m_dcMain;
  DrawRowBackground(row, object->IsSelected());
  const int64_t middle = (row.top + row.bottom) / 2;
  if (object->IsVisible())
    dc.DrawIcon(m_iconEye, kVrimLayerEyeLeft, middle - 8, 16, 16);
  if (object->IsLocked())
    dc.DrawIcon(m_iconLock, 22, middle - 8, 16, 16);
  if (!object->IsFolderKind())
  {
    const DV_RECT swatch{40, row.top + 4, 48, row.bottom - 4};
    dc.FillRect(swatch, object->m_clrLayer.Get());
    dc.FrameRect(swatch, kLayerListBlack);
  }
  const int64_t depth = object->GetDepth();
  const int64_t p = PreviewLeft(depth);
  object->DrawPreviewAt(&dc, static_cast<double>(p), static_cast<double>(row.top + 3), kVrimLayerPreviewSize,
                        kVrimLayerPreviewSize);
  // The offsets 30 for the arrow and 42 for the start of the double-click area in the mouse
  // methods rest on this layout.
  const int64_t box = p + 30;
  const bool open = object->m_bExpanded == 1;
  CDV_Icon* icon = &m_iconSingle;
  // Tested before the general container case, so that a group gets its own icons even if it counts
  // as a container.
  if (object->m_nKind == kVrimKindGroup)
  {
    dc.DrawIcon(open ? m_iconArrowOpen : m_iconArrow, box, middle - 8, 16, 16);
    icon = open ? &m_iconGroupOpen : &m_iconGroup;
  }
  else if (IsLayerContainer(object))
  {
    dc.DrawIcon(open ? m_iconArrowOpen : m_iconArrow, box, middle - 8, 16, 16);
    icon = open ? &m_iconFolderOpen : &m_iconFolder;
  }
  else if (object->IsText())
  {
    icon = &m_iconText;
  }
  dc.DrawIcon(*icon, box + 16, middle - 8, 16, 16);
  // The name starts 66 right of the preview's left edge (30 + 32 + 4), and 4 more are kept free at
  // the right end of the row.
  const int64_t textLeft = box + 32 + 4;
  dc.SetColor(kLayerListBlack);
  dc.DrawText(ElidedLayerName(dc, object->m_strName, row.right - textLeft - 4), textLeft, row.bottom - 12);
}

void CDV_VrimControlLayers::DrawDropMarker()
{
  if (!m_dcMain.IsValid() || !m_dcOverlay.IsValid())
    return;
  // The marker goes onto a copy, so the rows stay unmarked and each drag step can start from them
  // again.
  m_dcMain.BlitTo(m_dcOverlay, 0, 0, 0, 0, static_cast<double>(m_dcMain.GetWidth()),
                  static_cast<double>(m_dcMain.GetHeight()));
  // The drop row counts from the top of the list: row 7 with row 5 first on screen puts the line
  // two row heights down.
  const double y = static_cast<double>(kVrimLayerRowHeight * (m_nDropRow - GetFirstVisibleRow()));
  const double x = static_cast<double>(kVrimLayerLeftColumn + 32 + 32 * m_nDropDepth);
  m_dcOverlay.SetLineWidth(1);
  m_dcOverlay.SetColor(kLayerListBlack);
  m_dcOverlay.MoveTo(x, y);
  m_dcOverlay.LineTo(400, y);
  m_dcOverlay.Stroke(0);
  m_dcOverlay.AddCircle(x, y, 2);
  // The dot is black for a drop at the top level and white inside a container, so the two can be
  // told apart by more than the indent.
  m_dcOverlay.SetColor(m_nDropDepth == 0 ? kLayerListBlack : kLayerListWhite);
  m_dcOverlay.Fill(1);
  m_dcOverlay.SetColor(kLayerListBlack);
  m_dcOverlay.Stroke(0);
}

// ---------------------------------------------------------------------------------------------
// CDV_VrimControlLayerHeader
// ---------------------------------------------------------------------------------------------

namespace {
constexpr int kLayerHeaderCaption = 1239;
constexpr uint32_t kLayerHeaderUpper = 0x878787u;
constexpr uint32_t kLayerHeaderLower = 0x969696u;
constexpr uint32_t kLayerHeaderOutline = 0x646464u;
}  // namespace

CDV_VrimControlLayerHeader::CDV_VrimControlLayerHeader(CDV_VrimLayersUI* layers) : m_pLayers(layers) {}

CDV_VrimControlLayerHeader::~CDV_VrimControlLayerHeader() = default;

void CDV_VrimControlLayerHeader::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kVrimLayerHeaderPeerClass, view);
}

bool CDV_VrimControlLayerHeader::OnInit()
{
  m_iconEye.LoadFile("layer_eye3.png", 0);
  m_iconLock.LoadFile("layer_lock2.png", 0);
  GetClientSize(m_nWidth, m_nHeight);
  Render();
  return true;
}

void CDV_VrimControlLayerHeader::Render()
{
  int64_t width = 0, height = 0;
  // Falls back to the size last known when the view gives none; without any size nothing is drawn.
  if (!GetClientSize(width, height) || width <= 0 || height <= 0)
    width = m_nWidth, height = m_nHeight;
  if (width <= 0 || height <= 0)
    return;
  // The bitmap is made only for a new size, and the font has to be set again on the new one.
  if (!m_dc.IsValid() || width != m_nWidth || height != m_nHeight)
  {
    m_nWidth = width, m_nHeight = height;
    m_dc.Create(width, height, kLayerListSurfaceKind);
    CDV_FontInfo font;
    font.SetSize(11);
    m_dc.SetFont(font);
  }
  m_dc.FillRect(DV_RECT{0, 0, width, height / 2}, kLayerHeaderUpper);
  m_dc.FillRect(DV_RECT{0, height / 2, width, height}, kLayerHeaderLower);
  m_dc.DrawIcon(m_iconEye, 6, height / 2 - 8, 16, 16);
  m_dc.DrawIcon(m_iconLock, 24, height / 2 - 8, 14, 16);
  m_dc.SetColor(kLayerListBlack);
  const CDV_String caption(kLayerHeaderCaption);
  // The caption starts at 72 and ends at 272 at the latest: a width of 300 leaves it 200, a width
  // of 150 leaves 78, and a longer text is cut with dots.
  m_dc.DrawText(ElidedLayerName(m_dc, caption, std::min<int64_t>(272, width) - 72), 72, height / 2 + 4);
  m_dc.FrameRect(DV_RECT{0, 0, width, height}, kLayerHeaderOutline);
}

void CDV_VrimControlLayerHeader::OnDraw(CDV_NativeGraphicsContext context)
{
  // Painted on each draw, so a resized header gets its new bitmap here without a size handler.
  Render();
  if (m_dc.IsValid())
    m_dc.DrawToCGContext(context, m_nWidth, m_nHeight);
}
