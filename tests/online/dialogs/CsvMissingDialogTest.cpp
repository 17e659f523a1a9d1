// The question about a missing CSV data file: its layout, locating the file and skipping it.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TemplateWindowTestSupport.h"
#include "UiTestSupport.h"
#include "online/CDV_VrimDataSourceCsvMissingDialog.h"
#include "ui/CDV_FileDialogPanels.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/CDV_UiTypes.h"
#include "ui/native/CDVNS_Native.h"

namespace csv_missing_dialog_test {

namespace csv_missing_dialog_test
{

using template_window_test_support::PanelScript;
using template_window_test_support::ScriptedPanel;

using template_window_test_support::Click;

// Replaces the file chooser with a scripted panel for each test, so that pressing bRep is answered
// from m_panel and needs no user.
class CsvMissingDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // TearDown forgets this controller class again, so it has to be declared before each test
        // and not once for the suite.
        DeclareDataSourceCsvMissingWindowController();
        // The factory captures this fixture, so it must not outlive it. TearDown puts the former
        // factory back for that reason.
        m_oldFactory = SetFilePanelFactory([this] { return std::make_unique<ScriptedPanel>(&m_panel); });
    }
    void TearDown() override
    {
        SetFilePanelFactory(m_oldFactory);
        ForgetNativeControllerClass(kDV_CsvMissingControllerClass);
        uitest::Flush();
    }
    int64_t Run(CDV_VrimDataSourceCsvMissingDialog& dialog, const std::function<void()>& action)
    {
        return uitest::RunDoModal(dialog, kDV_CsvMissingControllerClass, action);
    }

    PanelScript m_panel;
    CDV_FilePanelFactory m_oldFactory;
};

TEST_F(CsvMissingDialog, ACancelledChooserKeepsTheDialogThenSkip)
{
    CDV_VrimDataSourceCsvMissingDialog dialog(nullptr, "/old/place/list.csv");
    m_panel.answers = {""};
    std::string shown;
    const int64_t code = Run(dialog, [&] {
        if (auto* label = qobject_cast<QLabel*>(FindWidgetByTag(uitest::ModalWindow(), DV_FourCC("sFnt"))))
            shown = label->text().toStdString();
        // The || stops at the first button that cannot be pressed. Ending with -3 then closes the
        // modal loop, so a missing button shows up as a wrong end code and not as a test that
        // hangs.
        if (!Click("bRep") || !Click("not!"))
            dialog.EndDialog(-3);
    });
    EXPECT_EQ(code, DV_FourCC("not!"));
    EXPECT_EQ(shown, "/old/place/list.csv");
    ASSERT_EQ(m_panel.requests.size(), 1u);
    ASSERT_EQ(m_panel.requests[0].m_vFormats.size(), 1u);
    EXPECT_EQ(m_panel.requests[0].m_vFormats[0].m_vExtensions.front(), "csv");
    // Skipping leaves no location behind, even though the chooser was opened once before.
    EXPECT_TRUE(dialog.GetChosenLocation().IsEmpty());
}

TEST_F(CsvMissingDialog, AChosenFileEndsWithOk)
{
    CDV_VrimDataSourceCsvMissingDialog dialog(nullptr, "/old/list.csv");
    m_panel.answers = {"/new/list.csv"};
    const int64_t code = Run(dialog, [&] {
        // One press is enough here: with a file chosen the dialog ends by itself, while the
        // cancelled chooser above left it open for a second button.
        if (!Click("bRep"))
            dialog.EndDialog(-3);
    });
    EXPECT_EQ(code, 0x6F6B2020);
    EXPECT_EQ(dialog.GetChosenLocation().GetPathString(), "/new/list.csv");
}

}  // namespace csv_missing_dialog_test

}  // namespace csv_missing_dialog_test
