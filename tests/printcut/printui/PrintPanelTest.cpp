// The print panel with its options pane and the page-layout panel, driven offscreen: the queues
// and papers of the printing system, the saved options shown and read back, and nothing taken
// over on Cancel.
#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtGui/QPixmap>

#include <cstdlib>

#include "FakePrinterSystem.h"
#include "UiTestDialog.h"
#include "UiTestSupport.h"
#include "foundation/CDV_PrefsManager.h"
#include "printcut/print/CDV_Printer.h"
#include "printcut/print/CDV_VrimPrintDialog.h"
#include "printcut/print/CDV_VrimPrintPanel.h"
#include "ui/native/CDVNS_Native.h"

namespace print_panel_test {

namespace {

using uitest::Find;

QComboBox* Combo(const char* tag)
{
  return Find<QComboBox>(tag);
}

QCheckBox* Box(const char* tag)
{
  return Find<QCheckBox>(tag);
}

// A missing combo box gives an empty list, so the comparison in the test fails instead of a null
// pointer being used.
std::vector<std::string> Items(QComboBox* combo)
{
  std::vector<std::string> items;
  for (int i = 0; combo && i < combo->count(); ++i)
    items.push_back(combo->itemText(i).toStdString());
  return items;
}

class PrintPanelTest : public ::testing::Test
{
protected:
  PrintPanelTest() : m_Config("XDG_CONFIG_HOME", m_Dir.Str()), m_Scope(&m_System)
  {
    CDV_PrefsManager::ResetAllForTesting();
    DeclarePrintPanelControllers();
    m_System.m_vQueues = {"Office", "Cutter"};
    m_System.m_strDefault = "Office";
    // Both queues offer Letter, but with margins of 18 and 10 points, so the margin tells whose
    // paper was taken.
    m_System.m_Media["Office"] = {FakePrinterSystem::Paper("A4", 595, 842, 18),
                                  FakePrinterSystem::Paper("Letter", 612, 792, 18)};
    m_System.m_Media["Cutter"] = {FakePrinterSystem::Paper("Legal", 612, 1008, 10),
                                  FakePrinterSystem::Paper("Letter", 612, 792, 10)};
    m_Format = CDV_PrintPageFormat::For("Office", FakePrinterSystem::Paper("Letter", 612, 792, 18));
    m_Request.m_pPageFormat = &m_Format;
    // Outlines and selection are asked for and the registration marks are not, so the boxes have
    // to show a mixture and not one common value.
    m_Request.m_bPrintOutlines = 1;
    m_Request.m_bPrintSelection = 1;
  }
  ~PrintPanelTest() override { CDV_PrefsManager::ResetAllForTesting(); }

