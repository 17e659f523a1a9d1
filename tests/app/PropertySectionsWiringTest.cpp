// The appearance, style and hints sections in the running program: after start-up and a new
// project, a selected shape shows in the appearance section, its colour menus reach the objects,
// and choosing a tool shows the tool's page of the program's own hints.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QMenu>

#include <cstdlib>
#include <string>

#include "SectionsAppFixture.h"
#include "UiTestSupport.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"
#include "ui/native/CDVNS_Menu.h"
#include "document/CDV_VrimLineStyle.h"
#include "workspace/sections/CDV_VrimAppearanceMenus.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Appearance.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Hints.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Style.h"
#include "workspace/sections/CDV_VrimPropSideBarUI.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"
#include "workspace/tools/CDV_VrimToolUI.h"

namespace property_sections_wiring_test {

namespace {

// Adds nothing to the base fixture: the empty class only gives these tests a suite name of their
// own, and m_delegate comes from the base.
class PropertySectionsWiring : public apptest::SectionsFixture
{
};

// Goes the whole way from the object to the panel and back: the selected shape's fill type must
// show in the combo, and an entry of the combo's palette menu must change both the shape and the
// combo.
TEST_F(PropertySectionsWiring, SelectedShapeShowsAndThePaletteFillsIt)
{
  CDV_VrimPage* page = Workspace()->GetCurrentPage();
  ASSERT_NE(page, nullptr);
  auto* shape = new CDV_VrimObjectShape();
  page->GetRoot()->AddChild(shape);
  // Starting from type 0 makes the later 1 meaningful: the palette entry has to switch the fill
  // type as well as set the colour.
  shape->SetFillType(0);
  page->GetSelection()->AddObject(shape, false, false);
  Workspace()->OnSelectionChanged(page->GetSelection(), 0);
  CDV_VrimPropertiesSectionUI4Appearance* appearance = Shown(Properties()->GetAppearanceSection());
  ASSERT_TRUE(appearance->IsViewLoaded());
  EXPECT_TRUE(Visible(appearance));
  EXPECT_EQ(appearance->m_comboFill.GetCurSel(), 0);
  QMenu* palette = AsQMenu(appearance->GetFillPaletteMenu().GetNativeMenu());
  ASSERT_NE(palette, nullptr);
  // Must be an ASSERT, since value(2) below gives a null action when the list is too short, and
  // trigger() would then be called on it.
  ASSERT_EQ(palette->actions().size(), 51);
  // Read after the shape is set up, so only the palette's own action counts. Setting colour and
  // type together must add exactly one undo step.
  const int64_t before = Workspace()->GetDocument()->m_pUndoManager->GetCount();
  palette->actions().value(2)->trigger();  // red
  uitest::Flush();
  EXPECT_EQ(Workspace()->GetDocument()->m_pUndoManager->GetCount(), before + 1);
  CDV_Color color;
  // Begins at a value that matches neither fill type used here, so a getter that writes nothing
  // cannot pass.
  int type = -1;
  shape->GetFillColor(color);
  shape->GetFillType(type);
  EXPECT_EQ(color.ToARGB(), 0xFF0000FFu);
  EXPECT_EQ(type, 1);
  EXPECT_EQ(appearance->m_comboFill.GetCurSel(), 1);
  const QImage picture = m_delegate->window()->grab().toImage();
  vrimtest::TempDir fallback;
  EXPECT_TRUE(picture.save(QString::fromStdString(uitest::PictureFolder(fallback) + "/main-window-appearance.png")));
}

// The style count serves as an index throughout: with 6 styles the rows are 0 to 5, so the added
// one is row 6, both in the combo and in the workspace's list.
TEST_F(PropertySectionsWiring, LineStyleEditorAddsAStyleThatTheSelectionTakes)
{
  CDV_VrimPage* page = Workspace()->GetCurrentPage();
  auto* shape = new CDV_VrimObjectShape();
  page->GetRoot()->AddChild(shape);
  page->GetSelection()->AddObject(shape, false, false);
  CDV_VrimPropertiesSectionUI4Appearance* appearance = Shown(Properties()->GetAppearanceSection());
  appearance->DataToControls();
  const int64_t styles = appearance->m_comboLineStyle.GetCount();
  ASSERT_GE(styles, 6);
  // Row 1 can never be the added row, because there are at least 6 styles; the selection found at
  // the end must therefore have moved.
  appearance->m_comboLineStyle.SetCurSel(1);
  const int64_t before = Workspace()->GetDocument()->m_pUndoManager->GetCount();
  bool shown = false;
  // The first function opens the editor and the second acts on it while it is open. The result is
  // kept in `shown` and checked after the editor has ended.
  uitest::RunModal(
      [&] {
        appearance->OnCommand(DV_FourCC("bLns"), nullptr);
        return int64_t(0);
      },
      [&] {
        CDVNS_WindowController* controller = uitest::ModalController();
        shown = controller != nullptr;
        if (controller != nullptr)
          controller->m_pCPPDlg->OnCommand(DV_FourCC("bAdd"), nullptr);
      });
  uitest::Flush();
  EXPECT_TRUE(shown);
  ASSERT_EQ(appearance->m_comboLineStyle.GetCount(), styles + 1);
  EXPECT_EQ(appearance->m_comboLineStyle.GetCurSel(), styles);
  // Compares pointers: the shape must hold the very style object that the workspace's list has at
  // that row, not an equal copy.
  EXPECT_EQ(shape->GetCustomStroke(), GetWorkspaceLineStyles()->GetStyle(styles));
  EXPECT_EQ(Workspace()->GetDocument()->m_pUndoManager->GetCount(), before + 1);
  // The added style goes again, once no object holds it.
  shape->SetCustomStroke(nullptr, false);
  EXPECT_TRUE(GetWorkspaceLineStyles()->Remove(GetWorkspaceLineStyles()->GetStyle(styles)));
}

// No hints call follows SetTool, so the page has to change through the workspace alone. Two tools
// are tried, which shows that the page follows each choice.
TEST_F(PropertySectionsWiring, ToolsShowTheProgramsOwnHintPages)
{
  CDV_VrimPropertiesSectionUI4Hints* hints = Shown(Properties()->GetHintsSection());
  ASSERT_TRUE(hints->IsViewLoaded());
  EXPECT_TRUE(Visible(hints));
  // Only the file name is compared, so the test does not depend on the folder the hints lie in.
  EXPECT_EQ(CDV_Path(hints->GetShownFile().c_str()).GetFileName(), "index.html");
  Workspace()->SetTool(kDV_ToolArrow, 0);
  EXPECT_EQ(CDV_Path(hints->GetShownFile().c_str()).GetFileName(), "select_objects.html");
  Workspace()->SetTool(kDV_ToolHand, 0);
  EXPECT_EQ(CDV_Path(hints->GetShownFile().c_str()).GetFileName(), "hand_tool.html");
  // The hand tool is still chosen here: the command goes back to the start page without a change
  // of tool.
  hints->OnCommand(DV_FourCC("bHom"), nullptr);
  EXPECT_EQ(CDV_Path(hints->GetShownFile().c_str()).GetFileName(), "index.html");
}

TEST_F(PropertySectionsWiring, StyleSectionListsTheCommonLineTypes)
{
  CDV_VrimPropertiesSectionUI4Style* style = Shown(Properties()->GetStyleSection());
  ASSERT_TRUE(style->IsViewLoaded());
  EXPECT_TRUE(Visible(style));
  // The order matters as well as the content, since a combo row stands for the type at the same
  // position: row 0 is type 9, row 1 is type 0, and row 6 is type 5.
  EXPECT_EQ(style->GetCutLineTypes(), (std::vector<int64_t>{9, 0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(style->m_comboCutLineType.GetCount(), 7);
  EXPECT_EQ(style->m_comboCutLineType.GetCurSel(), 1);  // the default style cuts
}

}  // namespace

}  // namespace property_sections_wiring_test
