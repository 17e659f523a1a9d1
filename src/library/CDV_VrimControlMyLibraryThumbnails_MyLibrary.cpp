#include "library/CDV_VrimControlMyLibraryThumbnails_MyLibrary.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <cstdlib>
#include <string>

#include "foundation/CDV_Path.h"
#include "library/CDV_VrimMyLibraryTagsDialog.h"
#include "library/CDV_VrimMyLibraryThumbView.h"
#include "projectfile/library/CDV_VrimFileEntry.h"
#include "ui/CDV_FileDialog.h"
#include "ui/CDV_MessageBox.h"

namespace {

constexpr int kItemMessageTitleId = 10000;

// Hands the chosen item command to the grid.
class ItemMenuChoice : public CDV_Menu::Listener
{
public:
  explicit ItemMenuChoice(CDV_VrimControlMyLibraryThumbnails_MyLibrary* grid) : m_pGrid(grid) {}
  void Invoke(int64_t code) override { m_pGrid->OnItemCommand(code); }

private:
  CDV_VrimControlMyLibraryThumbnails_MyLibrary* m_pGrid;
};

// Keeps the folder chosen in the folder panel.
class ChosenFolder : public CDV_FileDialog::ResultHandler
{
public:
  explicit ChosenFolder(CDV_Path* out) : m_pOut(out) {}
  void Invoke(CDV_FileDialog* dialog) override
  {
    const CDV_FileDialogResult* result = dialog ? dialog->GetResult() : nullptr;
    if (result != nullptr && result->m_bAccepted && !result->m_FirstPath.IsEmpty())
      *m_pOut = result->m_FirstPath;
  }

private:
  CDV_Path* m_pOut;
};

const int64_t kItemCommands[] = {kDV_ItemRename,   kDV_ItemDelete,    kDV_ItemReveal,   kDV_ItemMove,
                                 kDV_ItemFavorite, kDV_ItemUnfavorite, kDV_ItemEditTags, kDV_ItemHelp};

// A fresh folder for one showing of instructions inside the program's temporary folder; empty
// when none can be made.
CDV_Path FreshInstructionsFolder()
{
  CDV_Path base;
  if (!base.SetInTempFolder("Instructions", 1) || !base.CreateFolderIfMissing() || !base.FolderExists())
    return CDV_Path();
  std::string pattern = base.GetPathString() + "/XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr)
    return CDV_Path();
  return CDV_Path(pattern);
}

}  // namespace

CDV_VrimControlMyLibraryThumbnails_MyLibrary::CDV_VrimControlMyLibraryThumbnails_MyLibrary(
    CDV_VrimMyLibraryThumbView* ownerPane)
    : CDV_VrimControlMyLibraryThumbnails(ownerPane)
{
}

CDV_VrimControlMyLibraryThumbnails_MyLibrary::~CDV_VrimControlMyLibraryThumbnails_MyLibrary() = default;

bool CDV_VrimControlMyLibraryThumbnails_MyLibrary::SetFolder(CDV_VrimFileEntry* folder)
{
  m_nMode = kDV_GridLoading;
  m_nScrollPos = 0;
  // Nothing of the old folder may stay referenced.
  m_pHovered = nullptr;
  m_nHoveredIndex = -1;
  m_pExpandedEntry = nullptr;
  m_nExpandedIndex = -1;
  m_pContextItem = nullptr;
  m_pCurrentFolder = folder;
  if (folder != nullptr)
    Layout(true, true);
  m_nScrollPos = 0;
  Redraw();
  ScrollToTop();
  m_nMode = kDV_GridIdle;
  return true;
}

int64_t CDV_VrimControlMyLibraryThumbnails_MyLibrary::OnMouseDown(int64_t x, int64_t y, uint64_t flags)
{
  if (m_nMode == kDV_GridLoading) {
    m_nMouseX = x;
    m_nMouseY = y;
    return 0;
  }
  // A press selects (Shift and Control as the grid's rules say) and starts the tracking that
  // the release ends: on the pressed design it opens it, beyond 20 points it drags.
  CDV_VrimControlMyLibraryThumbnails::OnMouseDown(x, y, flags);
  SelectAt(x, y, flags);
  return 0;
}

