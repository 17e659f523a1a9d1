// The SVG exporter: the page, object and tile files, both output forms, units, gradients, clip
// groups, compressed files, selection-only export and the document left as it was.
#include <gtest/gtest.h>

#include <zlib.h>

#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "SvgExportTestSupport.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/fills/CDV_VrimFillSettings.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/fills/CDV_VrimObjectPattern.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/CDV_VrimTileSet.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/CDV_VrimObjectExporterSvg.h"
#include "document/CDV_VrimLineStyle.h"
#include "formats/svgtk/CDV_SvgImage.h"
#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"
#include "image/CDV_ImagePng.h"

namespace svg_exporter_test {

using namespace svgexporttest;

namespace {

// Builds small pages, exports them through CDV_VrimObjectExporterSvg and compares the files read
// back with literal SVG text. The fixture gives each test a fresh document, page and temporary
// folder; the test adds objects, fills the options, calls Export and searches or compares the
// bytes. Expected numbers follow from 96 design units to the inch scaled to 72, a factor of 0.75,
// unless a test changes the units. Several tests export again with m_bMachineSvg set on the same
// options, to check the second form of the same page. The shared header text stops inside the svg
// tag, so a test appends the attributes that vary.
const std::string kStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
    "<!-- Quorvane -->\n"
    "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
    "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
    "<svg version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\" "
    "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
    "xmlns:vrim=\"http://www.quorvane.com/vrim/svg\" ";

// Splits at line feeds and drops them. A final line feed adds no empty last line, so "a\n" and "a"
// give the same result; a caller that cares about the end of the file must compare the whole text
// too.
std::vector<std::string> Lines(const std::string& text)
{
  std::vector<std::string> lines;
  std::stringstream stream(text);
  std::string line;
  while (std::getline(stream, line))
    lines.push_back(line);
  return lines;
}

// The svg start tag of a written file.
std::string StartTag(const std::string& text)
{
  std::vector<std::string> lines = Lines(text);
  return lines.size() > 3 ? lines[3] : std::string();
}

// Unpacks one gzip stream held in memory. A damaged or cut-off stream gives an empty string, the
// same answer as for a stream that packs nothing, so callers should compare with text known not to
// be empty.
std::string Gunzip(const std::string& packed)
{
  // The braces zero the structure, which zlib needs before inflateInit2: null allocator fields
  // select its own allocator.
  z_stream stream{};
  // 15 is the largest window (32 KB) and adding 16 makes zlib accept a gzip header and trailer
  // only, so a bare zlib or raw deflate stream is refused.
  if (inflateInit2(&stream, 15 + 16) != Z_OK)
    return std::string();
  std::string out;
  char buffer[4096];
  // The cast is needed because next_in may be declared without const; inflate reads the input and
  // doesn't write to it.
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  int result;
  // The whole input is supplied at once and the output is drained in 4096-byte pieces. Z_OK means
  // there is more to do; the end of the stream, an error, or input that runs out early
  // (Z_BUF_ERROR) leaves the loop.
  do {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    result = inflate(&stream, Z_NO_FLUSH);
    // avail_out is what remains unused, so the difference is the number of bytes produced in this
    // round; the last round usually fills just part of the buffer.
    out.append(buffer, sizeof buffer - stream.avail_out);
  } while (result == Z_OK);
  inflateEnd(&stream);
  // Only Z_STREAM_END proves that the stream was complete and its checksum matched, so partial
  // output is thrown away.
  return result == Z_STREAM_END ? out : std::string();
}

}  // namespace

// Pins the whole file for a page with a path, a group and a picture. The elements come out in the
// order the objects were added, so moving an AddObject call changes the expected text.
TEST_F(SvgExportPage, TheTwelveInchExampleLineByLine)
{
  CDV_VrimObject* square = AddRect(1, 1, 1, 1, "Square");
  CDV_Color red(1.0, 0.0, 0.0);
  square->SetFillColor(red);
  CDV_VrimObject* shape = NewRect(0, 0, 1, 1, "Shape");
  // Fill type 0 is written as fill:none, although NewRect has also set a black fill colour.
  shape->SetFillType(0);
  CDV_VrimObjectGroup* group = NewGroup({shape}, "Group 1");
  Page().AddObject(group, 0, nullptr);
  std::string png = WritePng(m_dir.File("photo.png"), 200, 100);
  // The position is in design units, not inches: 288 is 3 inches and becomes 216 in the matrix,
  // while the pixel size of 200 by 100 is scaled by the matrix's 0.75.
  AddImage(m_dir.File("photo.png"), 288, 288);

  CDV_VrimExportOptions options;
  CDV_VrimObjectExporterSvg exporter;
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("out.svg")), &options));
  const std::string text = vrimtest::ReadBytes(m_dir.File("out.svg"));

  // The embedded picture is the PNG of the same pixels.
  CDV_ImagePng decoded;
  ASSERT_TRUE(decoded.LoadFromMemory(reinterpret_cast<const uint8_t*>(png.data()), png.size()));
  svgtk::CDV_SvgImage reference;
  ASSERT_TRUE(reference.SetImage(decoded));
  // The file's own bytes can't be expected in the output, as encoding the same pixels again may
  // pack them differently. The reference therefore goes through the same CDV_SvgImage encoding as
  // a basis for comparison.
  const std::string base64 = Base64EncodeToString(reference.GetPngData(), reference.GetPngLength());

  // The square spans 96 to 192 units, hence 72 to 144, and its stroke of 1 unit becomes 0.75. The
  // double space after "<image" and the empty line before the end tag are part of the exact
  // output; a clipped picture has its clip-path attribute in the place of that gap.
  const std::string expected =
      kStart +
      "vrim:dpi=\"72\" x=\"0in\" y=\"0in\" width=\"12in\" height=\"12in\" viewBox=\"0 0 864 864\" "
      "xml:space=\"preserve\">\n"
      "<path id=\"Square\" style=\"fill-rule:evenodd;fill:#FF0000;stroke:#000000;stroke-width:0.75;\" "
      "d=\"M 72 72 L 144 72 L 144 144 L 72 144 z\"/>\n"
      "<g id=\"Group 1\">\n"
      "<path id=\"Shape\" style=\"fill-rule:evenodd;fill:none;stroke:#000000;stroke-width:0.75;\" "
      "d=\"M 0 0 L 72 0 L 72 72 L 0 72 z\"/>\n"
      "</g>\n"
      "<image  x=\"0\" y=\"0\" width=\"200\" height=\"100\" preserveAspectRatio=\"none\" "
      "transform=\"matrix(0.75,0,0,0.75,216,216)\" xlink:href=\"data:image/png;base64," +
      base64 +
      "\"/>\n"
      "\n"
      "</svg>";
  std::vector<std::string> got = Lines(text), want = Lines(expected);
  // The counts must agree before the loop, since it indexes both lists by the expected size.
  ASSERT_EQ(got.size(), want.size()) << text;
  for (size_t i = 0; i < want.size(); ++i)
    EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
  // The loop above names the line that differs; this check also catches a difference in the final
  // line feed, which Lines hides.
  EXPECT_EQ(text, expected);
  // Export writes the page size back into the caller's options, in inches whatever the coordinates
  // use.
  EXPECT_EQ(options.m_dPageWidth, 12.0);
  EXPECT_EQ(options.m_dPageHeight, 12.0);
}

