// The faces of text runs by weight and slant in families of several faces: the face fontconfig
// matches (the one renderers over fontconfig draw), its glyph outlines those of that face asked
// for by name, and a face with CFF outlines taken over its Type 1 copy.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>

#include "document/objects/CDV_VrimObject.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/CDV_VrimObjectGroupText.h"
#include "text/CDV_VrimPlatformFont.h"
#include "text/CDV_VrimTextObjectRegistration.h"
#include "TextTestFonts.h"

namespace text_run_face_test {

namespace {

struct FaceCase
{
  const char* family;
  int weight;
  int slant;  // 0 upright, 1 italic, 2 oblique
  const char* face;
};

// The faces the fixture holds: DejaVu Sans ExtraLight, Book, Bold, Oblique, Bold Oblique; URW
// Bookman Light and Demi. A weight takes the nearest face; the slant counts before the weight.
const FaceCase kFaces[] = {
    {"DejaVu Sans", 100, 0, "DejaVu Sans ExtraLight"},
    {"DejaVu Sans", 200, 0, "DejaVu Sans ExtraLight"},
    {"DejaVu Sans", 300, 0, "DejaVu Sans ExtraLight"},
    {"DejaVu Sans", 400, 0, "DejaVu Sans"},
    {"DejaVu Sans", 500, 0, "DejaVu Sans"},
    {"DejaVu Sans", 600, 0, "DejaVu Sans Bold"},
    {"DejaVu Sans", 700, 0, "DejaVu Sans Bold"},
    {"DejaVu Sans", 800, 0, "DejaVu Sans Bold"},
    {"DejaVu Sans", 900, 0, "DejaVu Sans Bold"},
    {"DejaVu Sans", 400, 1, "DejaVu Sans Oblique"},
    {"DejaVu Sans", 400, 2, "DejaVu Sans Oblique"},
    {"DejaVu Sans", 100, 1, "DejaVu Sans Oblique"},
    {"DejaVu Sans", 700, 1, "DejaVu Sans Bold Oblique"},
    {"DejaVu Sans", 900, 2, "DejaVu Sans Bold Oblique"},
    {"'DejaVu Sans', serif", 700, 0, "DejaVu Sans Bold"},
    {"No Such Family, DejaVu Sans", 200, 0, "DejaVu Sans ExtraLight"},
    // The CFF faces of URW Bookman carry their PostScript names as their full names.
    {"URW Bookman", 300, 0, "URWBookman-Light"},
    {"URW Bookman", 400, 0, "URWBookman-Light"},
    {"URW Bookman", 600, 0, "URWBookman-Demi"},
    {"URW Bookman", 900, 0, "URWBookman-Demi"},
};

void PrintTo(const FaceCase& c, std::ostream* out)
{
  *out << c.family << " " << c.weight << " slant " << c.slant;
}

class TextRunFace : public testing::TestWithParam<FaceCase>
{
protected:
  void SetUp() override
  {
    if (vrimtest::UseFaceTestFonts().empty())
      GTEST_SKIP() << "the fonts of the fixture are not installed";
  }
  void TearDown() override { vrimtest::UseTextTestFonts(); }
};

std::string CaseName(const testing::TestParamInfo<FaceCase>& info)
{
  std::string name = std::string(info.param.face) + "_" + std::to_string(info.param.weight) + "_" +
                     std::to_string(info.param.slant) + "_" + std::to_string(info.index);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)))
      c = '_';
  return name;
}

}  // namespace

TEST_P(TextRunFace, TheRunIsDrawnInTheMatchedFace)
{
  const FaceCase& c = GetParam();
  CDV_VrimFont font;
  ASSERT_TRUE(MakeVrimFontForFace(c.family, SDV_VrimRunFace{c.weight, c.slant}, font));
  EXPECT_EQ(std::string(font.GetName().GetBuffer()), c.face);

  // The glyphs are those of the face asked for by its name: the same outlines, the same advance.
  std::unique_ptr<CDV_VrimObject> run(NewVrimTextRun("Hag", c.family, SDV_VrimRunFace{c.weight, c.slant}, 96.0));
  CDV_VrimFont named;
  ASSERT_TRUE(MakeVrimFontNamed(c.face, named));
  std::unique_ptr<CDV_VrimObject> reference(NewVrimTextInFont("Hag", named, 1.0));
  auto* text = dynamic_cast<CDV_VrimObjectGroupText*>(run.get());
  auto* expected = dynamic_cast<CDV_VrimObjectGroupText*>(reference.get());
  ASSERT_NE(text, nullptr);
  ASSERT_NE(expected, nullptr);
  ASSERT_EQ(text->GetChildCount(), 3);
  ASSERT_EQ(expected->GetChildCount(), 3);
  EXPECT_DOUBLE_EQ(text->GetTotalAdvance(), expected->GetTotalAdvance());
  for (int64_t i = 0; i < 3; ++i)
  {
    const CDV_Box2d a = text->GetChild(i)->GetBounds();
    const CDV_Box2d b = expected->GetChild(i)->GetBounds();
    EXPECT_GT(a.maxX - a.minX, 0.0) << "glyph " << i << " has no outline";
    EXPECT_NEAR(a.minX, b.minX, 1e-9) << "glyph " << i;
    EXPECT_NEAR(a.minY, b.minY, 1e-9) << "glyph " << i;
    EXPECT_NEAR(a.maxX, b.maxX, 1e-9) << "glyph " << i;
    EXPECT_NEAR(a.maxY, b.maxY, 1e-9) << "glyph " << i;
  }
  // A face that also has a Type 1 copy is read from its CFF outlines.
  if (CDV_VrimPlatformFont* platform = font.GetPlatformFont())
    EXPECT_TRUE(platform->GetInfo().scalable) << platform->GetInfo().file;
}

INSTANTIATE_TEST_SUITE_P(Faces, TextRunFace, testing::ValuesIn(kFaces), CaseName);

// The full name of a Type 1 copy ("URW Bookman Light") finds the face with CFF outlines: the Type
// 1 file outlines nothing.
TEST(TextRunFaceNames, TheNameOfAType1CopyGivesTheFaceWithCffOutlines)
{
  if (vrimtest::UseFaceTestFonts().empty())
    GTEST_SKIP() << "the fonts of the fixture are not installed";
  CDV_VrimFont font;
  const bool found = MakeVrimFontNamed("URW Bookman Light", font);
  std::unique_ptr<CDV_VrimObject> run(found ? NewVrimTextInFont("Hag", font, 1.0) : nullptr);
  CDV_VrimPlatformFont* platform = font.GetPlatformFont();
  const std::string file = platform ? platform->GetInfo().file : std::string();
  vrimtest::UseTextTestFonts();
  ASSERT_TRUE(found);
  EXPECT_EQ(file.substr(file.size() - 4), ".otf");
  auto* text = dynamic_cast<CDV_VrimObjectGroupText*>(run.get());
  ASSERT_NE(text, nullptr);
  ASSERT_EQ(text->GetChildCount(), 3);
  for (int64_t i = 0; i < 3; ++i)
  {
    const CDV_Box2d b = text->GetChild(i)->GetBounds();
    EXPECT_GT(b.maxX - b.minX, 0.0) << "glyph " << i << " has no outline";
  }
}

}  // namespace text_run_face_test
