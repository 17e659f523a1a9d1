/*
 * Checks that the workspace's menu items are enabled, checked and titled to match the document,
 * selection, undo list, mat size, units and current cutter. The fixture builds one document with
 * three shapes and menus filled with command codes. A test changes some state, runs a workspace
 * update or command, then reads the items back from the menu. One update often serves several
 * menus, so much of the state is set directly on the document or workspace rather than through the
 * user interface. Objects local to a test that the workspace or document points to are detached
 * before they go out of scope.
 */
#include "CommandTestSupport.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/ObjectTestShapes.h"
#include "support/TestSupport.h"
#include "workspace/commands/CDV_VrimWorkspaceTextCommands.h"
#include "workspace/MatViewTestSupport.h"

namespace workspace_menu_state_test {

using namespace cmdtest;

namespace {

// A code is four characters with blanks counted, so "cut " must keep its trailing space to name
// the same item.
int64_t Code(const char* letters)
{
  return CodeOf(letters);
}

// Holds the menus as members beside the workspace inherited from CommandTest, so a test can change
// the document and read the items without binding the common menus again. Tests that need other
// menus, such as the View, Cut or Window menu, bind them locally.
class MenuState : public CommandTest
{
protected:
  void SetUp() override
  {
    // An override replaces the base set-up, so it has to be called by hand, and before AddDocument
    // relies on the fixture.
    CommandTest::SetUp();
    m_pDocument = AddDocument(1);
    m_pPage = m_pDocument->GetCurrentPage();
    for (int i = 0; i < 3; ++i)
    {
      CDV_VrimObject* shape = vrimtest::NewRect(i, i, i + 1, i + 1);
      m_pPage->GetRoot()->AddChild(shape);
      // The page's root holds the shapes; these are plain pointers kept so that Select can pick
      // them by index.
      m_vShapes.push_back(shape);
    }
    // The align and distribute sub-menus sit at positions 2 and 3 of the Object menu.
    m_Align.m_pMenu->AppendItem(Code("mOaL"), "left");
    m_Distribute.m_pMenu->AppendItem(Code("mOdL"), "left");
    // Two filler items take positions 0 and 1 so that the sub-menu items land on 2 and 3. Each
    // insert shifts the items behind it, which is why they run in ascending order.
    m_Object.m_pMenu->InsertItem(0, Code("sub0"), "sub0");
    m_Object.m_pMenu->InsertItem(1, Code("sub1"), "sub1");
    m_Object.m_pMenu->InsertItem(2, Code("algn"), "align");
    m_Object.m_pMenu->InsertItem(3, Code("dstr"), "distribute");
    // The sub-menu is attached by position, not by code, so this has to follow the inserts above.
    m_Object.m_pMenu->SetSubmenu(2, m_Align.m_pMenu);
    m_Object.m_pMenu->SetSubmenu(3, m_Distribute.m_pMenu);
  }

  // Selects the first count shapes. The count must lie between 0 and 3, for the index into
  // m_vShapes is not checked.
  void Select(int count)
  {
    CDV_VrimSelection* selection = m_pPage->GetSelection();
    // Clearing first makes the count absolute: Select(1) after Select(3) leaves one shape
    // selected, not three.
    selection->DeselectAll();
    for (int i = 0; i < count; ++i)
      selection->AddObject(m_vShapes[static_cast<size_t>(i)], false, true);
  }

