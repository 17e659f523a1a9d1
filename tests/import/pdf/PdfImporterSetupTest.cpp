// The importer under the kind "pdf": the page comes from the caller's extra value.
#include <gtest/gtest.h>

#include <memory>

#include "PdfTestFiles.h"
#include "document/objects/CDV_VrimObject.h"
#include "import/CDV_VrimObjectImporter.h"
#include "import/pdf/CDV_PdfImporterSetup.h"
#include "support/TestSupport.h"

namespace pdf_importer_setup_test {

namespace {

// Builds a document whose first page fills one square and whose second fills two, so the number of
// imported objects tells which page was read.
std::string TwoPages()
{
  pdftest::Writer w;
  w.Object(1, "<< /Type /Catalog /Pages 2 0 R >>");
  w.Object(2, "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>");
  w.Object(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Contents 5 0 R >>");
  w.Object(4, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Contents 6 0 R >>");
  w.Stream(5, "<<", "0 0 10 10 re f");
  w.Stream(6, "<<", "0 0 10 10 re f 20 20 10 10 re f");
  return w.Build();
}

TEST(PdfImporterSetup, KindPdfImportsTheRequestedPage)
{
  // Comes first because the calls below look the importer up by the kind "pdf".
  ASSERT_TRUE(InstallPdfImporter());
  vrimtest::TempDir dir;
  const std::string file = dir.File("two.pdf");
  ASSERT_TRUE(vrimtest::WriteBytes(file, TwoPages()));
  EXPECT_EQ(GetPdfPageCount(CDV_Path(file.c_str())), 2);
  for (int64_t page : {0, 1})
  {
    // Starts at a value other than 0, so the check for 0 passes only if the import wrote it.
    int64_t error = -5;
    std::unique_ptr<CDV_VrimObject> group(RunObjectImporter("pdf", CDV_Path(file.c_str()), 0, page, error));
    ASSERT_TRUE(group);
    EXPECT_EQ(error, 0);
    // Pages count from 0: page 0 gives 1 child, page 1 gives 2.
    EXPECT_EQ(group->GetChildCount(), page + 1);
  }
  auto importer = CreateObjectImporter("pdf");
  ASSERT_TRUE(importer);
  EXPECT_TRUE(importer->CanImportFile(CDV_Path(file.c_str())));
  // This file was never written, so the .pdf ending alone must not be enough.
  EXPECT_FALSE(importer->CanImportFile(CDV_Path(dir.File("none.pdf").c_str())));
}

}  // namespace

}  // namespace pdf_importer_setup_test
