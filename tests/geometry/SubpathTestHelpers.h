// Small builders and checks shared by the subpath tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "geometry/CDV_VrimSubpath.h"

namespace subpathtest {

// A point of a test subpath: position and type ('a' anchor, 'c' control point).
struct P
{
    double x, y;
    char type = 'a';
};

inline std::unique_ptr<CDV_VrimSubpath> Make(std::initializer_list<P> points, bool closed = false)
{
    auto s = std::make_unique<CDV_VrimSubpath>(0);
    for (const P& p : points)
        s->AppendPoint(new CDV_VrimPathPoint(p.x, p.y, p.type == 'c' ? CDV_VrimPathPoint::kControl
                                                                      : CDV_VrimPathPoint::kAnchor));
    s->m_bClosed = closed;
    s->RecomputeBounds();
    return s;
}

// The current positions and types of the points, for comparisons.
inline std::vector<std::pair<double, double>> Positions(const CDV_VrimSubpath& s)
{
    std::vector<std::pair<double, double>> out;
    for (const CDV_VrimPathPoint* p : s.m_vecPoints)
        out.emplace_back(p->m_dX, p->m_dY);
    return out;
}

inline std::vector<int> Types(const CDV_VrimSubpath& s)
{
    std::vector<int> out;
    for (const CDV_VrimPathPoint* p : s.m_vecPoints)
        out.push_back(static_cast<int>(p->m_nType));
    return out;
}

// prev/next mirror the vector order and every point names its subpath.
inline void ExpectLinked(const CDV_VrimSubpath& s)
{
    const auto& v = s.m_vecPoints;
    for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(v[i]->m_pPrev, i == 0 ? nullptr : v[i - 1]) << "point " << i;
        EXPECT_EQ(v[i]->m_pNext, i + 1 == v.size() ? nullptr : v[i + 1]) << "point " << i;
        EXPECT_EQ(v[i]->m_pSubpath, &s) << "point " << i;
    }
}

inline void ExpectBox(const CDV_Box2d& b, double minX, double minY, double maxX, double maxY, double tol = 1e-9)
{
    EXPECT_NEAR(b.minX, minX, tol);
    EXPECT_NEAR(b.minY, minY, tol);
    EXPECT_NEAR(b.maxX, maxX, tol);
    EXPECT_NEAR(b.maxY, maxY, tol);
}

}  // namespace subpathtest