// With no objects the start tag is followed by an empty line and the end tag, and the export still
// succeeds. Other tests rely on this frame, such as the tile that holds nothing.
TEST_F(SvgExportPage, AnEmptyPageGivesTheDocumentFrameOnly)
{
  CDV_VrimExportOptions options;
  CDV_VrimObjectExporterSvg exporter;
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("e.svg")), &options));
  EXPECT_EQ(vrimtest::ReadBytes(m_dir.File("e.svg")),
            kStart +
                "vrim:dpi=\"72\" x=\"0in\" y=\"0in\" width=\"12in\" height=\"12in\" "
                "viewBox=\"0 0 864 864\" xml:space=\"preserve\">\n\n</svg>");
}

struct UnitCase
{
  // Selects the unit of the coordinates. In the table, 0 and 7 scale by the dpi, 1 writes inches,
  // 2 centimetres and 3 millimetres.
  int64_t units;
  // Matters where coordinates are scaled by it: 90 turns one inch into 90 and the 1/96 inch stroke
  // into 90 / 96 = 0.9375.
  double dpi;
  const char* size;      // the width attribute (the page's true size)
  const char* square;    // the d attribute of a square at (1, 1) inch, 1 inch a side
  const char* stroke;    // its stroke width (1/96 inch)
};

// The parameter interface is added beside the fixture because SvgExportPage already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class SvgExportUnits : public SvgExportPage, public ::testing::WithParamInterface<UnitCase>
{
};

TEST_P(SvgExportUnits, SizeCoordinatesAndStrokeWidthFollowTheUnits)
{
  const UnitCase& c = GetParam();
  AddRect(1, 1, 1, 1, "Square");
  CDV_VrimExportOptions options;
  options.m_nUnits = c.units;
  options.m_dDpi = c.dpi;
  CDV_VrimObjectExporterSvg exporter;
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("u.svg")), &options));
  const std::string text = vrimtest::ReadBytes(m_dir.File("u.svg"));
  // One string serves for width and height because the page is square. The size stays the true one
  // in every row, so it doesn't change with the dpi.
  EXPECT_NE(StartTag(text).find(std::string(" width=\"") + c.size + "\" height=\"" + c.size + "\""),
            std::string::npos)
      << StartTag(text);
  // Matching from the stroke width through to the end of the element ties both values to the same
  // path and fixes their order.
  EXPECT_NE(text.find(std::string("stroke-width:") + c.stroke + ";\" d=\"" + c.square + "\"/>"),
            std::string::npos)
      << text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SvgExportUnits,
    ::testing::Values(UnitCase{0, 72, "12in", "M 72 72 L 144 72 L 144 144 L 72 144 z", "0.75"},
                      UnitCase{0, 90, "12in", "M 90 90 L 180 90 L 180 180 L 90 180 z", "0.9375"},
                      UnitCase{1, 72, "12in", "M 1 1 L 2 1 L 2 2 L 1 2 z", "0.0104167"},
                      UnitCase{2, 72, "30.48cm", "M 2.54 2.54 L 5.08 2.54 L 5.08 5.08 L 2.54 5.08 z",
                               "0.0264583"},
                      UnitCase{3, 72, "304.8mm", "M 25.4 25.4 L 50.8 25.4 L 50.8 50.8 L 25.4 50.8 z",
                               "0.264583"},
                      UnitCase{7, 72, "12in", "M 72 72 L 144 72 L 144 144 L 72 144 z", "0.75"}));

