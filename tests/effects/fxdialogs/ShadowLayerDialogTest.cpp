// The shadow layer window over its layout: colours from the selection, rings, inset, the
// print-and-cut outline, OK inserting "Shadow Layer" and Cancel leaving the page as it was.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include <cmath>
#include <string>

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
#include "effects/CDV_VrimPathOffsetDialog.h"
#include "effects/CDV_VrimShadowLayerDialog.h"
#include "foundation/CDV_NumberText.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"

namespace shadow_layer_dialog_test {

namespace {

using ShadowWorkspace = fxtest::NoUndoFxWorkspace;

// A store holding only the first distance.
class SizeSettings : public CDV_VrimPathOffsetSettings
{
public:
    bool HasKey(const char* key) const override { return std::string(key) == kSettingDefaultShadowSize; }
    double GetDouble(const char*) const override { return 0.25; }
    int64_t GetInteger(const char*) const override { return 0; }
    bool GetBool(const char*) const override { return false; }
    void SetDouble(const char*, double) override { ++m_nWrites; }
    void SetInteger(const char*, int64_t) override { ++m_nWrites; }
    void SetBool(const char*, bool) override { ++m_nWrites; }
    int m_nWrites = 0;
};

QWidget* Widget(const char* tag)
{
    return FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf(tag));
}

using uitest::Click;

struct Bytes
{
    long red, green, blue;
    bool operator==(const Bytes& o) const { return red == o.red && green == o.green && blue == o.blue; }
};

Bytes BytesOf(CDV_Color color)
{
    double r = 0, g = 0, b = 0;
    color.GetRGB(r, g, b);
    return {std::lround(r * 255.0), std::lround(g * 255.0), std::lround(b * 255.0)};
}

Bytes FillOf(CDV_VrimObject* object)
{
    CDV_Color color;
    object->GetFillColor(color);
    return BytesOf(color);
}

double LeftOf(CDV_VrimObject* object)
{
    object->RecomputeBoundsFromPaths();
    return object->GetBounds().minX;
}

class ShadowLayerDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DeclareShadowLayerWindowController();
        m_saved = GetUnitsPerInch();
        SetUnitsPerInch(96.0);
        m_square = CDV_VrimObjectShape::Create();
        m_square->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 96, 96});
        m_square->RecomputeBoundsFromPaths();
        m_square->SetFillType(1);
        m_square->SetFillColor(CDV_Color(1.0, 0.0, 0.0));
        m_page.GetRoot()->AddChild(m_square);
        m_page.GetSelection()->AddToList(m_square, false);
    }
    void TearDown() override
    {
        SetUnitsPerInch(m_saved);
        uitest::Flush();
    }

    double m_saved = 96.0;
    // Pages made after this carry a selection.
    bool m_bHooks = (InstallSelectionHooks(), true);
    CDV_VrimDocument m_document{nullptr};
    CDV_VrimPage m_page{nullptr};
    ShadowWorkspace m_workspace{&m_page, &m_document};
    CDV_VrimObjectShape* m_square = nullptr;
};

TEST_F(ShadowLayerDialogTest, RedFillPreviewsBehindAndOkInsertsTheShadowBelow)
{
    CDV_VrimShadowLayerDialog dialog(&m_workspace, &m_page);
    size_t below = 0, above = 0;
    std::string shownSize;
    const int64_t code = uitest::RunDoModal(dialog, kShadowLayerWindowController, [&] {
        below = m_page.GetOverlay().GetEntries(1).size();
        above = m_page.GetOverlay().GetEntries(0).size();
        shownSize = qobject_cast<QLineEdit*>(Widget("eSiz"))->text().toStdString();
        Click("ok  ");
    });
    EXPECT_EQ(code, kDV_EndOK);
    EXPECT_EQ(below, 1u);
    EXPECT_EQ(above, 0u);
    EXPECT_NEAR(CStringToDouble(shownSize.c_str()), 0.05, 1e-12);
    EXPECT_EQ(BytesOf(dialog.m_color), (Bytes{191, 0, 0}));
    EXPECT_EQ(BytesOf(dialog.m_colorEnd), (Bytes{25, 0, 0}));
    EXPECT_TRUE(m_page.GetOverlay().GetEntries(1).empty());
    ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 2);
    CDV_VrimObject* shadow = m_page.GetRoot()->GetChild(0);
    EXPECT_EQ(m_page.GetRoot()->GetChild(1), m_square);
    EXPECT_STREQ(shadow->m_strName.GetBuffer(), "Shadow Layer");
    EXPECT_EQ(FillOf(shadow), (Bytes{191, 0, 0}));
    shadow->RecomputeBoundsFromPaths();
    EXPECT_NEAR(shadow->GetBounds().minX, -4.8, 0.05);
    EXPECT_NEAR(shadow->GetBounds().maxX, 100.8, 0.05);
}

