// Clip paths, masks, images, text, basic shapes, fonts and scripts.
#include <gtest/gtest.h>

#include "SvgTestSupport.h"
#include "formats/svgtk/internal/CDV_SvgBasicShapes.h"
#include "formats/svgtk/CDV_SvgClipPath.h"
#include "formats/svgtk/internal/CDV_SvgFont.h"
#include "formats/svgtk/CDV_SvgImage.h"
#include "formats/svgtk/CDV_SvgPath.h"
#include "formats/svgtk/internal/CDV_SvgScript.h"
#include "formats/svgtk/internal/CDV_SvgText.h"
#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_FileTypeRegistration.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"
#include "image/CDV_ImagePng.h"

namespace svg_elements_test {

using namespace svgtk;

namespace {

// The first clip paths and masks of the program, made before any test runs.
struct FirstIds
{
  std::string clip1, clip2, mask1;
  FirstIds()
  {
    // The mask is made between the two clip paths on purpose: with one shared counter the second
    // clip path would be CLIP3. The ids are copied out because the three objects are gone when the
    // constructor returns.
    CDV_SvgClipPath a;
    CDV_SvgMask m;
    CDV_SvgClipPath b;
    clip1 = a.m_Id;
    mask1 = m.m_Id;
    clip2 = b.m_Id;
  }
};
// Being a namespace-scope object, this is built before main starts the tests, while both counters
// are still at their beginning.
const FirstIds g_firstIds;

// An element that counts its deletions.
class CountedElement : public CDV_SvgObj
{
public:
  // Neither pointer is copied deeply, so the counter and the text must outlive the element. The
  // tests pass a local counter and string literals.
  explicit CountedElement(int* deleted, const char* text) : m_deleted(deleted), m_text(text) {}
  ~CountedElement() override { ++*m_deleted; }
  void Write(CDV_SvgWriter* writer) override { *writer << m_text; }

private:
  int* m_deleted;
  const char* m_text;
};

// Skips the four letters that both "CLIP" and "MASK" have, so "CLIP12" gives 12.
int IdNumber(const std::string& id) { return std::stoi(id.substr(4)); }

}  // namespace

TEST(SvgClipPath, IdsCountPerKindFromOne)
{
  EXPECT_EQ(g_firstIds.clip1, "CLIP1");
  EXPECT_EQ(g_firstIds.clip2, "CLIP2");
  EXPECT_EQ(g_firstIds.mask1, "MASK1");
  CDV_SvgClipPath c1;
  CDV_SvgMask m1;
  CDV_SvgClipPath c2;
  // Compares neighbours instead of fixed numbers, because the count reached here depends on which
  // tests ran before.
  EXPECT_EQ(IdNumber(c2.m_Id), IdNumber(c1.m_Id) + 1);
  CDV_SvgMask m2;
  EXPECT_EQ(IdNumber(m2.m_Id), IdNumber(m1.m_Id) + 1);
}

TEST(SvgClipPath, OwnsAndWritesItsChildrenInOrder)
{
  int deleted = 0;
  {
    auto* clip = new CDV_SvgClipPath;
    clip->m_Id = "C<1>";
    clip->AddChild(new CountedElement(&deleted, "<a/>\n"));
    clip->AddChild(new CountedElement(&deleted, "<b/>\n"));
    EXPECT_EQ(svgtest::Written(*clip), "<clipPath id=\"C&lt;1&gt;\">\n<a/>\n<b/>\n</clipPath>\n");
    // Writing must leave the children alone. They go when their parent is deleted, which brings
    // the counter to 2.
    EXPECT_EQ(deleted, 0);
    delete clip;
    EXPECT_EQ(deleted, 2);

    CDV_SvgMask mask;
    mask.AddChild(new CountedElement(&deleted, "<c/>\n"));
    EXPECT_EQ(svgtest::Written(mask), "<mask id=\"" + mask.m_Id + "\">\n<c/>\n</mask>\n");
  }
  // The mask is a local of the inner block, so its child is deleted at the closing brace.
  EXPECT_EQ(deleted, 3);

  // An element without children still takes (and deletes) what it is given.
  CDV_SvgText text;
  text.AddChild(new CountedElement(&deleted, ""));
  EXPECT_EQ(deleted, 4);
}

TEST(SvgImage, EmbedsABitmapAsPng)
{
  CDV_Image bitmap;
  ASSERT_TRUE(bitmap.Create(200, 100, 24, nullptr, false));
  for (int64_t y = 0; y < 100; ++y)
    for (int64_t x = 0; x < 200; ++x) {
      uint8_t* p = bitmap.GetPixelPtr(x, y);
      // Each pixel carries its own position, and both coordinates stay below 256, so nothing wraps
      // in the cast.
      p[0] = static_cast<uint8_t>(x);
      p[1] = static_cast<uint8_t>(y);
      p[2] = 7;
    }
  CDV_SvgImage image;
  ASSERT_TRUE(image.SetFromImage(bitmap));
  std::string text = svgtest::Written(image);
  // The double spaces belong to the expected text: they mark the places where the optional
  // references and the transform go when they are set.
  const std::string prefix =
      "<image  x=\"0\" y=\"0\" width=\"200\" height=\"100\" preserveAspectRatio=\"none\"  "
      "xlink:href=\"data:image/png;base64,";
  ASSERT_EQ(text.substr(0, prefix.size()), prefix);
  ASSERT_EQ(text.substr(text.size() - 4), "\"/>\n");

  std::vector<uint8_t> png;
  // What remains between the prefix and the four closing characters is the base64 text.
  ASSERT_TRUE(Base64Decode(text.substr(prefix.size(), text.size() - prefix.size() - 4).c_str(), png));
  CDV_ImagePng decoded;
  ASSERT_TRUE(decoded.LoadFromMemory(png.data(), png.size()));
  EXPECT_EQ(decoded.GetWidth(), 200);
  EXPECT_EQ(decoded.GetHeight(), 100);
  // An off-centre pixel reveals flips and swapped channels. With the rows upside down, p[1] would
  // be 39 instead of 60.
  const uint8_t* p = decoded.GetPixelPtr(150, 60);
  EXPECT_EQ(p[0], 150);
  EXPECT_EQ(p[1], 60);
  EXPECT_EQ(p[2], 7);
}

TEST(SvgImage, WritesReferencesTransformAndEscapedReference)
{
  CDV_SvgClipPath clip;
  CDV_SvgMask mask;
  CDV_SvgImage image;
  image.SetPosition(1.5, -2);
  image.m_dWidth = 30;
  image.m_dHeight = 40.25;
  image.m_Reference = "pics/a&b \"1\".png";
  auto* transform = new CDV_SvgTransform;
  transform->SetMatrix(1, 0, 0, -1, 5, 6.5);
  image.SetTransform(transform);
  // The clip path and mask are locals, so the image must merely refer to them and never delete
  // them. They are declared before the image and so outlive it.
  image.SetClipPath(&clip);
  image.SetMask(&mask);
  EXPECT_EQ(svgtest::Written(image),
            "<image clip-path=\"url(#" + clip.m_Id + ")\" mask=\"url(#" + mask.m_Id +
                ")\" x=\"1.5\" y=\"-2\" width=\"30\" height=\"40.25\" "
                "preserveAspectRatio=\"none\" transform=\"matrix(1,0,0,-1,5,6.5)\" "
                "xlink:href=\"pics/a&amp;b &quot;1&quot;.png\"/>\n");
}

namespace {

// A bitmap importer that reads files starting with "FAKE" as a 3 x 2 picture.
class FakeImporter : public CDV_FileImporter
{
public:
  // Goes by the extension alone. A file can thus be claimed here and still be refused by LoadFile,
  // which the test below relies on.
  bool CanLoadFile(const CDV_Path& path) override { return path.GetExtension() == "fake"; }
  CDV_FileImporter* NewInstance() const override { return new FakeImporter; }
  bool LoadFile(const CDV_Path& path) override
  {
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    return vrimtest::ReadBytes(path.GetPathString()).rfind("FAKE", 0) == 0;
  }
  // Ignores the requested rectangle and creates a blank picture of 3 x 2 in the depth asked for,
  // which is enough to check the size that the image element takes over.
  bool CopyToImage(CDV_Image* image, const CDV_PixelRect*, int bitsPerPixel) override
  {
    return image->Create(3, 2, static_cast<uint16_t>(bitsPerPixel), nullptr, false);
  }
};

}  // namespace

TEST(SvgImage, SetFromFileEmbedsWhatAnImporterReads)
{
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("good.fake"), "FAKE"));
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("bad.fake"), "JUNK"));
  // Has the right content but the wrong extension, so the importer must not be chosen for it.
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("other.txt"), "FAKE"));

  CDV_SvgImage image;
  // Without embedding only the reference is set.
  EXPECT_TRUE(image.SetFromFile(CDV_Path(dir.File("good.fake")), false));
  EXPECT_EQ(image.m_Reference, dir.File("good.fake"));
  EXPECT_FALSE(image.HasData());

  // The importer goes into a registry that outlives this test, which is why the registrations are
  // deleted at the end.
  FindOrCreateFileTypeRegistration(nullptr)->RegisterImporter(new FakeImporter, "fake");
  EXPECT_TRUE(image.SetFromFile(CDV_Path(dir.File("good.fake")), true));
  EXPECT_TRUE(image.HasData());
  EXPECT_EQ(image.m_dWidth, 3);
  EXPECT_EQ(image.m_dHeight, 2);

  // A file the importer cannot load fails and leaves no data.
  EXPECT_FALSE(image.SetFromFile(CDV_Path(dir.File("bad.fake")), true));
  EXPECT_FALSE(image.HasData());
  // No importer for the file: true, reference only.
  EXPECT_TRUE(image.SetFromFile(CDV_Path(dir.File("other.txt")), true));
  EXPECT_FALSE(image.HasData());
  EXPECT_EQ(image.m_Reference, dir.File("other.txt"));
  DeleteFileTypeRegistrations();
}

