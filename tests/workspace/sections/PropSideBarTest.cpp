// The property side bar's groups without a window: their heights as entries join and leave,
// the strip's hit cells, splitting, merging and grip drags, docking, the two arrangements, and
// the layout record (written, read back, and refused when damaged).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "settings/CDV_VrimApplicationSettings.h"
#include "workspace/sections/CDV_VrimPropSideBarUI.h"

namespace prop_side_bar_test {

namespace {

class PropSideBarTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_bar.SetStripHeight(590);
    ASSERT_TRUE(m_bar.OnInit());
  }
  CDV_VrimPropSideBarUI_EntryGroupList& List() { return *m_bar.GetList(0); }
  std::vector<std::vector<int32_t>> Groups()
  {
    std::vector<std::vector<int32_t>> groups;
    for (const auto& group : List().GetGroups())
    {
      groups.emplace_back();
      for (const CDV_VrimPropSideBarUI_Entry* entry : group->GetEntries())
        groups.back().push_back(entry->GetKind());
    }
    return groups;
  }
  std::vector<int64_t> Heights()
  {
    std::vector<int64_t> heights;
    for (const auto& group : List().GetGroups())
      heights.push_back(group->GetHeight());
    return heights;
  }
  bool Logged(const std::string& line)
  {
    const auto& log = m_bar.GetLayoutLog();
    return std::find(log.begin(), log.end(), line) != log.end();
  }

  CDV_VrimPropSideBarUI m_bar{nullptr};
};

TEST(PropSideBarGroup, ANewGroupIs29HighAndEachEntryAdds42)
{
  CDV_VrimPropSideBarUI bar(nullptr);
  CDV_VrimPropSideBarUI_EntryGroupList list(&bar, 0);
  CDV_VrimPropSideBarUI_EntryGroup* group = list.AddGroup();
  EXPECT_EQ(group->GetHeight(), 29);
  EXPECT_EQ(group->GetMinHeight(), 29);
  CDV_VrimPropSideBarUI_Entry a(&bar, 2), b(&bar, 3);
  group->AddEntry(&a);
  EXPECT_EQ(group->GetMinHeight(), 71);
  EXPECT_EQ(group->GetHeight(), 71);
  group->AddEntry(&b);
  EXPECT_EQ(group->GetMinHeight(), 113);
  group->RemoveEntry(&a);
  EXPECT_EQ(group->GetMinHeight(), 71);
  EXPECT_EQ(group->GetHeight(), 113);
  EXPECT_EQ(group->GetEntryAt(0), &b);
  EXPECT_EQ(group->GetEntryAt(-1), nullptr);
  EXPECT_EQ(group->GetEntryAt(1), nullptr);
  EXPECT_EQ(a.GetTitle(), 1236);
  EXPECT_EQ(b.GetTitle(), 1234);
}

TEST_F(PropSideBarTest, TheStartHoldsAllSevenInOneGroupShowingDocument)
{
  EXPECT_EQ(Groups(), (std::vector<std::vector<int32_t>>{{2, 3, 4, 5, 6, 7, 8}}));
  EXPECT_EQ(Heights(), (std::vector<int64_t>{590}));
  EXPECT_EQ(List().GetGroup(0)->GetActive()->GetKind(), 2);
  for (int number = 1; number < 8; ++number)
  {
    CDV_VrimPropSideBarUI_EntryGroupList* floating = m_bar.GetList(number);
    EXPECT_TRUE(floating->IsFloating());
    ASSERT_EQ(floating->GetGroupCount(), 1u);
    EXPECT_EQ(floating->GetGroup(0)->GetEntryAt(0)->GetKind(), number + 1);
  }
  EXPECT_FALSE(List().IsFloating());
}

