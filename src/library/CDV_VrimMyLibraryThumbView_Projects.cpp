// The thumbnail pane of the projects collection.

#include "library/CDV_VrimMyLibraryThumbView_Projects.h"

#include "foundation/CDV_PrefsManager.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "ui/CDV_UiTypes.h"

namespace {
const int64_t kViewSwitchId = DV_FourCC("rViw");
const int64_t kListId = DV_FourCC("lvTh");
// These two commands name the mode outright, while the switch's id requires reading its selected
// segment.
const int64_t kIconsCommand = DV_FourCC("rVwI");
const int64_t kListCommand = DV_FourCC("rVwL");
constexpr const char* kViewModeKey = "LibraryProjectsViewMode";
}  // namespace

CDV_VrimMyLibraryThumbView_Projects::CDV_VrimMyLibraryThumbView_Projects(void* ownerView)
    : CDV_VrimMyLibraryThumbView(ownerView), m_List(this), m_Grid(this)
{
  m_List.SetSelectionHandler([this] { OpenSelectedListItem(); });
}

CDV_VrimMyLibraryThumbView_Projects::~CDV_VrimMyLibraryThumbView_Projects() = default;

// Only the stored list mode gives the list; a missing value or an unknown one such as 7 gives
// icons.
int64_t CDV_VrimMyLibraryThumbView_Projects::StoredViewMode()
{
  CDV_PrefsManager prefs;
  return prefs.GetLongOr(kViewModeKey, kDV_LibraryIconMode) == kDV_LibraryListMode ? kDV_LibraryListMode
                                                                                    : kDV_LibraryIconMode;
}

// Only the view in use is filled; the other keeps what it had until the mode changes with a
// reload. The grid is enabled again because ForgetFolder disables it.
bool CDV_VrimMyLibraryThumbView_Projects::SetFolder(CDV_VrimFileEntry* folder)
{
  m_pCurrentFolder = folder;
  if (m_nViewMode == kDV_LibraryListMode)
    m_List.SetFolder(folder);
  else
  {
    m_Grid.Enable(true);
    m_Grid.SetFolder(folder);
  }
  return true;
}

void CDV_VrimMyLibraryThumbView_Projects::SetViewMode(int64_t mode, bool reload)
{
  m_nViewMode = mode;
  // A mode other than these two is neither stored in the preferences nor applied to the controls.
  if (mode != kDV_LibraryIconMode && mode != kDV_LibraryListMode)
    return;
  CDV_PrefsManager prefs;
  prefs.SetLong(kViewModeKey, mode);
  prefs.Synchronize();
  const bool icons = mode == kDV_LibraryIconMode;
  m_List.Show(!icons);
  m_Grid.Show(icons);
  m_Grid.GetThumbScrollView().Show(icons);
  m_Slider.Show(icons);
  m_Info.Show(icons);
  m_ViewSwitch.SetSelectedSegment(icons ? 1 : 0);
  // Runs after m_nViewMode has changed, so SetFolder fills the view that has just been shown.
  if (reload)
    SetFolder(m_pCurrentFolder);
}

void CDV_VrimMyLibraryThumbView_Projects::ForgetFolder()
{
  CDV_VrimMyLibraryThumbView::ForgetFolder();
  // The list is cleared in icon mode as well: it may still hold this folder from an earlier list
  // mode.
  m_List.SetFolder(nullptr);
}

// With nothing selected the call does nothing, and the info line keeps its text.
void CDV_VrimMyLibraryThumbView_Projects::OpenSelectedListItem()
{
  if (CDV_VrimFileEntry* entry = m_List.GetSelectedEntry())
    OpenItem(entry);
}

bool CDV_VrimMyLibraryThumbView_Projects::AttachControls()
{
  CDV_VrimMyLibraryThumbView::AttachControls();
  AttachControl(kViewSwitchId, &m_ViewSwitch);
  AttachControl(kListId, &m_List);
  return true;
}

bool CDV_VrimMyLibraryThumbView_Projects::OnInitDialog()
{
  // The base init calls the virtual AttachControls, which binds the switch and the list before
  // they are used below.
  CDV_VrimMyLibraryThumbView::OnInitDialog();
  // The segments show the list and icon pictures (a label beside them would not fit).
  m_ViewSwitch.SetSegmentImage(0, kVrimViewListImage, 0);
  m_ViewSwitch.SetSegmentImage(1, kVrimViewIconsImage, 0);
  // The list's columns at their widths (the list peer leaves the widths to the view).
  m_List.ApplyColumnWidths();
  AddLayoutItem(m_Layout, &m_List, 0, 0, 1, 1);
  AddLayoutItem(m_Layout, &m_ViewSwitch, 0, 0, 0, 0);
  // No reload: this only restores the visible view and the switch, and the folder comes later
  // through SetFolder.
  SetViewMode(StoredViewMode(), false);
  return true;
}

int64_t CDV_VrimMyLibraryThumbView_Projects::OnCommand(int64_t id, int64_t* result)
{
  if (id == kListId)
  {
    OpenSelectedListItem();
    return 1;
  }
  if (id == kViewSwitchId)
  {
    // Segment 0 is the list, though list mode is 1; SetViewMode maps back the same way, so the
    // switch and the mode agree.
    SetViewMode(m_ViewSwitch.GetSelectedSegment() == 0 ? kDV_LibraryListMode : kDV_LibraryIconMode, true);
    return 1;
  }
  if (id == kIconsCommand || id == kListCommand)
  {
    SetViewMode(id == kListCommand ? kDV_LibraryListMode : kDV_LibraryIconMode, true);
    return 1;
  }
  // The search button and the size slider are handled by the shared pane.
  return CDV_VrimMyLibraryThumbView::OnCommand(id, result);
}
