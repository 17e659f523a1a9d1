/*
 * Shows a collection folder either as a list of rows or as a grid of icons, with one of them
 * visible at a time. SetFolder fills only the view of the current mode, so SetViewMode can pass
 * the remembered folder on to the view it has just shown. Choices in both views end in
 * OnItemChosen, which updates the item information and then calls the chosen handler. The image
 * variant has the grid alone and attaches neither the list nor the view switch.
 */
#include "library/internal/CDV_VrimMyCollectionThumbView.h"

#include "library/entries/CDV_VrimFileEntry.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {
const int64_t kViewSwitchId = DV_FourCC("rViw");
const int64_t kListId = DV_FourCC("lvTh");
const int64_t kIconsCommand = DV_FourCC("rVwI");
const int64_t kListCommand = DV_FourCC("rVwL");
}  // namespace

bool DeclareMyCollectionThumbViewLayouts()
{
  bool declared = true;
  // The call stands before "&& declared", so a failed layout does not stop the later ones from
  // being declared.
  for (const char* layout : {kVrimPatternsTraits.thumbPaneLayout, kVrimCanvasTraits.thumbPaneLayout,
                             kVrimPatternsImageThumbPaneLayout})
    declared = DeclareNativeControllerClass(layout, CDV_ControllerKind::Pane) && declared;
  return declared;
}

CDV_VrimMyCollectionThumbView::CDV_VrimMyCollectionThumbView(void* ownerView, const CDV_VrimMyCollectionTraits& traits,
                                                             bool imageVariant)
    : CDV_VrimMyLibraryThumbView(ownerView), m_Traits(traits), m_bImage(imageVariant), m_List(this), m_Grid(this, traits)
{
  // The handlers capture this object's address, so the object must not be moved or copied while
  // they are in use.
  m_List.SetSelectionHandler([this] { OnListSelectionChanged(); });
  m_List.SetRowMenuHandler([this](int64_t row, int64_t x, int64_t y) { OnListRowMenu(row, x, y); });
  m_Grid.GetActions().itemChosen = [this](CDV_VrimFileEntry* entry) { OnItemChosen(entry); };
}

CDV_VrimMyCollectionThumbView::~CDV_VrimMyCollectionThumbView() = default;

const char* CDV_VrimMyCollectionThumbView::GetLayoutName() const
{
  return m_bImage ? kVrimPatternsImageThumbPaneLayout : m_Traits.thumbPaneLayout;
}

bool CDV_VrimMyCollectionThumbView::SetFolder(CDV_VrimFileEntry* folder)
{
  // Remembered in every mode, because a later mode change refills from it.
  m_pCurrentFolder = folder;
  if (m_nViewMode == kVrimCollectionListMode)
    m_List.SetFolder(folder);
  else if (m_nViewMode == kVrimCollectionIconMode) {
    m_Grid.Enable(true);
    m_Grid.SetFolder(folder);
  }
  return true;
}

void CDV_VrimMyCollectionThumbView::ForgetFolder()
{
  CDV_VrimMyLibraryThumbView::ForgetFolder();
  // The list was given the folder separately in SetFolder, so it has to drop it separately too.
  m_List.SetFolder(nullptr);
}

// Records the mode, shows the matching controls and sets the switch to agree. Without `refill` the
// newly shown view keeps its earlier content.
void CDV_VrimMyCollectionThumbView::SetViewMode(int64_t mode, bool refill)
{
  // The image variant has no attached list to show, so it ignores every mode but icons.
  if (m_bImage && mode != kVrimCollectionIconMode)
    return;
  m_nViewMode = mode;
  if (mode != kVrimCollectionIconMode && mode != kVrimCollectionListMode)
    return;
  const bool icons = mode == kVrimCollectionIconMode;
  if (!m_bImage)
    m_List.Show(!icons);
  m_Grid.Show(icons);
  m_Grid.GetThumbScrollView().Show(icons);
  m_Slider.Show(icons);
  m_Info.Show(icons);
  // Segment 0 is the list and 1 the icons; the segment pictures and the test in OnCommand rely on
  // the same order.
  if (!m_bImage)
    m_ViewSwitch.SetSelectedSegment(icons ? 1 : 0);
  if (refill)
    SetFolder(m_pCurrentFolder);
}

