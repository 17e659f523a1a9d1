// The item list of a library pane: the current folder's items as rows, with a 32-point icon and
// the title, then the category, artist, extension and date columns. The projects pane (and the
// designs pane) show it instead of the grid in list mode.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "library/internal/CDV_VrimControlMyLibraryThumbView.h"
#include "ui/CDV_ControlListView.h"
#include "ui/CDV_DrawContext.h"

// The row image size of the list.
constexpr int64_t kDV_LibraryListIconSize = 32;

class CDV_VrimControlMyLibraryThumbListView : public CDV_ControlListView, public CDV_VrimControlMyLibraryThumbView
{
public:
  explicit CDV_VrimControlMyLibraryThumbListView(CDV_VrimMyLibraryThumbView* ownerPane = nullptr);
  ~CDV_VrimControlMyLibraryThumbListView() override;

  using CDV_ControlListView::GetItem;
  using CDV_VrimControlMyLibraryThumbView::GetItem;
  using CDV_ControlListView::GetItemCount;

  // The five columns; true.
  bool OnInit() override;
  CDV_NativeView GetNativeView() override;
  // Stores the folder and makes one row per item (no rows for null); whether a folder was
  // given.
  bool SetFolder(CDV_VrimFileEntry* folder) override;
  // The entry of the first selected row, or null.
  CDV_VrimFileEntry* GetSelectedEntry();

private:
  std::vector<std::unique_ptr<CDV_DrawContext>> m_vIcons;  // the row images, one per row
};
