// The move and rotate windows: Apply from the state at opening, OK as one undo step only when
// something changed, Cancel and the close button taking everything back, unreadable fields and
// the values remembered for the run.
#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <string>

#include "UtilityDialogTestSupport.h"
#include "document/CDV_VrimObjectMoveUI.h"
#include "effects/CDV_VrimObjectTransformDialogs.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace transform_dialog_test {

namespace {

using utiltest::Click;
using utiltest::Find;
using utiltest::Text;
using utiltest::Type;

class TransformDialogTest : public utiltest::PageFixture
{
protected:
    void SetUp() override
    {
        utiltest::PageFixture::SetUp();
        GetTransformDialogMemory() = CDV_VrimTransformDialogMemory();
        DeclareObjectTransformWindows();
    }
    void TearDown() override
    {
        ForgetNativeControllerClass(kDV_ObjectMoveControllerClass);
        ForgetNativeControllerClass(kVrimObjectRotateControllerName);
        ForgetNativeControllerClass(kVrimObjectScaleControllerName);
        utiltest::PageFixture::TearDown();
    }

    void StarAt(double& x, double& y) { m_pStar->GetPosition(&x, &y); }
    double StarWidth() { return m_pStar->GetWidth(); }
};

TEST_F(TransformDialogTest, TheMoveAndRotateWindowsAreMadeForTheWorkspaceAndRunUnderTheirIds)
{
    EXPECT_EQ(NewObjectMoveDialog(nullptr), nullptr);
    EXPECT_EQ(NewObjectRotateDialog(nullptr), nullptr);
    EXPECT_EQ(RunMoveDialog(nullptr, &m_workspace, nullptr, nullptr), 0);
    EXPECT_EQ(RunRotateDialog(nullptr, &m_workspace, nullptr, nullptr), 0);
    // Each runs its own window (its layout's root named after it) under its id.
    CDV_VrimObjectMoveDialog* move = NewObjectMoveDialog(&m_workspace);
    CDV_VrimObjectRotateDialog* rotate = NewObjectRotateDialog(&m_workspace);
    int64_t moveId = 0, rotateId = 0;
    std::string moveWindow, rotateWindow;
    const int64_t moved = uitest::RunModal([&] { return RunMoveDialog(move, &m_workspace, nullptr, nullptr); }, [&] {
        moveId = move->GetDialogId();
        moveWindow = uitest::ModalWindow()->objectName().toStdString();
        Type("eOmx", "3");
        ASSERT_TRUE(Click("ok  "));
    });
    const int64_t turned = uitest::RunModal([&] { return RunRotateDialog(rotate, &m_workspace, nullptr, nullptr); }, [&] {
        rotateId = rotate->GetDialogId();
        rotateWindow = uitest::ModalWindow()->objectName().toStdString();
        ASSERT_TRUE(Click("not!"));
    });
    EXPECT_EQ(moveWindow, kDV_ObjectMoveControllerClass);
    EXPECT_EQ(rotateWindow, kVrimObjectRotateControllerName);
    EXPECT_EQ(moved, kDV_EndOK);
    EXPECT_EQ(turned, kDV_EndCancel);
    EXPECT_EQ(moveId, kDV_ObjectMoveDialogId);
    EXPECT_EQ(rotateId, kVrimObjectRotateDialogId);
    double x = 0, y = 0;
    StarAt(x, y);
    EXPECT_NEAR(x, 3.0, 1e-9);
}

TEST_F(TransformDialogTest, MoveByDistanceDoesNotAddUpOverApplies)
{
    CDV_VrimObjectMoveDialog dialog(&m_workspace);
    std::string startX;
    const int64_t code = uitest::RunDoModal(dialog, kDV_ObjectMoveControllerClass, [&] {
        startX = Text("eOmx");
        Find<QComboBox>("mOmt")->setCurrentIndex(1);
        Type("eOmx", "1");
        Type("eOmy", "0");
        ASSERT_TRUE(Click("bOma"));
        ASSERT_TRUE(Click("bOma"));
        ASSERT_TRUE(Click("ok  "));
    });
    EXPECT_EQ(code, kDV_EndOK);
    EXPECT_EQ(startX, "1.000");
    double x = 0, y = 0;
    StarAt(x, y);
    EXPECT_NEAR(x, 2.0, 1e-9);
    EXPECT_NEAR(y, 1.0, 1e-9);
    EXPECT_EQ(m_workspace.m_undoNames, (std::vector<std::string>{"Move"}));
    EXPECT_EQ(m_workspace.m_nUndoAdded, 1);
    EXPECT_EQ(GetTransformDialogMemory().m_nMoveMode, 1);
}

TEST_F(TransformDialogTest, MoveToTheOriginAndMillimetresConverted)
{
    CDV_VrimObjectMoveDialog dialog(&m_workspace);
    std::string converted;
    uitest::RunDoModal(dialog, kDV_ObjectMoveControllerClass, [&] {
        Type("eOmx", "10 mm");
        dialog.OnEditEnd(kDV_ObjectMoveEditXTag);
        converted = Text("eOmx");
        Type("eOmx", "0");
        Type("eOmy", "0");
        ASSERT_TRUE(Click("ok  "));
    });
    EXPECT_EQ(converted, "0.394");
    double x = 9, y = 9;
    StarAt(x, y);
    EXPECT_NEAR(x, 0.0, 1e-9);
    EXPECT_NEAR(y, 0.0, 1e-9);
}

TEST_F(TransformDialogTest, CancelAndCloseTakeEveryApplyBack)
{
    {
        CDV_VrimObjectMoveDialog dialog(&m_workspace);
        uitest::RunDoModal(dialog, kDV_ObjectMoveControllerClass, [&] {
            Type("eOmx", "5");
            ASSERT_TRUE(Click("bOma"));
            ASSERT_TRUE(Click("not!"));
        });
    }
    double x = 0, y = 0;
    StarAt(x, y);
    EXPECT_NEAR(x, 1.0, 1e-9);
    {
        CDV_VrimObjectMoveDialog dialog(&m_workspace);
        double moved = 0;
        const int64_t code = uitest::RunDoModal(dialog, kDV_ObjectMoveControllerClass, [&] {
            Type("eOmx", "4");
            ASSERT_TRUE(Click("bOma"));
            double y2 = 0;
            StarAt(moved, y2);
            uitest::ModalWindow()->close();
        });
        EXPECT_EQ(code, 0);
        EXPECT_NEAR(moved, 4.0, 1e-9);
    }
    StarAt(x, y);
    EXPECT_NEAR(x, 1.0, 1e-9);
    EXPECT_NEAR(y, 1.0, 1e-9);
    EXPECT_EQ(m_workspace.m_nUndoAdded, 0);
}

TEST_F(TransformDialogTest, OkWithoutChangeOrWithAnUnreadableFieldAddsNoStep)
{
    for (const char* text : {"", "abc"}) {
        CDV_VrimObjectMoveDialog dialog(&m_workspace);
        uitest::RunDoModal(dialog, kDV_ObjectMoveControllerClass, [&] {
            Type("eOmx", text);
            ASSERT_TRUE(Click("bOma"));
            ASSERT_TRUE(Click("ok  "));
        });
        double x = 0, y = 0;
        StarAt(x, y);
        EXPECT_NEAR(x, 1.0, 1e-9) << text;
    }
    {
        // The position shown at opening, confirmed unchanged.
        CDV_VrimObjectMoveDialog dialog(&m_workspace);
        uitest::RunDoModal(dialog, kDV_ObjectMoveControllerClass, [&] { ASSERT_TRUE(Click("ok  ")); });
    }
    EXPECT_EQ(m_workspace.m_nUndoAdded, 0);
}

TEST_F(TransformDialogTest, RotateAppliesFromTheOpeningStateAndIsRemembered)
{
    const double width = StarWidth();
    CDV_VrimObjectRotateDialog dialog(&m_workspace);
    std::string skewShown;
    bool skewVisible = true;
    double afterFirst = 0;
    const int64_t code = uitest::RunDoModal(dialog, kVrimObjectRotateControllerName, [&] {
        skewVisible = Find<QLineEdit>("eOrs")->isVisibleTo(uitest::ModalWindow());
        Type("eOra", "90");
        ASSERT_TRUE(Click("bOra"));
        afterFirst = StarWidth();
        skewShown = Text("eOrs");
        ASSERT_TRUE(Click("bOra"));
        ASSERT_TRUE(Click("ok  "));
    });
    EXPECT_EQ(code, kDV_EndOK);
    EXPECT_FALSE(skewVisible);
    EXPECT_EQ(skewShown, "90.00");
    // A quarter turn swaps width and height; a second Apply does not turn further.
    EXPECT_NEAR(afterFirst, 0.5, 1e-9);
    EXPECT_NEAR(StarWidth(), 0.5, 1e-9);
    EXPECT_NEAR(width, 1.0, 1e-9);
    double cx = 0, cy = 0;
    m_pStar->GetCenter(&cx, &cy);
    EXPECT_NEAR(cx, 1.5, 1e-9);
    EXPECT_NEAR(cy, 1.25, 1e-9);
    EXPECT_EQ(m_workspace.m_undoNames, (std::vector<std::string>{"Rotate"}));
    EXPECT_EQ(m_workspace.m_nUndoAdded, 1);
    EXPECT_DOUBLE_EQ(GetTransformDialogMemory().m_dRotateAngle, 90.0);

    // The next window of the run starts with the same values.
    CDV_VrimObjectRotateDialog next(&m_workspace);
    std::string angle;
    uitest::RunDoModal(next, kVrimObjectRotateControllerName, [&] {
        angle = Text("eOra");
        ASSERT_TRUE(Click("not!"));
    });
    EXPECT_EQ(angle, "90.00");
    EXPECT_NEAR(StarWidth(), 0.5, 1e-9);
}

TEST_F(TransformDialogTest, RotateAxesModeShowsTheSkewField)
{
    GetTransformDialogMemory().m_nRotateMode = 1;
    CDV_VrimObjectRotateDialog dialog(&m_workspace);
    bool skewVisible = false;
    int selected = -1;
    uitest::RunDoModal(dialog, kVrimObjectRotateControllerName, [&] {
        selected = Find<QComboBox>("mOrt")->currentIndex();
        skewVisible = Find<QLineEdit>("eOrs")->isVisibleTo(uitest::ModalWindow());
        Type("eOra", "30");
        Type("eOrs", "30");
        ASSERT_TRUE(Click("bOra"));
        ASSERT_TRUE(Click("not!"));
    });
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(skewVisible);
    EXPECT_NEAR(StarWidth(), 1.0, 1e-9);
    EXPECT_EQ(m_workspace.m_nUndoAdded, 0);
}

// A window run by the scale controller that only records its start.
class ScaleWindowProbe : public CDV_Dialog
{
public:
    bool OnInitDialog() override
    {
        ++m_nInits;
        return true;
    }
    int m_nInits = 0;
};

TEST_F(TransformDialogTest, TheScaleControllerLoadsItsWindowWithTheNineOutletsAndStartsTheDialog)
{
    struct Outlet
    {
        const char* tag;
        const char* qtClass;
    };
    const Outlet outlets[] = {
        {"mOst", "QComboBox"}, {"eOsw", "QLineEdit"}, {"eOsh", "QLineEdit"},
        {"cOsp", "QCheckBox"}, {"cAll", "QCheckBox"}, {"cInd", "QCheckBox"},
        {"bOsa", "QPushButton"}, {"not!", "QPushButton"}, {"ok  ", "QPushButton"},
    };
    ScaleWindowProbe probe;
    std::vector<std::string> found;
    std::string title;
    const int64_t code = uitest::RunModal(
        [&] { return probe.DoModal(GetAppInstance(), kVrimObjectScaleControllerName, nullptr, kVrimObjectScaleDialogId, nullptr); },
        [&] {
            QWidget* window = uitest::ModalWindow();
            ASSERT_NE(window, nullptr);
            title = window->windowTitle().toStdString();
            for (const Outlet& outlet : outlets) {
                QWidget* widget = FindWidgetByTag(window, uitest::TagOf(outlet.tag));
                found.push_back(widget && widget->inherits(outlet.qtClass) ? outlet.tag : "");
            }
            probe.EndDialog(kDV_EndCancel);
        });
    EXPECT_EQ(code, kDV_EndCancel);
    EXPECT_EQ(probe.m_nInits, 1);
    EXPECT_EQ(title, "Scale");
    ASSERT_EQ(found.size(), 9u);
    for (size_t i = 0; i < found.size(); ++i)
        EXPECT_EQ(found[i], outlets[i].tag);
}

}  // namespace

}  // namespace transform_dialog_test
