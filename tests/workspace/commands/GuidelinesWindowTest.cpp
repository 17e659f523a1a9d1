// The guidelines window over its shipped layout, opened by "mVGe": guides added, changed and
// removed by number go straight into the page's guideline set, one row per guide in the window's
// unit; a guide added twice is kept once; Cancel keeps what was done.
#include <QtCore/QAbstractItemModel>
#include <QtGui/QImage>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeView>

#include "CommandTestSupport.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimGuideline.h"
#include "support/TestSupport.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"
#include "workspace/CDV_VrimGuidelinesDialog.h"

namespace guidelines_window_test {

using namespace cmdtest;

namespace {

using uitest::Find;

class GuidelinesWindow : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    m_pDocument = AddDocument(1);
  }
  void TearDown() override
  {
    ForgetNativeControllerClass(kVrimGuidelinesLayout);
    uitest::Flush();
    CommandTest::TearDown();
  }
  CDV_VrimGuidelineSet& Set() { return m_pDocument->GetCurrentPage()->GetGuidelines()->GetGuidelineSet(); }
  // Runs "mVGe"; the action works the window while it is up. The end code.
  int64_t Run(const std::function<void()>& action)
  {
    int64_t code = -1;
    bool opened = false;
    uitest::RunModal(
        [&] {
          m_Workspace.OnCommand(CodeOf("mVGe"));
          return int64_t(1);
        },
        [&] {
          opened = uitest::ModalWindow() != nullptr;
          action();
        });
    uitest::Flush();
    EXPECT_TRUE(opened);
    (void)code;
    return opened ? 1 : 0;
  }
  // Each click here lets the window finish what it posted before the test goes on.
  static void Click(const char* tag)
  {
    uitest::ClickOrFail(tag);
    uitest::Flush();
  }
  // An entry chosen in a list as the user chooses it.
  static void Choose(const char* tag, int index)
  {
    auto* list = Find<QComboBox>(tag);
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(index);
    emit list->activated(index);
    uitest::Flush();
  }
  static void Type(const char* tag, const char* text)
  {
    auto* field = Find<QLineEdit>(tag);
    ASSERT_NE(field, nullptr) << tag;
    field->setText(text);
  }
  static std::vector<std::string> Rows(const char* tag)
  {
    std::vector<std::string> rows;
    auto* list = Find<QTreeView>(tag);
    if (!list || !list->model())
      return {"<no list>"};
    for (int r = 0; r < list->model()->rowCount(); ++r)
      rows.push_back(list->model()->index(r, 0).data().toString().toStdString());
    return rows;
  }
  static void PickRow(const char* tag, int row)
  {
    auto* list = Find<QTreeView>(tag);
    ASSERT_NE(list, nullptr);
    list->selectionModel()->select(list->model()->index(row, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    uitest::Flush();
  }
  static bool Enabled(const char* tag)
  {
    auto* button = Find<QAbstractButton>(tag);
    return button && button->isEnabled();
  }

  CDV_VrimDocument* m_pDocument = nullptr;
};

}  // namespace

TEST_F(GuidelinesWindow, TheSameGuideAddedTwiceIsKeptOnceAndTheWindowIsDrawn)
{
  std::vector<std::string> rows;
  bool modifyOn = true, modifyAfter = false;
  vrimtest::TempDir fallback;
  Run([&] {
    modifyOn = Enabled("bMod");
    Type("eGly", "1.5");
    Click("bAdd");
    Type("eGly", "1.5");
    Click("bAdd");
    rows = Rows("lvLh");
    modifyAfter = Enabled("bMod");
    EXPECT_TRUE(uitest::ModalWindow()->grab().save(
        QString::fromStdString(uitest::PictureFolder(fallback) + "/guidelines-window.png")));
    Click("ok  ");
  });
  EXPECT_FALSE(modifyOn);
  EXPECT_TRUE(modifyAfter);
  EXPECT_EQ(rows, std::vector<std::string>{"0.000, 1.500"});
  ASSERT_EQ(Set().m_vecHorizontal.size(), 1u);
  EXPECT_DOUBLE_EQ(Set().m_vecHorizontal[0]->m_dY, 1.5);
  EXPECT_TRUE(Set().m_vecVertical.empty());
  EXPECT_FALSE(m_Workspace.m_vRedraws.empty());
}

TEST_F(GuidelinesWindow, InMillimetresTwentyFiveFourStoresOneInch)
{
  m_pDocument->m_nMatUnits = kVrimUnitsMillimetres;
  std::vector<std::string> rows;
  Run([&] {
    Type("eGly", "25.4");
    Click("bAdd");
    rows = Rows("lvLh");
    Click("not!");
  });
  EXPECT_EQ(rows, std::vector<std::string>{"0.000, 25.400"});
  // Cancel keeps what the window did.
  ASSERT_EQ(Set().m_vecHorizontal.size(), 1u);
  EXPECT_DOUBLE_EQ(Set().m_vecHorizontal[0]->m_dY, 1.0);
}

TEST_F(GuidelinesWindow, AGuidePickedAndGivenTheOtherTypeMovesToTheOtherList)
{
  auto* guide = new CDV_VrimGuideline();
  guide->m_dY = 2.0;
  ASSERT_TRUE(Set().Add(guide));
  std::string shownY;
  std::vector<std::string> horizontal, vertical;
  Run([&] {
    PickRow("lvLh", 0);
    shownY = Find<QLineEdit>("eGly")->text().toStdString();
    EXPECT_TRUE(Enabled("bMod"));
    Choose("mTyp", 1);
    Type("eGlx", "3");
    Click("bMod");
    horizontal = Rows("lvLh");
    vertical = Rows("lvLv");
    Click("ok  ");
  });
  EXPECT_EQ(shownY, "2.000");
  EXPECT_TRUE(horizontal.empty());
  EXPECT_EQ(vertical, std::vector<std::string>{"3.000, 2.000"});
  EXPECT_TRUE(Set().m_vecHorizontal.empty());
  ASSERT_EQ(Set().m_vecVertical.size(), 1u);
  EXPECT_EQ(Set().m_vecVertical[0]->m_nOrientation, kVrimGuideVertical);
}

TEST_F(GuidelinesWindow, RemoveTakesTheCurrentGuideAndRemoveAllEmptiesOneList)
{
  for (double y : {1.0, 2.0, 3.0}) {
    auto* guide = new CDV_VrimGuideline();
    guide->m_dY = y;
    Set().Add(guide);
  }
  auto* vertical = new CDV_VrimGuideline();
  vertical->m_nOrientation = kVrimGuideVertical;
  vertical->m_dX = 4.0;
  Set().Add(vertical);
  std::vector<std::string> afterRemove;
  bool removeOn = true;
  Run([&] {
    PickRow("lvLh", 1);
    Click("bRem");
    afterRemove = Rows("lvLh");
    removeOn = Enabled("bRem");
    Click("bRmv");
    Click("ok  ");
  });
  EXPECT_EQ(afterRemove, (std::vector<std::string>{"0.000, 1.000", "0.000, 3.000"}));
  EXPECT_FALSE(removeOn);
  EXPECT_EQ(Set().m_vecHorizontal.size(), 2u);
  EXPECT_TRUE(Set().m_vecVertical.empty());
}

TEST_F(GuidelinesWindow, TheCommandIsOnWithAPage)
{
  EXPECT_TRUE(m_Workspace.IsCommandBuilt(CodeOf("mVGe")));
  EXPECT_TRUE(m_Workspace.IsCommandBuilt(CodeOf("mOts")));
}

}  // namespace guidelines_window_test
