/*
 * Runs a thumbnail grid that marks at most one item and lets a traits object decide how pictures
 * are drawn and which commands apply. A press goes through OnMouseDown and ChooseAt to MarkIndex,
 * which replaces the mark and refreshes the grid, and then to the itemChosen callback. Layout lets
 * the base class compose the grid and then tints the mark on top. The menu path enables commands
 * by asking CanRunItemCommand, which looks at the item, the traits and the callbacks in
 * m_ItemActions.
 */
#include "library/CDV_VrimControlMyCollectionThumbnails.h"

#include <algorithm>

#include "library/internal/CDV_VrimMyLibraryThumbView.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_Menu.h"

namespace {

const int64_t kCollectionCommands[] = {kDV_ItemRename,   kDV_ItemDelete,     kDV_ItemReveal,  kDV_ItemMove,
                                       kDV_ItemFavorite, kDV_ItemUnfavorite, kDV_ItemEditTags};

}  // namespace

// m_Actions.items refers to the inherited m_ItemActions, so actions set through GetActions() are
// the ones CanRunItemCommand tests. The traits are kept by reference as well and must outlive the
// grid.
CDV_VrimControlMyCollectionThumbnails::CDV_VrimControlMyCollectionThumbnails(CDV_VrimMyLibraryThumbView* ownerPane,
                                                                             const CDV_VrimMyCollectionTraits& traits)
    : CDV_VrimControlMyLibraryThumbnails(ownerPane), m_Actions{{}, m_ItemActions}, m_Traits(traits)
{
  SetSelection(&m_Marked);
}

CDV_VrimControlMyCollectionThumbnails::~CDV_VrimControlMyCollectionThumbnails() = default;

bool CDV_VrimControlMyCollectionThumbnails::SetFolder(CDV_VrimFileEntry* folder)
{
  // While this mode is set, OnMouseDown ignores presses, so no item can be chosen from a
  // half-changed folder. The idle mode at the end lets presses through again.
  m_nMode = kDV_GridLoading;
  // Nothing of the old folder may stay referenced.
  m_pHovered = nullptr;
  m_nHoveredIndex = -1;
  m_pContextItem = nullptr;
  m_Marked.Clear();
  m_pCurrentFolder = folder;
  m_nScrollPos = 0;
  if (folder != nullptr)
    Layout(true, true);
  m_nScrollPos = 0;
  Redraw();
  ScrollToTop();
  m_nMode = kDV_GridIdle;
  return true;
}

bool CDV_VrimControlMyCollectionThumbnails::ChooseAt(int64_t x, int64_t y)
{
  // A point that hits nothing has to end in a null entry. The mark is then cleared and the
  // callback still runs with null, which tells the pane that nothing is chosen.
  const int64_t index = FindEntry(x, y, 0);
  CDV_VrimFileEntry* entry = GetItem(index);
  MarkIndex(entry != nullptr ? index : -1, entry);
  if (m_Actions.itemChosen)
    m_Actions.itemChosen(entry);
  return true;
}

void CDV_VrimControlMyCollectionThumbnails::MarkIndex(int64_t index, CDV_VrimFileEntry* entry)
{
  // With nothing marked and nothing to mark, the refresh is saved.
  if (m_Marked.m_Entries.empty() && index < 0)
    return;
  // The new mark replaces the old one. GetMarkedIndex depends on this, as it reports just the
  // first entry of m_Marked.
  m_Marked.Clear();
  if (index >= 0 && entry != nullptr)
    m_Marked.Add(index, entry);
  Refresh(true);
}

int64_t CDV_VrimControlMyCollectionThumbnails::GetMarkedIndex() const
{
  return m_Marked.m_Entries.empty() ? -1 : m_Marked.m_Entries.begin()->first;
}

