// The full-justification and font size windows over their layouts, with a fake workspace.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "document/CDV_VrimDocument.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_NumberText.h"
#include "support/FakeEditingHost.h"
#include "text/CDV_VrimFontSizeDialog.h"
#include "text/CDV_VrimTextJustificationDialog.h"
#include "text/CDV_VrimTextStyle.h"
#include "text/CDV_VrimTextWorkspace.h"
#include "ui/native/CDVNS_Native.h"

namespace text_dialogs_test {

namespace {

// Over a document of its own that records no undo step; the selection is the window's.
class FakeTextWorkspace : public vrimtest::FakeEditingHost, public CDV_VrimTextWorkspace
{
public:
  FakeTextWorkspace() : vrimtest::FakeEditingHost(&m_document)
  {
    m_makeAction = [](const char*, uint64_t) -> CDV_UndoAction_Vrim* { return nullptr; };
  }
  void CommitTextEditing() override { ++m_nCommits; }
  void ApplyTextSize(double size) override { m_vecSizes.push_back(size); }

  CDV_VrimDocument m_document{nullptr};
  CDV_VrimSelection m_selection{nullptr};
  int m_nCommits = 0;
  std::vector<double> m_vecSizes;
};

QWidget* Widget(const char* tag)
{
  return FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf(tag));
}

using uitest::Click;
using uitest::Shown;

class TextDialogsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeclareTextJustificationWindowController();
    DeclareFontSizeWindowController();
    m_savedSize = CDV_VrimCurrentTextStyle().GetSize();
  }
  void TearDown() override
  {
    CDV_VrimCurrentTextStyle().SetSize(m_savedSize);
    uitest::Flush();
  }

  FakeTextWorkspace m_workspace;
  double m_savedSize = 1.0;
};

TEST_F(TextDialogsTest, LongestLineHidesTheWidthFieldAndCustomShowsIt)
{
  CDV_VrimTextJustificationDialog dialog(&m_workspace, &m_workspace.m_selection);
  bool hiddenAtStart = false, shownForCustom = false, hiddenAgain = false;
  std::string customWidth;
  std::vector<std::string> modes;
  const int64_t code = uitest::RunDoModal(dialog, kVrimTextJustifyWindowController, [&] {
    hiddenAtStart = Widget("eWid")->isHidden();
    dialog.m_comboWidth.SetCurSel(0);
    dialog.OnCommand(kVrimJustifyTagWidthMode, nullptr);
    shownForCustom = !Widget("eWid")->isHidden();
    customWidth = Shown("eWid");
    dialog.m_comboWidth.SetCurSel(1);
    dialog.OnCommand(kVrimJustifyTagWidthMode, nullptr);
    hiddenAgain = Widget("eWid")->isHidden();
    for (int i = 0; i < 4; ++i)
    {
      dialog.m_comboAdjust.SetCurSel(i);
      CDV_String title;
      dialog.m_comboAdjust.GetCurSel(&title);
      modes.push_back(title.GetBuffer() ? title.GetBuffer() : "");
    }
    Click("not!");
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_TRUE(hiddenAtStart);
  EXPECT_TRUE(shownForCustom);
  // The record's width (1 inch when nothing was applied), in the document's inches.
  EXPECT_NEAR(CStringToDouble(customWidth.c_str()), 1.0, 1e-12);
  EXPECT_TRUE(hiddenAgain);
  EXPECT_EQ(modes, (std::vector<std::string>{"Char and word", "word", "char width", "char size"}));
  EXPECT_EQ(m_workspace.m_nCommits, 1);
  ASSERT_FALSE(m_workspace.m_undoNames.empty());
  EXPECT_EQ(m_workspace.m_undoNames.back(), "Full Justification");
  EXPECT_EQ(m_workspace.m_nPanelRefreshes, 1);
}

TEST_F(TextDialogsTest, AnEmptyCustomWidthKeepsTheWindowOpenAndMillimetresAreConverted)
{
  m_workspace.m_document.m_nMatUnits = 1;
  CDV_VrimTextJustificationDialog dialog(&m_workspace, &m_workspace.m_selection);
  bool stillOpen = false;
  const int64_t code = uitest::RunDoModal(dialog, kVrimTextJustifyWindowController, [&] {
    dialog.m_comboWidth.SetCurSel(0);
    dialog.OnCommand(kVrimJustifyTagWidthMode, nullptr);
    dialog.m_editWidth.SetText("", false);
    Click("ok  ");
    stillOpen = uitest::ModalWindow() != nullptr && Widget("eWid") != nullptr;
    dialog.m_editWidth.SetText("50.8", false);
    Click("ok  ");
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(dialog.m_dUnitFactor, 25.4);
  EXPECT_NEAR(dialog.m_Justification.m_dWidth, 2.0, 1e-12);
  EXPECT_EQ(dialog.m_Justification.m_nWidthMode, 0);
}

TEST_F(TextDialogsTest, FontSizeInMillimetresSetsTheStyleInInches)
{
  m_workspace.m_document.m_nMatUnits = 1;
  CDV_VrimCurrentTextStyle().SetSize(0.25);
  CDV_VrimFontSizeDialog dialog(&m_workspace);
  std::string shown, retyped;
  bool stillOpen = false;
  const int64_t code = uitest::RunDoModal(dialog, kVrimFontSizeWindowController, [&] {
    shown = Shown("eSiz");
    dialog.m_editSize.SetText("0", false);
    Click("ok  ");
    stillOpen = uitest::ModalWindow() != nullptr;
    dialog.m_editSize.SetText("12.7", false);
    dialog.OnEditEnd(kVrimFontSizeTagSize);
    retyped = Shown("eSiz");
    Click("ok  ");
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_NEAR(CStringToDouble(shown.c_str()), 6.35, 1e-9);
  EXPECT_TRUE(stillOpen);
  EXPECT_NEAR(CStringToDouble(retyped.c_str()), 12.7, 1e-9);
  EXPECT_NEAR(CDV_VrimCurrentTextStyle().GetSize(), 0.5, 1e-12);
  ASSERT_EQ(m_workspace.m_vecSizes.size(), 1u);
  EXPECT_NEAR(m_workspace.m_vecSizes[0], 0.5, 1e-12);
}

}  // namespace

}  // namespace text_dialogs_test
