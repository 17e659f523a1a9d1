#include "SvgRecorder.h"
#include "support/EntityBomb.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <string>

namespace svg_parser_test {

namespace {

const char* kIdentity = "PushTransform 1,0,0,1,0,0";

std::string Svg(const std::string& body)
{
  return "<svg xmlns:xlink=\"http://www.w3.org/1999/xlink\">" + body + "</svg>";
}

SvgRecorder WalkFile(const std::string& path, bool* result = nullptr)
{
  SvgRecorder recorder;
  CDV_SvgParser parser;
  parser.SetCallbacks(&recorder);
  const bool ok = parser.ParseFile(path);
  if (result)
    *result = ok;
  return recorder;
}

TEST(SvgParser, UnknownElementsAreSkippedAndTransparentOnesAttachToTheParent)
{
  const SvgRecorder r =
      WalkSvgText(Svg("<title>t<rect/></title><SVG><rect/></SVG><desc/>"
                      "<a><rect id=\"r1\" width=\"1\" height=\"2mm\"/></a><switch><circle r=\"3\"/></switch>"
                      "<marker><line x2=\"4\"/></marker>"));
  EXPECT_EQ(r.Only("BeginShape,Rect,Ellipse,Line"),
            "BeginShape r1|Rect 0u8,0u8,1u8,2u4,0u8,0u8|BeginShape -|Ellipse 0u8,0u8,3u8,3u8|"
            "BeginShape -|Line 0u8,0u8,4u8,0u8");
}

TEST(SvgParser, ANonSvgRootReportsNothing)
{
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("g.svg"), "<g><rect width=\"1\" height=\"1\"/></g>"));
  bool ok = false;
  const SvgRecorder r = WalkFile(dir.File("g.svg"), &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(r.Joined(), "");
  bool missing = true;
  WalkFile(dir.File("none.svg"), &missing);
  EXPECT_FALSE(missing);
}

TEST(SvgParser, AForwardUseResolvesAndTheFirstOfTwoIdsWins)
{
  const SvgRecorder r =
      WalkSvgText(Svg("<use xlink:href=\"#p\" x=\"5\" y=\"6\"/><defs><path id=\"p\" d=\"M1 2L3 4\"/>"
                      "<path id=\"p\" d=\"M9 9\"/><path id=\"q\" d=\"M7 7\"/></defs><use xlink:href=\"#p\"/>"));
  EXPECT_EQ(r.Only("BeginGroup,PushTransform,MoveTo,LineTo,EndGroup"),
            std::string("BeginGroup -|") + kIdentity +
                "|BeginGroup -|PushTransform 1,0,0,1,5,6|PushTransform 1,0,0,1,0,0|MoveTo 1,2|LineTo 3,4|EndGroup"
                "|BeginGroup -|" +
                kIdentity + "|" + kIdentity + "|MoveTo 1,2|LineTo 3,4|EndGroup|EndGroup");
}

TEST(SvgParser, ElementErrorsStayWithTheElement)
{
  // A polyline with an odd count draws nothing (as renderers show it) and loses transform,
  // style and id; a circle with a negative radius draws nothing either and keeps no attributes;
  // later elements are all read.
  std::string body = "<polyline id=\"q\" transform=\"translate(5)\" fill=\"red\" points=\"1 2 3 4 5\"/>";
  for (int i = 0; i < 800; ++i)
    body += "<circle r=\"-1\" fill=\"red\"/>";
  body += "<rect id=\"last\" width=\"1\" height=\"1\" fill=\"#00f\"/>";
  const std::string text = Svg(body);
  ASSERT_GT(text.size(), 2 * 8192u);
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("e.svg"), text));
  for (const SvgRecorder& r : {WalkSvgText(text), WalkFile(dir.File("e.svg"))})
  {
    const std::string only = r.Only("BeginShape,PushTransform,MoveTo,LineTo,SetFill,Ellipse");
    const std::string prefix = std::string(kIdentity) + "|SetFill 1:000000|BeginShape -|" + kIdentity +
                               "|BeginShape -|" + kIdentity + "|BeginShape -|" + kIdentity + "|BeginShape -|";
    EXPECT_EQ(only.substr(0, prefix.size()), prefix);
    EXPECT_NE(only.find("BeginShape last|" + std::string(kIdentity) + "|SetFill 1:0000FF"), std::string::npos);
    EXPECT_EQ(only.find("SetFill 1:FF0000"), std::string::npos);
  }
}

