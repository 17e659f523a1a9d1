// The mirror's centre line is the weeding box's line inside the outline.
#include <gtest/gtest.h>

#include <memory>

#include "app/internal/CDV_VrimMirrorGlue.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_VrimMirrorCenterLine.h"
#include "geometry/CDV_VrimSubpath.h"

namespace mirror_center_line_glue_test {

TEST(MirrorCenterLineGlue, TheLineRunsBetweenTheOutlinesCrossings)
{
    const double u = GetUnitsPerInch();
    std::unique_ptr<CDV_VrimObjectShape> ring(CDV_VrimObjectShape::Create());
    // A 2-inch square with a 1-inch square hole: a vertical line through x = 1.5 in lies inside
    // from y = 0 to 0.5 and from 1.5 to 2.
    ring->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 2 * u, 2 * u});
    ring->GetOwnPathList().AddRectangle(CDV_Box2d{u, 0.5 * u, 2 * u - 0.25 * u, 1.5 * u});
    ring->RecomputeBoundsFromPaths();
    std::unique_ptr<CDV_VrimObjectShape> line(BuildWeedBoxCenterLine(ring.get(), false, 1.5));
    ASSERT_TRUE(line);
    const CDV_VrimPathList& list = line->GetOwnPathList();
    ASSERT_EQ(list.GetSubpathCount(), 2);
    const double expected[2][2] = {{0.0, 0.5}, {1.5, 2.0}};
    for (int i = 0; i < 2; ++i) {
        const CDV_VrimSubpath* s = list.m_vecSubpaths[i];
        ASSERT_GE(s->m_vecPoints.size(), 2u);
        EXPECT_NEAR(s->m_vecPoints.front()->m_dX, 1.5 * u, 1e-6);
        EXPECT_NEAR(s->m_vecPoints.front()->m_dY, expected[i][0] * u, 1e-6);
        EXPECT_NEAR(s->m_vecPoints.back()->m_dY, expected[i][1] * u, 1e-6);
    }
    // Outside the outline there is no line.
    EXPECT_EQ(BuildWeedBoxCenterLine(ring.get(), true, 3.0), nullptr);
}

TEST(MirrorCenterLineGlue, StartUpInstallsTheBuilder)
{
    SetVrimMirrorCenterLineBuilder(nullptr);
    InstallMirrorCenterLine();
    EXPECT_EQ(GetVrimMirrorCenterLineBuilder(), &BuildWeedBoxCenterLine);
}

}  // namespace mirror_center_line_glue_test
