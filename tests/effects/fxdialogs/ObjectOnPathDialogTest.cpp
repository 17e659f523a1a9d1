// The object-on-path window over its layout: preview, settings read back, OK and Cancel.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include "FakeFxWorkspace.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/CDV_VrimObjectOnPathDialog.h"
#include "geometry/CDV_VrimSubpath.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"

namespace object_on_path_dialog_test {

namespace {

using PathWorkspace = fxtest::NoUndoFxWorkspace;

using uitest::Click;

CDV_VrimObjectShape* Polyline(const std::vector<CDV_Point>& points, bool closed, int64_t order)
{
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    CDV_VrimSubpath* s = new CDV_VrimSubpath(0);
    for (size_t i = 0; i < points.size(); ++i) {
        if (i == 0)
            s->MoveTo(points[i].x, points[i].y);
        else
            s->LineTo(points[i].x, points[i].y);
    }
    if (closed)
        s->ClosePath();
    s->RecomputeBounds();
    shape->GetOwnPathList().AddSubpath(s);
    shape->RecomputeBoundsFromPaths();
    shape->m_nOrder = order;
    return shape;
}

class ObjectOnPathDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DeclareObjectOnPathWindowController();
        m_saved = GetUnitsPerInch();
        SetUnitsPerInch(96.0);
        m_motif = Polyline({{500, 500}, {596, 548}, {500, 548}}, true, 2);
        m_path = Polyline({{0, 0}, {960, 0}}, false, 1);
        m_page.GetRoot()->AddChild(m_motif);
        m_page.GetRoot()->AddChild(m_path);
        m_selection.AddToList(m_motif, false);
        m_selection.AddToList(m_path, false);
    }
    void TearDown() override
    {
        SetUnitsPerInch(m_saved);
        uitest::Flush();
    }

    double m_saved = 96.0;
    CDV_VrimDocument m_document{nullptr};
    CDV_VrimPage m_page{nullptr};
    CDV_VrimSelection m_selection{nullptr};
    PathWorkspace m_workspace{&m_page, &m_document};
    CDV_VrimObjectShape* m_motif = nullptr;
    CDV_VrimObjectShape* m_path = nullptr;
};

TEST_F(ObjectOnPathDialogTest, FillModePreviewThenOkKeepsThePathAndReplacesTheMotif)
{
    CDV_VrimObjectOnPathDialog dialog(&m_workspace, &m_selection);
    size_t overlay = 0;
    bool countHidden = false;
    const int64_t code = uitest::RunDoModal(dialog, kObjectOnPathWindowController, [&] {
        dialog.m_comboRepeat.SetCurSel(1);
        dialog.OnCommand(DV_FourCC("mRpt"), nullptr);
        countHidden = FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("eRpt"))->isHidden();
        Click("bPrv");
        overlay = m_page.GetOverlay().GetEntries(2).size();
        Click("ok  ");
    });
    EXPECT_EQ(code, kDV_EndOK);
    EXPECT_TRUE(countHidden);
    EXPECT_EQ(overlay, 2u);  // the path and the copies
    EXPECT_TRUE(m_page.GetOverlay().GetEntries(2).empty());
    ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 2);
    EXPECT_EQ(m_page.GetRoot()->GetChild(0), m_path);
    CDV_VrimObject* result = m_page.GetRoot()->GetChild(1);
    ASSERT_EQ(result->GetChildCount(), 1);
    EXPECT_EQ(result->GetChild(0)->GetChildCount(), 10);
}

TEST_F(ObjectOnPathDialogTest, ChangedSpacingIsRecomputedOnOkAndReadInInches)
{
    m_document.m_nMatUnits = 1;  // millimetres
    CDV_VrimObjectOnPathDialog dialog(&m_workspace, &m_selection);
    const int64_t code = uitest::RunDoModal(dialog, kObjectOnPathWindowController, [&] {
        dialog.m_comboRepeat.SetCurSel(1);
        Click("bPrv");
        dialog.m_editSpacing.SetText("25.4", false);
        Click("ok  ");
    });
    EXPECT_EQ(code, kDV_EndOK);
    EXPECT_NEAR(dialog.m_settings.m_dSpacing, 1.0, 1e-12);
    ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 2);
    // One-inch motifs one inch apart: five fit on ten inches.
    EXPECT_EQ(m_page.GetRoot()->GetChild(1)->GetChild(0)->GetChildCount(), 5);
}

TEST_F(ObjectOnPathDialogTest, CancelLeavesThePageAsItWas)
{
    CDV_VrimObjectOnPathDialog dialog(&m_workspace, &m_selection);
    const int64_t code = uitest::RunDoModal(dialog, kObjectOnPathWindowController, [&] {
        Click("bPrv");
        Click("not!");
    });
    EXPECT_EQ(code, kDV_EndCancel);
    EXPECT_TRUE(m_page.GetOverlay().GetEntries(2).empty());
    ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 2);
    EXPECT_EQ(m_page.GetRoot()->GetChild(0), m_motif);
    EXPECT_EQ(m_page.GetRoot()->GetChild(1), m_path);
}

}  // namespace

}  // namespace object_on_path_dialog_test
