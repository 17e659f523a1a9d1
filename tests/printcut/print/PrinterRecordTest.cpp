// The printer record: the page geometry taken from page formats, the current printer's paper,
// the page-layout panel, and the program keeping its own printer without touching the system's
// default.
#include <gtest/gtest.h>

#include "FakePrinterSystem.h"
#include "foundation/CDV_PrefsManager.h"
#include "printcut/print/CDV_Printer.h"

namespace {

// Stands in for the page-layout panel: it notes the printer it was given and either replaces the
// whole format or leaves it alone.
class RecordingPeer : public CDV_PageSetupPeer
{
public:
  RecordingPeer(int* calls, bool confirm, CDV_PrintPageFormat change) : m_pCalls(calls), m_bConfirm(confirm), m_Change(change) {}
  // The format is written only when confirming, so a declined panel hands back exactly what it
  // received.
  bool DoPrinterPageSetupDialog(CDV_PrintSession*, CDV_PrintSettings& settings, CDV_PrintPageFormat& format) override
  {
    ++*m_pCalls;
    // Copied, because the test reads the name after PageSetup has returned.
    m_strSeenPrinter = settings.m_strPrinter;
    if (m_bConfirm)
      format = m_Change;
    return m_bConfirm;
  }
  int* m_pCalls;
  bool m_bConfirm;
  CDV_PrintPageFormat m_Change;
  std::string m_strSeenPrinter;
};

class PrinterRecordTest : public testing::Test
{
protected:
  PrinterRecordTest() : m_Config("XDG_CONFIG_HOME", m_Dir.Str()), m_Scope(&m_System)
  {
    CDV_PrefsManager::ResetAllForTesting();
    m_System.m_vQueues = {"Office", "Cutter"};
    m_System.m_strDefault = "Office";
    // Sizes are in points, 72 to the inch: 612 x 792 with margins of 18 is 8.5 x 11 inches with
    // margins of 0.25.
    m_Letter = FakePrinterSystem::Paper("Letter", 612, 792, 18);
    m_System.m_Defaults["Office"] = m_Letter;
    // Letter stands second, so a lookup that simply took the first paper would show up as A4.
    m_System.m_Media["Office"] = {FakePrinterSystem::Paper("A4", 595, 842, 18), m_Letter};
  }
  ~PrinterRecordTest() override
  {
    SetPageSetupPeerFactory(nullptr);
    CDV_PrefsManager::ResetAllForTesting();
  }

  // The format is captured by value and may go out of scope in the test. The call counter is not
  // reset by a new installation, so counts run on through a test.
  void InstallPeer(bool confirm, const CDV_PrintPageFormat& change)
  {
    SetPageSetupPeerFactory([this, confirm, change] {
      m_pPeer = new RecordingPeer(&m_nPeerCalls, confirm, change);
      return m_pPeer;
    });
  }

