/*
 * Gives library views their shared behaviour: placing a tree pane, a split bar and a thumb pane
 * side by side, and dropping references to folder entries that are about to go. OnSize and
 * MoveSplit work out the sizes, and PlacePanes applies them to the panes that exist.
 * ReplaceSubfolders builds on LetGoOfFolder, and both need the old entries to be still alive when
 * they are called. Many of the other methods are defaults that do nothing and answer a fixed value
 * until a derived view overrides them.
 */
#include "library/internal/CDV_VrimMyLibraryViewUI.h"

#include <algorithm>
#include <cstdio>

#include "foundation/CDV_PrefsManager.h"
#include "library/CDV_VrimMyLibraryThumbView_Projects.h"
#include "library/CDV_VrimMyLibraryTreeView.h"
#include "library/CDV_VrimMyLibraryViewManager.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "ui/CDV_UiPeerRegistry.h"

// Kind 4 gives "MyLibrarySplit4", so each kind keeps its own width. The longest key fits the
// buffer: 14 letters, at most 20 characters of number and the closing zero make 35.
std::string LibrarySplitPreferenceKey(int64_t viewKind)
{
  char key[48];
  std::snprintf(key, sizeof(key), "MyLibrarySplit%lld", static_cast<long long>(viewKind));
  return key;
}

CDV_VrimMyLibraryViewUI::CDV_VrimMyLibraryViewUI(CDV_VrimMyLibraryUI* window, void* workspace, const char* title)
    : m_SplitBar(this), m_pWorkspace(workspace), m_pWindow(window), m_strTitle(title != nullptr ? title : "")
{
  SetPeer(CreateDialogPeer(kDV_PeerClassPane, this));
}

bool DeclareMyLibraryViewLayouts()
{
  // The call stands before the && so that each layout is declared even after an earlier one
  // failed; the answer is true only when all of them succeeded.
  bool declared = true;
  for (const char* layout : {"CDVNS_VrimMyLibraryView_Projects_NSViewController",
                             "CDVNS_VrimMyLibraryTreeView_Projects_NSViewController",
                             "CDVNS_VrimMyLibraryTreeView_Fonts_NSViewController", kDV_LibraryProjectsPane})
    declared = DeclareNativeControllerClass(layout, CDV_ControllerKind::Pane) && declared;
  return declared;
}

CDV_VrimMyLibraryViewUI::~CDV_VrimMyLibraryViewUI() = default;

int64_t CDV_VrimMyLibraryViewUI::GetLibraryKind()
{
  return m_nViewKind;
}

const CDV_String& CDV_VrimMyLibraryViewUI::GetTitle()
{
  return m_strTitle;
}

void CDV_VrimMyLibraryViewUI::PlaceObjects(CDV_VrimObject* item)
{
  (void)item;
}

void CDV_VrimMyLibraryViewUI::OpenEntry(CDV_VrimFileEntry* entry)
{
  (void)entry;
}

// A stored width counts only if it leaves kVrimSplitEdgeMargin free on both sides; otherwise the
// default is returned, itself unchecked. With a view width of 0 or less the upper limit is not
// tested. The key comes from m_nViewKind, so a derived constructor has to set that field first.
int64_t CDV_VrimMyLibraryViewUI::SavedTreeWidth(int64_t defaultWidth, int64_t viewWidth) const
{
  CDV_PrefsManager prefs;
  const int64_t saved = prefs.GetLongOr(LibrarySplitPreferenceKey(m_nViewKind).c_str(), defaultWidth);
  if (saved < kVrimSplitEdgeMargin || (viewWidth > 0 && saved > viewWidth - kVrimSplitEdgeMargin))
    return defaultWidth;
  return saved;
}