void CDV_VrimMyCollectionThumbView::OnListSelectionChanged()
{
  OnItemChosen(m_List.GetSelectedEntry());
}

// In list mode the rows are searched for the entry's own pointer, not for an equal name or path. A
// null or absent entry clears the selection and gives false.
bool CDV_VrimMyCollectionThumbView::SelectFile(CDV_VrimFileEntry* entry)
{
  if (m_nViewMode != kVrimCollectionListMode)
    return m_Grid.SelectFile(entry);
  for (int64_t row = 0; entry != nullptr && row < m_List.GetItemCount(); ++row) {
    if (RowEntry(row) == entry) {
      m_List.SetSelectedRows({row});
      return true;
    }
  }
  m_List.SetSelectedRows({});
  return false;
}

// Each list row carries its entry as the user value, so the mask asks for that value alone. A row
// that cannot be read gives null.
CDV_VrimFileEntry* CDV_VrimMyCollectionThumbView::RowEntry(int64_t row)
{
  CDV_ListViewItem item;
  item.m_nMask = kDV_ListItemUserValue;
  item.m_nRow = row;
  // The qualified call uses the base list view's GetItem even if the list's own class overrides
  // it.
  if (!m_List.CDV_ControlListView::GetItem(item))
    return nullptr;
  return static_cast<CDV_VrimFileEntry*>(item.m_pUserValue);
}

bool CDV_VrimMyCollectionThumbView::OnListRowMenu(int64_t row, int64_t x, int64_t y)
{
  if (!m_Traits.listRowMenu || m_nViewMode != kVrimCollectionListMode)
    return false;
  // The grid builds the menu for list rows as well; the list's native view is passed because the
  // click's position comes from the list.
  return m_Grid.ShowItemMenuIn(RowEntry(row), x, y, m_List.GetNativeView());
}

void CDV_VrimMyCollectionThumbView::OnItemChosen(CDV_VrimFileEntry* entry)
{
  ShowItemInfo(entry);
  if (m_Chosen)
    m_Chosen(entry);
}

bool CDV_VrimMyCollectionThumbView::AttachControls()
{
  CDV_VrimMyLibraryThumbView::AttachControls();
  if (!m_bImage) {
    AttachControl(kViewSwitchId, &m_ViewSwitch);
    AttachControl(kListId, &m_List);
  }
  return true;
}

bool CDV_VrimMyCollectionThumbView::OnInitDialog()
{
  CDV_VrimMyLibraryThumbView::OnInitDialog();
  if (!m_bImage) {
    // The list and icon pictures, as pictures the toolkit reads.
    m_ViewSwitch.SetSegmentImage(0, kVrimViewListImage, 0);
    m_ViewSwitch.SetSegmentImage(1, kVrimViewIconsImage, 0);
    AddLayoutItem(m_Layout, &m_List, 0, 0, 1, 1);
    AddLayoutItem(m_Layout, &m_ViewSwitch, 0, 0, 0, 0);
  }
  // Comes after the controls are attached and laid out, since it shows and hides them. No refill
  // is asked for, so this only sets visibility and the switch.
  SetViewMode(m_nViewMode, false);
  return true;
}

// A command from the list itself counts as a selection change. The view switch and the two view
// commands change the mode and refill the view. The image variant leaves all of these ids to the
// base class.
int64_t CDV_VrimMyCollectionThumbView::OnCommand(int64_t id, int64_t* result)
{
  if (!m_bImage) {
    if (id == kListId) {
      OnListSelectionChanged();
      return 1;
    }
    if (id == kViewSwitchId) {
      SetViewMode(m_ViewSwitch.GetSelectedSegment() == 0 ? kVrimCollectionListMode : kVrimCollectionIconMode, true);
      return 1;
    }
    if (id == kIconsCommand || id == kListCommand) {
      SetViewMode(id == kListCommand ? kVrimCollectionListMode : kVrimCollectionIconMode, true);
      return 1;
    }
  }
  return CDV_VrimMyLibraryThumbView::OnCommand(id, result);
}
