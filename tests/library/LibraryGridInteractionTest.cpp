// The mouse on the library thumbnail grid: selection rules, opening, the rubber band, hover and
// dragging to the mat through the drag table.

#include <gtest/gtest.h>

#include "LibraryGridTestSupport.h"
#include "library/CDV_VrimLibraryDragTable.h"
#include "library/entries/CDV_VrimFileEntryVrim.h"
#include "ui/native/CDVNS_VrimMyLibraryThumbNSView.h"

#include <QtCore/QMimeData>
#include <cstring>
#include <memory>

namespace library_grid_interaction_test {

using namespace gridtest;

namespace {

// The grid of a collection whose presses select and whose releases open.
class SelectingGrid : public CDV_VrimControlMyLibraryThumbnails
{
public:
  using CDV_VrimControlMyLibraryThumbnails::CDV_VrimControlMyLibraryThumbnails;
  int64_t OnMouseDown(int64_t x, int64_t y, uint64_t flags) override
  {
    CDV_VrimControlMyLibraryThumbnails::OnMouseDown(x, y, flags);
    SelectAt(x, y, flags);
    return 0;
  }
  int64_t OnMouseUp(int64_t x, int64_t y, uint64_t flags) override
  {
    CDV_VrimControlMyLibraryThumbnails::OnMouseUp(x, y, flags);
    ReleaseAt(x, y);
    return 0;
  }
  bool IsPointerInside() override { return m_bInside; }
  bool m_bInside = true;
};

// The centre of item i's cell (cells of 50, 10 columns).
int64_t CentreX(int64_t i) { return (i % 10) * 50 + 25; }
int64_t CentreY(int64_t i) { return (i / 10) * 50 + 25; }

class Interaction : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_folder = MakeFolder(25);
    m_pane.m_pGrid = &m_grid;
    m_grid.SetSelection(&m_selection);
    m_grid.GetThumbScrollView().SetDetachedVisibleSize(520, 400);
    m_grid.OnInit();
    m_grid.SetZoom(0.5);
    m_grid.SetFolder(m_folder.get());
  }
  void Click(int64_t i, uint64_t flags = 0)
  {
    m_grid.OnViewMouseDown(CentreX(i), CentreY(i), flags);
    m_grid.OnViewMouseUp(CentreX(i), CentreY(i), flags);
  }
  std::vector<int64_t> Selected() const
  {
    std::vector<int64_t> indices;
    for (const auto& [index, entry] : m_selection.m_Entries)
      indices.push_back(index);
    return indices;
  }

  RecordingPane m_pane;
  SelectingGrid m_grid{&m_pane};
  CDV_VrimFileEntrySelection m_selection;
  std::unique_ptr<CDV_VrimFileEntryFolder> m_folder;
};

}  // namespace

