// Path lists of project versions 2 to 4: the "outlines" form and the packed "path_list" form,
// read from small hand-written elements and written and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimJurnOld.h"
#include "projectfile/internal/CDV_VrimJurnOldPaths.h"
#include "projectfile/CDV_VrimJurnV2.h"
#include "projectfile/CDV_VrimJurnV3.h"
#include "projectfile/CDV_VrimJurnV4.h"
#include "support/TestSupport.h"
#include "JurnOldFakes.h"

// Checks that path lists survive reading and writing in the old project versions. Hand-written XML
// is parsed into an element, read into a shape, and its subpaths are compared with tables of
// points. For writing, a built shape is written, the element is cut out of the output, checked
// against a pattern and read back into a second shape. Stored coordinates are shifted by offsets
// that depend on seeds and indexes, so patterns check the form and reading back checks the values.
// The fixture registers the versions before a test and removes them afterwards.
void InstallSelectionHooks();

namespace jurn_old_path_lists_test {

namespace
{
using jurnold::Element;

std::string Written(CDV_VrimJurn& jurn, CDV_VrimObject* object)
{
    return jurnold::Written([&](CDV_XmlWriter& w) { jurn.WritePathList(object, w); });
}

// The element the writer wrote, without the writer's own first and last lines.
std::string ElementText(const std::string& all, const char* name)
{
    const size_t start = all.find(std::string("<") + name);
    // The line break belongs to the search text, so the result ends with it, as the patterns
    // anchored at the end expect. If either tag is missing, the result is empty and the pattern
    // check fails.
    const std::string end = std::string("</") + name + ">\n";
    const size_t stop = all.find(end);
    if (start == std::string::npos || stop == std::string::npos)
        return std::string();
    return all.substr(start, stop + end.size() - start);
}

// A point as the tests compare it: the base position, anchor or control as type, and the node type
// as kind.
struct P
{
    double x, y;
    int64_t type;
    uint32_t kind;
};

// Needs a subpath that is not null; ExpectPoints checks this before calling.
std::vector<P> PointsOf(const CDV_VrimSubpath* sub)
{
    std::vector<P> out;
    for (const CDV_VrimPathPoint* p : sub->m_vecPoints)
        out.push_back({p->m_dBaseX, p->m_dBaseY, p->m_nType, p->m_nNodeType});
    return out;
}

// A failed ASSERT leaves this function but not the test that called it. The size check comes
// before the loop because the loop indexes both lists.
void ExpectPoints(const CDV_VrimSubpath* sub, const std::vector<P>& expected, const char* what)
{
    ASSERT_NE(sub, nullptr) << what;
    const std::vector<P> got = PointsOf(sub);
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_DOUBLE_EQ(got[i].x, expected[i].x) << what << " point " << i;
        EXPECT_DOUBLE_EQ(got[i].y, expected[i].y) << what << " point " << i;
        EXPECT_EQ(got[i].type, expected[i].type) << what << " point " << i;
        EXPECT_EQ(got[i].kind, expected[i].kind) << what << " point " << i;
    }
    // The positions start equal to the base positions.
    for (const CDV_VrimPathPoint* p : sub->m_vecPoints) {
        EXPECT_DOUBLE_EQ(p->m_dX, p->m_dBaseX) << what;
        EXPECT_DOUBLE_EQ(p->m_dY, p->m_dBaseY) << what;
    }
}

// The subpaths of both lists hold the same points (base positions within the tolerance).
void ExpectSameGeometry(CDV_VrimPathList& expected, CDV_VrimPathList& got, double tolerance, const char* what)
{
    // The counts must agree before the loop, which uses the same index in both lists.
    ASSERT_EQ(got.GetSubpathCount(), expected.GetSubpathCount()) << what;
    for (int64_t n = 0; n < got.GetSubpathCount(); ++n) {
        const std::vector<P> e = PointsOf(expected.GetSubpath(n));
        const std::vector<P> g = PointsOf(got.GetSubpath(n));
        ASSERT_EQ(g.size(), e.size()) << what << " subpath " << n;
        for (size_t i = 0; i < g.size(); ++i) {
            // Coordinates are written as rounded decimal text and shifted back on reading, so they
            // are compared within a tolerance, while type, kind and the closed mark must match
            // exactly.
            EXPECT_NEAR(g[i].x, e[i].x, tolerance) << what << " subpath " << n << " point " << i;
            EXPECT_NEAR(g[i].y, e[i].y, tolerance) << what << " subpath " << n << " point " << i;
            EXPECT_EQ(g[i].type, e[i].type) << what << " subpath " << n << " point " << i;
            EXPECT_EQ(g[i].kind, e[i].kind) << what << " subpath " << n << " point " << i;
        }
        EXPECT_EQ(got.GetSubpath(n)->m_bClosed, expected.GetSubpath(n)->m_bClosed) << what << " subpath " << n;
    }
}

constexpr int64_t A = CDV_VrimPathPoint::kAnchor;
constexpr int64_t C = CDV_VrimPathPoint::kControl;

// A shape with a closed subpath (line and cubic) and an open one.
void BuildShape(CDV_VrimObjectShape& shape)
{
    CDV_VrimPathList& list = shape.GetOwnPathList();
    list.MoveTo(0, 10.25, 20.5);
    list.LineTo(110.75, 20.5);
    list.CurveTo(120, 40, 90, 80, 60, 90.125);
    // Closing adds a line from the curve's end at 60, 90.125 back to the start, which is the
    // second "Lp" in the packed pattern further down.
    list.EndSubpath(1);
    list.MoveTo(0, -5, -6);
    list.LineTo(7.5, 8);
    list.EndSubpath(0);
    // These sizes appear in the written elements as emw="1000" and emh="1024".
    shape.SetRare(&CDV_VrimObjectRareFields::m_dEmWidth, 1000);
    shape.SetRare(&CDV_VrimObjectRareFields::m_dEmHeight, 1024);
}

const char* const kOutlinesAtZeroSeeds =
    "<outlines emw=\"512\" emh=\"256.5\" emx=\"0\" >\n"
    "<path i=\"1\" t=\"e\" s=\"0\" >\n"
    "<pt i=\"1\" x=\"10\" y=\"20\" t=\"l\" a=\"c\" />\n"
    "<pt i=\"2\" x=\"30\" y=\"20\" t=\"l\" a=\"s\" />\n"
    "<pt i=\"3\" x=\"40\" y=\"30\" t=\"co\" a=\"p\" />\n"
    "<pt i=\"4\" x=\"50\" y=\"40\" t=\"co\" />\n"
    "<pt i=\"5\" x=\"10.4\" y=\"19.6\" t=\"l\" a=\"y\" />\n"
    "</path>\n"
    "<path i=\"2\" t=\"i\" s=\"0\" >\n"
    "<pt i=\"1\" x=\"0\" y=\"0\" />\n"
    "<pt i=\"2\" x=\"5\" y=\"0\" t=\"co\" />\n"
    "<pt i=\"3\" x=\"6\" y=\"0\" t=\"l\" />\n"
    "<pt />\n"
    "<pt i=\"4\" x=\"0.6\" y=\"0\" t=\"c\" a=\"q\" />\n"
    "<pt i=\"5\" x=\"9\" y=\"9\" t=\"co\" />\n"
    "</path>\n"
    "<line />\n"
    "</outlines>\n";
}  // namespace

class JurnOldPathLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallSelectionHooks();
        InstallJurnVersions2To4();
    }
    void TearDown() override
    {
        // Takes the three versions out of the shared registry again, so that later tests do not
        // find them.
        for (int v = 2; v <= 4; ++v)
            RegisterJurnVersion(v, nullptr);
    }
};

// ---- The offsets ----

TEST_F(JurnOldPathLists, OffsetsFollowTheSeedsAndIndexes)
{
    // With both seeds 0 the only offset is the x offset, the point index itself.
    for (uint32_t k : {1u, 2u, 7u}) {
        // Starting at -1 makes an output that was not set fail the checks below.
        double bx = -1, by = -1, ox = -1, oy = -1;
        VrimJurnOldScramble::BaseOffsets(0, 0, 3, &bx, &by);
        VrimJurnOldScramble::PointOffsets(0, 0, k, &ox, &oy);
        EXPECT_EQ(bx, 0.0);
        EXPECT_EQ(by, 0.0);
        EXPECT_EQ(ox, static_cast<double>(k));
        EXPECT_EQ(oy, 0.0);
    }
    // Subpath index 33 is shifted like index 1, index 2 is not.
    const uint32_t e = VrimJurnOldScramble::FileSeed(0x12345678u);
    const uint32_t s = VrimJurnOldScramble::PathSeed(0x9ABCDEF0u);
    double x1, y1, x33, y33, x2, y2;
    VrimJurnOldScramble::BaseOffsets(e, s, 1, &x1, &y1);
    VrimJurnOldScramble::BaseOffsets(e, s, 33, &x33, &y33);
    VrimJurnOldScramble::BaseOffsets(e, s, 2, &x2, &y2);
    EXPECT_EQ(x1, x33);
    EXPECT_EQ(y1, y33);
    // One differing axis is enough, since two indexes may share an offset on the other.
    EXPECT_TRUE(x1 != x2 || y1 != y2);
    // Seeds carry the random value's low bits over the addends.
    EXPECT_EQ(VrimJurnOldScramble::FileSeed(0xFFFF0000u), VrimJurnOldScramble::FileSeed(0u));
    // 0xFFFF0000 and 0 agree in their low 16 bits and must give the same seed, while 1 differs
    // from 0 in the lowest bit and must not.
    EXPECT_NE(VrimJurnOldScramble::FileSeed(1u), VrimJurnOldScramble::FileSeed(0u));
}

