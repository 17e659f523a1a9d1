// The mark sets learn the paper of the program's printer through their hook: the current
// printer's page format in inches, as oriented.
#include <gtest/gtest.h>

#include <memory>

#include "FakePrinterSystem.h"
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "foundation/CDV_PrefsManager.h"
#include "printcut/print/CDV_Printer.h"

namespace printer_paper_for_marks_test {

namespace {

class PrinterPaperForMarksTest : public testing::Test
{
protected:
  PrinterPaperForMarksTest() : m_Config("XDG_CONFIG_HOME", m_Dir.Str()), m_Scope(&m_System)
  {
    CDV_PrefsManager::ResetAllForTesting();
    m_System.m_vQueues = {"Office"};
    m_System.m_strDefault = "Office";
    // A4 with half-inch margins.
    m_System.m_Defaults["Office"] = FakePrinterSystem::Paper("A4", 595.2, 842.4, 36);
    m_System.m_Media["Office"] = {m_System.m_Defaults["Office"]};
  }
  ~PrinterPaperForMarksTest() override
  {
    GetRegMarksHooks() = CDV_VrimRegMarksHooks();
    GetDocumentHooks().newPrinter = nullptr;
    GetDocumentHooks().deletePrinter = nullptr;
    CDV_PrefsManager::ResetAllForTesting();
  }

  vrimtest::TempDir m_Dir;
  vrimtest::ScopedEnv m_Config;
  FakePrinterSystem m_System;
  ScopedPrinterSystem m_Scope;
};

TEST_F(PrinterPaperForMarksTest, TheCurrentPrintersPaperInInches)
{
  GetRegMarksHooks() = CDV_VrimRegMarksHooks();
  InstallPagePrinter();
  ASSERT_TRUE(GetRegMarksHooks().getPrinterPageFormat);
  auto printer = std::make_unique<CDV_Printer>();
  EXPECT_EQ(GetCurrentPrinter(), printer.get());
  CDV_VrimPrinterPageFormat paper = GetRegMarksPrinterPageFormat();
  EXPECT_DOUBLE_EQ(paper.m_dWidth, 8.2666666666666666);
  EXPECT_DOUBLE_EQ(paper.m_dHeight, 11.7);
  EXPECT_DOUBLE_EQ(paper.m_dMarginLeft, 0.5);
  EXPECT_DOUBLE_EQ(paper.m_dMarginTop, 0.5);
  EXPECT_DOUBLE_EQ(paper.m_dMarginRight, 0.5);
  EXPECT_DOUBLE_EQ(paper.m_dMarginBottom, 0.5);

  // Turned paper is reported turned.
  TDV_PrintMedia media = m_System.m_Defaults["Office"];
  media.m_dMarginLeft = 72;
  printer->SetPageFormat(CDV_PrintPageFormat::For("Office", media, kDV_PrintLandscape));
  paper = GetRegMarksPrinterPageFormat();
  EXPECT_DOUBLE_EQ(paper.m_dWidth, 11.7);
  EXPECT_DOUBLE_EQ(paper.m_dHeight, 8.2666666666666666);
  // The paper's left margin is the turned page's top.
  EXPECT_DOUBLE_EQ(paper.m_dMarginTop, 1.0);
  EXPECT_DOUBLE_EQ(paper.m_dMarginLeft, 0.5);

  // Without a printer the stand-in letter paper is answered.
  printer.reset();
  EXPECT_EQ(GetCurrentPrinter(), nullptr);
  paper = GetRegMarksPrinterPageFormat();
  EXPECT_DOUBLE_EQ(paper.m_dWidth, 8.5);
  EXPECT_DOUBLE_EQ(paper.m_dHeight, 11.0);
  EXPECT_DOUBLE_EQ(paper.m_dMarginLeft, 0.25);
}

}  // namespace

}  // namespace printer_paper_for_marks_test
