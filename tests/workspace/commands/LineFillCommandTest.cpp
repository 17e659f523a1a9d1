// The line-fill command of the workspace: "mOlf" opens the line-fill window over the current
// page's selection, OK gives the selected shape the line fill of the fields and writes the five
// "linefill_" preferences; the workspace's settings pass brings those back as the remembered
// values new line fills start from.
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include <functional>
#include <utility>
#include <vector>

#include "CommandTestSupport.h"
#include "UiTestSupport.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "document/undo/CDV_UndoManager.h"
#include "foundation/CDV_PrefsManager.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/fills/CDV_VrimLineFill.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/ObjectTestShapes.h"
#include "effects/CDV_VrimLineFillDialog.h"
#include "projectfile/CDV_VrimJurnUndoIO.h"
#include "support/TestSupport.h"
#include "ui/native/CDVNS_Native.h"

namespace line_fill_command_test {

namespace {

using namespace cmdtest;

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
        return RunAndPressAll(typed, {button}, nullptr);
    }

    // Runs the command; in the window it opens, types the fields and presses the buttons in
    // order, calling `between` after the first.
    bool RunAndPressAll(const std::vector<std::pair<const char*, const char*>>& typed,
                        const std::vector<const char*>& buttons, const std::function<void()>& between)
    {
        bool opened = false;
        uitest::RunModal([&] { return m_Workspace.OnCommand(CodeOf("mOlf")) ? int64_t(1) : int64_t(0); },
                         [&] {
                             QWidget* window = uitest::ModalWindow();
                             opened = window != nullptr;
                             for (const auto& [tag, text] : typed)
                                 if (auto* field = qobject_cast<QLineEdit*>(FindWidgetByTag(window, uitest::TagOf(tag))))
                                     field->setText(text);
                             for (size_t i = 0; i < buttons.size(); ++i) {
                                 if (auto* b = qobject_cast<QAbstractButton*>(FindWidgetByTag(window, uitest::TagOf(buttons[i]))))
                                     b->click();
                                 if (i == 0 && between)
                                     between();
                             }
                         });
        uitest::Flush();
        return opened;
    }

    CDV_VrimPage* m_pPage = nullptr;
    CDV_VrimObject* m_pSquare = nullptr;
};

// The same with documents that write real undo files into a private cache folder.
class LineFillUndo : public LineFillCommand
{
protected:
    void SetUp() override
    {
        m_savedHooks = GetDocumentHooks();
        InstallUndoHooks();
        InstallJurnUndoIO();
        LineFillCommand::SetUp();
        m_nSquareId = m_pSquare->m_nId;
        m_pPage->GetSelection()->AddToList(m_pSquare, false);
    }
    void TearDown() override
    {
        LineFillCommand::TearDown();
        SetUndoElementIOFactory(nullptr);
        GetDocumentHooks() = m_savedHooks;
    }
    CDV_VrimLineFillSettings* SquareFill() const
    {
        CDV_VrimObject* square = m_pPage->FindObjectById(m_nSquareId);
        return square ? square->GetLineFill() : nullptr;
    }

    vrimtest::TempDir m_home;
    vrimtest::ScopedEnv m_cache{"XDG_CACHE_HOME", m_home.File("cache")};
    CDV_VrimDocumentHooks m_savedHooks;
    int64_t m_nSquareId = 0;
};

// Preferences in a private configuration folder, read again as a new run reads them.
class LineFillRestart : public LineFillCommand
{
protected:
    void SetUp() override
    {
        CDV_PrefsManager::ResetAllForTesting();
        LineFillCommand::SetUp();
    }
    void TearDown() override
    {
        LineFillCommand::TearDown();
        CDV_PrefsManager::ResetAllForTesting();
    }

    vrimtest::TempDir m_home;
    vrimtest::ScopedEnv m_config{"XDG_CONFIG_HOME", m_home.File("config")};
    vrimtest::ScopedEnv m_data{"XDG_DATA_HOME", m_home.File("data")};
    vrimtest::ScopedEnv m_homeEnv{"HOME", m_home.Str()};
};

TEST_F(LineFillRestart, ConfirmedValuesComeBackAfterARestart)
{
    m_pPage->GetSelection()->AddToList(m_pSquare, false);
    ASSERT_TRUE(RunAndPress({{"eSpc", "0.2"}, {"eAng", "725"}, {"eHat", "4"}}, "ok  "));
    ASSERT_TRUE(SaveAppPreferences(ApplicationSettings()));
    // A new run: the record from its defaults, the remembered values from theirs.
    CDV_PrefsManager::ResetAllForTesting();
    ApplicationSettings().ApplyDefaults();
    ResetRememberedValues();
    ASSERT_DOUBLE_EQ(CDV_VrimLineFillSettings().m_dSpacing, 0.05);
    ASSERT_TRUE(LoadAppPreferences(ApplicationSettings()));
    m_Workspace.ApplySettings(true);
    const CDV_VrimLineFillSettings fresh;
    EXPECT_DOUBLE_EQ(fresh.m_dSpacing, 0.2);
    EXPECT_DOUBLE_EQ(fresh.m_dAngle, 5.0);
    EXPECT_EQ(fresh.m_nHatchCount, 4);
    EXPECT_EQ(fresh.m_bAlternate, 1);
    EXPECT_EQ(fresh.m_bKeepOutline, 0);
}

TEST_F(LineFillUndo, CancelAfterAPreviewBringsBackTheEarlierLineFill)
{
    CDV_VrimLineFillSettings earlier;
    earlier.m_dSpacing = 0.1;
    earlier.m_dFresnelExtent = 2.0;
    m_pSquare->SetLineFill(&earlier, true, nullptr);
    ASSERT_NE(m_Workspace.GetUndoManager(), nullptr);
    double previewed = 0.0;
    ASSERT_TRUE(RunAndPressAll({{"eSpc", "0.3"}, {"eAng", "45"}}, {"bPrv", "not!"}, [&] {
        previewed = SquareFill() ? SquareFill()->m_dSpacing : 0.0;
    }));
    EXPECT_DOUBLE_EQ(previewed, 0.3);
    ASSERT_NE(SquareFill(), nullptr);
    EXPECT_DOUBLE_EQ(SquareFill()->m_dSpacing, 0.1);
    EXPECT_DOUBLE_EQ(SquareFill()->m_dAngle, 0.0);
    EXPECT_DOUBLE_EQ(SquareFill()->m_dFresnelExtent, 2.0);
    EXPECT_EQ(m_Workspace.GetUndoManager()->GetCount(), 0);
}

TEST_F(LineFillUndo, OkAfterPreviewsIsOneStepThatUndoTakesBack)
{
    ASSERT_NE(m_Workspace.GetUndoManager(), nullptr);
    ASSERT_TRUE(RunAndPressAll({{"eSpc", "0.3"}}, {"bPrv", "bPrv", "ok  "}, nullptr));
    ASSERT_NE(SquareFill(), nullptr);
    EXPECT_DOUBLE_EQ(SquareFill()->m_dSpacing, 0.3);
    EXPECT_EQ(m_Workspace.GetUndoManager()->GetCount(), 1);
    m_Workspace.GetUndoManager()->Undo();
    EXPECT_NE(m_pPage->FindObjectById(m_nSquareId), nullptr);
    EXPECT_EQ(SquareFill(), nullptr);
}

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

}  // namespace

}  // namespace line_fill_command_test