bool CDV_VrimControlMyCollectionThumbnails::SelectFile(CDV_VrimFileEntry* entry)
{
  int64_t index = -1;
  // The search compares pointers, so another entry object for the same file is not found. It stops
  // at the first match because index is then no longer negative.
  if (entry != nullptr)
    for (int64_t i = 0; i < GetItemCount() && index < 0; ++i)
      if (GetItem(i) == entry)
        index = i;
  if (index < 0) {
    MarkIndex(-1, nullptr);
    return false;
  }
  // The row's place in the document, and the part of it the view shows now.
  Layout(false, false);
  // A row is one cell high. With 4 columns and a cell of 100, index 9 lies in row 9 / 4 = 2, which
  // runs from 200 to 300.
  const double cell = GetCellSize();
  // Held at 1 or more, because the column count is a divisor below.
  const int64_t columns = std::max<int64_t>(m_nColumns, 1);
  const int64_t rowTop = static_cast<int64_t>(static_cast<double>(index / columns) * cell);
  const int64_t rowBottom = static_cast<int64_t>(static_cast<double>(index / columns + 1) * cell);
  int64_t width = 0, height = 0;
  GetVisibleSize(width, height);
  const int64_t scroll = GetScrollOffsetY();
  // A row already wholly in view keeps the present offset. For a row from 200 to 300 at offset 0,
  // a view 250 high gives min(200, 50) = 50, which puts the row at the bottom edge. A view 60 high
  // gives min(200, 240) = 200, so a row taller than the view shows its top.
  int64_t target = scroll;
  if (rowTop < scroll)
    target = rowTop;
  else if (rowBottom > scroll + height)
    target = std::min(rowTop, rowBottom - height);
  // The mark is set here and not through MarkIndex, which would refresh the grid at the old scroll
  // position. The one refresh comes after the scrolling.
  m_Marked.Clear();
  m_Marked.Add(index, entry);
  if (target != scroll) {
    if (m_pScrollView != nullptr) {
      m_pScrollView->FitDocumentView();
      m_pScrollView->ScrollToClamped(0, target);
    }
    else {
      SetScrollPos(target);
    }
  }
  Refresh(true);
  return true;
}

void CDV_VrimControlMyCollectionThumbnails::Layout(bool reset, bool forceRender)
{
  CDV_VrimControlMyLibraryThumbnails::Layout(reset, forceRender);
  if (m_Marked.m_Entries.empty() || m_pCurrentFolder == nullptr)
    return;
  // The tint goes into m_Compose after the base layout, and m_Compose is then drawn into m_Display
  // so that the tint gets there too.
  DrawSelection(m_Compose);
  m_Compose.DrawInto(m_Display, 0, 0);
}

int64_t CDV_VrimControlMyCollectionThumbnails::OnMouseDown(int64_t x, int64_t y, uint64_t flags)
{
  (void)flags;
  m_nMouseX = x;
  m_nMouseY = y;
  if (m_nMode != kDV_GridLoading)
    ChooseAt(x, y);
  return 0;
}

bool CDV_VrimControlMyCollectionThumbnails::SelectAt(int64_t x, int64_t y, uint64_t flags)
{
  (void)x;
  (void)y;
  (void)flags;
  return false;
}

bool CDV_VrimControlMyCollectionThumbnails::OnDoubleClick(int64_t x, int64_t y, uint64_t flags)
{
  (void)x;
  (void)y;
  (void)flags;
  return false;
}

int64_t CDV_VrimControlMyCollectionThumbnails::OnMouseUp(int64_t x, int64_t y, uint64_t flags)
{
  (void)flags;
  m_nMouseX = x;
  m_nMouseY = y;
  return 0;
}

bool CDV_VrimControlMyCollectionThumbnails::ReleaseAt(int64_t x, int64_t y)
{
  (void)x;
  (void)y;
  return false;
}

bool CDV_VrimControlMyCollectionThumbnails::CanRunItemCommand(CDV_VrimFileEntry* item, int64_t code)
{
  if (item == nullptr)
    return false;
  const SDV_LibraryItemActions& actions = m_ItemActions;
  switch (code) {
  case kDV_ItemRename:
    return static_cast<bool>(actions.rename) && !item->m_bReadOnly;
  case kDV_ItemDelete:
    // Deleting does not depend on a callback, unlike renaming or moving. Where the traits set
    // deleteNeedsUnindexed, a writable item with m_bInLibrary set is refused too.
    return !item->m_bReadOnly && !(m_Traits.deleteNeedsUnindexed && item->m_bInLibrary);
  case kDV_ItemReveal:
    return static_cast<bool>(actions.reveal);
  case kDV_ItemMove:
    return static_cast<bool>(actions.moveStart);
  case kDV_ItemFavorite:
    return static_cast<bool>(actions.addFavorite);
  case kDV_ItemUnfavorite:
    return static_cast<bool>(actions.removeFavorite);
  case kDV_ItemEditTags:
    // The test of runTagsDialog also serves EditItemTags, which calls the function without
    // checking it again.
    return !item->m_bReadOnly && m_Traits.runTagsDialog != nullptr;
  default:
    return false;
  }
}

