// A text laid along a path imports as the program's text on a path: one group of the text and a
// copy of the path's outline (the path's own transform applied), the text bound to that outline
// at its start; the outline shows only where the file draws the path. What the layout along a
// path cannot hold is counted for the user.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/CDV_VrimPathList.h"
#include "document/CDV_VrimTextHooks.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectTextOnPath.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "import/svg/SvgTextLayoutScope.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"
#include "foundation/CDV_Color.h"
#include "text/CDV_VrimObjectGroupText.h"
#include "text/CDV_VrimTextObjectRegistration.h"
#include "text/CDV_VrimTextRegistration.h"

namespace svg_text_path_test {

namespace {

class SvgTextPath : public ::testing::Test
{
protected:
  // Texts and their layouts along paths as the program makes them.
  SvgTextLayoutScope m_layout{96.0};

  std::unique_ptr<CDV_VrimObject> Import(const std::string& body, uint64_t flags = 0)
  {
    const std::string text =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "width=\"400\" height=\"300\">" +
        body + "</svg>";
    m_importer = std::make_unique<CDV_VrimObjectImporterSvg>();
    return std::unique_ptr<CDV_VrimObject>(
        m_importer->ImportFromMemory(text.data(), text.size(), kDV_SvgImportKeepPosition | flags));
  }

  std::unique_ptr<CDV_VrimObjectImporterSvg> m_importer;
};

// The characters of a text's glyphs.
std::string Characters(CDV_VrimObject* text)
{
  std::string out;
  for (int64_t i = 0; i < text->GetChildCount(); ++i)
    out += static_cast<char>(GetTextHooks().getGlyphCharacter(text->GetChild(i)));
  return out;
}

// The anchor points of an object's own outline.
std::vector<std::pair<double, double>> Anchors(CDV_VrimObject* shape)
{
  std::vector<std::pair<double, double>> points;
  CDV_VrimPathList& list = shape->GetOwnPathList();
  for (int64_t i = 0; i < list.GetSubpathCount(); ++i)
    for (const CDV_VrimPathPoint* p : list.GetSubpath(i)->m_vecPoints)
      if (p->IsAnchor())
        points.emplace_back(p->m_dX, p->m_dY);
  return points;
}

}  // namespace

TEST_F(SvgTextPath, ATextOnAPathIsOneGroupOfTheTextAndThePathsOutline)
{
  // The path of the definitions moved and scaled by its own transform; the text starts 30
  // units along it.
  std::unique_ptr<CDV_VrimObject> result = Import(
      "<defs><path id=\"guide\" d=\"M10 50 L110 50 L110 100\" transform=\"translate(5 7) scale(2)\"/></defs>"
      "<text font-family=\"DejaVu Sans\" font-size=\"20\" fill=\"#c00000\"><textPath xlink:href=\"#guide\" "
      "startOffset=\"30\">Hi there</textPath></text>");
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->GetChildCount(), 1);
  CDV_VrimObject* group = result->GetChild(0);
  EXPECT_EQ(group->m_nKind, kVrimKindTextOnPath);
  EXPECT_STREQ(group->m_strName.GetBuffer(), kVrimTextPathGroupName);
  CDV_VrimObject* text = CDV_VrimObjectGroupPath::GetTextMember(group);
  CDV_VrimObject* path = CDV_VrimObjectGroupPath::GetPathMember(group);
  ASSERT_NE(text, nullptr);
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(GetObjectHooks().getTextMode(text), 2);
  EXPECT_EQ(Characters(text), "Hi there");
  EXPECT_EQ(Anchors(path), (std::vector<std::pair<double, double>>{{25, 107}, {225, 107}, {225, 207}}));
  // Bound to the outline at its start: the first glyph's ink stands 30 units along it.
  auto* pathText = dynamic_cast<CDV_VrimObjectGroupText*>(text);
  ASSERT_NE(pathText, nullptr);
  EXPECT_EQ(pathText->GetPathObject(), path->Rare().m_pPathObject);
  EXPECT_DOUBLE_EQ(GetTextHooks().getPathOffset(text), 30.0);
  const CDV_Box2d first = text->GetChild(0)->GetBounds();
  EXPECT_GT(first.minX, 25.0 + 30.0 - 1.0);
  EXPECT_LT(first.minX, 25.0 + 30.0 + 4.0);
  EXPECT_LT(first.maxY, 107.5);
  // The fill of the text, and a path of the definitions shows nothing of itself.
  CDV_Color fill;
  text->GetFillColor(fill);
  double red = 0, green = 0, blue = 0;
  fill.GetRGB(red, green, blue);
  EXPECT_NEAR(red, 192.0 / 255.0, 1e-9);
  EXPECT_EQ(green, 0.0);
  EXPECT_EQ(blue, 0.0);
  EXPECT_FALSE(path->IsVisible());
  EXPECT_TRUE(m_importer->m_vLeftOut.empty());
}

