// The library thumbnail grid control: binding, drawing and the mouse.

#include "library/CDV_VrimControlMyLibraryThumbnails.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "library/CDV_VrimLibraryDragTable.h"
#include "library/internal/CDV_VrimMyLibraryThumbView.h"
#include "document/objects/CDV_VrimObject.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "library/entries/CDV_VrimFileEntryVrim.h"
#include "ui/CDV_FileDialog.h"
#include "ui/CDV_MessageBox.h"

namespace {
// Turns mouse, key, menu and scroll events into selecting, opening, hovering, dragging and file
// commands on the grid. A press stores the point, the pressed index and a tracking state; moves
// and the release then branch on that state, so SelectAt has to run before OnMouseMove and
// ReleaseAt can treat the gesture as a drag, a band or a modifier click. Drawing goes to an
// off-screen display surface, from which OnDraw copies the visible part. Menu commands act on the
// remembered context item, and one that moves a file away drops the entry and refreshes the
// folder.
constexpr uint32_t kDragBackground = 0xFFFFFF;
constexpr uint32_t kSelectionAndLayout = kDV_UpdateLayout | kDV_UpdateSelection;
constexpr int kItemMessageTitleId = 10000;

// Hands the chosen item command to the grid.
class ItemMenuChoice : public CDV_Menu::Listener
{
public:
  explicit ItemMenuChoice(CDV_VrimControlMyLibraryThumbnails* grid) : m_pGrid(grid) {}
  void Invoke(int64_t code) override { m_pGrid->OnItemCommand(code); }

private:
  // A plain pointer: the grid must still exist when the menu calls Invoke.
  CDV_VrimControlMyLibraryThumbnails* m_pGrid;
};

// Keeps the folder chosen in the folder panel.
class ChosenFolder : public CDV_FileDialog::ResultHandler
{
public:
  explicit ChosenFolder(CDV_Path* out) : m_pOut(out) {}
  void Invoke(CDV_FileDialog* dialog) override
  {
    // A null dialog or result, a cancelled panel or an empty path leaves the output untouched, so
    // a caller that starts with an empty path can read "still empty" as "nothing chosen".
    const CDV_FileDialogResult* result = dialog ? dialog->GetResult() : nullptr;
    if (result != nullptr && result->m_bAccepted && !result->m_FirstPath.IsEmpty())
      *m_pOut = result->m_FirstPath;
  }

private:
  CDV_Path* m_pOut;
};
}  // namespace

CDV_Path MakeFreshTempFolder(const char* parent)
{
  CDV_Path base;
  // The parent must exist before mkdtemp runs, because mkdtemp creates only the last component of
  // the path.
  if (!base.SetInTempFolder(parent, 1) || !base.CreateFolderIfMissing() || !base.FolderExists())
    return CDV_Path();
  std::string pattern = base.GetPathString() + "/XXXXXX";
  // mkdtemp replaces the six X characters inside the buffer it is given, so the string has to be
  // writable and holds the real folder path afterwards.
  if (mkdtemp(pattern.data()) == nullptr)
    return CDV_Path();
  return CDV_Path(pattern);
}

CDV_VrimControlMyLibraryThumbnails::CDV_VrimControlMyLibraryThumbnails(CDV_VrimMyLibraryThumbView* ownerPane)
    : CDV_VrimControlMyLibraryThumbnailsUI(ownerPane)
{
  m_ScrollView.SetVerticalLineStep(1);
}

CDV_VrimControlMyLibraryThumbnails::~CDV_VrimControlMyLibraryThumbnails()
{
  // The timer and the drag table both refer to work begun by this grid, so they are ended first.
  // The scroll view is a member and is destroyed before the base classes, so it is detached while
  // it still exists.
  if (CDVNS_VrimMyLibraryThumbNSViewControl_Impl* peer = Peer())
    peer->KillHoverTimer();
  if (m_nDragToken != 0)
    CDV_VrimLibraryDragTable::Get().EndDrag(m_nDragToken);
  AttachScrollView(nullptr);
}

CDVNS_VrimMyLibraryThumbNSViewControl_Impl* CDV_VrimControlMyLibraryThumbnails::Peer() const
{
  // Null when there is no native peer or when it is of another class, so callers test the result
  // before using it.
  return dynamic_cast<CDVNS_VrimMyLibraryThumbNSViewControl_Impl*>(GetNativePeer());
}

void CDV_VrimControlMyLibraryThumbnails::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kDV_PeerClassLibraryThumbView, view);
}

CDV_NativeView CDV_VrimControlMyLibraryThumbnails::GetNativeView() { return CDV_Control::GetNativeView(); }

