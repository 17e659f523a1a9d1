// Absurd numbers in project files through File > Open in the running program: a project saved by
// the program in each of its formats, with an inch square and a second square, has one number of
// the second square's made infinite, not a number or far too large (a point, the placement, the
// scale that sizes it, the stroke width). Opened, the second square is left out and the message
// names the file; the inch square comes in exactly as saved, and saving the project again writes
// no "nan" or "inf". A file whose every object is absurd opens as its page without objects and
// says so; File > Import of such a project into the open one keeps what was on the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DesignFixture.h"
#include "UiTestSupport.h"
#include "support/TestSupport.h"
#include "workspace/CDV_VrimWorkspaceShell.h"

namespace project_absurd_numbers_test {

namespace {

// Which number of the second square a case makes absurd.
enum class EDV_Number
{
  Point,      // the x of its first point
  Placement,  // the transform's horizontal move
  Scale,      // the transform's horizontal scale, which sizes it
  Stroke,     // its stroke width
};

const char* Name(EDV_Number number)
{
  switch (number)
  {
    case EDV_Number::Point: return "point";
    case EDV_Number::Placement: return "placement";
    case EDV_Number::Scale: return "scale";
    case EDV_Number::Stroke: return "stroke width";
  }
  return "";
}

// The value of the attribute that the last occurrence of `key` (up to its opening quote) begins,
// replaced by `value`; false when there is none.
bool ReplaceLastAttribute(std::string& text, const std::string& key, const std::string& value)
{
  const size_t at = text.rfind(key);
  if (at == std::string::npos)
    return false;
  const size_t begin = at + key.size();
  const size_t end = text.find('"', begin);
  text.replace(begin, end - begin, value);
  return true;
}

// The file's text with the number of its last object made `value`: the formats with packed
// point texts ("pts") write the first point as "Mp:x,y"; version 2 as a "pt" element.
bool MakeAbsurd(std::string& text, EDV_Number number, const std::string& value)
{
  switch (number)
  {
    case EDV_Number::Point: {
      const size_t at = text.rfind("Mp:");
      if (at != std::string::npos)
      {
        const size_t comma = text.find(',', at);
        text.replace(at + 3, comma - at - 3, value);
        return true;
      }
      return ReplaceLastAttribute(text, "<pt i=\"1\" x=\"", value);
    }
    case EDV_Number::Placement: return ReplaceLastAttribute(text, " g=\"", value);
    case EDV_Number::Scale: return ReplaceLastAttribute(text, "<transform a=\"", value);
    case EDV_Number::Stroke: return ReplaceLastAttribute(text, " stroke_width=\"", value);
  }
  return false;
}

// The saved inch square as the file describes it: from its transform to the end of the first
// object list.
std::string FirstSquare(const std::string& text)
{
  const size_t begin = text.find("<transform");
  const size_t end = text.find("</objects>", begin);
  return begin == std::string::npos || end == std::string::npos ? std::string() : text.substr(begin, end - begin);
}

struct SDV_Format
{
  const char* extension;  // of the saved file
  const char* openAs;     // of the opened file (a format the program reads but does not write)
  bool stroke;            // whether the format keeps the stroke width
};

const SDV_Format kFormats[] = {
    {"jurn6", "jurn6", true}, {"jurn6", "jurn7", true},  {"jurn5", "jurn5", true},  {"sstate", "sstate", true},
    {"jurn4", "jurn4", true}, {"jurn3", "jurn3", false}, {"jurn2", "jurn2", false},
};

const char* const kValues[] = {"nan", "inf", "1e300", "-1e300", "1e400", "-1e400"};

class ProjectAbsurdNumbers : public apptest::AlertingDesignFixture
{
protected:
  int64_t Objects() { return Page()->GetRoot()->GetChildCount(); }
  // The shape of the page's first object (the object itself, or the first shape inside it).
  CDV_VrimObject* FirstShape()
  {
    CDV_VrimObject* object = Page()->GetRoot()->GetChild(0);
    while (object->GetChildCount() > 0)
      object = object->GetChild(0);
    return object;
  }
  // An SVG square an inch wide imported at (x, 1) inches.
  void ImportSquare(const std::string& name, int x)
  {
    const std::string svg = m_dir.File(name);
    ASSERT_TRUE(
        vrimtest::WriteBytes(svg, "<svg xmlns='http://www.w3.org/2000/svg'><rect x='" + std::to_string(x * 96) +
                                      "' y='96' width='96' height='96' stroke='black' stroke-width='2'/></svg>"));
    const int64_t before = Objects();
    m_panels.answers.push_back(svg);
    ASSERT_TRUE(Choose("mImp"));
    ASSERT_TRUE(uitest::RunUntil([&] { return Objects() == before + 1; }));
    uitest::Flush();
  }
  void Close()
  {
    Press(Qt::Key_W, Qt::ControlModifier);
    ASSERT_TRUE(uitest::RunUntil([&] { return Workspace()->GetDocument() == nullptr; }));
  }
  // File > Open of the file, until it shows (what the opening says is said by then).
  void Open(const std::string& file)
  {
    m_presenter.m_vMessages.clear();
    m_panels.answers.push_back(file);
    ASSERT_TRUE(Choose("open"));
    ASSERT_TRUE(uitest::RunUntil([&] { return Workspace()->GetDocument() != nullptr; }))
        << (m_presenter.m_vMessages.empty() ? "" : m_presenter.m_vMessages[0]);
    uitest::Flush();
  }
  vrimtest::TempDir m_dir;
};

}  // namespace

TEST_F(ProjectAbsurdNumbers, FileOpenLeavesOutTheAbsurdObjectNamingTheFileAndKeepsTheSquareExactly)
{
  ImportSquare("inch.svg", 1);
  ImportSquare("other.svg", 4);
  std::vector<std::string> saved;
  for (const SDV_Format& format : kFormats)
  {
    const std::string file = m_dir.File(std::string("base-") + format.openAs + "." + format.extension);
    SaveAs(file, true);
    saved.push_back(vrimtest::ReadBytes(file));
  }
  Close();

  int number = 0;
  for (size_t f = 0; f < std::size(kFormats); ++f)
  {
    const SDV_Format& format = kFormats[f];
    // The sound project, opened as it was saved: the inch square is what every case keeps.
    const std::string base = m_dir.File(std::string("sound.") + format.openAs);
    ASSERT_TRUE(vrimtest::WriteBytes(base, saved[f]));
    Open(base);
    ASSERT_TRUE(m_presenter.m_vMessages.empty()) << m_presenter.m_vMessages.front();
    ASSERT_EQ(Objects(), 2) << format.openAs;
    const CDV_Box2d square = FirstShape()->GetBounds();
    const CDV_Box2d inches = Inches(FirstShape());
    EXPECT_NEAR(inches.maxX - inches.minX, 1.0, 1e-9) << format.openAs;
    EXPECT_NEAR(inches.maxY - inches.minY, 1.0, 1e-9);
    Close();

    for (const EDV_Number what : {EDV_Number::Point, EDV_Number::Placement, EDV_Number::Scale, EDV_Number::Stroke})
    {
      if (what == EDV_Number::Stroke && !format.stroke)
        continue;
      for (size_t v = 0; v < std::size(kValues); ++v)
      {
        // Every value in the newest format, one of them in turn in each of the others.
        if (f > 0 && v != (static_cast<size_t>(what) + f) % std::size(kValues))
          continue;
        const std::string name = "absurd" + std::to_string(++number) + "." + format.openAs;
        SCOPED_TRACE(name + ": " + Name(what) + " " + kValues[v]);
        std::string text = saved[f];
        ASSERT_TRUE(MakeAbsurd(text, what, kValues[v]));
        ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File(name), text));

        Open(m_dir.File(name));
        ASSERT_EQ(m_presenter.m_vMessages.size(), 1u);
        EXPECT_EQ(m_presenter.m_vMessages[0],
                  "The file \"" + name + "\" was imported without 1 object with coordinates out of range.");
        ASSERT_EQ(Objects(), 1);
        const CDV_Box2d box = FirstShape()->GetBounds();
        EXPECT_EQ(box.minX, square.minX);
        EXPECT_EQ(box.minY, square.minY);
        EXPECT_EQ(box.maxX, square.maxX);
        EXPECT_EQ(box.maxY, square.maxY);

        const std::string again = m_dir.File("again" + std::to_string(number) + "." + format.extension);
        SaveAs(again, true);
        const std::string bytes = vrimtest::ReadBytes(again);
        const size_t at = vrimtest::FindNonFiniteWord(bytes);
        EXPECT_EQ(at, std::string::npos) << bytes.substr(at == std::string::npos ? 0 : (at > 40 ? at - 40 : 0), 80);
        EXPECT_EQ(FirstSquare(bytes), FirstSquare(saved[f]));
        Close();
      }
    }
  }
}

