// The thumbnail pane of the projects collection: the shared pane with a switch between the icon
// grid and the item list. In list mode the list shows the folder and the grid, its scroll view,
// the size slider and the info line are hidden (the search stays); a changed list selection
// opens the chosen project at once. The mode is kept in the preferences store.
#pragma once

#include <cstdint>

#include "library/CDV_VrimControlMyLibraryThumbListView.h"
#include "library/internal/CDV_VrimControlMyLibraryThumbnails_Projects.h"
#include "library/internal/CDV_VrimMyLibraryThumbView.h"
#include "ui/CDV_ControlRadioButton.h"
#include "ui/CDV_ControlSegmentedView.h"

// The pane's layout (resources/ui) and controller class.
inline constexpr const char* kDV_LibraryProjectsPane = "CDVNS_VrimMyLibraryThumbViewController_Projects";

// View modes.
constexpr int64_t kDV_LibraryIconMode = 0;
constexpr int64_t kDV_LibraryListMode = 1;

class CDV_VrimMyLibraryThumbView_Projects : public CDV_VrimMyLibraryThumbView
{
public:
  explicit CDV_VrimMyLibraryThumbView_Projects(void* ownerView = nullptr);
  ~CDV_VrimMyLibraryThumbView_Projects() override;

  CDV_VrimControlMyLibraryThumbnails* GetThumbnailsControl() override { return &m_Grid; }
  // The folder goes to the list in list mode, to the grid in icon mode; true.
  bool SetFolder(CDV_VrimFileEntry* folder) override;
  // Stores and keeps the mode; shows the list in list mode and the grid, its scroll view, the
  // slider and the info line in icon mode; with reload the current folder is shown again.
  virtual void SetViewMode(int64_t mode, bool reload);
  // As the shared pane, and the list drops its rows.
  void ForgetFolder() override;
  // The list's selected item is opened.
  virtual void OpenSelectedListItem();

  bool AttachControls() override;
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;

  int64_t GetViewMode() const { return m_nViewMode; }
  CDV_VrimControlMyLibraryThumbListView& GetList() { return m_List; }
  CDV_ControlSegmentedView& GetViewSwitch() { return m_ViewSwitch; }
  // The view mode kept in the preferences store (icons at first).
  static int64_t StoredViewMode();

protected:
  const char* ThumbSizeKey() const override { return "LibraryProjectsThumbSize"; }

  CDV_ControlRadioButton m_IconsRadio;
  CDV_ControlRadioButton m_ListRadio;
  CDV_ControlSegmentedView m_ViewSwitch;
  CDV_VrimControlMyLibraryThumbListView m_List;
  CDV_VrimControlMyLibraryThumbnails_Projects m_Grid;
  int64_t m_nViewMode = kDV_LibraryIconMode;
};
