/*
 * Shows material preset groups and their layers as one scrolling list of rows, sharing its
 * painting and drop arithmetic with the colour list. The rows are a flat list rebuilt from the
 * collection before painting, pressing and dropping, so that an index meets current data. Pressing
 * a row selects it and informs the selection target; in the icon area it also switches the row on
 * or off. A drag is measured in rows and turned into a group move on release.
 */
#include "cutjob/settings/internal/CDV_VrimControlCutLayers.h"

#include <algorithm>
#include <cstdlib>

#include "cutjob/settings/internal/CDV_VrimControlCutColors.h"
#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "document/objects/CDV_VrimObjectsInRect.h"
#include "ui/CDV_FontInfo.h"

namespace
{
constexpr const char* kLayersPeerClass = "CDVNS_VrimCutLayersNSViewControl_Impl";
constexpr uint32_t kLayersBlack = 0x000000;
constexpr uint32_t kLayersWhite = 0xFFFFFF;

// The group a row belongs to (itself for a group row).
const CDV_VrimCutMaterialPresetGroup* GroupOf(const CDV_VrimCutMaterialPresetGroup* row)
{
  // Climbs to the row without a parent; null comes back as null.
  while (row != nullptr && row->m_pParent != nullptr)
    row = row->m_pParent;
  return row;
}
}  // namespace

CDV_VrimControlCutLayers::CDV_VrimControlCutLayers(CDV_VrimCutSettings2Dialog* dialog) : m_pDialog(dialog) {}

CDV_VrimControlCutLayers::~CDV_VrimControlCutLayers()
{
  ReleaseNative();
}

void CDV_VrimControlCutLayers::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kLayersPeerClass, view);
}

bool CDV_VrimControlCutLayers::OnInit()
{
  m_nDragState = 0;
  m_nRowHeight = kRowHeight;
  if (m_pScrollView != nullptr)
    m_pScrollView->SetVerticalLineStep(kRowHeight);
  m_nFirstVisibleRow = 0;
  m_bIconLoaded = m_CutIcon.LoadFile("layer_cut.png", 0);
  CDV_VrimControlCutColors::EnsureContext(m_Main, kContentWidth, 1000);
  CDV_VrimControlCutColors::EnsureContext(m_Overlay, kContentWidth, 1000);
  // The normal and the selected row background, ready for copying.
  CDV_VrimControlCutColors::EnsureContext(m_Template, 600, kRowHeight * 2);
  CDV_VrimControlCutColors::DrawRowFrame(m_Template, DV_RECT{0, 0, 600, kRowHeight}, false, kTextColumn);
  CDV_VrimControlCutColors::DrawRowFrame(m_Template, DV_RECT{0, kRowHeight, 600, 2 * kRowHeight}, true, kTextColumn);
  return true;
}

void CDV_VrimControlCutLayers::GetContentSize(int64_t& width, int64_t& height)
{
  width = kContentWidth;
  height = GetTotalHeight() / m_nRowHeight;
}

void CDV_VrimControlCutLayers::AttachScrollView(CDV_ControlScrollView* scrollView)
{
  CDV_ControlScrollViewContent::AttachScrollView(scrollView);
  if (scrollView != nullptr)
    scrollView->SetVerticalLineStep(kRowHeight);
}

void CDV_VrimControlCutLayers::ScrollTo(int64_t x, int64_t y)
{
  CDV_ControlScrollViewContent::ScrollTo(x, y);
  HideOverlay(true);
}

void CDV_VrimControlCutLayers::Refresh(bool redraw)
{
  if (redraw)
    HideOverlay(true);
}

void CDV_VrimControlCutLayers::SetGroups(CDV_VrimCutByMaterialPreset::CUT_MATERIAL_PRESET_GROUPS* groups)
{
  m_pGroups = groups;
  // Rebuilt at once, so that no row pointer of the former collection stays in the list.
  RefreshRows();
  if (m_pScrollView != nullptr)
    m_pScrollView->SetScrollOffset(0, 0);
}

int64_t CDV_VrimControlCutLayers::GetRowCount() const
{
  if (m_pGroups == nullptr)
    return 0;
  // Asks the collection itself, so the count is current even when the row list has not been
  // rebuilt.
  return m_pGroups->GetGroupCount() + m_pGroups->GetMemberCount();
}

int64_t CDV_VrimControlCutLayers::GetRowsBelow(int64_t y) const
{
  const int64_t total = GetTotalHeight();
  if (y >= total)
    return 0;
  // Rounds up so that a partly covered row counts: 300 in all, y 220 and rows of 30 give 3.
  return (total - y + m_nRowHeight - 1) / m_nRowHeight;
}

