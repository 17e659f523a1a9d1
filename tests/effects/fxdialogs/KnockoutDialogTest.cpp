// The knockout window over its layout: the preview on the mat, OK and Cancel.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include <string>

#include "FakeFxWorkspace.h"
#include "UiTestSupport.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/CDV_VrimKnockoutDialog.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"

namespace knockout_dialog_test {

namespace {

class KnockoutWorkspace : public fxtest::FakeFxWorkspace
{
public:
  explicit KnockoutWorkspace(CDV_VrimPage* page) : FakeFxWorkspace(nullptr, page) {}
};

QAbstractButton* Button(const char* tag)
{
  return qobject_cast<QAbstractButton*>(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf(tag)));
}

QLineEdit* Field(const char* tag)
{
  return qobject_cast<QLineEdit*>(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf(tag)));
}

std::string NameOf(CDV_VrimObject* object)
{
  return object->m_strName.GetBuffer() ? object->m_strName.GetBuffer() : "";
}

class KnockoutDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeclareKnockoutWindowController();
    Add(0, 0, 200, 200, 1);
    Add(50, 50, 150, 150, 2);
  }
  void TearDown() override { uitest::Flush(); }

  void Add(double l, double t, double r, double b, int64_t order)
  {
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{l, t, r, b});
    shape->RecomputeBoundsFromPaths();
    shape->m_nOrder = order;
    m_page.GetRoot()->AddChild(shape);
    m_selection.AddToList(shape, false);
  }

  CDV_VrimPage m_page{nullptr};
  CDV_VrimSelection m_selection{nullptr};
  KnockoutWorkspace m_workspace{&m_page};
};

TEST_F(KnockoutDialogTest, PreviewThenOkPutsTheResultInPlaceOfTheSelection)
{
  CDV_VrimKnockoutDialog dialog(&m_workspace, &m_selection);
  EXPECT_EQ(m_workspace.m_nFinished, 1);
  std::string shown;
  size_t previewEntries = 0;
  const int64_t code = uitest::RunDoModal(dialog, kKnockoutWindowController, [&] {
    ASSERT_NE(Field("eSpc"), nullptr);
    shown = Field("eSpc")->text().toStdString();
    dialog.m_editGap.SetText("0.1", false);
    ASSERT_NE(Button("bPrv"), nullptr);
    Button("bPrv")->click();
    previewEntries = m_page.GetOverlay().GetEntries(2).size();
    Button("ok  ")->click();
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(shown, "0.00");
  EXPECT_EQ(previewEntries, 1u);
  EXPECT_DOUBLE_EQ(dialog.m_dGap, 0.1);
  EXPECT_TRUE(m_page.GetOverlay().GetEntries(2).empty());
  ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 1);
  CDV_VrimObject* result = m_page.GetRoot()->GetChild(0);
  EXPECT_EQ(NameOf(result), "<Knockout>");
  ASSERT_EQ(result->GetChildCount(), 2);
  EXPECT_EQ(NameOf(result->GetChild(0)), "Back");
  EXPECT_EQ(NameOf(result->GetChild(1)), "Front");
  EXPECT_EQ(m_workspace.m_nPanelRefreshes, 1);
}

TEST_F(KnockoutDialogTest, CancelAfterAPreviewLeavesThePageAndEmptiesTheOverlay)
{
  CDV_VrimObject* back = m_page.GetRoot()->GetChild(0);
  CDV_VrimKnockoutDialog dialog(&m_workspace, &m_selection);
  const int64_t code = uitest::RunDoModal(dialog, kKnockoutWindowController, [&] {
    Button("bPrv")->click();
    Button("not!")->click();
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_TRUE(m_page.GetOverlay().GetEntries(2).empty());
  ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 2);
  EXPECT_EQ(m_page.GetRoot()->GetChild(0), back);
  EXPECT_EQ(m_selection.GetObjects().size(), 2u);
}

TEST_F(KnockoutDialogTest, AnUnreadableGapLeavesTheGapAsItWas)
{
  CDV_VrimKnockoutDialog dialog(&m_workspace, &m_selection);
  uitest::RunDoModal(dialog, kKnockoutWindowController, [&] {
    dialog.m_editGap.SetText("abc", false);
    Button("bPrv")->click();
    Button("not!")->click();
  });
  EXPECT_EQ(dialog.m_dGap, 0.0);
}

TEST_F(KnockoutDialogTest, ClosingTheWindowActsAsCancel)
{
  CDV_VrimKnockoutDialog dialog(&m_workspace, &m_selection);
  const int64_t code = uitest::RunDoModal(dialog, kKnockoutWindowController, [&] {
    Button("bPrv")->click();
    dialog.OnClose();
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(dialog.m_pPreview, nullptr);
  EXPECT_TRUE(m_page.GetOverlay().GetEntries(2).empty());
  EXPECT_EQ(m_page.GetRoot()->GetChildCount(), 2);
  EXPECT_EQ(m_workspace.m_nPanelRefreshes, 1);
}

}  // namespace

}  // namespace knockout_dialog_test
