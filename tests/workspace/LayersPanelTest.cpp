// The layers panel's logic and list over a real workspace with one document: the layer
// commands, the menu states, the rows, the zones, the drags and the undo steps they make.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorkspaceEditTestSupport.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "ui/CDV_ControlColorButton.h"
#include "ui/CDV_UiTypes.h"
#include "workspace/sections/CDV_VrimControlLayers.h"
#include "workspace/sections/CDV_VrimLayersUI.h"
#include "workspace/commands/CDV_VrimWorkspaceTextCommands.h"

namespace layers_panel_test {
namespace {

using wsedit::ScopedUndoFiles;
using wsedit::WorkspaceEditTest;

// Drives the layers panel through four-letter command codes and mouse positions, then checks the
// page's tree, the selection and the undo steps that result. Commands go through the workspace to
// the panel's logic; clicks and drags go to a list control bound to the same workspace. Helpers
// that build the tree directly add no undo step, so the counts show the commands' work alone. The
// list keeps its rows between calls, and InvalidateRows makes it take in a tree changed by hand.
int64_t Code(const char (&letters)[5])
{
  return DV_FourCC(letters);
}

class LayersPanelTest : public WorkspaceEditTest
{
protected:
  void SetUp() override
  {
    // Comes before the base set-up, so the workspace never runs without the undo files.
    m_undo.Install();
    WorkspaceEditTest::SetUp();
  }
  CDV_UndoManager* Undo() { return m_workspace.GetUndoManager(); }
  std::string LastUndoText()
  {
    // This is the step that the next undo would take back; with nothing to undo the text is empty.
    CDV_UndoAction* action = Undo()->GetUndoAction();
    return action ? std::string(action->GetDescription().GetBuffer()) : std::string();
  }
  std::vector<std::string> Names()
  {
    // Runs from bottom to top, the reverse of the list's rows, where the topmost object is row 0.
    std::vector<std::string> names;
    for (CDV_VrimObject* o : TopLevel())
      names.push_back(Name(o));
    return names;
  }
  CDV_VrimObject* AddFolder(CDV_VrimObject* parent, const char* name)
  {
    // The folder goes straight into the tree with no undo step; a null parent means the root of
    // the current page.
    auto* folder = new CDV_VrimObjectGroupFolder();
    folder->SetName(name);
    if (parent)
      parent->AddChild(folder);
    else
      Page()->GetRoot()->AddChild(folder);
    return folder;
  }
  ScopedUndoFiles m_undo;
};

// ---------------------------------------------------------------------------------------------
// The layer commands

TEST_F(LayersPanelTest, WithoutADocumentEveryManagedItemIsOffAndCommandsDoNothing)
{
  // A second workspace that is never given a document, beside the fixture's own, which has one.
  wsedit::EditWorkspace empty;
  CDV_VrimLayersUI* layers = empty.GetLayersLogic();
  ASSERT_NE(layers, nullptr);
  const auto states = layers->GetManagedItemStates();
  ASSERT_EQ(states.size(), 15u);
  EXPECT_EQ(states.front().first, Code("mLyf"));
  EXPECT_EQ(states.back().first, Code("mLyp"));
  for (const auto& [code, on] : states)
    EXPECT_FALSE(on) << code;
  // DV_FourCC is given an array of five characters, hence the cast from the pointer; each code
  // must be four letters and a closing zero.
  for (const char* letters : kVrimManagedLayerCodes)
    empty.OnLayersPanelCommand(DV_FourCC(reinterpret_cast<const char(&)[5]>(*letters)), 1);
  EXPECT_EQ(layers->RemoveEmptyFolders(), 0);
}

TEST_F(LayersPanelTest, MenuStatesFollowThePageTheSelectionAndThePageCount)
{
  CDV_VrimLayersUI* layers = m_workspace.GetLayersLogic();
  // Asks for the states anew on each call, so a check sees the selection and pages of that moment.
  // A code that is not in the list reads as off.
  auto on = [&](const char(&letters)[5]) {
    for (const auto& [code, state] : layers->GetManagedItemStates())
      if (code == Code(letters))
        return state;
    return false;
  };
  // Left unselected, so only the items that need no more than a page are on.
  AddRect("A", 1, 1, 1, 1, false);
  EXPECT_TRUE(on("mLyf"));
  EXPECT_TRUE(on("mLlt"));
  EXPECT_FALSE(on("mLyd"));
  EXPECT_FALSE(on("mLyp"));
  Sel()->AddObject(TopLevel()[0], false, false);
  EXPECT_TRUE(on("mLyd"));
  EXPECT_TRUE(on("mLyc"));
  EXPECT_TRUE(on("mLyp"));
  EXPECT_FALSE(on("mLyv"));  // one page, even with a selection
  m_pDocument->AddPage(new CDV_VrimPage(m_pDocument));
  // Goes back to the page that holds the selected object, so that the second page is the only
  // thing that differs from the check before.
  m_pDocument->SetCurrentPageIndex(0);
  EXPECT_TRUE(on("mLyv"));
}

TEST_F(LayersPanelTest, TwoNewFoldersAreTwoUndoSteps)
{
  m_workspace.OnCommand(Code("mLyf"));
  m_workspace.OnCommand(Code("mLyf"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"<Folder>", "<Folder>"}));
  EXPECT_EQ(TopLevel()[0]->m_nKind, kVrimKindFolder);
  // The two folders share one name yet are separate steps, so each undo below removes just one.
  EXPECT_EQ(Undo()->GetCount(), 2);
  EXPECT_EQ(LastUndoText(), CDV_String(kVrimUndoAddFolder).GetBuffer());
  m_workspace.OnUndo();
  EXPECT_EQ(Names(), (std::vector<std::string>{"<Folder>"}));
  m_workspace.OnUndo();
  EXPECT_TRUE(Names().empty());
}

TEST_F(LayersPanelTest, HideAndLockClearTheSelectionShowAndUnlockDoNot)
{
  struct Case
  {
    const char* code;
    bool selectionKept;
    bool visible;
    bool locked;
  };
  const Case cases[] = {
      {"mLsw", true, true, false},
      {"mLhd", false, false, false},
      {"mLun", true, true, false},
      {"mLlk", false, true, true},
  };
  for (const Case& c : cases)
  {
    // Each case starts from a cleared page and a new visible, unlocked object, so no case inherits
    // the state of the one before.
    Page()->ClearObjects(nullptr);
    CDV_VrimObject* a = AddRect("A", 1, 1, 1, 1, true);
    m_workspace.OnCommand(DV_FourCC(reinterpret_cast<const char(&)[5]>(*c.code)));
    // Objects that become hidden or locked can't stay selected; showing or unlocking leaves the
    // one selected object as it was.
    EXPECT_EQ(Sel()->GetCount(), c.selectionKept ? 1 : 0) << c.code;
    EXPECT_EQ(a->IsVisible(), c.visible) << c.code;
    EXPECT_EQ(a->IsLocked(), c.locked) << c.code;
  }
  EXPECT_EQ(Undo()->GetCount(), 0);  // display states make no undo step
}

TEST_F(LayersPanelTest, ExpandAllLeavesTextCollapsed)
{
  CDV_VrimObject* folder = AddFolder(nullptr, "F");
  CDV_VrimObject* text = m_texts.NewText(U"ab");
  // The text sits inside the folder, so the command meets it on its way through the tree and must
  // pass over it.
  folder->AddChild(text);
  m_workspace.OnCommand(Code("mLEa"));
  EXPECT_EQ(folder->m_bExpanded, 1);
  EXPECT_EQ(text->m_bExpanded, 0);
  m_workspace.OnCommand(Code("mLCa"));
  EXPECT_EQ(folder->m_bExpanded, 0);
}

TEST_F(LayersPanelTest, PageWideCommandsWithNothingToChangeAreNotTaken)
{
  // The child keeps this folder from counting as empty and gives it something to open later.
  // OnCommand returns whether the command was taken, which is what this test checks.
  CDV_VrimObject* folder = AddFolder(nullptr, "F");
  folder->AddChild(vrimseltest::NewRect(1, 1, 1, 1));
  // Nothing hidden, locked or open, and no empty folder.
  EXPECT_FALSE(m_workspace.OnCommand(Code("mLsw")));
  EXPECT_FALSE(m_workspace.OnCommand(Code("mLun")));
  EXPECT_FALSE(m_workspace.OnCommand(Code("mLCa")));
  EXPECT_FALSE(m_workspace.OnCommand(Code("mLxE")));
  // Each becomes possible once there is something to change.
  EXPECT_TRUE(m_workspace.OnCommand(Code("mLhd")));
  // Taken now only because the command before has hidden the page's objects.
  EXPECT_TRUE(m_workspace.OnCommand(Code("mLsw")));
  EXPECT_TRUE(m_workspace.OnCommand(Code("mLEa")));
  EXPECT_TRUE(m_workspace.OnCommand(Code("mLCa")));
  AddFolder(nullptr, "Empty");
  EXPECT_TRUE(m_workspace.OnCommand(Code("mLxE")));
  // The list's move and spare codes have no behaviour and are never taken.
  EXPECT_FALSE(m_workspace.OnCommand(Code("mLmu")));
  EXPECT_FALSE(m_workspace.OnCommand(Code("mLmd")));
  EXPECT_FALSE(m_workspace.OnCommand(Code("mLyh")));
  EXPECT_FALSE(m_workspace.OnCommand(Code("mLyk")));
}

TEST_F(LayersPanelTest, RemovingEmptyFoldersTakesFoldersOfEmptyFoldersAndKeepsEmptyGroups)
{
  // The tree is Outer with Inner1 and Inner2, and Innermost inside Inner2. No folder in it holds
  // anything but folders.
  CDV_VrimObject* outer = AddFolder(nullptr, "Outer");
  AddFolder(outer, "Inner1");
  AddFolder(AddFolder(outer, "Inner2"), "Innermost");
  auto* group = new CDV_VrimObjectGroup();
  group->SetName("Group");
  Page()->GetRoot()->AddChild(group);
  AddRect("A", 1, 1, 1, 1, false);
  // Innermost and Inner1 are empty, which leaves Inner2 and then Outer with nothing but empty
  // folders: 4 in all. The group is empty too, but it is not a folder and stays.
  EXPECT_EQ(m_workspace.GetLayersLogic()->RemoveEmptyFolders(), 4);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Group", "A"}));
  // Four folders go in one step, so a single undo brings the whole of Outer back in its old place
  // at the bottom.
  EXPECT_EQ(Undo()->GetCount(), 1);
  m_workspace.OnUndo();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Outer", "Group", "A"}));
  // Nothing to remove: no step.
  m_workspace.OnRedo();
  EXPECT_EQ(m_workspace.GetLayersLogic()->RemoveEmptyFolders(), 0);
  EXPECT_EQ(Undo()->GetCount(), 1);
}

TEST_F(LayersPanelTest, DuplicateWithNothingSelectedLeavesNoStep)
{
  // Duplicating goes through this document hook, so the test supplies one that calls the object's
  // own Clone.
  GetDocumentHooks().cloneObject = [](CDV_VrimObject* source, int cloneFlags, int attributeFlags) {
    return source->Clone(cloneFlags, attributeFlags);
  };
  AddRect("A", 1, 1, 1, 1, false);
  m_workspace.OnCommand(Code("mLyc"));
  // With no selection there is nothing to copy, and no empty step may be left behind.
  EXPECT_EQ(Undo()->GetCount(), 0);
  Sel()->AddObject(TopLevel()[0], false, false);
  m_workspace.OnCommand(Code("mLyc"));
  EXPECT_EQ(TopLevel().size(), 2u);
  EXPECT_EQ(Undo()->GetCount(), 1);
  EXPECT_EQ(LastUndoText(), CDV_String(kVrimUndoDuplicateLayers).GetBuffer());
}

// ---------------------------------------------------------------------------------------------
// The list

class LayerListTest : public LayersPanelTest
{
protected:
  void SetUp() override
  {
    LayersPanelTest::SetUp();
    // Created after the base set-up, because the list is bound to the workspace.
    m_list = std::make_unique<CDV_VrimControlLayers>(&m_workspace);
  }
  void TearDown() override
  {
    // The list goes before the workspace it points to is torn down.
    m_list.reset();
    // Removes a chooser that a test has set, so that it does not answer in the next one.
    SetColorButtonChooser(nullptr);
    LayersPanelTest::TearDown();
  }
  // The y of the middle of a row.
  static int64_t RowY(int64_t row) { return row * kVrimLayerRowHeight + kVrimLayerRowHeight / 2; }
  std::unique_ptr<CDV_VrimControlLayers> m_list;
};

TEST_F(LayerListTest, RowsAreTheTopmostFirstWithOpenedContainersChildren)
{
  CDV_VrimObject* a = AddRect("A", 1, 1, 1, 1, false);
  CDV_VrimObject* folder = AddFolder(nullptr, "F");
  CDV_VrimObject* b = AddRect("B", 2, 2, 1, 1, false);
  // AddRect has put B at the top level, so it is taken out there before the folder becomes its
  // parent.
  b->RemoveFromParent();
  folder->AddChild(b);
  m_list->InvalidateRows();
  // The closed folder hides B, so there are two rows.
  ASSERT_EQ(m_list->GetRowCount(), 2);
  EXPECT_EQ(m_list->GetRow(0), folder);
  EXPECT_EQ(m_list->GetRow(1), a);
  // Two rows of 32.
  EXPECT_EQ(m_list->GetContentHeight(), 64);
  folder->m_bExpanded = 1;
  m_list->InvalidateRows();
  ASSERT_EQ(m_list->GetRowCount(), 3);
  EXPECT_EQ(m_list->GetRow(1), b);
  // One level down shifts the preview by 16: 56 + 16 + 4 = 76.
  EXPECT_EQ(CDV_VrimControlLayersUI::PreviewLeft(b->GetDepth()), 56 + 16 + 4);
  // With three rows of 32, y = 40 lies in row 1, and the count of 2 takes in that row and row 2.
  // At y = 96 the rows end and none is left.
  EXPECT_EQ(m_list->CountRowsBelow(40, true), 2);
  EXPECT_EQ(m_list->CountRowsBelow(96, false), 0);
}

TEST_F(LayerListTest, ZonesOfARow)
{
  struct Case
  {
    int64_t x;
    bool visible;
    bool locked;
  };
  // Both edges of each zone are tried: 4 to 20 is the eye, 21 to 36 the lock, and on either side
  // of them a click changes neither state.
  const Case cases[] = {
      {3, true, false},   {4, false, false},  {20, false, false}, {21, true, true},
      {36, true, true},   {37, true, false},  {55, true, false},
  };
  for (const Case& c : cases)
  {
    Page()->ClearObjects(nullptr);
    CDV_VrimObject* a = AddRect("A", 1, 1, 1, 1, false);
    m_list->InvalidateRows();
    m_list->OnMouseDown(c.x, RowY(0), 0);
    // The release ends the press, so the next position starts from an idle list.
    m_list->OnMouseUp(c.x, RowY(0), 0);
    EXPECT_EQ(a->IsVisible(), c.visible) << c.x;
    EXPECT_EQ(a->IsLocked(), c.locked) << c.x;
  }
}

TEST_F(LayerListTest, AnEyeClickOnASelectedObjectClearsTheSelection)
{
  AddRect("A", 1, 1, 1, 1, true);
  AddRect("B", 3, 1, 1, 1, true);
  m_list->OnMouseDown(10, RowY(0), 0);
  // Row 0 is the topmost object, B, which is the last in TopLevel.
  EXPECT_FALSE(TopLevel()[1]->IsVisible());
  // Hiding B drops the whole selection, A included, though A stays visible.
  EXPECT_EQ(Sel()->GetCount(), 0);
}

TEST_F(LayerListTest, TheColourZoneRecolorsTheTopLevelLayerAsOneStepAndNotOnFolders)
{
  // Stands in for the colour dialog: it picks blue and returns true, as if the choice had been
  // accepted.
  SetColorButtonChooser([](CDV_Color& color, void*) {
    color.SetFromRgbValue(0x0000FF);
    return true;
  });
  CDV_VrimObject* group = new CDV_VrimObjectGroup();
  Page()->GetRoot()->AddChild(group);
  CDV_VrimObject* child = vrimseltest::NewRect(1, 1, 1, 1);
  group->AddChild(child);
  group->m_bExpanded = 1;
  m_list->InvalidateRows();
  ASSERT_EQ(m_list->GetRow(1), child);
  // The click is on the child's row, but the colour goes to the group, its top-level layer, and
  // the child ends up with the same colour.
  m_list->OnMouseDown(48, RowY(1), 0);
  EXPECT_EQ(CDV_Color(group->m_clrLayer.Get()).ToARGB(), 0xFF0000FFu);
  EXPECT_EQ(CDV_Color(child->m_clrLayer.Get()).ToARGB(), 0xFF0000FFu);
  EXPECT_EQ(Undo()->GetCount(), 1);
  m_workspace.OnUndo();
  EXPECT_EQ(CDV_Color(group->m_clrLayer.Get()).ToARGB(), 0xFF000000u);

  CDV_VrimObject* folder = AddFolder(nullptr, "F");
  m_list->InvalidateRows();
  ASSERT_EQ(m_list->GetRow(0), folder);
  m_list->OnMouseDown(48, RowY(0), 0);
  EXPECT_EQ(CDV_Color(folder->m_clrLayer.Get()).ToARGB(), 0xFF000000u);
  // The only earlier step has been undone, so anything left to undo here would have come from the
  // click on the folder.
  EXPECT_FALSE(Undo()->CanUndo());
}

TEST_F(LayerListTest, ADragStartsAfterMoreThanFivePoints)
{
  AddRect("A", 1, 1, 1, 1, false);
  AddRect("B", 3, 1, 1, 1, false);
  m_list->OnMouseDown(100, 10, 0);
  EXPECT_EQ(Sel()->GetCount(), 1);
  // Exactly 5 points from the press is still a click.
  m_list->OnMouseDragged(105, 10, 0);
  EXPECT_EQ(m_list->GetPress().m_nState, kDV_LayerPressPressed);
  // Back at the pressed x and 6 points down, so the distance is measured from the press and not
  // from the last position.
  m_list->OnMouseDragged(100, 16, 0);
  EXPECT_EQ(m_list->GetPress().m_nState, kDV_LayerPressDragging);
  EXPECT_TRUE(m_list->IsOverlayMode());
}

TEST_F(LayerListTest, AMoveIsOneUndoStepAndPutsTheObjectBelowTheLine)
{
  CDV_VrimObject* a = AddRect("A", 1, 1, 1, 1, false);
  AddRect("B", 3, 1, 1, 1, false);
  CDV_VrimObject* c = AddRect("C", 5, 1, 1, 1, false);
  // Rows: C, B, A. Drag C below A (insertion row 3, depth 0).
  m_list->OnMouseDown(100, RowY(0), 0);
  // A first move of 20 points, well over the limit of 5, turns the press into a drag.
  m_list->OnMouseDragged(100, RowY(0) + 20, 0);
  // y = 3 * 32 - 2 = 94 is near the lower edge of the last row, so the nearest line is the one
  // after it, insertion row 3.
  m_list->OnMouseDragged(100, 3 * kVrimLayerRowHeight - 2, 0);
  m_list->OnMouseUp(100, 3 * kVrimLayerRowHeight - 2, 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"C", "A", "B"}));
  EXPECT_EQ(TopLevel()[0], c);
  EXPECT_EQ(TopLevel()[1], a);
  EXPECT_EQ(Undo()->GetCount(), 1);
  EXPECT_EQ(LastUndoText(), CDV_String(kVrimUndoMoveLayers).GetBuffer());
  m_workspace.OnUndo();
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(LayerListTest, ADropOneLevelDeeperOnACollapsedFolderLandsAtItsTop)
{
  CDV_VrimObject* a = AddRect("A", 1, 1, 1, 1, false);
  CDV_VrimObject* folder = AddFolder(nullptr, "F");
  CDV_VrimObject* inside = AddRect("In", 3, 3, 1, 1, false);
  inside->RemoveFromParent();
  folder->AddChild(inside);
  // Rows: F (collapsed), A. The line below F at depth 1.
  m_list->InvalidateRows();
  int64_t row = 0, depth = 0;
  // The point is (106, 34), just under the line at y = 32 between the two rows, and far enough
  // right for one level deeper.
  m_list->ComputeDropPosition(56 + 32 + 16 + 2, kVrimLayerRowHeight + 2, row, depth);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(depth, 1);
  Sel()->AddObject(a, false, false);
  EXPECT_EQ(m_list->MoveSelectionTo(row, depth), kVrimLayerDropOk);
  ASSERT_EQ(folder->GetChildCount(), 2);
  EXPECT_EQ(folder->m_vecChildren.back(), a);  // the last child is the topmost row
  EXPECT_EQ(Undo()->GetCount(), 1);
}

