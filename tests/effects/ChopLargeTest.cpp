// Chopping many objects at once leaves every object and every container exactly as chopping each
// object on its own does: the pieces, the objects removed and the rectangles of the containers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "EffectsTestSupport.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "effects/CDV_VrimObjectUtilsCrop.h"
#include "geometry/CDV_VrimPathPoint.h"

namespace chop_large_test {

using namespace effectstest;

namespace {

// One seeded shape: a rectangle, a circle or a closed star, somewhere on a 1,000 x 600 field.
CDV_VrimObject* MakeShape(std::mt19937& random, int kind)
{
    std::uniform_real_distribution<double> where(0.0, 1000.0), size(4.0, 60.0);
    const double x = where(random), y = where(random) * 0.6, s = size(random);
    if (kind == 0)
        return NewRect(x, y, x + s, y + 0.7 * s);
    if (kind == 1)
        return NewCircle(x, y, 0.5 * s);
    std::vector<CDV_Point> points;
    for (int k = 0; k < 10; ++k) {
        const double a = 0.6283185307179586 * k;
        const double r = (k % 2 == 0) ? s : 0.4 * s;
        points.push_back({x + r * std::cos(a), y + r * std::sin(a)});
    }
    return NewPolylineShape({points}, true);
}

// Every anchor and control point of the object's own paths, in order.
std::vector<double> Points(CDV_VrimObject* object)
{
    std::vector<double> out;
    const CDV_VrimPathList& list = object->GetOwnPathList();
    for (const CDV_VrimSubpath* s : list.m_vecSubpaths) {
        out.push_back(s->m_bClosed ? 1.0 : 0.0);
        for (const CDV_VrimPathPoint* p : s->m_vecPoints) {
            out.push_back(p->m_dX);
            out.push_back(p->m_dY);
        }
    }
    return out;
}

void ExpectSameBox(const CDV_Box2d& a, const CDV_Box2d& b, const char* what)
{
    EXPECT_EQ(a.minX, b.minX) << what;
    EXPECT_EQ(a.minY, b.minY) << what;
    EXPECT_EQ(a.maxX, b.maxX) << what;
    EXPECT_EQ(a.maxY, b.maxY) << what;
}

// The root's children: loose shapes and, every seventh place, a group of three shapes.
void Fill(CDV_VrimObjectRoot* root, uint32_t seed, int count)
{
    std::mt19937 random(seed);
    for (int i = 0; i < count; ++i) {
        if (i % 7 == 3) {
            auto* group = new CDV_VrimObjectGroup();
            for (int k = 0; k < 3; ++k)
                group->AddChild(MakeShape(random, k));
            root->AddChild(group);
            continue;
        }
        root->AddChild(MakeShape(random, i % 3));
    }
}

}  // namespace

TEST(ChopLarge, ChoppingAllAtOnceEqualsChoppingEachAlone)
{
    const int count = 700;
    const double rect[4] = {2.0, 1.0, 7.0, 4.5};  // inches: a part of the field
    std::unique_ptr<CDV_VrimObjectRoot> all(new CDV_VrimObjectRoot());
    Fill(all.get(), 20261217u, count);
    std::unique_ptr<CDV_VrimObjectRoot> model(new CDV_VrimObjectRoot());
    Fill(model.get(), 20261217u, count);
    ASSERT_EQ(all->GetChildCount(), model->GetChildCount());

    // A shape well inside the rectangle: chop removes the objects outside only when something
    // reaches in, so each lone object below is chopped beside a copy of it.
    const auto anchor = [] { return NewRect(300.0, 200.0, 340.0, 230.0); };
    all->AddChild(anchor());
    CDV_VrimObjectUtilsChop chop;
    chop.AddInputs(all->m_vecChildren, 0);
    const int64_t chopped = chop.Chop(rect);

    // The model: each top-level object chopped alone (with its anchor) in a root of its own.
    int64_t modelChopped = 1;
    std::vector<std::unique_ptr<CDV_VrimObjectRoot>> singles;
    while (model->GetChildCount() > 0) {
        CDV_VrimObject* object = model->GetChild(0);
        object->RemoveFromParent();
        singles.emplace_back(new CDV_VrimObjectRoot());
        singles.back()->AddChild(object);
        singles.back()->AddChild(anchor());
        CDV_VrimObjectUtilsChop one;
        one.AddInputs(singles.back()->m_vecChildren, 0);
        modelChopped += one.Chop(rect) - 1;
    }
    EXPECT_EQ(chopped, modelChopped);
    EXPECT_GT(chopped, 100);

    std::vector<CDV_VrimObject*> survivors;
    for (const auto& single : singles)
        for (CDV_VrimObject* child : single->m_vecChildren)
            if (child != single->m_vecChildren.back())
                survivors.push_back(child);
    survivors.push_back(all->m_vecChildren.back());
    // Some objects were removed, some kept whole, some cut.
    ASSERT_LT(survivors.size(), static_cast<size_t>(count));
    ASSERT_EQ(all->GetChildCount(), static_cast<int64_t>(survivors.size()));
    for (size_t i = 0; i + 1 < survivors.size(); ++i) {
        CDV_VrimObject* got = all->GetChild(static_cast<int64_t>(i));
        CDV_VrimObject* want = survivors[i];
        ASSERT_EQ(got->GetChildCount(), want->GetChildCount()) << "object " << i;
        EXPECT_EQ(Points(got), Points(want)) << "object " << i;
        for (int64_t k = 0; k < got->GetChildCount(); ++k)
            EXPECT_EQ(Points(got->GetChild(k)), Points(want->GetChild(k))) << "object " << i << " member " << k;
        ExpectSameBox(got->GetBounds(), want->GetBounds(), "object");
        ExpectSameBox(got->GetControlBounds(), want->GetControlBounds(), "object control");
    }
    // The root's rectangles are those a root gathers as the same children are added one by one.
    std::unique_ptr<CDV_VrimObjectRoot> fresh(new CDV_VrimObjectRoot());
    for (size_t i = 0; i + 1 < survivors.size(); ++i) {
        survivors[i]->RemoveFromParent();
        fresh->AddChild(survivors[i]);
    }
    fresh->AddChild(anchor());
    ExpectSameBox(all->GetBounds(), fresh->GetBounds(), "root");
    ExpectSameBox(all->GetControlBounds(), fresh->GetControlBounds(), "root control");
    EXPECT_LE(all->GetBounds().maxX, 7.0 * GetUnitsPerInch());
    EXPECT_GT(all->GetBounds().maxX, 6.0 * GetUnitsPerInch());
}

}  // namespace chop_large_test
