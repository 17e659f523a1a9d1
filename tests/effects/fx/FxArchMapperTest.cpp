// The arch effect's point mapper: anchored at the bottom middle of the input's bounds, each point
// mapped relative to that anchor by the effect's point function and moved back.
#include <gtest/gtest.h>

#include <memory>

#include "document/CDV_VrimPathList.h"
#include "effects/internal/fx/CDV_VrimFxArch.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace fx_arch_mapper_test {

TEST(FxArchMapper, TheCentreIsTheMiddleOfTheBottomEdgeInPathUnits)
{
    CDV_VrimFxArch fx;
    fx.BuildQuarters();
    fx.m_mapper.m_bounds = CDV_Box2d{1.0, 1.0, 3.0, 2.0};
    fx.m_mapper.ComputeCentre();
    EXPECT_EQ(fx.m_mapper.m_centre.x, 192.0);
    EXPECT_EQ(fx.m_mapper.m_centre.y, 192.0);
    EXPECT_EQ(fx.m_mapper.m_pOwner, &fx);
}

TEST(FxArchMapper, PointsAreMappedRelativeToTheCentreAndMovedBack)
{
    CDV_VrimFxArch fx;
    fx.BuildQuarters();
    fx.m_mapper.m_bounds = CDV_Box2d{1.0, 1.0, 3.0, 2.0};
    fx.m_mapper.ComputeCentre();
    const struct
    {
        double x, y;
    } points[] = {{192.0, 192.0}, {192.0, 150.0}, {250.0, 180.0}, {100.0, 192.0}};
    for (const auto& p : points) {
        double mx = 0, my = 0, rx = 0, ry = 0;
        ASSERT_TRUE(fx.m_mapper.MapPoint(mx, my, p.x, p.y));
        ASSERT_TRUE(fx.MapToArch(rx, ry, p.x - 192.0, p.y - 192.0));
        EXPECT_DOUBLE_EQ(mx, rx + 192.0);
        EXPECT_DOUBLE_EQ(my, ry + 192.0);
    }
    // A point on the vertical centre line keeps its x.
    double mx = 0, my = 0;
    ASSERT_TRUE(fx.m_mapper.MapPoint(mx, my, 192.0, 100.0));
    EXPECT_EQ(mx, 192.0);
}

TEST(FxArchMapper, TranslatingAPathListMapsFromTheBottomMiddleOfItsBounds)
{
    CDV_VrimFxArch fx;
    fx.BuildQuarters();
    CDV_VrimPathList line;
    line.MoveTo(0, 192.0, 192.0);
    line.LineTo(192.0, 190.0);
    line.EndSubpath(0);
    std::unique_ptr<CDV_VrimPathList> out(fx.m_mapper.TranslatePathList(&line, CDV_Box2d{1.0, 1.0, 3.0, 2.0}));
    ASSERT_TRUE(out);
    EXPECT_EQ(fx.m_mapper.m_centre.x, 192.0);
    EXPECT_EQ(fx.m_mapper.m_centre.y, 192.0);
    // The bottom middle goes to the top of the default ellipse (2 inches high): 96 units up.
    ASSERT_EQ(out->GetSubpathCount(), 1);
    const CDV_VrimPathPoint* first = out->GetSubpath(0)->GetPoint(0);
    EXPECT_DOUBLE_EQ(first->m_dX, 192.0);
    EXPECT_DOUBLE_EQ(first->m_dY, 96.0);
}

}  // namespace fx_arch_mapper_test
