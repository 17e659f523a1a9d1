// The print dialog object: the request's page format and the printer checked before the panel,
// page 1 only, the result kept only when the user confirmed, and the end codes.
#include <gtest/gtest.h>

#include "FakePrinterSystem.h"
#include "foundation/CDV_PrefsManager.h"
#include "printcut/print/CDV_VrimPrintDialog.h"
#include "ui/CDV_UiTypes.h"

namespace {

// A panel that sees the records, loads the saved options like the options pane and answers
// as told.
class ScriptedPanel : public CDVNS_VrimPrintDialog_Impl
{
public:
  // The counter belongs to the fixture, so it adds up over the panels of several dialogs and can
  // still be read when a panel is gone.
  ScriptedPanel(CDV_VrimPrintDialog* dialog, bool confirm, int* calls)
      : CDVNS_VrimPrintDialog_Impl(dialog), m_bConfirm(confirm), m_pCalls(calls)
  {
  }
  // Answering the session means confirmed, a null pointer means cancelled. The settings are copied
  // before anything is changed, so m_Seen holds what the dialog had prepared.
  CDV_PrintSession* DoPrinterDialog(CDV_PrintSession* session, CDV_PrintSettings& settings,
                                    CDV_PrintPageFormat& format) override
  {
    ++*m_pCalls;
    m_Seen = settings;
    // Done before the answer on both paths, so the zero flags after a cancel can't be explained by
    // options that were never loaded.
    m_pDialog->LoadSavedOptions();
    if (!m_bConfirm)
      return nullptr;
    settings.m_nCopies = 3;
    format.m_nOrientation = kDV_PrintLandscape;
    return session;
  }
  bool m_bConfirm;
  int* m_pCalls;
  CDV_PrintSettings m_Seen;
};

class PrintDialogTest : public testing::Test
{
protected:
  PrintDialogTest() : m_Config("XDG_CONFIG_HOME", m_Dir.Str()), m_Scope(&m_System)
  {
    CDV_PrefsManager::ResetAllForTesting();
    m_System.m_vQueues = {"Office", "Cutter"};
    m_System.m_strDefault = "Office";
    // The request names Cutter while the system's default is Office, so a test can tell which of
    // the two the dialog took.
    m_Format = CDV_PrintPageFormat::For("Cutter", FakePrinterSystem::Paper("Letter", 612, 792, 18));
    m_Request.m_pPageFormat = &m_Format;
    // Each flag is 1, so the tests can add them: 3 means all on, 0 means all off.
    m_Request.m_bPrintOutlines = 1;
    m_Request.m_bPrintRegMarks = 1;
    m_Request.m_bPrintSelection = 1;
  }
  ~PrintDialogTest() override
  {
    // The factory's lambda holds this fixture's address and must be withdrawn before the fixture
    // goes away.
    SetPrintDialogPeerFactory(nullptr);
    CDV_PrefsManager::ResetAllForTesting();
  }
  // Must come before the dialog is run. m_pPanel points at the latest panel made and is not
  // deleted here, so the tests read it while its dialog is in scope.
  void Script(bool confirm)
  {
    SetPrintDialogPeerFactory([this, confirm](CDV_VrimPrintDialog* dialog) {
      m_pPanel = new ScriptedPanel(dialog, confirm, &m_nCalls);
      return m_pPanel;
    });
  }