namespace {

// The style entities of a drawing program's export, used `count` times.
std::string StyleEntities(int count)
{
  std::string text =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\" [\n"
      "\t<!ENTITY ns_svg \"http://www.w3.org/2000/svg\">\n\t<!ENTITY st0 \"fill:#CC3333;\">\n]>\n"
      "<svg version=\"1.1\" xmlns=\"&ns_svg;\" width=\"400\" height=\"300\">\n";
  for (int i = 0; i < count; ++i)
    text += "<rect x=\"" + std::to_string(i % 400) + "\" y=\"20\" style=\"&st0;\" width=\"1\" height=\"1\"/>\n";
  return text + "</svg>\n";
}

}  // namespace

// Entities that expand far beyond the text (in character data, in an attribute, one large entity
// used many times, in a compressed file) stop the reading and the file is refused whole: nothing
// is walked, where a part of it read was walked before (a megabyte of "lol" laid out as text).
// The entity references drawing programs write still read, however often they are used.
TEST(SvgParser, EntitiesThatExpandWithoutEndAreRefusedAndTheOnesFilesUseRead)
{
  std::string wide = "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [<!ENTITY w \"" + std::string(30000, 'w') +
                     "\">]>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\"><text>";
  for (int i = 0; i < 1000; ++i)
    wide += "&w;";
  wide += "</text></svg>\n";
  const struct
  {
    const char* what;
    std::string text;
  } bombs[] = {
      {"in a text", vrimtest::EntityBombSvg("<text x=\"10\" y=\"20\">&l9;</text>")},
      {"in an attribute", vrimtest::EntityBombSvg("<rect width=\"1\" height=\"1\" id=\"&l9;\"/>")},
      {"one wide entity a thousand times", wide},
  };
  vrimtest::TempDir dir;
  for (const auto& b : bombs)
  {
    SCOPED_TRACE(b.what);
    SvgRecorder recorder;
    CDV_SvgParser parser;
    parser.SetCallbacks(&recorder);
    EXPECT_FALSE(parser.ParseMemory(b.text.data(), b.text.size()));
    EXPECT_TRUE(parser.IsEntityBomb());
    EXPECT_EQ(recorder.Joined(), "");
    // The same from a file, plain and compressed.
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("bomb.svg"), b.text));
    gzFile out = gzopen(dir.File("bomb.svgz").c_str(), "wb");
    ASSERT_NE(out, nullptr);
    gzwrite(out, b.text.data(), static_cast<unsigned>(b.text.size()));
    gzclose(out);
    for (const char* name : {"bomb.svg", "bomb.svgz"})
    {
      SvgRecorder fromFile;
      CDV_SvgParser fileParser;
      fileParser.SetCallbacks(&fromFile);
      EXPECT_FALSE(fileParser.ParseFile(dir.File(name))) << name;
      EXPECT_TRUE(fileParser.IsEntityBomb()) << name;
      EXPECT_EQ(fromFile.Joined(), "") << name;
    }
  }
  // The style entities of an export, once and on twenty thousand shapes, read whole.
  for (const int count : {1, 20000})
  {
    const std::string text = StyleEntities(count);
    SvgRecorder recorder;
    CDV_SvgParser parser;
    parser.SetCallbacks(&recorder);
    EXPECT_TRUE(parser.ParseMemory(text.data(), text.size())) << count;
    EXPECT_FALSE(parser.IsEntityBomb()) << count;
    size_t red = 0, rects = 0;
    for (const std::string& c : recorder.m_calls)
    {
      red += c == "SetFill 1:CC3333";
      rects += c.rfind("Rect ", 0) == 0;
    }
    EXPECT_EQ(rects, static_cast<size_t>(count));
    EXPECT_EQ(red, static_cast<size_t>(count));
  }
}

TEST(SvgParser, AGzipFileReadsLikeAPlainOneButAGzipBufferDoesNot)
{
  const std::string text = Svg("<rect width=\"3\" height=\"4\"/><path d=\"M1 1 L2 2\"/>");
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("plain.svg"), text));
  gzFile out = gzopen(dir.File("packed.svgz").c_str(), "wb");
  ASSERT_NE(out, nullptr);
  ASSERT_EQ(gzwrite(out, text.data(), static_cast<unsigned>(text.size())), static_cast<int>(text.size()));
  gzclose(out);
  const std::string packed = vrimtest::ReadBytes(dir.File("packed.svgz"));
  ASSERT_EQ(static_cast<unsigned char>(packed[0]), 0x1Fu);

  const SvgRecorder plain = WalkFile(dir.File("plain.svg"));
  const SvgRecorder gz = WalkFile(dir.File("packed.svgz"));
  EXPECT_NE(plain.Only("Rect"), "");
  EXPECT_EQ(plain.Joined(), gz.Joined());
  EXPECT_EQ(WalkSvgText(packed).Joined(), "");
}