TEST_F(ShadowLayerDialogTest, BlackFillGivesGreyShades)
{
    m_square->SetFillColor(CDV_Color(0.0, 0.0, 0.0));
    CDV_VrimShadowLayerDialog dialog(&m_workspace, &m_page);
    uitest::RunDoModal(dialog, kShadowLayerWindowController, [&] { Click("not!"); });
    EXPECT_EQ(BytesOf(dialog.m_color), (Bytes{96, 96, 96}));
    EXPECT_EQ(BytesOf(dialog.m_colorEnd), (Bytes{12, 12, 12}));
}

TEST_F(ShadowLayerDialogTest, ThreeRingsWithGapTwoGrowOutwardsInOneGroup)
{
    CDV_VrimShadowLayerDialog dialog(&m_workspace, &m_page);
    uitest::RunDoModal(dialog, kShadowLayerWindowController, [&] {
        dialog.m_editSize.SetText("0.1", false);
        dialog.m_editCount.SetText("3", false);
        dialog.m_editDupVariance.SetText("2", false);
        Click("ok  ");
    });
    ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 2);
    CDV_VrimObject* group = m_page.GetRoot()->GetChild(0);
    EXPECT_STREQ(group->m_strName.GetBuffer(), "Shadow Layer");
    ASSERT_EQ(group->GetChildCount(), 3);
    // The outermost ring comes first: 0.1 + 0.2 + 0.4 in beyond the square.
    EXPECT_NEAR(LeftOf(group->GetChild(0)), -67.2, 0.1);
    EXPECT_NEAR(LeftOf(group->GetChild(1)), -28.8, 0.1);
    EXPECT_NEAR(LeftOf(group->GetChild(2)), -9.6, 0.1);
    EXPECT_EQ(FillOf(group->GetChild(2)), (Bytes{191, 0, 0}));
    EXPECT_EQ(FillOf(group->GetChild(1)), (Bytes{136, 0, 0}));
    EXPECT_EQ(FillOf(group->GetChild(0)), (Bytes{80, 0, 0}));
}

TEST_F(ShadowLayerDialogTest, AGapAboveThreeIsUsedAsThree)
{
    CDV_VrimShadowLayerDialog dialog(&m_workspace, &m_page);
    uitest::RunDoModal(dialog, kShadowLayerWindowController, [&] {
        dialog.m_editCount.SetText("2", false);
        dialog.m_editDupVariance.SetText("5", false);
        Click("ok  ");
    });
    EXPECT_DOUBLE_EQ(dialog.m_dGap, 3.0);
    ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 2);
    CDV_VrimObject* group = m_page.GetRoot()->GetChild(0);
    ASSERT_EQ(group->GetChildCount(), 2);
    // 0.05 in, then 0.15 in beyond it.
    EXPECT_NEAR(LeftOf(group->GetChild(0)), -19.2, 0.1);
}

TEST_F(ShadowLayerDialogTest, InsetPutsThePreviewOverTheObjectsAndSetsTheSize)
{
    CDV_VrimShadowLayerDialog dialog(&m_workspace, &m_page);
    double ticked = 0, cleared = 0;
    size_t over = 0, under = 0;
    uitest::RunDoModal(dialog, kShadowLayerWindowController, [&] {
        dialog.m_checkInsetShadow.SetCheck(true);
        dialog.OnCommand(kShadowTagInset, nullptr);
        ticked = dialog.m_dSize;
        over = m_page.GetOverlay().GetEntries(0).size();
        under = m_page.GetOverlay().GetEntries(1).size();
        dialog.m_checkInsetShadow.SetCheck(false);
        dialog.OnCommand(kShadowTagInset, nullptr);
        cleared = dialog.m_dSize;
        Click("not!");
    });
    EXPECT_DOUBLE_EQ(ticked, 0.05);
    EXPECT_EQ(over, 1u);
    EXPECT_EQ(under, 0u);
    EXPECT_DOUBLE_EQ(cleared, 0.1);
}

TEST_F(ShadowLayerDialogTest, PrintAndCutMakesTheObjectsPrintOnlyAndTheShadowACutOutline)
{
    CDV_VrimShadowLayerDialog dialog(&m_workspace, &m_page);
    uitest::RunDoModal(dialog, kShadowLayerWindowController, [&] {
        dialog.m_checkPrintCutOutline.SetCheck(true);
        Click("ok  ");
    });
    ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 2);
    CDV_VrimObject* shadow = m_page.GetRoot()->GetChild(0);
    int action = -1, fill = -1, squareAction = -1;
    shadow->GetCutDrawType(action);
    shadow->GetFillType(fill);
    m_square->GetCutDrawType(squareAction);
    EXPECT_EQ(action, 3);
    EXPECT_EQ(fill, 0);
    EXPECT_EQ(squareAction, 4);
    CDV_Color stroke;
    shadow->GetStrokeColor(stroke);
    EXPECT_EQ(BytesOf(stroke), (Bytes{136, 136, 136}));
}