TEST(SvgText, WritesPositionStyleAndEscapedText)
{
  CDV_SvgText text;
  EXPECT_EQ(svgtest::Written(text), "<text x=\"50\" y=\"50\">lamo</text>\n");

  CDV_SvgStyle style;
  // The flags choose which fields count. The stroke is not among them and is written as "none"
  // instead of being left out.
  style.m_nFlags = CDV_SvgStyle::kFillColor | CDV_SvgStyle::kFontSize;
  style.m_nFillColor = 0;
  style.m_nFontSize = 10;
  text.SetPosition(-3, 7);
  text.SetText("a < b & c");
  text.SetStyle(&style);
  EXPECT_EQ(svgtest::Written(text),
            "<text x=\"-3\" y=\"7\" style=\"fill-rule:evenodd;fill:#000000;stroke:none;"
            "font-size:10;\" >a &lt; b &amp; c</text>\n");
}

TEST(SvgBasicShapes, DefaultsWriteTheirAttributesInOrder)
{
  CDV_SvgRect rect;
  CDV_SvgCircle circle;
  CDV_SvgEllipse ellipse;
  CDV_SvgLine line;
  CDV_SvgPolyline polyline;
  CDV_SvgPolygon polygon;
  EXPECT_EQ(svgtest::Written(rect), "<rect x=\"0\" y=\"0\" width=\"50\" height=\"50\"/>\n");
  EXPECT_EQ(svgtest::Written(circle), "<circle cx=\"50\" cy=\"50\" r=\"100\"/>\n");
  EXPECT_EQ(svgtest::Written(ellipse), "<ellipse cx=\"50\" cy=\"50\" rx=\"100\" ry=\"200\"/>\n");
  EXPECT_EQ(svgtest::Written(line), "<line x1=\"0\" y1=\"0\" x2=\"50\" y2=\"50\"/>\n");
  // Each point is followed by a space, the last one included.
  EXPECT_EQ(svgtest::Written(polyline), "<polyline points=\"50,50 100,50 150,150 50,350 \"/>\n");
  EXPECT_EQ(svgtest::Written(polygon), "<polygon points=\"50,50 100,50 150,150 50,350 \"/>\n");
}