TEST(SvgParser, AGzipFileResolvesAForwardUseLikeTextInMemory)
{
  // The second pass over a compressed file reads it through zlib again; the first of two
  // equal ids wins there as well.
  const std::string text =
      Svg("<use xlink:href=\"#p\" x=\"5\" y=\"6\"/><defs><path id=\"p\" d=\"M1 2L3 4\"/>"
          "<path id=\"p\" d=\"M9 9\"/></defs>");
  vrimtest::TempDir dir;
  gzFile out = gzopen(dir.File("use.svgz").c_str(), "wb");
  ASSERT_NE(out, nullptr);
  ASSERT_EQ(gzwrite(out, text.data(), static_cast<unsigned>(text.size())), static_cast<int>(text.size()));
  gzclose(out);
  const SvgRecorder memory = WalkSvgText(text);
  const SvgRecorder gz = WalkFile(dir.File("use.svgz"));
  EXPECT_EQ(gz.Only("PushTransform,MoveTo,LineTo"),
            std::string(kIdentity) + "|PushTransform 1,0,0,1,5,6|" + kIdentity + "|MoveTo 1,2|LineTo 3,4");
  EXPECT_EQ(gz.Joined(), memory.Joined());
}

TEST(SvgParser, IllustratorNamespaceEntitiesArePatchedInFilesOnly)
{
  const std::string text = "<svg xmlns:x=\"&ns_extend;\" xmlns:i=\"&ns_ai;\"><rect width=\"1\" height=\"1\"/></svg>";
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("ai.svg"), text));
  EXPECT_EQ(WalkFile(dir.File("ai.svg")).Only("Rect"), "Rect 0u8,0u8,1u8,1u8,0u8,0u8");
  EXPECT_EQ(WalkSvgText(text).Joined(), "");
}

TEST(SvgParser, StylePrecedence)
{
  const SvgRecorder r =
      WalkSvgText(Svg("<rect fill=\"red\" style=\"fill:blue\"/><rect class=\"c\" fill=\"red\"/>"
                      "<rect class=\"c\" style=\"fill: #0f0\"/><rect class=\"c d\"/>"
                      "<style>.c{fill:green}\n.d {stroke-width:2pt}</style>"));
  // An element of two classes takes the rules of each.
  EXPECT_EQ(r.Only("SetFill"), "SetFill 1:000000|SetFill 1:0000FF|SetFill 1:008000|SetFill 1:00FF00|SetFill 1:008000");
  EXPECT_EQ(r.Only("SetStrokeWidth"), "SetStrokeWidth 1u8|SetStrokeWidth 2u7");
}

TEST(SvgParser, AClassRuleNamingAReleasedShapeFindsNothing)
{
  // The shape "s" is released once reported; a rule read later that names it as a paint finds
  // nothing that paints (a shape is no paint), so the fill is none (without a fallback), while
  // the gradient named the same way still fills.
  const SvgRecorder r = WalkSvgText(
      Svg("<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"red\"/></linearGradient></defs>"
          "<rect id=\"s\" fill=\"blue\" width=\"1\" height=\"1\"/><rect class=\"k\" width=\"2\" height=\"2\"/>"
          "<rect class=\"h\" width=\"3\" height=\"3\"/><style>.k{fill:url(#s)}\n.h{fill:url(#g)}</style>"));
  EXPECT_EQ(r.Only("BeginShape,SetFill"),
            "SetFill 1:000000|BeginShape s|SetFill 1:0000FF|BeginShape -|"
            "SetFill 0:000000|BeginShape -|SetFill 2:000000|BeginShape -");
}

TEST(SvgParser, CdataSheetsApplyClassListsToLaterElements)
{
  const SvgRecorder r =
      WalkSvgText(Svg("<rect class=\"a\"/><style><![CDATA[.a{stroke:#abc}\n.b{stroke-width:3mm}]]></style>"
                      "<rect class=\"a b\"/><rect class=\"b\" stroke-width=\"9\"/>"));
  EXPECT_EQ(r.Only("SetStroke,SetStrokeWidth"),
            "SetStroke 0:000000|SetStrokeWidth 1u8|SetStroke 1:AABBCC|SetStrokeWidth 3u4|SetStrokeWidth 3u4");
}