  // The directory comes before the variable that names it and the system before the scope that
  // points to it, since members are built in this order.
  vrimtest::TempDir m_Dir;
  vrimtest::ScopedEnv m_Config;
  FakePrinterSystem m_System;
  ScopedPrinterSystem m_Scope;
  CDV_PrintPageFormat m_Format;
  INIT_SETTINGS m_Request;
};

TEST_F(PrintPanelTest, PrintPanelShowsTheSavedOptionsAndTakesTheChoice)
{
  CDV_VrimPrintDialog dialog(nullptr, &m_Request);
  std::vector<std::string> queues, officePapers, cutterPapers;
  std::string paperShown;
  // Each starts at the opposite of what is expected, so the checks fail if the panel was never
  // driven.
  bool outlines = false, marks = true, selection = false;
  bool ran = false;
  // The first function runs the dialog and blocks until the panel is closed; the second works the
  // widgets meanwhile. What it sees is copied into locals, because the widgets belong to the open
  // panel.
  uitest::RunModal(
      [&] {
        ran = dialog.Run();
        return int64_t(0);
      },
      [&] {
        if (const char* folder = getenv("VRIM_SCREENSHOT_DIR"))
          uitest::ModalWindow()->grab().save(QString::fromUtf8(folder) + "/print_panel.png");
        queues = Items(Combo("pPrn"));
        officePapers = Items(Combo("pPap"));
        paperShown = Combo("pPap") ? Combo("pPap")->currentText().toStdString() : "";
        ASSERT_NE(Box("cOut"), nullptr);
        outlines = Box("cOut")->isChecked();
        marks = Box("cReg")->isChecked();
        selection = Box("cSel")->isChecked();
        // A click toggles: marks go from off to on and outlines from on to off, while the
        // selection box is not touched. The result has to be 1, 0 and 1.
        Box("cReg")->click();
        Box("cOut")->click();
        Combo("pPrn")->setCurrentIndex(1);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand. The papers are read after it, when they are those of the new
        // queue.
        emit Combo("pPrn")->activated(1);
        cutterPapers = Items(Combo("pPap"));
        Combo("pOri")->setCurrentIndex(1);
        Find<QLineEdit>("eCpy")->setText("2");
        ASSERT_TRUE(uitest::Click("ok  "));
      });
  // The PDF file destination follows the system's queues.
  EXPECT_EQ(queues, (std::vector<std::string>{"Office", "Cutter", "PDF File"}));
  EXPECT_EQ(officePapers, (std::vector<std::string>{"A4", "Letter"}));
  EXPECT_EQ(paperShown, "Letter");
  EXPECT_TRUE(outlines);
  EXPECT_FALSE(marks);
  EXPECT_TRUE(selection);
  EXPECT_EQ(cutterPapers, (std::vector<std::string>{"Legal", "Letter"}));
  ASSERT_TRUE(ran);
  // The record stays with the dialog, so nothing is deleted here.
  CDV_VrimPrintDialogSettings* result = dialog.TakeResult(false);
  ASSERT_NE(result->m_pSettings, nullptr);
  EXPECT_EQ(result->m_pSettings->m_strPrinter, "Cutter");
  EXPECT_EQ(result->m_pSettings->m_nCopies, 2);
  EXPECT_EQ(result->m_bPrintOutlines, 0);
  EXPECT_EQ(result->m_bPrintRegMarks, 1);
  EXPECT_EQ(result->m_bPrintSelection, 1);
  EXPECT_EQ(m_Format.m_strPrinterId, "Cutter");
  // Letter was shown before the printer was changed and is still chosen afterwards, although Legal
  // is first in Cutter's list.
  EXPECT_EQ(m_Format.m_Media.m_strName, "Letter");
  // 10 and not 18: the paper is Cutter's own Letter, not the one the request came with.
  EXPECT_EQ(m_Format.m_Media.m_dMarginLeft, 10.0);
  EXPECT_EQ(m_Format.m_nOrientation, kDV_PrintLandscape);
}

TEST_F(PrintPanelTest, CancelTakesNothingOver)
{
  CDV_VrimPrintDialog dialog(nullptr, &m_Request);
  bool ran = true;
  uitest::RunModal(
      [&] {
        ran = dialog.Run();
        return int64_t(0);
      },
      [&] {
        // A box and the printer are both changed first, so there is something that Cancel has to
        // drop.
        Box("cReg")->click();
        Combo("pPrn")->setCurrentIndex(1);
        emit Combo("pPrn")->activated(1);
        ASSERT_TRUE(uitest::Click("not!"));
      });
  EXPECT_FALSE(ran);
  CDV_VrimPrintDialogSettings* result = dialog.TakeResult(false);
  EXPECT_EQ(result->m_pSession, nullptr);
  EXPECT_EQ(result->m_pSettings, nullptr);
  // The flags are cleared, not put back to the request's values, which would add up to 2.
  EXPECT_EQ(result->m_bPrintOutlines + result->m_bPrintRegMarks + result->m_bPrintSelection, 0);
  // m_Format is the request's own record, so a printer written to it before OK would be seen here.
  EXPECT_EQ(m_Format.m_strPrinterId, "Office");
}

TEST_F(PrintPanelTest, CopiesOutsideTheRangeKeepThePanelOpen)
{
  CDV_VrimPrintDialog dialog(nullptr, &m_Request);
  bool stayed = false;
  bool ran = true;
  uitest::RunModal(
      [&] {
        ran = dialog.Run();
        return int64_t(0);
      },
      [&] {
        // Zero copies is below the accepted range, so OK must not close the panel.
        Find<QLineEdit>("eCpy")->setText("0");
        ASSERT_TRUE(uitest::Click("ok  "));
        stayed = uitest::ModalWindow() != nullptr && Find("eCpy") != nullptr;
        // The panel is still open, and Run only returns once it is closed.
        ASSERT_TRUE(uitest::Click("not!"));
      });
  EXPECT_TRUE(stayed);
  EXPECT_FALSE(ran);
}

TEST_F(PrintPanelTest, PageLayoutPanelChangesTheFormatOnOk)
{
  // The caller owns the new peer, hence the unique_ptr.
  std::unique_ptr<CDV_PageSetupPeer> peer(NewPrintPanelPageSetupPeer());
  CDV_PrintSession session;
  CDV_PrintSettings settings;
  settings.m_strPrinter = "Office";
  bool confirmed = false;
  std::vector<std::string> orientations;
  bool noCopies = false;
  uitest::RunModal(
      [&] {
        confirmed = peer->DoPrinterPageSetupDialog(&session, settings, m_Format);
        return int64_t(0);
      },
      [&] {
        orientations = Items(Combo("pOri"));
        // This panel shares the paper and orientation lists with the print panel but has no field
        // for copies.
        noCopies = Find("eCpy") == nullptr;
        // Index 0 is A4, the first of Office's papers, while the format starts as Letter.
        // Orientation index 3 is the last entry, reverse landscape.
        Combo("pPap")->setCurrentIndex(0);
        Combo("pOri")->setCurrentIndex(3);
        ASSERT_TRUE(uitest::Click("ok  "));
      });
  ASSERT_TRUE(confirmed);
  EXPECT_EQ(orientations, (std::vector<std::string>{"Portrait", "Landscape", "Reverse portrait", "Reverse landscape"}));
  EXPECT_TRUE(noCopies);
  EXPECT_EQ(m_Format.m_Media.m_strName, "A4");
  EXPECT_EQ(m_Format.m_nOrientation, kDV_PrintReverseLandscape);
}

}  // namespace

}  // namespace print_panel_test