TEST(SvgBasicShapes, PointsAndStyle)
{
  CDV_SvgPolygon polygon;
  // A new polygon starts with four default points, which have to go before its own are added.
  polygon.m_Points.clear();
  polygon.AddPoint(1, 2);
  polygon.AddPointRecord({0.5, -0.25});
  auto* style = new CDV_SvgStyle;
  // The colour keeps blue in its high byte and red in its low byte, so 0x00FF0000 is written as
  // #0000FF.
  style->SetStrokeColorOnly(0x00FF0000);
  polygon.SetStyle(style);
  EXPECT_EQ(svgtest::Written(polygon),
            "<polygon points=\"1,2 0.5,-0.25 \" style=\"fill-rule:evenodd;fill:none;"
            "stroke:#0000FF;\" />\n");

  CDV_SvgRect rect;
  rect.m_nX = -1;
  // Too large for 32 bits, so the test fails if the width is narrowed anywhere on its way to the
  // text.
  rect.m_nWidth = 1234567890123;
  // The corner radius is set but does not appear in the expected output.
  rect.m_nRx = 9;
  EXPECT_EQ(svgtest::Written(rect),
            "<rect x=\"-1\" y=\"0\" width=\"1234567890123\" height=\"50\"/>\n");
}

TEST(SvgFont, WritesMetricsFaceAndGlyphs)
{
  CDV_SvgFont font;
  font.m_nHorizAdvX = 500;
  font.m_nVertOriginY = -3;
  CDV_SvgFontFace face("Sans & Co");
  face.m_nAscent = 800;
  face.m_nDescent = -200;
  CDV_SvgMissingGlyph missing;
  CDV_SvgGlyph glyph("\xC3\xA9<");
  glyph.m_nHorizAdvX = 600;
  // Of two moves in a row only the later one is written: the path begins with "M 1 1" and "M 0 0"
  // is dropped.
  glyph.AddCommand(new CDV_SvgPathCommandMoveTo(true, 0, 0));
  glyph.AddCommand(new CDV_SvgPathCommandMoveTo(true, 1, 1));
  glyph.AddCommand(new CDV_SvgPathCommandLineTo(true, 2, 1));
  glyph.AddCommand(new CDV_SvgPathCommandClosePath(true));
  // The font receives addresses of locals and must not delete them. The face and the glyph are
  // used again after Clear below.
  font.AddElement(&face);
  font.AddElement(&missing);
  font.AddElement(&glyph);
  EXPECT_EQ(svgtest::Written(font),
            "<font horiz-adv-x=\"500\" vert-origin-y=\"-3\">\n"
            "<font-face font-family=\"Sans &amp; Co\" units-per-em=\"1000\" ascent=\"800\" "
            "descent=\"-200\"/>\n"
            "<missing-glyph/>\n"
            "<glyph unicode=\"\xC3\xA9&lt;\" horiz-adv-x=\"600\" d=\"M 1 1 L 2 1 z\"/>\n"
            "</font>\n");

  font.Clear();
  EXPECT_TRUE(font.GetElements().empty());
  // Clear resets the metrics as well as the element list, so both attributes are gone.
  EXPECT_EQ(svgtest::Written(font), "<font>\n</font>\n");
  face.Reset();
  EXPECT_EQ(face.m_nAscent, 0);
  // Reset puts the numbers back but keeps the family name.
  EXPECT_EQ(face.m_FontFamily, "Sans & Co");
  glyph.m_nVertAdvY = 5;
  glyph.Reset();
  EXPECT_EQ(glyph.m_nHorizAdvX, 1000);
  EXPECT_EQ(glyph.m_nVertAdvY, 0);
}