bool CDV_VrimControlMyCollectionThumbnails::PrepareItemMenu(CDV_VrimFileEntry* item, CDV_Menu& menu)
{
  if (item == nullptr)
    return false;
  const bool favorites = ShowsFavorites();
  if (!menu.AttachToDialog(GetAppInstance(), favorites ? kDV_DesignFavoriteItemMenu : kDV_DesignItemMenu,
                           GetOwnerPane()))
    return false;
  if (menu.IndexOfCommand(kDV_ItemHelp) >= 0)
    menu.RemoveItem(kDV_ItemHelp, false);
  if (!favorites && m_Traits.itemMenuWithoutRenameAndTags) {
    for (int64_t code : {kDV_ItemEditTags, kDV_ItemRename})
      if (menu.IndexOfCommand(code) >= 0)
        menu.RemoveItem(code, false);
  }
  for (int64_t code : kCollectionCommands) {
    // Asked per item each time a menu is prepared, so a changed read-only flag or callback shows
    // in the next menu.
    if (menu.IndexOfCommand(code) >= 0)
      menu.EnableItem(code, false, CanRunItemCommand(item, code));
  }
  return true;
}

bool CDV_VrimControlMyCollectionThumbnails::ShowItemMenuIn(CDV_VrimFileEntry* item, int64_t x, int64_t y,
                                                           CDV_NativeView view)
{
  CDV_Menu menu;
  if (item == nullptr || !PrepareItemMenu(item, menu))
    return false;
  // Set once the menu is ready and before it pops up, because the bound command handler is not
  // given the item here.
  SetMenuTarget(item);
  CDV_VrimControlMyLibraryThumbnails* grid = this;
  menu.TrackPopupMenu(x, y, CDV_Menu::Listener::Bind(grid, &CDV_VrimControlMyLibraryThumbnails::OnItemCommand), 0, view,
                      nullptr);
  return true;
}

bool CDV_VrimControlMyCollectionThumbnails::EditItemTags(CDV_VrimFileEntry* entry)
{
  if (!CanRunItemCommand(entry, kDV_ItemEditTags))
    return false;
  m_Traits.runTagsDialog(m_ItemActions.tagsOwner, entry, nullptr);
  return true;
}

bool CDV_VrimControlMyCollectionThumbnails::DrawPictureIntoScratch(int64_t index)
{
  CDV_VrimFileEntry* item = GetItem(index);
  if (item == nullptr)
    return false;
  // The item's picture is read when it first comes into view.
  if (!item->IsPreviewLoaded())
    item->LoadPreview();
  m_Scratch.FillAll(0xFFFFFF);
  m_Scratch.SetColor(0x000000);
  m_Scratch.SetLineWidth(2.0);
  // The scratch surface runs top-down, as the pictures do.
  int64_t side = kDV_PictureSide, inset = 0, placed = 0;
  // The start values of inset and placed are placeholders for the call. Just side is used here, as
  // the scratch picture is drawn from its corner and placed later.
  GetPicturePlace(side, inset, placed);
  const DV_RECT rect{0, 0, side, side};
  return m_Traits.drawsThumbnail ? item->DrawThumbnail(m_Scratch, rect, 0) : item->DrawPreview(m_Scratch, rect);
}

void CDV_VrimControlMyCollectionThumbnails::GetPicturePlace(int64_t& drawnSide, int64_t& inset,
                                                            int64_t& placedSide) const
{
  if (!m_Traits.drawsThumbnail) {
    CDV_VrimControlMyLibraryThumbnails::GetPicturePlace(drawnSide, inset, placedSide);
    return;
  }
  drawnSide = placedSide = kDV_PatternPictureSide;
  inset = kDV_PatternPictureInset;
}

bool CDV_VrimControlMyCollectionThumbnails::DrawItemImage(int64_t index, int64_t width, int64_t height, uint8_t* pixels)
{
  CDV_VrimFileEntry* item = GetItem(index);
  // The margins take 4 pixels on both sides. A width of 9 leaves one column, from 4 to 5, while 8
  // leaves none and is refused.
  if (!m_Traits.drawsThumbnail || item == nullptr || pixels == nullptr || width <= 8 || height <= 8)
    return false;
  // A failed load ends the call before the caller's pixels are touched, whereas
  // DrawPictureIntoScratch goes on to draw after one.
  if (!item->IsPreviewLoaded() && !item->LoadPreview())
    return false;
  DV_SURFACEPIXELS target;
  target.data = pixels;
  target.width = width;
  target.height = height;
  target.stride = width * 4;
  target.format = kDV_PixelsARGB32;
  CDV_DrawContext context;
  if (!context.CreateOverPixels(target, 1))
    return false;
  // The area follows both sizes, so 100 x 60 gives 4 to 96 across and 4 to 56 down. The white fill
  // stops there too, and the border keeps what the caller had in it.
  const DV_RECT square{4, 4, width - 4, height - 4};
  context.FillRect(square, 0xFFFFFF);
  context.SetColor(0x000000);
  context.SetLineWidth(2.0);
  const bool drawn = item->DrawThumbnail(context, square, 0);
  // The context draws over the caller's memory, so pending drawing is flushed before the caller
  // reads the pixels.
  context.Flush();
  return drawn;
}