TEST_F(Interaction, ShiftExtendsFromTheAnchorAndControlToggles)
{
  struct Step
  {
    int64_t index;
    uint64_t flags;
    std::vector<int64_t> selected;
  };
  const Step steps[] = {
      {4, kDV_ModifierShift, {4}},                      // Shift on nothing: only the item
      {7, kDV_ModifierShift, {4, 5, 6, 7}},             // the range from the anchor 4
      {2, kDV_ModifierShift, {2, 3, 4, 5, 6, 7}},       // the anchor stays 4
      {5, kDV_ModifierCommand, {2, 3, 4, 6, 7}},        // Control takes one away
      {12, kDV_ModifierCommand, {2, 3, 4, 6, 7, 12}},   // and adds one
      {22, kDV_ModifierShift, {2, 3, 4, 6, 7, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
  };
  for (const Step& step : steps)
  {
    Click(step.index, step.flags);
    EXPECT_EQ(Selected(), step.selected) << step.index;
    EXPECT_EQ(m_grid.GetTrackingState(), kDV_TrackIdle);
  }
  EXPECT_TRUE(m_pane.m_vOpened.empty());
}

TEST_F(Interaction, ReleaseOnThePressedItemOpensItAndClearsTheSelection)
{
  m_grid.OnViewMouseDown(CentreX(3), CentreY(3), 0);
  EXPECT_EQ(Selected(), std::vector<int64_t>{3});
  EXPECT_EQ(m_grid.GetTrackingState(), kDV_TrackPressed);
  m_grid.OnViewMouseUp(CentreX(3) + 5, CentreY(3), 0);
  ASSERT_EQ(m_pane.m_vOpened.size(), 1u);
  EXPECT_EQ(m_pane.m_vOpened[0], m_grid.GetItem(3));
  EXPECT_EQ(m_pane.GetInfoText(), "/lib/item3.svg");
  EXPECT_TRUE(Selected().empty());
  // Released on another item: only the selection goes.
  m_grid.OnViewMouseDown(CentreX(4), CentreY(4), 0);
  m_grid.OnViewMouseUp(CentreX(5), CentreY(5), 0);
  EXPECT_EQ(m_pane.m_vOpened.size(), 1u);
  EXPECT_TRUE(Selected().empty());
}

TEST_F(Interaction, ActivatingOpensTheItemUnderThePointExceptWhileLoading)
{
  m_grid.SetMode(kDV_GridLoading);
  EXPECT_FALSE(m_grid.ActivateAt(CentreX(6), CentreY(6)));
  m_grid.SetMode(kDV_GridIdle);
  EXPECT_FALSE(m_grid.ActivateAt(CentreX(27), CentreY(27)));  // past the last item
  EXPECT_TRUE(m_grid.ActivateAt(CentreX(6), CentreY(6)));
  ASSERT_EQ(m_pane.m_vOpened.size(), 1u);
  EXPECT_EQ(m_pane.m_vOpened[0], m_grid.GetItem(6));
  EXPECT_EQ(m_grid.GetPressedIndex(), 6);
}

TEST_F(Interaction, RubberBandFromABorderSelectsTheSpannedCells)
{
  m_grid.OnViewMouseDown(3, 3, 0);  // no item there: the band starts
  EXPECT_EQ(m_grid.GetTrackingState(), kDV_TrackRubberBand);
  m_grid.OnViewMouseDragged(103, 53, 0);  // both far corners 3 points inside a border
  EXPECT_EQ(Selected(), (std::vector<int64_t>{0, 1, 2, 10, 11, 12}));
  m_grid.OnViewMouseUp(103, 53, 0);
  EXPECT_EQ(m_grid.GetTrackingState(), kDV_TrackIdle);
  EXPECT_EQ(Selected(), (std::vector<int64_t>{0, 1, 2, 10, 11, 12}));
  // A band over the end of the folder: each grid row stops at the first missing item.
  m_grid.OnViewMouseDown(499, 149, 0);  // item 29 does not exist
  m_grid.OnViewMouseDragged(260, 60, 0);
  EXPECT_EQ(Selected(), (std::vector<int64_t>{15, 16, 17, 18, 19}));
}

TEST_F(Interaction, ADragStartsOnlyBeyondTwentyPointsAndCarriesKindOneThroughAToken)
{
  CDV_VrimLibraryDragTable& table = CDV_VrimLibraryDragTable::Get();
  const size_t held = table.GetCount();
  m_grid.OnViewMouseDown(CentreX(1), CentreY(1), 0);
  m_grid.OnViewMouseDragged(CentreX(1) + 20, CentreY(1) - 20, 0);
  EXPECT_EQ(m_grid.GetTrackingState(), kDV_TrackPressed);
  EXPECT_EQ(m_grid.GetDragToken(), 0u);
  m_grid.OnViewMouseDragged(CentreX(1) + 21, CentreY(1), 0);
  EXPECT_EQ(m_grid.GetTrackingState(), kDV_TrackDragging);
  const uint64_t token = m_grid.GetDragToken();
  ASSERT_NE(token, 0u);
  const LibraryDragRecord* record = table.Find(token);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->m_nKind, 1);
  EXPECT_EQ(record->m_nReserved, 0);
  EXPECT_EQ(record->m_pSelection, &m_selection);
  EXPECT_EQ(record->m_dLeft, 50.0);
  EXPECT_EQ(record->m_dTop, 0.0);
  EXPECT_EQ(record->m_dRight, 100.0);
  EXPECT_EQ(record->m_dBottom, 50.0);
  ASSERT_TRUE(record->m_Image);
  EXPECT_EQ(record->m_Image->GetWidth(), 50);
  ASSERT_EQ(record->m_Items.size(), 1u);
  EXPECT_EQ(record->m_Items[0].kind, kDV_EntrySvg);
  EXPECT_EQ(record->m_Items[0].path, "/lib/item1.svg");
  // The mat is handed the token's eight bytes in the library's drag type.
  std::unique_ptr<QMimeData> data(CDVNS_VrimMyLibraryThumbNSView::CreateDragData(token));
  const QByteArray bytes = data->data("application/x-vrim-library-drag");
  ASSERT_EQ(bytes.size(), 8);
  uint64_t carried = 0;
  std::memcpy(&carried, bytes.constData(), 8);
  EXPECT_EQ(carried, token);
  // The drag ends without a drop: the record goes, the selection is cleared.
  m_grid.DragEnded(token);
  EXPECT_EQ(table.Find(token), nullptr);
  EXPECT_EQ(table.GetCount(), held);
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(m_grid.GetTrackingState(), kDV_TrackIdle);
  EXPECT_TRUE(m_pane.m_vOpened.empty());
}

TEST_F(Interaction, ADraggedBundleMemberCarriesItsPlaceInTheBundle)
{
  auto* member = new CDV_VrimFileEntryVrimBundlePart();
  member->m_Path = CDV_Path("/lib/set.vrim");
  member->SetMemberOffset(120);
  member->SetMemberLength(3400);
  m_folder->AddChild(member, 0);
  m_grid.SetFolder(m_folder.get());
  const int64_t last = 25;
  ASSERT_EQ(m_grid.GetItem(last), member);
  m_grid.OnViewMouseDown(CentreX(last), CentreY(last), 0);
  m_grid.OnViewMouseDragged(CentreX(last) + 25, CentreY(last), 0);
  const LibraryDragRecord* record = CDV_VrimLibraryDragTable::Get().Find(m_grid.GetDragToken());
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->m_Items.size(), 1u);
  EXPECT_EQ(record->m_Items[0].kind, kDV_EntryVrim);
  EXPECT_EQ(record->m_Items[0].path, "/lib/set.vrim");
  EXPECT_EQ(record->m_Items[0].memberOffset, 120);
  EXPECT_EQ(record->m_Items[0].memberLength, 3400);
  // A file of its own carries no place.
  m_grid.DragEnded(m_grid.GetDragToken());
  m_grid.OnViewMouseDown(CentreX(1), CentreY(1), 0);
  m_grid.OnViewMouseDragged(CentreX(1) + 25, CentreY(1), 0);
  record = CDV_VrimLibraryDragTable::Get().Find(m_grid.GetDragToken());
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->m_Items[0].memberOffset, 0);
  EXPECT_EQ(record->m_Items[0].memberLength, 0);
  m_grid.DragEnded(m_grid.GetDragToken());
}