bool CDV_VrimControlMyLibraryThumbnails::OnInit()
{
  // The test keeps a repeated OnInit from attaching the same scroll view twice.
  if (m_pScrollView != &m_ScrollView)
    AttachScrollView(&m_ScrollView);
  return InitThumbView();
}

void CDV_VrimControlMyLibraryThumbnails::GetContentSize(int64_t& width, int64_t& height)
{
  width = m_nContentWidth;
  // The product is cut to whole points once, at the end, so fractions are not lost row by row: 3
  // rows of 100.5 give 301, not 300.
  height = static_cast<int64_t>(static_cast<double>(m_nRows) * GetCellSize());
}

void CDV_VrimControlMyLibraryThumbnails::GetVisibleSize(int64_t& width, int64_t& height)
{
  // An attached scroll view decides what is visible; the base class answers only when there is
  // none.
  if (m_pScrollView)
  {
    DV_RECT rect;
    m_pScrollView->GetVisibleRect(rect);
    width = rect.Width();
    height = rect.Height();
    return;
  }
  CDV_VrimControlMyLibraryThumbnailsUI::GetVisibleSize(width, height);
}

int64_t CDV_VrimControlMyLibraryThumbnails::GetScrollOffsetY()
{
  if (!m_pScrollView)
    return CDV_VrimControlMyLibraryThumbnailsUI::GetScrollOffsetY();
  int64_t x = 0, y = 0;
  m_pScrollView->GetScrollOffset(x, y);
  // An offset above the top, such as -12, counts as 0.
  return std::max<int64_t>(0, y);
}

void CDV_VrimControlMyLibraryThumbnails::SetScrollPos(int64_t position)
{
  CDV_VrimControlMyLibraryThumbnailsUI::SetScrollPos(position);
}

void CDV_VrimControlMyLibraryThumbnails::Redraw() { CDV_Control::Redraw(); }

void CDV_VrimControlMyLibraryThumbnails::Refresh(bool redraw)
{
  Layout(false, false);
  if (redraw)
    Redraw();
}

void CDV_VrimControlMyLibraryThumbnails::OnViewResized()
{
  // GetContentSize answers from stored width and row values, so the layout runs before the
  // document view is fitted.
  Layout(false, false);
  if (m_pScrollView)
    m_pScrollView->FitDocumentView();
  Redraw();
}

void CDV_VrimControlMyLibraryThumbnails::ScrollToTop()
{
  if (!m_pScrollView)
    return;
  m_pScrollView->ScrollToClamped(0, 0);
  m_pScrollView->FitDocumentView();
}

bool CDV_VrimControlMyLibraryThumbnails::SetFolder(CDV_VrimFileEntry* folder)
{
  // The hovered picture belongs to the old folder's atlas.
  if (CDVNS_VrimMyLibraryThumbNSViewControl_Impl* peer = Peer())
    peer->KillHoverTimer();
  // OnMouseMove arms the hover only while the countdown is below 1, so it must go back to 0 here
  // or the new folder's first hover would not arm it.
  m_nHoverCountdown = 0;
  CDV_VrimControlMyLibraryThumbnailsUI::SetFolder(folder);
  ScrollToTop();
  return true;
}

void CDV_VrimControlMyLibraryThumbnails::SetZoom(double zoom)
{
  // The old scroll offset was measured in cells of the old size, so the view goes back to the top
  // after a zoom.
  CDV_VrimControlMyLibraryThumbnailsUI::SetZoom(zoom);
  ScrollToTop();
}

void CDV_VrimControlMyLibraryThumbnails::OnDraw(CDV_NativeGraphicsContext context)
{
  if (!context || !m_Display.IsValid())
    return;
  int64_t width = 0, height = 0;
  GetVisibleSize(width, height);
  int64_t sx = 0, sy = 0;
  if (m_pScrollView)
    m_pScrollView->GetScrollOffset(sx, sy);
  sy = std::max<int64_t>(0, sy);
  const int64_t cell = static_cast<int64_t>(GetCellSize());
  // The display surface begins at a row boundary, so only the part of a row scrolled away is
  // skipped. With cells of 100 and a scroll of 250, the copy starts 50 down the surface and is
  // drawn at y 250. A cell size of 0 would make the remainder a division by zero.
  const int64_t offset = cell > 0 ? sy % cell : 0;
  // One copy of the visible part of the display surface, drawn where the view shows it.
  m_Display.Flush();
  const CDV_CGImageRef visible = CDV_CGImage::CopyFromSurfaceRect(m_Display.GetSurface(), 0, offset, width, height);
  std::unique_ptr<CDV_CGContext> target = CDV_CGContext::FromNative(context);
  if (visible && target)
    target->DrawImage(*visible, static_cast<double>(sx), static_cast<double>(sy),
                      static_cast<double>(visible->GetWidth()), static_cast<double>(visible->GetHeight()));
}