TEST(SvgScript, WritesReferenceOrTextInCdata)
{
  CDV_SvgScript linked;
  linked.m_Reference = "run.js";
  // Text is left out as soon as a reference is set.
  linked.AppendText("ignored");
  EXPECT_EQ(svgtest::Written(linked), "<script xlink:href=\"run.js\"/>\n");

  CDV_SvgScript inline_;
  // The text contains "]]>", which would end a CDATA section early. The writer splits it after the
  // two brackets, closes the section and opens a new one for the ">".
  inline_.AppendText("if (a < b && c) x = y[z[0]]>1;");
  EXPECT_EQ(svgtest::Written(inline_),
            "<script type=\"text/ecmascript\">\n<![CDATA[if (a < b && c) x = "
            "y[z[0]]]]><![CDATA[>1;]]>\n</script>\n");
  inline_.m_nType = CDV_SvgScript::kTypeJavaScript;
  svgtest::ParsedXml parsed = svgtest::ParseXml(svgtest::Written(inline_));
  ASSERT_TRUE(parsed.ok);
  EXPECT_EQ(parsed.attributes[0]["type"], "text/javascript");
  // A parser joins the two sections again, so the script comes back unchanged. The line breaks
  // around it are those outside the CDATA marks.
  EXPECT_EQ(parsed.text, "\nif (a < b && c) x = y[z[0]]>1;\n");

  CDV_SvgAnimateTransform animate;
  EXPECT_EQ(svgtest::Written(animate),
            "<animateTransform attributeName=\"transform\" type=\"rotate\" begin=\"0s\" "
            "dur=\"1s\"/>\n");
}