// Works from the stored sizes alone, so they have to be updated before the call. A pane without a
// peer is skipped. Each dialog gets its rectangle first and then an OnSize with the same width and
// height, so that it can lay out its own controls.
void CDV_VrimMyLibraryViewUI::PlacePanes()
{
  if (CDV_VrimMyLibraryTreeView* tree = GetTreeView()) {
    if (tree->GetPeer() != nullptr) {
      tree->SetWindowRect(DV_RECT{0, m_nTopOffset, m_nTreeWidth, m_nTopOffset + m_nPaneHeight});
      tree->OnSize(m_nTreeWidth, m_nPaneHeight);
    }
  }
  if (m_SplitBar.GetNativePeer() != nullptr)
    m_SplitBar.SetFrame(DV_RECT{m_nTreeWidth, m_nTopOffset, m_nTreeWidth + kVrimLibrarySplitGap,
                                m_nTopOffset + m_nPaneHeight});
  if (CDV_Dialog* thumbs = GetThumbView()) {
    if (thumbs->GetPeer() != nullptr) {
      const int64_t left = GetThumbLeft();
      thumbs->SetWindowRect(DV_RECT{left, m_nTopOffset, left + m_nThumbWidth, m_nTopOffset + m_nPaneHeight});
      thumbs->OnSize(m_nThumbWidth, m_nPaneHeight);
    }
  }
}

// The tree keeps its width and the thumb pane takes the rest: in a view 800 wide with a tree of
// 200 it gets 600 less the split gap.
int64_t CDV_VrimMyLibraryViewUI::OnSize(int64_t width, int64_t height)
{
  m_nViewWidth = width;
  m_nViewHeight = height;
  m_nPaneHeight = height - m_nTopOffset;
  // Also catches a negative height, which arises when the view is shorter than the top offset.
  if (m_nPaneHeight < kVrimLibraryPaneMinimum + 1)
    m_nPaneHeight = kVrimLibraryPaneMinimum;
  m_nThumbWidth = width - m_nTreeWidth - kVrimLibrarySplitGap;
  if (m_nThumbWidth < kVrimLibraryPaneMinimum + 1)
    m_nThumbWidth = kVrimLibraryPaneMinimum;
  PlacePanes();
  return 0;
}

// A positive delta widens the tree and narrows the thumb pane by the same amount; -20 takes a tree
// of 220 to 200. The view width is the one from the last OnSize. Each call stores the new width
// under the key that SavedTreeWidth reads.
void CDV_VrimMyLibraryViewUI::MoveSplit(int64_t delta)
{
  m_nTreeWidth += delta;
  m_nThumbWidth = m_nViewWidth - m_nTreeWidth - kVrimLibrarySplitGap;
  PlacePanes();
  CDV_PrefsManager prefs;
  prefs.SetLong(LibrarySplitPreferenceKey(m_nViewKind).c_str(), m_nTreeWidth);
}

CDV_VrimMyLibraryViewManager* CDV_VrimMyLibraryViewUI::GetManager()
{
  return nullptr;
}

CDV_Menu* CDV_VrimMyLibraryViewUI::GetContextMenu()
{
  return m_pContextMenu.get();
}

int64_t CDV_VrimMyLibraryViewUI::OnMenuCommand(int64_t code)
{
  (void)code;
  return 0;
}

void CDV_VrimMyLibraryViewUI::ShowTreeContextMenu(CDV_NativeEvent event)
{
  (void)event;
}

// Removing the old tail before appending keeps the font item from piling up when the same menu is
// opened again, and drops it when a view of another kind opens that menu.
void CDV_VrimMyLibraryViewUI::UpdateTabMenu(CDV_Menu* menu)
{
  if (menu == nullptr)
    return;
  // What an earlier opening appended goes first, with the separator before it (a menu of fewer
  // than four items keeps them otherwise).
  if (menu->RemoveItem(kVrimTabCommandLoadFont, false)) {
    // An item with empty text at the end is taken for the separator that stood before the removed
    // item.
    CDV_String last;
    const int64_t count = menu->GetItemCount();
    if (count > 0 && menu->GetItemText(last, count - 1, true) && last.GetLength() == 0)
      menu->RemoveItem(count - 1, true);
  }
  for (int64_t count = menu->GetItemCount(); count > kVrimTabMenuKeptItems; --count)
    menu->RemoveItem(count - 1, true);
  // This program has no online account: the menus carry no sign-in item to retitle.
  if (GetLibraryKind() == kVrimLibraryViewFonts) {
    menu->AppendSeparator();
    menu->AppendItem(kVrimTabCommandLoadFont, kVrimTabLoadFontTitle);
  }
}