// ---------------------------------------------------------------------------------------------
// The mouse
// ---------------------------------------------------------------------------------------------

void CDV_VrimControlMyLibraryThumbnails::OnViewMouseDown(int64_t x, int64_t y, uint64_t flags)
{
  // An ordinary press drops a double-click mark whose release never used it up; otherwise this
  // press's own release would open nothing.
  m_bReleaseEndsDoubleClick = false;
  OnMouseDown(x, y, flags);
}

void CDV_VrimControlMyLibraryThumbnails::OnViewMouseUp(int64_t x, int64_t y, uint64_t flags)
{
  OnMouseUp(x, y, flags);
}

// Dragged and plain moves share one path, because the tracking state and not the button decides
// what a move does.
void CDV_VrimControlMyLibraryThumbnails::OnViewMouseDragged(int64_t x, int64_t y, uint64_t) { OnMouseMove(x, y); }

void CDV_VrimControlMyLibraryThumbnails::OnViewMouseMoved(int64_t x, int64_t y, uint64_t) { OnMouseMove(x, y); }

void CDV_VrimControlMyLibraryThumbnails::OnViewDoubleClick(int64_t x, int64_t y, uint64_t flags)
{
  // The view hands the second press of a double click here instead of as a press: its first
  // press and release already opened the item.
  m_bReleaseEndsDoubleClick = true;
  OnDoubleClick(x, y, flags);
}

void CDV_VrimControlMyLibraryThumbnails::OnViewOtherMouseDown(int64_t x, int64_t y, uint64_t flags)
{
  OnRightMouseDown(x, y, flags);
}

int64_t CDV_VrimControlMyLibraryThumbnails::OnMouseDown(int64_t x, int64_t y, uint64_t)
{
  m_nMouseX = x;
  m_nMouseY = y;
  // The index may name no item; GetItem answers null for it, so it can be stored unchecked.
  m_nPressedIndex = FindEntry(x, y, 0);
  return 0;
}

bool CDV_VrimControlMyLibraryThumbnails::OnDoubleClick(int64_t, int64_t, uint64_t)
{
  // Stays set until the next SelectAt or ActivateAt, and meanwhile keeps ReleaseAt from raising an
  // expand request.
  m_bDoubleClicked = 1;
  ++m_nDoubleClickCount;
  return true;
}

int64_t CDV_VrimControlMyLibraryThumbnails::OnMouseUp(int64_t x, int64_t y, uint64_t)
{
  m_nMouseX = x;
  m_nMouseY = y;
  return 0;
}

void CDV_VrimControlMyLibraryThumbnails::ShowInfo(CDV_VrimFileEntry* item)
{
  if (CDV_VrimMyLibraryThumbView* pane = GetOwnerPane())
    pane->ShowItemInfo(item);
}

// Opens the item under the point without touching the selection or the tracking state. True means
// that an item was found, even when there is no pane to open it.
bool CDV_VrimControlMyLibraryThumbnails::ActivateAt(int64_t x, int64_t y)
{
  if (m_nMode == kDV_GridLoading)
    return false;
  m_bDoubleClicked = 0;
  m_nPressedIndex = FindEntry(x, y, 0);
  CDV_VrimFileEntry* item = GetItem(m_nPressedIndex);
  if (!item)
    return false;
  if (CDV_VrimMyLibraryThumbView* pane = GetOwnerPane())
    pane->OpenItem(item);
  return true;
}

void CDV_VrimControlMyLibraryThumbnails::BeginTracking(TrackingState state)
{
  // The press point is taken from the last stored mouse point, so m_nMouseX and m_nMouseY must be
  // up to date before this call.
  m_dPressX = static_cast<double>(m_nMouseX);
  m_dPressY = static_cast<double>(m_nMouseY);
  m_nTracking = state;
}

void CDV_VrimControlMyLibraryThumbnails::EndTracking() { m_nTracking = kDV_TrackIdle; }

