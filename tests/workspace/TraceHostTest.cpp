// The trace window's view of the workspace: the options' mode from "trace_m", the kept modes,
// the window's settings and the placement of a traced result on the page.
#include "WorkspaceEditTestSupport.h"

#include <fstream>
#include <iterator>
#include <string>

#include "document/objects/CDV_VrimObjectShape.h"
#include "support/TestSupport.h"
#include "image/CDV_TraceOptions.h"
#include "workspace/internal/commands/CDV_VrimWorkspaceTraceHost.h"

namespace trace_host_test {

using namespace wsedit;

namespace {

class TraceHostTest : public WorkspaceEditTest
{
};

TEST_F(TraceHostTest, OptionsTakeTheModeFromTheSettingOnce)
{
  // The setting is read when the options are first asked for. After that the workspace's record
  // counts, so the change to 1 below leaves the mode at 2.
  ApplicationSettings().SetCode("trace_m", 2);
  CDV_VrimWorkspaceTraceHost host(m_workspace);
  EXPECT_EQ(host.GetTraceOptions().traceMode, 2);
  ApplicationSettings().SetCode("trace_m", 1);
  EXPECT_EQ(host.GetTraceOptions().traceMode, 2);  // the workspace keeps its record
  // The addresses are equal: the host hands out the workspace's own record, not a copy, so a
  // change made through the host is seen by the workspace at once.
  EXPECT_EQ(&host.GetTraceOptions(), &m_workspace.GetTraceOptions());
}

TEST_F(TraceHostTest, OnlyTheFirstThreeModesAreKept)
{
  // Modes 0 to 2 map to themselves, so 2 gives 2, while 3 and 4 give -1, which is no mode.
  EXPECT_EQ(TraceModeSettingOf(0), 0);
  EXPECT_EQ(TraceModeSettingOf(2), 2);
  EXPECT_EQ(TraceModeSettingOf(3), -1);
  EXPECT_EQ(TraceModeSettingOf(4), -1);
}

TEST_F(TraceHostTest, SettingsAndSnapshotGoThroughTheWorkspace)
{
  CDV_VrimWorkspaceTraceHost host(m_workspace);
  host.SetTracePromptContinue(true);
  host.SetTraceMaskBrushSize(7);
  // Both setters write through to the application settings, so the values are read back from there
  // under their keys and not from the host.
  EXPECT_TRUE(ApplicationSettings().GetBool("trace_prompt_continue"));
  EXPECT_EQ(ApplicationSettings().GetInt("trace_mps"), 7);
  CDV_TraceOptions opening;
  opening.threshold = 0.25;
  host.SetTraceOptionsSnapshot(opening);
  // The live options change to 0.75 after the snapshot was taken at 0.25. The snapshot has to be a
  // copy, or it would follow the change.
  host.GetTraceOptions().threshold = 0.75;
  EXPECT_DOUBLE_EQ(host.GetTraceOptionsSnapshot().threshold, 0.25);
}

TEST_F(TraceHostTest, ResultIsAddedToTheCurrentPage)
{
  CDV_VrimWorkspaceTraceHost host(m_workspace);
  auto* shape = CDV_VrimObjectShape::Create();
  shape->GetOwnPathList().AddRectangle(CDV_Box2d{0.0, 0.0, 96.0, 96.0});
  // The bounds are kept apart from the path list, so they are worked out again after the rectangle
  // is added directly to it.
  shape->RecomputeBoundsFromPaths();
  const size_t before = TopLevel().size();
  // On success the page takes the shape over, so the test doesn't delete it, unlike the SVG test
  // below.
  EXPECT_TRUE(host.AddObjectToPage(shape, 0x12));
  EXPECT_EQ(TopLevel().size(), before + 1);
}

TEST_F(TraceHostTest, SvgFileHoldsTheResultWhichStaysWhereItWas)
{
  vrimtest::TempDir dir;
  CDV_VrimWorkspaceTraceHost host(m_workspace);
  auto* shape = CDV_VrimObjectShape::Create();
  shape->GetOwnPathList().AddRectangle(CDV_Box2d{0.0, 0.0, 96.0, 48.0});
  shape->RecomputeBoundsFromPaths();
  // The shape is moved away from the origin so that the checks at the end can tell whether the
  // export left its position alone.
  shape->SetPosition(2.0, 3.0);
  const std::string file = dir.File("trace.svg");
  // The box of 96 by 48 units is 1 by 0.5 inch at 96 units an inch, and at 72 pixels an inch that
  // makes the viewBox 72 by 36.
  EXPECT_TRUE(host.WriteTraceSvg(shape, CDV_Path(file)));
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("<svg"), std::string::npos);
  EXPECT_NE(text.find("<path"), std::string::npos);
  // The page is the result's size, one inch by half an inch, in pixels of 72 dpi.
  EXPECT_NE(text.find(R"(width="1in" height="0.5in" viewBox="0 0 72 36")"), std::string::npos) << text;
  double x = 0.0, y = 0.0;
  shape->GetPosition(&x, &y);
  EXPECT_DOUBLE_EQ(x, 2.0);
  EXPECT_DOUBLE_EQ(y, 3.0);
  // The export must not leave the shape inside a parent: it still belongs to the test, which
  // deletes it below.
  EXPECT_EQ(shape->GetParent(), nullptr);
  delete shape;
}

TEST_F(TraceHostTest, FirstSelectedObjectComesFromTheCurrentPage)
{
  CDV_VrimWorkspaceTraceHost host(m_workspace);
  EXPECT_EQ(host.GetFirstSelectedObject(), nullptr);
  // The object "a" is added first but not selected, so getting "b" shows that the selection
  // decides and not the order on the page.
  AddRect("a", 0.0, 0.0, 1.0, 1.0, false);
  CDV_VrimObject* b = AddRect("b", 2.0, 0.0, 1.0, 1.0, true);
  EXPECT_EQ(host.GetFirstSelectedObject(), b);
}

TEST_F(TraceHostTest, MeasureUnitFollowsTheDocumentsUnits)
{
  CDV_VrimWorkspaceTraceHost host(m_workspace);
  // The host's unit codes are numbers of its own: 1 for inches, 2 for millimetres and 3 for
  // centimetres.
  const std::pair<int, int64_t> cases[] = {{kVrimUnitsInches, 1}, {kVrimUnitsMillimetres, 2}, {kVrimUnitsCentimetres, 3}};
  for (const auto& [units, measure] : cases) {
    m_pDocument->SetMatUnits(units);
    EXPECT_EQ(host.GetMeasureUnit(), measure) << units;
  }
}

TEST_F(TraceHostTest, PageHasNoBackgroundToTrace)
{
  CDV_VrimWorkspaceTraceHost host(m_workspace);
  // The two answers have to agree: no source is reported, and asking for the image all the same
  // gives null.
  EXPECT_FALSE(host.HasPageBackgroundSource());
  EXPECT_EQ(host.GetPageBackgroundImage(), nullptr);
}

}  // namespace

}  // namespace trace_host_test