bool CDV_VrimControlMyLibraryThumbnails_MyLibrary::SelectAt(int64_t x, int64_t y, uint64_t flags)
{
  if (m_nMode == kDV_GridLoading)
    return false;
  return CDV_VrimControlMyLibraryThumbnails::SelectAt(x, y, flags);
}

bool CDV_VrimControlMyLibraryThumbnails_MyLibrary::OnDoubleClick(int64_t x, int64_t y, uint64_t flags)
{
  if (m_nMode == kDV_GridLoading)
    return false;
  return CDV_VrimControlMyLibraryThumbnails::OnDoubleClick(x, y, flags);
}

int64_t CDV_VrimControlMyLibraryThumbnails_MyLibrary::OnMouseUp(int64_t x, int64_t y, uint64_t flags)
{
  if (m_nMode == kDV_GridLoading)
    return 0;
  CDV_VrimControlMyLibraryThumbnails::OnMouseUp(x, y, flags);
  ReleaseAt(x, y);
  return 0;
}

bool CDV_VrimControlMyLibraryThumbnails_MyLibrary::ReleaseAt(int64_t x, int64_t y)
{
  if (m_nMode == kDV_GridLoading)
    return false;
  return CDV_VrimControlMyLibraryThumbnails::ReleaseAt(x, y);
}

bool CDV_VrimControlMyLibraryThumbnails_MyLibrary::CanRunItemCommand(CDV_VrimFileEntry* item, int64_t code)
{
  if (item == nullptr)
    return false;
  switch (code) {
  case kDV_ItemRename:
    return static_cast<bool>(m_Actions.rename) && !item->m_bReadOnly && !item->m_bInLibrary;
  case kDV_ItemDelete:
    return !item->m_bReadOnly && !item->m_bInLibrary;
  case kDV_ItemReveal:
    return static_cast<bool>(m_Actions.reveal);
  case kDV_ItemMove:
    return static_cast<bool>(m_Actions.moveStart) && item->CanMove() && !item->m_bInLibrary;
  case kDV_ItemFavorite:
    return static_cast<bool>(m_Actions.addFavorite);
  case kDV_ItemUnfavorite:
    return static_cast<bool>(m_Actions.removeFavorite);
  case kDV_ItemEditTags:
    return item->m_nKind == kDV_EntrySvg || item->m_nKind == kDV_EntryVrim;
  case kDV_ItemHelp:
    return (item->m_nKind == kDV_EntryJurn || item->m_nKind == kDV_EntryVrim) && static_cast<bool>(m_Actions.showHelp) &&
           item->HasHelp();
  default:
    return false;
  }
}

bool CDV_VrimControlMyLibraryThumbnails_MyLibrary::PrepareItemMenu(CDV_VrimFileEntry* item, CDV_Menu& menu)
{
  if (item == nullptr)
    return false;
  const bool favorites = m_pCurrentFolder != nullptr && m_pCurrentFolder->m_nKind == kDV_EntryFolder &&
                         m_pCurrentFolder->m_nFolderKind == kDV_FolderFavorites;
  if (!menu.AttachToDialog(GetAppInstance(), favorites ? kDV_DesignFavoriteItemMenu : kDV_DesignItemMenu,
                           GetOwnerPane()))
    return false;
  for (int64_t code : kItemCommands) {
    if (menu.IndexOfCommand(code) >= 0)
      menu.EnableItem(code, false, CanRunItemCommand(item, code));
  }
  return true;
}

bool CDV_VrimControlMyLibraryThumbnails_MyLibrary::ContextMenu(CDV_VrimFileEntry* item, int64_t x, int64_t y)
{
  CDV_Menu menu;
  if (!PrepareItemMenu(item, menu))
    return false;
  m_pContextItem = item;
  menu.TrackPopupMenu(x, y, new ItemMenuChoice(this), 0, GetNativeView(), nullptr);
  return true;
}

