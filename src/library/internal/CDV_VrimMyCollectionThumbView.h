// The thumbnail pane of the pattern and canvas libraries: the library pane (info line, search,
// size slider) over the collection's grid, and, in the library variant, a switch to a list of the
// same folder. Choosing an item (a press in the grid, a changed list selection) shows its title
// and hands it to the library window; a null item clears the info line.
//
// The image variant (the pattern window's image pane) has the grid only: no search, no list.
#pragma once

#include <cstdint>
#include <functional>

#include "library/CDV_VrimControlMyCollectionThumbnails.h"
#include "library/CDV_VrimControlMyLibraryThumbListView.h"
#include "library/internal/CDV_VrimMyCollectionTraits.h"
#include "library/internal/CDV_VrimMyLibraryThumbView.h"
#include "ui/CDV_ControlSegmentedView.h"

// View modes of the library variant.
inline constexpr int64_t kVrimCollectionIconMode = 0;
inline constexpr int64_t kVrimCollectionListMode = 1;

class CDV_VrimMyCollectionThumbView : public CDV_VrimMyLibraryThumbView
{
public:
  // `imageVariant`: the grid-only pane of the pattern window's images.
  CDV_VrimMyCollectionThumbView(void* ownerView, const CDV_VrimMyCollectionTraits& traits, bool imageVariant = false);
  ~CDV_VrimMyCollectionThumbView() override;

  CDV_VrimControlMyLibraryThumbnails* GetThumbnailsControl() override { return &m_Grid; }
  // The folder goes to the list in list mode, to the grid otherwise; true.
  bool SetFolder(CDV_VrimFileEntry* folder) override;
  void ForgetFolder() override;
  // Shows the list in list mode and the grid, its scroll view, the slider and the info line in
  // icon mode (the image variant knows icon mode only); with `refill` the current folder is
  // shown again in the control now shown.
  void SetViewMode(int64_t mode, bool refill);
  // The list's selected entry (null without one) is chosen.
  void OnListSelectionChanged();
  // Shows the entry as the chosen one without telling the window: in list mode its row is
  // selected and shown, in icon mode the grid marks it and scrolls it into view (SelectFile of
  // the grid). False when the folder shown does not hold it.
  bool SelectFile(CDV_VrimFileEntry* entry);
  // The list's row menu (x, y in the list's view): where the collection offers one, the item
  // menu of the row's entry pops up there; false otherwise.
  bool OnListRowMenu(int64_t row, int64_t x, int64_t y);
  // The info line shows the entry; the library window is told of it (a null one too).
  virtual void OnItemChosen(CDV_VrimFileEntry* entry);

  bool AttachControls() override;
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // The library window's receiver of chosen items.
  std::function<void(CDV_VrimFileEntry* entry)>& ChosenHandler() { return m_Chosen; }
  CDV_VrimControlMyCollectionThumbnails& GetCollectionGrid() { return m_Grid; }
  CDV_VrimControlMyLibraryThumbListView& GetList() { return m_List; }
  CDV_ControlSegmentedView& GetViewSwitch() { return m_ViewSwitch; }
  int64_t GetViewMode() const { return m_nViewMode; }
  bool IsImageVariant() const { return m_bImage; }
  const CDV_VrimMyCollectionTraits& GetTraits() const { return m_Traits; }
  // The layout the pane is made from.
  const char* GetLayoutName() const;

protected:
  const char* ThumbSizeKey() const override { return m_Traits.thumbSizeKey; }
  // The entry of the list's row (null for none).
  CDV_VrimFileEntry* RowEntry(int64_t row);

  const CDV_VrimMyCollectionTraits& m_Traits;
  bool m_bImage;
  CDV_ControlSegmentedView m_ViewSwitch;
  CDV_VrimControlMyLibraryThumbListView m_List;
  CDV_VrimControlMyCollectionThumbnails m_Grid;
  int64_t m_nViewMode = kVrimCollectionIconMode;
  std::function<void(CDV_VrimFileEntry* entry)> m_Chosen;
};

// The twins.
class CDV_VrimMyPatternsThumbView : public CDV_VrimMyCollectionThumbView
{
public:
  explicit CDV_VrimMyPatternsThumbView(void* ownerView = nullptr, bool imageVariant = false)
      : CDV_VrimMyCollectionThumbView(ownerView, kVrimPatternsTraits, imageVariant)
  {
  }
};

class CDV_VrimMyCanvasThumbView : public CDV_VrimMyCollectionThumbView
{
public:
  explicit CDV_VrimMyCanvasThumbView(void* ownerView = nullptr)
      : CDV_VrimMyCollectionThumbView(ownerView, kVrimCanvasTraits)
  {
  }
};

using CDV_VrimMyPatternsThumbView_MyPatterns = CDV_VrimMyPatternsThumbView;
using CDV_VrimMyCanvasThumbView_MyCanvas = CDV_VrimMyCanvasThumbView;
// The image pane's thumbnail pane is the pattern pane made with the image flag.
using CDV_VrimMyPatternsThumbView_Image = CDV_VrimMyPatternsThumbView;

// Declares the panes' layouts with the window layer.
bool DeclareMyCollectionThumbViewLayouts();