TEST_F(ProjectAbsurdNumbers, AFileOfOnlyAbsurdObjectsOpensAsItsPageAndImportingItKeepsThePage)
{
  ImportSquare("inch.svg", 1);
  ImportSquare("other.svg", 4);
  const std::string file = m_dir.File("base.jurn6");
  SaveAs(file, true);
  std::string text = vrimtest::ReadBytes(file);
  // Both squares scaled by NaN.
  for (size_t at = text.find("<transform a=\"1\""); at != std::string::npos; at = text.find("<transform a=\"1\"", at))
    text.replace(at, 16, "<transform a=\"nan\"");
  const std::string absurd = m_dir.File("absurd.jurn6");
  ASSERT_TRUE(vrimtest::WriteBytes(absurd, text));
  Close();

  Open(absurd);
  ASSERT_EQ(m_presenter.m_vMessages.size(), 1u);
  EXPECT_EQ(m_presenter.m_vMessages[0],
            "The file \"absurd.jurn6\" was imported without 2 objects with coordinates out of range.");
  EXPECT_EQ(Workspace()->GetDocument()->GetPageCount(), 1);
  EXPECT_EQ(Objects(), 0);
  const std::string again = m_dir.File("again.jurn6");
  SaveAs(again, true);
  EXPECT_EQ(vrimtest::FindNonFiniteWord(vrimtest::ReadBytes(again)), std::string::npos);

  // File > Import of the project into the open one, which holds a square: the square stays, the
  // absurd objects do not come, and the message names the file.
  ImportSquare("third.svg", 1);
  m_presenter.m_vMessages.clear();
  m_panels.answers.push_back(absurd);
  ASSERT_TRUE(Choose("mImp"));
  ASSERT_TRUE(uitest::RunUntil([&] { return !m_presenter.m_vMessages.empty(); }));
  uitest::Flush();
  ASSERT_EQ(m_presenter.m_vMessages.size(), 1u);
  EXPECT_EQ(m_presenter.m_vMessages[0],
            "The file \"absurd.jurn6\" was imported without 2 objects with coordinates out of range.");
  ASSERT_EQ(Objects(), 1);
  const CDV_Box2d box = Inches(Page()->GetRoot()->GetChild(0));
  EXPECT_NEAR(box.maxX - box.minX, 1.0, 1e-9);
}

