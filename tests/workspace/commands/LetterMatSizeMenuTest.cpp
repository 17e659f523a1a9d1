// The mat-size menu of the letter-size edition: the two letter sizes in place of the table's
// sizes, narrowed to the one the current machine of maker 76 takes.
#include "CommandTestSupport.h"
#include "cutters/CDV_VrimCutterList.h"

namespace letter_mat_size_menu_test {

using namespace cmdtest;

namespace {

// FakeCutter's constructor is given only the maker, so the sub-model is set here; the menu is
// chosen by the two together.
class SubModelCutter : public FakeCutter
{
public:
  SubModelCutter(int32_t maker, int64_t subModel) : FakeCutter(maker) { m_nSubModelIndex = subModel; }
};

// Fixture that binds the mat-size menu to the table's sizes. The edition number is global, so it
// is saved before a test changes it and restored afterwards.
class LetterMatSizes : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    m_nSavedEdition = GetBundleBrandNumber();
    AddDocument(1);
    m_pBound = std::make_unique<BoundMenu>(&m_Workspace.CommandState().matSizeMenu,
                                           std::initializer_list<const char*>{"mSz1", "mSz2", "mSz3", "mSzD", "mSz4",
                                                                              "mSz6", "mSz7", "mSz5"});
  }
  void TearDown() override
  {
    // Released first, because it is bound to a menu inside m_Workspace.
    m_pBound.reset();
    SetBundleBrandNumber(m_nSavedEdition);
    CommandTest::TearDown();
  }

  // The menu's items in order, as their codes.
  std::string Items()
  {
    CDV_Menu& menu = m_Workspace.CommandState().matSizeMenu;
    std::string out;
    // For each position the code whose index matches is looked up, which gives the menu's order
    // and not the list's. An item with a code outside the list is left out of the result.
    for (int64_t i = 0; i < menu.GetItemCount(); ++i)
      for (const char* code : {"mSz1", "mSz2", "mSz3", "mSzD", "mSz4", "mSz6", "mSz7", "mSz5", "mSzF", "mSzG"})
        if (menu.IndexOfCommand(CodeOf(code)) == i)
          out += std::string(out.empty() ? "" : " ") + code;
    return out;
  }

  int64_t m_nSavedEdition = 0;
  std::unique_ptr<BoundMenu> m_pBound;
};

TEST_F(LetterMatSizes, StartUpMenusDropItemsByTheirCodes)
{
  struct Case
  {
    int64_t edition;
    bool fcmKept;
  };
  // Editions 1, 5, 8 and 9 lose mFCM, which moves save from index 2 to 1; editions 0 and 2 keep
  // it. The help menu shrinks from four items to two in each case, with mSup moving up to index 1.
  for (const Case& c : {Case{1, false}, Case{5, false}, Case{8, false}, Case{9, false}, Case{0, true}, Case{2, true}})
  {
    SetBundleBrandNumber(c.edition);
    // Bound afresh for each edition, since InitMenus removes items and the next round needs the
    // full menus again.
    BoundMenu file(m_Workspace.GetMenuById(1000), {"open", "mFCM", "save"});
    BoundMenu help(m_Workspace.GetMenuById(1010), {"help", "mFrm", "mSup", "mVid"});
    m_Workspace.InitMenus();
    EXPECT_EQ(file.m_pMenu->IndexOfCommand(CodeOf("mFCM")) >= 0, c.fcmKept) << c.edition;
    EXPECT_EQ(file.m_pMenu->IndexOfCommand(CodeOf("save")), c.fcmKept ? 2 : 1) << c.edition;
    EXPECT_EQ(help.m_pMenu->GetItemCount(), 2) << c.edition;
    EXPECT_EQ(help.m_pMenu->IndexOfCommand(CodeOf("mSup")), 1) << c.edition;
  }
}

TEST_F(LetterMatSizes, OtherEditionsKeepTheTableSizes)
{
  SetBundleBrandNumber(0);
  m_Workspace.BuildMatSizeMenu();
  EXPECT_EQ(Items(), "mSz1 mSz2 mSz3 mSzD mSz4 mSz6 mSz7 mSz5");
}

TEST_F(LetterMatSizes, WithoutACutterBothLetterSizesLeadWithTheSmallerFirst)
{
  SetBundleBrandNumber(5);
  m_Workspace.BuildMatSizeMenu();
  // The two letter sizes replace seven of the eight bound items; mSz5 stays, and stays last.
  EXPECT_EQ(Items(), "mSzF mSzG mSz5");
  CDV_String title;
  ASSERT_TRUE(m_Workspace.CommandState().matSizeMenu.GetItemText(title, DV_FourCC("mSzF"), false));
  // Smaller is meant by area: 7.5 x 10.5 = 78.75 against 8 x 10 = 80.
  EXPECT_STREQ(title.GetBuffer(), "7.5\"x10.5\"");
  ASSERT_TRUE(m_Workspace.CommandState().matSizeMenu.GetItemText(title, DV_FourCC("mSzG"), false));
  EXPECT_STREQ(title.GetBuffer(), "8\"x10\"");
}

TEST_F(LetterMatSizes, TheCurrentMachineChoosesItsSize)
{
  SetBundleBrandNumber(5);
  m_Workspace.BuildMatSizeMenu();
  struct Case
  {
    int32_t maker;
    int64_t subModel;
    const char* items;
  };
  // With maker 76, sub-model 1 leaves mSzF, 0 leaves mSzG and 2 leaves both. Maker 12 with
  // sub-model 1 also keeps both, so the sub-model counts only together with the maker. The last
  // row repeats the first to show that the menu narrows again after having held both.
  const Case cases[] = {{76, 1, "mSzF mSz5"},      {76, 0, "mSzG mSz5"},      {76, 2, "mSzF mSzG mSz5"},
                        {12, 1, "mSzF mSzG mSz5"}, {76, 1, "mSzF mSz5"}};
  for (const Case& c : cases)
  {
    SubModelCutter cutter(c.maker, c.subModel);
    SetCurrent(&cutter);
    m_Workspace.BuildMatSizeMenu();
    EXPECT_EQ(Items(), c.items) << c.maker << "/" << c.subModel;
    // The cutter is local to the loop, so it must stop being the current one before it goes out of
    // scope.
    SetCurrent(nullptr);
  }
}

TEST_F(LetterMatSizes, AChangedCutterRebuildsTheMenu)
{
  SetBundleBrandNumber(5);
  SubModelCutter cutter(76, 0);
  SetCurrent(&cutter);
  // The menu still holds the eight table sizes here; nothing but this call can have rebuilt it.
  m_Workspace.UpdateCutterState();
  EXPECT_EQ(Items(), "mSzG mSz5");
  SetCurrent(nullptr);
}

}  // namespace

}  // namespace letter_mat_size_menu_test
