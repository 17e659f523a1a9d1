// The page-setup link: the page format goes into the shared print information, the dialog runs
// over it, and only a confirmed dialog changes the caller's format.
#include <gtest/gtest.h>

#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtPrintSupport/QPrinter>

#include "ui/native/CDVNS_Printer.h"

namespace printer_peer_test {

namespace {

// Puts a function in place of the page-setup dialog, so a test can inspect and change the QPrinter
// and then answer 1 to confirm or 0 to cancel. The caller's format reaches the printer before that
// function runs and is changed only after a confirm. The function is held outside the fixture and
// may refer to a test's locals, so it is cleared after each test.
class PageSetupTest : public ::testing::Test
{
protected:
  void TearDown() override { SetPageSetupRunner({}); }
};

TEST_F(PageSetupTest, AConfirmedDialogCopiesTheSharedFormatBack)
{
  TDV_PageFormat seen;
  SetPageSetupRunner([&](QPrinter& printer) {
    QPageLayout layout = printer.pageLayout();
    // Copied inside the runner, before the layout is replaced, to show what the caller's format
    // put there.
    seen.m_fPaperWidth = layout.pageSize().size(QPageSize::Point).width();
    seen.m_fMarginBottom = layout.margins(QPageLayout::Point).bottom();
    // Landscape swaps the A4 sides to about 842 x 595 points. The margins go left, top, right,
    // bottom, so 16 is the bottom one.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 12, 14, 16),
                                      QPageLayout::Point));
    return 1;
  });
  CDVNS_Printer_Impl holder;
  TDV_PrintSettings settings;
  TDV_PageFormat format;
  format.m_fMarginBottom = 36;
  ASSERT_TRUE(holder.DoPrinterPageSetupDialog(nullptr, settings, format));
  // The format's default width: 8.5 in x 72 = 612 points.
  EXPECT_DOUBLE_EQ(seen.m_fPaperWidth, 612.0);
  EXPECT_DOUBLE_EQ(seen.m_fMarginBottom, 36.0);
  EXPECT_TRUE(format.m_bLandscape);
  EXPECT_NEAR(format.m_fPaperWidth, 842.0, 1.0);
  EXPECT_NEAR(format.m_fPaperHeight, 595.0, 1.0);
  EXPECT_DOUBLE_EQ(format.m_fMarginBottom, 16.0);
  double width = 0, height = 0, bottom = 0;
  std::string name;
  EXPECT_TRUE(holder.GetPaperInfo(width, height, bottom, name));
  EXPECT_NEAR(width, 842.0, 1.0);
  EXPECT_DOUBLE_EQ(bottom, 16.0);
  EXPECT_EQ(name, "A4");
}

TEST_F(PageSetupTest, ACancelledDialogLeavesTheFormat)
{
  SetPageSetupRunner([](QPrinter& printer) {
    // The layout is changed although the dialog is then cancelled; the answer 0 alone must keep
    // the change from the caller.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Portrait, QMarginsF()));
    return 0;
  });
  CDVNS_Printer_Impl holder;
  TDV_PrintSettings settings;
  settings.m_nCopies = 2;
  TDV_PageFormat format;
  format.m_PaperName = "Letter";
  EXPECT_FALSE(holder.DoPrinterPageSetupDialog(nullptr, settings, format));
  EXPECT_DOUBLE_EQ(format.m_fPaperWidth, 612.0);
  EXPECT_EQ(format.m_PaperName, "Letter");
  // The print settings handed in are kept even after a cancel; only the page format depends on the
  // answer.
  EXPECT_EQ(holder.GetPMPrintSettings().m_nCopies, 2);
}

}  // namespace

}  // namespace printer_peer_test