TEST(SvgParser, PropertyValues)
{
  const SvgRecorder r =
      WalkSvgText(Svg("<g fill=\"#12345678\"/><g fill=\"rgb(100%, 0%, 50%)\"/><g fill=\"Red\"/><g fill=\"Red \"/>"
                      "<g font-weight=\"950\" stroke-dasharray=\"5 3 2\" opacity=\"50%\"/><g font-weight=\"350\"/>"));
  EXPECT_EQ(r.Only("SetFill"), "SetFill 1:000000|SetFill 1:123456|SetFill 1:FF007F|SetFill 1:FF0000|SetFill 1:000000");
  EXPECT_EQ(r.Only("SetFontWeight"), "SetFontWeight 400|SetFontWeight 900|SetFontWeight 350");
  EXPECT_EQ(r.Only("SetDashArray"), "SetDashArray|SetDashArray 5 3 2 5 3 2");
  EXPECT_EQ(r.Only("SetOpacity"),
            "SetOpacity 1|SetOpacity 1|SetOpacity 1|SetOpacity 1|SetOpacity 1|"
            "SetOpacity 0.5|SetOpacity 1");
}

// The CSS colour forms that other programs write beside SVG 1.1's, in the colours rsvg-convert
// draws them (an alpha is not kept); "transparent" paints nothing, and an hsl() without its
// percent signs is no colour: the element gives no fill.
TEST(SvgParser, CssColourFormsGiveTheColoursRenderersDraw)
{
  const SvgRecorder r =
      WalkSvgText(Svg("<g fill=\"transparent\"/><g fill=\"hsl(120, 50%, 50%)\"/><g fill=\"hsl(240 100% 25%)\"/>"
                      "<g fill=\"hsla(360deg, 100%, 50%, 0.5)\"/><g fill=\"rgba(0, 0, 255, 0.5)\"/>"
                      "<g style=\"fill:hsl(30,100%,50%)\"/><g fill=\"hsl(30, 100, 50)\"/>"));
  EXPECT_EQ(r.Only("SetFill"),
            "SetFill 1:000000|SetFill 0:000000|SetFill 1:40BF40|SetFill 1:000080|SetFill 1:FF0000|"
            "SetFill 1:0000FF|SetFill 1:FF8000");
}

// bolder and lighter reach the walk as steps from the inherited weight, in order; a step from a
// weight the outer span gives is taken at once.
TEST(SvgParser, RelativeFontWeightsReachTheWalkAsSteps)
{
  const SvgRecorder r =
      WalkSvgText(Svg("<g font-weight=\"bolder\"/><g style=\"font-weight:lighter\"/>"
                      "<text>a<tspan font-weight=\"bolder\">b<tspan font-weight=\"lighter\">c</tspan></tspan>"
                      "<tspan font-weight=\"300\">d<tspan font-weight=\"bolder\">e</tspan></tspan></text>"));
  EXPECT_EQ(r.Only("SetFontWeight"),
            "SetFontWeight 400|SetFontWeight -1|SetFontWeight -2|SetFontWeight -1|"
            "SetFontWeight -1|SetFontWeight -2|SetFontWeight 300|SetFontWeight 400");
}

TEST(SvgParser, TextRunsAndAdjacentCharacterDataIsOneRun)
{
  const SvgRecorder r =
      WalkSvgText(Svg("<text x=\"1\" y=\"2\">A<tspan x=\"7\">B</tspan>C&amp;D\n  E<desc>no</desc></text>"));
  EXPECT_EQ(r.Only("Text"), "Text 1,2 A|Text 7,2 B|Text 1,2 C&D E");
}