// In the machine form an unfilled shape is written with a white fill, the picture is skipped, and
// the start tag keeps the viewBox but loses position and size.
TEST_F(SvgExportPage, TheMachineFormHasNoSizeIdsWidthsOrImagesAndFillsWhite)
{
  CDV_VrimObject* open = AddRect(1, 1, 1, 1, "Open");
  open->SetFillType(0);
  WritePng(m_dir.File("photo.png"), 4, 4);
  AddImage(m_dir.File("photo.png"), 0, 0);
  CDV_VrimExportOptions options;
  options.m_bMachineSvg = 1;
  // Set to something other than 72 on purpose, so that the check after the export shows the value
  // being replaced.
  options.m_dDpi = 90;
  CDV_VrimObjectExporterSvg exporter;
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("m.svg")), &options));
  // The export changes the caller's options: the dpi is forced to 72 and the compatibility flag is
  // switched on. Code that reuses the options for another export starts from these values.
  EXPECT_EQ(options.m_dDpi, 72.0);
  EXPECT_EQ(options.m_bDesignSpaceCompatible, 1);
  EXPECT_EQ(vrimtest::ReadBytes(m_dir.File("m.svg")),
            kStart +
                "vrim:dpi=\"72\" viewBox=\"0 0 864 864\" xml:space=\"preserve\">\n"
                "<path style=\"fill-rule:evenodd;fill:#FFFFFF;stroke:#000000;\" "
                "d=\"M 72 72 L 144 72 L 144 144 L 72 144 z\"/>\n"
                "\n</svg>");
}

// ExportObjects takes one object as its root instead of the whole page. In the machine form its
// start tag has a zero position in px and a viewBox of zeros, unlike Export, which gives the
// page's size there.
TEST_F(SvgExportPage, TheMachineObjectFileHasNoSize)
{
  CDV_VrimObject* shape = NewRect(0, 0, 1, 1, "A");
  CDV_VrimObjectGroup* group = NewGroup({shape}, "Job");
  Page().AddObject(group, 0, nullptr);
  CDV_VrimExportOptions options;
  options.m_bMachineSvg = 1;
  CDV_VrimObjectExporterSvg exporter;
  ASSERT_TRUE(exporter.ExportObjects(&Document(), &Page(), group, CDV_Path(m_dir.File("j.svg")),
                                     &options));
  // StartTag returns one line, while kStart also holds the three lines before the tag, so the
  // comparison starts at "<svg".
  EXPECT_EQ(StartTag(vrimtest::ReadBytes(m_dir.File("j.svg"))),
            kStart.substr(kStart.find("<svg")) +
                "vrim:dpi=\"72\" x=\"0px\" y=\"0px\" viewBox=\"0 0 0 0\" xml:space=\"preserve\">");
  // A null object is refused before the target is created, so no empty file is left behind.
  EXPECT_FALSE(exporter.ExportObjects(&Document(), &Page(), nullptr, CDV_Path(m_dir.File("k.svg")),
                                      &options));
  EXPECT_FALSE(CDV_Path(m_dir.File("k.svg")).FileExists());
}

TEST_F(SvgExportPage, TwoTilesGiveTheChosenFileAndOneNamedByTheSecond)
{
  AddRect(7, 1, 1, 1, "Right");
  std::vector<CDV_VrimTile> tiles(2);
  // The first four values are left, top, right and bottom in design units. 576 is 6 inches, so the
  // two tiles split the 1152-unit page down the middle and share that edge.
  tiles[0] = CDV_VrimTile{0, 0, 576, 1152, 1, nullptr};
  tiles[1] = CDV_VrimTile{576, 0, 1152, 1152, 1, nullptr};
  CDV_VrimExportOptions options;
  options.m_bTiled = 1;
  // The options hold a pointer to the vector, so the vector must stay alive and in place until the
  // last export that uses them.
  options.m_pTiles = &tiles;
  CDV_VrimObjectExporterSvg exporter;
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("cut.svg")), &options));
  const std::string first = vrimtest::ReadBytes(m_dir.File("cut.svg"));
  // The second tile's suffix is added after the full name, extension included, and counts from 1
  // with two digits: cut.svg, then cut.svg_T02.svg.
  const std::string second = vrimtest::ReadBytes(m_dir.File("cut.svg_T02.svg"));
  // The rectangle begins at 672 units, right of the 576 edge, so this tile has no content. Its
  // file is written all the same, with the tile's size: 576 x 0.75 = 432.
  EXPECT_EQ(first, kStart +
                       "vrim:dpi=\"72\" x=\"0in\" y=\"0in\" width=\"6in\" height=\"12in\" "
                       "viewBox=\"0 0 432 864\" xml:space=\"preserve\">\n\n</svg>");
  // The tile's content starts at the tile's left edge (7 - 6 inches).
  EXPECT_NE(second.find("d=\"M 72 72 L 144 72 L 144 144 L 72 144 z\""), std::string::npos) << second;
  EXPECT_NE(StartTag(second).find("width=\"6in\" height=\"12in\" viewBox=\"0 0 432 864\""),
            std::string::npos);
  EXPECT_FALSE(CDV_Path(m_dir.File("cut.svg_T03.svg")).FileExists());
  // The document's object stays where it was.
  EXPECT_EQ(Page().GetRoot()->GetChild(0)->GetBounds().minX, 7 * 96);
}