// Sets the state that later moves and the release act on. A plain press on an item gives
// kDV_TrackPressed, which can become a drag or open the item. With Shift or Command it gives
// kDV_TrackModifierClick, whose release only ends the tracking. When both keys are down, Shift
// decides.
bool CDV_VrimControlMyLibraryThumbnails::SelectAt(int64_t x, int64_t y, uint64_t flags)
{
  m_nMouseX = x;
  m_nMouseY = y;
  m_bDoubleClicked = 0;
  m_nPressedIndex = FindEntry(x, y, 0);
  CDV_VrimFileEntry* item = GetItem(m_nPressedIndex);
  if (!item)
  {
    m_nTracking = kDV_TrackIdle;
    if (m_pSelection)
      m_pSelection->Clear();
    Update(kSelectionAndLayout);
    // A press on empty space starts a rubber band only in the idle grid; in the other modes the
    // tracking stays idle.
    if (m_nMode == kDV_GridIdle)
      BeginTracking(kDV_TrackRubberBand);
    return false;
  }
  m_dPressX = static_cast<double>(x);
  m_dPressY = static_cast<double>(y);
  m_nTracking = kDV_TrackPressed;
  const bool shift = (flags & kDV_ModifierShift) != 0;
  const bool command = (flags & kDV_ModifierCommand) != 0;
  if (!shift && !command)
  {
    // A press on an item that is already selected keeps the whole selection, so a drag begun there
    // carries all of it.
    if (m_pSelection && !m_pSelection->GetEntry(m_nPressedIndex))
    {
      m_pSelection->Clear();
      m_pSelection->Add(m_nPressedIndex, item);
      Update(kSelectionAndLayout);
    }
    BeginTracking(kDV_TrackPressed);
    return true;
  }
  if (m_pSelection)
  {
    if (!shift)
    {
      if (m_pSelection->GetEntry(m_nPressedIndex))
        m_pSelection->Remove(m_nPressedIndex);
      else
        m_pSelection->Add(m_nPressedIndex, item);
    }
    else if (m_pSelection->m_Entries.empty())
    {
      m_pSelection->Add(m_nPressedIndex, item);
    }
    else
    {
      // The range from the anchor, which stays the anchor for the next Shift-click.
      const int64_t anchor = m_pSelection->m_nAnchor >= 0 ? m_pSelection->m_nAnchor : m_nPressedIndex;
      for (int64_t i = std::min(anchor, m_nPressedIndex); i <= std::max(anchor, m_nPressedIndex); ++i)
      {
        CDV_VrimFileEntry* entry = GetItem(i);
        if (!entry)
          break;
        m_pSelection->Add(i, entry);
      }
      m_pSelection->m_nAnchor = anchor;
    }
    Update(kSelectionAndLayout);
  }
  m_nTracking = kDV_TrackModifierClick;
  return true;
}

// Modifier clicks, drags and rubber bands finish inside the switch. Only a plain press or an idle
// state reaches the code below it, where an item can be opened.
bool CDV_VrimControlMyLibraryThumbnails::ReleaseAt(int64_t x, int64_t y)
{
  m_nMouseX = x;
  m_nMouseY = y;
  switch (m_nTracking)
  {
  case kDV_TrackModifierClick:
    EndTracking();
    return true;
  case kDV_TrackDragging:
    EndTracking();
    // The token is set to 0 after the record is dropped, so neither a late DragEnded for the same
    // drag nor the destructor ends it a second time.
    if (m_nDragToken != 0)
      CDV_VrimLibraryDragTable::Get().EndDrag(m_nDragToken);
    m_nDragToken = 0;
    if (m_pSelection)
      m_pSelection->Clear();
    Update(kSelectionAndLayout);
    return false;
  case kDV_TrackRubberBand:
    EndTracking();
    Update(kSelectionAndLayout);
    return true;
  case kDV_TrackPressed:
    EndTracking();
    [[fallthrough]];
  default:
    break;
  }
  // The selection made by the press lasts only until the release; it is cleared before the item
  // opens.
  if (m_pSelection && !m_pSelection->m_Entries.empty())
  {
    m_pSelection->Clear();
    Update(kSelectionAndLayout);
  }
  m_nTracking = kDV_TrackIdle;
  // The mark is used up by one release. Releases that returned from the switch leave it set, and
  // the next OnViewMouseDown clears it.
  if (m_bReleaseEndsDoubleClick)
  {
    m_bReleaseEndsDoubleClick = false;
    return true;
  }
  // Pressing on item 4 and releasing over item 5 opens nothing, yet the release still counts as
  // handled.
  if (FindEntry(x, y, 0) != m_nPressedIndex)
    return true;
  CDV_VrimFileEntry* item = GetItem(m_nPressedIndex);
  if (!item)
    return true;
  // In strip preview mode an item with contents, or a release in the expanded grid, only raises a
  // request, which HandleExpandRequest is there to act on. A request already pending or a double
  // click raises no second one.
  if (m_bStripPreviewMode &&
      (m_nMode == kDV_GridExpanded || (item->m_nKind == kDV_EntryVrim && item->HasContents())))
  {
    if (!m_bExpandRequest && !m_bDoubleClicked)
      m_bExpandRequest = 1;
    return true;
  }
  if (CDV_VrimMyLibraryThumbView* pane = GetOwnerPane())
    pane->OpenItem(item);
  return true;
}

