// A PNG handed to the window: its opaque parts traced into a cut outline over the picture, as
// one group ("Print" and "Cut"), or the outline alone; nothing written to a temporary file; a
// file that does not load tells the user.
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <filesystem>
#include <string>

#include "CommandTestSupport.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_TempFolder.h"
#include "support/TestSupport.h"

namespace traced_png_import_test {

using namespace cmdtest;

namespace {

class TracedPngImport : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    m_pDocument = AddDocument(1);
    m_pPage = m_pDocument->GetCurrentPage();
  }

  // A 40 x 20 pixel picture at 72 dpi whose left half is opaque and right half clear.
  std::string WriteHalfOpaque(const char* name)
  {
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x)
        picture.setPixelColor(x, y, QColor(200, 30, 30, 255));
    picture.setDotsPerMeterX(2835);  // 72 dpi
    picture.setDotsPerMeterY(2835);
    const std::string path = m_dir.File(name);
    EXPECT_TRUE(picture.save(QString::fromStdString(path), "PNG"));
    return path;
  }

  // The SVG files in the program's own temporary folder (the picture's own stored copies aside).
  static size_t TempSvgFiles()
  {
    std::string folder;
    if (!GetProgramTempFolder(folder))
      return 0;
    size_t count = 0;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error))
      count += it->path().extension() == ".svg" ? 1 : 0;
    return count;
  }

  vrimtest::TempDir m_dir;
  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_VrimPage* m_pPage = nullptr;
};

}  // namespace

TEST_F(TracedPngImport, TheOpaquePartIsTracedIntoACutLineOverThePicture)
{
  const std::string path = WriteHalfOpaque("badge.png");
  const size_t before = TempSvgFiles();
  ASSERT_TRUE(m_Workspace.ImportByExtension(CDV_Path(path)));
  EXPECT_EQ(TempSvgFiles(), before);
  ASSERT_EQ(m_pPage->GetRoot()->GetChildCount(), 1);
  CDV_VrimObject* group = m_pPage->GetRoot()->GetChild(0);
  ASSERT_EQ(group->GetChildCount(), 2);
  CDV_VrimObject* print = group->GetChild(0);
  CDV_VrimObject* cut = group->GetChild(1);
  EXPECT_STREQ(print->m_strName.GetBuffer(), "Print");
  EXPECT_STREQ(cut->m_strName.GetBuffer(), "Cut");
  int action = 0;
  print->GetCutDrawType(action);
  EXPECT_EQ(action, 4);
  cut->GetCutDrawType(action);
  EXPECT_EQ(action, 3);
  // The outline covers the left half of the picture's frame.
  const CDV_Box2d frame = print->GetBounds();
  const CDV_Box2d outline = cut->GetBounds();
  EXPECT_NEAR(frame.maxX - frame.minX, 40.0 / 72.0 * 96.0, 0.01);
  EXPECT_NEAR(outline.minX, frame.minX, 0.5);
  EXPECT_NEAR(outline.maxX, (frame.minX + frame.maxX) / 2.0, 0.5);
  EXPECT_NEAR(outline.minY, frame.minY, 0.5);
  EXPECT_NEAR(outline.maxY, frame.maxY, 0.5);
  EXPECT_GT(cut->GetOwnPathList().GetSubpathCount(), 0);
  EXPECT_TRUE(AlertTexts().empty());
}

TEST_F(TracedPngImport, WithoutThePictureTheOutlineIsNamedAfterTheFile)
{
  const std::string path = WriteHalfOpaque("sticker.png");
  ASSERT_TRUE(m_Workspace.ImportTracedPng(CDV_Path(path), false));
  ASSERT_EQ(m_pPage->GetRoot()->GetChildCount(), 1);
  CDV_VrimObject* outline = m_pPage->GetRoot()->GetChild(0);
  EXPECT_EQ(outline->GetChildCount(), 0);
  EXPECT_STREQ(outline->m_strName.GetBuffer(), "sticker");
}

TEST_F(TracedPngImport, APictureThatDoesNotLoadOrHasNothingOpaqueIsReported)
{
  const std::string broken = m_dir.File("broken.png");
  ASSERT_TRUE(vrimtest::WriteBytes(broken, "not a picture"));
  QImage clear(8, 8, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);
  const std::string empty = m_dir.File("clear.png");
  ASSERT_TRUE(clear.save(QString::fromStdString(empty), "PNG"));
  EXPECT_FALSE(m_Workspace.ImportTracedPng(CDV_Path(broken), true));
  EXPECT_FALSE(m_Workspace.ImportTracedPng(CDV_Path(empty), true));
  EXPECT_EQ(m_pPage->GetRoot()->GetChildCount(), 0);
  // The picture that does not load is named with the reason; the one with nothing to trace says
  // it could not be imported.
  EXPECT_EQ(AlertTexts(), (std::vector<std::string>{
                              Text(10000) + "|The file \"broken.png\" could not be imported: the PNG importer cannot "
                                            "read its content.",
                              Text(10000) + "|" + Text(3096)}));
}

}  // namespace traced_png_import_test