TEST_F(ShadowLayerDialogTest, CancelLeavesThePageAsItWas)
{
    CDV_VrimShadowLayerDialog dialog(&m_workspace, &m_page);
    const int64_t code = uitest::RunDoModal(dialog, kShadowLayerWindowController, [&] { Click("not!"); });
    EXPECT_EQ(code, kDV_EndCancel);
    EXPECT_TRUE(m_page.GetOverlay().GetEntries(1).empty());
    ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 1);
    EXPECT_EQ(m_page.GetRoot()->GetChild(0), m_square);
}

TEST_F(ShadowLayerDialogTest, AnUnreadableSizeKeepsTheWindowOpen)
{
    CDV_VrimShadowLayerDialog dialog(&m_workspace, &m_page);
    bool stillOpen = false;
    uitest::RunDoModal(dialog, kShadowLayerWindowController, [&] {
        dialog.m_editSize.SetText("abc", false);
        Click("ok  ");
        stillOpen = uitest::ModalWindow() != nullptr && Widget("eSiz") != nullptr;
        Click("not!");
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(m_page.GetRoot()->GetChildCount(), 1);
}

TEST_F(ShadowLayerDialogTest, FillingTheHolesLeavesOnlyTheOuterOutline)
{
    // A frame: the square with a square hole in its middle.
    m_square->GetOwnPathList().AddRectangle(CDV_Box2d{32, 32, 64, 64});
    m_square->RecomputeBoundsFromPaths();
    for (bool blackout : {false, true}) {
        CDV_VrimShadowLayerDialog dialog(&m_workspace, &m_page);
        int64_t subpaths = -1;
        uitest::RunDoModal(dialog, kShadowLayerWindowController, [&] {
            dialog.m_checkBlackout.SetCheck(blackout);
            dialog.OnCommand(kShadowTagBlackout, nullptr);
            subpaths = dialog.m_pShadow ? dialog.m_pShadow->GetOwnPathList().GetSubpathCount() : -1;
            Click("not!");
        });
        EXPECT_EQ(subpaths, blackout ? 1 : 2) << blackout;
    }
}

TEST_F(ShadowLayerDialogTest, TheStoredFirstSizeIsShownAndNeverWritten)
{
    m_document.m_nMatUnits = 1;  // millimetres
    SizeSettings settings;
    CDV_VrimShadowLayerDialog dialog(&m_workspace, &m_page, &settings);
    std::string shown;
    int64_t position = -1;
    uitest::RunDoModal(dialog, kShadowLayerWindowController, [&] {
        shown = qobject_cast<QLineEdit*>(Widget("eSiz"))->text().toStdString();
        position = dialog.m_sliderSize.GetPos();
        Click("ok  ");
    });
    EXPECT_NEAR(CStringToDouble(shown.c_str()), 6.35, 1e-9);
    EXPECT_EQ(position, 24);
    EXPECT_EQ(settings.m_nWrites, 0);
    ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 2);
    EXPECT_NEAR(LeftOf(m_page.GetRoot()->GetChild(0)), -24.0, 0.05);
}

TEST_F(ShadowLayerDialogTest, AChosenColourRepaintsThePreview)
{
    CDV_VrimShadowLayerDialog dialog(&m_workspace, &m_page);
    Bytes previewed{-1, -1, -1};
    uitest::RunDoModal(dialog, kShadowLayerWindowController, [&] {
        dialog.m_buttonColor.SetColor(CDV_Color(0.0, 0.0, 1.0));
        dialog.OnCommand(kShadowTagColor, nullptr);
        previewed = FillOf(m_page.GetOverlay().GetObjects(1).at(0));
        Click("not!");
    });
    EXPECT_EQ(previewed, (Bytes{0, 0, 255}));
    EXPECT_EQ(BytesOf(dialog.m_color), (Bytes{0, 0, 255}));
}

TEST_F(ShadowLayerDialogTest, ClosingTheWindowTakesThePreviewAwayAndAddsNothing)
{
    size_t during = 0;
    {
        CDV_VrimShadowLayerDialog dialog(&m_workspace, &m_page);
        uitest::RunDoModal(dialog, kShadowLayerWindowController, [&] {
            during = m_page.GetOverlay().GetEntries(1).size();
            uitest::ModalWindow()->close();
        });
    }
    EXPECT_EQ(during, 1u);
    EXPECT_TRUE(m_page.GetOverlay().GetEntries(1).empty());
    ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 1);
    EXPECT_EQ(m_page.GetRoot()->GetChild(0), m_square);
}

}  // namespace

}  // namespace shadow_layer_dialog_test