TEST_F(SvgTextPath, ADrawnPathStaysAShapeAndItsGuideShows)
{
  std::unique_ptr<CDV_VrimObject> result = Import(
      "<path id=\"guide\" d=\"M10 100 L310 100\" fill=\"none\" stroke=\"#000\"/>"
      "<text font-size=\"20\"><textPath href=\"#guide\" startOffset=\"50%\">On it</textPath></text>");
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->GetChildCount(), 2);
  EXPECT_EQ(result->GetChild(0)->m_nKind, kVrimKindShape);
  EXPECT_EQ(Anchors(result->GetChild(0)), (std::vector<std::pair<double, double>>{{10, 100}, {310, 100}}));
  CDV_VrimObject* group = result->GetChild(1);
  ASSERT_EQ(group->m_nKind, kVrimKindTextOnPath);
  CDV_VrimObject* text = CDV_VrimObjectGroupPath::GetTextMember(group);
  CDV_VrimObject* path = CDV_VrimObjectGroupPath::GetPathMember(group);
  ASSERT_NE(text, nullptr);
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(Characters(text), "On it");
  EXPECT_TRUE(path->IsVisible());
  // Half of the path's 300 units.
  EXPECT_DOUBLE_EQ(GetTextHooks().getPathOffset(text), 150.0);
}

// What the layout along a path cannot hold is counted; the text is still laid along the path.
TEST_F(SvgTextPath, WhatTheLayoutCannotHoldIsCounted)
{
  const struct
  {
    const char* textPath;
    const char* leftOut;  // "" for nothing
  } cases[] = {
      {"<textPath href=\"#p\">Ab</textPath>", ""},
      {"<textPath href=\"#p\" method=\"stretch\">Ab</textPath>", "1 text on a path"},
      {"<textPath href=\"#p\" side=\"right\">Ab</textPath>", "1 text on a path"},
      {"<textPath href=\"#p\" spacing=\"auto\">Ab</textPath>", "1 text on a path"},
      {"<textPath href=\"#p\" path=\"M0 0 L50 0\">Ab</textPath>", "1 text on a path"},
      {"<textPath href=\"#p\">A<tspan dy=\"5\">b</tspan></textPath>", "1 text on a path"},
      {"<textPath href=\"#p\">A<tspan rotate=\"0 30\">b</tspan></textPath>", "1 text on a path"},
      {"<textPath href=\"#p\">A<tspan baseline-shift=\"super\">b</tspan></textPath>", "1 text on a path"},
      // What the layout along the path holds: dx shifts along it, dy lists of nothing, letter
      // spacing.
      {"<textPath href=\"#p\"><tspan dx=\"0 4\" dy=\"0 0\" style=\"letter-spacing:2\">Ab</tspan></textPath>", ""},
  };
  for (const auto& c : cases)
  {
    std::unique_ptr<CDV_VrimObject> result =
        Import(std::string("<defs><path id=\"p\" d=\"M10 50 L300 50\"/></defs><text font-size=\"20\">") + c.textPath +
               "</text>");
    ASSERT_NE(result, nullptr) << c.textPath;
    ASSERT_EQ(result->GetChildCount(), 1) << c.textPath;
    CDV_VrimObject* text = CDV_VrimObjectGroupPath::GetTextMember(result->GetChild(0));
    ASSERT_NE(text, nullptr) << c.textPath;
    EXPECT_EQ(Characters(text), "Ab") << c.textPath;
    EXPECT_EQ(m_importer->m_vLeftOut, *c.leftOut ? std::vector<std::string>{c.leftOut} : std::vector<std::string>())
        << c.textPath;
  }
}

