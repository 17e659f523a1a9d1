// The line-fill command of the workspace: "mOlf" opens the line-fill window over the current
// page's selection, OK gives the selected shape the line fill of the fields and writes the five
// "linefill_" preferences; the workspace's settings pass brings those back as the remembered
// values new line fills start from.
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include "CommandTestSupport.h"
#include "UiTestSupport.h"
#include "app/settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimLineFill.h"
#include "document/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimSelection.h"
#include "document/ObjectTestShapes.h"
#include "effects/CDV_VrimLineFillDialog.h"
#include "ui/native/CDVNS_Native.h"

namespace line_fill_command_test {

using namespace cmdtest;

namespace {

void ResetRememberedValues()
{
    CDV_VrimLineFillSettings plain;
    plain.m_dAngle = 0.0;
    plain.m_dSpacing = 0.05;
    plain.m_nHatchCount = 0;
    plain.m_bAlternate = 1;
    plain.m_bKeepOutline = 0;
    StoreLineFillDefaults(plain);
}

class LineFillCommand : public CommandTest
{
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        InstallLineFillHooks();
        DeclareLineFillWindowController();
        ResetRememberedValues();
        ApplicationSettings().ApplyDefaults();
        CDV_VrimDocument* document = AddDocument(1);
        m_pPage = document->GetCurrentPage();
        const double inch = GetUnitsPerInch();
        m_pSquare = vrimtest::NewRectShape(0, 0, inch, inch);
        m_pPage->GetRoot()->AddChild(m_pSquare);
    }
    void TearDown() override
    {
        ResetRememberedValues();
        ApplicationSettings().ApplyDefaults();
        CommandTest::TearDown();
    }

    // Runs the command; in the window it opens, types the fields and presses the button.
    bool RunAndPress(const std::vector<std::pair<const char*, const char*>>& typed, const char* button)
    {
        bool opened = false;
        uitest::RunModal([&] { return m_Workspace.OnCommand(CodeOf("mOlf")) ? int64_t(1) : int64_t(0); },
                         [&] {
                             QWidget* window = uitest::ModalWindow();
                             opened = window != nullptr;
                             for (const auto& [tag, text] : typed)
                                 if (auto* field = qobject_cast<QLineEdit*>(FindWidgetByTag(window, uitest::TagOf(tag))))
                                     field->setText(text);
                             if (auto* b = qobject_cast<QAbstractButton*>(FindWidgetByTag(window, uitest::TagOf(button))))
                                 b->click();
                         });
        uitest::Flush();
        return opened;
    }

    CDV_VrimPage* m_pPage = nullptr;
    CDV_VrimObject* m_pSquare = nullptr;
};

}  // namespace

TEST_F(LineFillCommand, OkFillsTheSelectedShapeAndWritesTheFiveKeys)
{
    m_pPage->GetSelection()->AddToList(m_pSquare, false);
    ASSERT_TRUE(RunAndPress({{"eSpc", "0.25"}, {"eAng", "40"}, {"eHat", "2"}}, "ok  "));
    ASSERT_NE(m_pSquare->GetLineFill(), nullptr);
    EXPECT_DOUBLE_EQ(m_pSquare->GetLineFill()->m_dSpacing, 0.25);
    EXPECT_DOUBLE_EQ(m_pSquare->GetLineFill()->m_dAngle, 40.0);
    EXPECT_EQ(m_pSquare->GetLineFill()->m_nHatchCount, 2);
    const CDV_VrimApplicationSettings& settings = ApplicationSettings();
    EXPECT_DOUBLE_EQ(settings.GetDouble("linefill_spacing"), 0.25);
    EXPECT_DOUBLE_EQ(settings.GetDouble("linefill_angle"), 40.0);
    EXPECT_EQ(settings.GetInt("linefill_crosshatch"), 2);
    EXPECT_TRUE(settings.GetBool("linefill_alternate"));
    EXPECT_FALSE(settings.GetBool("linefill_original"));
}

TEST_F(LineFillCommand, CancelLeavesTheShapeAndThePreferences)
{
    m_pPage->GetSelection()->AddToList(m_pSquare, false);
    ASSERT_TRUE(RunAndPress({{"eSpc", "0.25"}}, "not!"));
    EXPECT_EQ(m_pSquare->GetLineFill(), nullptr);
    EXPECT_DOUBLE_EQ(ApplicationSettings().GetDouble("linefill_spacing"), 0.05);
}

TEST_F(LineFillCommand, WithoutASelectionNoWindowOpens)
{
    EXPECT_FALSE(RunAndPress({}, "ok  "));
    EXPECT_EQ(m_pSquare->GetLineFill(), nullptr);
}

TEST_F(LineFillCommand, TheSettingsPassAppliesAllFiveKeys)
{
    CDV_VrimApplicationSettings& settings = ApplicationSettings();
    settings.SetDouble("linefill_spacing", 0.125);
    settings.SetDouble("linefill_angle", 15.0);
    settings.SetInt("linefill_crosshatch", 3);
    settings.SetBool("linefill_alternate", false);
    settings.SetBool("linefill_original", true);
    m_Workspace.ApplySettings(true);
    const CDV_VrimLineFillSettings fresh;
    EXPECT_DOUBLE_EQ(fresh.m_dSpacing, 0.125);
    EXPECT_DOUBLE_EQ(fresh.m_dAngle, 15.0);
    EXPECT_EQ(fresh.m_nHatchCount, 3);
    EXPECT_EQ(fresh.m_bAlternate, 0);
    EXPECT_EQ(fresh.m_bKeepOutline, 1);
}

}  // namespace line_fill_command_test