bool CDV_VrimControlMyLibraryThumbnails::OnOpenKey()
{
  CDV_VrimMyLibraryThumbView* pane = GetOwnerPane();
  if (m_nMode == kDV_GridLoading || pane == nullptr)
    return false;
  // The entries are collected before the first one opens, so the loop does not walk the selection
  // while OpenItem runs.
  std::vector<CDV_VrimFileEntry*> chosen;
  if (m_pSelection)
    for (const auto& [index, entry] : m_pSelection->m_Entries)
      if (entry != nullptr)
        chosen.push_back(entry);
  if (chosen.empty())
    if (CDV_VrimFileEntry* pressed = GetItem(m_nPressedIndex))
      chosen.push_back(pressed);
  if (chosen.empty())
    return false;
  for (CDV_VrimFileEntry* entry : chosen)
    pane->OpenItem(entry);
  return true;
}

bool CDV_VrimControlMyLibraryThumbnails::ContextMenu(CDV_VrimFileEntry* item, int64_t x, int64_t y)
{
  CDV_Menu menu;
  if (!PrepareItemMenu(item, menu))
    return false;
  // Set before the menu opens, because OnItemCommand takes its item from here and receives only
  // the command code from the menu.
  m_pContextItem = item;
  menu.TrackPopupMenu(x, y, new ItemMenuChoice(this), 0, GetNativeView(), nullptr);
  return true;
}

bool CDV_VrimControlMyLibraryThumbnails::PrepareItemMenu(CDV_VrimFileEntry*, CDV_Menu&) { return false; }

// OnItemCommand and DeleteItem both ask this first, so with this answer neither does anything.
bool CDV_VrimControlMyLibraryThumbnails::CanRunItemCommand(CDV_VrimFileEntry*, int64_t) { return false; }

bool CDV_VrimControlMyLibraryThumbnails::ShowsFavorites() const
{
  return m_pCurrentFolder != nullptr && m_pCurrentFolder->m_nKind == kDV_EntryFolder &&
         m_pCurrentFolder->m_nFolderKind == kDV_FolderFavorites;
}

int64_t CDV_VrimControlMyLibraryThumbnails::OnItemCommand(int64_t code)
{
  // Kept in a local, because a delete or a move clears m_pContextItem through ForgetMovedEntry
  // while the command is still running.
  CDV_VrimFileEntry* item = m_pContextItem;
  if (!CanRunItemCommand(item, code))
    return 0;
  bool done = false;
  switch (code) {
  case kDV_ItemRename:
    done = RenameItem(item);
    break;
  case kDV_ItemDelete:
    done = DeleteItem(item);
    break;
  case kDV_ItemReveal:
    done = RevealItem(item);
    break;
  case kDV_ItemMove:
    done = MoveItem(item);
    break;
  case kDV_ItemFavorite:
    done = AddItemToFavorites(item);
    break;
  case kDV_ItemUnfavorite:
    done = RemoveItemFromFavorites(item);
    break;
  case kDV_ItemEditTags:
    done = EditItemTags(item);
    break;
  case kDV_ItemHelp:
    done = ShowInstructions(item);
    break;
  // An unknown code leaves done false and so gives 0.
  default:
    break;
  }
  return done ? 1 : 0;
}

bool CDV_VrimControlMyLibraryThumbnails::RenameItem(CDV_VrimFileEntry* entry)
{
  // The callback is tested before the call, because calling an empty std::function throws. The
  // reveal and favourite commands below follow the same pattern.
  return entry != nullptr && m_ItemActions.rename && m_ItemActions.rename(entry);
}

bool CDV_VrimControlMyLibraryThumbnails::DeleteItem(CDV_VrimFileEntry* entry)
{
  // Asked again here because this method is public and can be called without passing through
  // OnItemCommand.
  if (entry == nullptr || !CanRunItemCommand(entry, kDV_ItemDelete))
    return false;
  // Cleared first so that an error number left by some earlier call is not shown as the reason for
  // this failure.
  errno = 0;
  CDV_Path path = entry->m_Path;
  if (!path.MoveToTrash()) {
    ShowMessageBoxId(nullptr, kItemMessageTitleId, kDV_ItemTrashFailedId, errno);
    return false;
  }
  ForgetMovedEntry(entry);
  return true;
}