// A picture whose file is gone and whose transform is absurd: the picture is left out, and the
// opening asks for no file for it (the reader forgets what it had noted of the picture).
TEST_F(ProjectAbsurdNumbers, ALeftOutPictureIsNotAskedFor)
{
  const std::string png = WritePicture(m_dir, "pic.png", 16);
  m_panels.answers.push_back(png);
  ASSERT_TRUE(Choose("mImp"));
  ASSERT_TRUE(uitest::RunUntil([&] { return Objects() == 1; }));
  uitest::Flush();
  const std::string file = m_dir.File("picture.jurn6");
  SaveAs(file, true);
  std::string text = vrimtest::ReadBytes(file);
  // The picture's file gone, its data and working copies too, and its scale NaN.
  const size_t image = text.find("<image ");
  ASSERT_NE(image, std::string::npos);
  const size_t end = text.find('>', image);
  text.replace(image, end - image, "<image img_src2=\"/nowhere/gone.png\" img_w=\"16\" img_h=\"16\" id=\"16\"");
  const size_t transform = text.find("<transform a=\"", image);
  ASSERT_NE(transform, std::string::npos);
  text.replace(transform, text.find('"', transform + 15) - transform, "<transform a=\"nan");
  const std::string absurd = m_dir.File("gone.jurn6");
  ASSERT_TRUE(vrimtest::WriteBytes(absurd, text));
  Close();

  // What the opening asks for is noted and answered No.
  const SDV_WorkspaceShellHooks before = GetWorkspaceShellHooks();
  SDV_WorkspaceShellHooks noting = before;
  std::vector<std::string> asked;
  noting.askMissingResource = [&asked](CDV_VrimWorkspaceUI&, int, const std::string& name, std::string&) {
    asked.push_back(name);
    return kDV_EndNo;
  };
  SetWorkspaceShellHooks(noting);
  Open(absurd);
  SetWorkspaceShellHooks(before);
  EXPECT_TRUE(asked.empty()) << asked.front();
  ASSERT_EQ(m_presenter.m_vMessages.size(), 1u) << m_presenter.m_vMessages.back();
  EXPECT_EQ(m_presenter.m_vMessages[0],
            "The file \"gone.jurn6\" was imported without 1 object with coordinates out of range.");
  ASSERT_EQ(Objects(), 1);
  EXPECT_EQ(Page()->GetRoot()->GetChild(0)->GetChildCount(), 1);  // the picture's cut line stays
}

}  // namespace project_absurd_numbers_test