void* CDV_VrimMyLibraryViewUI::GetWorkspace()
{
  return m_pWorkspace;
}

const CDV_Path& CDV_VrimMyLibraryViewUI::GetLibraryPath()
{
  return m_LibraryPath;
}

bool CDV_VrimMyLibraryViewUI::Unload()
{
  return true;
}

bool CDV_VrimMyLibraryViewUI::Reload()
{
  return true;
}

bool CDV_VrimMyLibraryViewUI::Clear()
{
  return true;
}

bool CDV_VrimMyLibraryViewUI::CopyFileToFolder(const CDV_Path& path, CDV_VrimFileEntry* folder)
{
  (void)path;
  (void)folder;
  return false;
}

bool CDV_VrimMyLibraryViewUI::IsViewBusy()
{
  return m_bBusy != 0;
}

void CDV_VrimMyLibraryViewUI::ShowFolder(CDV_VrimFileEntry* entry)
{
  (void)entry;
}

bool CDV_VrimMyLibraryViewUI::AddToFavorites(CDV_VrimFileEntry* entry, bool refreshTree)
{
  (void)entry;
  (void)refreshTree;
  return false;
}

bool CDV_VrimMyLibraryViewUI::RemoveFromFavorites(CDV_VrimFileEntry* entry)
{
  (void)entry;
  return false;
}

bool CDV_VrimMyLibraryViewUI::ShowSearchResult(const char* text)
{
  (void)text;
  return false;
}

bool CDV_VrimMyLibraryViewUI::UpdateEntryTags(CDV_VrimFileEntry* entry)
{
  (void)entry;
  return false;
}

CDV_VrimFileEntrySelection* CDV_VrimMyLibraryViewUI::GetSelection()
{
  return m_pSelection.get();
}

bool CDV_VrimMyLibraryViewUI::GetViewFlag()
{
  return m_bViewFlag != 0;
}

void CDV_VrimMyLibraryViewUI::SetViewFlag(bool value)
{
  m_bViewFlag = value ? 1 : 0;
}

// The base reports success without looking at the path, so SelectFileInLibrary answers true for a
// view that does not override this.
bool CDV_VrimMyLibraryViewUI::SelectFile(const CDV_Path& path, uint64_t flags)
{
  (void)path;
  (void)flags;
  return true;
}

bool CDV_VrimMyLibraryViewUI::ReloadTestFolder()
{
  return true;
}

void CDV_VrimMyLibraryViewUI::ShowInThumbPane(CDV_VrimFileEntry* folder)
{
  m_pShownFolder = folder;
}

void CDV_VrimMyLibraryViewUI::LetGoOfFolder(CDV_VrimFileEntry* folder)
{
  if (folder == nullptr)
    return;
  // Climbs the parent chain, and a folder counts as within itself. With A/B/C shown, letting go of
  // A/B matches after one step up, while letting go of A/D reaches the top without a match.
  const auto within = [folder](const CDV_VrimFileEntry* entry) {
    for (; entry != nullptr; entry = entry->m_pParent) {
      if (entry == folder)
        return true;
    }
    return false;
  };
  if (within(m_pCurrentFolder))
    m_pCurrentFolder = nullptr;
  if (within(m_pShownFolder)) {
    // The selection is emptied while the entries it may refer to still exist.
    if (m_pSelection)
      m_pSelection->Clear();
    ShowInThumbPane(nullptr);
  }
}