void CDV_VrimControlMyLibraryThumbnails::ForgetMovedEntry(CDV_VrimFileEntry* entry)
{
  // The entry goes with the folder's files: nothing of it is used after this. Its index row goes
  // with it; a new place is indexed when its folder is read.
  if (m_pContextItem == entry)
    m_pContextItem = nullptr;
  // The entry is forgotten first, while the pointer still names it; the refresh then reads the
  // folder again. Either callback may be empty.
  if (m_ItemActions.forgetEntry)
    m_ItemActions.forgetEntry(entry);
  if (m_ItemActions.refreshFolder)
    m_ItemActions.refreshFolder();
}

bool CDV_VrimControlMyLibraryThumbnails::RevealItem(CDV_VrimFileEntry* entry)
{
  return entry != nullptr && m_ItemActions.reveal && m_ItemActions.reveal(entry);
}

bool CDV_VrimControlMyLibraryThumbnails::MoveItem(CDV_VrimFileEntry* entry)
{
  if (entry == nullptr || !m_ItemActions.moveStart)
    return false;
  CDV_Path folder;
  auto* panel = new CDV_FolderChooseDialog();
  auto* params = new CDV_FileDialogParams();
  params->m_pathFolder = m_ItemActions.moveStart();
  // ChosenFolder writes into the local path above, so the code relies on Show returning only once
  // the panel is closed. The path is read right after it.
  panel->Show(params, nullptr, new ChosenFolder(&folder));
  panel->Destroy();
  // A cancelled panel ends here without a message.
  if (folder.IsEmpty())
    return false;
  // The move works on a copy, so the entry keeps its own path if the move fails.
  CDV_Path moved = entry->m_Path;
  // A chosen folder that no longer exists and a move that fails give the same message.
  if (!folder.FolderExists() || !moved.MoveTo(folder, 0)) {
    ShowMessageBoxId(nullptr, kItemMessageTitleId, kDV_ItemMoveFailedId);
    return false;
  }
  ForgetMovedEntry(entry);
  return true;
}

bool CDV_VrimControlMyLibraryThumbnails::AddItemToFavorites(CDV_VrimFileEntry* entry)
{
  return entry != nullptr && m_ItemActions.addFavorite && m_ItemActions.addFavorite(entry);
}

bool CDV_VrimControlMyLibraryThumbnails::RemoveItemFromFavorites(CDV_VrimFileEntry* entry)
{
  return entry != nullptr && m_ItemActions.removeFavorite && m_ItemActions.removeFavorite(entry);
}

bool CDV_VrimControlMyLibraryThumbnails::EditItemTags(CDV_VrimFileEntry*) { return false; }

bool CDV_VrimControlMyLibraryThumbnails::ShowInstructions(CDV_VrimFileEntry*) { return false; }

bool CDV_VrimControlMyLibraryThumbnails::OnRightMouseDown(int64_t x, int64_t y, uint64_t)
{
  CDV_VrimFileEntry* item = GetItem(FindEntry(x, y, 0));
  if (!item)
    return false;
  // The item is remembered even when ContextMenu then finds no menu for it.
  m_pContextItem = item;
  return ContextMenu(item, x, y);
}

void CDV_VrimControlMyLibraryThumbnails::HandleExpandRequest() {}

void CDV_VrimControlMyLibraryThumbnails::StepAnimation() {}

void CDV_VrimControlMyLibraryThumbnails::StartDrag()
{
  // Set before anything else, so that further moves fall into the dragging case of OnMouseMove and
  // cannot start a second drag.
  m_nTracking = kDV_TrackDragging;
  auto record = std::make_unique<LibraryDragRecord>();
  record->m_nKind = kDV_LibraryDragItems;
  record->m_pSelection = m_pSelection;
  CDV_DrawContext picture;
  // The picture has the size of the composed one, so the selection is drawn at the same
  // coordinates. If it cannot be made, the drag goes on without an image.
  if (m_Compose.IsValid() && picture.Create(m_Compose.GetWidth(), m_Compose.GetHeight(), 1))
  {
    picture.FillAll(kDragBackground);
    DV_REALRECT bounds;
    DrawSelectionImage(picture, bounds);
    // Flushed before the copy, so that the pending drawing has reached the surface.
    picture.Flush();
    record->m_dLeft = bounds.left;
    record->m_dTop = bounds.top;
    record->m_dRight = bounds.right;
    record->m_dBottom = bounds.bottom;
    // Only the box around the selection is copied: bounds from 10 to 110 across and 20 to 70 down
    // give an image of 100 by 50 taken at (10, 20).
    record->m_Image = CDV_CGImage::CopyFromSurfaceRect(
        picture.GetSurface(), static_cast<int64_t>(bounds.left), static_cast<int64_t>(bounds.top),
        static_cast<int64_t>(bounds.right - bounds.left), static_cast<int64_t>(bounds.bottom - bounds.top));
  }
  if (m_pSelection)
    for (const auto& [index, entry] : m_pSelection->m_Entries)
    {
      if (!entry)
        continue;
      // Kind and path are copied into the record, so its item list does not depend on the entries
      // themselves.
      SDV_LibraryDragItem item{entry->m_nKind, entry->m_Path.GetPathString()};
      // Parts of a bundle also carry their offset and length, since the path by itself does not
      // say which part is meant.
      if (auto* member = dynamic_cast<CDV_VrimFileEntryVrimBundlePart*>(entry))
      {
        item.memberOffset = member->m_nMemberOffset;
        item.memberLength = member->m_nMemberLength;
      }
      record->m_Items.push_back(std::move(item));
    }
  // The move into the table empties the unique_ptr, so a plain pointer is taken first for reading
  // the image and position afterwards.
  const LibraryDragRecord* held = record.get();
  m_nDragToken = CDV_VrimLibraryDragTable::Get().Register(std::move(record));
  if (CDVNS_VrimMyLibraryThumbNSViewControl_Impl* peer = Peer())
    peer->DragDropStart(m_nDragToken, held->m_Image, held->m_dLeft, held->m_dTop);
}