// For a tile the machine form's viewBox is the tile's own 432 by 864 and not the page's 864 by
// 864.
TEST_F(SvgExportPage, MachineTilesKeepTheirSizeInTheViewBox)
{
  AddRect(1, 1, 1, 1, "Left");
  std::vector<CDV_VrimTile> tiles(2);
  tiles[0] = CDV_VrimTile{0, 0, 576, 1152, 1, nullptr};
  tiles[1] = CDV_VrimTile{576, 0, 1152, 1152, 1, nullptr};
  CDV_VrimExportOptions options;
  options.m_bTiled = 1;
  options.m_bMachineSvg = 1;
  options.m_pTiles = &tiles;
  CDV_VrimObjectExporterSvg exporter;
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("t.svg")), &options));
  EXPECT_EQ(StartTag(vrimtest::ReadBytes(m_dir.File("t.svg"))),
            kStart.substr(kStart.find("<svg")) +
                "vrim:dpi=\"72\" viewBox=\"0 0 432 864\" xml:space=\"preserve\">");
  // A tile index outside the list writes nothing.
  EXPECT_FALSE(exporter.ExportTile(2, &Document(), &Page(), CDV_Path(m_dir.File("x.svg")), &options));
  EXPECT_FALSE(CDV_Path(m_dir.File("x.svg")).FileExists());
}

// Two shapes share one gradient but get a definition each, numbered across the whole file and not
// restarted inside a group.
TEST_F(SvgExportPage, GradientsAreWrittenBeforeTheirPathAndNumberedInOrder)
{
  CDV_VrimGradient gradient;
  // The end point at 96 units is written as x2="72": gradient points are scaled like path
  // coordinates. No stops are set here, so the expected black and white stops are the gradient's
  // defaults.
  gradient.SetLinearPoints(0, 0, 96, 0);
  CDV_VrimObject* a = AddRect(0, 0, 1, 1, "A");
  a->SetGradient(&gradient, nullptr);
  a->SetFillType(3);
  CDV_VrimObject* b = NewRect(2, 0, 1, 1, "B");
  b->SetGradient(&gradient, nullptr);
  b->SetFillType(3);
  Page().AddObject(NewGroup({b}, "G"), 0, nullptr);
  CDV_VrimExportOptions options;
  CDV_VrimObjectExporterSvg exporter;
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("g.svg")), &options));
  const std::string text = vrimtest::ReadBytes(m_dir.File("g.svg"));
  const std::string stops =
      "<stop offset=\"0\" style=\"stop-color:rgb(0,0,0);stop-opacity:1\" />"
      "<stop offset=\"1\" style=\"stop-color:rgb(255,255,255);stop-opacity:1\" />";
  EXPECT_NE(text.find("<linearGradient id=\"grad1\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" "
                      "x2=\"72\" y2=\"0\">" +
                      stops + "</linearGradient><path id=\"A\" style=\"fill-rule:evenodd;fill:url(#grad1);"),
            std::string::npos)
      << text;
  // For a grouped shape the definition stands ahead of the group's start tag, not between the tag
  // and the path.
  EXPECT_NE(text.find("</linearGradient><g id=\"G\">\n<path id=\"B\" style=\"fill-rule:evenodd;fill:url(#grad2);"),
            std::string::npos)
      << text;
  // The search above begins at the closing tag, so the id of the second definition needs its own
  // check.
  EXPECT_NE(text.find("<linearGradient id=\"grad2\""), std::string::npos);

  // Gradients as colour: the first stop's colour.
  options.m_bMachineSvg = 1;
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("h.svg")), &options));
  const std::string flat = vrimtest::ReadBytes(m_dir.File("h.svg"));
  // The search has no "linear" in front, so it would find a radial definition as well.
  EXPECT_EQ(flat.find("Gradient"), std::string::npos);
  EXPECT_NE(flat.find("fill:#000000;stroke:#000000;\" d=\"M 0 0 "), std::string::npos) << flat;
}

// The clip shape is the group's last child. It moves into the clipPath, and the remaining children
// are drawn in an inner group that refers to it.
TEST_F(SvgExportPage, AClipGroupBecomesAClipPathInDefsAndAGroupReferringToIt)
{
  CDV_VrimObject* content = NewRect(0, 0, 2, 2, "Content");
  CDV_VrimObject* clipShape = NewRect(0, 0, 1, 1, "Clip");
  CDV_VrimObjectGroup* group = NewGroup({content, clipShape}, "");
  // 1 makes a clip group; the mask tests below pass 2.
  group->SetClip(1);
  Page().AddObject(group, 0, nullptr);
  CDV_VrimExportOptions options;
  CDV_VrimObjectExporterSvg exporter;
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("c.svg")), &options));
  const std::string text = vrimtest::ReadBytes(m_dir.File("c.svg"));
  std::smatch m;
  // The number after CLIP isn't fixed by the test, so the id is captured here and used to check
  // that the reference names the same definition. The match points into text, which must therefore
  // be a named string that outlives it.
  ASSERT_TRUE(std::regex_search(text, m, std::regex("<clipPath id=\"(CLIP[0-9]+)\">")));
  const std::string id = m[1];
  const std::string style = " style=\"fill-rule:evenodd;fill:#000000;stroke:#000000;stroke-width:0.75;\" ";
  // The clip shape clips by its own (even-odd) rule.
  const std::string clipStyle =
      " style=\"fill-rule:evenodd;clip-rule:evenodd;fill:#000000;stroke:#000000;stroke-width:0.75;\" ";
  // The outer group keeps the object's name, here empty, and the inner one is called "_1". The
  // content is written at its full 2 inches (144); cutting it to 1 inch is left to the viewer.
  EXPECT_NE(
      text.find("<g id=\"\">\n<defs>\n<clipPath id=\"" + id + "\">\n<path id=\"Clip\"" + clipStyle +
                "d=\"M 0 0 L 72 0 L 72 72 L 0 72 z\"/>\n</clipPath>\n</defs>\n<g id=\"_1\" "
                "clip-path=\"url(#" +
                id + ")\">\n<path id=\"Content\"" + style + "d=\"M 0 0 L 144 0 L 144 144 L 0 144 z\"/>\n</g>\n</g>\n"),
      std::string::npos)
      << text;

  // Flattened (the machine form): a plain group without the clip shape.
  options.m_bMachineSvg = 1;
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("d.svg")), &options));
  const std::string flat = vrimtest::ReadBytes(m_dir.File("d.svg"));
  // A lower-case search covers clipPath, clip-path and clip-rule at once.
  EXPECT_EQ(flat.find("clip"), std::string::npos);
  // Paths lose their id in this form but the group keeps its id attribute. The content appears at
  // its full size, unclipped.
  EXPECT_NE(flat.find("<g id=\"\">\n<path style=\"fill-rule:evenodd;fill:#000000;stroke:#000000;\" "
                      "d=\"M 0 0 L 144 0 L 144 144 L 0 144 z\"/>\n</g>\n"),
            std::string::npos)
      << flat;
}