// Drops the hold that the view and the manager have on the old subfolders, then lets the callback
// swap them. With a null folder nothing is let go, but the callback still runs.
void CDV_VrimMyLibraryViewUI::ReplaceSubfolders(CDV_VrimFileEntry* folder, const std::function<void()>& replace)
{
  if (folder != nullptr)
  {
    CDV_VrimMyLibraryViewManager* manager = GetManager();
    // A copy is walked so that a change to the folder's own list during the calls below cannot
    // upset the loop.
    const std::vector<CDV_VrimFileEntry*> old(folder->m_Folders);
    for (CDV_VrimFileEntry* child : old)
    {
      LetGoOfFolder(child);
      if (manager != nullptr)
        manager->ForgetFolderTree(child);
    }
  }
  // If the shown folder lay in an old subfolder, LetGoOfFolder has already emptied the pane and
  // nothing is shown again. If it is the folder itself or lies elsewhere, it outlives the swap, so
  // the pane is only emptied meanwhile and then given the same folder back.
  CDV_VrimFileEntry* shown = m_pShownFolder;
  if (shown != nullptr)
  {
    if (m_pSelection)
      m_pSelection->Clear();
    ShowInThumbPane(nullptr);
  }
  if (replace)
    replace();
  if (shown != nullptr)
    ShowInThumbPane(shown);
}

// Walks down from the folder one level at a time, using the entries that exist and making missing
// ones on disk, in the entry tree and in the pane. A folder without a row in the tree is returned
// as it is, before the path is looked at. Levels made before a failure stay.
CDV_VrimFileEntry* CDV_VrimMyLibraryViewUI::FindOrCreateFolderRow(const CDV_Path& path, CDV_VrimFileEntry* folder)
{
  if (folder == nullptr)
    return nullptr;
  CDV_VrimMyLibraryTreeView* pane = GetTreeView();
  CDV_VrimControlMyLibraryTree* tree = pane != nullptr ? pane->GetTreeControl() : nullptr;
  DV_HTREEITEM row = FindRowOfEntry(tree, folder, nullptr);
  if (row == nullptr)
    return folder;
  // The levels of `path` below the folder, nearest first.
  const std::string base = folder->m_Path.GetPathString();
  const std::string wanted = path.GetPathString();
  if (wanted.size() <= 4 || wanted.compare(0, base.size(), base) != 0)
    return wanted == base ? folder : nullptr;
  // Runs of slashes and a closing slash add no level: below "/Lib", the path "/Lib/a//b/" gives
  // "a" and "b".
  std::vector<std::string> levels;
  size_t start = base.size();
  while (start < wanted.size()) {
    while (start < wanted.size() && wanted[start] == '/')
      ++start;
    const size_t end = wanted.find('/', start);
    const std::string level = wanted.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!level.empty())
      levels.push_back(level);
    if (end == std::string::npos)
      break;
    start = end;
  }
  CDV_VrimFileEntry* current = folder;
  for (const std::string& level : levels) {
    // These names would stay at the same level or lead back up, so the walk gives up instead of
    // making a folder from them.
    if (level == "." || level == "..")
      return nullptr;
    CDV_VrimFileEntry* next = nullptr;
    for (CDV_VrimFileEntry* child : current->m_Folders) {
      if (child->m_Path.GetFileName() == level) {
        next = child;
        break;
      }
    }
    // Both branches keep row in step with current, because AddRow for a new level is given the row
    // of its parent.
    if (next != nullptr) {
      row = FindRowOfEntry(tree, next, row);
    } else {
      // The folder has to exist on disk before the entry is set up from it, and the entry joins
      // its parent before it gets a row.
      CDV_Path made;
      made.SetChildPath(level.c_str(), current->m_Path);
      if (!made.CreateFolderIfMissing() || !made.FolderExists())
        return nullptr;
      next = new CDV_VrimFileEntryFolder();
      next->SetFromFile(made, kDV_EntryReadTexts);
      current->AddChild(next, kDV_EntrySorted);
      row = pane->AddRow(next, row);
    }
    current = next;
  }
  if (tree != nullptr)
    tree->Refresh();
  return current;
}