void CDV_VrimControlMyLibraryThumbnails::DragEnded(uint64_t token)
{
  // m_nDragToken is 0 when no drag is under way, so a token of 0 would match it; the first test
  // rules that out.
  if (token == 0 || token != m_nDragToken)
    return;
  // The drag case of ReleaseAt does the clean-up, with the last known mouse point.
  ReleaseAt(m_nMouseX, m_nMouseY);
}

void CDV_VrimControlMyLibraryThumbnails::TrackRubberBand(int64_t x, int64_t y)
{
  m_nMouseX = x;
  m_nMouseY = y;
  const int64_t px = static_cast<int64_t>(m_dPressX), py = static_cast<int64_t>(m_dPressY);
  // Sorting the corners lets the band be pulled in any direction from the press point.
  const int64_t left = std::min(px, x), right = std::max(px, x);
  const int64_t top = std::min(py, y), bottom = std::max(py, y);
  if (m_pSelection)
  {
    // The selection is built anew on each move, so items drop out again when the band shrinks.
    m_pSelection->Clear();
    const int64_t i00 = FindEntry(left, top, kDV_FindWithBorders | kDV_FindClamped);
    const int64_t i10 = FindEntry(right, top, kDV_FindWithBorders | kDV_FindClamped);
    const int64_t i01 = FindEntry(left, bottom, kDV_FindWithBorders | kDV_FindClamped);
    // Three corners are enough to find the block. With 4 columns and corners on 1, 3 and 9, rows
    // is (9 - 1) / 4 = 2 and width is 3, which selects 1 to 3, 5 to 7 and 9 to 11.
    const int64_t rows = m_nColumns < 1 ? 0 : (i01 - i00) / m_nColumns;
    const int64_t width = i10 - i00 + 1;
    if (i00 >= 0)
      for (int64_t r = 0; r <= rows; ++r)
        for (int64_t j = 0; j < width; ++j)
        {
          const int64_t index = i00 + r * m_nColumns + j;
          CDV_VrimFileEntry* item = GetItem(index);
          // Leaves only the current row, for instance where the last row is not full.
          if (!item)
            break;
          m_pSelection->Add(index, item);
        }
  }
  // Copying the composed picture over the display wipes the band and selection marks of the
  // previous move.
  m_Compose.DrawInto(m_Display, 0, 0);
  DrawSelection(m_Display);
  const int64_t cell = static_cast<int64_t>(GetCellSize());
  const int64_t s = GetScrollOffsetY();
  // Mouse points count from the visible top, but the surface starts at a row boundary. With cells
  // of 100 and a scroll of 250, a band edge at y 30 is drawn at 80, and OnDraw skips the same 50.
  const int64_t shift = cell > 0 && s % cell > 0 ? s % cell : 0;
  const double dash[2] = {2.0, 2.0};
  m_Display.Save();
  m_Display.SetColor(kDV_GridTint);
  m_Display.SetLineWidth(1.0);
  m_Display.SetDash(dash, 2);
  // The half point puts the one-point line on pixel centres, so it is not smeared over two rows of
  // pixels.
  m_Display.AddRect(static_cast<double>(left) + 0.5, static_cast<double>(top + shift) + 0.5,
                    static_cast<double>(right - left), static_cast<double>(bottom - top));
  m_Display.Stroke(0);
  m_Display.SetDash(nullptr, 0);
  m_Display.Restore();
  Redraw();
}

