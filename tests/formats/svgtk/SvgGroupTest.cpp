// Groups, defs and gradients.
#include <gtest/gtest.h>

#include "SvgTestSupport.h"
#include "formats/svgtk/CDV_SvgGradient.h"
#include "formats/svgtk/CDV_SvgGroup.h"
#include "formats/svgtk/CDV_SvgHeader.h"
#include "formats/svgtk/CDV_SvgPath.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"

namespace svg_group_test {

using namespace svgtk;

// An id has to differ only from those of the enclosing groups. The innermost "A" finds both A and
// A_1 taken and becomes A_2, while the sibling may use A_1 again because the first one is already
// closed. An empty id follows the same rule and gives "_1".
TEST(SvgGroup, NestedGroupsGetUniqueIdsSiblingsKeepTheirs)
{
  CDV_SvgGroup outer("A");
  auto* inner = new CDV_SvgGroup("A");
  auto* innermost = new CDV_SvgGroup("A");
  inner->AddChild(innermost);
  outer.AddChild(inner);
  outer.AddChild(new CDV_SvgGroup("A"));
  auto* unnamed = new CDV_SvgGroup;
  unnamed->AddChild(new CDV_SvgGroup);
  outer.AddChild(unnamed);
  EXPECT_EQ(svgtest::Written(outer),
            "<g id=\"A\">\n"
            "<g id=\"A_1\">\n<g id=\"A_2\">\n</g>\n</g>\n"
            "<g id=\"A_1\">\n</g>\n"
            "<g id=\"\">\n<g id=\"_1\">\n</g>\n</g>\n"
            "</g>\n");
  // Writing again starts from the same state.
  EXPECT_EQ(svgtest::Written(outer).substr(0, 24), "<g id=\"A\">\n<g id=\"A_1\">\n");
}

TEST(SvgGroup, WritesReferencesAndEscapedId)
{
  CDV_SvgClipPath clip;
  CDV_SvgMask mask;
  CDV_SvgGroup group("a<b");
  group.SetClipPath(&clip);
  group.SetMask(&mask);
  auto* path = new CDV_SvgPath;
  path->AddCommand(new CDV_SvgPathCommandMoveTo(true, 1, 1));
  group.AddChild(path);
  // The id is escaped and the two references come after it. Their numbers are read from the
  // objects because they depend on what was created before.
  EXPECT_EQ(svgtest::Written(group), "<g id=\"a&lt;b\" clip-path=\"url(#" + clip.m_Id +
                                         ")\" mask=\"url(#" + mask.m_Id +
                                         ")\">\n<path d=\"M 1 1 \"/>\n</g>\n");

  CDV_SvgDefs defs;
  auto* child = new CDV_SvgClipPath;
  defs.AddChild(child);
  EXPECT_EQ(svgtest::Written(defs),
            "<defs>\n<clipPath id=\"" + child->m_Id + "\">\n</clipPath>\n</defs>\n");
}

TEST(SvgGradient, WritesLinearAndRadialWithStopsOnOneLine)
{
  CDV_SvgGradient linear;
  linear.m_nNumber = 2;
  linear.m_dX1 = 0;
  linear.m_dY1 = 0.5;
  linear.m_dX2 = 100;
  linear.m_dY2 = 0.5;
  // The arguments are colour, offset and opacity. Red is the low byte of the colour, so 0x0000FF
  // becomes rgb(255,0,0) and 0xFF8000 becomes rgb(0,128,255).
  linear.AddStop(0x0000FF, 0, 1);
  linear.AddStop(0xFF8000, 1, 0.25);
  EXPECT_EQ(svgtest::Written(linear),
            "<linearGradient id=\"grad2\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0.5\" "
            "x2=\"100\" y2=\"0.5\"><stop offset=\"0\" style=\"stop-color:rgb(255,0,0);"
            "stop-opacity:1\" /><stop offset=\"1\" style=\"stop-color:rgb(0,128,255);"
            "stop-opacity:0.25\" /></linearGradient>");

  CDV_SvgGradient radial(CDV_SvgGradient::kRadial);
  radial.m_nNumber = 1;
  radial.m_dCx = 5;
  radial.m_dCy = 6;
  radial.m_dR = 2.5;
  // Without stops the element still gets separate opening and closing tags. No line break follows
  // a gradient.
  EXPECT_EQ(svgtest::Written(radial),
            "<radialGradient id=\"grad1\" gradientUnits=\"userSpaceOnUse\" cx=\"5\" cy=\"6\" "
            "r=\"2.5\"></radialGradient>");
}

TEST(SvgGradient, WriterNumbersAndWritesRegisteredGradients)
{
  vrimtest::TempDir dir;
  CDV_SvgWriter writer;
  auto* first = new CDV_SvgGradient;
  auto* second = new CDV_SvgGradient(CDV_SvgGradient::kRadial);
  // Registering gives the number at once, before any file is open.
  writer.RegisterGradient(first);
  writer.RegisterGradient(second);
  EXPECT_EQ(first->m_nNumber, 1);
  EXPECT_EQ(second->m_nNumber, 2);

  CDV_SvgHeader header;
  header.m_nFlags = 0x10;
  // Open writes the two gradients registered so far right after the svg tag, as the expected text
  // shows.
  ASSERT_TRUE(writer.Open(CDV_Path(dir.File("a.svg")), &header, true));
  auto* third = new CDV_SvgGradient;
  writer.RegisterGradient(third);
  EXPECT_EQ(third->m_nNumber, 1);  // numbering starts again with every file
  // Open restarts the numbering but keeps the list, so the two earlier gradients are still in it.
  EXPECT_EQ(writer.GetGradients().size(), 3u);
  auto* path = new CDV_SvgPath;
  path->AddCommand(new CDV_SvgPathCommandMoveTo(true, 0, 0));
  EmitSvgObject(&writer, path);
  // The file must be closed before it is read, since the closing svg tag is part of the expected
  // text.
  ASSERT_TRUE(writer.Close());

  std::string text = vrimtest::ReadBytes(dir.File("a.svg"));
  const std::string expected =
      "viewBox=\"0 0 500 500\" xml:space=\"preserve\">\n"
      "<linearGradient id=\"grad1\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"0\" "
      "y2=\"0\"></linearGradient><radialGradient id=\"grad2\" gradientUnits=\"userSpaceOnUse\" "
      "cx=\"0\" cy=\"0\" r=\"0\"></radialGradient><path d=\"M 0 0 \"/>\n\n</svg>";
  // Guards the subtraction below, which would wrap around if the file were shorter than the
  // expected ending.
  ASSERT_GT(text.size(), expected.size());
  EXPECT_EQ(text.substr(text.size() - expected.size()), expected);
  EXPECT_TRUE(svgtest::ParseXml(text).ok);
}

}  // namespace svg_group_test