TEST_F(SvgExportPage, SelectionOnlyWritesThroughAnOffsetAndLeavesTheDocumentAlone)
{
  AddRect(0, 0, 1, 1, "Other");
  CDV_VrimObject* chosen = AddRect(2, 3, 1, 2, "Chosen");
  Page().GetSelection()->AddObject(chosen, false, false);
  // Building the page may count as changes, so the counter is cleared after the setup; the zero
  // expected later then speaks for the export alone.
  ResetChangeCount();
  const CDV_Box2d before = chosen->GetBounds();
  CDV_VrimExportOptions options;
  options.m_bSelectionOnly = 1;
  CDV_VrimObjectExporterSvg exporter;
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("s.svg")), &options));
  const std::string text = vrimtest::ReadBytes(m_dir.File("s.svg"));
  // The page shrinks to the selected shape's bounds, 96 by 192 units or 72 by 144 in the file, and
  // its corner moves to 0,0. The stroke's width doesn't enlarge the page.
  EXPECT_EQ(text, kStart +
                      "vrim:dpi=\"72\" x=\"0in\" y=\"0in\" width=\"1in\" height=\"2in\" "
                      "viewBox=\"0 0 72 144\" xml:space=\"preserve\">\n"
                      "<path id=\"Chosen\" style=\"fill-rule:evenodd;fill:#000000;stroke:#000000;"
                      "stroke-width:0.75;\" d=\"M 0 0 L 72 0 L 72 144 L 0 144 z\"/>\n\n</svg>");
  EXPECT_EQ(options.m_dPageWidth, 1.0);
  EXPECT_EQ(options.m_dPageHeight, 2.0);
  // The exporter keeps the shift in inches: the shape's corner lay at 2 and 3 inches. It is
  // applied while writing, which is why the object's own bounds can stay as they were.
  EXPECT_EQ(exporter.m_dOffsetX, 2.0);
  EXPECT_EQ(exporter.m_dOffsetY, 3.0);
  const CDV_Box2d after = chosen->GetBounds();
  EXPECT_EQ(after.minX, before.minX);
  EXPECT_EQ(after.minY, before.minY);
  EXPECT_EQ(GetChangeCount(), 0);

  // Unwritable target: false, and still nothing moved.
  EXPECT_FALSE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("no/such/s.svg")), &options));
  EXPECT_EQ(chosen->GetBounds().minX, before.minX);
  EXPECT_EQ(GetChangeCount(), 0);
}

// Both shapes have the same geometry and paint, so only their names can tell which one was
// written.
TEST_F(SvgExportPage, HiddenObjectsAreLeftOutAndNamesAreEscaped)
{
  AddRect(0, 0, 1, 1, "Hidden")->SetVisible(false);
  AddRect(0, 0, 1, 1, "a<b \xC3\xA9\"");
  CDV_VrimExportOptions options;
  CDV_VrimObjectExporterSvg exporter;
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("n.svg")), &options));
  const std::string text = vrimtest::ReadBytes(m_dir.File("n.svg"));
  EXPECT_EQ(text.find("Hidden"), std::string::npos);
  // Markup characters become entities, while the two UTF-8 bytes of the accented letter pass
  // through unchanged. A hex escape takes in all hex digits after it, so a letter from a to f
  // placed right behind \xA9 would alter the byte.
  EXPECT_NE(text.find("<path id=\"a&lt;b \xC3\xA9&quot;\" "), std::string::npos) << text;
}

TEST_F(SvgExportPage, NoPageAndUnwritableTargetsAnswerFalseWithoutAFile)
{
  CDV_VrimExportOptions options;
  CDV_VrimObjectExporterSvg exporter;
  EXPECT_FALSE(exporter.Export(&Document(), nullptr, CDV_Path(m_dir.File("p.svg")), &options));
  EXPECT_FALSE(CDV_Path(m_dir.File("p.svg")).FileExists());
  // The folder "missing" doesn't exist; the export reports that and doesn't create it.
  EXPECT_FALSE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("missing/p.svg")), &options));
}