bool CDV_VrimControlMyLibraryThumbnails::OnMouseMove(int64_t x, int64_t y)
{
  m_nMouseX = x;
  m_nMouseY = y;
  // While the grid loads or animates, only the mouse point is kept; hover and tracking stay as
  // they are.
  if (m_nMode == kDV_GridExpanding || m_nMode == kDV_GridCollapsing || m_nMode == kDV_GridLoading)
    return false;
  switch (m_nTracking)
  {
  case kDV_TrackPressed:
    // Each axis is tested by itself and the limit must be passed: 20 points across still count as
    // a click, 21 start the drag.
    if (std::abs(static_cast<double>(x) - m_dPressX) > kDV_LibraryDragDistance ||
        std::abs(static_cast<double>(y) - m_dPressY) > kDV_LibraryDragDistance)
      StartDrag();
    return false;
  case kDV_TrackDragging:
    return false;
  case kDV_TrackRubberBand:
    TrackRubberBand(x, y);
    return true;
  default:
    break;
  }
  int64_t left = 0, top = 0;
  const int64_t index = FindEntry(x, y, 0, &left, &top);
  CDV_VrimFileEntry* item = GetItem(index);
  const bool inStrip = m_bStripPreviewMode && m_nMode == kDV_GridExpanded && IsHitInStrip() && index >= 0;
  bool stripDesign = false;
  if (inStrip)
  {
    // A strip cell is remembered as hovered only if it held a design, so staying on it needs no
    // new lookup. GetBundleDesign is called only when the cell changes.
    if (index != m_nHoveredStripIndex)
    {
      CDV_VrimObject* design = GetBundleDesign(m_nExpandedIndex, index);
      stripDesign = design != nullptr;
      // The info line names strip designs in the designs grid only; the design is ours to delete.
      ShowInfo(nullptr);
      delete design;
    }
    else
    {
      stripDesign = true;
    }
    // In the strip the index counts strip cells, so the folder item that GetItem found under the
    // same number is not the one pointed at.
    item = nullptr;
  }
  else
  {
    ShowInfo(item);
  }
  const uint32_t flags = inStrip ? kDV_HoverStrip : 0;
  // Without a strip design under the mouse the comparison is with -1, which no hovered cell
  // equals, so leaving the strip also erases the old picture.
  if (m_nHoveredStripIndex >= 0 && m_nHoveredStripIndex != (stripDesign ? index : -1))
  {
    DrawHover(m_nHoveredStripIndex, m_nHoverX, m_nHoverY, kDV_HoverErase);
    m_nHoveredStripIndex = -1;
  }
  // Erasing uses the old index and position, so it must come before the new ones are stored below.
  if (m_pHovered && m_pHovered != item)
    DrawHover(m_nHoveredIndex, m_nHoverX, m_nHoverY, kDV_HoverErase);
  m_pHovered = item;
  m_nHoveredIndex = item ? index : -1;
  if (item || stripDesign)
  {
    if (stripDesign)
      m_nHoveredStripIndex = index;
    m_nHoverX = left + 4;
    m_nHoverY = top + 4;
    DrawHover(index, m_nHoverX, m_nHoverY, flags);
    if (m_nHoverCountdown < 1)
    {
      m_nHoverCountdown = 1;
      if (CDVNS_VrimMyLibraryThumbNSViewControl_Impl* peer = Peer())
        if (peer->HasHoverTimer())
          peer->StartHoverTimer();
    }
  }
  Redraw();
  return true;
}

bool CDV_VrimControlMyLibraryThumbnails::IsPointerInside() { return IsMouseInside(); }

void CDV_VrimControlMyLibraryThumbnails::OnHoverTimer()
{
  // While suspended, a tick changes nothing: the countdown, the timer and the picture all stay.
  if (m_bHoverSuspended)
    return;
  // The countdown is armed with 1, so the first tick with the mouse outside brings it to 0 and the
  // clean-up follows. Ticks with the mouse inside leave it alone.
  if (!IsPointerInside())
    --m_nHoverCountdown;
  if (m_nHoverCountdown > 0)
    return;
  if (CDVNS_VrimMyLibraryThumbNSViewControl_Impl* peer = Peer())
    peer->KillHoverTimer();
  // The stored index and position are still needed to erase the picture, so the hover fields are
  // reset only afterwards.
  if (m_pHovered)
    DrawHover(m_nHoveredIndex, m_nHoverX, m_nHoverY, kDV_HoverErase);
  else if (m_nHoveredStripIndex >= 0)
    DrawHover(m_nHoveredStripIndex, m_nHoverX, m_nHoverY, kDV_HoverErase);
  m_pHovered = nullptr;
  m_nHoveredIndex = -1;
  m_nHoveredStripIndex = -1;
  Redraw();
}