// Cells start at top + 22, each 32 high with 10 between; the bottom 7 points are the grip.
TEST_F(PropSideBarTest, TheStripHitsCellsAndGrips)
{
  m_bar.ResetLayout();
  struct Case
  {
    int64_t y;
    int32_t kind;  // 0 nothing, 1 grip
    size_t group;
  };
  const Case cases[] = {{0, 0, 0},    {21, 0, 0},   {22, 2, 0},   {53, 2, 0},   {54, 0, 0},   {63, 0, 0},
                        {64, 3, 0},   {190, 6, 0},  {221, 6, 0},  {222, 0, 0},  {341, 0, 0},  {342, 1, 0},
                        {348, 1, 0},  {349, 0, 1},  {371, 7, 1},  {413, 8, 1},  {582, 0, 1},  {583, 1, 1},
                        {589, 1, 1},  {590, 0, 2},  {-1, 0, 2}};
  for (const Case& c : cases)
  {
    CDV_VrimPropSideBarUI_EntryGroup* group = nullptr;
    CDV_VrimPropSideBarUI_Entry* entry = List().HitTest(c.y, &group);
    EXPECT_EQ(entry != nullptr ? entry->GetKind() : 0, c.kind) << c.y;
    EXPECT_EQ(group, List().GetGroup(c.group)) << c.y;
    if (c.kind == 1)
      EXPECT_EQ(entry, List().GetGroup(c.group)->GetGrip()) << c.y;
  }
}

TEST_F(PropSideBarTest, ResetLayoutPutsLayersAndHintsInASecondGroup)
{
  m_bar.ResetLayout();
  EXPECT_EQ(Groups(), (std::vector<std::vector<int32_t>>{{2, 3, 4, 5, 6}, {7, 8}}));
  EXPECT_EQ(Heights(), (std::vector<int64_t>{349, 241}));
  EXPECT_EQ(List().GetGroup(1)->GetTop(), 349);
  EXPECT_EQ(List().GetGroup(1)->GetActive()->GetKind(), 7);
  for (const char* line : {"Prop Remove Splitters", "Prop Add Split", "Prop resize fit: 349", "Resize Group: 349",
                           "Extend Group", "Prop redraw", "Prop redraw off", "Prop redraw screen", "Adv done"})
    EXPECT_TRUE(Logged(line)) << line;
  // The basic arrangement merges them again, the first group as high as the side bar.
  m_bar.FitLayout();
  EXPECT_EQ(Groups(), (std::vector<std::vector<int32_t>>{{2, 3, 4, 5, 6, 7, 8}}));
  EXPECT_EQ(Heights(), (std::vector<int64_t>{590}));
}

TEST_F(PropSideBarTest, SplittingAndMerging)
{
  // The first icon of a group, and the grip of the last group, change nothing.
  EXPECT_FALSE(m_bar.SplitGroupAt(m_bar.GetEntry(2)));
  EXPECT_FALSE(m_bar.MergeGroup(List().GetGroup(0)));
  ASSERT_TRUE(m_bar.SplitGroupAt(m_bar.GetEntry(5)));
  EXPECT_EQ(Groups(), (std::vector<std::vector<int32_t>>{{2, 3, 4}, {5, 6, 7, 8}}));
  // The old group keeps its minimum (29 + 3 x 42); the new one takes the rest.
  EXPECT_EQ(Heights(), (std::vector<int64_t>{155, 435}));
  EXPECT_EQ(List().GetGroup(1)->GetActive()->GetKind(), 5);
  EXPECT_EQ(List().GetGroup(0)->GetActive()->GetKind(), 2);
  EXPECT_FALSE(m_bar.SplitGroupAt(m_bar.GetEntry(5)));
  ASSERT_TRUE(m_bar.SplitGroupAt(m_bar.GetEntry(8)));
  EXPECT_EQ(Groups(), (std::vector<std::vector<int32_t>>{{2, 3, 4}, {5, 6, 7}, {8}}));
  EXPECT_EQ(Heights(), (std::vector<int64_t>{155, 155, 280}));
  // Merging the middle group with the last adds the heights.
  ASSERT_TRUE(m_bar.MergeGroup(List().GetGroup(1)));
  EXPECT_EQ(Groups(), (std::vector<std::vector<int32_t>>{{2, 3, 4}, {5, 6, 7, 8}}));
  EXPECT_EQ(Heights(), (std::vector<int64_t>{155, 435}));
  EXPECT_EQ(List().GetGroup(1)->GetActive()->GetKind(), 5);
}