// ---- The outlines form ----

TEST_F(JurnOldPathLists, OutlinesAtZeroSeedsReadAsStoredInVersionTwoAndThreeModeZero)
{
    CDV_VrimJurnV2 v2;
    // Mode 0 makes version 3 use the outlines form, mode 1 the packed form.
    CDV_VrimJurnV3 v3(0);
    // The casts give both pointers one type, which the braced list needs. Each pass uses its own
    // shape, so the counts belong to one reader.
    for (CDV_VrimJurnOld* jurn : {static_cast<CDV_VrimJurnOld*>(&v2), static_cast<CDV_VrimJurnOld*>(&v3)}) {
        Element e(kOutlinesAtZeroSeeds);
        CDV_VrimObjectShape shape;
        EXPECT_TRUE(jurn->ReadOwnPathList(&shape, e.node));
        EXPECT_EQ(shape.Rare().m_dEmWidth, 512.0);
        EXPECT_EQ(shape.Rare().m_dEmHeight, 256.5);
        CDV_VrimPathList& list = shape.GetOwnPathList();
        ASSERT_EQ(list.GetSubpathCount(), 2);
        // The first: a line and a cubic; its last anchor lies within 0.5 of the first point, so
        // it is closed.
        CDV_VrimSubpath* first = list.GetSubpath(0);
        EXPECT_EQ(first->m_nContainment, 1);
        EXPECT_TRUE(first->m_bClosed);
        // Guards the indexes 0 to 3 used below. It does not fix the exact number of points.
        ASSERT_GE(first->m_vecPoints.size(), 4u);
        // The letter "c" reads as node type 1 and "s" as 2.
        EXPECT_EQ(first->m_vecPoints[0]->m_nNodeType, 1u);
        EXPECT_EQ(first->m_vecPoints[1]->m_nNodeType, 2u);
        EXPECT_EQ(first->m_vecPoints[2]->m_nType, C);
        EXPECT_EQ(first->m_vecPoints[2]->m_dBaseX, 40.0);
        EXPECT_EQ(first->m_vecPoints[3]->m_nType, C);
        EXPECT_EQ(first->m_vecPoints[3]->m_dBaseY, 40.0);
        // The second: the anchor after a single control point goes with it; a "pt" without
        // attributes is skipped; the anchor at 0.6 is too far from the start to close it; the
        // trailing control point is dropped.
        CDV_VrimSubpath* second = list.GetSubpath(1);
        EXPECT_EQ(second->m_nContainment, 2);
        EXPECT_FALSE(second->m_bClosed);
        // Of the stored points 1 to 5 only 1 and 4 are left: 2 is a lone control point, 3 the
        // anchor that goes with it, and 5 the trailing control point. The unknown letter "q" on
        // point 4 gives kind 0.
        ExpectPoints(second, {{0, 0, A, 0}, {0.6, 0, A, 0}}, "second");
    }
}

