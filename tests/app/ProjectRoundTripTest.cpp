// A project saved and opened again in the running program comes back as it was.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "DesignFixture.h"
#include "ObjectRecords.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimDocument.h"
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
       })
    EXPECT_GT(CountFields(before, suffix, value), 0u) << suffix << " " << value;
  // Fill stones among the single stones.
  size_t fillStones = 0;
  for (size_t i = 0; i + 2 < before.size(); ++i)
    if (EndsWith(before[i].key, ".stones.single") && before[i].text == "1" && before[i + 2].text != "0")
      ++fillStones;
  EXPECT_GT(fillStones, 0u);
  SaveAs(project);
  SaveAs(again, true);
  EXPECT_EQ(LinesThatDiffer(vrimtest::ReadBytes(project), vrimtest::ReadBytes(again)), std::vector<std::string>{});
  CloseAndOpen(project);
  const records::Record after = records::DocumentRecord(Workspace()->GetDocument());
  EXPECT_EQ(records::Differences(before, after), std::vector<std::string>{});
}

}  // namespace project_round_trip_test
