// The scale window over its shipped layout: percentages with kept proportions from the top-left
// corner, sizes that keep the aspect at opening, Cancel after Apply taking everything back, the
// kind and proportions remembered for the run, and "apply to all pages" as one undo step.
#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <string>

#include "UtilityDialogTestSupport.h"
#include "document/CDV_VrimObjectMoveUI.h"
#include "effects/CDV_VrimObjectTransformDialogs.h"
#include "support/TestSupport.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace scale_dialog_test {

namespace {

using utiltest::Click;
using utiltest::Find;
using utiltest::Text;
using utiltest::Type;

class ScaleDialogTest : public utiltest::PageFixture
{
protected:
    void SetUp() override
    {
        utiltest::PageFixture::SetUp();
        GetTransformDialogMemory() = CDV_VrimTransformDialogMemory();
        DeclareObjectTransformWindows();
        // A 2 x 1 inch rectangle at (3, 2) is the selection.
        m_pWide = Rect(m_pPage, 3, 2, 2, 1);
        m_pPage->GetSelection()->AddToList(m_pWide, true);
    }
    void TearDown() override
    {
        ForgetNativeControllerClass(kDV_ObjectMoveControllerClass);
        ForgetNativeControllerClass(kVrimObjectRotateControllerName);
        ForgetNativeControllerClass(kVrimObjectScaleControllerName);
        utiltest::PageFixture::TearDown();
    }
    // An entry chosen in a list as the user chooses it.
    static void Choose(const char* tag, int index)
    {
        auto* list = Find<QComboBox>(tag);
        ASSERT_NE(list, nullptr);
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    static CDV_VrimObject* Rect(CDV_VrimPage* page, double x, double y, double w, double h)
    {
        const double k = g_dUnitsPerInch;
        CDV_VrimObject* shape = CDV_VrimObjectShape::Create();
        shape->GetOwnPathList().AddRectangle(CDV_Box2d{x * k, y * k, (x + w) * k, (y + h) * k});
        shape->RecomputeBoundsFromPaths();
        EXPECT_TRUE(page->AddObject(shape, 0, nullptr));
        return shape;
    }
    static void ExpectBox(CDV_VrimObject* object, double x, double y, double w, double h)
    {
        double px = 0, py = 0, pw = 0, ph = 0;
        object->GetPosition(&px, &py);
        object->GetSize(&pw, &ph);
        EXPECT_NEAR(px, x, 1e-9);
        EXPECT_NEAR(py, y, 1e-9);
        EXPECT_NEAR(pw, w, 1e-9);
        EXPECT_NEAR(ph, h, 1e-9);
    }
    int64_t Run(const std::function<void()>& action)
    {
        CDV_VrimObjectScaleDialog* dialog = NewObjectScaleDialog(&m_workspace);
        m_pDialog = dialog;
        int64_t code = 0;
        uitest::RunModal([&] { return code = RunScaleDialog(dialog, &m_workspace, nullptr, nullptr); }, action);
        return code;
    }

    CDV_VrimObject* m_pWide = nullptr;
    CDV_VrimObjectScaleDialog* m_pDialog = nullptr;  // while the window runs
};

}  // namespace

TEST_F(ScaleDialogTest, HalfAndHalfWithProportionsKeepsTheTopLeftAndIsOneStep)
{
    std::string width, height;
    vrimtest::TempDir fallback;
    const int64_t code = Run([&] {
        width = Text("eOsw");
        height = Text("eOsh");
        Choose("mOst", 1);
        Find<QCheckBox>("cOsp")->setChecked(true);
        Type("eOsw", "50");
        Type("eOsh", "50");
        ASSERT_TRUE(Click("bOsa"));
        EXPECT_EQ(Text("eOsw"), "50.00");
        EXPECT_TRUE(uitest::ModalWindow()->grab().save(
            QString::fromStdString(uitest::PictureFolder(fallback) + "/scale-window.png")));
        ASSERT_TRUE(Click("ok  "));
    });
    EXPECT_EQ(code, kDV_EndOK);
    EXPECT_EQ(width, "2.000");
    EXPECT_EQ(height, "1.000");
    ExpectBox(m_pWide, 3, 2, 1, 0.5);
    EXPECT_EQ(m_workspace.m_undoNames, std::vector<std::string>{"Scale"});
    EXPECT_EQ(m_workspace.m_nUndoAdded, 1);
    // Kind and proportions are remembered for the next window of the run.
    EXPECT_EQ(GetTransformDialogMemory().m_nScaleKind, 1);
    EXPECT_TRUE(GetTransformDialogMemory().m_bScaleKeepProportions);
    std::string kindShown;
    bool keepShown = false;
    Run([&] {
        kindShown = Find<QComboBox>("mOst")->currentText().toStdString();
        keepShown = Find<QCheckBox>("cOsp")->isChecked();
        EXPECT_EQ(Text("eOsw"), "100.000");
        ASSERT_TRUE(Click("not!"));
    });
    EXPECT_EQ(kindShown, "Percent");
    EXPECT_TRUE(keepShown);
    m_document.m_pUndoManager->Undo();
    ExpectBox(m_pWide, 3, 2, 2, 1);
}

TEST_F(ScaleDialogTest, CancelAfterApplyRestoresAndLeavesNoStep)
{
    double appliedWidth = 0;
    const int64_t code = Run([&] {
        Type("eOsw", "4");
        Type("eOsh", "3");
        ASSERT_TRUE(Click("bOsa"));
        appliedWidth = m_pWide->GetWidth();
        ASSERT_TRUE(Click("not!"));
    });
    EXPECT_EQ(code, kDV_EndCancel);
    EXPECT_NEAR(appliedWidth, 4.0, 1e-9);
    ExpectBox(m_pWide, 3, 2, 2, 1);
    EXPECT_EQ(m_workspace.m_nUndoAdded, 0);
}

TEST_F(ScaleDialogTest, ASizeTypedWithProportionsFollowsTheAspectAtOpening)
{
    std::string height;
    Run([&] {
        Find<QCheckBox>("cOsp")->setChecked(true);
        Type("eOsw", "3");
        m_pDialog->OnEditEnd(kVrimObjectScaleWidthTag);
        height = Text("eOsh");
        ASSERT_TRUE(Click("not!"));
    });
    EXPECT_EQ(height, "1.500");
}

TEST_F(ScaleDialogTest, ZeroHeightWithoutProportionsScalesOnlyTheWidth)
{
    Run([&] {
        Type("eOsw", "3");
        Type("eOsh", "0");
        ASSERT_TRUE(Click("ok  "));
    });
    ExpectBox(m_pWide, 3, 2, 3, 1);
}

TEST_F(ScaleDialogTest, AllPagesChangeTogetherAndOneUndoTakesThemBack)
{
    auto* second = new CDV_VrimPage(&m_document);
    m_document.AddPage(second);
    CDV_VrimObject* other = Rect(second, 1, 1, 4, 2);
    Run([&] {
        Choose("mOst", 1);
        Type("eOsw", "50");
        Type("eOsh", "50");
        Find<QCheckBox>("cAll")->setChecked(true);
        ASSERT_TRUE(Click("ok  "));
    });
    ExpectBox(m_pWide, 3, 2, 1, 0.5);
    ExpectBox(other, 1, 1, 2, 1);
    EXPECT_EQ(m_workspace.m_nUndoAdded, 1);
    m_document.m_pUndoManager->Undo();
    ExpectBox(m_pWide, 3, 2, 2, 1);
    ExpectBox(other, 1, 1, 4, 2);
}

}  // namespace scale_dialog_test