TEST_F(JurnOldPathLists, OutlinesWithSeedsRemoveTheOffsetsOfEachPointIndex)
{
    const uint32_t e = 0x1234, s = 0x56;
    double bx, by;
    // The index 2 must equal the i attribute of the path below. That path comes first in the
    // element, so the test also shows that the attribute counts and not the position.
    VrimJurnOldScramble::BaseOffsets(e, s, 2, &bx, &by);
    // Does the reverse of the reader: adds the base offset of the path and the offset of point k
    // to the wanted position.
    auto stored = [&](double x, double y, uint32_t k) {
        double ox, oy;
        VrimJurnOldScramble::PointOffsets(e, s, k, &ox, &oy);
        // std::to_string writes six decimals, so a value is off by at most 0.0000005, which the
        // tolerance of 1e-6 below allows.
        return "x=\"" + std::to_string(x + bx + ox) + "\" y=\"" + std::to_string(y + by + oy) + "\"";
    };
    const std::string text = "<outlines emx=\"" + std::to_string(e) + "\"><path i=\"2\" s=\"" + std::to_string(s) +
                             "\"><pt i=\"1\" " + stored(1.5, 2.5, 1) + " /><pt i=\"2\" " + stored(3, 4, 2) +
                             " />"
                             // The same stored values under another index give another point.
                             "<pt i=\"3\" " + stored(3, 4, 2) + " /></path>"
                             // A path seed of 0 takes the values as they are.
                             "<path i=\"1\" s=\"0\"><pt i=\"1\" x=\"7\" y=\"8\" /></path></outlines>";
    Element el(text);
    CDV_VrimJurnV2 v2;
    CDV_VrimObjectShape shape;
    v2.ReadPathList(&shape, el.node);
    CDV_VrimPathList& list = shape.GetOwnPathList();
    ASSERT_EQ(list.GetSubpathCount(), 2);
    const std::vector<P> got = PointsOf(list.GetSubpath(0));
    ASSERT_EQ(got.size(), 3u);
    EXPECT_NEAR(got[0].x, 1.5, 1e-6);
    EXPECT_NEAR(got[0].y, 2.5, 1e-6);
    EXPECT_NEAR(got[1].x, 3, 1e-6);
    EXPECT_NEAR(got[1].y, 4, 1e-6);
    // Point 3 carries the values stored for point 2, so taking off the offsets of index 3 must
    // miss 3, 4. One axis may still agree, so the check fails only if both do.
    EXPECT_FALSE(std::abs(got[2].x - 3) < 1e-6 && std::abs(got[2].y - 4) < 1e-6);
    ExpectPoints(list.GetSubpath(1), {{7, 8, A, 0}}, "zero path seed");
}