TEST_F(SvgExportPage, SvgzFilesAreGzippedSvg)
{
  AddRect(1, 1, 1, 1, "Square");
  CDV_VrimExportOptions options;
  CDV_VrimObjectExporterSvg exporter;
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("plain.svg")), &options));
  // The target's extension selects compression, and upper case is enough to trigger it; the
  // options are the same as for the plain file.
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("packed.SVGZ")), &options));
  const std::string packed = vrimtest::ReadBytes(m_dir.File("packed.SVGZ"));
  // Guards the two index reads below, which would be out of range on an empty file.
  ASSERT_GE(packed.size(), 2u);
  // A gzip file begins with the bytes 1F 8B. The casts matter because char may be signed, and 0x8B
  // would then compare as a negative number.
  EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1F);
  EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8B);
  // Comparing with the plain export requires that two exports of an unchanged page give identical
  // bytes.
  EXPECT_EQ(Gunzip(packed), vrimtest::ReadBytes(m_dir.File("plain.svg")));
}

TEST_F(SvgExportPage, DashesBecomeADashArrayOrPiecesAndDropTheFill)
{
  CDV_VrimObject* dashed = AddRect(0, 0, 1, 1, "Dashed");
  CDV_VrimLineStyle style;
  // The values not listed are zero and don't appear in the dash array. The 12 and 6 units are
  // written as 9 and 4.5.
  double lengths[kVrimDashLengthCount] = {12, 6};
  style.SetLineDashPattern(lengths);
  dashed->SetCustomStroke(&style, false);
  CDV_VrimExportOptions options;
  CDV_VrimObjectExporterSvg exporter;
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("a.svg")), &options));
  const std::string text = vrimtest::ReadBytes(m_dir.File("a.svg"));
  // The shape has a black fill, yet a dashed stroke makes it fill:none.
  EXPECT_NE(text.find("style=\"fill-rule:evenodd;fill:none;stroke:#000000;stroke-width:0.75;"
                      "stroke-dasharray:9,4.5;\" d=\"M 0 0 L 72 0 L 72 72 L 0 72 z\"/>"),
            std::string::npos)
      << text;

  options.m_bMachineSvg = 1;
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("b.svg")), &options));
  const std::string pieces = vrimtest::ReadBytes(m_dir.File("b.svg"));
  EXPECT_EQ(pieces.find("dasharray"), std::string::npos);
  // 384 units of outline in pieces of 12 every 18: many moves.
  size_t moves = 0;
  // Each piece starts with its own move command, so counting "M " counts the pieces. The outline
  // is 4 x 96 = 384 units and 384 / 18 is a little over 21; the limit of 20 leaves some room for
  // how the ends are cut.
  for (size_t at = pieces.find("M "); at != std::string::npos; at = pieces.find("M ", at + 1))
    ++moves;
  EXPECT_GE(moves, 20u) << pieces;
  // The style is a local and is destroyed before the fixture's document, so the shape is detached
  // from it while both still exist.
  dashed->SetCustomStroke(nullptr, false);
}

namespace {

// A mark set that lays one small square in each corner of the 12-inch mat, and two more along
// x when segments are used.
class FakeMarks : public CDV_VrimRegMarksBase
{
public:
  // Lays the set anew for an export. The segment mark is built whether or not segments are in use,
  // which lets the test show that the exporter decides if it is written.
  bool BuildMarks(CDV_VrimDocument*, CDV_VrimPage*) override
  {
    // Comes first because the segment list is appended to, and the same marks object serves two
    // exports in the test below.
    ClearMarks(0);
    m_pMarkTL = NewRect(0, 0, 0.5, 0.5, "TL");
    m_pMarkTR = NewRect(11.5, 0, 0.5, 0.5, "TR");
    m_pMarkBL = NewRect(0, 11.5, 0.5, 0.5, "BL");
    m_pMarkBR = NewRect(11.5, 11.5, 0.5, 0.5, "BR");
    m_vSegmentMarksX1.push_back(NewRect(6, 0, 0.5, 0.5, "X1"));
    return true;
  }
};

}  // namespace