TEST(SvgParser, WhiteSpaceOfTextIsTakenAsRenderersTakeIt)
{
  // Line feeds go, tabs and carriage returns are spaces, a space after a space goes (across
  // character references too), and the spaces that begin an element's text before its first
  // child element or end it after its last go; xml:space="preserve" keeps every space.
  const struct
  {
    const char* body;
    const char* runs;
  } cases[] = {
      {"<text>&#x9;&#xA;&#xD;&#x20;AB</text>", "Text 0,0 AB"},
      {"<text>  A \t\n  B  </text>", "Text 0,0 A B"},
      {"<text>A &#x20; &#x20;B</text>", "Text 0,0 A B"},
      {"<text><tspan>  In  </tspan></text>", "Text 0,0 In"},
      {"<text>A<tspan> B</tspan> <tspan>C </tspan>D</text>", "Text 0,0 A|Text 0,0 B|Text 0,0  |Text 0,0 C|Text 0,0 D"},
      {"<text><tspan>Hello </tspan><tspan>world</tspan></text>", "Text 0,0 Hello|Text 0,0 world"},
      {"<text>\n  <tspan>Mid</tspan>\n</text>", "Text 0,0 Mid"},
      {"<text>A\nB</text>", "Text 0,0 AB"},
      {"<text xml:space=\"preserve\"> A\t\nB </text>", "Text 0,0  A  B "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WalkSvgText(Svg(c.body)).Only("Text"), c.runs) << c.body;
}

TEST(SvgParser, DisplayVisibilityAndZeroRadius)
{
  const SvgRecorder r =
      WalkSvgText(Svg("<g display=\"none\" id=\"gone\"><rect width=\"1\" height=\"1\"/></g>"
                      "<rect id=\"hid\" visibility=\"hidden\" width=\"1\" height=\"1\"/><circle id=\"c0\" r=\"0\"/>"));
  EXPECT_EQ(r.Only("BeginGroup,BeginShape,Rect,Ellipse,SetVisibility,EndShape"),
            "BeginGroup -|SetVisibility 1|BeginShape hid|SetVisibility 0|EndShape|BeginShape c0|"
            "SetVisibility 1|EndShape");
}

TEST(SvgParser, ClipPathCallOrderOnAGroup)
{
  const SvgRecorder r =
      WalkSvgText(Svg("<clipPath id=\"c\"><rect width=\"1\" height=\"1\"/></clipPath>"
                      "<g id=\"g\" transform=\"translate(3)\" clip-path=\"url(#c)\"><path d=\"M0 0\"/></g>"));
  EXPECT_EQ(r.Only("PushTransform,BeginClipped,BeginGroup,BeginClipPathDef,Rect,EndClipPathDef,MoveTo,EndGroup,"
                   "EndClipped"),
            std::string("BeginGroup -|") + kIdentity +
                "|PushTransform 1,0,0,1,3,0|BeginClipped g|BeginGroup g|"
                "BeginClipPathDef c|" +
                kIdentity + "|Rect 0u8,0u8,1u8,1u8,0u8,0u8|EndClipPathDef|" + kIdentity +
                "|MoveTo 0,0|EndGroup|EndClipped|EndGroup");
}

TEST(SvgParser, HostileDocumentsEndFast)
{
  const auto start = std::chrono::steady_clock::now();
  // Deep nesting: elements below the depth cap are skipped.
  std::string deep;
  for (int i = 0; i < 300; ++i)
    deep += "<g>";
  deep += "<rect width=\"1\" height=\"1\"/>";
  for (int i = 0; i < 300; ++i)
    deep += "</g>";
  const SvgRecorder d = WalkSvgText(Svg(deep));
  EXPECT_EQ(d.Only("Rect"), "");
  size_t groups = 0;
  for (const std::string& c : d.m_calls)
    groups += c.rfind("BeginGroup", 0) == 0;
  EXPECT_EQ(groups, 256u);

  // A use bomb: every level refers to the previous one twice.
  std::string bomb = "<path id=\"a0\" d=\"M0 0\"/>";
  for (int i = 1; i <= 30; ++i)
    bomb += "<g id=\"a" + std::to_string(i) + "\"><use xlink:href=\"#a" + std::to_string(i - 1) +
            "\"/><use xlink:href=\"#a" + std::to_string(i - 1) + "\"/></g>";
  const SvgRecorder b = WalkSvgText(Svg(bomb));
  size_t moves = 0;
  for (const std::string& c : b.m_calls)
    moves += c.rfind("MoveTo", 0) == 0;
  EXPECT_GT(moves, 1000u);
  EXPECT_LE(moves, 2u * 100000u);

  // Entity expansion.
  std::string laughs = "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY l0 \"lollollollol\">";
  for (int i = 1; i <= 9; ++i)
    laughs += "<!ENTITY l" + std::to_string(i) + " \"" + [&] {
      std::string s;
      for (int k = 0; k < 10; ++k)
        s += "&l" + std::to_string(i - 1) + ";";
      return s;
    }() + "\">";
  laughs += "]><svg><text>&l9;</text></svg>";
  const SvgRecorder l = WalkSvgText(laughs);
  for (const std::string& c : l.m_calls)
    EXPECT_LT(c.size(), 4u * 1024 * 1024);

  // Reference cycles: a clip path whose content is clipped by itself (the content's clip path is
  // left out, as renderers leave it out); patterns naming each other.
  const SvgRecorder cyc =
      WalkSvgText(Svg("<clipPath id=\"c\"><rect id=\"in\" clip-path=\"url(#c)\" width=\"1\" height=\"1\"/></clipPath>"
                      "<rect id=\"out\" clip-path=\"url(#c)\" width=\"2\" height=\"2\"/>"
                      "<pattern id=\"p\" xlink:href=\"#q\"><rect width=\"1\" height=\"1\"/></pattern>"
                      "<pattern id=\"q\" xlink:href=\"#p\"><rect width=\"1\" height=\"1\"/></pattern>"));
  EXPECT_EQ(cyc.Only("BeginClipPathDef,EndClipPathDef,Rect"),
            "BeginClipPathDef c|Rect 0u8,0u8,1u8,1u8,0u8,0u8|EndClipPathDef|"
            "Rect 0u8,0u8,2u8,2u8,0u8,0u8|Rect 0u8,0u8,1u8,1u8,0u8,0u8|Rect 0u8,0u8,1u8,1u8,0u8,0u8");

  // Numbers that are not finite are refused.
  const SvgRecorder big = WalkSvgText(Svg("<path d=\"M0 0 L1e309 0 L5 5\"/><rect width=\"1e308\" height=\"inf\"/>"));
  EXPECT_EQ(big.Only("MoveTo,LineTo,Rect"), "MoveTo 0,0|Rect 0u8,0u8,1e+308u8,0u8,0u8,0u8");

  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

}  // namespace

TEST(SvgParser, ReportedShapesOfTheDrawingAreReleasedOthersKept)
{
  // After the walk the tree keeps what a later lookup could reach: the content of definitions
  // and use copies. Shapes of the drawing are gone, those with an id too (their id then finds
  // nothing); a use copy shares the context's one copy of its target's id.
  const std::string text =
      Svg("<g id=\"layer\"><path d=\"M1 1L2 2\"/><rect id=\"r\" width=\"1\" height=\"1\"/>"
          "<circle r=\"2\"/></g><defs><clipPath id=\"c\"><path d=\"M0 0L5 5\"/></clipPath>"
          "</defs><use xlink:href=\"#r\"/><line x2=\"3\"/>");
  SvgRecorder recorder;
  CDV_SvgParser parser;
  parser.SetCallbacks(&recorder);
  ASSERT_TRUE(parser.ParseMemory(text.data(), text.size()));
  EXPECT_NE(recorder.Only("MoveTo"), "");
  const SvgElement* root = parser.GetRoot();
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->m_container.m_children.size(), 4u);
  const SvgElement* layer = root->m_container.m_children[0].get();
  ASSERT_NE(layer, nullptr);
  ASSERT_EQ(layer->m_container.m_children.size(), 3u);
  EXPECT_EQ(layer->m_container.m_children[0], nullptr);
  EXPECT_EQ(layer->m_container.m_children[1], nullptr);
  EXPECT_EQ(layer->m_container.m_children[2], nullptr);
  EXPECT_EQ(CDV_SvgParser::FindElement(parser.GetContext(), "r"), nullptr);
  EXPECT_EQ(CDV_SvgParser::FindElement(parser.GetContext(), "layer"), layer);
  ASSERT_EQ(parser.GetContext()->m_ids.size(), 3u);
  const CDV_SvgIdEntry* interned = parser.GetContext()->m_ids.Find("r");
  ASSERT_NE(interned, nullptr);
  const SvgElement* defs = root->m_container.m_children[1].get();
  ASSERT_NE(defs, nullptr);
  ASSERT_EQ(defs->m_container.m_children.size(), 1u);
  ASSERT_EQ(defs->m_container.m_children[0]->m_container.m_children.size(), 1u);
  EXPECT_NE(defs->m_container.m_children[0]->m_container.m_children[0], nullptr);
  const SvgElement* use = root->m_container.m_children[2].get();
  ASSERT_NE(use, nullptr);
  ASSERT_EQ(use->m_container.m_children.size(), 1u);
  ASSERT_NE(use->m_container.m_children[0], nullptr);
  EXPECT_EQ(use->m_container.m_children[0]->m_pId, interned);
  EXPECT_STREQ(use->m_container.m_children[0]->GetId(), "r");
  EXPECT_EQ(interned->second, nullptr);
  EXPECT_EQ(root->m_container.m_children[3], nullptr);
}

