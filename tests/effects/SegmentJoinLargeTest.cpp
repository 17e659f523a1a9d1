// Joining many open segments: the joins, their order and the resulting paths match the plain
// pairwise pass (every segment compared with every other in list order), kept here as the model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "effects/CDV_VrimObjectUtilsPathSegmentJoin.h"
#include "EffectsTestSupport.h"

namespace segment_join_large_test {

using namespace effectstest;

namespace {

bool Meet(const CDV_VrimPathPoint* p, const CDV_VrimPathPoint* q)
{
    return p && q && std::fabs(p->m_dX - q->m_dX) < kVrimSegmentJoinTolerance &&
           std::fabs(p->m_dY - q->m_dY) < kVrimSegmentJoinTolerance;
}

int ModelCase(const CDV_VrimSubpath* a, const CDV_VrimSubpath* b)
{
    if (Meet(a->GetLastPoint(), b->GetFirstPoint()))
        return 1;
    if (Meet(a->GetFirstPoint(), b->GetLastPoint()))
        return 2;
    if (Meet(a->GetLastPoint(), b->GetLastPoint()))
        return 3;
    if (Meet(a->GetFirstPoint(), b->GetFirstPoint()))
        return 4;
    return 0;
}

CDV_VrimPathPoint* ModelCopy(const CDV_VrimPathPoint* p)
{
    CDV_VrimPathPoint* copy = new CDV_VrimPathPoint();
    copy->InitFrom(*p);
    return copy;
}

void ModelApply(CDV_VrimSubpath* a, const CDV_VrimSubpath* b, int joinCase)
{
    const std::vector<CDV_VrimPathPoint*>& bp = b->m_vecPoints;
    const int n = static_cast<int>(bp.size());
    if (joinCase == 1) {
        for (int i = 1; i < n; ++i)
            a->AppendPoint(ModelCopy(bp[i]));
    } else if (joinCase == 2) {
        for (int i = 0; i < n - 1; ++i)
            a->InsertPointBefore(i, ModelCopy(bp[i]));
    } else if (joinCase == 3) {
        const bool closes = Meet(a->GetFirstPoint(), b->GetFirstPoint());
        for (int i = n - 2; i >= 0; --i)
            a->AppendPoint(ModelCopy(bp[i]));
        if (closes)
            a->ClosePath();
    } else if (joinCase == 4) {
        for (int i = n - 1, at = 0; i >= 1; --i, ++at)
            a->InsertPointBefore(at, ModelCopy(bp[i]));
    }
    a->UpdateBounds();
}

// The pairwise pass: each live segment is compared with every other live one in list order.
int64_t ModelPass(std::vector<CDV_VrimObject*>& objects)
{
    if (objects.size() < 2)
        return 0;
    struct Seg
    {
        CDV_VrimSubpath* subpath;
        CDV_VrimObject* owner;
    };
    std::vector<Seg> segs;
    for (CDV_VrimObject* o : objects)
        for (CDV_VrimSubpath* s : o->GetOwnPathList().m_vecSubpaths)
            if (!s->m_bClosed && s->GetPointCount() >= 2)
                segs.push_back({s, o});
    std::vector<CDV_VrimObject*> emptied;
    int64_t joins = 0;
    for (size_t ai = 0; ai < segs.size(); ++ai) {
        if (!segs[ai].owner)
            continue;
        CDV_VrimSubpath* a = segs[ai].subpath;
        for (size_t bi = 0; bi < segs.size(); ++bi) {
            if (bi == ai || !segs[bi].owner)
                continue;
            if (a->m_bClosed)
                break;
            const int joinCase = ModelCase(a, segs[bi].subpath);
            if (joinCase == 0)
                continue;
            ModelApply(a, segs[bi].subpath, joinCase);
            CDV_VrimObject* owner = segs[bi].owner;
            owner->GetOwnPathList().RemoveSubpath(segs[bi].subpath);
            if (owner->GetOwnPathList().GetSubpathCount() == 0 &&
                std::find(emptied.begin(), emptied.end(), owner) == emptied.end())
                emptied.push_back(owner);
            segs[bi] = {nullptr, nullptr};
            ++joins;
        }
    }
    for (CDV_VrimObject* o : emptied) {
        objects.erase(std::remove(objects.begin(), objects.end(), o), objects.end());
        delete o;
    }
    return joins;
}

// Seeded strokes whose ends land on a coarse lattice (with a little jitter below the meeting
// distance), so that ends meet one, several or no other ends; one object in five holds three
// strokes, and a few hold two strokes that close into a loop.
std::vector<CDV_VrimObject*> MakeStrokes(uint32_t seed, int strokes, int latticeSide = 25)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> lattice(0, latticeSide - 1);
    std::uniform_real_distribution<double> jitter(-0.3, 0.3);
    std::uniform_real_distribution<double> bend(-4.0, 4.0);
    auto end = [&] { return CDV_Point(10.0 * lattice(random) + jitter(random), 10.0 * lattice(random) + jitter(random)); };
    std::vector<CDV_VrimObject*> objects;
    for (int made = 0; made < strokes;) {
        CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
        if (objects.size() % 97 == 40) {
            // Two strokes between the same two places, away from the others: they close a loop.
            const CDV_Point p(1000.0 + 10.0 * made, 50.0);
            const CDV_Point q(1003.0 + 10.0 * made, 60.0);
            shape->GetOwnPathList().AddSubpath(NewPolyline({p, {p.x - 2.0, 55.0}, q}, false));
            shape->GetOwnPathList().AddSubpath(NewPolyline({p, {p.x + 5.0, 55.0}, q}, false));
            made += 2;
            shape->RecomputeBoundsFromPaths();
            objects.push_back(shape);
            continue;
        }
        const int count = (random() % 5 == 0) ? 3 : 1;
        for (int k = 0; k < count && made < strokes; ++k, ++made) {
            const CDV_Point p = end();
            const CDV_Point q = end();
            const CDV_Point mid((p.x + q.x) / 2 + bend(random), (p.y + q.y) / 2 + bend(random));
            shape->GetOwnPathList().AddSubpath(NewPolyline({p, mid, q}, false));
        }
        shape->RecomputeBoundsFromPaths();
        objects.push_back(shape);
    }
    return objects;
}

struct Outline
{
    std::vector<std::vector<double>> subpaths;
    std::vector<bool> closed;
};

std::vector<Outline> OutlinesOf(const std::vector<CDV_VrimObject*>& objects)
{
    std::vector<Outline> out;
    for (CDV_VrimObject* o : objects) {
        Outline outline;
        for (const CDV_VrimSubpath* s : o->GetOwnPathList().m_vecSubpaths) {
            std::vector<double> xy;
            for (const CDV_VrimPathPoint* p : s->m_vecPoints) {
                xy.push_back(p->m_dX);
                xy.push_back(p->m_dY);
            }
            outline.subpaths.push_back(xy);
            outline.closed.push_back(s->m_bClosed);
        }
        out.push_back(outline);
    }
    return out;
}

// Every pass joins what the model pass joins, in its order, into the same paths.
void ExpectJoinsAsModel(uint32_t seed, int strokes, int latticeSide)
{
    std::vector<CDV_VrimObject*> model = MakeStrokes(seed, strokes, latticeSide);
    std::vector<CDV_VrimObject*> joined = MakeStrokes(seed, strokes, latticeSide);
    CDV_VrimObjectUtilsPathSegmentJoin join;
    for (int pass = 0;; ++pass) {
        const int64_t expected = ModelPass(model);
        const int64_t got = join.JoinPass(joined);
        ASSERT_EQ(got, expected) << "pass " << pass;
        ASSERT_EQ(joined.size(), model.size()) << "pass " << pass;
        if (got == 0)
            break;
    }
    const std::vector<Outline> a = OutlinesOf(model);
    const std::vector<Outline> b = OutlinesOf(joined);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].subpaths, b[i].subpaths) << "object " << i;
        ASSERT_EQ(a[i].closed, b[i].closed) << "object " << i;
    }
    for (CDV_VrimObject* o : model)
        delete o;
    for (CDV_VrimObject* o : joined)
        delete o;
}

}  // namespace