// A grip drag stops at the group's minimum going up and at the next group's minimum going down.
TEST_F(PropSideBarTest, AGripDragStopsAtTheMinimums)
{
  m_bar.ResetLayout();
  CDV_VrimPropSideBarUI_EntryGroup* top = List().GetGroup(0);
  m_bar.BeginGripDrag(top, 345);
  EXPECT_TRUE(m_bar.IsDraggingGrip());
  m_bar.DragGrip(45);  // 300 up
  EXPECT_EQ(Heights(), (std::vector<int64_t>{239, 351}));
  m_bar.DragGrip(645);  // 300 down
  EXPECT_EQ(Heights(), (std::vector<int64_t>{477, 113}));
  m_bar.DragGrip(355);
  EXPECT_EQ(Heights(), (std::vector<int64_t>{359, 231}));
  m_bar.EndGripDrag();
  EXPECT_FALSE(m_bar.IsDraggingGrip());
  EXPECT_EQ(List().GetGroup(1)->GetTop(), 359);
  // Through the strip's mouse: a press on the grip band, a drag and the release.
  m_bar.OnViewMouseDown(20, 355, 0);
  EXPECT_TRUE(m_bar.IsDraggingGrip());
  m_bar.OnViewMouseDragged(20, 345, 0);
  m_bar.OnViewMouseUp(20, 345, 0);
  EXPECT_EQ(Heights(), (std::vector<int64_t>{349, 241}));
  // A press on an icon shows its section; a double click on a grip merges.
  m_bar.OnViewMouseDown(20, 22 + 42 + 5, 0);
  EXPECT_EQ(List().GetGroup(0)->GetActive()->GetKind(), 3);
  m_bar.OnViewDoubleClick(20, 345, 0);
  EXPECT_EQ(List().GetGroupCount(), 1u);
  // A switched-off strip takes no presses.
  m_bar.Enable(false);
  m_bar.OnViewMouseDown(20, 22 + 5, 0);
  EXPECT_EQ(List().GetGroup(0)->GetActive()->GetKind(), 3);
}

TEST_F(PropSideBarTest, DockingAndUndocking)
{
  m_bar.ResetLayout();
  CDV_VrimPropSideBarUI_Entry* layers = m_bar.GetEntry(7);
  CDV_VrimPropSideBarUI_Entry* hints = m_bar.GetEntry(8);
  layers->SetDockState(1);
  EXPECT_TRUE(layers->IsFloating());
  EXPECT_EQ(List().GetGroup(1)->GetActive(), hints);
  EXPECT_EQ(m_bar.GetList(6)->GetGroup(0)->GetActive(), layers);
  EXPECT_TRUE(layers->IsActive());
  // Undocking a floating entry does nothing.
  layers->SetDockState(1);
  EXPECT_EQ(List().GetGroup(1)->GetActive(), hints);
  // Undocking the only docked entry left leaves the group without a section; docking brings it
  // back.
  hints->SetDockState(1);
  EXPECT_EQ(List().GetGroup(1)->GetActive(), nullptr);
  hints->SetDockState(0);
  EXPECT_EQ(List().GetGroup(1)->GetActive(), hints);
  EXPECT_EQ(m_bar.GetList(7)->GetGroup(0)->GetActive(), nullptr);
  m_bar.DockAll();
  EXPECT_FALSE(layers->IsFloating());
  EXPECT_EQ(List().GetGroup(1)->GetActive(), layers);
}

TEST_F(PropSideBarTest, ShowingEntries)
{
  m_bar.ResetLayout();
  m_bar.ShowEntry(4);
  EXPECT_EQ(List().GetGroup(0)->GetActive()->GetKind(), 4);
  m_bar.ShowEntry(42);  // other kinds mean Document
  EXPECT_EQ(List().GetGroup(0)->GetActive()->GetKind(), 2);
  // Objects selected: Position and Size rather than Document; nothing selected: Document.
  m_bar.ShowDocumentOrPosSize(false);
  EXPECT_EQ(List().GetGroup(0)->GetActive()->GetKind(), 3);
  m_bar.ShowDocumentOrPosSize(true);
  EXPECT_EQ(List().GetGroup(0)->GetActive()->GetKind(), 2);
  // Text comes forward only while it is not grouped with Layers.
  m_bar.ShowTextEntry(true);
  EXPECT_EQ(List().GetGroup(0)->GetActive()->GetKind(), 6);
  m_bar.FitLayout();
  m_bar.ShowEntry(2);
  m_bar.ShowTextEntry(true);
  EXPECT_EQ(List().GetGroup(0)->GetActive()->GetKind(), 2);
}

