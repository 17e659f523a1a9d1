#include "library/CDV_VrimControlMyCollectionThumbnails.h"

#include <cerrno>

#include "library/CDV_VrimMyLibraryThumbView.h"
#include "projectfile/library/CDV_VrimFileEntry.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_MessageBox.h"

namespace {

constexpr int kMessageTitleId = 10000;

// Hands the chosen item command to the grid.
class CollectionMenuChoice : public CDV_Menu::Listener
{
public:
  explicit CollectionMenuChoice(CDV_VrimControlMyCollectionThumbnails* grid) : m_pGrid(grid) {}
  void Invoke(int64_t code) override { m_pGrid->OnItemCommand(code); }

private:
  CDV_VrimControlMyCollectionThumbnails* m_pGrid;
};

const int64_t kCollectionCommands[] = {kDV_ItemRename,   kDV_ItemDelete,     kDV_ItemReveal,  kDV_ItemMove,
                                       kDV_ItemFavorite, kDV_ItemUnfavorite, kDV_ItemEditTags};

bool InFavorites(const CDV_VrimFileEntry* folder)
{
  return folder != nullptr && folder->m_nKind == kDV_EntryFolder && folder->m_nFolderKind == kDV_FolderFavorites;
}

}  // namespace

CDV_VrimControlMyCollectionThumbnails::CDV_VrimControlMyCollectionThumbnails(CDV_VrimMyLibraryThumbView* ownerPane,
                                                                             const CDV_VrimMyCollectionTraits& traits)
    : CDV_VrimControlMyLibraryThumbnails(ownerPane), m_Traits(traits)
{
}

CDV_VrimControlMyCollectionThumbnails::~CDV_VrimControlMyCollectionThumbnails() = default;

bool CDV_VrimControlMyCollectionThumbnails::SetFolder(CDV_VrimFileEntry* folder)
{
  m_nMode = kDV_GridLoading;
  // Nothing of the old folder may stay referenced.
  m_pHovered = nullptr;
  m_nHoveredIndex = -1;
  m_pContextItem = nullptr;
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
  CDV_VrimFileEntry* entry = GetItem(FindEntry(x, y, 0));
  if (m_Actions.itemChosen)
    m_Actions.itemChosen(entry);
  return true;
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
  const SDV_LibraryItemActions& actions = m_Actions.items;
  switch (code) {
  case kDV_ItemRename:
    return static_cast<bool>(actions.rename) && !item->m_bReadOnly;
  case kDV_ItemDelete:
    return !item->m_bReadOnly && !(m_Traits.deleteNeedsUnindexed && item->m_bInLibrary);
  case kDV_ItemReveal:
    return static_cast<bool>(actions.reveal);
  case kDV_ItemMove:
    return static_cast<bool>(actions.move);
  case kDV_ItemFavorite:
    return static_cast<bool>(actions.addFavorite);
  case kDV_ItemUnfavorite:
    return static_cast<bool>(actions.removeFavorite);
  case kDV_ItemEditTags:
    return !item->m_bReadOnly && m_Traits.runTagsDialog != nullptr;
  default:
    return false;
  }
}

bool CDV_VrimControlMyCollectionThumbnails::PrepareItemMenu(CDV_VrimFileEntry* item, CDV_Menu& menu)
{
  if (item == nullptr)
    return false;
  const bool favorites = InFavorites(m_pCurrentFolder);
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
    if (menu.IndexOfCommand(code) >= 0)
      menu.EnableItem(code, false, CanRunItemCommand(item, code));
  }
  return true;
}

bool CDV_VrimControlMyCollectionThumbnails::ContextMenu(CDV_VrimFileEntry* item, int64_t x, int64_t y)
{
  CDV_Menu menu;
  if (!PrepareItemMenu(item, menu))
    return false;
  m_pContextItem = item;
  menu.TrackPopupMenu(x, y, new CollectionMenuChoice(this), 0, GetNativeView(), nullptr);
  return true;
}

int64_t CDV_VrimControlMyCollectionThumbnails::OnItemCommand(int64_t code)
{
  CDV_VrimFileEntry* item = m_pContextItem;
  if (!CanRunItemCommand(item, code))
    return 0;
  const SDV_LibraryItemActions& actions = m_Actions.items;
  switch (code) {
  case kDV_ItemRename:
    return actions.rename(item) ? 1 : 0;
  case kDV_ItemDelete:
    return DeleteItem(item) ? 1 : 0;
  case kDV_ItemReveal:
    return actions.reveal(item) ? 1 : 0;
  case kDV_ItemMove:
    return actions.move(item) ? 1 : 0;
  case kDV_ItemFavorite:
    return actions.addFavorite(item) ? 1 : 0;
  case kDV_ItemUnfavorite:
    return actions.removeFavorite(item) ? 1 : 0;
  case kDV_ItemEditTags:
    return EditItemTags(item) ? 1 : 0;
  default:
    return 0;
  }
}

bool CDV_VrimControlMyCollectionThumbnails::DeleteItem(CDV_VrimFileEntry* entry)
{
  if (!CanRunItemCommand(entry, kDV_ItemDelete))
    return false;
  errno = 0;
  CDV_Path path = entry->m_Path;
  if (!path.MoveToTrash()) {
    ShowMessageBoxId(nullptr, kMessageTitleId, kDV_ItemTrashFailedId, errno);
    return false;
  }
  // The entry may go with the folder's files: nothing of it is used after this.
  if (m_pContextItem == entry)
    m_pContextItem = nullptr;
  if (m_Actions.items.forgetEntry)
    m_Actions.items.forgetEntry(entry);
  if (m_Actions.items.refreshFolder)
    m_Actions.items.refreshFolder();
  return true;
}

bool CDV_VrimControlMyCollectionThumbnails::EditItemTags(CDV_VrimFileEntry* entry)
{
  if (!CanRunItemCommand(entry, kDV_ItemEditTags))
    return false;
  m_Traits.runTagsDialog(m_Actions.items.tagsOwner, entry, nullptr);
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
  const DV_RECT rect{0, 0, kDV_PictureSide, kDV_PictureSide};
  return m_Traits.drawsThumbnail ? item->DrawThumbnail(m_Scratch, rect, 0) : item->DrawPreview(m_Scratch, rect);
}
