/*
 * Runs the designs grid on top of the common library grid, adding a loading state, the item menu's
 * rules and the tags and instructions commands. SetFolder holds the mode at kDV_GridLoading while
 * it swaps the folder, and the mouse handlers check that mode before passing work to the base
 * grid. The menu is loaded by PrepareItemMenu, which asks CanRunItemCommand about each command,
 * and that answer depends on the entry's own state and on which functions are set in
 * m_ItemActions.
 */
#include "library/internal/CDV_VrimControlMyLibraryThumbnails_MyLibrary.h"

#include <algorithm>
#include <memory>
#include <cstdlib>
#include <string>

#include "foundation/CDV_Path.h"
#include "library/CDV_VrimMyLibraryTagsDialog.h"
#include "library/internal/CDV_VrimMyLibraryThumbView.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "ui/CDV_MessageBox.h"

namespace {

const int64_t kItemCommands[] = {kDV_ItemRename,   kDV_ItemDelete,    kDV_ItemReveal,   kDV_ItemMove,
                                 kDV_ItemFavorite, kDV_ItemUnfavorite, kDV_ItemEditTags, kDV_ItemHelp};

}  // namespace

CDV_VrimControlMyLibraryThumbnails_MyLibrary::CDV_VrimControlMyLibraryThumbnails_MyLibrary(
    CDV_VrimMyLibraryThumbView* ownerPane)
    : CDV_VrimControlMyLibraryThumbnails(ownerPane)
{
}

CDV_VrimControlMyLibraryThumbnails_MyLibrary::~CDV_VrimControlMyLibraryThumbnails_MyLibrary() = default;

// Does the whole switch itself and does not call the base version. The loading mode is set first,
// so a mouse call that arrives during the layout finds it and does not act on half-replaced
// entries.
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
  // Only the layout depends on having a folder; with null the view is still redrawn and the mode
  // still returns to idle.
  if (folder != nullptr)
    Layout(true, true);
  // Set once more so that the redraw starts at the top whatever position the layout left.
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
  // Checked here as well as in OnMouseDown, because this method is public and can be reached
  // without it.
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
  // The base handler goes first and the release is worked out after it, mirroring the press, where
  // SelectAt follows the base OnMouseDown.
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
    return static_cast<bool>(m_ItemActions.rename) && !item->m_bReadOnly && !item->m_bInLibrary;
  case kDV_ItemDelete:
    // Deleting has no function of its own among the item actions, so only the entry's state
    // decides.
    return !item->m_bReadOnly && !item->m_bInLibrary;
  case kDV_ItemReveal:
    return static_cast<bool>(m_ItemActions.reveal);
  case kDV_ItemMove:
    return static_cast<bool>(m_ItemActions.moveStart) && item->CanMove() && !item->m_bInLibrary;
  case kDV_ItemFavorite:
    return static_cast<bool>(m_ItemActions.addFavorite);
  case kDV_ItemUnfavorite:
    return static_cast<bool>(m_ItemActions.removeFavorite);
  case kDV_ItemEditTags:
    return item->m_nKind == kDV_EntrySvg || item->m_nKind == kDV_EntryVrim;
  case kDV_ItemHelp:
    // HasHelp is asked last, so entries of another kind, or a grid without a help window, never
    // cause that query.
    return (item->m_nKind == kDV_EntryJurn || item->m_nKind == kDV_EntryVrim) && static_cast<bool>(m_ItemActions.showHelp) &&
           item->HasHelp();
  default:
    return false;
  }
}

bool CDV_VrimControlMyLibraryThumbnails_MyLibrary::PrepareItemMenu(CDV_VrimFileEntry* item, CDV_Menu& menu)
{
  if (item == nullptr)
    return false;
  const bool favorites = ShowsFavorites();
  if (!menu.AttachToDialog(GetAppInstance(), favorites ? kDV_DesignFavoriteItemMenu : kDV_DesignItemMenu,
                           GetOwnerPane()))
    return false;
  for (int64_t code : kItemCommands) {
    // The two menus need not hold the same commands, so a command the loaded menu lacks is
    // skipped.
    if (menu.IndexOfCommand(code) >= 0)
      menu.EnableItem(code, false, CanRunItemCommand(item, code));
  }
  return true;
}

bool CDV_VrimControlMyLibraryThumbnails_MyLibrary::EditItemTags(CDV_VrimFileEntry* entry)
{
  if (entry == nullptr)
    return false;
  // The dialog's outcome is not passed on: true means that there was an entry to edit, not that
  // its tags changed.
  RunMyLibraryTagsDialog(m_ItemActions.tagsOwner, entry, nullptr);
  return true;
}

bool CDV_VrimControlMyLibraryThumbnails_MyLibrary::ShowInstructions(CDV_VrimFileEntry* entry)
{
  if (entry == nullptr || (entry->m_nKind != kDV_EntryJurn && entry->m_nKind != kDV_EntryVrim) || !m_ItemActions.showHelp)
    return false;
  // A fresh folder for each call keeps pages extracted for another entry from mixing with these.
  // Nothing is shown unless both the folder and the extraction succeed.
  const CDV_Path folder = MakeFreshTempFolder("Instructions");
  if (folder.IsEmpty() || !entry->ReadHelp(folder))
    return false;
  CDV_Path page;
  page.SetChildPath("index.html", folder);
  return m_ItemActions.showHelp(page);
}