TEST_F(PropSideBarTest, SaveLayoutWritesGroupsFramesAndFloatingFlags)
{
  m_bar.ResetLayout();
  m_bar.GetEntry(8)->SetDockState(1);
  CDV_VrimWorkspaceRecord record;
  record.m_vPropIndices = {9, 9, 9};
  m_bar.SaveLayout(record);
  EXPECT_EQ(record.m_vPropIndices, (std::vector<int64_t>{2, 7}));
  EXPECT_EQ(record.m_vPropHeights, (std::vector<int64_t>{349, 241}));
  ASSERT_EQ(record.m_PopUpRect.size(), 7u);
  ASSERT_EQ(record.m_PopUp.size(), 7u);
  for (const std::string& name : GetWorkspaceRecordSectionNames())
    EXPECT_EQ(record.m_PopUp.at(name), name == "hints") << name;
}

TEST_F(PropSideBarTest, RestoreLayoutRebuildsTheSavedGroups)
{
  CDV_VrimWorkspaceRecord record;
  record.m_vPropIndices = {2, 5, 7};
  record.m_vPropHeights = {200, 150, 240};
  ASSERT_TRUE(m_bar.RestoreLayout(record));
  EXPECT_EQ(Groups(), (std::vector<std::vector<int32_t>>{{2, 3, 4}, {5, 6}, {7, 8}}));
  EXPECT_EQ(Heights(), (std::vector<int64_t>{200, 150, 240}));
  // Groups starting at Document and Layers: exactly two.
  record.m_vPropIndices = {2, 7};
  record.m_vPropHeights = {400, 190};
  ASSERT_TRUE(m_bar.RestoreLayout(record));
  EXPECT_EQ(Groups(), (std::vector<std::vector<int32_t>>{{2, 3, 4, 5, 6}, {7, 8}}));
  EXPECT_EQ(Heights(), (std::vector<int64_t>{400, 190}));
  EXPECT_FALSE(Logged("Prop layout damaged"));
}

// The record is read as outside input: lists of different lengths, unknown kinds, kinds out of
// order, impossible heights and floating windows without a usable frame give the advanced
// arrangement, logged.
TEST_F(PropSideBarTest, ADamagedRecordGivesTheAdvancedArrangement)
{
  struct Case
  {
    std::vector<int64_t> kinds;
    std::vector<int64_t> heights;
    bool floatingWithoutFrame;
  };
  const Case cases[] = {
      {{2, 7}, {300}, false},        {{}, {}, false},           {{2, 9}, {300, 290}, false},
      {{3, 7}, {300, 290}, false},   {{2, 7, 5}, {200, 200, 190}, false},
      {{2, 7}, {10, 580}, false},    {{2, 7}, {300, 1000000}, false}, {{2, 7}, {300, 290}, true},
  };
  for (const Case& c : cases)
  {
    m_bar.FitLayout();
    CDV_VrimWorkspaceRecord record;
    record.m_vPropIndices = c.kinds;
    record.m_vPropHeights = c.heights;
    if (c.floatingWithoutFrame)
      record.m_PopUp["text"] = true;
    EXPECT_FALSE(m_bar.RestoreLayout(record));
    EXPECT_EQ(Groups(), (std::vector<std::vector<int32_t>>{{2, 3, 4, 5, 6}, {7, 8}}));
    EXPECT_EQ(Heights(), (std::vector<int64_t>{349, 241}));
  }
  EXPECT_TRUE(Logged("Prop layout damaged"));
}

// The strip is drawn in its colour with a black frame; the grip band carries its lines.
TEST_F(PropSideBarTest, TheStripIsDrawnInItsColours)
{
  m_bar.ResetLayout();
  CDV_DrawContext& canvas = m_bar.GetCanvas();
  ASSERT_TRUE(canvas.IsValid());
  EXPECT_EQ(canvas.GetWidth(), 40);
  EXPECT_EQ(canvas.GetHeight(), 590);
  bool copy = false;
  const uint8_t* pixels = canvas.GetPixelData(copy);
  ASSERT_NE(pixels, nullptr);
  const int64_t stride = canvas.GetStride();
  auto rgb = [&](int64_t x, int64_t y) {
    const uint8_t* p = pixels + y * stride + x * 4;
    return std::vector<int>{p[2], p[1], p[0]};
  };
  EXPECT_EQ(rgb(20, 10), (std::vector<int>{191, 186, 165}));
  EXPECT_EQ(rgb(0, 10), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(rgb(20, 342), (std::vector<int>{227, 227, 227}));
  EXPECT_EQ(rgb(20, 343), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(rgb(20, 347), (std::vector<int>{105, 105, 105}));
  EXPECT_EQ(rgb(20, 348), (std::vector<int>{160, 160, 160}));
}

}  // namespace

}  // namespace prop_side_bar_test
