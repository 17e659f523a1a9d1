/*
 * Carries out the commands of the layers panel on the workspace's current page and works out which
 * menu items are on. Button codes enter through OnLayersCommand and menu codes through
 * RunLayerMenuCommand, and both lead to the same methods. Adding a folder, duplicating and
 * removing empty folders run inside RunObjectCommand with an undo action, while showing, locking
 * and expanding call the page or its objects directly. After a change the methods refresh the
 * list, and the mat where its picture may differ. The page is looked up anew for each call, so a
 * page switch needs no notice here.
 */
#include "workspace/sections/CDV_VrimLayersUI.h"

#include <algorithm>
#include <iterator>

#include "document/undo/CDV_UndoAction.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_UiTypes.h"
#include "ui/CDV_VrimMenuButton.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"
#include "workspace/sections/CDV_VrimSectionsHost.h"

// The codes whose state UpdateMenu sets, reported in this order. Being listed does not mean that
// RunLayerMenuCommand runs a code: for "mLy1" or "mLyv", for example, it returns false. The expand
// and collapse codes are not listed, so their items are left alone.
const char* const kVrimManagedLayerCodes[15] = {"mLyf", "mLyd", "mLyc", "mLy1", "mLy2", "mLy0", "mLy3", "mLsw",
                                                "mLhd", "mLvt", "mLlk", "mLun", "mLlt", "mLyv", "mLyp"};

