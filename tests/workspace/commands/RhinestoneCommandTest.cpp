// The rhinestone commands of the workspace: "mOrh" opens the rhinestone window and "mOrR" the
// scatter window over the current page's selection, with documents that write real undo files:
// Cancel after a preview leaves the shape without stones and no step, OK is one step that Undo
// takes back, and the scatter window's OK adds a "Scatter" folder.
#include <QtWidgets/QAbstractButton>

#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "UiTestSupport.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/fills/CDV_VrimLineFill.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/fills/CDV_VrimRhinestoneHooks.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/selection/CDV_VrimSelectionServices.h"
#include "document/fills/CDV_VrimStoneTemplates.h"
#include "document/ObjectTestShapes.h"
#include "effects/CDV_VrimObjectRhinestone.h"
#include "effects/CDV_VrimRhinestoneDialog.h"
#include "effects/CDV_VrimRhinestoneFill.h"
#include "effects/CDV_VrimRhinestoneScatterDialog.h"
#include "projectfile/CDV_VrimJurnRhinestoneHooks.h"
#include "projectfile/CDV_VrimJurnUndoIO.h"
#include "support/TestSupport.h"
#include "ui/native/CDVNS_Native.h"
#include "effects/CDV_VrimStyleWindows.h"
#include "ui/native/CDVNS_VrimStyleWindowControllers.h"

namespace rhinestone_command_test {

namespace {

using namespace cmdtest;

// Each test starts with one document holding a single selected one-inch square, one registered
// stone template and default rhinestone settings. The hook tables, the templates and the last
// settings outlive a test, so SetUp copies the tables before the installers run and TearDown puts
// them back; without this, one test's state would reach the next.
class RhinestoneCommand : public CommandTest
{
protected:
    void SetUp() override
    {
        // The four tables are copied by value, and this has to come before the Install calls
        // below, or the copies would already hold the installed hooks.
        m_savedDocumentHooks = GetDocumentHooks();
        m_savedObjectHooks = GetObjectHooks();
        m_savedServices = GetSelectionServices();
        m_savedLineHooks = GetLineFillHooks();
        InstallUndoHooks();
        InstallJurnUndoIO();
        InstallRhinestoneSettingsHooks();
        InstallRhinestoneObjectHooks();
        InstallRhinestoneFillHooks();
        InstallJurnRhinestoneHooks();
        InstallStyleWindowControllers();
        DeclareStyleWindowControllers();
        DeclareRhinestoneWindowControllers();
        DeclareRhinestoneScatterWindowController();
        // Emptying the list first leaves the template added below as the only one, whatever ran
        // earlier.
        ClearStoneTemplates();
        auto* picture = vrimtest::NewRectShape(0, 0, 96, 96);
        picture->SetName("Stone Round");
        AddStoneTemplate(RegisterStoneTemplates(nullptr), new CDV_VrimStoneTemplate(picture));
        // The windows are to start from default settings; the stone size of 3.2 and the count of
        // 19 checked below depend on it.
        LastRhinestoneSettings() = CDV_VrimRhinestoneSettings();
        CommandTest::SetUp();
        CDV_VrimDocument* document = AddDocument(1);
        m_pPage = document->GetCurrentPage();
        const double inch = GetUnitsPerInch();
        CDV_VrimObject* square = vrimtest::NewRectShape(0, 0, inch, inch);
        m_pPage->GetRoot()->AddChild(square);
        // The tests keep the id and look the square up again, so they do not rely on the same
        // object surviving a cancel or an undo.
        m_nSquareId = square->m_nId;
        m_pPage->GetSelection()->AddToList(square, false);
    }
    void TearDown() override
    {
        // The base class is torn down first, while the hooks its document was made with are still
        // in place.
        CommandTest::TearDown();
        LastRhinestoneSettings() = CDV_VrimRhinestoneSettings();
        ClearStoneTemplates();
        // The factory is set to null and not restored, unlike the four hook tables below.
        SetUndoElementIOFactory(nullptr);
        GetDocumentHooks() = m_savedDocumentHooks;
        GetObjectHooks() = m_savedObjectHooks;
        GetSelectionServices() = m_savedServices;
        GetLineFillHooks() = m_savedLineHooks;
    }

