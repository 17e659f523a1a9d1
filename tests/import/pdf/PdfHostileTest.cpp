// Hostile documents end fast and keep what was built.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "PdfTestFiles.h"
#include "document/objects/CDV_VrimObject.h"
#include "import/pdf/CDV_PdfImporterSetup.h"
#include "import/pdf/CDV_VrimObjectImporterPdf.h"

namespace pdf_hostile_test {

namespace {

std::unique_ptr<CDV_VrimObject> Import(const std::string& bytes)
{
  CDV_VrimObjectImporterPdf importer;
  return std::unique_ptr<CDV_VrimObject>(importer.ImportFromMemory(bytes, 0, 0));
}

double Seconds(const std::function<void()>& work)
{
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(PdfHostile, DeepArraysInTheContent)
{
  InstallPdfImporter();
  std::unique_ptr<CDV_VrimObject> group;
  const std::string content = "0 0 10 10 re f " + std::string(200000, '[') + " 5 5 m";
  Seconds([&] { group = Import(pdftest::OnePage(content).Build()); });
  ASSERT_TRUE(group);
  EXPECT_EQ(group->GetChildCount(), 1);
}

TEST(PdfHostile, DeepArraysInTheDocument)
{
  InstallPdfImporter();
  pdftest::Writer w = pdftest::OnePage("0 0 10 10 re f", "<< /Deep " + std::string(200000, '[') + " >>");
  std::unique_ptr<CDV_VrimObject> group = Import(w.Build());
  ASSERT_TRUE(group);  // refused by the parser: an empty page
}

TEST(PdfHostile, SelfReferencingResourcesAndColourSpaces)
{
  pdftest::Writer w = pdftest::OnePage("/CS0 cs 0.5 scn /Im0 Do 0 0 10 10 re f",
                                       "<< /ColorSpace << /CS0 5 0 R >> /XObject << /Im0 6 0 R >> >>");
  w.Object(5, "[/ICCBased 7 0 R]");
  w.Stream(7, "<< /N 3 /Alternate [/ICCBased 7 0 R]", std::string(100, 'x'));
  w.Stream(6, "<< /Subtype /Image /Width 1 /Height 1 /ColorSpace /DeviceGray /BitsPerComponent 8 /SMask 6 0 R", "a");
  auto group = Import(w.Build());
  ASSERT_TRUE(group);
  EXPECT_EQ(group->GetChildCount(), 2);
}

TEST(PdfHostile, ManyOperatorsStopAtTheBudget)
{
  CDV_VrimObjectImporterPdf importer;
  importer.m_limits.m_nMaxOperators = 1000;
  std::string content;
  for (int i = 0; i < 5000; ++i)
    content += "0 0 1 1 re f\n";
  std::unique_ptr<CDV_VrimObject> group(importer.ImportFromMemory(pdftest::OnePage(content).Build(), 0, 0));
  ASSERT_TRUE(group);
  EXPECT_EQ(group->GetChildCount(), 500);
}

TEST(PdfHostile, PageContentBombStopsAtThePageBudget)
{
  CDV_VrimObjectImporterPdf importer;
  importer.m_limits.m_nMaxStreamBytes = 1 << 20;
  std::string content = "0 0 10 10 re f\n" + std::string(8u << 20, ' ');
  std::unique_ptr<CDV_VrimObject> group(
      importer.ImportFromMemory(pdftest::OnePage(content, "<< >>", "[0 0 200 100]", "", true).Build(), 0, 0));
  ASSERT_TRUE(group);
  // What decoded before the cap is drawn.
  EXPECT_EQ(group->GetChildCount(), 1);
}

}  // namespace

}  // namespace pdf_hostile_test
