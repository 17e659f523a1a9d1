/*
 * Keeps a list's columns, rows, selection and picture indexes, and has the native peer display
 * them. Edits to rows and columns end in a full reload of the peer, and the tick and text
 * shortcuts go through the same masked item calls. Each row holds one text per column, which the
 * cell access relies on after checking only the column count. Selection travels two ways: from
 * code to the peer, or from the peer to the handler.
 */
#include "ui/CDV_ControlListView.h"

#include "ui/CDVNS_Control_Impl.h"

#include <algorithm>

CDV_ControlListView::CDV_ControlListView() = default;

CDV_ControlListView::~CDV_ControlListView()
{
  // The view must forget the rows before they go.
  ReleaseNative();
}

void CDV_ControlListView::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kDV_PeerClassListView, view);
}

// Does nothing without a peer or when the peer isn't a list, so rows can be filled before a view
// is wrapped.
void CDV_ControlListView::Changed()
{
  if (CDVNS_Control_Impl* native = GetNativePeer())
    if (CDV_ListViewPeer* peer = native->AsListViewPeer())
      peer->Reload();
}

void CDV_ControlListView::ApplyColumnWidths()
{
  if (CDVNS_Control_Impl* native = GetNativePeer())
    if (CDV_ListViewPeer* peer = native->AsListViewPeer())
      peer->ApplyColumnWidths();
}

int64_t CDV_ControlListView::InsertColumn(int64_t index, const char* title, int64_t width, uint32_t format)
{
  CDV_ListViewColumn column;
  column.m_strTitle = title ? title : "";
  column.m_nWidth = width;
  column.m_nFormat = format;
  if (index < 0)
    index = 0;
  if (index > GetColumnCount())
    index = GetColumnCount();
  m_vColumns.insert(m_vColumns.begin() + index, column);
  // Gives every row an empty cell at the same place, so texts stay under their columns: inserting
  // at 1 turns "a", "b" into "a", "", "b".
  for (Row& row : m_vRows)
    if (static_cast<int64_t>(row.texts.size()) >= index)
      row.texts.insert(row.texts.begin() + index, std::string());
  Changed();
  return index;
}

void CDV_ControlListView::DeleteAllColumns()
{
  // Rows go along with the columns, and the selection with the rows, since its indexes would point
  // at nothing.
  m_vRows.clear();
  m_vSelected.clear();
  m_vColumns.clear();
  Changed();
}

int64_t CDV_ControlListView::InsertItem(const CDV_ListViewItem& item)
{
  if (item.m_nRow < 0)
    return -1;
  // With 3 rows, a request for row 10 lands at index 3.
  const int64_t index = item.m_nRow > GetItemCount() ? GetItemCount() : item.m_nRow;
  m_vRows.insert(m_vRows.begin() + index, Row());
  // The cells must exist before SetItem writes a text by column index.
  m_vRows[static_cast<size_t>(index)].texts.resize(m_vColumns.size());
  // The copy carries the clamped index; SetItem would refuse the row number originally asked for.
  CDV_ListViewItem at = item;
  at.m_nRow = index;
  if (!SetItem(at))
    m_vRows[static_cast<size_t>(index)].texts.resize(m_vColumns.size());
  return index;
}

bool CDV_ControlListView::SetItem(const CDV_ListViewItem& item)
{
  if (item.m_nRow < 0 || item.m_nRow >= GetItemCount())
    return false;
  Row& row = m_vRows[static_cast<size_t>(item.m_nRow)];
  // The text part comes first because only it can still fail; a bad column returns before anything
  // in the row has changed.
  if (item.m_nMask & kDV_ListItemText) {
    if (item.m_nColumn < 0 || item.m_nColumn >= GetColumnCount())
      return false;
    row.texts[static_cast<size_t>(item.m_nColumn)] = item.m_strText;
  }
  if (item.m_nMask & kDV_ListItemUserValue)
    row.user = item.m_pUserValue;
  if (item.m_nMask & kDV_ListItemTick)
    row.tick = item.m_bTick;
  if (item.m_nMask & kDV_ListItemImage)
    row.image = item.m_nImage;
  Changed();
  return true;
}