TEST(SvgDocument, EveryElementFormsAWellFormedDocument)
{
  std::string document;
  CDV_SvgWriter writer(document);
  writer.m_Comment = "a <comment> & more";
  writer.WriteDocumentStart(nullptr);
  auto* clip = new CDV_SvgClipPath;
  clip->AddChild(new CDV_SvgRect);
  auto* mask = new CDV_SvgMask;
  mask->AddChild(new CDV_SvgCircle);
  auto* path = new CDV_SvgPath;
  path->SetId("p&1");
  path->SetClipPath(clip);
  path->SetMask(mask);
  path->AddCommand(new CDV_SvgPathCommandMoveTo(true, 0, 0));
  path->AddCommand(new CDV_SvgPathCommandLineTo(true, 1, 0));
  path->AddCommand(new CDV_SvgPathCommandClosePath(true));
  auto* image = new CDV_SvgImage;
  image->m_Reference = "a<b>.png";
  image->SetClipPath(clip);
  image->SetMask(mask);
  auto* text = new CDV_SvgText;
  text->SetText("1 < 2 & \"3\"");
  CDV_SvgFont font;
  CDV_SvgFontFace face("F<1>");
  font.AddElement(&face);
  CDV_SvgScript script;
  script.AppendText("x = a]]>b;");
  // The list type is spelled out because the pointers have different types and no common one could
  // be deduced from the braces.
  for (CDV_SvgObj* element : std::initializer_list<CDV_SvgObj*>{
           clip, mask, path, image, text, new CDV_SvgEllipse, new CDV_SvgLine,
           new CDV_SvgPolyline, new CDV_SvgPolygon, new CDV_SvgAnimateTransform})
    EmitSvgObject(&writer, element, element == clip || element == mask);
  EmitSvgObject(&writer, &font, true);
  EmitSvgObject(&writer, &script, true);
  // Deleted only now, after the path and the image that refer to them have been written.
  delete clip;
  delete mask;
  writer.WriteDocumentEnd();

  svgtest::ParsedXml parsed = svgtest::ParseXml(document);
  ASSERT_TRUE(parsed.ok) << document;
  EXPECT_EQ(parsed.elements,
            (std::vector<std::string>{"svg", "clipPath", "rect", "mask", "circle", "path",
                                      "image", "text", "ellipse", "line", "polyline", "polygon",
                                      "animateTransform", "font", "font-face", "script"}));
  // The indexes follow the list above, counting nested elements too: svg is 0, path is 5, image is
  // 6 and font-face is 14.
  EXPECT_EQ(parsed.attributes[5]["id"], "p&1");
  EXPECT_EQ(parsed.attributes[6]["xlink:href"], "a<b>.png");
  EXPECT_EQ(parsed.attributes[14]["font-family"], "F<1>");
}

}  // namespace svg_elements_test