TEST_F(JurnOldPathLists, OutlinesWriterWritesEveryPointAndTheRightPosition)
{
    CDV_VrimObjectShape shape;
    BuildShape(shape);
    CDV_VrimPathList& list = shape.GetOwnPathList();
    // A position apart from the base position: both store the base position.
    for (int64_t n = 0; n < list.GetSubpathCount(); ++n)
        for (CDV_VrimPathPoint* p : list.GetSubpath(n)->m_vecPoints)
            p->m_dX = p->m_dBaseX + 1000;
    // An empty subpath as the third one. It is written, but the comparison with the two subpaths
    // of a fresh shape shows that it does not come back.
    list.AddSubpath(new CDV_VrimSubpath(0));

    CDV_VrimJurnV2 v2;
    CDV_VrimJurnV3 v3(0);
    for (CDV_VrimJurnOld* jurn : {static_cast<CDV_VrimJurnOld*>(&v2), static_cast<CDV_VrimJurnOld*>(&v3)}) {
        const std::string text = ElementText(Written(*jurn, &shape), "outlines");
        // The seeds differ from run to run and shift the coordinates, so the pattern accepts any
        // number there and fixes the rest of the text.
        EXPECT_TRUE(std::regex_search(text, std::regex("^<outlines emw=\"1000\" emh=\"1024\" emx=\"[0-9]+\" >\n"
                                                       "<path i=\"1\" t=\"u\" s=\"[0-9]+\" >\n"
                                                       "<pt i=\"1\" x=\"[-0-9.e+]+\" y=\"[-0-9.e+]+\" t=\"l\" a=\"p\" />\n")))
            << text;
        EXPECT_NE(text.find("<pt i=\"4\" x="), std::string::npos);
        EXPECT_NE(text.find("t=\"co\" a=\"p\" />\n"), std::string::npos);
        // The empty subpath is a "path" without points.
        EXPECT_TRUE(std::regex_search(text, std::regex("<path i=\"3\" t=\"u\" s=\"[0-9]+\" >\n</path>\n</outlines>\n$")))
            << text;
        // The seeds needed to undo the shift come from the emx and s attributes of the text
        // itself.
        Element el(text);
        CDV_VrimObjectShape back;
        jurn->ReadPathList(&back, el.node);
        EXPECT_EQ(back.Rare().m_dEmWidth, 1000.0);
        EXPECT_EQ(back.Rare().m_dEmHeight, 1024.0);
        // The closed subpath ends on its start again, so it reads back closed.
        CDV_VrimObjectShape expected;
        // Compared with a fresh shape, because the first one has its positions moved by 1000 and
        // an extra subpath. Had the writer stored those positions, every x would be 1000 off.
        BuildShape(expected);
        ExpectSameGeometry(expected.GetOwnPathList(), back.GetOwnPathList(), 0.01, jurn == &v2 ? "v2" : "v3");
    }
}

// ---- The path-list form ----

