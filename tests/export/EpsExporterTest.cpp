#include <gtest/gtest.h>

#include <string>

#include "ExportTestDocument.h"
#include "document/objects/CDV_VrimObjectClipGroup.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/internal/CDV_VrimObjectExporterEps.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"

namespace eps_exporter_test {

namespace {

bool StartsWith(const std::string& text, const std::string& head)
{
  return text.compare(0, head.size(), head) == 0;
}

// What the page draws: the lines after the page set-up, up to "showpage".
std::string PageBody(const std::string& eps)
{
  const std::string head = "%%EndPageSetup\n";
  const size_t begin = eps.find(head);
  const size_t end = eps.find("showpage", begin);
  if (begin == std::string::npos || end == std::string::npos)
    return "no page in: " + eps;
  return eps.substr(begin + head.size(), end - begin - head.size());
}

}  // namespace

TEST(EpsExporter, WritesTheMatPageAsEps)
{
  vrimtest::TempDir dir;
  exporttest::TestDocument design;
  design.AddSquare(1, 1, 1);
  CDV_VrimExportOptions options;
  CDV_VrimObjectExporterEps exporter;
  const std::string file = dir.File("page.eps");
  ASSERT_TRUE(exporter.Export(design.document.get(), design.Page(), CDV_Path(file), &options));
  const std::string bytes = vrimtest::ReadBytes(file);
  EXPECT_TRUE(StartsWith(bytes, "%!PS-Adobe-3.0 EPSF-3.0")) << bytes.substr(0, 40);
  EXPECT_EQ(bytes, exporter.GetText());
  // The square's ink: x 72..144 points, y (upwards) 720..792 on the 864-point page.
  EXPECT_NE(bytes.find("%%BoundingBox: 72 720 144 792"), std::string::npos);
  EXPECT_EQ(options.m_dPageWidth, 12.0);
  EXPECT_EQ(options.m_dPageHeight, 12.0);
}

// A square from 1 to 3 inches, alone or clipped by a diamond of 1 inch around (3, 3) inches with
// a diamond of half an inch inside it, drawn the same way round, that clips by the even-odd rule
// (a frame) or the non-zero rule (the whole diamond): the page's operators in order (the
// prologue's q, Q, W, W*, n and f* are gsave, grestore, clip, eoclip, newpath and eofill; cairo
// clips to the drawing's box first). A clipping group (as a mask read from a file holds) clips
// the square after it the same way.
TEST(EpsExporter, ClipsAClippedGroupByItsClipPathsRule)
{
  const struct
  {
    const char* what;
    int clipRule;        // -1: no clip path
    bool clippingGroup;  // the clip path in a clipping group before the square, not after it
    const char* body;
  } cases[] = {
      {"no clip", -1, false, "q 72 648 144 144 rectclip\n1 0 0 -1 0 864 cm q\n0 g\n72 72 144 144 re f*\nQ Q\n"},
      {"even-odd", 0, false,
       "q 144 648 72 72 rectclip\n1 0 0 -1 0 864 cm q\nQ q\n144 144 72 72 re W n\n"
       "216 144 m 288 216 l 216 288 l 144 216 l h\n216 180 m 252 216 l 216 252 l 180 216 l h\n216 180 m W* n\n"
       "0 g\n72 72 144 144 re f*\nQ Q\n"},
      {"non-zero", 1, false,
       "q 144 648 72 72 rectclip\n1 0 0 -1 0 864 cm q\nQ q\n144 144 72 72 re W n\n"
       "216 144 m 288 216 l 216 288 l 144 216 l h\n216 180 m 252 216 l 216 252 l 180 216 l h\n216 180 m W n\n"
       "0 g\n72 72 144 144 re f*\nQ Q\n"},
      {"clipping group, even-odd", 0, true,
       "q 144 648 72 72 rectclip\n1 0 0 -1 0 864 cm q\nQ q\n144 144 72 72 re W n\n"
       "216 144 m 288 216 l 216 288 l 144 216 l h\n216 180 m 252 216 l 216 252 l 180 216 l h\n216 180 m W* n\n"
       "0 g\n72 72 144 144 re f*\nQ Q\n"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    vrimtest::TempDir dir;
    exporttest::TestDocument design;
    if (c.clipRule < 0)
    {
      design.AddSquare(1, 1, 2);
    }
    else
    {
      CDV_VrimObject* clip = exporttest::TestDocument::NewSquare(0, 0, 0);
      CDV_VrimPathList& outline = clip->GetOwnPathList();
      outline.Clear();
      const double u = GetUnitsPerInch();
      for (const double r : {1.0, 0.5})
      {
        outline.MoveTo(0, 3 * u, (3 - r) * u);
        outline.LineTo((3 + r) * u, 3 * u);
        outline.LineTo(3 * u, (3 + r) * u);
        outline.LineTo((3 - r) * u, 3 * u);
        outline.EndSubpath(1);
      }
      clip->RecomputeBoundsFromPaths();
      clip->SetFillRule(c.clipRule);
      auto* group = new CDV_VrimObjectGroup();
      if (c.clippingGroup)
      {
        auto* clipping = new CDV_VrimObjectGroupClipping();
        clipping->AddChild(clip);
        group->AddChild(clipping);
        group->AddChild(exporttest::TestDocument::NewSquare(1, 1, 2));
      }
      else
      {
        group->AddChild(exporttest::TestDocument::NewSquare(1, 1, 2));
        group->AddChild(clip);
        group->SetClip(1);
      }
      design.Page()->AddObject(group, 0, nullptr);
    }
    CDV_VrimExportOptions options;
    CDV_VrimObjectExporterEps exporter;
    ASSERT_TRUE(exporter.Export(design.document.get(), design.Page(), CDV_Path(dir.File("clip.eps")), &options));
    EXPECT_EQ(PageBody(exporter.GetText()), c.body);
    for (const char* definition : {"/q { gsave } bind def", "/Q { grestore } bind def", "/W { clip } bind def",
                                   "/W* { eoclip } bind def", "/n { newpath } bind def"})
      EXPECT_NE(exporter.GetText().find(definition), std::string::npos) << definition;
  }
}

TEST(EpsExporter, SelectionOnlyIsPlacedAtItsBoundsAndMovesNothing)
{
  vrimtest::TempDir dir;
  exporttest::TestDocument design;
  CDV_VrimObject* square = design.AddSquare(3, 2, 2);
  design.AddSquare(8, 8, 1);
  design.Page()->GetSelection()->AddObject(square, false, true);
  const CDV_Box2d before = square->GetBounds();
  CDV_VrimExportOptions options;
  options.m_bSelectionOnly = 1;
  CDV_VrimObjectExporterEps exporter;
  const std::string file = dir.File("selection.eps");
  ASSERT_TRUE(exporter.Export(design.document.get(), design.Page(), CDV_Path(file), &options));
  EXPECT_EQ(options.m_dPageWidth, 2.0);
  EXPECT_EQ(options.m_dPageHeight, 2.0);
  EXPECT_NE(vrimtest::ReadBytes(file).find("%%BoundingBox: 0 0 144 144"), std::string::npos);
  const CDV_Box2d after = square->GetBounds();
  EXPECT_EQ(after.minX, before.minX);
  EXPECT_EQ(after.minY, before.minY);
  EXPECT_EQ(after.maxX, before.maxX);
}

// A page of 20,000 small squares, as a sign maker's sheet holds, clipped by one
// diamond around it: every square is written once, by the even-odd rule of its shape, inside the
// diamond's clip.
TEST(EpsExporter, TwentyThousandClippedSquaresAreEachWrittenOnceWithinTheClip)
{
  constexpr int kCount = 20000;
  vrimtest::TempDir dir;
  exporttest::TestDocument design;
  auto* group = new CDV_VrimObjectGroup();
  for (int i = 0; i < kCount; ++i)
    group->AddChild(exporttest::TestDocument::NewSquare(0.1 + (i % 200) * 0.05, 0.1 + (i / 200) * 0.05, 0.04));
  // A diamond around the whole sheet (a rectangle cairo would fold into the page's box).
  CDV_VrimObject* clip = exporttest::TestDocument::NewSquare(0, 0, 0);
  CDV_VrimPathList& outline = clip->GetOwnPathList();
  outline.Clear();
  const double u = GetUnitsPerInch();
  outline.MoveTo(0, 5.1 * u, -5.4 * u);
  outline.LineTo(13.1 * u, 2.6 * u);
  outline.LineTo(5.1 * u, 10.6 * u);
  outline.LineTo(-2.9 * u, 2.6 * u);
  outline.EndSubpath(1);
  clip->RecomputeBoundsFromPaths();
  group->AddChild(clip);
  group->SetClip(1);
  design.Page()->AddObject(group, 0, nullptr);
  CDV_VrimExportOptions options;
  CDV_VrimObjectExporterEps exporter;
  ASSERT_TRUE(exporter.Export(design.document.get(), design.Page(), CDV_Path(dir.File("many.eps")), &options));
  const std::string body = PageBody(exporter.GetText());
  size_t squares = 0;
  for (size_t at = body.find(" re f*\n"); at != std::string::npos; at = body.find(" re f*\n", at + 1))
    ++squares;
  EXPECT_EQ(squares, static_cast<size_t>(kCount));
  // The diamond's even-odd clip comes before the first square (cairo sets it again for each one).
  const size_t clipAt = body.find("367.199 -388.801 m W* n\n");
  ASSERT_NE(clipAt, std::string::npos) << body.substr(0, 600);
  EXPECT_LT(clipAt, body.find(" re f*\n"));
}

TEST(EpsExporter, FailuresWriteNothing)
{
  vrimtest::TempDir dir;
  exporttest::TestDocument design;
  design.AddSquare(1, 1, 1);
  CDV_VrimExportOptions options;
  CDV_VrimObjectExporterEps exporter;
  const std::string file = dir.File("none.eps");
  EXPECT_FALSE(exporter.Export(design.document.get(), nullptr, CDV_Path(file), &options));
  EXPECT_FALSE(std::filesystem::exists(file));
  // Selection only with nothing selected.
  options.m_bSelectionOnly = 1;
  EXPECT_FALSE(exporter.Export(design.document.get(), design.Page(), CDV_Path(file), &options));
  EXPECT_FALSE(std::filesystem::exists(file));
  // A folder that does not exist: false, not success.
  options.m_bSelectionOnly = 0;
  EXPECT_FALSE(exporter.Export(design.document.get(), design.Page(), CDV_Path(dir.File("missing/page.eps")), &options));
  // An existing file is kept when the new one cannot be written over it.
  ASSERT_TRUE(vrimtest::WriteBytes(file, "old"));
  EXPECT_FALSE(exporter.Export(design.document.get(), nullptr, CDV_Path(file), &options));
  EXPECT_EQ(vrimtest::ReadBytes(file), "old");
}

}  // namespace eps_exporter_test