TEST_F(LayerListTest, AFolderNeverDropsIntoItself)
{
  CDV_VrimObject* folder = AddFolder(nullptr, "F");
  CDV_VrimObject* sub = AddFolder(folder, "Sub");
  // Opened, so that the rows are the folder and then Sub, and both targets below fall inside the
  // folder.
  folder->m_bExpanded = 1;
  m_list->InvalidateRows();
  ASSERT_EQ(m_list->GetRow(1), sub);
  Sel()->AddObject(folder, false, false);
  // After row 1 at depth 2 would be inside Sub, and row 1 at depth 1 would be the top of the
  // folder itself. Both are refused without touching the tree or adding a step.
  EXPECT_EQ(m_list->MoveSelectionTo(2, 2), kVrimLayerDropIntoItself);
  EXPECT_EQ(m_list->MoveSelectionTo(1, 1), kVrimLayerDropIntoItself);
  EXPECT_EQ(sub->GetParent(), folder);
  EXPECT_EQ(folder->GetParent(), Page()->GetRoot());
  EXPECT_EQ(Undo()->GetCount(), 0);
}

TEST_F(LayerListTest, AClickOnAnEmptyTextDeletesItAsAnUndoStep)
{
  CDV_VrimObject* text = m_texts.NewText(U"");
  Page()->AddObject(text, 0, nullptr);
  m_list->InvalidateRows();
  // The press alone deletes the text; no release is needed.
  m_list->OnMouseDown(100, RowY(0), 0);
  EXPECT_TRUE(TopLevel().empty());
  EXPECT_EQ(Undo()->GetCount(), 1);
  m_workspace.OnUndo();
  EXPECT_EQ(TopLevel().size(), 1u);
}