TEST_F(JurnOldPathLists, PackedPointsAtZeroSeedsCarryTheIndexAsXOffset)
{
    // A missing seed counts as 0, so a point's x is stored plus its index: 11, 32, 43, 54 and 65
    // stand for 10, 30, 40, 50 and 60. A curve uses three indexes, and its letter gives the kind
    // of its end point.
    const char* const text =
        "<path_list emw=\"3\" emh=\"4\">"
        "<path i=\"1\" t=\"e\" pts=\"Mc:11,20 Ls:32,20 Cy:43,30,54,40,65,20 Z;\" />"
        "<path i=\"2\" t=\"i\" s=\"0\" pts=\"Mp:1.23457e+06,5 Lp:1e-05,-2.5E+01 ;\" />"
        "<path i=\"3\" t=\"e\" />"
        "<path i=\"4\" t=\"i\" pts=\"Mp:1,1 Mp:5,5 Lp:7,5 ; Mp:9,9 ;\" />"
        "</path_list>";
    CDV_VrimJurnV4 v4;
    CDV_VrimJurnV3 v3(1);
    for (CDV_VrimJurnOld* jurn : {static_cast<CDV_VrimJurnOld*>(&v4), static_cast<CDV_VrimJurnOld*>(&v3)}) {
        Element el(text);
        CDV_VrimObjectShape shape;
        EXPECT_TRUE(jurn->ReadOwnPathList(&shape, el.node));
        EXPECT_EQ(jurn->GetReadFailure(), 0);
        EXPECT_EQ(shape.Rare().m_dEmWidth, 3.0);
        CDV_VrimPathList& list = shape.GetOwnPathList();
        // One subpath each from paths 1 and 2, none from path 3, which has no "pts", and two from
        // path 4.
        ASSERT_EQ(list.GetSubpathCount(), 4);
        // "Z" closes with a line back to the start.
        ExpectPoints(list.GetSubpath(0),
                     {{10, 20, A, 1}, {30, 20, A, 2}, {40, 30, C, 0}, {50, 40, C, 0}, {60, 20, A, 3}, {10, 20, A, 0}},
                     "first");
        EXPECT_TRUE(list.GetSubpath(0)->m_bClosed);
        EXPECT_EQ(list.GetSubpath(0)->m_nContainment, 1);
        // Exponent forms read in full: 1234570 less the offset 1, and 0.00001 less 2.
        ExpectPoints(list.GetSubpath(1), {{1234569, 5, A, 0}, {0.00001 - 2, -25, A, 0}}, "exponents");
        EXPECT_FALSE(list.GetSubpath(1)->m_bClosed);
        // Several "M": several subpaths, only the last with the contour role.
        ExpectPoints(list.GetSubpath(2), {{0, 1, A, 0}}, "third");
        EXPECT_EQ(list.GetSubpath(2)->m_nContainment, 0);
        // The index runs on through the "M"s of one path: the stored 1, 5 and 7 have the indexes
        // 1, 2 and 3 and give 0, 3 and 4. The text ends at the first ";", so the "Mp:9,9" after it
        // gives nothing.
        ExpectPoints(list.GetSubpath(3), {{3, 5, A, 0}, {4, 5, A, 0}}, "fourth");
        EXPECT_EQ(list.GetSubpath(3)->m_nContainment, 2);
    }
}

TEST_F(JurnOldPathLists, MalformedPathTextsMarkTheReadAndKeepTheEarlierPoints)
{
    const std::string longNumber(128, '1');
    // A "pts" text and the number of points that must be left from it, counted over all subpaths.
    struct Row
    {
        std::string pts;
        size_t pointsKept;
    } rows[] = {
        {"Mq:1,2 ;", 0},                          // not a node-kind letter
        {"Mp", 0},                                // the text ends before the ":"
        {"Mp:1;2 ;", 0},                          // a pair not ended by "," or white space
        {"Mp:1,2 Lp:3,4", 1},                    // the text ends inside a point
        {"Mp:1,2 Cp:3,4,5,6 ;", 1},              // a cubic short of its end point
        {"Mp:" + longNumber + ",2 ;", 0},
        {"M p:1,2 ;", 0},                          // a blank before the node kind         // a number that does not fit
    };
    for (const Row& row : rows) {
        // A new reader for each row, so that a failure mark cannot come from the row before.
        CDV_VrimJurnV4 v4;
        CDV_VrimObjectShape shape;
        Element el("<path_list><path i=\"1\" t=\"e\" pts=\"" + row.pts + "\" /></path_list>");
        // The read still returns true for a malformed text; the failure shows in GetReadFailure
        // alone.
        EXPECT_TRUE(v4.ReadPathList(&shape, el.node));
        EXPECT_EQ(v4.GetReadFailure(), 1) << row.pts;
        CDV_VrimPathList& list = shape.GetOwnPathList();
        size_t points = 0;
        for (int64_t n = 0; n < list.GetSubpathCount(); ++n) {
            points += list.GetSubpath(n)->m_vecPoints.size();
            // The path says t="e", but a text that breaks off must not give its subpath that role.
            EXPECT_EQ(list.GetSubpath(n)->m_nContainment, 0) << row.pts;
        }
        EXPECT_EQ(points, row.pointsKept) << row.pts;
    }
}

