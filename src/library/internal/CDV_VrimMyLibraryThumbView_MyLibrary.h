// The thumbnail pane of the designs view: the chosen folder's designs in the designs grid, with
// the search field, the thumbnail size slider, the info line and the view-mode switch. Choosing a
// design places it on the current page, choosing a project opens it, choosing an SVG file places
// its imported objects.
#pragma once

#include <cstdint>
#include <functional>

#include "library/CDV_VrimControlMyLibraryThumbListView.h"
#include "library/internal/CDV_VrimControlMyLibraryThumbnails_MyLibrary.h"
#include "library/internal/CDV_VrimMyLibraryThumbView.h"
#include "ui/CDV_ControlSegmentedView.h"

class CDV_VrimObject;

inline constexpr const char* kDV_DesignThumbLayout = "CDVNS_VrimMyLibraryThumbView_MyLib_NSViewController";
constexpr int64_t kDV_DesignThumbDialogId = 2167;
constexpr int64_t kDV_DesignThumbPaneId = DV_FourCC("vThm");
constexpr int64_t kDV_ViewModeSwitchId = DV_FourCC("rViw");
constexpr int64_t kDV_ViewModeIcons = DV_FourCC("rVwI");
constexpr int64_t kDV_ViewModeList = DV_FourCC("rVwL");
constexpr int64_t kDV_DesignListId = DV_FourCC("lvTh");
// The placing flags of a chosen design and of an SVG file's objects.
constexpr uint64_t kDV_PlaceDesign = 0x40;
constexpr uint64_t kDV_PlaceSvg = 0x41;

class CDV_VrimMyLibraryThumbView_MyLibrary : public CDV_VrimMyLibraryThumbView
{
public:
  // Places a copy of the object on the current page with the placing flags.
  using PlaceHandler = std::function<void(CDV_VrimObject* object, uint64_t flags)>;

  explicit CDV_VrimMyLibraryThumbView_MyLibrary(void* ownerView = nullptr);
  ~CDV_VrimMyLibraryThumbView_MyLibrary() override;

  CDV_VrimControlMyLibraryThumbnails* GetThumbnailsControl() override { return &m_Grid; }
  CDV_VrimControlMyLibraryThumbnails_MyLibrary& GetDesignGrid() { return m_Grid; }

  // The chosen item: its title in the info line; a design (0x40) or an SVG file's objects (0x41)
  // go onto the page, a project opens; anything else only shows its title.
  void OpenItem(CDV_VrimFileEntry* entry) override;
  // A group built from the grid's items goes onto the page (0x40).
  void PlaceObject(CDV_VrimObject* object) override;

  // The base pane, then the view-mode switch ("List", "Icons") and the list; icons first.
  bool OnInitDialog() override;
  bool AttachControls() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // 0 icons (the grid, its scroll view, the slider and the info line shown), 1 list (the list
  // shown); with `refill` the current folder is shown again. Other values change nothing else.
  void SetViewMode(int64_t mode, bool refill);
  int64_t GetViewMode() const { return m_nViewMode; }

  void SetPlaceHandler(PlaceHandler handler) { m_fnPlace = std::move(handler); }
  // Shows the folder in the grid or, in list mode, in the list (null empties them).
  bool SetFolder(CDV_VrimFileEntry* folder) override;
  void ForgetFolder() override;
  // The list's chosen row is the chosen item (none for no row).
  void OnListSelectionChanged();
  CDV_VrimControlMyLibraryThumbListView& GetList() { return m_List; }
  CDV_ControlSegmentedView& GetViewModeSwitch() { return m_ViewModeSwitch; }

private:
  CDV_ControlSegmentedView m_ViewModeSwitch;
  CDV_VrimControlMyLibraryThumbListView m_List;
  CDV_VrimControlMyLibraryThumbnails_MyLibrary m_Grid;
  int64_t m_nViewMode = 0;
  PlaceHandler m_fnPlace;
};

// Declares the pane's layout as a view controller.
bool DeclareDesignThumbPane();