TEST_F(LayerListTest, ShiftClicksToggleAndAPlainClickSelectsOneRow)
{
  CDV_VrimObject* a = AddRect("A", 1, 1, 1, 1, false);
  CDV_VrimObject* b = AddRect("B", 3, 1, 1, 1, false);
  m_list->OnMouseDown(100, RowY(0), 0);
  m_list->OnMouseUp(100, RowY(0), 0);
  // The rows are B and then A, so row 0 is B.
  EXPECT_EQ(Sel()->GetObjects(), (std::vector<CDV_VrimObject*>{b}));
  m_list->OnMouseDown(100, RowY(1), kDV_ModifierShift);
  m_list->OnMouseUp(100, RowY(1), kDV_ModifierShift);
  EXPECT_EQ(Sel()->GetCount(), 2);
  // The same shift click again takes A back out and leaves B selected.
  m_list->OnMouseDown(100, RowY(1), kDV_ModifierShift);
  m_list->OnMouseUp(100, RowY(1), kDV_ModifierShift);
  EXPECT_EQ(Sel()->GetObjects(), (std::vector<CDV_VrimObject*>{b}));
  (void)a;
  // Below the last row the selection is cleared.
  m_list->OnMouseDown(100, RowY(5), 0);
  EXPECT_EQ(Sel()->GetCount(), 0);
}

