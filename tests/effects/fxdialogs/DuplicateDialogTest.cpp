// The duplicate windows over their layouts: the copies made on OK as one undo step, the preview
// in the overlay, the refused counts, the angle shown in full-turn mode, converted units and the
// large-total question.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "UtilityDialogTestSupport.h"
#include "UndoTestFakes.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimDuplicateDialog.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "foundation/CDV_Platform.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"

namespace duplicate_dialog_test {

namespace {

using utiltest::Click;
using utiltest::Find;
using utiltest::Text;
using utiltest::Type;

// Runs the grid and the rotated duplicate windows modally on a page holding one selected star,
// with clicks and edits made from a callback while the window is open. The callback types into
// fields and reports the end of an edit, and the preview objects are then counted in the workspace
// overlay. After the window closes, the tests check the page's top-level objects, the alerts
// raised and the number of undo steps added. OK turns the settings into copies; Cancel, closing or
// an empty selection must leave page and undo list alone. An object without a name reads as an
// empty string.
std::string NameOf(CDV_VrimObject* object)
{
    const char* text = object->m_strName.GetBuffer();
    return text ? text : "";
}

class DuplicateDialogTest : public utiltest::PageFixture
{
protected:
    // The base fixture prepares its state first; the two window declarations are added on top of
    // it.
    void SetUp() override
    {
        utiltest::PageFixture::SetUp();
        DeclareDuplicateWindows();
    }
    // Takes things down in the reverse order of the setup: both controller names are forgotten
    // before the base fixture goes, and the next test declares them again.
    void TearDown() override
    {
        ForgetNativeControllerClass(kVrimDuplicateControllerName);
        ForgetNativeControllerClass(kVrimDuplicateRotatedControllerName);
        utiltest::PageFixture::TearDown();
    }
};

TEST(DuplicateAngle, WholeTurnsAreDroppedAboveThreeSixty)
{
    const double inf = std::numeric_limits<double>::infinity();
    // 725 loses two turns and gives 5, and 1000010 loses 2777 turns, or 999720, and gives 290. An
    // exact multiple such as 720 ends at 360, not 0, so a full turn stays a full turn. Infinity
    // and NaN become 0.
    const std::pair<double, double> rows[] = {{725.0, 5.0}, {720.0, 360.0}, {360.0, 360.0}, {45.5, 45.5},
                                              {1000010.0, 290.0}, {inf, 0.0},
                                              {std::nan(""), 0.0}};
    for (const auto& row : rows)
        EXPECT_DOUBLE_EQ(NormalizeDuplicateAngle(row.first), row.second) << row.first;
}

// The source keeps its place, name and id in the first cell of the grid; the other cells are new
// copies named after it.
TEST_F(DuplicateDialogTest, GridCopiesJoinTheSourceAsOneUndoStep)
{
    CDV_VrimDuplicateDialog dialog(&m_workspace, m_pPage);
    // Both the finish call and the undo name are already recorded once the window object exists,
    // before it is run.
    EXPECT_EQ(m_workspace.m_nFinished, 1);
    ASSERT_EQ(m_workspace.m_undoNames, (std::vector<std::string>{"Duplicate"}));
    std::string columns, hspacing;
    size_t preview = 0;
    const int64_t code = uitest::RunDoModal(dialog, kVrimDuplicateControllerName, [&] {
        columns = Text("eCol");
        hspacing = Text("eHsp");
        Type("eCol", "3");
        Type("eRow", "2");
        // Ending the columns edit also picks up the rows typed after it: 3 * 2 = 6 previewed
        // objects, the source's own cell included.
        dialog.OnEditEnd(kVrimDuplicateTagColumns);
        preview = Overlay(0);
        // A failed assertion here leaves only the callback; the checks after the modal run are
        // still carried out.
        ASSERT_TRUE(Click("ok  "));
    });
    EXPECT_EQ(code, kDV_EndOK);
    EXPECT_EQ(columns, "1");
    EXPECT_EQ(hspacing, "0.200");
    EXPECT_EQ(preview, 6u);
    // The preview must be gone once the real copies are on the page, or they would be drawn twice.
    EXPECT_EQ(Overlay(0), 0u);
    ASSERT_EQ(TopLevelCount(), 6);
    // Looked up by id to prove that the first cell holds the source itself and not a copy that
    // replaced it.
    EXPECT_EQ(m_pPage->GetRoot()->GetChild(0), m_pPage->FindObjectById(m_nStarId));
    EXPECT_EQ(NameOf(m_pPage->GetRoot()->GetChild(0)), "Star");
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(NameOf(m_pPage->GetRoot()->GetChild(i)), "Star <dup>");
    // Row 0, column 0 is the source; column 1 one width plus 0.2 to the right.
    double x = 0, y = 0;
    m_pPage->GetRoot()->GetChild(0)->GetPosition(&x, &y);
    EXPECT_NEAR(x, 1.0, 1e-9);
    EXPECT_NEAR(y, 1.0, 1e-9);
    m_pPage->GetRoot()->GetChild(1)->GetPosition(&x, &y);
    // The star is 1 wide and starts at 1.0, so the next column begins at 1.0 + 1.0 + 0.2 = 2.2.
    EXPECT_NEAR(x, 2.2, 1e-9);
    EXPECT_EQ(m_workspace.m_nUndoAdded, 1);
    // One undo removes all five copies at once and leaves the source findable by its id.
    m_document.m_pUndoManager->Undo();
    ASSERT_EQ(TopLevelCount(), 1);
    EXPECT_NE(m_pPage->FindObjectById(m_nStarId), nullptr);
}

TEST_F(DuplicateDialogTest, GroupedCopiesArriveAsOneGroup)
{
    CDV_VrimDuplicateDialog dialog(&m_workspace, m_pPage);
    uitest::RunDoModal(dialog, kVrimDuplicateControllerName, [&] {
        Type("eCol", "3");
        Type("eRow", "2");
        ASSERT_TRUE(Click("cGrp"));
        ASSERT_TRUE(Click("ok  "));
    });
    ASSERT_EQ(TopLevelCount(), 1);
    CDV_VrimObject* group = m_pPage->GetRoot()->GetChild(0);
    EXPECT_EQ(NameOf(group), "<duplicate>");
    // The source moves into the group with its five copies, which is why just one object is left
    // at the top level.
    EXPECT_EQ(group->GetChildCount(), 6);
}

TEST_F(DuplicateDialogTest, CancelAndTheCloseButtonLeaveNoPreviewAndNoStep)
{
    {
        // The inner scope destroys the window before the overlay is checked, so the check covers
        // what is left after its whole lifetime.
        CDV_VrimDuplicateDialog dialog(&m_workspace, m_pPage);
        uitest::RunDoModal(dialog, kVrimDuplicateControllerName, [&] {
            Type("eCol", "4");
            dialog.OnEditEnd(kVrimDuplicateTagColumns);
            EXPECT_EQ(Overlay(0), 4u);
            ASSERT_TRUE(Click("not!"));
        });
    }
    EXPECT_EQ(Overlay(0), 0u);
    {
        CDV_VrimDuplicateDialog dialog(&m_workspace, m_pPage);
        const int64_t code = uitest::RunDoModal(dialog, kVrimDuplicateControllerName, [&] {
            Type("eRow", "3");
            dialog.OnEditEnd(kVrimDuplicateTagRows);
            EXPECT_EQ(Overlay(0), 3u);
            // Closing through the window frame ends the run with 0, unlike the Cancel button, but
            // has to clean up in the same way.
            uitest::ModalWindow()->close();
        });
        EXPECT_EQ(code, 0);
    }
    EXPECT_EQ(Overlay(0), 0u);
    EXPECT_EQ(TopLevelCount(), 1);
    EXPECT_EQ(m_workspace.m_nUndoAdded, 0);
}

TEST_F(DuplicateDialogTest, FewerThanOneColumnOrRowIsRefused)
{
    CDV_VrimDuplicateDialog dialog(&m_workspace, m_pPage);
    const int64_t code = uitest::RunDoModal(dialog, kVrimDuplicateControllerName, [&] {
        Type("eCol", "0");
        ASSERT_TRUE(Click("ok  "));
        // The columns are made valid first so that the second OK gets as far as the rows. An empty
        // field counts as fewer than one, and each refusal keeps the window open for the next try.
        Type("eCol", "2");
        Type("eRow", "");
        ASSERT_TRUE(Click("ok  "));
        ASSERT_TRUE(Click("not!"));
    });
    EXPECT_EQ(code, kDV_EndCancel);
    const std::vector<CDV_AlertRequest> alerts = m_services.GetAlerts();
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0].title, "Vrim");
    EXPECT_EQ(alerts[0].message, "Please enter 1 or more copies.");
    EXPECT_EQ(alerts[1].message, "Please enter 1 or more rows.");
    EXPECT_EQ(TopLevelCount(), 1);
}