TEST_F(JurnOldPathLists, PathListWriterPacksPointsAndReadsBack)
{
    CDV_VrimObjectShape shape;
    BuildShape(shape);
    CDV_VrimPathList& list = shape.GetOwnPathList();
    // A subpath ending in a control point with fewer than three points left, an empty subpath and
    // a coordinate of more than six significant digits.
    auto* cut = new CDV_VrimSubpath(0);
    list.AddSubpath(cut);
    auto* a = new CDV_VrimPathPoint();
    a->Init(1234.5678, 1, A, 2);
    auto* c1 = new CDV_VrimPathPoint();
    c1->Init(2, 2, C, 0);
    auto* c2 = new CDV_VrimPathPoint();
    c2->Init(3, 3, C, 0);
    // The points are put in directly, not through the list's own methods, so the loop below has to
    // set the link back to the subpath.
    cut->m_vecPoints = {a, c1, c2};
    for (CDV_VrimPathPoint* p : cut->m_vecPoints)
        p->m_pSubpath = cut;
    // Marked closed, so the writer must end it with "Z" even though both control points are left
    // out. It comes out as one "Ms" point and "Z;".
    cut->m_bClosed = true;
    list.AddSubpath(new CDV_VrimSubpath(0));
    // The positions are not what the form stores.
    for (int64_t n = 0; n < list.GetSubpathCount(); ++n)
        for (CDV_VrimPathPoint* p : list.GetSubpath(n)->m_vecPoints)
            p->m_dY = p->m_dBaseY - 500;

    CDV_VrimJurnV4 v4;
    CDV_VrimJurnV3 v3(1);
    for (CDV_VrimJurnOld* jurn : {static_cast<CDV_VrimJurnOld*>(&v4), static_cast<CDV_VrimJurnOld*>(&v3)}) {
        const std::string text = ElementText(Written(*jurn, &shape), "path_list");
        // The third path shows the cut before the control points, and the fourth, which is empty,
        // has no "pts" attribute at all.
        EXPECT_TRUE(std::regex_search(
            text, std::regex("^<path_list emw=\"1000\" emh=\"1024\" emx=\"[0-9]+\" >\n"
                             "<path i=\"1\" t=\"u\" s=\"[0-9]+\" pts=\"Mp:[-0-9.e+]+,[-0-9.e+]+ Lp:[-0-9.e+]+,[-0-9.e+]+ "
                             "Cp:[-0-9.e+]+,[-0-9.e+]+,[-0-9.e+]+,[-0-9.e+]+,[-0-9.e+]+,[-0-9.e+]+ Lp:[-0-9.e+]+,[-0-9.e+]+ Z;\"/>\n"
                             "<path i=\"2\" t=\"u\" s=\"[0-9]+\" pts=\"Mp:[-0-9.e+]+,[-0-9.e+]+ Lp:[-0-9.e+]+,[-0-9.e+]+ ;\"/>\n"
                             "<path i=\"3\" t=\"u\" s=\"[0-9]+\" pts=\"Ms:[-0-9.e+]+,[-0-9.e+]+ Z;\"/>\n"
                             "<path i=\"4\" t=\"u\" s=\"[0-9]+\"/>\n</path_list>\n$")))
            << text;
        Element el(text);
        CDV_VrimObjectShape back;
        EXPECT_TRUE(jurn->ReadOwnPathList(&back, el.node));
        EXPECT_EQ(jurn->GetReadFailure(), 0);
        CDV_VrimPathList& got = back.GetOwnPathList();
        // The empty subpath reads back as none.
        ASSERT_EQ(got.GetSubpathCount(), 3);
        CDV_VrimObjectShape expected;
        BuildShape(expected);
        CDV_VrimPathList& e = expected.GetOwnPathList();
        // Compares the two subpaths that come from BuildShape; the third is checked on its own
        // below.
        for (int n = 0; n < 2; ++n) {
            const std::vector<P> want = PointsOf(e.GetSubpath(n));
            const std::vector<P> have = PointsOf(got.GetSubpath(n));
            ASSERT_EQ(have.size(), want.size());
            for (size_t i = 0; i < have.size(); ++i) {
                EXPECT_NEAR(have[i].x, want[i].x, 0.01);
                EXPECT_NEAR(have[i].y, want[i].y, 0.01);
                EXPECT_EQ(have[i].type, want[i].type);
            }
            EXPECT_EQ(got.GetSubpath(n)->m_bClosed, e.GetSubpath(n)->m_bClosed);
        }
        EXPECT_TRUE(got.GetSubpath(0)->m_bClosed);
        // Cut before the control points; six significant digits keep two decimals of 1234.5678.
        const std::vector<P> third = PointsOf(got.GetSubpath(2));
        // "Z" adds no second point here, since the subpath already ends on its start.
        ASSERT_EQ(third.size(), 1u);
        // Rounding 1234.5678 to 1234.57 changes it by 0.0022, far more than 1e-6, so the check
        // would fail if the writer kept more digits.
        EXPECT_NEAR(third[0].x, 1234.57, 1e-6);
        EXPECT_EQ(third[0].kind, 2u);
    }
}

