// The list view control: rows of texts under columns, a user value, a tick and a picture per row.
//
// The control keeps the rows itself; the dialogs read and change them through the item calls
// with a mask of what is meant (1 the text of a column, 2 the picture, 0x10 the user value,
// 0x10000 the tick).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/CDV_Control.h"

class CDV_DrawContext;

// Masks of the item calls.
constexpr uint32_t kDV_ListItemText = 0x1;
constexpr uint32_t kDV_ListItemImage = 0x2;  // an index into the control's picture list
constexpr uint32_t kDV_ListItemUserValue = 0x10;
constexpr uint32_t kDV_ListItemTick = 0x10000;

// Column format: the column's cells show a progress bar filled to the whole number their text
// starts with (0 to 100; "40%" fills two fifths), with the text on it.
constexpr uint32_t kDV_ListColumnProgressBar = 0x100;

// One cell, or the parts of a row the mask names.
struct CDV_ListViewItem
{
  uint32_t m_nMask = 0;
  int64_t m_nRow = 0;
  int64_t m_nColumn = 0;
  std::string m_strText;
  void* m_pUserValue = nullptr;
  bool m_bTick = false;
  int64_t m_nImage = -1;
};

// Peer class name of the list view (registered by the window layer).
inline constexpr const char* kDV_PeerClassListView = "CDVNS_ControlListView_Impl";

// What the list view asks of its native peer: show the rows as they are now.
class CDV_ListViewPeer
{
public:
  virtual ~CDV_ListViewPeer() = default;
  virtual void Reload() = 0;
  // Show the control's selected rows (nothing by default).
  virtual void ShowSelection() {}
  // Give the view's columns the control's column widths (nothing by default).
  virtual void ApplyColumnWidths() {}
};

struct CDV_ListViewColumn
{
  std::string m_strTitle;
  int64_t m_nWidth = 0;
  uint32_t m_nFormat = 0;
};

class CDV_ControlListView : public CDV_Control
{
public:
  CDV_ControlListView();
  ~CDV_ControlListView() override;

  // With a view: a list peer that shows the rows in it (none when the view shows no rows).
  void WrapNative(CDV_NativeView view) override;

  // Inserts a column before `index` (appends past the end); its index.
  int64_t InsertColumn(int64_t index, const char* title, int64_t width, uint32_t format);
  // Inserts a row before the item's row (appends past the end) with the parts of the mask; the
  // row's index, -1 when the row is negative.
  int64_t InsertItem(const CDV_ListViewItem& item);
  // Changes the parts of the mask of an existing row; false for a row or column that does not
  // exist.
  bool SetItem(const CDV_ListViewItem& item);
  // Fills the parts of the mask from the row; false for a row or column that does not exist.
  bool GetItem(CDV_ListViewItem& item) const;
  void DeleteAllItems();
  // Removes every row and every column.
  void DeleteAllColumns();

  int64_t GetItemCount() const { return static_cast<int64_t>(m_vRows.size()); }
  int64_t GetColumnCount() const { return static_cast<int64_t>(m_vColumns.size()); }
  const CDV_ListViewColumn* GetColumn(int64_t index) const;
  // Gives the view's columns the widths of the control's columns (nothing without a list peer).
  void ApplyColumnWidths();
  // Shortcuts of the item calls.
  std::string GetItemText(int64_t row, int64_t column) const;
  bool GetTick(int64_t row) const;
  bool SetTick(int64_t row, bool tick);
  // Whether the first column shows each row's tick as a box the user can tick (off by default:
  // only lists that keep ticks show them).
  void SetTickBoxes(bool shown) { m_bTickBoxes = shown; }
  bool HasTickBoxes() const { return m_bTickBoxes; }
  // The pictures rows show before the text of their first column, by index; the caller keeps
  // them while the control lists them.
  void SetImageList(std::vector<CDV_DrawContext*> images);
  // The row's picture; null without one or for an index outside the list.
  CDV_DrawContext* GetRowImage(int64_t row) const;

  // Row selection: the selected rows in row order. SetSelectedRows selects exactly the rows
  // given that exist (and shows the last of them) without telling the handler; the peer reports
  // the user's choice through OnUserSelection, which stores it and tells the handler. Removing
  // the rows clears the selection.
  const std::vector<int64_t>& GetSelectedRows() const { return m_vSelected; }
  void SetSelectedRows(const std::vector<int64_t>& rows);
  void OnUserSelection(const std::vector<int64_t>& rows);
  void SetSelectionHandler(std::function<void()> handler) { m_fnSelectionChanged = std::move(handler); }

  // Row menu: the peer reports the user's request for the menu of an existing row (a right click,
  // the menu key) with its point in the view; the row-menu handler gets them. False, and nothing
  // told, for a row that does not exist or without a handler.
  virtual bool OnRowMenu(int64_t row, int64_t x, int64_t y);
  void SetRowMenuHandler(std::function<void(int64_t row, int64_t x, int64_t y)> handler)
  {
    m_fnRowMenu = std::move(handler);
  }

private:
  // Every change of columns or rows is shown by the peer.
  void Changed();

  struct Row
  {
    std::vector<std::string> texts;
    void* user = nullptr;
    bool tick = false;
    int64_t image = -1;
  };
  std::vector<CDV_ListViewColumn> m_vColumns;
  bool m_bTickBoxes = false;
  std::vector<Row> m_vRows;
  std::vector<int64_t> m_vSelected;
  std::vector<CDV_DrawContext*> m_vImages;
  std::function<void()> m_fnSelectionChanged;
  std::function<void(int64_t row, int64_t x, int64_t y)> m_fnRowMenu;
};
