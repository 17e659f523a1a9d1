// Subpath to cutter commands: transcripts of the builder calls, and path command records.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../support/TestSupport.h"
#include "SubpathTestHelpers.h"
#include "geometry/CDV_Matrix3x3.h"
#include "geometry/CDV_PathCommands.h"

namespace path_usb_commands_test {

using namespace subpathtest;

namespace {

// "%g" keeps at most six significant digits and drops trailing zeros, so 1000.0 becomes "1000" and
// tiny rounding noise vanishes. That lets whole transcripts be compared as plain text.
std::string Num(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// A cutter whose machine space is the mat scaled by 10, then mirrored in y about 1000.
class FakeCutter : public CDV_VrimCutterMapping
{
public:
    int maps = 0;
    int adjusts = 0;

    void MapToMachine(double x, double y, double& X, double& Y) override
    {
        ++maps;
        X = x * 10;
        Y = y * 10;
    }
    // Together with the scaling, the mat point (1, 1) first becomes (10, 10) and then (10, 990).
    // Every expected transcript below is written in these final coordinates.
    void AdjustMachinePoint(double& X, double& Y) override
    {
        // Counted before the comparison, so the two counters agree only if each mapped point was
        // adjusted exactly once before the next one was mapped.
        ++adjusts;
        EXPECT_EQ(adjusts, maps);  // always right after the mapping
        Y = 1000 - Y;
    }
};

class FakeTool : public CDV_VrimToolPasses
{
public:
    int64_t passes = 1;
    int64_t GetMultic() const override { return passes; }
};

// Records every call as one line of text; MarkPassStart answers as the real builders do
// (true only when a cut segment was added since the last move).
class RecordingBuilder : public CDV_VrimCutCommandBuilder
{
public:
    std::vector<std::string> calls;
    FakeTool tool;
    bool hasTool = true;
    std::string logPath;
    // Set by both kinds of cut and cleared by Move alone. EndPath and MarkPassStart leave it as it
    // is.
    bool cutSinceMove = false;

    void BeginBlackout() override { calls.push_back("BeginBlackout"); }
    void EndBlackout() override { calls.push_back("EndBlackout"); }
    void BeginPierce() override { calls.push_back("BeginPierce"); }
    void EndPierce() override { calls.push_back("EndPierce"); }
    void SetMultiCutPass(int64_t n) override { calls.push_back("SetMultiCutPass " + std::to_string(n)); }
    // The answer is written into the transcript as well as returned, so an expected "MarkPassStart
    // 1 true" also proves that the mark came after a cut and not straight after the move.
    bool MarkPassStart(int64_t n) override
    {
        calls.push_back("MarkPassStart " + std::to_string(n) + (cutSinceMove ? " true" : " false"));
        return cutSinceMove;
    }
    // This query and GetLogTarget are not recorded, so the transcripts do not fix when or how
    // often they are made.
    const CDV_VrimToolPasses* GetToolData() const override { return hasTool ? &tool : nullptr; }
    void Move(double x, double y) override
    {
        cutSinceMove = false;
        calls.push_back("Move " + Num(x) + " " + Num(y));
    }
    void CutLine(double x0, double y0, double x1, double y1) override
    {
        cutSinceMove = true;
        calls.push_back("CutLine " + Num(x0) + " " + Num(y0) + " " + Num(x1) + " " + Num(y1));
    }
    void CutCurve(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) override
    {
        cutSinceMove = true;
        calls.push_back("CutCurve " + Num(x0) + " " + Num(y0) + " " + Num(x1) + " " + Num(y1) + " " + Num(x2) + " " +
                        Num(y2) + " " + Num(x3) + " " + Num(y3));
    }
    void EndPath(bool closed) override { calls.push_back(std::string("EndPath ") + (closed ? "true" : "false")); }
    // The pointer is into logPath itself, so it holds only while that string is unchanged. An
    // empty path is reported as null, meaning no log.
    const char* GetLogTarget() const override { return logPath.empty() ? nullptr : logPath.c_str(); }
};

using Transcript = std::vector<std::string>;

}  // namespace

// Each case compares the complete call list, so an extra, missing or reordered call fails as
// surely as a wrong coordinate.
TEST(PathUSBCommands, Transcripts)
{
    struct Case
    {
        const char* name;
        std::unique_ptr<CDV_VrimSubpath> subpath;
        int64_t passes;
        Transcript expected;
    };
    // The unique_ptr member makes Case movable but not copyable. A braced list for the vector
    // would have to copy its elements, so the cases are pushed one at a time.
    std::vector<Case> cases;
    // The five points give four cuts per lap, the last point repeating the first. Each lap is
    // marked after its first cut, and the path ends once, after both laps.
    cases.push_back({"closed square, two passes",
                     Make({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, true),
                     2,
                     {"SetMultiCutPass 2", "Move 0 1000", "CutLine 0 1000 10 1000", "MarkPassStart 1 true",
                      "CutLine 10 1000 10 990", "CutLine 10 990 0 990", "CutLine 0 990 0 1000",
                      // the second lap: no move, the tool stays down
                      "CutLine 0 1000 10 1000", "MarkPassStart 2 true", "CutLine 10 1000 10 990",
                      "CutLine 10 990 0 990", "CutLine 0 990 0 1000", "EndPath true"}});
    // An open path finishes away from its start, so each pass begins with its own move back to (0,
    // 1000) and has its own EndPath. The marks count the passes from 1.
    cases.push_back({"open two segments, three passes",
                     Make({{0, 0}, {1, 0}, {1, 1}}),
                     3,
                     {"SetMultiCutPass 3", "Move 0 1000", "CutLine 0 1000 10 1000", "MarkPassStart 1 true",
                      "CutLine 10 1000 10 990", "EndPath false", "Move 0 1000", "CutLine 0 1000 10 1000",
                      "MarkPassStart 2 true", "CutLine 10 1000 10 990", "EndPath false", "Move 0 1000",
                      "CutLine 0 1000 10 1000", "MarkPassStart 3 true", "CutLine 10 1000 10 990", "EndPath false"}});
    // The last point is a lone control point with no second control and no end anchor, so it
    // yields no cut. The four points before it make the one CutCurve.
    cases.push_back({"curve, trailing incomplete curve dropped",
                     Make({{0, 0}, {0, 1, 'c'}, {1, 1, 'c'}, {1, 0}, {2, 2, 'c'}}),
                     1,
                     {"SetMultiCutPass 1", "Move 0 1000", "CutCurve 0 1000 0 990 10 990 10 1000",
                      "MarkPassStart 1 true", "EndPath false"}});
    auto pierce = Make({{0, 0}, {1, 0}, {2, 0}});
    pierce->m_bPierce = true;
    // Each anchor becomes a move and a cut of zero length at the same spot. Only the first is
    // followed by a mark, numbered 0 here, and one EndPath serves all three.
    cases.push_back({"pierce path of three anchors",
                     std::move(pierce),
                     1,
                     {"BeginPierce", "SetMultiCutPass 1", "Move 0 1000", "CutLine 0 1000 0 1000",
                      "MarkPassStart 0 true", "Move 10 1000", "CutLine 10 1000 10 1000", "Move 20 1000",
                      "CutLine 20 1000 20 1000", "EndPath false", "EndPierce"}});
    auto zero = Make({{0, 0}, {1, 0}});
    zero->m_bPierce = true;
    zero->m_nContainment = CDV_VrimSubpath::kInner;
    // With no pass there is no move, cut or EndPath, but whatever was begun is still ended. The
    // brackets are not nested: blackout begins first and also ends first.
    cases.push_back({"zero passes still bracket",
                     std::move(zero),
                     0,
                     {"BeginBlackout", "BeginPierce", "SetMultiCutPass 0", "EndBlackout", "EndPierce"}});
    auto inner = Make({{0, 0}, {1, 0}});
    inner->m_nContainment = CDV_VrimSubpath::kInner;
    cases.push_back({"inner subpath in blackout",
                     std::move(inner),
                     1,
                     {"BeginBlackout", "SetMultiCutPass 1", "Move 0 1000", "CutLine 0 1000 10 1000",
                      "MarkPassStart 1 true", "EndPath false", "EndBlackout"}});
    // The move goes out before any segment is known: (3, 3) maps to (30, 30) and is mirrored to
    // (30, 970). Without a segment there is neither a mark nor an EndPath.
    cases.push_back({"single point: no segment, no end", Make({{3, 3}}), 1, {"SetMultiCutPass 1", "Move 30 970"}});

    // A new cutter and builder for each case keep the counters, the call list and cutSinceMove
    // from carrying over.
    for (Case& c : cases) {
        FakeCutter cutter;
        RecordingBuilder builder;
        builder.tool.passes = c.passes;
        EXPECT_TRUE(PathUSBCommands(c.subpath.get(), &cutter, &builder)) << c.name;
        EXPECT_EQ(builder.calls, c.expected) << c.name;
        // This holds for the zero-pass case too, so points are mapped even when no coordinate is
        // sent to the builder.
        EXPECT_GT(cutter.maps, 0) << c.name;
    }
}

TEST(PathUSBCommands, NullCutterEmitsNothingAndLogsNothing)
{
    vrimtest::TempDir dir;
    RecordingBuilder builder;
    // A log target is set so that the empty log comes from the refused call and not from having
    // nowhere to write.
    builder.logPath = dir.File("cut.log");
    auto s = Make({{0, 0}, {1, 0}});
    EXPECT_FALSE(PathUSBCommands(s.get(), nullptr, &builder));
    EXPECT_TRUE(builder.calls.empty());
    EXPECT_EQ(vrimtest::ReadBytes(builder.logPath), "");
    EXPECT_FALSE(PathUSBCommandsTwice(s.get(), nullptr, &builder));
}

TEST(PathUSBCommands, LogLineCountsEveryPoint)
{
    vrimtest::TempDir dir;
    FakeCutter cutter;
    RecordingBuilder builder;
    builder.logPath = dir.File("cut.log");
    // Two of the four points are controls, and the expected log line still says 4, so the count
    // covers points and not anchors or segments.
    auto s = Make({{0, 0}, {0, 1, 'c'}, {1, 1, 'c'}, {1, 0}});
    EXPECT_TRUE(PathUSBCommands(s.get(), &cutter, &builder));
    CDV_VrimSubpath empty(0);
    EXPECT_TRUE(PathUSBCommands(&empty, &cutter, &builder));
    // Both calls write to the same file, so the second line also shows that the log is appended
    // to. An empty subpath succeeds and logs its 0.
    EXPECT_EQ(vrimtest::ReadBytes(builder.logPath), "PathUSBCommands: 4\nPathUSBCommands: 0\n");
    // The five are SetMultiCutPass, Move, CutCurve, MarkPassStart and EndPath, all from the first
    // call.
    EXPECT_EQ(builder.calls.size(), 5u);  // nothing for the empty subpath
}

TEST(PathUSBCommands, PointsWithoutFiniteImageNeverReachTheCutter)
{
    FakeCutter cutter;
    RecordingBuilder builder;
    auto s = Make({{0, 0}, {1, 0}, {1, 1}});
    // Only the middle point is spoilt. The first could be moved to, yet the transcript must stay
    // empty, so all points have to be checked before the first call to the builder.
    s->GetPoint(1)->m_dX = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(PathUSBCommands(s.get(), &cutter, &builder));
    EXPECT_TRUE(builder.calls.empty());
    EXPECT_FALSE(PathUSBCommandsTwice(s.get(), &cutter, &builder));
    EXPECT_TRUE(builder.calls.empty());

    // A projective transform with a weight of 0 is refused, so the outline keeps finite
    // positions and still cuts.
    auto t = Make({{0, 0}, {1, 0}, {1, 1}});
    double W[9];
    SetIdentityMatrix(W);
    W[2] = -1;  // w = 1 − x: zero at x = 1
    EXPECT_FALSE(t->TransformProjective(W));
    EXPECT_TRUE(PathUSBCommands(t.get(), &cutter, &builder));
    // SetMultiCutPass, Move, CutLine, MarkPassStart, CutLine and EndPath make six. The total works
    // on this reused builder only because the refused calls above added nothing.
    EXPECT_EQ(builder.calls.size(), 6u);

    RecordingBuilder noTool;
    // Missing tool data refuses the path before even SetMultiCutPass is sent.
    noTool.hasTool = false;
    EXPECT_FALSE(PathUSBCommands(t.get(), &cutter, &noTool));
    EXPECT_TRUE(noTool.calls.empty());
}

// Both flags are set on the subpath, yet the transcript has no pierce or blackout brackets, pass
// count or marks. The second pass starts with its first CutLine directly, although the path is
// open and the first pass ended at (10, 990).
TEST(PathUSBCommands, TwiceRunsTwoPassesWithOneMove)
{
    FakeCutter cutter;
    RecordingBuilder builder;
    auto s = Make({{0, 0}, {1, 0}, {1, 1}});
    s->m_bPierce = true;
    s->m_nContainment = CDV_VrimSubpath::kInner;
    EXPECT_TRUE(PathUSBCommandsTwice(s.get(), &cutter, &builder));
    EXPECT_EQ(builder.calls, (Transcript{"Move 0 1000", "CutLine 0 1000 10 1000", "CutLine 10 1000 10 990",
                                         "CutLine 0 1000 10 1000", "CutLine 10 1000 10 990", "EndPath false"}));
    CDV_VrimSubpath empty(0);
    // A second builder is used because the first one still holds the six calls from above.
    RecordingBuilder none;
    EXPECT_TRUE(PathUSBCommandsTwice(&empty, &cutter, &none));
    EXPECT_TRUE(none.calls.empty());
}

TEST(PathCommands, AppendPathCommands)
{
    // Seven points give three commands: the leading control is skipped, the move goes to (0, 0),
    // the line to (1, 0), and the cubic through (1, 1) and (2, 1) to (2, 0). The trailing control
    // is dropped.
    auto s = Make({{9, 9, 'c'}, {0, 0}, {1, 0}, {1, 1, 'c'}, {2, 1, 'c'}, {2, 0}, {3, 3, 'c'}});
    CDV_VrimPathCommandList list;
    AppendPathCommands(s.get(), list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->GetKind(), CDV_VrimPathCommand::kMove);
    // The cast gives null for a command of another class, and the ASSERT then leaves the test
    // before the pointer is used.
    auto* line = dynamic_cast<CDV_VrimPathCommandLine*>(list[1].get());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->x0, 0);
    EXPECT_EQ(line->x1, 1);
    auto* cubic = dynamic_cast<CDV_VrimPathCommandCubic*>(list[2].get());
    ASSERT_TRUE(cubic);
    EXPECT_EQ(cubic->x0, 1);
    EXPECT_EQ(cubic->c2x, 2);
    EXPECT_EQ(cubic->c2y, 1);
    EXPECT_EQ(cubic->x1, 2);

    CDV_VrimPathCommandList none;
    // One usable anchor makes no segment, so not even a move is appended. PathUSBCommands differs
    // here, as it does send a move for a single point.
    auto lone = Make({{5, 5, 'c'}, {0, 0}});
    AppendPathCommands(lone.get(), none);
    EXPECT_TRUE(none.empty());
}

}  // namespace path_usb_commands_test