void CDV_VrimControlCutLayers::RefreshRows()
{
  m_vRows.clear();
  if (m_pGroups != nullptr)
    m_pGroups->GetRows(m_vRows, false);
}

CDV_VrimCutMaterialPresetGroup* CDV_VrimControlCutLayers::RowAt(int64_t x, int64_t y, int64_t& index)
{
  (void)x;
  int64_t scrollX = 0, first = 0;
  GetScrollOffset(scrollX, first);
  // `index` is set even when no row is returned: -1 above the list, or a number past the last row
  // below it. The rows are those of the last `RefreshRows`, so the caller refreshes first.
  index = y < 0 ? -1 : first + y / m_nRowHeight;
  if (index < 0 || index >= static_cast<int64_t>(m_vRows.size()))
    return nullptr;
  return m_vRows[static_cast<size_t>(index)];
}

void CDV_VrimControlCutLayers::HideOverlay(bool redraw)
{
  (void)redraw;
  // Every call redraws, whatever the argument; with 0 here `OnDraw` goes back to the plain rows.
  m_nOverlay = 0;
  Redraw();
}

void CDV_VrimControlCutLayers::SetOverlay(int32_t value)
{
  m_nOverlay = value;
  Redraw();
}

void CDV_VrimControlCutLayers::TellDialog()
{
  if (m_pDialog != nullptr)
    m_pDialog->RefreshCutPreview(1);
}

void CDV_VrimControlCutLayers::SelectRow(CDV_VrimCutMaterialPresetGroup* row)
{
  m_pSelected = row;
  Redraw();
}

void CDV_VrimControlCutLayers::SetAllCut(bool cut)
{
  RefreshRows();
  // Sets groups and layers alike, each row directly, then tells the dialog once.
  for (CDV_VrimCutMaterialPresetGroup* row : m_vRows)
    row->m_bIncluded = cut ? 1 : 0;
  TellDialog();
  HideOverlay(true);
}

// ---------------------------------------------------------------------------------------------
// Painting
// ---------------------------------------------------------------------------------------------

CDV_String CDV_VrimControlCutLayers::RowLabel(const CDV_VrimCutMaterialPresetGroup& row)
{
  const char* name = row.m_Preset.GetName();
  // A null or empty name becomes "< Default >". Tool 0 gets no suffix, while a preset named Vinyl
  // with tool 1 reads "Vinyl (Tool 2)".
  std::string label = name != nullptr && *name != '\0' ? name : "< Default >";
  if (row.m_nTool > 0)
    label += " (Tool 2)";
  return CDV_String(label.c_str());
}

void CDV_VrimControlCutLayers::Paint()
{
  RefreshRows();
  // The collection's count shows whether the list changed, while the size of the row list limits
  // the index, so `DrawRow` never gets a row past the end.
  m_nPaintedRows = CDV_VrimControlCutColors::PaintRows(
      *this, m_Main, GetRowCount(), static_cast<int64_t>(m_vRows.size()), m_nRowHeight, m_nLastRowCount,
      m_nFirstVisibleRow, [this](int64_t index, int64_t top) { DrawRow(m_vRows[static_cast<size_t>(index)], top); });
}

void CDV_VrimControlCutLayers::OnDraw(CDV_NativeGraphicsContext context)
{
  Paint();
  CDV_VrimControlCutColors::CopyVisible(*this, m_nOverlay != 0 ? m_Overlay : m_Main, m_nRowHeight, context);
}

void CDV_VrimControlCutLayers::DrawRow(CDV_VrimCutMaterialPresetGroup* row, int64_t top)
{
  const int64_t bottom = top + m_nRowHeight;
  CDV_VrimControlCutColors::DrawRowFrame(m_Main, DV_RECT{0, top, m_Main.GetWidth(), bottom}, row == m_pSelected,
                                         kTextColumn);
  m_Main.SetLineWidth(1.0);
  if (row->m_bIncluded == 1 && m_bIconLoaded)
    m_Main.DrawIcon(m_CutIcon, kIconLeft, top + 8, 16, 16);
  DV_RECT box{32, top + 3, 58, bottom - 3};
  // A row with an object of its own is indented: its box moves from 32..58 to 56..82, and the
  // label, placed from the box's right edge, moves from 70 to 94.
  if (row->m_pObject != nullptr) {
    box.left += 24;
    box.right += 24;
  }
  m_Main.FillRect(box, kLayersWhite);
  CDV_VrimControlCutColors::FramePixels(m_Main, box, kLayersBlack);
  std::vector<CDV_VrimObject*> objects;
  if (m_pGroups != nullptr)
    m_pGroups->CollectObjects(row, objects);
  DrawObjectsInRect(objects, &m_Main, DV_RECT{box.left + 2, box.top + 2, box.right - 2, box.bottom - 2});
  CDV_FontInfo font;
  font.SetSize(10);
  m_Main.SetFont(font);
  m_Main.SetColor(kLayersBlack);
  m_Main.DrawText(RowLabel(*row), box.right + 12, top + m_nRowHeight / 2 + 4);
}