TEST_F(DuplicateDialogTest, MillimetresTypedInAnInchFieldAreConverted)
{
    CDV_VrimDuplicateDialog dialog(&m_workspace, m_pPage);
    std::string shown;
    uitest::RunDoModal(dialog, kVrimDuplicateControllerName, [&] {
        // The typed unit overrides the field's inches: 10 / 25.4 = 0.3937. The field then shows
        // three decimals, while the setting is checked to a finer tolerance than that.
        Type("eHsp", "10 mm");
        dialog.OnEditEnd(kVrimDuplicateTagHSpacing);
        shown = Text("eHsp");
        ASSERT_TRUE(Click("not!"));
    });
    EXPECT_NEAR(dialog.GetSettings().m_dHSpacing, 0.3937, 1e-4);
    EXPECT_EQ(shown, "0.394");
}

TEST_F(DuplicateDialogTest, NothingSelectedLeavesNoUndoStep)
{
    // OK still ends normally with nothing to copy, and the step named when the window was built
    // must not be added to the undo list.
    m_pPage->GetSelection()->DeselectAll();
    CDV_VrimDuplicateDialog dialog(&m_workspace, m_pPage);
    const int64_t code =
        uitest::RunDoModal(dialog, kVrimDuplicateControllerName, [&] { ASSERT_TRUE(Click("ok  ")); });
    EXPECT_EQ(code, kDV_EndOK);
    EXPECT_EQ(m_workspace.m_nUndoAdded, 0);
    EXPECT_EQ(TopLevelCount(), 1);
}