  // The order of declaration matters: m_Config needs the directory's path and m_Scope the address
  // of m_System, so both come after what they use.
  vrimtest::TempDir m_Dir;
  vrimtest::ScopedEnv m_Config;
  FakePrinterSystem m_System;
  ScopedPrinterSystem m_Scope;
  TDV_PrintMedia m_Letter;
  int m_nPeerCalls = 0;
  RecordingPeer* m_pPeer = nullptr;
};

TEST_F(PrinterRecordTest, StartsWithItsDefaultsAndTheCurrentPrintersPaper)
{
  InstallPeer(false, CDV_PrintPageFormat());
  CDV_Printer printer;
  // A new record already holds the current printer's page format, but its own numbers stay at
  // their defaults (300 dpi, 1 x 1 paper, no name) until the page information is updated.
  EXPECT_EQ(printer.m_dResolutionX, 300.0);
  EXPECT_EQ(printer.m_dResolutionY, 300.0);
  EXPECT_EQ(printer.m_dPaperWidth, 1.0);
  EXPECT_EQ(printer.m_dPaperHeight, 1.0);
  EXPECT_EQ(printer.m_dMarginLeft + printer.m_dMarginTop + printer.m_dMarginRight + printer.m_dMarginBottom, 0.0);
  EXPECT_EQ(printer.m_nOrientation, 0);
  EXPECT_STREQ(printer.m_strPrinterName.GetBuffer(), "");
  ASSERT_NE(printer.GetPageFormat(), nullptr);
  EXPECT_EQ(printer.GetPageFormat()->m_strPrinterId, "Office");
  EXPECT_EQ(printer.GetPageFormat()->m_Media.m_strName, "Letter");

  m_System.m_vQueues.clear();
  CDV_Printer without;
  // With no queue there is no page format at all, so callers have to expect a null pointer.
  EXPECT_EQ(without.GetPageFormat(), nullptr);
}

TEST_F(PrinterRecordTest, BlankPrinterIdKeepsTheNameAndTakesTheGeometry)
{
  CDV_Printer printer;
  printer.m_strPrinterName.Assign("Cutter");
  // The id is a single space, not an empty string. It counts as no printer: the geometry is taken,
  // while the name and the remembered printer stay as they were.
  CDV_PrintPageFormat format = CDV_PrintPageFormat::For(" ", m_Letter);
  printer.UpdatePageInfo(format);
  EXPECT_STREQ(printer.m_strPrinterName.GetBuffer(), "Cutter");
  EXPECT_EQ(GetRememberedPrinter(), "");
  EXPECT_DOUBLE_EQ(printer.m_dResolutionX, 72.0);
  EXPECT_DOUBLE_EQ(printer.m_dPaperWidth, 8.5);
  EXPECT_DOUBLE_EQ(printer.m_dPaperHeight, 11.0);
  EXPECT_DOUBLE_EQ(printer.m_dMarginLeft, 0.25);
  EXPECT_DOUBLE_EQ(printer.m_dMarginBottom, 0.25);
}

TEST_F(PrinterRecordTest, ChosenQueueIsRememberedByTheProgramOnly)
{
  CDV_Printer printer;
  printer.UpdatePageInfo(CDV_PrintPageFormat::For("Cutter", m_Letter));
  EXPECT_STREQ(printer.m_strPrinterName.GetBuffer(), "Cutter");
  EXPECT_EQ(GetRememberedPrinter(), "Cutter");
  std::string systemDefault;
  ASSERT_TRUE(m_System.GetDefaultQueue(systemDefault));
  EXPECT_EQ(systemDefault, "Office");
  // A fresh session knows nothing of this printer object, so "Cutter" can only come from the
  // remembered choice; the system's default is still Office.
  EXPECT_EQ(CDV_PrintSession().CurrentPrinter(), "Cutter");

  // A queue the system does not list is never taken.
  printer.UpdatePageInfo(CDV_PrintPageFormat::For("Ghost", m_Letter));
  EXPECT_STREQ(printer.m_strPrinterName.GetBuffer(), "Cutter");
  EXPECT_EQ(GetRememberedPrinter(), "Cutter");
}

// One row: the page format's orientation, counted from 1, the printer's own, counted from 0, and
// the expected page after turning.
struct OrientationCase
{
  int system;
  int stored;
  double width, height, left, top, right, bottom;  // inches
};

TEST_F(PrinterRecordTest, OrientationTurnsPaperAndMargins)
{
  TDV_PrintMedia paper = FakePrinterSystem::Paper("Letter", 612, 792, 0);
  // Four different margins, 0.1, 0.2, 0.3 and 0.4 inch, so that any two swapped sides are noticed.
  // In the row for orientation 2 the paper's left margin (0.1) becomes the top and its bottom
  // margin (0.4) the left.
  paper.m_dMarginLeft = 7.2, paper.m_dMarginTop = 14.4, paper.m_dMarginRight = 21.6, paper.m_dMarginBottom = 28.8;
  const OrientationCase cases[] = {
      {1, 0, 8.5, 11, 0.1, 0.2, 0.3, 0.4},
      {2, 1, 11, 8.5, 0.4, 0.1, 0.2, 0.3},
      {3, 2, 8.5, 11, 0.3, 0.4, 0.1, 0.2},
      {4, 3, 11, 8.5, 0.2, 0.3, 0.4, 0.1},
  };
  for (const OrientationCase& c : cases) {
    // A new printer for each row, so an orientation that was not stored can't pass on the value of
    // the row before.
    CDV_Printer printer;
    printer.UpdatePageInfo(CDV_PrintPageFormat::For(" ", paper, c.system));
    EXPECT_EQ(printer.m_nOrientation, c.stored) << c.system;
    EXPECT_NEAR(printer.m_dPaperWidth, c.width, 1e-12) << c.system;
    EXPECT_NEAR(printer.m_dPaperHeight, c.height, 1e-12) << c.system;
    EXPECT_NEAR(printer.m_dMarginLeft, c.left, 1e-12) << c.system;
    EXPECT_NEAR(printer.m_dMarginTop, c.top, 1e-12) << c.system;
    EXPECT_NEAR(printer.m_dMarginRight, c.right, 1e-12) << c.system;
    EXPECT_NEAR(printer.m_dMarginBottom, c.bottom, 1e-12) << c.system;
  }
  // An orientation outside 1..4 leaves the stored one.
  CDV_Printer printer;
  // Starts from 3 instead of the default 0, so falling back to the default would be noticed too.
  printer.m_nOrientation = 3;
  printer.UpdatePageInfo(CDV_PrintPageFormat::For(" ", paper, 5));
  EXPECT_EQ(printer.m_nOrientation, 3);
}

TEST_F(PrinterRecordTest, ResolutionComesFromTheAdjustedPaper)
{
  CDV_PrintPageFormat format = CDV_PrintPageFormat::For(" ", m_Letter);
  format.m_dResolution = 300.0;
  format.m_dScale = 50.0;
  CDV_Printer printer;
  printer.UpdatePageInfo(format);
  // The scale is a percentage and divides the resolution: 300 / 0.50 = 600. Paper and margins in
  // inches are not affected by it.
  EXPECT_DOUBLE_EQ(printer.m_dResolutionX, 600.0);
  EXPECT_DOUBLE_EQ(printer.m_dResolutionY, 600.0);
  EXPECT_DOUBLE_EQ(printer.m_dPaperWidth, 8.5);
  EXPECT_DOUBLE_EQ(printer.m_dMarginTop, 0.25);
}

TEST_F(PrinterRecordTest, CurrentPrinterTakesThePaperWithinTwoPoints)
{
  // The first paper of the list within 2 points in both directions wins; its margins are used.
  m_System.m_Media["Office"] = {FakePrinterSystem::Paper("A4", 595, 842, 18),
                                FakePrinterSystem::Paper("LetterFull", 613.9, 790.1, 0), m_Letter};
  CDV_Printer printer;
  ASSERT_TRUE(printer.UpdateFromCurrentPrinter());
  EXPECT_STREQ(printer.m_strPrinterName.GetBuffer(), "Office");
  // LetterFull is 1.9 points off in both directions (613.9 against 612, 790.1 against 792), so it
  // is taken although the exact Letter follows it. A4 is 17 points too narrow and 50 too tall.
  EXPECT_EQ(printer.GetPageFormat()->m_Media.m_strName, "LetterFull");
  EXPECT_DOUBLE_EQ(printer.m_dMarginLeft, 0.0);
  EXPECT_NEAR(printer.m_dPaperWidth, 613.9 / 72.0, 1e-12);

  // Two points off is not the same paper: the default's values stay.
  m_System.m_Media["Office"] = {FakePrinterSystem::Paper("A4", 595, 842, 18),
                                FakePrinterSystem::Paper("Wide", 614, 792, 0)};
  CDV_Printer other;
  ASSERT_TRUE(other.UpdateFromCurrentPrinter());
  // Wide is 614 - 612 = 2 points off, and the limit itself no longer counts as a match.
  EXPECT_EQ(other.GetPageFormat()->m_Media.m_strName, "Letter");
  EXPECT_DOUBLE_EQ(other.m_dMarginLeft, 0.25);
  EXPECT_DOUBLE_EQ(other.m_dPaperWidth, 8.5);

  m_System.m_vQueues.clear();
  CDV_Printer none;
  none.m_strPrinterName.Assign("kept");
  // On failure the record is left untouched, name included.
  EXPECT_FALSE(none.UpdateFromCurrentPrinter());
  EXPECT_STREQ(none.m_strPrinterName.GetBuffer(), "kept");
}

TEST_F(PrinterRecordTest, PageSetupKeepsTheConfirmedFormatOnly)
{
  // Orientation 2 is stored as 1 and turns the paper, so the width expected below is A4's height,
  // 842 / 72 or about 11.69 inches.
  CDV_PrintPageFormat a4 = CDV_PrintPageFormat::For("Office", FakePrinterSystem::Paper("A4", 595, 842, 18), 2);
  InstallPeer(false, a4);
  CDV_Printer declined;
  // True although the user declined: the answer says that the panel could be shown, not that
  // anything was changed.
  EXPECT_TRUE(declined.PageSetup());
  EXPECT_EQ(m_nPeerCalls, 1);
  EXPECT_EQ(declined.GetPageFormat()->m_Media.m_strName, "Letter");
  EXPECT_EQ(declined.m_nOrientation, 0);

  InstallPeer(true, a4);
  CDV_Printer printer;
  // The printer's name is what the panel finds in its settings, as m_strSeenPrinter shows below.
  printer.m_strPrinterName.Assign("Office");
  EXPECT_TRUE(printer.PageSetup());
  EXPECT_EQ(m_nPeerCalls, 2);
  EXPECT_EQ(m_pPeer->m_strSeenPrinter, "Office");
  EXPECT_EQ(printer.GetPageFormat()->m_Media.m_strName, "A4");
  EXPECT_EQ(printer.m_nOrientation, 1);
  EXPECT_NEAR(printer.m_dPaperWidth, 842.0 / 72.0, 1e-12);
  EXPECT_EQ(GetRememberedPaper(), "A4");
  // The remembered paper is the next default.
  CDV_PrintPageFormat next;
  // The system's default for Office is still Letter; the remembered paper goes before it.
  ASSERT_TRUE(CDV_PrintSession().DefaultPageFormat("Office", next));
  EXPECT_EQ(next.m_Media.m_strName, "A4");

  // A stored format that does not validate shows nothing.
  printer.m_pPageFormat->m_Media.m_dWidth = 0.0;
  EXPECT_FALSE(printer.PageSetup());
  // The count stays at 2, so the format is checked before the peer is asked.
  EXPECT_EQ(m_nPeerCalls, 2);
}

}  // namespace
