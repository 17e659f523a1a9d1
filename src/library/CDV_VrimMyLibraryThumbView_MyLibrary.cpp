/*
 * Shows a design folder either as an icon grid or as a list, and acts on the item chosen in
 * either. m_nViewMode decides which of the two views SetFolder fills: 0 is the grid and 1 the
 * list. A selection in the list ends in OpenItem, which places designs through m_fnPlace and opens
 * projects through the shared actions. Both views can hold a folder at once, so ForgetFolder has
 * to clear both.
 */
#include "library/internal/CDV_VrimMyLibraryThumbView_MyLibrary.h"

#include "library/entries/CDV_VrimFileEntry.h"
#include "ui/CDV_UiPeerRegistry.h"

CDV_VrimMyLibraryThumbView_MyLibrary::CDV_VrimMyLibraryThumbView_MyLibrary(void* ownerView)
    : CDV_VrimMyLibraryThumbView(ownerView), m_List(this), m_Grid(this)
{
  m_List.SetSelectionHandler([this] { OnListSelectionChanged(); });
}

CDV_VrimMyLibraryThumbView_MyLibrary::~CDV_VrimMyLibraryThumbView_MyLibrary() = default;

void CDV_VrimMyLibraryThumbView_MyLibrary::OpenItem(CDV_VrimFileEntry* entry)
{
  ShowItemInfo(entry);
  if (entry == nullptr)
    return;
  switch (entry->m_nKind) {
  case kDV_EntryVrim:
  case kDV_EntrySvg:
    // Tested before the preview is requested, so without a handler no object is fetched. A null
    // preview places nothing.
    if (m_fnPlace) {
      if (auto* object = static_cast<CDV_VrimObject*>(entry->GetPreviewObject(true)))
        m_fnPlace(object, entry->m_nKind == kDV_EntrySvg ? kDV_PlaceSvg : kDV_PlaceDesign);
    }
    break;
  case kDV_EntryJurn:
    if (m_Actions.openProject)
      m_Actions.openProject(entry->m_Path);
    break;
  default:
    break;
  }
}

void CDV_VrimMyLibraryThumbView_MyLibrary::PlaceObject(CDV_VrimObject* object)
{
  if (object != nullptr && m_fnPlace)
    m_fnPlace(object, kDV_PlaceDesign);
}

bool CDV_VrimMyLibraryThumbView_MyLibrary::AttachControls()
{
  CDV_VrimMyLibraryThumbView::AttachControls();
  AttachControl(kDV_ViewModeSwitchId, &m_ViewModeSwitch);
  AttachControl(kDV_DesignListId, &m_List);
  return true;
}

bool CDV_VrimMyLibraryThumbView_MyLibrary::OnInitDialog()
{
  // Attached here so that the switch and the list are bound; the base init then sees the flag and
  // does not attach again.
  AttachControls();
  CDV_VrimMyLibraryThumbView::OnInitDialog();
  // The segments show the list and icon pictures (a label beside them would not fit).
  m_ViewModeSwitch.SetSegmentImage(0, kVrimViewListImage, 0);
  m_ViewModeSwitch.SetSegmentImage(1, kVrimViewIconsImage, 0);
  // The list's columns at their widths (the list peer leaves the widths to the view).
  m_List.ApplyColumnWidths();
  AddLayoutItem(m_Layout, &m_List, 0, 0, 1, 1);
  AddLayoutItem(m_Layout, &m_ViewModeSwitch, 0, 0, 0, 0);
  SetViewMode(m_nViewMode, false);
  return true;
}

int64_t CDV_VrimMyLibraryThumbView_MyLibrary::OnCommand(int64_t id, int64_t* result)
{
  if (id == kDV_DesignListId) {
    OnListSelectionChanged();
    return 1;
  }
  if (id == kDV_ViewModeSwitchId || id == kDV_ViewModeIcons || id == kDV_ViewModeList) {
    // Segment and mode numbers run opposite ways: segment 0 is the list, which is mode 1. The two
    // direct commands ignore the selected segment.
    const bool list = id == kDV_ViewModeList || (id == kDV_ViewModeSwitchId && m_ViewModeSwitch.GetSelectedSegment() == 0);
    SetViewMode(list ? 1 : 0, true);
    return 1;
  }
  return CDV_VrimMyLibraryThumbView::OnCommand(id, result);
}

void CDV_VrimMyLibraryThumbView_MyLibrary::SetViewMode(int64_t mode, bool refill)
{
  // Another mode is kept too, but the controls stay as they are and SetFolder then only remembers
  // the folder.
  m_nViewMode = mode;
  if (mode != 0 && mode != 1)
    return;
  const bool icons = mode == 0;
  m_List.Show(!icons);
  m_Grid.Show(icons);
  m_Grid.GetThumbScrollView().Show(icons);
  m_Slider.Show(icons);
  m_Info.Show(icons);
  m_ViewModeSwitch.SetSelectedSegment(icons ? 1 : 0);
  if (refill)
    SetFolder(m_pCurrentFolder);
}

bool CDV_VrimMyLibraryThumbView_MyLibrary::SetFolder(CDV_VrimFileEntry* folder)
{
  if (m_nViewMode == 1) {
    m_pCurrentFolder = folder;
    m_List.SetFolder(folder);
    return true;
  }
  if (m_nViewMode != 0) {
    m_pCurrentFolder = folder;
    return true;
  }
  return CDV_VrimMyLibraryThumbView::SetFolder(folder);
}

void CDV_VrimMyLibraryThumbView_MyLibrary::ForgetFolder()
{
  CDV_VrimMyLibraryThumbView::ForgetFolder();
  // Cleared in both modes, since a hidden list may still hold the folder from before a switch.
  m_List.SetFolder(nullptr);
}

void CDV_VrimMyLibraryThumbView_MyLibrary::OnListSelectionChanged()
{
  // Without a selection this passes null, which empties the info line.
  OpenItem(m_List.GetSelectedEntry());
}

bool DeclareDesignThumbPane()
{
  return DeclareNativeControllerClass(kDV_DesignThumbLayout, CDV_ControllerKind::Pane);
}