// An element holds only the parts it gives: a shape no text part and, without markers, no
// marker ids; a copy made for a use shares its target's marker ids. So the record every
// element has stays small (it bounds the memory of a document of many shapes).
TEST(SvgParser, ElementsHoldOnlyThePartsTheyGive)
{
  const std::string text =
      Svg("<defs><path id=\"p\" d=\"M0 0L1 1\"/><path id=\"q\" d=\"M0 0L1 1\" marker-end=\"url(#m)\"/>"
          "<path id=\"r\" d=\"M0 0L1 1\" style=\"marker:url(#n)\"/><text id=\"t\">ab</text>"
          "<use id=\"u\" xlink:href=\"#q\"/></defs>");
  SvgRecorder recorder;
  CDV_SvgParser parser;
  parser.SetCallbacks(&recorder);
  ASSERT_TRUE(parser.ParseMemory(text.data(), text.size()));
  const SvgParseContext* ctx = parser.GetContext();
  const struct
  {
    const char* id;
    bool markers;
    const char* ends[3];
  } cases[] = {{"p", false, {"", "", ""}}, {"q", true, {"", "", "m"}}, {"r", true, {"n", "n", "n"}}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.id);
    const SvgElement* e = CDV_SvgParser::FindElement(ctx, c.id);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->m_pText, nullptr);
    EXPECT_EQ(e->m_style.m_pMarkers != nullptr, c.markers);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(e->m_style.GetMarker(i), c.ends[i]);
  }
  const SvgElement* t = CDV_SvgParser::FindElement(ctx, "t");
  ASSERT_NE(t, nullptr);
  ASSERT_NE(t->m_pText, nullptr);
  ASSERT_EQ(t->TextPart().m_runs.size(), 1u);
  EXPECT_EQ(t->TextPart().m_runs[0]->Run().m_text, "ab");
  const SvgElement* q = CDV_SvgParser::FindElement(ctx, "q");
  const SvgElement* u = CDV_SvgParser::FindElement(ctx, "u");
  ASSERT_NE(u, nullptr);
  ASSERT_EQ(u->m_container.m_children.size(), 1u);
  EXPECT_EQ(u->m_container.m_children[0]->m_style.m_pMarkers, q->m_style.m_pMarkers);
  EXPECT_LE(sizeof(SvgElement), 832u);
}