namespace {

// Packs up to four letters into one number, the first in the highest byte: "mLyf" has the bytes
// 6D, 4C, 79 and 66 and gives 0x6D4C7966. The cast keeps a character above 127 from turning
// negative and overwriting the higher bits.
int64_t LayerCode(const char* letters)
{
  int64_t code = 0;
  for (int i = 0; i < 4 && letters[i] != 0; ++i)
    code = (code << 8) | static_cast<unsigned char>(letters[i]);
  return code;
}

// Whether a managed code is on for the page and selection facts.
bool ManagedLayerCodeOn(const char* letters, bool page, bool selection, bool severalPages)
{
  // Held as a std::string so that == compares the letters and not the pointers. A code named in
  // neither test below depends on the selection, which is also what a newly added code would get.
  const std::string code(letters);
  if (code == "mLyf" || code == "mLsw" || code == "mLhd" || code == "mLvt" || code == "mLlk" || code == "mLun" ||
      code == "mLlt")
    return page;
  if (code == "mLyv")
    return selection && severalPages;
  return selection;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDV_VrimLayersButton
// ---------------------------------------------------------------------------------------------

CDV_VrimLayersButton::CDV_VrimLayersButton(CDV_VrimLayersUI* owner, int32_t kind)
    : m_pOwner(owner), m_nButtonKind(kind), m_iconFace(1), m_iconHover(1), m_iconSpare(1), m_iconSelected(1)
{
}

CDV_VrimLayersButton::~CDV_VrimLayersButton() = default;

// Kinds other than 0 and 1 get the trash image; the panel's constructor passes 2 for the delete
// button.
const char* CDV_VrimLayersButton::FaceImage(int32_t kind)
{
  switch (kind)
  {
  case 0:
    return "layer_single.png";
  case 1:
    return "layer_folderadd.png";
  default:
    return "layer_trash.png";
  }
}

bool CDV_VrimLayersButton::OnInit()
{
  m_bPressed = false;
  // Only the face depends on the kind; the hover and selected images are shared by all the
  // buttons.
  m_iconFace.LoadFile(FaceImage(m_nButtonKind), 0);
  m_iconHover.LoadFile("tool_hover.png", 0);
  m_iconSelected.LoadFile("tool_selected.png", 0);
  SetImageName(FaceImage(m_nButtonKind));
  return true;
}

// ---------------------------------------------------------------------------------------------
// CDV_VrimLayersUI
// ---------------------------------------------------------------------------------------------

CDV_VrimLayersUI::CDV_VrimLayersUI(CDV_VrimSectionsHost* workspace)
    : m_buttonDelete(this, 2), m_buttonNew(this, 0), m_buttonAddFolder(this, 1), m_pLayersWorkspace(workspace)
{
}

CDV_VrimLayersUI::~CDV_VrimLayersUI() = default;

// A page that is not null also proves that the workspace pointer is set. The commands below rely
// on this and use m_pLayersWorkspace without a second test once they have a page.
CDV_VrimPage* CDV_VrimLayersUI::Page() const
{
  return m_pLayersWorkspace ? m_pLayersWorkspace->GetCurrentPage() : nullptr;
}

bool CDV_VrimLayersUI::HasPage() const
{
  return Page() != nullptr;
}

bool CDV_VrimLayersUI::HasSelection() const
{
  CDV_VrimPage* page = Page();
  CDV_VrimSelection* selection = page ? page->GetSelection() : nullptr;
  // Asks for leaf objects and not just for a selection that is not empty, so the menu state can be
  // stricter than the IsEmpty test in DuplicateSelectedLayers.
  return selection && selection->HasLeafObjects();
}

// Clears nothing itself: it passes the page's selection, as it is now, to the workspace. Any
// deselecting must therefore happen before this call.
void CDV_VrimLayersUI::ReportSelectionCleared()
{
  if (CDV_VrimPage* page = Page())
    m_pLayersWorkspace->OnSelectionChanged(page->GetSelection(), 1);
}

// The result tells whether the code belongs to one of the buttons, not whether anything changed:
// without a page the command does nothing and true is still returned.
bool CDV_VrimLayersUI::OnLayersCommand(int64_t code)
{
  if (code == kVrimLayersButtonAddFolder)
    AddFolder();
  else if (code == kVrimLayersButtonNew)
    AddLayer();
  else if (code == kVrimLayersButtonDelete)
    DeleteSelectedLayers();
  else
    return false;
  return true;
}

// Opposite commands share a branch, and the second comparison supplies the direction: "mLsw"
// passes true to SetAllVisible and "mLhd" passes false. As with the buttons, true means only that
// the code was recognised.
bool CDV_VrimLayersUI::RunLayerMenuCommand(int64_t code, int64_t argument)
{
  const bool flag = argument > 0;
  if (code == LayerCode("mLyf"))
    AddFolder();
  else if (code == LayerCode("mLyd"))
    DeleteSelectedLayers();
  else if (code == LayerCode("mLyc"))
    DuplicateSelectedLayers();
  else if (code == LayerCode("mLyp"))
    ShowLayerProperties(nullptr);
  else if (code == LayerCode("mLsw") || code == LayerCode("mLhd"))
    SetAllVisible(code == LayerCode("mLsw"));
  else if (code == LayerCode("mLvt"))
    ToggleAllVisible();
  else if (code == LayerCode("mLlk") || code == LayerCode("mLun"))
    SetAllLocked(code == LayerCode("mLlk"));
  else if (code == LayerCode("mLlt"))
    ToggleAllLocked();
  else if (code == LayerCode("mLEa") || code == LayerCode("mLCa"))
    SetAllExpanded(code == LayerCode("mLEa"));
  else if (code == LayerCode("mLEc") || code == LayerCode("mLCc"))
    SetSelectedExpanded(code == LayerCode("mLEc"));
  else if (code == LayerCode("mLmu"))
    MoveLayerUp();
  else if (code == LayerCode("mLmd"))
    MoveLayerDown();
  else if (code == LayerCode("mLxE"))
    RemoveEmptyFolders();
  else if (code == LayerCode("mLyh") || code == LayerCode("mLyk"))
    (void)flag;  // routed, without behaviour
  else
    return false;
  return true;
}

namespace {

// What the objects below a container hold, as the page-wide layer commands see it.
struct SDV_LayerTally
{
  // Opposite flags are separate because both can hold at once, as on a page with one visible and
  // one hidden object.
  bool hidden = false, shown = false, locked = false, unlocked = false;
  bool open = false, closed = false;  // containers with children, expanded or not
  bool emptyFolder = false;
  bool any = false;
};

// Adds the object and everything below it. An expanded, visible folder with one hidden child sets
// shown, hidden and open. Flags are only ever set, so visiting an object twice does no harm.
void TallyObject(CDV_VrimObject* object, SDV_LayerTally& tally)
{
  tally.any = true;
  (object->IsVisible() ? tally.shown : tally.hidden) = true;
  (object->IsLocked() ? tally.locked : tally.unlocked) = true;
  if (object->m_vecChildren.empty())
  {
    if (object->IsFolderKind())
      tally.emptyFolder = true;
    return;
  }
  // A text with children counts neither as open nor as closed, but its children are still visited.
  if (!object->IsText())
    (object->m_bExpanded ? tally.open : tally.closed) = true;
  for (CDV_VrimObject* child : object->m_vecChildren)
    if (child)
      TallyObject(child, tally);
}

}  // namespace

// Predicts whether a command would have an effect, without running it. Codes outside the list are
// answered with true before the page is looked at; the listed ones need a page with a root.
bool CDV_VrimLayersUI::WouldChangePage(int64_t code) const
{
  static const char* const kPageWide[] = {"mLsw", "mLhd", "mLun", "mLlk", "mLvt", "mLlt",
                                          "mLEa", "mLCa", "mLEc", "mLCc", "mLxE"};
  if (std::none_of(std::begin(kPageWide), std::end(kPageWide),
                   [code](const char* letters) { return LayerCode(letters) == code; }))
    return true;
  CDV_VrimPage* page = Page();
  if (!page || !page->GetRoot())
    return false;
  SDV_LayerTally all, selected;
  // Starts at the root's children, because the root itself is not a layer to count. An empty page
  // leaves every flag false, so each command that depends on this tally is reported as having no
  // effect.
  for (CDV_VrimObject* child : page->GetRoot()->m_vecChildren)
    if (child)
      TallyObject(child, all);
  // Objects below a selected one are included, matching the recursive call in SetSelectedExpanded.
  // If a folder and its child are both selected, the child is merely counted twice.
  if (page->GetSelection())
    for (CDV_VrimObject* object : page->GetSelection()->GetObjects())
      if (object)
        TallyObject(object, selected);
  // Showing everything matters only if something is hidden. With three layers, one of them hidden,
  // both "mLsw" and "mLhd" would change the page.
  if (code == LayerCode("mLsw"))
    return all.hidden;
  if (code == LayerCode("mLhd"))
    return all.shown;
  if (code == LayerCode("mLun"))
    return all.locked;
  if (code == LayerCode("mLlk"))
    return all.unlocked;
  // A toggle has no target state that could already be reached, so a single object is enough.
  if (code == LayerCode("mLvt") || code == LayerCode("mLlt"))
    return all.any;
  if (code == LayerCode("mLEa"))
    return all.closed;
  if (code == LayerCode("mLCa"))
    return all.open;
  if (code == LayerCode("mLEc"))
    return selected.closed;
  if (code == LayerCode("mLCc"))
    return selected.open;
  if (code == LayerCode("mLxE"))
    return all.emptyFolder;
  // Reached only by a code that is in the list above but has no test of its own, so the two must
  // be extended together.
  return true;
}

void CDV_VrimLayersUI::ForwardCommand(int64_t code)
{
  if (m_pLayersWorkspace)
    m_pLayersWorkspace->OnCommand(code);
}

void CDV_VrimLayersUI::ShowLayerProperties(CDV_VrimObject* object)
{
  if (m_pLayersWorkspace)
    m_pLayersWorkspace->OnLayerProperties(object);
}

// The workspace does the deleting, and nothing is refreshed here.
void CDV_VrimLayersUI::DeleteSelectedLayers()
{
  if (m_pLayersWorkspace && Page())
    m_pLayersWorkspace->OnDelete();
}

void CDV_VrimLayersUI::AddFolder()
{
  CDV_VrimPage* page = Page();
  if (!page)
    return;
  const CDV_String name(kVrimUndoAddFolder);
  RunObjectCommand(*m_pLayersWorkspace, name.GetBuffer(), kDV_CommandItemMode, kDV_CommandNoRefresh, nullptr,
                   [&](CDV_UndoAction* action) {
                     auto* folder = new CDV_VrimObjectGroupFolder();
                     folder->SetName(kVrimNewFolderName);
                     // The page has the folder once AddObject succeeds. If it refuses, the folder
                     // still belongs to this code and must be deleted.
                     if (!page->AddObject(folder, kVrimAddIntoTargetFolder, action))
                       delete folder;
                   });
  // The command ran with kDV_CommandNoRefresh, so the mat, the list and the scroll range are
  // updated here, after the folder is in place.
  m_pLayersWorkspace->RedrawMat(0);
  RefreshList();
  UpdateScrollRange();
}

void CDV_VrimLayersUI::DuplicateSelectedLayers()
{
  CDV_VrimPage* page = Page();
  if (!page)
    return;
  CDV_VrimSelection* selection = page->GetSelection();
  const CDV_String name(kVrimUndoDuplicateLayers);
  // An action that holds no item (nothing selected) is dropped by the frame: no empty step.
  RunObjectCommand(*m_pLayersWorkspace, name.GetBuffer(), kDV_CommandItemMode, kDV_CommandNoRefresh, nullptr,
                   [&](CDV_UndoAction* action) {
                     if (!selection || selection->IsEmpty())
                       return;
                     // A copy, so that a selection changed while duplicating cannot disturb the
                     // list being worked through.
                     const std::vector<CDV_VrimObject*> objects = selection->GetObjects();
                     page->DuplicateObjects(objects, nullptr, action);
                   });
  RefreshList();
  m_pLayersWorkspace->RedrawMat(0);
}

void CDV_VrimLayersUI::SetAllVisible(bool visible)
{
  CDV_VrimPage* page = Page();
  if (!page)
    return;
  page->SetVisibleAll(visible);
  // Hidden objects must not stay selected, so the selection is emptied first and reported
  // afterwards. Showing everything leaves it as it is.
  if (!visible)
  {
    page->DeselectAll();
    ReportSelectionCleared();
  }
  m_pLayersWorkspace->RedrawMat(0);
  RefreshList();
}

void CDV_VrimLayersUI::ToggleAllVisible()
{
  CDV_VrimPage* page = Page();
  if (!page)
    return;
  page->ToggleVisibleAll();
  // Reported after the toggle, so the workspace sees the selection as the page left it; this
  // method does not deselect anything itself.
  ReportSelectionCleared();
  m_pLayersWorkspace->RedrawMat(0);
  RefreshList();
}

void CDV_VrimLayersUI::SetAllLocked(bool locked)
{
  CDV_VrimPage* page = Page();
  if (!page)
    return;
  page->SetLockedAll(locked);
  // Locking drops the selection just as hiding does; unlocking keeps it.
  if (locked)
  {
    page->DeselectAll();
    ReportSelectionCleared();
  }
  m_pLayersWorkspace->RedrawMat(0);
  RefreshList();
}

void CDV_VrimLayersUI::ToggleAllLocked()
{
  CDV_VrimPage* page = Page();
  if (!page)
    return;
  page->ToggleLockedAll();
  ReportSelectionCleared();
  m_pLayersWorkspace->RedrawMat(0);
  RefreshList();
}

void CDV_VrimLayersUI::SetAllExpanded(bool expanded)
{
  CDV_VrimPage* page = Page();
  if (!page)
    return;
  page->SetExpandedAll(expanded);
  // The expanded marks decide which rows are listed, so the rows are invalidated before the list
  // is refreshed. The mat is not redrawn.
  InvalidateRows();
  RefreshList();
}

void CDV_VrimLayersUI::SetSelectedExpanded(bool expanded)
{
  CDV_VrimPage* page = Page();
  if (!page || !page->GetSelection())
    return;
  // Walks the live selection and not a copy, so nothing called in this loop may add or remove
  // selected objects.
  for (CDV_VrimObject* object : page->GetSelection()->GetObjects())
    if (object)
      object->SetMarkRecursive(expanded, true);
  InvalidateRows();
  RefreshList();
}

int64_t CDV_VrimLayersUI::RemoveEmptyFolders()
{
  CDV_VrimPage* page = Page();
  if (!page)
    return 0;
  // Filled in by the lambda through its reference; it stays 0 if the command body does not run.
  int64_t removed = 0;
  const CDV_String name(kVrimUndoRemoveEmptyFolders);
  // The page finds one empty folder at a time and deletes it (with the containers that become
  // empty by it) before it looks again, so no walk runs over objects already freed.
  RunObjectCommand(*m_pLayersWorkspace, name.GetBuffer(), kDV_CommandItemMode, kDV_CommandNoRefresh, nullptr,
                   [&](CDV_UndoAction* action) { removed = page->RemoveEmptyContainers(nullptr, 2, action); });
  // A removed folder may have been selected, so the workspace is told, but only when something was
  // removed. The rows are refreshed in either case.
  if (removed > 0)
  {
    ReportSelectionCleared();
    m_pLayersWorkspace->RedrawMat(0);
  }
  InvalidateRows();
  RefreshList();
  return removed;
}

std::vector<std::pair<int64_t, bool>> CDV_VrimLayersUI::GetManagedItemStates() const
{
  // The facts are gathered once and applied to every code. With one page and a selected object,
  // "mLyd" is on but "mLyv" is off, because there is no second page.
  const bool page = HasPage();
  const bool selection = page && HasSelection();
  CDV_VrimDocument* document = m_pLayersWorkspace ? m_pLayersWorkspace->GetDocument() : nullptr;
  const bool severalPages = document && document->GetPageCount() > 1;
  std::vector<std::pair<int64_t, bool>> states;
  for (const char* letters : kVrimManagedLayerCodes)
    states.emplace_back(LayerCode(letters), ManagedLayerCodeOn(letters, page, selection, severalPages));
  return states;
}

void CDV_VrimLayersUI::UpdateMenu(CDV_VrimMenuButton* button)
{
  if (!button)
    return;
  CDVNS_VrimMenuButton_Impl* peer = button->GetMenuPeer();
  for (const auto& [code, on] : GetManagedItemStates())
  {
    // The button's own menu may not exist yet, and then only m_menuLayers is updated. When both
    // exist they get the same state and cannot disagree.
    if (peer)
      peer->EnableItem(code, false, on);
    m_menuLayers.EnableItem(code, false, on);
  }
}

void CDV_VrimLayersUI::OnEditDialogEnded(int64_t code)
{
  // Any other ending is ignored. CDV_VrimLayerPropertiesDialog calls this with kDV_EndOK after it
  // has written its values, so the list is rebuilt from the new ones.
  if (code != kDV_EndOK)
    return;
  InvalidateRows();
  RefreshList();
  if (m_pLayersWorkspace)
    m_pLayersWorkspace->RedrawMat(0);
}