// Hundreds of ends on each of four spots: joined segments leave the spots' lists and the order
// of the joins is still the model's.
TEST(SegmentJoinLarge, ManyEndsOnFewSpotsJoinAsThePairwisePassDoes)
{
    ExpectJoinsAsModel(99u, 800, 2);
    ExpectJoinsAsModel(7u, 301, 1);
}

TEST(SegmentJoinLarge, TwoThousandSegmentsJoinAsThePairwisePassDoes)
{
    std::vector<CDV_VrimObject*> model = MakeStrokes(4242u, 2000);
    std::vector<CDV_VrimObject*> joined = MakeStrokes(4242u, 2000);
    CDV_VrimObjectUtilsPathSegmentJoin join;
    int passes = 0;
    int64_t total = 0;
    for (;;) {
        const int64_t expected = ModelPass(model);
        const int64_t got = join.JoinPass(joined);
        ASSERT_EQ(got, expected) << "pass " << passes;
        ASSERT_EQ(joined.size(), model.size()) << "pass " << passes;
        total += got;
        ++passes;
        if (got == 0)
            break;
    }
    // The input joins a lot, over several passes, and closes some loops.
    EXPECT_GT(total, 1000);
    EXPECT_GT(passes, 2);
    const std::vector<Outline> a = OutlinesOf(model);
    const std::vector<Outline> b = OutlinesOf(joined);
    ASSERT_EQ(a.size(), b.size());
    int closedLoops = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].subpaths, b[i].subpaths) << "object " << i;
        ASSERT_EQ(a[i].closed, b[i].closed) << "object " << i;
        closedLoops += static_cast<int>(std::count(a[i].closed.begin(), a[i].closed.end(), true));
    }
    EXPECT_GT(closedLoops, 0);
    // Only the objects a pass changed get their bounds recomputed; every object's bounds must
    // still be those its paths give.
    for (size_t i = 0; i < joined.size(); ++i) {
        const CDV_Box2d kept = joined[i]->m_rcBounds;
        joined[i]->RecomputeBoundsFromPaths();
        const CDV_Box2d fresh = joined[i]->m_rcBounds;
        ASSERT_EQ(kept.minX, fresh.minX) << "object " << i;
        ASSERT_EQ(kept.minY, fresh.minY) << "object " << i;
        ASSERT_EQ(kept.maxX, fresh.maxX) << "object " << i;
        ASSERT_EQ(kept.maxY, fresh.maxY) << "object " << i;
    }
    for (CDV_VrimObject* o : model)
        delete o;
    for (CDV_VrimObject* o : joined)
        delete o;
}