// ---- Whole projects ----

// Shapes, moved and stretched or not, keep their points and their matrix through every version.
TEST_F(JurnOldPathLists, ShapesKeepPointsAndMatrixThroughVersionsTwoToFour)
{
    // The six runs differ in the transform and in the file name, so the name's ending is what
    // selects the version written.
    for (const bool transformed : {false, true})
        for (const char* file : {"m.jurn2", "m.jurn3", "m.jurn4"}) {
            vrimtest::TempDir dir;
            CDV_VrimDocument d(nullptr);
            auto* page = new CDV_VrimPage(&d);
            d.AddPage(page);
            auto* shape = new CDV_VrimObjectShape();
            BuildShape(*shape);
            page->GetRoot()->AddChild(shape);
            if (transformed) {
                shape->Translate(4, 100, 50);
                shape->Scale(4, 2, 1);
            }
            double matrix[9];
            // Copied now, to be compared with the matrix of the shape that is read back.
            std::copy(shape->GetMatrix(), shape->GetMatrix() + 9, matrix);
            const CDV_VrimPathPoint* p0 = shape->GetOwnPathList().GetSubpath(0)->m_vecPoints[0];
            const double x = p0->m_dX, y = p0->m_dY;
            // Makes sure the case tests what it claims: the transform must move the position away
            // from the base position, and without one the two must be equal.
            EXPECT_EQ(x != p0->m_dBaseX, transformed);

            const std::string path = dir.File(file);
            CDV_VrimJurnWriter writer;
            ASSERT_TRUE(writer.Write(CDV_Path(path.c_str()), &d, 4)) << file;
            CDV_VrimDocument back(nullptr);
            CDV_VrimJurnReader reader;
            ASSERT_TRUE(reader.Read(CDV_Path(path.c_str()), &back, 0)) << file;
            // ASSERT, because page 0 and then child 0 are used right after these checks.
            ASSERT_EQ(back.GetPageCount(), 1) << file;
            CDV_VrimObject* root = back.m_vecPages[0]->GetRoot();
            ASSERT_EQ(root->GetChildCount(), 1) << file;
            CDV_VrimObject* o = root->GetChild(0);
            CDV_VrimObjectShape expected;
            BuildShape(expected);
            // The base positions must come back without the transform, so the same untransformed
            // shape serves for both cases.
            ExpectSameGeometry(expected.GetOwnPathList(), o->GetOwnPathList(), 0.01, file);
            // The matrix must agree almost to the last bit, unlike the points, which may lose
            // digits.
            for (int i = 0; i < 9; ++i)
                EXPECT_DOUBLE_EQ(o->GetMatrix()[i], matrix[i]) << file << " matrix " << i;
            const CDV_VrimPathPoint* q = o->GetOwnPathList().GetSubpath(0)->m_vecPoints[0];
            // The shape is stretched by 2 in x, which doubles the error of 0.01 allowed for the
            // base position; y is scaled by 1 and keeps 0.01.
            EXPECT_NEAR(q->m_dX, x, 0.02) << file;
            EXPECT_NEAR(q->m_dY, y, 0.01) << file;
        }
}

}  // namespace jurn_old_path_lists_test
