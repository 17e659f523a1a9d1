// Text > Font Size...: the font size window opens over selected texts and its size goes to them as
// one undo step; without selected texts (or without the text windows' workspace) the item is off.
#include <memory>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "TextHostTestSupport.h"
#include "UiTestSupport.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/selection/CDV_VrimSelectionTextHooks.h"
#include "document/GroupingTestFakes.h"
#include "text/CDV_VrimFontSizeDialog.h"
#include "text/CDV_VrimTextStyle.h"
#include "ui/native/CDVNS_Controllers.h"

namespace font_size_command_test {

namespace {

using namespace cmdtest;

class FontSizeCommand : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    DeclareFontSizeWindowController();
    m_pDocument = AddDocument(1);
    m_pDocument->m_nMatUnits = 0;  // inches
    m_manager = m_pDocument->m_pUndoManager;
    ASSERT_NE(m_manager, nullptr);
    m_savedOps = GetSelectionTextOperations();
    GetSelectionTextOperations().setGlyphValue = [this](CDV_VrimObject* text, const char* attribute, bool all,
                                                        double value) {
      m_calls.push_back(std::string(attribute) + (all ? "/all " : "/chosen ") + std::to_string(value) + " " +
                        vrimtest::TextOf(text));
      AddChangeCount(1);
    };
    m_savedSize = CDV_VrimCurrentTextStyle().GetSize();
  }
  void TearDown() override
  {
    SetVrimTextWorkspace(nullptr);
    GetSelectionTextOperations() = m_savedOps;
    CDV_VrimCurrentTextStyle().SetSize(m_savedSize);
    CloseDocuments();
    CommandTest::TearDown();
  }
  CDV_VrimPage* Page() { return m_pDocument->GetCurrentPage(); }
  void Select(CDV_VrimObject* object)
  {
    Page()->GetRoot()->AddChild(object);
    Page()->GetSelection()->AddObject(object, false, true);
  }
  bool ItemOn()
  {
    m_Workspace.RefreshMenuState();
    return m_text.m_pMenu->IsItemEnabled(CodeOf("mTso"), false);
  }

  ScopedUndoFiles m_undo;
  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_UndoManager_Vrim* m_manager = nullptr;
  vrimtest::ScopedTextFakes m_textFakes;
  CDV_VrimSelectionTextOperations m_savedOps;
  std::vector<std::string> m_calls;
  double m_savedSize = 0.0;
  TextWorkspace m_textWorkspace{m_Workspace};
  BoundMenu m_text{m_Workspace.GetMenuById(1004), {"mTAl", "mTso"}};
};

TEST_F(FontSizeCommand, TheItemNeedsSelectedTextsAndTheTextWindowsWorkspace)
{
  EXPECT_FALSE(ItemOn());  // nothing selected
  Select(vrimtest::MakeText("ab"));
  EXPECT_FALSE(ItemOn());  // no text windows' workspace
  SetVrimTextWorkspace(&m_textWorkspace);
  EXPECT_TRUE(ItemOn());
  Select(vrimtest::Rect(0, 0, 1, 1));
  EXPECT_FALSE(ItemOn());  // a shape among the texts
}

TEST_F(FontSizeCommand, TheWindowsSizeGoesToTheSelectedTextAsOneUndoStep)
{
  SetVrimTextWorkspace(&m_textWorkspace);
  Select(vrimtest::MakeText("ab"));
  m_pDocument->SetToolKind(0);  // the select tool sizes whole texts
  std::string window;
  const int64_t steps = m_manager->GetCount();
  uitest::RunModal(
      [&] {
        EXPECT_TRUE(m_Workspace.OnCommand(CodeOf("mTso")));
        return int64_t(0);
      },
      [&] {
        QWidget* modal = uitest::ModalWindow();
        CDVNS_WindowController* controller = uitest::ModalController();
        ASSERT_NE(modal, nullptr);
        ASSERT_NE(controller, nullptr);
        window = modal->objectName().toStdString();
        auto* dialog = dynamic_cast<CDV_VrimFontSizeDialog*>(controller->m_pCPPDlg);
        ASSERT_NE(dialog, nullptr);
        dialog->m_editSize.SetText("2", false);
        dialog->OnCommand(kDV_EndOK, nullptr);
      });
  EXPECT_EQ(window, kVrimFontSizeWindowController);
  EXPECT_EQ(m_calls, (std::vector<std::string>{"font_size/all 2.000000 ab"}));
  EXPECT_DOUBLE_EQ(CDV_VrimCurrentTextStyle().GetSize(), 2.0);
  EXPECT_EQ(m_manager->GetCount(), steps + 1);
}

TEST_F(FontSizeCommand, ClosingTheWindowChangesNothing)
{
  SetVrimTextWorkspace(&m_textWorkspace);
  Select(vrimtest::MakeText("ab"));
  const int64_t steps = m_manager->GetCount();
  uitest::RunModal(
      [&] {
        m_Workspace.OnCommand(CodeOf("mTso"));
        return int64_t(0);
      },
      [&] {
        if (QWidget* modal = uitest::ModalWindow())
          modal->close();
      });
  EXPECT_TRUE(m_calls.empty());
  EXPECT_EQ(m_manager->GetCount(), steps);
}

}  // namespace

}  // namespace font_size_command_test