TEST_F(LayerListTest, ADoubleClickRightOfTheArrowOpensTheLayerProperties)
{
  std::vector<CDV_VrimObject*> opened;
  // The hooks are shared, so the earlier set is kept and put back after the clicks.
  const SDV_WorkspaceTextWindowHooks saved = GetWorkspaceTextWindowHooks();
  SDV_WorkspaceTextWindowHooks hooks;
  // Records the object and returns no dialog, so the test needs no real window.
  hooks.createWindow = [&](CDV_VrimWorkspaceUI&, EDV_WorkspaceTextWindow kind, CDV_VrimObject* object) -> CDV_Dialog* {
    if (kind == EDV_WorkspaceTextWindow::LayerProperties)
      opened.push_back(object);
    return nullptr;
  };
  SetWorkspaceTextWindowHooks(hooks);
  CDV_VrimObject* a = AddRect("A", 1, 1, 1, 1, false);
  m_list->InvalidateRows();
  // The arrow box moves with the depth, so positions are taken from the preview's left edge: p +
  // 42 is the last x on the box and p + 43 the first that opens the properties.
  const int64_t p = CDV_VrimControlLayersUI::PreviewLeft(0);
  m_list->OnDoubleClick(p + 42, RowY(0), 0);   // on the arrow box: nothing
  m_list->OnDoubleClick(p + 43, RowY(5), 0);   // below the rows: nothing
  m_list->OnDoubleClick(p + 43, RowY(0), 0);
  // Put back before the check, because the hook refers to the local list and must not outlive it.
  SetWorkspaceTextWindowHooks(saved);
  EXPECT_EQ(opened, (std::vector<CDV_VrimObject*>{a}));
}

}  // namespace
}  // namespace layers_panel_test