TEST_F(SvgExportPage, RegistrationMarksFollowThePageInTheirOwnGroup)
{
  // The hooks below capture these locals by reference, so they must stay alive for as long as an
  // export can call the hooks.
  FakeMarks marks;
  int cutter = 0;
  // Just the address is used, as a cutter pointer that isn't null. It points to an int, so nothing
  // may read through it; the settings hook ignores its argument.
  GetDocumentHooks().getCurrentCutter = [&cutter] { return reinterpret_cast<CDV_VrimCutter*>(&cutter); };
  GetDocumentHooks().getRegMarkSettings = [&marks](CDV_VrimCutter*) -> CDV_VrimRegMarksBase* { return &marks; };
  AddRect(2, 2, 1, 1, "Left out");
  CDV_VrimObject* chosen = AddRect(4, 4, 1, 1, "Chosen");
  Page().GetSelection()->AddObject(chosen, false, false);

  CDV_VrimExportOptions options;
  options.m_bRegMarks = 1;
  // Combined with marks, the selection still filters the objects but no longer shrinks or shifts
  // the page: the shape at 4 inches is written at 4 x 72 = 288.
  options.m_bSelectionOnly = 1;
  CDV_VrimObjectExporterSvg exporter;
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("r.svg")), &options));
  const std::string text = vrimtest::ReadBytes(m_dir.File("r.svg"));
  const std::string style = " style=\"fill-rule:evenodd;fill:#000000;stroke:#000000;stroke-width:0.75;\" ";
  // With marks the page keeps the mat's size and nothing moves; unselected objects stay out.
  EXPECT_NE(StartTag(text).find("width=\"12in\" height=\"12in\" viewBox=\"0 0 864 864\""), std::string::npos);
  EXPECT_EQ(text.find("Left out"), std::string::npos);
  // The marks come after the page's objects, gathered in a group of their own, with the top left
  // one first. A mark of half an inch is 36 wide.
  EXPECT_NE(text.find("<path id=\"Chosen\"" + style + "d=\"M 288 288 L 360 288 L 360 360 L 288 360 z\"/>\n"
                      "<g id=\"Reg Marks\">\n<path id=\"TL\"" + style +
                      "d=\"M 0 0 L 36 0 L 36 36 L 0 36 z\"/>\n<path id=\"TR\""),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("<path id=\"BR\""), std::string::npos);
  // BuildMarks has made this mark, but it stays out until segments along x are switched on.
  EXPECT_EQ(text.find("<path id=\"X1\""), std::string::npos);
  EXPECT_NE(text.find("</g>\n\n</svg>"), std::string::npos);

  marks.SetUseSegmentsX(true);
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("r2.svg")), &options));
  // Segment marks follow the four corners. The bottom right corner starts at 11.5 x 72 = 828 and
  // ends at the page edge, 864.
  EXPECT_NE(vrimtest::ReadBytes(m_dir.File("r2.svg")).find("<path id=\"BR\"" + style +
                                                           "d=\"M 828 828 L 864 828 L 864 864 L 828 864 z\"/>\n"
                                                           "<path id=\"X1\""),
            std::string::npos);
}

TEST_F(SvgExportPage, APatternFillIsItsPictureClippedByThePath)
{
  // Needed before the fill is set, since the shape's pattern object is what the export draws from.
  InstallPatternObjectHooks();
  WritePng(m_dir.File("tile.png"), 8, 8);
  CDV_VrimPatternFill fill;
  ASSERT_TRUE(fill.LoadFromFile(CDV_Path(m_dir.File("tile.png")), nullptr));
  CDV_VrimObject* filled = AddRect(1, 1, 1, 1, "P");
  filled->SetPatternFill(&fill);
  filled->SetFillType(2);
  // Stops here if no pattern object was made, so a setup failure isn't mistaken for a fault in the
  // export.
  ASSERT_NE(filled->GetPatternFillObject(), nullptr);

  CDV_VrimExportOptions options;
  CDV_VrimObjectExporterSvg exporter;
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("pat.svg")), &options));
  const std::string text = vrimtest::ReadBytes(m_dir.File("pat.svg"));
  std::smatch m;
  ASSERT_TRUE(std::regex_search(text, m, std::regex("<clipPath id=\"(CLIP[0-9]+)\">\n"))) << text;
  const std::string id = m[1];
  // The shape itself becomes the clip path, with its fill dropped. The picture covers the shape's
  // bounds, 72 by 72 at 72,72, although the tile is only 8 pixels wide. It needs no matrix, which
  // leaves the double space before the link.
  EXPECT_NE(text.find("<clipPath id=\"" + id +
                      "\">\n<path id=\"P\" style=\"fill-rule:evenodd;fill:none;"
                      "stroke:#000000;stroke-width:0.75;\" d=\"M 72 72 L 144 72 L 144 144 L 72 144 z\"/>\n"
                      "</clipPath>\n<image clip-path=\"url(#" +
                      id +
                      ")\" x=\"72\" y=\"72\" width=\"72\" "
                      "height=\"72\" preserveAspectRatio=\"none\"  "
                      "xlink:href=\"data:image/png;base64,"),
            std::string::npos)
      << text;

  // Patterns as colour (the machine form): a black fill and no picture.
  options.m_bMachineSvg = 1;
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("pat2.svg")), &options));
  const std::string flat = vrimtest::ReadBytes(m_dir.File("pat2.svg"));
  EXPECT_EQ(flat.find("<image"), std::string::npos);
  // The machine form can't hold the picture, so the shape is filled in black in its place.
  EXPECT_NE(flat.find("fill:#000000;stroke:#000000;\" d=\"M 72 72 "), std::string::npos) << flat;
}

// A rhinestone fill is written as a solid fill in the shape's fill colour, even though the fill
// type is 0 and would otherwise give fill:none.
TEST_F(SvgExportPage, ARhinestoneFillIsFilledWithItsColourAndWhiteGetsAGreyOutline)
{
  CDV_VrimObject* stones = AddRect(0, 0, 1, 1, "Stones");
  stones->SetFillType(0);
  stones->SetFillColor(CDV_Color(1.0, 1.0, 1.0));
  CDV_VrimRhinestoneSettings settings;
  stones->SetRhinestoneFill(&settings, false);
  // Makes sure the settings were taken up; without a rhinestone fill the machine form would still
  // write white, as it does for any unfilled shape, and hide the mistake.
  ASSERT_NE(stones->GetRhinestoneFill(), nullptr);

  CDV_VrimExportOptions options;
  CDV_VrimObjectExporterSvg exporter;
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("r.svg")), &options));
  EXPECT_NE(vrimtest::ReadBytes(m_dir.File("r.svg"))
                .find("style=\"fill-rule:evenodd;fill:#FFFFFF;stroke:#000000;stroke-width:0.75;\""),
            std::string::npos);
  options.m_bMachineSvg = 1;
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("m.svg")), &options));
  // The grey replaces the black stroke in the machine form only; the normal form above keeps the
  // shape's own stroke colour.
  EXPECT_NE(vrimtest::ReadBytes(m_dir.File("m.svg")).find("style=\"fill-rule:evenodd;fill:#FFFFFF;stroke:#AAAAAA;\""),
            std::string::npos);
}