// Read at 72 units an inch the drawing grows by 4/3 into the document: the path, the start and
// the glyphs alike.
TEST_F(SvgTextPath, TheStartAndTheGlyphsTakeTheDocumentsScale)
{
  const std::string body =
      "<defs><path id=\"p\" d=\"M30 60 L330 60\"/></defs><text font-size=\"24\">"
      "<textPath href=\"#p\" startOffset=\"30\">M</textPath></text>";
  std::unique_ptr<CDV_VrimObject> at96 = Import(body, kDV_SvgImportAt96);
  std::unique_ptr<CDV_VrimObject> at72 = Import(body, kDV_SvgImportAt72);
  ASSERT_NE(at96, nullptr);
  ASSERT_NE(at72, nullptr);
  CDV_VrimObject* text96 = CDV_VrimObjectGroupPath::GetTextMember(at96->GetChild(0));
  CDV_VrimObject* text72 = CDV_VrimObjectGroupPath::GetTextMember(at72->GetChild(0));
  CDV_VrimObject* path72 = CDV_VrimObjectGroupPath::GetPathMember(at72->GetChild(0));
  ASSERT_NE(text96, nullptr);
  ASSERT_NE(text72, nullptr);
  ASSERT_NE(path72, nullptr);
  EXPECT_EQ(Anchors(path72), (std::vector<std::pair<double, double>>{{40, 80}, {440, 80}}));
  EXPECT_DOUBLE_EQ(GetTextHooks().getPathOffset(text96), 30.0);
  EXPECT_DOUBLE_EQ(GetTextHooks().getPathOffset(text72), 40.0);
  const CDV_Box2d glyph96 = text96->GetChild(0)->GetBounds();
  const CDV_Box2d glyph72 = text72->GetChild(0)->GetBounds();
  EXPECT_NEAR((glyph72.maxY - glyph72.minY) / (glyph96.maxY - glyph96.minY), 4.0 / 3.0, 1e-6);
}

// A path of two subpaths carries the text along its first; a reference that finds no path draws
// nothing. Both are counted.
TEST_F(SvgTextPath, ASecondSubpathAndAMissingPathAreCounted)
{
  std::unique_ptr<CDV_VrimObject> result = Import(
      "<defs><path id=\"two\" d=\"M10 50 L200 50 M10 90 L200 90\"/></defs><text font-size=\"20\">"
      "<textPath href=\"#two\">On one</textPath><textPath href=\"#missing\">None</textPath></text>");
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->GetChildCount(), 1);
  CDV_VrimObject* group = result->GetChild(0);
  CDV_VrimObject* text = CDV_VrimObjectGroupPath::GetTextMember(group);
  CDV_VrimObject* path = CDV_VrimObjectGroupPath::GetPathMember(group);
  ASSERT_NE(text, nullptr);
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(Characters(text), "On one");
  EXPECT_EQ(Anchors(path), (std::vector<std::pair<double, double>>{{10, 50}, {200, 50}}));
  EXPECT_EQ(m_importer->m_vLeftOut, std::vector<std::string>{"2 texts on a path"});
}

}  // namespace svg_text_path_test
