// The names the Edit menu's Undo and Redo items give each step in the running program: every
// command of the Object and Path menus, every image effect of the Effects menu and every colour
// edit of the appearance section names itself, and a typed text keeps the name of its characters
// through Undo and Redo.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>

#include <string>

#include "DesignFixture.h"
#include "SectionsAppFixture.h"
#include "UiTestSupport.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "ui/CDV_ColorPickerDialog.h"
#include "ui/native/CDVNS_Controllers.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Appearance.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"
#include "workspace/tools/CDV_VrimToolUI.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace undo_names_test {

namespace {

class UndoNames : public apptest::DesignFixture
{
public:
  // The item's text as the Edit menu shows it when it opens.
  std::string MenuText(const char* code)
  {
    QAction* item = uitest::FindMenuItem(m_delegate->window()->menuBar(), uitest::TagOf(code));
    if (item == nullptr)
      return "(no item)";
    for (QObject* holder : item->associatedObjects())
      if (auto* menu = qobject_cast<QMenu*>(holder))
        emit menu->aboutToShow();
    return item->text().toStdString();
  }
  // Two rectangles side by side, both selected; answers the first.
  CDV_VrimObject* TwoSelected(double x)
  {
    CDV_VrimObject* first = DrawShape(kDV_ToolShapeRect, x, 1.0, x + 1.0, 2.0);
    CDV_VrimObject* second = DrawShape(kDV_ToolShapeRect, x + 0.5, 1.5, x + 1.5, 2.5);
    Select({first, second});
    Workspace()->OnSelectionChanged(Selection(), 0);
    return first;
  }
  CDV_VrimObject* OneSelected(double x)
  {
    CDV_VrimObject* shape = DrawShape(kDV_ToolShapeRect, x, 3.0, x + 1.0, 4.0);
    Select({shape});
    Workspace()->OnSelectionChanged(Selection(), 0);
    return shape;
  }
};

TEST_F(UndoNames, EveryCommandOfTheObjectAndPathMenusNamesItsStep)
{
  // The command on one or two selected rectangles, after the command that makes what it takes.
  const struct
  {
    const char* code;
    int shapes;
    const char* before;
    const char* undo;
  } cases[] = {
      {"mObg", 2, nullptr, "Undo (Group)"},
      {"mObu", 2, "mObg", "Undo (Ungroup)"},
      {"mNtx", 1, nullptr, "Undo (Convert to Path)"},
      {"mN2p", 1, nullptr, "Undo (Stroke to Path)"},
      {"mNrv", 1, nullptr, "Undo (Reverse Direction)"},
      {"mOaB", 1, nullptr, "Undo (Send to Back)"},
      {"mOtF", 1, nullptr, "Undo (Fit to Material)"},
      {"mOmg", 2, nullptr, "Undo (Merge)"},
      {"mObb", 2, "mOmg", "Undo (Break Apart)"},
      {"mCPm", 2, nullptr, "Undo (Make Clipping Path)"},
      {"mCPr", 2, "mCPm", "Undo (Release Clipping)"},
  };
  double x = 0.5;
  for (const auto& c : cases)
  {
    if (c.shapes == 2)
      TwoSelected(x);
    else
      OneSelected(x);
    if (c.before)
      Run(c.before);
    x += 2.0;
    ASSERT_TRUE(Choose(c.code)) << c.code;
    EXPECT_EQ(MenuText("undV"), c.undo) << c.code;
  }
  // Redo names the step Undo took back.
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(MenuText("redV"), "Redo (Release Clipping)");
  EXPECT_EQ(MenuText("undV"), "Undo (Make Clipping Path)");
}

TEST_F(UndoNames, EachImageEffectNamesItsStep)
{
  // A picture imported as a user does (File > Import), then each effect of the Effects menu on it,
  // its window confirmed with OK.
  vrimtest::TempDir dir;
  m_panels.answers.push_back(WritePicture(dir, "picture.png", 16));
  Run("mImp");
  ASSERT_TRUE(uitest::RunUntil([&] { return Page()->GetRoot()->GetChildCount() == 1; },
                               "the imported picture's arrival on the page"));
  CDV_VrimObject* picture = Top();
  const struct
  {
    const char* code;
    const char* window;
    const char* undo;
  } cases[] = {
      {"mIbw", "IDD_IMAGE_FX_BLACKWHITE", "Undo (Black and White)"},
      {"mIbr", "IDD_IMAGE_FX_BRIGHTNESS", "Undo (Brightness)"},
      {"mIgr", "IDD_IMAGE_FX_GRAYSCALE", "Undo (Grayscale)"},
      {"mIhf", "IDD_IMAGE_FX_HALFTONE", "Undo (Halftone)"},
  };
  for (const auto& c : cases)
  {
    Select({picture});
    Workspace()->OnSelectionChanged(Selection(), 0);
    bool shown = false;
    WhenShown(c.window, [&] {
      shown = true;
      uitest::Click("ok  ");
    });
    ASSERT_TRUE(Choose(c.code)) << c.code << " is not in the menu or not enabled";
    ASSERT_TRUE(shown) << c.window << " did not open";
    EXPECT_EQ(MenuText("undV"), c.undo) << c.code;
  }
  // Undo takes the last effect back and Redo names it.
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(MenuText("redV"), "Redo (Halftone)");
  EXPECT_EQ(MenuText("undV"), "Undo (Grayscale)");
}

TEST_F(UndoNames, TheSwatchesColourEditsAreNamedByWhatTheyColour)
{
  OneSelected(1.0);
  ASSERT_TRUE(PickSwatchColour("bFco", 0xD00000));
  EXPECT_EQ(MenuText("undV"), "Undo (Fill Color)");
  ASSERT_TRUE(PickSwatchColour("bSco", 0x0000D0));
  EXPECT_EQ(MenuText("undV"), "Undo (Line Color)");
}

TEST_F(UndoNames, SplittingATextIsNamedSoAndATypedTextKeepsItsNameThroughUndoAndRedo)
{
  CDV_VrimObject* text = TypeText(kDV_ToolText, 2.0, 3.0, "Hello Cutter");
  ASSERT_EQ(text->m_strName.GetBuffer() ? std::string(text->m_strName.GetBuffer()) : "", "Hello_Cu");
  EXPECT_EQ(MenuText("undV"), "Undo (Typing)");
  Press(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 0);
  Press(Qt::Key_Y, Qt::ControlModifier);
  ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 1);
  EXPECT_EQ(std::string(Top()->m_strName.GetBuffer()), "Hello_Cu");

  Select({Top()});
  Workspace()->OnSelectionChanged(Selection(), 0);
  Run("mFSg");
  ASSERT_GT(Page()->GetRoot()->GetChildCount(), 0);
  EXPECT_EQ(MenuText("undV"), "Undo (Split Text)");
}

}  // namespace

}  // namespace undo_names_test