TEST(LibraryDragTable, TokensAreTakenOnceAndUnknownTokensDropNothing)
{
  CDV_VrimLibraryDragTable& table = CDV_VrimLibraryDragTable::Get();
  auto record = std::make_unique<LibraryDragRecord>();
  record->m_nKind = kDV_LibraryDragItems;
  record->m_Items.push_back({kDV_EntryVrim, "/lib/a.vrim"});
  const uint64_t first = table.Register(std::move(record));
  const uint64_t second = table.Register(std::make_unique<LibraryDragRecord>());
  EXPECT_NE(first, 0u);
  EXPECT_GT(second, first);
  EXPECT_EQ(table.Register(nullptr), 0u);
  EXPECT_EQ(table.Take(0), nullptr);
  EXPECT_EQ(table.Take(second + 1000), nullptr);
  std::unique_ptr<LibraryDragRecord> taken = table.Take(first);
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->m_Items[0].path, "/lib/a.vrim");
  EXPECT_EQ(table.Take(first), nullptr);  // taken once
  EXPECT_FALSE(table.EndDrag(first));
  EXPECT_TRUE(table.EndDrag(second));
  EXPECT_EQ(table.Find(second), nullptr);
}

TEST_F(Interaction, HoverShowsTheEnlargedPictureUntilTheTimerSeesTheMouseLeave)
{
  m_grid.OnViewMouseMoved(CentreX(12), CentreY(12), 0);
  EXPECT_EQ(m_grid.GetHovered(), m_grid.GetItem(12));
  EXPECT_EQ(m_pane.GetInfoText(), "/lib/item12.svg");
  EXPECT_EQ(m_grid.GetHoverCountdown(), 1);
  // 96 x 96 from (x - 10, y' - 10) with the hover point at the cell's corner + 4: (94, 44).
  CDV_DrawContext& display = m_grid.GetDisplaySurface();
  EXPECT_EQ(PixelAt(display, 94 + 40, 44 + 40), AsRgb(ItemColour(12)));
  // The picture covers the neighbour to the left, which the compose surface does not.
  EXPECT_NE(PixelAt(display, 100, 84), PixelAt(m_grid.GetComposeSurface(), 100, 84));
  m_grid.m_bInside = true;
  m_grid.OnHoverTimer();
  EXPECT_EQ(m_grid.GetHovered(), m_grid.GetItem(12));
  m_grid.m_bInside = false;
  m_grid.OnHoverTimer();
  EXPECT_EQ(m_grid.GetHovered(), nullptr);
  EXPECT_EQ(PixelAt(display, 100, 84), PixelAt(m_grid.GetComposeSurface(), 100, 84));
  // Empty space: the info line is cleared.
  m_grid.OnViewMouseMoved(480, 380, 0);
  EXPECT_EQ(m_pane.GetInfoText(), "");
}

}  // namespace library_grid_interaction_test