  // The false says that the value is a command code; true would make it a position, as in the
  // GetItemText calls of the mat size sub-menu test.
  bool On(BoundMenu& menu, const char* code) { return menu.m_pMenu->IsItemEnabled(Code(code), false); }

  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_VrimPage* m_pPage = nullptr;
  std::vector<CDV_VrimObject*> m_vShapes;
  // Declared ahead of the BoundMenu members that take their addresses, since members are built in
  // declaration order and destroyed in reverse.
  CDV_Menu m_AlignMenu, m_DistributeMenu;
  // The code list is empty because SetUp appends the single item itself.
  BoundMenu m_Align{&m_AlignMenu, {}};
  BoundMenu m_Distribute{&m_DistributeMenu, {}};
  BoundMenu m_Object{m_Workspace.GetMenuById(1002), {"mObg", "mObu", "mObh", "mOdu", "mOmg"}};
  BoundMenu m_Path{m_Workspace.GetMenuById(1008), {"mNun", "mNin", "mNex", "mNab", "mNba", "mNsm", "mNDv", "mNdv"}};
  BoundMenu m_Effects{m_Workspace.GetMenuById(1007), {"mOKn", "mOOp", "mOds", "mOQR"}};
  BoundMenu m_Edit{m_Workspace.GetMenuById(1001), {"undV", "redV", "cut ", "copy", "past", "mPst", "mPsf"}};
  // The layer menu is reached through the command state, not through a menu id like the four menus
  // above.
  BoundMenu m_Layer{&m_Workspace.CommandState().layerMenu, {"mLyf", "mLyd", "mLyv", "mLEc"}};
};

// Walks a table of selection sizes and page counts, refreshes the menus for each row and compares
// the item states as one vector, so that a failure shows the full row.
TEST_F(MenuState, SelectionDecidesTheObjectPathAndLayerItems)
{
  struct Row
  {
    int selected;
    int pages;
    // Items in order: mObg mObh align distribute mOKn mOOp mNin mNex mNab mNba mNsm mNDv mNdv
    //                 mNun cut copy mLyd mLyv
    // (mLyd, a command of the layers panel, stays off until it is built.)
    std::vector<bool> on;
  };
  // Reading the rows: with two shapes "mNin", "mNex", "mNab" and "mNba" are on, but a third shape
  // turns them off again, so they take exactly two. "mObg", distribute and "mNun" stay on from two
  // upwards, while align and "mNsm" need just one. The last row repeats one shape with a second
  // page, which turns on "mLyv".
  const Row rows[] = {
      {0, 1, {false, false, false, false, false, false, false, false, false, false, false, false, false, false, false, false, false, false}},
      {1, 1, {false, true, true, false, false, false, false, false, false, false, true, false, false, false, true, true, true, false}},
      {2, 1, {true, true, true, true, true, true, true, true, true, true, true, true, true, true, true, true, true, false}},
      {3, 1, {true, true, true, true, true, true, false, false, false, false, true, true, true, true, true, true, true, false}},
      {1, 2, {false, true, true, false, false, false, false, false, false, false, true, false, false, false, true, true, true, true}},
  };
  // The application's text windows (Send to Layer among them) are installed.
  const SDV_WorkspaceTextWindowHooks savedTextWindows = GetWorkspaceTextWindowHooks();
  SDV_WorkspaceTextWindowHooks textWindows;
  // The window is never opened here. The item's state depends on the hook being installed, so
  // returning null is enough.
  textWindows.createWindow = [](CDV_VrimWorkspaceUI&, EDV_WorkspaceTextWindow, CDV_VrimObject*) -> CDV_Dialog* {
    return nullptr;
  };
  SetWorkspaceTextWindowHooks(textWindows);
  for (const Row& row : rows)
  {
    // Pages are only added, never removed, so rows must be ordered by rising page count; a
    // one-page row placed after the two-page row would run with two pages.
    while (m_pDocument->GetPageCount() < row.pages)
    {
      m_pDocument->AddPage(new CDV_VrimPage(m_pDocument));
      // Keeps the first page current, because the shapes and the selection that Select changes
      // belong to it.
      m_pDocument->SetCurrentPageIndex(0);
    }
    Select(row.selected);
    m_Workspace.RefreshMenuState();
    // The order must match the column order given in Row. Align and distribute are read from their
    // own menus, since the Object menu holds only their parent items.
    const std::vector<bool> got = {
        On(m_Object, "mObg"), On(m_Object, "mObh"), m_AlignMenu.IsItemEnabled(Code("mOaL"), false),
        m_DistributeMenu.IsItemEnabled(Code("mOdL"), false), On(m_Effects, "mOKn"), On(m_Effects, "mOOp"),
        On(m_Path, "mNin"), On(m_Path, "mNex"), On(m_Path, "mNab"), On(m_Path, "mNba"), On(m_Path, "mNsm"),
        On(m_Path, "mNDv"), On(m_Path, "mNdv"), On(m_Path, "mNun"), On(m_Edit, "cut "), On(m_Edit, "copy"),
        On(m_Layer, "mLyd"), On(m_Layer, "mLyv")};
    EXPECT_EQ(got, row.on) << row.selected << " selected, " << row.pages << " pages";
    EXPECT_TRUE(On(m_Layer, "mLyf"));  // a page is there
    EXPECT_FALSE(On(m_Layer, "mLEc"));
    EXPECT_TRUE(On(m_Effects, "mOQR"));  // a generator of new objects needs only the page
    EXPECT_EQ(On(m_Effects, "mOds"), row.selected > 0);
  }
  // Without the text windows Send to Layer has no window: its item is off.
  SetWorkspaceTextWindowHooks(SDV_WorkspaceTextWindowHooks());
  // The last row left one shape selected and two pages, a state in which "mLyv" was on, so the
  // removed hook alone accounts for the change.
  m_Workspace.RefreshMenuState();
  EXPECT_FALSE(On(m_Layer, "mLyv"));
  // The hooks are set through a free function and outlive this fixture, so the earlier ones are
  // put back for the tests that follow.
  SetWorkspaceTextWindowHooks(savedTextWindows);
}

TEST_F(MenuState, WithoutAPageEverythingThatNeedsOneIsOff)
{
  // Two selected shapes would turn on all four path items checked below, as the table in the
  // previous test shows, so only the absent page can keep them off.
  Select(2);
  m_pDocument->m_pCurrentPage = nullptr;
  m_Workspace.RefreshMenuState();
  for (const char* code : {"mNun", "mNin", "mNsm", "mNDv"})
    EXPECT_FALSE(On(m_Path, code)) << code;
  EXPECT_FALSE(On(m_Effects, "mOQR"));
  EXPECT_FALSE(On(m_Layer, "mLyf"));
  // Paste has both a copied object and an explicit request to enable it, yet the absent page still
  // wins.
  m_Workspace.m_bCopied = true;
  m_Workspace.EnablePaste(true);
  EXPECT_FALSE(On(m_Edit, "past"));
  m_pDocument->m_pCurrentPage = m_pPage;
  // The copied flag is still set, so the refresh turns paste on from the page and the flag without
  // another EnablePaste call.
  m_Workspace.RefreshMenuState();
  EXPECT_TRUE(On(m_Edit, "past"));
}

// Compares the undo and redo titles before and after an action is added: the description follows
// the base text in brackets, and an item with nothing to act on keeps the bare text and is off.
TEST_F(MenuState, UndoItemsCarryTheActionsDescription)
{
  CDV_String title;
  m_Workspace.UpdateUndoMenu();
  ASSERT_TRUE(m_Edit.m_pMenu->GetItemText(title, Code("undV"), false));
  EXPECT_EQ(std::string(title.GetBuffer()), Text(4011));
  EXPECT_FALSE(On(m_Edit, "undV"));
  EXPECT_FALSE(On(m_Edit, "redV"));

  CDV_UndoManager_Vrim* kept = m_pDocument->m_pUndoManager;
  auto manager = std::make_unique<CDV_UndoManager_Vrim>(m_pDocument, -1);
  // A manager of the test's own replaces the document's, so the list holds exactly the one action
  // added below.
  m_pDocument->m_pUndoManager = manager.get();
  manager->Add(new CDV_UndoAction("W"));
  m_Workspace.UpdateUndoMenu();
  ASSERT_TRUE(m_Edit.m_pMenu->GetItemText(title, Code("undV"), false));
  EXPECT_EQ(std::string(title.GetBuffer()), Text(4011) + " (W)");
  EXPECT_TRUE(On(m_Edit, "undV"));
  ASSERT_TRUE(m_Edit.m_pMenu->GetItemText(title, Code("redV"), false));
  EXPECT_EQ(std::string(title.GetBuffer()), Text(4012));
  EXPECT_FALSE(On(m_Edit, "redV"));
  // The document gets its own manager back before the unique_ptr destroys the local one, which
  // would otherwise leave it with a dangling pointer.
  m_pDocument->m_pUndoManager = kept;
}

// The limit counts the terminating byte, so a limit of 12 leaves 11 bytes of text. A character
// that does not fit is dropped whole, and a shortened title also loses its closing bracket. With a
// limit of 11, "Undo (ab" is 8 bytes and the four-byte character would end at 12, past the 10
// available.
TEST(UndoTitle, LongTitlesAreCutOnACharacterBoundary)
{
  EXPECT_EQ(FormatUndoTitle("Undo", "W"), "Undo (W)");
  EXPECT_EQ(FormatUndoTitle("Undo", nullptr), "Undo");
  // "Undo (" is 6 bytes; each "é" is 2. A cut at 11 bytes would split the third "é".
  EXPECT_EQ(FormatUndoTitle("Undo", "\xC3\xA9\xC3\xA9\xC3\xA9", 12), "Undo (\xC3\xA9\xC3\xA9");
  // One byte more lets the third "é" in: 6 + 3 * 2 = 12 bytes fill the limit of 13 less the
  // terminator, leaving no room for the bracket.
  EXPECT_EQ(FormatUndoTitle("Undo", "\xC3\xA9\xC3\xA9\xC3\xA9", 13), "Undo (\xC3\xA9\xC3\xA9\xC3\xA9");
  const std::string longText(300, 'x');
  // Without a limit argument the title stops at 127 bytes: the 6 of "Undo (" and 121 of the 300
  // letters.
  EXPECT_EQ(FormatUndoTitle("Undo", longText.c_str()).size(), 127u);
  // A four-byte character straddling the limit goes whole.
  EXPECT_EQ(FormatUndoTitle("Undo", "ab\xF0\x9F\x98\x80", 11), "Undo (ab");
}

TEST_F(MenuState, MatSizesCheckTheItemOfExactlyTheMatSize)
{
  CDV_Menu matSizes;
  BoundMenu bound(&matSizes, {"mSz1", "mSz2", "mSz3", "mSz4", "mSz5", "mSzD", "mSz6", "mSz7", "mSzF", "mSzG", "mSzO"});
  struct Case
  {
    int64_t width, height;
    const char* checked;
  };
  // The mat lies (width the long side): a named size's rows, and the same size turned checks the
  // custom item, for the orientation turns the mat, not its size.
  const Case cases[] = {{12000, 6000, "mSz1"},  {6000, 12000, "mSz5"},  {12000, 12000, "mSz2"},
                        {24000, 12000, "mSz3"}, {12000, 24000, "mSz5"}, {11000, 8500, "mSz4"},
                        {8500, 11000, "mSz5"},  {24000, 24000, "mSzD"}, {9000, 6000, "mSz5"},
                        {16540, 11690, "mSz6"}, {11690, 16540, "mSz5"}, {11690, 8270, "mSz7"},
                        {10500, 7500, "mSzF"},  {10000, 8000, "mSzG"},  {6000, 4500, "mSzO"}};
  for (const Case& c : cases)
  {
    // The size is written straight into the document, so the update has to read it from there
    // rather than rely on a command having run.
    m_pDocument->m_nMatWidth = c.width;
    m_pDocument->m_nMatHeight = c.height;
    m_Workspace.UpdateMatSizeChecks(&matSizes);
    // Joins the codes of all checked items, so a second check left on from the previous case would
    // show up as a longer string, and no check as an empty one.
    std::string checked;
    for (const char* code : {"mSz1", "mSz2", "mSz3", "mSz4", "mSz5", "mSzD", "mSz6", "mSz7", "mSzF", "mSzG", "mSzO"})
      if (matSizes.IsItemChecked(Code(code), false))
        checked += code;
    EXPECT_EQ(checked, c.checked) << c.width << " x " << c.height;
  }
  // The command and the check use the same row.
  m_Workspace.OnCommand(Code("mSz1"));
  EXPECT_EQ(m_pDocument->m_nMatWidth, 12000);
  EXPECT_EQ(m_pDocument->m_nMatHeight, 6000);
  // The letter edition's two sizes have rows of their own.
  m_Workspace.OnCommand(Code("mSzF"));
  EXPECT_EQ(m_pDocument->m_nMatWidth, 10500);
  EXPECT_EQ(m_pDocument->m_nMatHeight, 7500);
  m_Workspace.OnCommand(Code("mSzG"));
  EXPECT_EQ(m_pDocument->m_nMatWidth, 10000);
  EXPECT_EQ(m_pDocument->m_nMatHeight, 8000);
  // Every named size's command gives the mat the size its row in the Document section names.
  for (const SDV_VrimDocumentMatSize& size : GetDocumentMatSizes())
  {
    m_Workspace.OnCommand(size.command);
    EXPECT_EQ(m_pDocument->m_nMatWidth, size.width) << size.title;
    EXPECT_EQ(m_pDocument->m_nMatHeight, size.height) << size.title;
    // No named size is taller than wide. This is what sends a turned size such as 6000 x 12000 to
    // "mSz5" instead of to its named row.
    EXPECT_LE(size.height, size.width) << size.title;
  }
  // Mats and materials have separate tables: 11690 x 8270 checks "mSz7" among the mats but gives
  // "mPz5" here.
  EXPECT_EQ(MatchSizeCode(GetMaterialSizeTable(), 11690, 8270, kVrimMaterialSizeOtherCode), Code("mPz5"));
}

TEST_F(MenuState, MatSizeSubMenuOfTheViewMenuFollowsTheCommands)
{
  CDV_Menu sizes;
  BoundMenu sizeItems(&sizes, {"mSz1", "mSz2", "mSz3", "mSz5"});
  BoundMenu view(m_Workspace.GetMenuById(1005), {"mZmi", "mSzM"});
  // Position 1 is the place of "mSzM" in the list above. The sub-menu has to hang there before
  // BindCommandMenus runs, since the binding reaches it through its parent.
  view.m_pMenu->SetSubmenu(1, &sizes);
  // The preset must also be in place before the binding, which adds an item for it.
  m_Workspace.CommandState().matPresets = {SDV_MatSizePreset{"Roll", 12.0, 24.0, 1}};
  m_Workspace.BindCommandMenus();
  CDV_Menu& menu = m_Workspace.CommandState().matSizeMenu;
  // The four items bound above and the preset. The preset goes in at position 3, ahead of the last
  // item, which moves to 4.
  ASSERT_EQ(menu.GetItemCount(), 5);
  CDV_String title;
  ASSERT_TRUE(menu.GetItemText(title, 3, true));
  // The preset is given in inches and its title in centimetres: 12 * 2.54 = 30.48 and 24 * 2.54 =
  // 60.96.
  EXPECT_STREQ(title.GetBuffer(), "Roll (30.48 x 60.96 cm)");
  ASSERT_TRUE(menu.GetItemText(title, 4, true));
  EXPECT_EQ(std::string(title.GetBuffer()), Text(1128));
  // No update is called after the command, so the command itself has to move the check in the
  // bound menu.
  m_Workspace.OnCommand(Code("mSz3"));
  EXPECT_TRUE(menu.IsItemChecked(Code("mSz3"), false));
  EXPECT_FALSE(menu.IsItemChecked(Code("mSz1"), false));
  m_Workspace.OnCommand(Code("mSz1"));
  EXPECT_TRUE(menu.IsItemChecked(Code("mSz1"), false));
  EXPECT_FALSE(menu.IsItemChecked(Code("mSz3"), false));
  // This menu is part of the workspace's command state and outlives the local menus it was bound
  // to, so it lets go of the native menu before they are destroyed.
  menu.ReleaseNative();
}

TEST_F(MenuState, LayerAndMaterialSizeSubMenusAreBoundAndFollowTheirRules)
{
  CDV_Menu layers, materials;
  BoundMenu layerItems(&layers, {"mLyf", "mLyd", "mLy0", "mLsw"});
  BoundMenu materialItems(&materials, {"mPz1", "mPz2", "mPz5", "mPz7"});
  BoundMenu object(m_Workspace.GetMenuById(1002), {"mObg", "mLyM"});
  object.m_pMenu->SetSubmenu(1, &layers);
  BoundMenu cut(m_Workspace.GetMenuById(1006), {"zUvo", "mP2c", "mPzM"});
  // The material sizes hang at position 2, the place of "mPzM", and as with the layers this comes
  // before the binding.
  cut.m_pMenu->SetSubmenu(2, &materials);
  AddDocument(1);
  m_Workspace.BindCommandMenus();
  CDV_Menu& layerMenu = m_Workspace.CommandState().layerMenu;
  CDV_Menu& materialMenu = m_Workspace.CommandState().materialSizeMenu;
  ASSERT_EQ(layerMenu.GetItemCount(), 4);
  ASSERT_EQ(materialMenu.GetItemCount(), 4);
  // A page without a selection: the page items on, the selection items off.
  EXPECT_TRUE(layerMenu.IsItemEnabled(Code("mLyf"), false));
  EXPECT_TRUE(layerMenu.IsItemEnabled(Code("mLsw"), false));
  EXPECT_FALSE(layerMenu.IsItemEnabled(Code("mLyd"), false));
  EXPECT_FALSE(layerMenu.IsItemEnabled(Code("mLy0"), false));
  // The material size of a new document is the mat's: 12 x 12 checks "mPz1".
  EXPECT_TRUE(materialMenu.IsItemChecked(Code("mPz1"), false));
  // The command moves the check by itself, and the old item must lose its check as the new one
  // gains it.
  m_Workspace.OnCommand(Code("mPz2"));
  EXPECT_TRUE(materialMenu.IsItemChecked(Code("mPz2"), false));
  EXPECT_FALSE(materialMenu.IsItemChecked(Code("mPz1"), false));
  layerMenu.ReleaseNative();
  materialMenu.ReleaseNative();
}

TEST_F(MenuState, WindowMenuListsTheOpenDocumentsOnce)
{
  BoundMenu window(m_Workspace.GetMenuById(1009), {"mWka", "mWkb"});
  window.m_pMenu->AppendSeparator();
  for (int i = 0; i < 3; ++i)
    AddDocument(1);
  m_Workspace.GetDataList()->SelectDocumentAt(2);
  // The rebuild runs twice to show that it replaces its entries: appending again would give 11
  // items instead of 7.
  m_Workspace.RebuildWindowMenu();
  m_Workspace.RebuildWindowMenu();
  CDV_Menu* menu = window.m_pMenu;
  // Two commands and the separator come first, then four documents: the fixture's one and the
  // three added here.
  ASSERT_EQ(menu->GetItemCount(), 7);
  for (int64_t i = 0; i < 4; ++i)
  {
    // Document i has command 4000 + i at position 3 + i, so the selected index 2 is command 4002
    // at position 5.
    EXPECT_EQ(menu->IndexOfCommand(4000 + i), 3 + i);
    EXPECT_EQ(menu->IsItemChecked(4000 + i, false), i == 2) << i;
  }
}

TEST_F(MenuState, CutterMenuListsTheUsersCutters)
{
  FakeCutter a(12), b(65);
  b.m_strDisplayName.Assign("Second");
  SetCurrent(&a);
  m_pCutters->m_vecCutters.push_back(&b);
  // The second cutter is made current after being listed, so the check must follow the current
  // pointer and not the first entry.
  m_pCutters->m_pCurrent = &b;
  BoundMenu cut(m_Workspace.GetMenuById(1006), {"zUvo", "mMgC"});
  m_Workspace.RebuildCutterMenu();
  m_Workspace.RebuildCutterMenu();
  // Two fixed commands and two cutters; a second rebuild that appended would make it 6. Cutters
  // are numbered from 6600 in list order.
  EXPECT_EQ(cut.m_pMenu->GetItemCount(), 4);
  EXPECT_FALSE(cut.m_pMenu->IsItemChecked(6600, false));
  EXPECT_TRUE(cut.m_pMenu->IsItemChecked(6601, false));
  CDV_String title;
  ASSERT_TRUE(cut.m_pMenu->GetItemText(title, 6601, false));
  EXPECT_STREQ(title.GetBuffer(), "Second");
  // The title of "zUvo" comes from this update, not from the rebuild.
  m_Workspace.UpdateCutterState();
  ASSERT_TRUE(cut.m_pMenu->GetItemText(title, Code("zUvo"), false));
  EXPECT_EQ(std::string(title.GetBuffer()), Text(1233) + "Second...");  // it opens the cut window
}

TEST_F(MenuState, TheUnitsItemsFollowTheChosenUnits)
{
  mattest::FakeOwner owner;
  CDV_VrimControlMat view(&owner);
  CDV_VrimControlMatUI* before = m_Workspace.GetMatView();
  // The view is local, so the earlier one is remembered and put back at the end; otherwise the
  // workspace would keep a pointer to a destroyed view.
  m_Workspace.SetMatView(&view);
  AddDocument(1);
  // The mat view's units menu is the one a null menu means.
  BoundMenu units(&view.GetUnitsMenu(), {"mRu1", "mRu2", "mRu3"});
  const std::pair<const char*, const char*> cases[] = {{"mRu3", "mRu3"}, {"mRu2", "mRu2"}, {"mRu1", "mRu1"}};
  for (const auto& [chosen, checked] : cases)
  {
    m_Workspace.ChooseUnits(Code(chosen));
    // Looks at all three items after each choice, so the previously checked one must also have
    // been cleared.
    for (const char* item : {"mRu1", "mRu2", "mRu3"})
      EXPECT_EQ(view.GetUnitsMenu().IsItemChecked(Code(item), false), std::string(item) == checked) << chosen << " " << item;
  }
  // Another menu given is checked the same way.
  CDV_Menu other;
  BoundMenu otherItems(&other, {"mRu1", "mRu2", "mRu3"});
  // Sets the units on the workspace's current document, as this test added one beside m_pDocument,
  // and skips ChooseUnits to show that the update reads the document.
  m_Workspace.GetDocument()->m_nMatUnits = kVrimUnitsCentimetres;
  m_Workspace.UpdateUnitsChecks(&other);
  EXPECT_FALSE(other.IsItemChecked(Code("mRu1"), false));
  EXPECT_TRUE(other.IsItemChecked(Code("mRu2"), false));
  EXPECT_FALSE(other.IsItemChecked(Code("mRu3"), false));
  m_Workspace.SetMatView(before);
}

// A cutter of a family whose mat shows a brand picture of its own.
class BrandCutter : public FakeCutter
{
public:
  BrandCutter(int32_t family, int logo, int corner) : FakeCutter(family), m_nLogo(logo), m_nCorner(corner) {}
  // These two overrides supply the values that UpdateCutterState passes on to the mat view as
  // brand and originKind.
  int GetMatLogoKind() override { return m_nLogo; }
  int GetOriginCorner() override { return m_nCorner; }
  int m_nLogo, m_nCorner;
};

TEST_F(MenuState, TheMatTakesTheCurrentCuttersBrandPictureAndCorner)
{
  mattest::FakeOwner owner;
  CDV_VrimControlMat view(&owner);
  CDV_VrimControlMatUI* before = m_Workspace.GetMatView();
  m_Workspace.SetMatView(&view);
  struct Case
  {
    int32_t family;
    int logo, corner, subModel;
  };
  // The three corners differ from one another and from the 3 expected without a cutter, and one
  // case has a sub-model other than 0, so a value left over from an earlier pass would be noticed.
  for (const Case& c : {Case{12, 9, 2, 0}, Case{107, 88, 1, 2}, Case{118, 93, 0, 0}}) {
    BrandCutter cutter(c.family, c.logo, c.corner);
    cutter.SetSubModelIndex(c.subModel);
    SetCurrent(&cutter);
    m_Workspace.UpdateCutterState();
    const SDV_MatCutterInfo& info = view.GetCutterInfo();
    EXPECT_TRUE(info.hasCutter) << c.family;
    EXPECT_EQ(info.brand, c.logo) << c.family;
    EXPECT_EQ(info.originKind, c.corner) << c.family;
    EXPECT_EQ(info.family, c.family);
    EXPECT_EQ(info.subModel, c.subModel) << c.family;
    // The cutter lives for one pass of the loop, so it is taken out of use before it is destroyed.
    SetCurrent(nullptr);
  }
  // Clearing the current cutter does not by itself settle the view's record; this update resets it
  // to no cutter, brand 0 and origin kind 3.
  m_Workspace.UpdateCutterState();
  EXPECT_FALSE(view.GetCutterInfo().hasCutter);
  EXPECT_EQ(view.GetCutterInfo().brand, 0);
  EXPECT_EQ(view.GetCutterInfo().originKind, 3);
  m_Workspace.SetMatView(before);
}

}  // namespace

}  // namespace workspace_menu_state_test
