#include "library/CDV_VrimMyLibraryThumbView_MyLibrary.h"

#include "projectfile/library/CDV_VrimFileEntry.h"
#include "ui/CDV_UiPeerRegistry.h"

CDV_VrimMyLibraryThumbView_MyLibrary::CDV_VrimMyLibraryThumbView_MyLibrary(void* ownerView)
    : CDV_VrimMyLibraryThumbView(ownerView), m_Grid(this)
{
}

CDV_VrimMyLibraryThumbView_MyLibrary::~CDV_VrimMyLibraryThumbView_MyLibrary() = default;

void CDV_VrimMyLibraryThumbView_MyLibrary::OpenItem(CDV_VrimFileEntry* entry)
{
  ShowInfo(entry);
  if (entry == nullptr)
    return;
  switch (entry->m_nKind) {
  case kDV_EntryVrim:
  case kDV_EntrySvg:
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
  return true;
}

bool CDV_VrimMyLibraryThumbView_MyLibrary::OnInitDialog()
{
  AttachControls();
  CDV_VrimMyLibraryThumbView::OnInitDialog();
  m_ViewModeSwitch.SetSegmentImage(0, "viewlist.icns", 0);
  m_ViewModeSwitch.SetSegmentImage(1, "viewicons.icns", 0);
  m_ViewModeSwitch.SetSelectedSegment(1);
  // The list mode has no list in this pane yet: the switch stays on the icons.
  m_ViewModeSwitch.Enable(false);
  AddLayoutItem(m_Layout, &m_ViewModeSwitch, 0, 0, 0, 0);
  SetViewMode(m_nViewMode, false);
  return true;
}

int64_t CDV_VrimMyLibraryThumbView_MyLibrary::OnCommand(int64_t id, int64_t* result)
{
  if (id == kDV_ViewModeSwitchId || id == kDV_ViewModeIcons || id == kDV_ViewModeList) {
    const bool list = id == kDV_ViewModeList || (id == kDV_ViewModeSwitchId && m_ViewModeSwitch.GetSelectedSegment() == 0);
    SetViewMode(list ? 1 : 0, true);
    return 1;
  }
  return CDV_VrimMyLibraryThumbView::OnCommand(id, result);
}

void CDV_VrimMyLibraryThumbView_MyLibrary::SetViewMode(int64_t mode, bool refill)
{
  // Only the icons can be shown until the pane has its list.
  (void)mode;
  m_nViewMode = 0;
  m_Grid.GetThumbScrollView().Show(true);
  m_Slider.Show(true);
  m_Info.Show(true);
  m_ViewModeSwitch.SetSelectedSegment(1);
  if (refill)
    SetFolder(m_pCurrentFolder);
}

bool DeclareDesignThumbPane()
{
  return DeclareNativeControllerClass(kDV_DesignThumbLayout, CDV_ControllerKind::Pane);
}