TEST_F(DuplicateDialogTest, LargeTotalsAreNotPreviewedAndOkAsksFirst)
{
    m_services.SetAlertAnswer(0);  // No
    CDV_VrimDuplicateDialog dialog(&m_workspace, m_pPage);
    // Starts at a value the preview cannot be expected to have, so the zero below has to come from
    // the overlay.
    size_t preview = 99;
    const int64_t code = uitest::RunDoModal(dialog, kVrimDuplicateControllerName, [&] {
        // 200 * 51 = 10200 cells, enough to skip the preview and to make OK ask before it builds
        // anything.
        Type("eCol", "200");
        Type("eRow", "51");
        dialog.OnEditEnd(kVrimDuplicateTagRows);
        preview = Overlay(0);
        ASSERT_TRUE(Click("ok  "));
        // Answering No returns to the open window, so a separate Cancel is needed to end it.
        ASSERT_TRUE(Click("not!"));
    });
    EXPECT_EQ(code, kDV_EndCancel);
    EXPECT_EQ(preview, 0u);
    const std::vector<CDV_AlertRequest> alerts = m_services.GetAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].message, "This makes 10200 copies, which can take a long time. Make them anyway?");
    EXPECT_EQ(TopLevelCount(), 1);
}

TEST_F(DuplicateDialogTest, RotatedFullTurnShowsTheStepAndPreviewsInLayerTwo)
{
    CDV_VrimRotatedDuplicateDialog dialog(&m_workspace, m_pPage);
    std::string six, eight, voffset;
    bool angleEnabled = true;
    size_t layer2 = 0, layer0 = 9;
    const int64_t code = uitest::RunDoModal(dialog, kVrimDuplicateRotatedControllerName, [&] {
        voffset = Text("eVsp");
        EXPECT_EQ(Find<QComboBox>("mRot")->count(), 2);
        // In full-turn mode the step angle follows from the number of copies: 360 / 6 = 60 and 360
        // / 8 = 45. The field only displays it, which is why it is disabled.
        Type("eDup", "6");
        dialog.OnEditEnd(kVrimDuplicateTagCopies);
        six = Text("eDeg");
        angleEnabled = Find<QLineEdit>("eDeg")->isEnabled();
        // The rotated preview uses layer 2 and leaves layer 0, where the grid window draws, empty.
        layer2 = Overlay(2);
        layer0 = Overlay(0);
        Type("eDup", "8");
        dialog.OnEditEnd(kVrimDuplicateTagCopies);
        eight = Text("eDeg");
        ASSERT_TRUE(Click("ok  "));
    });
    EXPECT_EQ(code, kDV_EndOK);
    EXPECT_EQ(voffset, "0.375");  // three quarters of the half-inch height
    EXPECT_EQ(six, "60.00");
    EXPECT_FALSE(angleEnabled);
    EXPECT_EQ(layer2, 6u);
    EXPECT_EQ(layer0, 0u);
    EXPECT_EQ(eight, "45.00");
    // The eight objects include the source, so OK adds seven copies, again as one undo step.
    EXPECT_EQ(TopLevelCount(), 8);
    EXPECT_EQ(m_workspace.m_nUndoAdded, 1);
}

TEST_F(DuplicateDialogTest, RotatedCustomAngleLosesWholeTurns)
{
    CDV_VrimRotatedDuplicateDialog dialog(&m_workspace, m_pPage);
    uitest::RunDoModal(dialog, kVrimDuplicateRotatedControllerName, [&] {
        // The custom mode has to be chosen before typing, because the angle field is disabled in
        // full-turn mode.
        Find<QComboBox>("mRot")->setCurrentIndex(1);
        Type("eDup", "2");
        Type("eDeg", "725");
        dialog.OnEditEnd(kVrimDuplicateTagAngle);
        EXPECT_TRUE(Find<QLineEdit>("eDeg")->isEnabled());
        ASSERT_TRUE(Click("not!"));
    });
    EXPECT_EQ(dialog.GetSettings().m_nAngleMode, 1);
    // 725 is reduced to 5 when the edit ends, so the setting already holds the reduced angle
    // without OK, and it can still be read after Cancel.
    EXPECT_DOUBLE_EQ(dialog.GetSettings().m_dAngle, 5.0);
}

}  // namespace

}  // namespace duplicate_dialog_test