int64_t CDV_VrimControlMyLibraryThumbnails_MyLibrary::OnItemCommand(int64_t code)
{
  CDV_VrimFileEntry* item = m_pContextItem;
  if (!CanRunItemCommand(item, code))
    return 0;
  switch (code) {
  case kDV_ItemRename:
    RenameItem(item);
    return 1;
  case kDV_ItemDelete:
    DeleteItem(item);
    return 1;
  case kDV_ItemReveal:
    RevealItem(item);
    return 1;
  case kDV_ItemMove:
    MoveItem(item);
    return 1;
  case kDV_ItemFavorite:
    AddItemToFavorites(item);
    return 1;
  case kDV_ItemUnfavorite:
    RemoveItemFromFavorites(item);
    return 1;
  case kDV_ItemEditTags:
    EditItemTags(item);
    return 1;
  case kDV_ItemHelp:
    ShowInstructions(item);
    return 1;
  default:
    return 0;
  }
}

bool CDV_VrimControlMyLibraryThumbnails_MyLibrary::RenameItem(CDV_VrimFileEntry* entry)
{
  return entry != nullptr && m_Actions.rename && m_Actions.rename(entry);
}

bool CDV_VrimControlMyLibraryThumbnails_MyLibrary::DeleteItem(CDV_VrimFileEntry* entry)
{
  if (entry == nullptr || entry->m_bReadOnly || entry->m_bInLibrary)
    return false;
  errno = 0;
  CDV_Path path = entry->m_Path;
  if (!path.MoveToTrash()) {
    ShowMessageBoxId(nullptr, kItemMessageTitleId, kDV_ItemTrashFailedId, errno);
    return false;
  }
  ForgetMovedEntry(entry);
  return true;
}

void CDV_VrimControlMyLibraryThumbnails_MyLibrary::ForgetMovedEntry(CDV_VrimFileEntry* entry)
{
  // The entry goes with the folder's files: nothing of it is used after this. Its index row goes
  // with it; a new place is indexed when its folder is read.
  if (m_pContextItem == entry)
    m_pContextItem = nullptr;
  if (m_Actions.forgetEntry)
    m_Actions.forgetEntry(entry);
  if (m_Actions.refreshFolder)
    m_Actions.refreshFolder();
}

bool CDV_VrimControlMyLibraryThumbnails_MyLibrary::RevealItem(CDV_VrimFileEntry* entry)
{
  return entry != nullptr && m_Actions.reveal && m_Actions.reveal(entry);
}

bool CDV_VrimControlMyLibraryThumbnails_MyLibrary::MoveItem(CDV_VrimFileEntry* entry)
{
  if (entry == nullptr || !m_Actions.moveStart)
    return false;
  CDV_Path folder;
  auto* panel = new CDV_FolderChooseDialog();
  auto* params = new CDV_FileDialogParams();
  params->m_pathFolder = m_Actions.moveStart();
  panel->Show(params, nullptr, new ChosenFolder(&folder));
  panel->Destroy();
  if (folder.IsEmpty())
    return false;
  CDV_Path moved = entry->m_Path;
  if (!moved.MoveTo(folder, 0)) {
    ShowMessageBoxId(nullptr, kItemMessageTitleId, kDV_ItemMoveFailedId);
    return false;
  }
  ForgetMovedEntry(entry);
  return true;
}

bool CDV_VrimControlMyLibraryThumbnails_MyLibrary::AddItemToFavorites(CDV_VrimFileEntry* entry)
{
  return entry != nullptr && m_Actions.addFavorite && m_Actions.addFavorite(entry);
}

bool CDV_VrimControlMyLibraryThumbnails_MyLibrary::RemoveItemFromFavorites(CDV_VrimFileEntry* entry)
{
  return entry != nullptr && m_Actions.removeFavorite && m_Actions.removeFavorite(entry);
}

bool CDV_VrimControlMyLibraryThumbnails_MyLibrary::EditItemTags(CDV_VrimFileEntry* entry)
{
  if (entry == nullptr)
    return false;
  RunMyLibraryTagsDialog(m_Actions.tagsOwner, entry, nullptr);
  return true;
}

bool CDV_VrimControlMyLibraryThumbnails_MyLibrary::ShowInstructions(CDV_VrimFileEntry* entry)
{
  if (entry == nullptr || (entry->m_nKind != kDV_EntryJurn && entry->m_nKind != kDV_EntryVrim) || !m_Actions.showHelp)
    return false;
  const CDV_Path folder = FreshInstructionsFolder();
  if (folder.IsEmpty() || !entry->ReadHelp(folder))
    return false;
  CDV_Path page;
  page.SetChildPath("index.html", folder);
  return m_Actions.showHelp(page);
}
