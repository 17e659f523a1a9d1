// The workspace's pen colour window: made over the process-wide pen sets with the pen that the
// current page's selection shares, none without pen sets, and run modally under its layout.
#include <QtWidgets/QComboBox>

#include "CommandWindowSupport.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPen.h"
#include "document/CDV_VrimPenSet.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/ObjectTestShapes.h"
#include "effects/CDV_VrimPenColorDialog.h"
#include "foundation/CDV_Color.h"
#include "ui/native/CDVNS_VrimCutLists.h"
#include "effects/CDV_VrimStyleWindows.h"
#include "ui/native/CDVNS_VrimStyleWindowControllers.h"

namespace pen_color_window_command_test {

namespace {

using namespace cmdtest;

// The packed value holds red in its lowest byte, so 0x0000FF gives (255, 0, 0).
CDV_VrimPen* NewPen(uint32_t packed, const char* name)
{
  CDV_Color color;
  color.SetFromRgbValue(packed);
  auto* pen = new CDV_VrimPen();
  pen->Set(color, name);
  return pen;
}

class PenColorWindowCommand : public CommandTest
{
protected:
  // The pen sets are shared by the whole process, so any left over are destroyed before a test
  // starts. Both shapes are selected, and a test that needs sets calls MakeSets itself.
  void SetUp() override
  {
    CommandTest::SetUp();
    InstallStyleWindowControllers();
    DeclareStyleWindowControllers();
    RegisterCutListPeers();
    DestroyPenSetList(nullptr);
    m_pPage = AddDocument(1)->GetCurrentPage();
    const double inch = GetUnitsPerInch();
    for (int i = 0; i < 2; ++i) {
      m_pShapes[i] = vrimtest::NewRectShape(i * 2 * inch, 0, (i * 2 + 1) * inch, inch);
      m_pPage->GetRoot()->AddChild(m_pShapes[i]);
      m_pPage->GetSelection()->AddToList(m_pShapes[i], false);
    }
  }
  // The sets are destroyed before the base fixture is torn down; m_pRed must not be used after
  // that.
  void TearDown() override
  {
    DestroyPenSetList(nullptr);
    CommandTest::TearDown();
  }

  // The process-wide sets: "Standard" with Black, "Basic" with Red (255, 0, 0).
  void MakeSets()
  {
    CDV_VrimPenSetList* sets = CreatePenSetList(nullptr);
    ASSERT_NE(sets, nullptr);
    auto* standard = new CDV_VrimPenSet();
    standard->SetName("Standard");
    standard->AddPen(NewPen(0x000000, "Black"));
    sets->AddSet(standard);
    auto* basic = new CDV_VrimPenSet();
    basic->SetName("Basic");
    m_pRed = NewPen(0x0000FF, "Red");
    basic->AddPen(m_pRed);
    sets->AddSet(basic);
  }

  // Null when no window was made, and also when what was made is of another type.
  CDV_VrimPenColorDialog* Make()
  {
    return dynamic_cast<CDV_VrimPenColorDialog*>(m_Workspace.NewPenColorDialog());
  }

  CDV_VrimPage* m_pPage = nullptr;
  CDV_VrimObject* m_pShapes[2] = {nullptr, nullptr};
  CDV_VrimPen* m_pRed = nullptr;
};

TEST_F(PenColorWindowCommand, WithoutPenSetsNoWindowIsMade)
{
  // SetUp left the process without pen sets and MakeSets was not called, so there is nothing to
  // choose from.
  EXPECT_EQ(m_Workspace.NewPenColorDialog(), nullptr);
}

TEST_F(PenColorWindowCommand, ThePenSharedByTheSelectionStartsChosenAndItsSetIsShown)
{
  MakeSets();
  // Set through the selection, so both shapes get the same pen and there is one to start from.
  m_pPage->GetSelection()->SetStrokePen(m_pRed);
  CDV_VrimPenColorDialog* dialog = Make();
  ASSERT_NE(dialog, nullptr);
  CDV_VrimPen* chosen = dialog->GetChosenPen();
  ASSERT_NE(chosen, nullptr);
  EXPECT_STREQ(chosen->m_strName.GetBuffer(), "Red");
  // The set is compared as well as the name, since the name alone does not tell which set the pen
  // came from.
  EXPECT_EQ(chosen->m_nSetId, m_pRed->m_nSetId);

  std::string shownSet;
  std::string title;
  // The first function blocks while the window is open, and the second acts on it meanwhile. The
  // shown set is copied to a string there and checked after the window has closed.
  const int64_t opened = uitest::RunModal(
      [&] {
        m_Workspace.RunPenColorDialog(dialog);
        return int64_t(1);
      },
      [&] {
        QWidget* window = uitest::ModalWindow();
        // If no window came up, shownSet stays empty and the comparison with "Basic" fails.
        if (!window)
          return;
        if (auto* combo = qobject_cast<QComboBox*>(FindWidgetByTag(window, uitest::TagOf("mShw"))))
          shownSet = combo->currentText().toStdString();
        // Clicking Cancel ends the modal run, so it comes after the combo box has been read.
        if (auto* cancel = qobject_cast<QAbstractButton*>(FindWidgetByTag(window, uitest::TagOf("not!"))))
          cancel->click();
      });
  uitest::Flush();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(shownSet, "Basic");
}

TEST_F(PenColorWindowCommand, AMixedSelectionStartsWithoutAPen)
{
  MakeSets();
  // Only the first of the two selected shapes gets the red pen, so the selection has no pen in
  // common.
  m_pShapes[0]->SetStrokePen(m_pRed);
  CDV_VrimPenColorDialog* dialog = Make();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetChosenPen(), nullptr);
  // This dialog is never run, so the test deletes it itself.
  CDV_Dialog::DeleteDialog(dialog);
}

}  // namespace

}  // namespace pen_color_window_command_test