TEST_F(SvgExportPage, AMaskGroupBecomesAMaskInDefsAndAGroupReferringToIt)
{
  CDV_VrimObjectGroup* group = NewGroup({NewRect(0, 0, 2, 2, "Content"), NewRect(0, 0, 1, 1, "Mask")}, "M");
  // 2 makes the last child a mask. The structure matches that of a clip group, with a mask element
  // and a MASK id in place of clipPath and CLIP.
  group->SetClip(2);
  Page().AddObject(group, 0, nullptr);
  CDV_VrimExportOptions options;
  CDV_VrimObjectExporterSvg exporter;
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("mask.svg")), &options));
  const std::string text = vrimtest::ReadBytes(m_dir.File("mask.svg"));
  std::smatch m;
  ASSERT_TRUE(std::regex_search(text, m, std::regex("<mask id=\"(MASK[0-9]+)\">\n<path id=\"Mask\" "))) << text;
  const std::string id = m[1];
  EXPECT_NE(text.find("</mask>\n</defs>\n<g id=\"_1\" mask=\"url(#" + id + ")\">\n<path id=\"Content\" "),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("clip-path"), std::string::npos);
}

// The document masks by what a mask's shapes cover; SVG by what they paint. A mask's shape is
// written filled opaque white and unstroked, whatever its own paint: a half-transparent blue
// shape with a red stroke would show the masked content at a tenth of its strength.
TEST_F(SvgExportPage, AMaskShapeIsWrittenOpaqueWhiteWhateverItPaints)
{
  CDV_VrimObject* mask = NewRect(0, 0, 1, 1, "Mask");
  mask->SetFillType(1);
  mask->SetFillColor(CDV_Color(0.0, 0.0, 1.0));
  // Both alphas are set below 1 so that any opacity carried over from the shape would show up in
  // the written style.
  mask->SetFillAlpha(0.5);
  mask->SetStrokeType(1);
  mask->SetStrokeColor(CDV_Color(1.0, 0.0, 0.0));
  mask->SetStrokeAlpha(0.5);
  CDV_VrimObjectGroup* group = NewGroup({NewRect(0, 0, 2, 2, "Content"), mask}, "M");
  group->SetClip(2);
  Page().AddObject(group, 0, nullptr);
  CDV_VrimExportOptions options;
  CDV_VrimObjectExporterSvg exporter;
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("mask.svg")), &options));
  const std::string text = vrimtest::ReadBytes(m_dir.File("mask.svg"));
  // The style is matched up to its closing quote right after stroke:none, so an added opacity,
  // stroke width or colour makes the search fail.
  EXPECT_TRUE(std::regex_search(text, std::regex("<mask id=\"MASK[0-9]+\">\n<path id=\"Mask\" "
                                                 "style=\"fill-rule:evenodd;clip-rule:evenodd;fill:#FFFFFF;stroke:none;"
                                                 "\" d=\"M 0 0 L 72 0 L 72 72 L 0 72 z\"/>\n")))
      << text;
}

TEST_F(SvgExportPage, TileFilesHoldTheirPartOfThePicturesClipped)
{
  WritePng(m_dir.File("pic.png"), 100, 50);
  AddImage(m_dir.File("pic.png"), 700, 96);   // inside the right tile only
  std::vector<CDV_VrimTile> tiles(2);
  tiles[0] = CDV_VrimTile{0, 0, 576, 1152, 1, nullptr};
  tiles[1] = CDV_VrimTile{576, 0, 1152, 1152, 1, nullptr};
  CDV_VrimExportOptions options;
  options.m_bTiled = 1;
  options.m_pTiles = &tiles;
  CDV_VrimObjectExporterSvg exporter;
  ASSERT_TRUE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("pic.svg")), &options));
  // The picture covers 700 to 800 units across and the first tile ends at 576, so that file leaves
  // it out altogether instead of writing it fully clipped.
  EXPECT_EQ(vrimtest::ReadBytes(m_dir.File("pic.svg")).find("<image"), std::string::npos);
  const std::string second = vrimtest::ReadBytes(m_dir.File("pic.svg_T02.svg"));
  std::smatch m;
  ASSERT_TRUE(std::regex_search(second, m, std::regex("<clipPath id=\"(CLIP[0-9]+)\">\n"))) << second;
  const std::string id = m[1];
  // The clip path is the tile's own rectangle, 432 by 864, and is written even though the picture
  // lies wholly inside. The shift is relative to the tile's left edge: (700 - 576) x 0.75 = 93
  // across and 96 x 0.75 = 72 down.
  EXPECT_NE(second.find("<clipPath id=\"" + id + "\">\n<path d=\"M 0 0 L 432 0 L 432 864 L 0 864 z\"/>\n"
                        "</clipPath>\n<image clip-path=\"url(#" + id + ")\" x=\"0\" y=\"0\" width=\"100\" "
                        "height=\"50\" preserveAspectRatio=\"none\" transform=\"matrix(0.75,0,0,0.75,93,72)\" "),
            std::string::npos)
      << second;
}

}  // namespace svg_exporter_test