// Parts outside the mask keep what the caller had in the item. A bad column fails before any part
// is filled.
bool CDV_ControlListView::GetItem(CDV_ListViewItem& item) const
{
  if (item.m_nRow < 0 || item.m_nRow >= GetItemCount())
    return false;
  const Row& row = m_vRows[static_cast<size_t>(item.m_nRow)];
  if (item.m_nMask & kDV_ListItemText) {
    if (item.m_nColumn < 0 || item.m_nColumn >= GetColumnCount())
      return false;
    item.m_strText = row.texts[static_cast<size_t>(item.m_nColumn)];
  }
  if (item.m_nMask & kDV_ListItemUserValue)
    item.m_pUserValue = row.user;
  if (item.m_nMask & kDV_ListItemTick)
    item.m_bTick = row.tick;
  if (item.m_nMask & kDV_ListItemImage)
    item.m_nImage = row.image;
  return true;
}

void CDV_ControlListView::SetImageList(std::vector<CDV_DrawContext*> images)
{
  // Only the pointers are stored. Rows refer to pictures by index, so a new list can change the
  // picture of existing rows.
  m_vImages = std::move(images);
  Changed();
}

CDV_DrawContext* CDV_ControlListView::GetRowImage(int64_t row) const
{
  if (row < 0 || row >= GetItemCount())
    return nullptr;
  const int64_t index = m_vRows[static_cast<size_t>(row)].image;
  // A new row has index -1 and therefore no picture.
  return index >= 0 && index < static_cast<int64_t>(m_vImages.size()) ? m_vImages[static_cast<size_t>(index)] : nullptr;
}

void CDV_ControlListView::DeleteAllItems()
{
  m_vRows.clear();
  m_vSelected.clear();
  Changed();
}

namespace {

// The rows that exist, ascending, each once.
std::vector<int64_t> ExistingRows(const std::vector<int64_t>& rows, int64_t count)
{
  std::vector<int64_t> kept;
  for (int64_t row : rows)
    if (row >= 0 && row < count)
      kept.push_back(row);
  // unique drops only neighbouring duplicates, so the sort has to come first. With 4 rows, {3, 1,
  // 3, 7, -1} becomes {1, 3}.
  std::sort(kept.begin(), kept.end());
  kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
  return kept;
}

}  // namespace

void CDV_ControlListView::SetSelectedRows(const std::vector<int64_t>& rows)
{
  // Stored before the peer is told, because ShowSelection takes no rows and has to show the
  // control's own.
  m_vSelected = ExistingRows(rows, GetItemCount());
  if (CDVNS_Control_Impl* native = GetNativePeer())
    if (CDV_ListViewPeer* peer = native->AsListViewPeer())
      peer->ShowSelection();
}

void CDV_ControlListView::OnUserSelection(const std::vector<int64_t>& rows)
{
  // The peer isn't called back here, as the choice came from it. The selection is stored first so
  // that the handler reads the new one.
  m_vSelected = ExistingRows(rows, GetItemCount());
  if (m_fnSelectionChanged)
    m_fnSelectionChanged();
}

bool CDV_ControlListView::OnRowMenu(int64_t row, int64_t x, int64_t y)
{
  if (row < 0 || row >= GetItemCount() || !m_fnRowMenu)
    return false;
  m_fnRowMenu(row, x, y);
  return true;
}

const CDV_ListViewColumn* CDV_ControlListView::GetColumn(int64_t index) const
{
  if (index < 0 || index >= GetColumnCount())
    return nullptr;
  // Points into the vector, so inserting or deleting columns makes it invalid.
  return &m_vColumns[static_cast<size_t>(index)];
}

std::string CDV_ControlListView::GetItemText(int64_t row, int64_t column) const
{
  CDV_ListViewItem item;
  item.m_nMask = kDV_ListItemText;
  item.m_nRow = row;
  item.m_nColumn = column;
  // A missing row or column reads the same as an empty cell.
  return GetItem(item) ? item.m_strText : std::string();
}

bool CDV_ControlListView::GetTick(int64_t row) const
{
  CDV_ListViewItem item;
  item.m_nMask = kDV_ListItemTick;
  item.m_nRow = row;
  // A missing row counts as not ticked.
  return GetItem(item) && item.m_bTick;
}

bool CDV_ControlListView::SetTick(int64_t row, bool tick)
{
  CDV_ListViewItem item;
  item.m_nMask = kDV_ListItemTick;
  item.m_nRow = row;
  item.m_bTick = tick;
  // Only the tick is in the mask, so texts, picture and user value stay; the peer reloads on
  // success.
  return SetItem(item);
}