    // Runs the command and presses the buttons of the window it opens, in order.
    bool RunAndPress(const char* command, const std::vector<const char*>& buttons)
    {
        bool opened = false;
        // The first callable starts the command and the second works on the window it opens. The
        // command's own result is not reported; the return value only tells whether a window
        // appeared.
        uitest::RunModal([&] { return m_Workspace.OnCommand(CodeOf(command)) ? int64_t(1) : int64_t(0); },
                         [&] {
                             QWidget* window = uitest::ModalWindow();
                             opened = window != nullptr;
                             // A tag that matches no button is skipped silently, so a wrong tag
                             // shows up only in the checks that follow.
                             for (const char* tag : buttons)
                                 if (auto* b = qobject_cast<QAbstractButton*>(FindWidgetByTag(window, uitest::TagOf(tag))))
                                     b->click();
                         });
        uitest::Flush();
        return opened;
    }
    CDV_VrimObject* Square() const { return m_pPage->FindObjectById(m_nSquareId); }

    vrimtest::TempDir m_home;
    // Declared after m_home because its initializer uses that directory. Members are destroyed in
    // reverse order, so this one also goes before the directory does.
    vrimtest::ScopedEnv m_cache{"XDG_CACHE_HOME", m_home.File("cache")};
    CDV_VrimDocumentHooks m_savedDocumentHooks;
    CDV_VrimObjectHooks m_savedObjectHooks;
    CDV_VrimSelectionServices m_savedServices;
    CDV_VrimLineFillHooks m_savedLineHooks;
    CDV_VrimPage* m_pPage = nullptr;
    int64_t m_nSquareId = 0;
};

TEST_F(RhinestoneCommand, CancelAfterAPreviewLeavesTheShapeWithoutStones)
{
    ASSERT_NE(m_Workspace.GetUndoManager(), nullptr);
    ASSERT_TRUE(RunAndPress("mOrh", {"bPrv", "bPrv", "not!"}));
    ASSERT_NE(Square(), nullptr);
    EXPECT_EQ(Square()->GetRhinestoneFill(), nullptr);
    // Neither the two previews nor the cancel may record a step.
    EXPECT_EQ(m_Workspace.GetUndoManager()->GetCount(), 0);
}

TEST_F(RhinestoneCommand, OkIsOneStepThatUndoTakesBack)
{
    ASSERT_NE(m_Workspace.GetUndoManager(), nullptr);
    ASSERT_TRUE(RunAndPress("mOrh", {"bPrv", "ok  "}));
    ASSERT_NE(Square(), nullptr);
    ASSERT_NE(Square()->GetRhinestoneFill(), nullptr);
    EXPECT_DOUBLE_EQ(Square()->GetRhinestoneFill()->m_dStoneSize, 3.2);
    int64_t outline = 0, fill = 0;
    // The square's four sides give the 384 units: 19 pitches take 373.35, while a 20th would need
    // 393.
    TotalRhinestones({Square()}, outline, fill);
    // 384 units of outline at a pitch of 19.65 hold 19 stones.
    EXPECT_EQ(outline, 19);
    // The preview before OK must not add a step of its own, so one Undo is enough.
    EXPECT_EQ(m_Workspace.GetUndoManager()->GetCount(), 1);
    m_Workspace.GetUndoManager()->Undo();
    // The shape itself has to survive the undo; only its fill goes.
    ASSERT_NE(Square(), nullptr);
    EXPECT_EQ(Square()->GetRhinestoneFill(), nullptr);
}

TEST_F(RhinestoneCommand, ScatterOkAddsAScatterFolder)
{
    ASSERT_NE(m_Workspace.GetUndoManager(), nullptr);
    ASSERT_EQ(m_pPage->GetRoot()->GetChildCount(), 1);
    ASSERT_TRUE(RunAndPress("mOrR", {"ok  "}));
    ASSERT_EQ(m_pPage->GetRoot()->GetChildCount(), 2);
    // The folder comes after the square, which keeps index 0.
    CDV_VrimObject* folder = m_pPage->GetRoot()->GetChild(1);
    EXPECT_STREQ(folder->m_strName.GetBuffer(), "Scatter");
    EXPECT_GT(folder->GetChildCount(), 0);
    EXPECT_EQ(m_Workspace.GetUndoManager()->GetCount(), 1);
    m_Workspace.GetUndoManager()->Undo();
    EXPECT_EQ(m_pPage->GetRoot()->GetChildCount(), 1);
}

}  // namespace

}  // namespace rhinestone_command_test