// The parts of gradients, patterns, masks, pictures and texts, as the parser keeps them for the
// walk and for later lookups by id.
TEST(SvgParser, ResourceElementsKeepTheirParts)
{
  const std::string text =
      Svg("<defs><linearGradient id=\"l\" spreadMethod=\"reflect\">"
          "<stop offset=\"0.25\" stop-color=\"#abc\" stop-opacity=\"0.5\"/><stop offset=\"1\"/></linearGradient>"
          "<radialGradient id=\"r\" cx=\"10\" gradientUnits=\"userSpaceOnUse\"/>"
          "<pattern id=\"p\" xlink:href=\"#q\" patternContentUnits=\"objectBoundingBox\" width=\"4\">"
          "<rect width=\"1\" height=\"1\"/><circle r=\"2\"/></pattern>"
          "<mask id=\"m\" width=\"50%\"/><image id=\"i\" xlink:href=\"pic.png\" width=\"3\" height=\"5\"/>"
          "<text id=\"t\" x=\"1\">ab<tspan y=\"2\">c</tspan></text><use id=\"u\" xlink:href=\"#p\"/></defs>");
  SvgRecorder recorder;
  CDV_SvgParser parser;
  parser.SetCallbacks(&recorder);
  ASSERT_TRUE(parser.ParseMemory(text.data(), text.size()));
  SvgParseContext* ctx = parser.GetContext();
  auto length = [](const CDV_SvgLength& l) {
    return std::to_string(l.m_dValue).substr(0, 5) + "u" + std::to_string(l.m_nUnit);
  };

  const SvgElement* l = CDV_SvgParser::FindElement(ctx, "l");
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->m_nKind, kDV_SvgKindGradient);
  const SvgGradient& linear = l->Gradient();
  EXPECT_EQ(linear.m_nType, 0);
  EXPECT_EQ(linear.m_nUnits, 1);
  EXPECT_EQ(linear.m_nSpread, 2);
  EXPECT_EQ(length(linear.m_coords[0]) + " " + length(linear.m_coords[2]) + " " + length(linear.m_coords[3]),
            "0.000u6 100.0u6 0.000u6");
  ASSERT_EQ(linear.m_stops.size(), 2u);
  EXPECT_EQ(linear.m_stops[0].m_color.m_nValue, 0xAABBCC);
  EXPECT_DOUBLE_EQ(linear.m_stops[0].m_dOffset, 0.25);
  EXPECT_DOUBLE_EQ(linear.m_stops[0].m_dOpacity, 0.5);
  EXPECT_DOUBLE_EQ(linear.m_stops[1].m_dOffset, 1.0);
  EXPECT_DOUBLE_EQ(linear.m_stops[1].m_dOpacity, 1.0);

  const SvgGradient& radial = CDV_SvgParser::FindElement(ctx, "r")->Gradient();
  EXPECT_EQ(radial.m_nType, 1);
  EXPECT_EQ(radial.m_nUnits, 0);
  // cx, cy, r, fx, fy: the focus follows the centre.
  EXPECT_EQ(length(radial.m_coords[0]) + " " + length(radial.m_coords[1]) + " " + length(radial.m_coords[2]) + " " +
                length(radial.m_coords[3]) + " " + length(radial.m_coords[4]),
            "10.00u8 50.00u6 50.00u6 10.00u8 50.00u6");

  const SvgElement* p = CDV_SvgParser::FindElement(ctx, "p");
  ASSERT_EQ(p->m_nKind, kDV_SvgKindPattern);
  const SvgPatternDef& pattern = p->Pattern();
  EXPECT_EQ(pattern.m_href, "#q");
  EXPECT_EQ(pattern.m_nPatternUnits, 1);
  EXPECT_EQ(pattern.m_nContentUnits, 1);
  EXPECT_EQ(length(p->m_lengths[2]), "4.000u8");
  ASSERT_NE(pattern.m_pContent, nullptr);
  EXPECT_EQ(pattern.m_pContent->m_nKind, kDV_SvgKindGroup);
  ASSERT_EQ(pattern.m_pContent->m_container.m_children.size(), 2u);
  EXPECT_EQ(pattern.m_pContent->m_container.m_children[1]->m_nKind, kDV_SvgKindCircle);

  const SvgElement* m = CDV_SvgParser::FindElement(ctx, "m");
  EXPECT_EQ(length(m->m_lengths[0]) + " " + length(m->m_lengths[1]) + " " + length(m->m_lengths[2]) + " " +
                length(m->m_lengths[3]),
            "-10.0u6 -10.0u6 50.00u6 120.0u6");

  const SvgElement* i = CDV_SvgParser::FindElement(ctx, "i");
  ASSERT_EQ(i->m_nKind, kDV_SvgKindImage);
  EXPECT_EQ(i->Picture().m_href, "pic.png");
  EXPECT_EQ(length(i->m_lengths[2]) + " " + length(i->m_lengths[3]), "3.000u8 5.000u8");
  EXPECT_TRUE(i->Picture().m_pixels.empty());  // decoded only when walked

  const SvgElement* t = CDV_SvgParser::FindElement(ctx, "t");
  ASSERT_EQ(t->TextPart().m_runs.size(), 2u);
  const SvgElement& first = *t->TextPart().m_runs[0];
  const SvgElement& span = *t->TextPart().m_runs[1];
  EXPECT_EQ(first.m_nKind, kDV_SvgKindRun);
  EXPECT_EQ(first.Run().m_text, "ab");
  EXPECT_EQ(first.Run().m_nPositionFlags, 0);
  EXPECT_EQ(span.Run().m_text, "c");
  EXPECT_EQ(span.Run().m_nPositionFlags, 2);
  EXPECT_EQ(length(span.m_lengths[1]), "2.000u8");

  // The copy a use makes of the pattern has its own content group with the same children.
  const SvgElement* u = CDV_SvgParser::FindElement(ctx, "u");
  ASSERT_EQ(u->m_container.m_children.size(), 1u);
  const SvgElement& copy = *u->m_container.m_children[0];
  EXPECT_EQ(copy.Pattern().m_href, "#q");
  EXPECT_EQ(copy.Pattern().m_nContentUnits, 1);
  ASSERT_NE(copy.Pattern().m_pContent, nullptr);
  EXPECT_NE(copy.Pattern().m_pContent.get(), pattern.m_pContent.get());
  EXPECT_EQ(copy.Pattern().m_pContent->m_container.m_children.size(), 2u);
}

}  // namespace svg_parser_test