TEST(SegmentJoinLarge, TheContainersOfTheSegmentsKeepCurrentBounds)
{
    // The strokes in groups of four under a root; after every pass each container's rectangles
    // are those its children give when gathered anew.
    std::vector<CDV_VrimObject*> joined = MakeStrokes(777u, 1200);
    std::unique_ptr<CDV_VrimObjectRoot> root(new CDV_VrimObjectRoot());
    std::vector<CDV_VrimObject*> groups;
    for (size_t i = 0; i < joined.size(); i += 4) {
        auto* group = new CDV_VrimObjectGroup();
        for (size_t k = i; k < std::min(joined.size(), i + 4); ++k)
            group->AddChild(joined[k]);
        root->AddChild(group);
        groups.push_back(group);
    }
    CDV_VrimObjectUtilsPathSegmentJoin join;
    int passes = 0;
    for (int64_t got = 1; got > 0; ++passes) {
        got = join.JoinPass(joined);
        std::vector<CDV_Box2d> kept;
        for (CDV_VrimObject* group : root->m_vecChildren)
            kept.push_back(group->GetBounds());
        const CDV_Box2d rootKept = root->GetBounds();
        root->RecomputeBoundsFromChildren();
        for (size_t g = 0; g < kept.size(); ++g) {
            const CDV_Box2d& now = root->m_vecChildren[g]->GetBounds();
            ASSERT_EQ(kept[g].minX, now.minX) << "pass " << passes << " group " << g;
            ASSERT_EQ(kept[g].minY, now.minY) << "pass " << passes << " group " << g;
            ASSERT_EQ(kept[g].maxX, now.maxX) << "pass " << passes << " group " << g;
            ASSERT_EQ(kept[g].maxY, now.maxY) << "pass " << passes << " group " << g;
        }
        EXPECT_EQ(rootKept.minX, root->GetBounds().minX);
        EXPECT_EQ(rootKept.minY, root->GetBounds().minY);
        EXPECT_EQ(rootKept.maxX, root->GetBounds().maxX);
        EXPECT_EQ(rootKept.maxY, root->GetBounds().maxY);
    }
    EXPECT_GT(passes, 2);
    // Joining emptied objects out of their groups.
    size_t members = 0;
    for (CDV_VrimObject* group : root->m_vecChildren)
        members += static_cast<size_t>(group->GetChildCount());
    EXPECT_EQ(members, joined.size());
    EXPECT_LT(members, 1200u);
}

}  // namespace segment_join_large_test
