// A project saved and opened again in the running program comes back as it was.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>

#include <cmath>
#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "DesignFixture.h"
#include "ObjectRecords.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimDocument.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Document.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/CDV_VrimGuideline.h"
#include "document/fills/CDV_VrimLineFill.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "effects/CDV_VrimObjectRhinestone.h"
#include "online/CDV_VrimTemplateDataSource.h"
#include "online/CDV_VrimTemplateDataSourceUtils.h"
#include "foundation/CDV_Color.h"
#include "image/CDV_ImagePng.h"
#include "support/ScriptedFilePanel.h"
#include "support/TestSupport.h"
#include "ui/native/CDVNS_Native.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/tools/CDV_VrimToolUI.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace project_round_trip_test {

namespace {

// The lines where two texts differ (each cut to 200 characters), at most ten.
std::vector<std::string> LinesThatDiffer(const std::string& a, const std::string& b)
{
  std::istringstream first(a), second(b);
  std::vector<std::string> out;
  std::string x, y;
  for (int line = 1; out.size() < 10; ++line)
  {
    const bool moreA = static_cast<bool>(std::getline(first, x));
    const bool moreB = static_cast<bool>(std::getline(second, y));
    if (!moreA && !moreB)
      break;
    if (x != y || moreA != moreB)
      out.push_back(std::to_string(line) + ": " + x.substr(0, 200) + " | " + y.substr(0, 200));
  }
  return out;
}

// The text with the values of the attributes that name this run's files and pictures (where it
// keeps the pictures it read, the numbers it gave them) and the project's picture left out.
std::string RunFilesLeftOut(const std::string& text)
{
  // Scanned by hand: a pattern over the picture's long value would recurse once per character.
  std::string out;
  out.reserve(text.size());
  size_t at = 0;
  while (at < text.size())
  {
    size_t next = std::string::npos, nameEnd = 0;
    for (const char* name :
         {" img_src2=\"", " thumb_src=\"", " img_src_tmp=\"", " img_data_id=\"", " img_data_id2=\"", " data=\""})
    {
      const size_t found = text.find(name, at);
      if (found < next)
      {
        next = found;
        nameEnd = found + std::char_traits<char>::length(name);
      }
    }
    if (next == std::string::npos)
    {
      out.append(text, at, std::string::npos);
      break;
    }
    const size_t close = text.find('"', nameEnd);
    out.append(text, at, nameEnd - at);
    at = close == std::string::npos ? text.size() : close;
  }
  return out;
}

// The places where two texts differ other than in numbers within a ten-thousandth of each other
// (at most ten): the words between the numbers are the same.
std::vector<std::string> NumbersThatDiffer(const std::string& a, const std::string& b)
{
  static const std::regex kNumber(R"(-?[0-9]+(\.[0-9]+)?(e[-+][0-9]+)?)");
  std::vector<std::string> out;
  auto x = std::sregex_iterator(a.begin(), a.end(), kNumber), y = std::sregex_iterator(b.begin(), b.end(), kNumber);
  size_t endA = 0, endB = 0;
  for (const std::sregex_iterator none; out.size() < 10 && (x != none || y != none); ++x, ++y)
  {
    if (x == none || y == none)
    {
      out.push_back("a different count of numbers");
      break;
    }
    const std::string wordsA = a.substr(endA, x->position() - endA), wordsB = b.substr(endB, y->position() - endB);
    const double u = std::stod(x->str()), v = std::stod(y->str());
    if (wordsA != wordsB || std::fabs(u - v) > 1e-4 * std::max(1.0, std::max(std::fabs(u), std::fabs(v))))
      out.push_back(wordsA.substr(0, 60) + x->str() + " | " + wordsB.substr(0, 60) + y->str());
    endA = x->position() + x->length();
    endB = y->position() + y->length();
  }
  if (out.empty() && a.substr(endA) != b.substr(endB))
    out.push_back("the ends differ");
  return out;
}

bool EndsWith(const std::string& text, const std::string& end)
{
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The fields whose key ends with the suffix and whose value is the given one (any value when it
// is empty).
size_t CountFields(const records::Record& record, const std::string& suffix, const std::string& value)
{
  size_t count = 0;
  for (const records::Field& field : record)
    if (EndsWith(field.key, suffix) && (value.empty() || field.text == value))
      ++count;
  return count;
}

class ProjectRoundTrip : public apptest::DesignFixture
{
};

}  // namespace

// The Document section's marks switch shows what the project opened says, not what the project
// before had: a project whose pages all say regmark="n" opens with it off, one whose page has a
// rectangle of marks of its own (regmark="r") with it on. Two files of one design, saved by the
// program, the second with its page's marks made its own.
TEST_F(ProjectRoundTrip, TheMarksSwitchShowsWhatTheOpenedProjectSays)
{
  const bool kept = ApplicationSettings().GetBool("doc_show_reg_marks");
  vrimtest::TempDir dir;
  const std::string plain = dir.File("plain.jurn6");
  const std::string framed = dir.File("framed.jurn6");
  DrawShape(kDV_ToolShapeRect, 2, 2, 4, 4);
  SaveAs(plain);
  std::string bytes = vrimtest::ReadBytes(plain);
  const size_t at = bytes.find("regmark=\"n\"");
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, 11, "regmark=\"r\" rreg_l=\"0.5\" rreg_r=\"0.5\" rreg_t=\"0.5\" rreg_b=\"0.5\"");
  ASSERT_TRUE(vrimtest::WriteBytes(framed, bytes));
  auto marksSwitch = [&] {
    return qobject_cast<QAbstractButton*>(SectionControl(Workspace()->GetProperties()->GetDocumentSection(), "cSrm"));
  };
  struct Case
  {
    bool before;
    const std::string& file;
    bool after;
  };
  const Case cases[] = {{true, plain, false}, {false, framed, true}, {true, framed, true}, {false, plain, false}};
  std::vector<std::string> seen;
  for (const Case& c : cases)
  {
    QAbstractButton* box = marksSwitch();
    ASSERT_NE(box, nullptr);
    if (box->isChecked() != c.before)
      box->click();
    uitest::Flush();
    ASSERT_EQ(ApplicationSettings().GetBool("doc_show_reg_marks"), c.before);
    CloseAndOpen(c.file);
    box = marksSwitch();
    ASSERT_NE(box, nullptr);
    seen.push_back(std::string(c.before ? "on" : "off") + " then " + (c.file == plain ? "plain" : "framed") + ": " +
                   (box->isChecked() ? "on" : "off") + "/" +
                   (ApplicationSettings().GetBool("doc_show_reg_marks") ? "on" : "off"));
  }
  ApplicationSettings().SetBool("doc_show_reg_marks", kept);
  EXPECT_EQ(seen, (std::vector<std::string>{"on then plain: off/off", "off then framed: on/on", "on then framed: on/on",
                                            "off then plain: off/off"}));
}

// Every object class the program puts on a page, with the properties the side bar sets, saved,
// closed and opened again: the document's records come back field by field. The project saved a
// second time is the same file byte for byte.
TEST_F(ProjectRoundTrip, EveryObjectAndPropertyComesBack)
{
  vrimtest::TempDir dir;
  const std::string project = dir.File("everything.jurn6");
  const std::string again = dir.File("again.jurn6");
  BuildEverything(dir.Str());
  const records::Record before = records::DocumentRecord(Workspace()->GetDocument());
  // The project holds what the comparison is about.
  for (const auto& [suffix, value] : std::vector<std::pair<std::string, std::string>>{
           {".latticeObject.class", ""},
           {".stoneObject.class", "CDV_VrimObjectRhinestone"},
           {".stones.single", "1"},
           {".pattern.picture", ""},
           {".lineFillObject.class", ""},
           {".pierceObject.class", ""},
           {".gradient.stops", "3"},
           {".class", "CDV_VrimObjectGroupText"},
           {".class", "CDV_VrimObjectGroupTextVertical"},
           {".class", "CDV_VrimObjectGroupTextArch"},
           {".class", "CDV_VrimObjectGlyph"},
           {".clip", "1"},
           {".clip", "2"},
           {".class", "CDV_VrimObjectGroupFolder"},
           {".class", "CDV_VrimObjectGroup"},
           {".class", "CDV_VrimObjectImage"},
           {".locked", "1"},
           {".visible", "0"},
           {".node", "1"},
           {".node", "2"},
           {".node", "3"},
       })
    EXPECT_GT(CountFields(before, suffix, value), 0u) << suffix << " " << value;
  // Fill stones among the single stones.
  size_t fillStones = 0;
  for (size_t i = 0; i + 2 < before.size(); ++i)
    if (EndsWith(before[i].key, ".stones.single") && before[i].text == "1" && before[i + 2].text != "0")
      ++fillStones;
  EXPECT_GT(fillStones, 0u);
  // Tiles on both pages.
  size_t tiledPages = 0;
  for (const records::Field& field : before)
    if (EndsWith(field.key, ".tiles.count") && field.text != "0")
      ++tiledPages;
  EXPECT_EQ(tiledPages, 2u);
  SaveAs(project);
  SaveAs(again, true);
  EXPECT_EQ(LinesThatDiffer(vrimtest::ReadBytes(project), vrimtest::ReadBytes(again)), std::vector<std::string>{});
  CloseAndOpen(project);
  const records::Record after = records::DocumentRecord(Workspace()->GetDocument());
  EXPECT_EQ(records::Differences(before, after), std::vector<std::string>{});
  // Opened again and saved, the project is the file it was opened from, but for the numbers that
  // the objects rebuilt from the file's six-digit values (arched glyphs, stones) work out anew,
  // the picture of the project and the places the run keeps its pictures in.
  const std::string reopened = dir.File("reopened.jurn6");
  SaveAs(reopened, true);
  EXPECT_EQ(
      NumbersThatDiffer(RunFilesLeftOut(vrimtest::ReadBytes(project)), RunFilesLeftOut(vrimtest::ReadBytes(reopened))),
      std::vector<std::string>{});
  // Those numbers settle at once: a second round gives the same file.
  CloseAndOpen(reopened);
  const std::string twice = dir.File("twice.jurn6");
  SaveAs(twice, true);
  EXPECT_EQ(
      LinesThatDiffer(RunFilesLeftOut(vrimtest::ReadBytes(reopened)), RunFilesLeftOut(vrimtest::ReadBytes(twice))),
      std::vector<std::string>{});
}

}  // namespace project_round_trip_test
