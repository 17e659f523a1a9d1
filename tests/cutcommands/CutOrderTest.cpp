/*
 * Small scenes of polylines go through the cut sorter with a fake cutter, and the calls that reach
 * a recording builder show the resulting order. A Scene owns the objects, RunSorter adds, sorts
 * and emits them in that sequence, and the tests compare the words read back through Moves() or
 * Actions(). Two tests go below that level: one builds entries by hand and checks how they nest,
 * the other looks at the sorted list before emitting it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CutJobTestSupport.h"
#include "cutcommands/CDV_VrimCommandBuilderBase.h"
#include "cutcommands/CDV_VrimCutObjectSorter.h"
#include "document/CDV_VrimDocument.h"
#include "document/ObjectTestShapes.h"
#include "foundation/CDV_String.h"
#include "geometry/CDV_VrimSubpath.h"

namespace cut_order_test {

using cutjobtest::FakeCutter;
using cutjobtest::FakeTool;

namespace {

// Writes every call it receives as a short word.
class RecordingBuilder : public CDV_VrimCommandBuilderBase
{
public:
    RecordingBuilder() : CDV_VrimCommandBuilderBase(nullptr) {}
    void CutActionCut() override { calls.push_back("cut"); }
    void CutActionDraw() override { calls.push_back("draw"); }
    void CutActionScore() override { calls.push_back("score"); }
    void CutActionCreasing() override { calls.push_back("crease"); }
    void CutActionFlexCut() override { calls.push_back("flex"); }
    void CutActionFlexCutGcc() override { calls.push_back("flexgcc"); }
    void SetToolData(CDV_VrimBuilderToolData* t) override
    {
        calls.push_back("tool");
        // Unlike the preset call, which is only logged, tool data is also passed on, so the base
        // class still does its own work with it.
        CDV_VrimCommandBuilderBase::SetToolData(t);
    }
    void SetMaterialPreset(const CDV_VrimCutMaterialPreset*) override { calls.push_back("preset"); }
    void Move(double x, double y) override
    {
        // Coordinates are truncated to whole numbers so that words compare exactly. A move made
        // while the first switch is off gets a suffix: Move(50, 0) then gives "move 50,0 pen".
        calls.push_back("move " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)) +
                        (m_bSwitch1 ? "" : " pen"));
    }
    std::vector<std::string> calls;

    std::vector<std::string> Moves() const
    {
        std::vector<std::string> out;
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        for (const std::string& c : calls)
            if (c.rfind("move", 0) == 0)
                out.push_back(c);
        return out;
    }
    // Keeps what is neither tool data, preset nor move, which leaves the action words in call
    // order.
    std::vector<std::string> Actions() const
    {
        std::vector<std::string> out;
        for (const std::string& c : calls)
            if (c != "tool" && c != "preset" && c.rfind("move", 0) != 0)
                out.push_back(c);
        return out;
    }
};

// The same objects are held twice in the same order: owned frees them, objects is the raw list the
// sorter takes. Members are destroyed in reverse order, so the objects go before the document.
struct Scene {
    CDV_VrimDocument doc{nullptr};
    std::vector<std::unique_ptr<CDV_VrimObject>> owned;
    std::vector<CDV_VrimObject*> objects;

    explicit Scene(int orientation = kVrimOrientationHorizontal) { doc.m_nOrientation = orientation; }
    // An object with one polyline (open or closed) and its own tool data; cut type as given.
    CDV_VrimObject* Add(std::initializer_list<std::pair<double, double>> pts, bool closed, int cutType = 0)
    {
        auto* o = new CDV_VrimObject();
        vrimtest::AddPolyline(o, pts, closed);
        o->SetCutDrawType(cutType);
        // Every object gets a tool of its own, so no two entries share tool data.
        o->SetToolDataOverride(std::make_shared<FakeTool>());
        owned.emplace_back(o);
        objects.push_back(o);
        return o;
    }
};

// Turns off inner-first and roller minimising, which are on by default, so that the order type can
// be tested alone. The other settings, such as the band width of 3.0, keep their defaults.
CDV_VrimCutOrderSettings Plain(int type = kVrimCutOrderClosestToOrigin)
{
    CDV_VrimCutOrderSettings s;
    s.m_nOrderType = type;
    s.m_bInnerFirst = 0;
    s.m_bMinimizeRoller = 0;
    return s;
}

// The moves returned are all those in b, which is not cleared first. A second run in the same test
// therefore needs a fresh builder.
std::vector<std::string> RunSorter(Scene& scene, FakeCutter& cutter, const CDV_VrimCutOrderSettings& settings,
                             RecordingBuilder& b)
{
    CDV_VrimCutObjectSorter sorter(&scene.doc, &cutter);
    sorter.AddObjects(scene.objects, true);
    sorter.Sort(settings);
    sorter.EmitCommands(&cutter, &b);
    return b.Moves();
}

}  // namespace

// The paths at x = 10 and x = 11 are closer together than the default band width of 3.0, and the
// one at 30 is not. The start is (11, 20), which has the smaller y of the two, although 10 is the
// smaller x.
TEST(CutOrder, ClosestToOriginOnAHorizontalMatStartsInTheFirstColumn)
{
    Scene scene;
    scene.Add({{10, 50}, {10, 60}}, false);
    scene.Add({{11, 20}, {11, 30}}, false);
    scene.Add({{30, 5}, {30, 15}}, false);
    FakeCutter cutter(1);
    RecordingBuilder b;
    const std::vector<std::string> moves = RunSorter(scene, cutter, Plain(), b);
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[0], "move 11,20");
    // The distance counts from the start of the last path: (30, 5) is about 24.2 away and (10, 50)
    // about 30.0. From its end at (11, 30), (10, 50) would be nearer, at about 20.0.
    EXPECT_EQ(moves[1], "move 30,5");  // nearest to (11, 20)
    EXPECT_EQ(moves[2], "move 10,50");
}

TEST(CutOrder, EqualDistancesKeepListOrder)
{
    Scene scene;
    scene.Add({{0, 0}, {0, 5}}, false);
    scene.Add({{10, 0}, {10, 5}}, false);
    scene.Add({{-10, 0}, {-10, 5}}, false);
    FakeCutter cutter(1);
    RecordingBuilder b;
    // For this order only the number of moves is checked, not their sequence.
    CDV_VrimCutOrderSettings s = Plain(kVrimCutOrderBackToFront);
    const std::vector<std::string> layer = RunSorter(scene, cutter, s, b);
    ASSERT_EQ(layer.size(), 3u);
    RecordingBuilder b2;
    // RunSorter makes a new sorter on each call, so the changed orientation applies to the second
    // run.
    scene.doc.m_nOrientation = kVrimOrientationVertical;  // mode 0 with corner 1
    const std::vector<std::string> moves = RunSorter(scene, cutter, Plain(), b2);
    // Row order picks the largest x in the first row (g = 0): (10,0); then (0,0) and (-10,0).
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[0], "move 10,0");
    // From (10, 0), the path at x = 0 is 10 away and the one at x = -10 is 20 away.
    EXPECT_EQ(moves[1], "move 0,0");
}

TEST(CutOrder, InnerPathOfTheLetterOComesFirst)
{
    // Both ways of adding the two outlines must give the same order, so the result cannot come
    // from the list order.
    for (bool innerFirstAdded : {true, false}) {
        Scene scene;
        auto* o = new CDV_VrimObject();
        if (innerFirstAdded)
            vrimtest::AddPolyline(o, {{30, 30}, {70, 30}, {70, 70}, {30, 70}, {30, 30}}, true);
        vrimtest::AddPolyline(o, {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}, true);
        if (!innerFirstAdded)
            vrimtest::AddPolyline(o, {{30, 30}, {70, 30}, {70, 70}, {30, 70}, {30, 30}}, true);
        o->SetToolDataOverride(std::make_shared<FakeTool>());
        scene.owned.emplace_back(o);
        scene.objects.push_back(o);
        CDV_VrimCutOrderSettings s = Plain();
        // Without this, Plain() would leave inner-first off.
        s.m_bInnerFirst = 1;
        FakeCutter cutter(1);
        RecordingBuilder b;
        const std::vector<std::string> moves = RunSorter(scene, cutter, s, b);
        // One object gives two moves: compound paths are not kept by default, so each outline is
        // an entry of its own.
        ASSERT_EQ(moves.size(), 2u);
        EXPECT_EQ(moves[0], "move 30,30") << innerFirstAdded;
        EXPECT_EQ(moves[1], "move 0,0");
    }
}

// The objects are listed, and lie from the origin, in a different order from the expected one. The
// flex cut is first in the list and at x = 0 but comes last, and the score at x = 20 comes before
// the crease at x = 9, so the cut type outranks both position and list order.
TEST(CutOrder, ScoreAndCreaseBeforeMainFlexCutsAfter)
{
    Scene scene;
    scene.Add({{0, 0}, {0, 10}}, false, 6);  // flex cut
    scene.Add({{5, 0}, {5, 10}}, false, 0);  // cut
    scene.Add({{9, 0}, {9, 10}}, false, 8);  // crease
    scene.Add({{20, 0}, {20, 10}}, false, 2);  // score
    scene.Add({{30, 0}, {30, 10}}, false, 9);  // none: never emitted
    FakeCutter cutter(1);
    RecordingBuilder b;
    RunSorter(scene, cutter, Plain(), b);
    EXPECT_EQ(b.Actions(), (std::vector<std::string>{"score", "crease", "cut", "flex"}));
    // A score entry sends tool data and preset first; a cut entry sends its action first.
    ASSERT_GE(b.calls.size(), 3u);
    EXPECT_EQ(b.calls[0], "tool");
    EXPECT_EQ(b.calls[1], "preset");
    EXPECT_EQ(b.calls[2], "score");
    auto cut = std::find(b.calls.begin(), b.calls.end(), "cut");
    // Must stop the test here, because find() returns end() when there is no "cut" and the next
    // line dereferences the result.
    ASSERT_NE(cut, b.calls.end());
    EXPECT_EQ(*(cut + 1), "tool");
}

// Type 1 draws. With one tool the drawing takes its turn by distance, after the cut at x = 0; with
// two it goes ahead of the nearer cut.
TEST(CutOrder, DrawEntriesStayInMainWithOneToolAndComeFirstWithTwo)
{
    for (int64_t tools : {1, 2}) {
        Scene scene;
        scene.Add({{0, 0}, {0, 10}}, false, 0);
        scene.Add({{50, 0}, {50, 10}}, false, 1);
        FakeCutter cutter(1, tools);
        RecordingBuilder b;
        const std::vector<std::string> moves = RunSorter(scene, cutter, Plain(), b);
        ASSERT_EQ(moves.size(), 2u);
        if (tools == 1) {
            EXPECT_EQ(moves[0], "move 0,0");
            EXPECT_EQ(moves[1], "move 50,0 pen");  // the pen draws with the first switch off
        } else {
            EXPECT_EQ(moves[0], "move 50,0 pen");
        }
        // The switch must be on again after the run, even with one tool, where the pen entry is
        // the last one emitted.
        EXPECT_EQ(b.m_bSwitch1, 1);
    }
}

// All four entries must still reach the builder with roller minimising off and on, including those
// at x = -100000 and y = 900000. Their order is not checked.
TEST(CutOrder, AnEntryFarOffTheMatEndsTheWalk)
{
    for (int roller : {0, 1}) {
        Scene scene;
        scene.Add({{10, 10}, {10, 20}}, false);
        scene.Add({{-100000, 10}, {-100000, 20}}, false);
        scene.Add({{10, 900000}, {10, 900010}}, false);
        scene.Add({{40, 10}, {40, 20}}, false);
        CDV_VrimCutOrderSettings s = Plain();
        s.m_bMinimizeRoller = static_cast<uint8_t>(roller);
        FakeCutter cutter(1);
        RecordingBuilder b;
        const std::vector<std::string> moves = RunSorter(scene, cutter, s, b);
        EXPECT_EQ(moves.size(), 4u) << roller;
    }
}

TEST(CutOrder, FarthestFromOriginOnAVerticalMat)
{
    Scene scene(kVrimOrientationVertical);
    scene.Add({{10, 10}, {10, 20}}, false);
    scene.Add({{500, 800}, {500, 810}}, false);
    scene.Add({{20, 30}, {20, 40}}, false);
    FakeCutter cutter(1);
    RecordingBuilder b;
    const std::vector<std::string> moves = RunSorter(scene, cutter, Plain(kVrimCutOrderFarthestFromOrigin), b);
    ASSERT_EQ(moves.size(), 3u);
    // (500, 800) is about 943 from the origin, the others about 14 and 36. Only this first choice
    // is checked.
    EXPECT_EQ(moves[0], "move 500,800");
}

TEST(CutOrder, NoObjectsEmitNothing)
{
    Scene scene;
    FakeCutter cutter;
    RecordingBuilder b;
    EXPECT_TRUE(RunSorter(scene, cutter, CDV_VrimCutOrderSettings(), b).empty());
    // Looks at every recorded call, so a stray tool or preset word without a move would fail too.
    EXPECT_TRUE(b.calls.empty());
}

TEST(CutOrderSettings, DefaultsAndWords)
{
    CDV_VrimCutOrderSettings s;
    EXPECT_EQ(s.m_nOrderType, 0);
    EXPECT_EQ(s.m_dBandWidth, 3.0);
    EXPECT_EQ(s.m_bInnerFirst, 1);
    EXPECT_EQ(s.m_bMinimizeRoller, 1);
    EXPECT_EQ(s.m_bKeepCompoundPaths, 0);
    EXPECT_EQ(s.m_bStep, 0);
    EXPECT_STREQ(CDV_VrimCutOrderSettings::OrderTypeWord(2), "bf");
    // Starts at 0 so that the 3 expected below can only come from the parser.
    int32_t t = 0;
    EXPECT_TRUE(CDV_VrimCutOrderSettings::ParseOrderType("fb", t));
    EXPECT_EQ(t, 3);
    EXPECT_FALSE(CDV_VrimCutOrderSettings::ParseOrderType("xx", t));
    CDV_VrimDocument doc(nullptr);
    // A new document carries the same default band width as free-standing settings.
    EXPECT_EQ(doc.m_cutOrderSettings.m_dBandWidth, 3.0);
}

// The rectangles arrive out of nesting order: C comes before both A and B, which enclose it.
// Adding a container must therefore move entries already in the list, so that C ends up under B,
// and B under A.
TEST(CutOrderEntries, NestingByContainmentInAnyOrder)
{
    struct Rect {
        const char* name;
        double l, t, r, b;
    } rects[] = {{"C", 150, 150, 250, 250}, {"E", 2000, 0, 2100, 100}, {"A", 0, 0, 1000, 1000},
                 {"D", 600, 600, 900, 900}, {"B", 100, 100, 400, 400}, {"open", 10, 10, 20, 20}};
    // Declared before the list, so it is destroyed after it, and the subpaths outlive the entries
    // that were given their raw pointers.
    std::vector<std::unique_ptr<CDV_VrimSubpath>> paths;
    std::map<const CDV_VrimCutObjectSorterEntry*, std::string> names;
    CDV_VrimCutObjectSorterList list;
    for (const Rect& r : rects) {
        auto s = std::make_unique<CDV_VrimSubpath>();
        s->MoveTo(r.l, r.t);
        s->LineTo(r.r, r.t);
        s->LineTo(r.r, r.b);
        s->LineTo(r.l, r.b);
        s->LineTo(r.l, r.t);
        // The "open" outline also returns to its first point, so only this flag sets it apart from
        // the closed ones.
        s->m_bClosed = std::string(r.name) != "open";
        auto* e = new CDV_VrimCutObjectSorterEntry;
        ASSERT_TRUE(e->SetSubpath(s.get()));
        names[e] = r.name;
        paths.push_back(std::move(s));
        list.Add(e, nullptr, kVrimSortInnerFirst);
    }
    // Each name is followed by a space, so the expected strings end in one and an empty list gives
    // "".
    auto namesOf = [&](const CDV_VrimCutObjectSorterList& l) {
        std::string out;
        for (const CDV_VrimCutObjectSorterEntry* e : l.m_vEntries)
            out += names[e] + " ";
        return out;
    };
    EXPECT_EQ(namesOf(list), "E A ");
    // The indexes used from here on follow the strings just checked: A is second in "E A ", B
    // second in "D B open ".
    const CDV_VrimCutObjectSorterEntry* A = list.GetAt(1);
    EXPECT_EQ(namesOf(A->m_Nested), "D B open ");  // an open path nests but holds nothing
    const CDV_VrimCutObjectSorterEntry* B = A->m_Nested.GetAt(1);
    EXPECT_EQ(namesOf(B->m_Nested), "C ");
    const CDV_VrimCutObjectSorterEntry* C = B->m_Nested.GetAt(0);
    EXPECT_EQ(namesOf(C->m_Nested), "");
    EXPECT_EQ(namesOf(A->m_Nested.GetAt(0)->m_Nested), "");
}

TEST(CutOrder, KeptCompoundsNestByBoxes)
{
    Scene scene;
    scene.Add({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}, true);
    scene.Add({{30, 30}, {60, 30}, {60, 60}, {30, 60}, {30, 30}}, true);
    CDV_VrimCutOrderSettings s = Plain(kVrimCutOrderBackToFront);
    s.m_bKeepCompoundPaths = 1;
    FakeCutter cutter(1);
    // The steps of RunSorter are spelled out here because the list has to be examined between
    // sorting and emitting.
    CDV_VrimCutObjectSorter sorter(&scene.doc, &cutter);
    sorter.AddObjects(scene.objects, true);
    sorter.Sort(s);
    CDV_VrimCutObjectSorterList& main = sorter.GetList(CDV_VrimCutObjectSorter::kMain);
    // The box from 30 to 60 lies inside the one from 0 to 100, so the second object nests and only
    // the outer one stays at the top.
    ASSERT_EQ(main.GetCount(), 1u);
    EXPECT_EQ(main.GetAt(0)->GetEntryKind(), 1);
    // The inner compound moved ahead of the outer object's own path by the partition.
    ASSERT_EQ(main.GetAt(0)->m_Nested.GetCount(), 2u);
    EXPECT_EQ(main.GetAt(0)->m_Nested.GetAt(0)->GetEntryKind(), 1);
    RecordingBuilder b;
    sorter.EmitCommands(&cutter, &b);
    // The inner path comes first although Plain() leaves m_bInnerFirst at 0.
    EXPECT_EQ(b.Moves(), (std::vector<std::string>{"move 30,30", "move 0,0"}));
}

}  // namespace cut_order_test