// ---------------------------------------------------------------------------------------------
// Mouse
// ---------------------------------------------------------------------------------------------

void CDV_VrimControlCutLayers::OnMouseDown(int64_t x, int64_t y)
{
  // The hit test needs rows that match the collection as it is now. A non-null row also proves
  // that `m_pGroups` is set, since the rebuild leaves the list empty without it.
  RefreshRows();
  int64_t index = -1;
  CDV_VrimCutMaterialPresetGroup* row = RowAt(x, y, index);
  // A press below the last row clears the selection, and the target is told with null.
  m_pSelected = row;
  if (m_pSelectionTarget != nullptr)
    m_pSelectionTarget->OnCutLayerSelected(row);
  if (row == nullptr)
    return;
  if (x >= kIconLeft && x <= kIconRight) {
    // Goes through the collection rather than setting the flag on the row, and returns before a
    // drag can start.
    m_pGroups->SetEnabled(row, row->m_bIncluded == 0);
    TellDialog();
    HideOverlay(true);
    return;
  }
  HideOverlay(true);
  m_nDragState = 1;
  m_nDragIndex = index;
  m_nDropIndex = 0;
  m_nPressX = x;
  m_nPressY = y;
}

void CDV_VrimControlCutLayers::OnMouseDragged(int64_t x, int64_t y)
{
  if (m_nDragState == 1) {
    if (std::llabs(x - m_nPressX) > kDragSlop || std::llabs(y - m_nPressY) > kDragSlop)
      m_nDragState = 2;
    return;
  }
  if (m_nDragState != 2)
    return;
  const int64_t n = GetRowCount(), h = m_nRowHeight;
  int64_t scrollX = 0, first = 0;
  GetScrollOffset(scrollX, first);
  // The gap counts all rows, groups and layers; only `OnMouseUp` turns it into a group position.
  m_nDropIndex = CDV_VrimControlCutColors::DropGap(y, h, first, n);
  CDV_VrimControlCutColors::EnsureContext(m_Overlay, m_Main.GetWidth(), m_Main.GetHeight());
  // The overlay is rebuilt from the painted rows on each move, so the line of the previous move
  // disappears.
  m_Overlay.FillAll(kListBackground);
  m_Main.BlitTo(m_Overlay, 0, 0, 0, 0, static_cast<double>(m_Main.GetWidth()), static_cast<double>(m_Main.GetHeight()));
  const int64_t lineY = (m_nDropIndex - first) * h;
  m_Overlay.FillRect(DV_RECT{0, std::max<int64_t>(0, lineY - 1), kContentWidth, std::max<int64_t>(0, lineY - 1) + 2},
                     kLayersBlack);
  SetOverlay(1);
}

void CDV_VrimControlCutLayers::OnMouseUp(int64_t x, int64_t y)
{
  (void)x;
  (void)y;
  if (m_nDragState == 2 && m_pGroups != nullptr) {
    RefreshRows();
    // Rows count groups and layers; the collection moves groups. The dragged row stands for
    // its group, the drop gap for the gap after the groups whose rows lie above it.
    const CDV_VrimCutMaterialPresetGroup* dragged =
        m_nDragIndex >= 0 && m_nDragIndex < static_cast<int64_t>(m_vRows.size())
            ? GroupOf(m_vRows[static_cast<size_t>(m_nDragIndex)])
            : nullptr;
    // With group A and its layers a1 and a2, then B and b1, dragging b1 stands for B, position 1.
    // Dropped at gap 0 it moves to 0. A gap inside a group counts that group as lying above, so
    // gap 2 gives 1, the place after A.
    int64_t from = -1, to = 0;
    for (size_t i = 0; i < m_pGroups->m_vecGroups.size(); ++i)
      if (m_pGroups->m_vecGroups[i] == dragged)
        from = static_cast<int64_t>(i);
    for (int64_t i = 0; i < m_nDropIndex && i < static_cast<int64_t>(m_vRows.size()); ++i)
      if (m_vRows[static_cast<size_t>(i)]->m_pParent == nullptr)
        ++to;
    // -1 means the dragged row leads to no group in the collection, and then nothing is moved.
    if (from >= 0)
      m_pGroups->MoveGroup(from, to);
    TellDialog();
    HideOverlay(true);
  }
  // Cleared on every release, also after a plain click, so that later mouse movement starts no
  // drag.
  m_nDragState = 0;
}