  // Members are built in this order: the directory before the variable that names it, and the
  // printing system before the scope that takes its address. They are destroyed in reverse.
  vrimtest::TempDir m_Dir;
  vrimtest::ScopedEnv m_Config;
  FakePrinterSystem m_System;
  ScopedPrinterSystem m_Scope;
  CDV_PrintPageFormat m_Format;
  INIT_SETTINGS m_Request;
  ScriptedPanel* m_pPanel = nullptr;
  int m_nCalls = 0;
};

TEST_F(PrintDialogTest, ConfirmedPanelHandsOverSessionAndSettingsForPageOne)
{
  Script(true);
  CDV_VrimPrintDialog dialog(nullptr, &m_Request);
  ASSERT_TRUE(dialog.Run());
  EXPECT_EQ(m_pPanel->m_Seen.m_strPrinter, "Cutter");
  EXPECT_EQ(m_pPanel->m_Seen.m_nFirstPage, 1);
  EXPECT_EQ(m_pPanel->m_Seen.m_nLastPage, 1);
  EXPECT_EQ(m_Format.m_nOrientation, kDV_PrintLandscape);  // the panel's format goes back to the request

  CDV_VrimPrintDialogSettings* result = dialog.TakeResult(true);
  ASSERT_NE(result, nullptr);
  ASSERT_NE(result->m_pSession, nullptr);
  ASSERT_NE(result->m_pSettings, nullptr);
  EXPECT_EQ(result->m_pSettings->m_nCopies, 3);
  EXPECT_EQ(result->m_bPrintOutlines + result->m_bPrintRegMarks + result->m_bPrintSelection, 3);
  // The first call passed true and gave the record away, which is why the test deletes it and a
  // second call finds nothing.
  EXPECT_EQ(dialog.TakeResult(false), nullptr);
  delete result;
}

TEST_F(PrintDialogTest, CancelledPanelAnswersFalseWithAClearedResult)
{
  Script(false);
  CDV_VrimPrintDialog dialog(nullptr, &m_Request);
  EXPECT_FALSE(dialog.Run());
  EXPECT_EQ(m_nCalls, 1);
  // Passing false leaves the record with the dialog, so it must not be deleted here.
  CDV_VrimPrintDialogSettings* result = dialog.TakeResult(false);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->m_pSession, nullptr);
  EXPECT_EQ(result->m_pSettings, nullptr);
  EXPECT_EQ(result->m_bPrintOutlines + result->m_bPrintRegMarks + result->m_bPrintSelection, 0);
}

TEST_F(PrintDialogTest, NothingIsShownWithoutAValidFormatOrAPrinter)
{
  Script(true);
  INIT_SETTINGS empty;
  CDV_VrimPrintDialog withoutFormat(nullptr, &empty);
  EXPECT_FALSE(withoutFormat.Run());

  // m_Request points at m_Format, so this change reaches the next dialog without touching the
  // request.
  m_Format.m_Media.m_dHeight = -1.0;
  CDV_VrimPrintDialog invalid(nullptr, &m_Request);
  EXPECT_FALSE(invalid.Run());
  EXPECT_EQ(m_nCalls, 0);

  // A queue the system does not list falls back on the current printer; with none, no panel.
  m_Format.m_Media.m_dHeight = 792.0;
  m_Format.m_strPrinterId = "Ghost";
  CDV_VrimPrintDialog fallback(nullptr, &m_Request);
  EXPECT_TRUE(fallback.Run());
  EXPECT_EQ(m_pPanel->m_Seen.m_strPrinter, "Office");
  // Only the list is emptied. m_strDefault still reads "Office", and Run answers false all the
  // same.
  m_System.m_vQueues.clear();
  CDV_VrimPrintDialog noPrinter(nullptr, &m_Request);
  EXPECT_FALSE(noPrinter.Run());
  // Of the four dialogs only the fallback one reached the panel.
  EXPECT_EQ(m_nCalls, 1);
}

TEST_F(PrintDialogTest, EndCodes)
{
  CDV_VrimPrintDialog dialog(nullptr, &m_Request);
  // The dialog keeps this record and works on it, so the pointer shows what each end code does to
  // the flags.
  CDV_VrimPrintDialogSettings* options = dialog.TakeResult(false);
  struct Case
  {
    int64_t code;
    bool answer;
    int flagsAfter;  // the boxes have no window here and read as off
  };
  // Cancel is answered true and leaves the flags at 3, codes the dialog does not handle are
  // answered false, and OK reads the boxes, which brings the sum to 0.
  const Case cases[] = {{kDV_EndCancel, true, 3}, {DV_FourCC("bNxt"), false, 3}, {0, false, 3}, {kDV_EndOK, true, 0}};
  for (const Case& c : cases) {
    // Set again for each row so that no row depends on the one before it.
    options->m_bPrintOutlines = options->m_bPrintRegMarks = options->m_bPrintSelection = 1;
    EXPECT_EQ(dialog.OnDialogEnd(c.code), c.answer) << c.code;
    EXPECT_EQ(options->m_bPrintOutlines + options->m_bPrintRegMarks + options->m_bPrintSelection, c.flagsAfter)
        << c.code;
  }
}

}  // namespace
