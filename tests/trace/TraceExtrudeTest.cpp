// The extrusion traced by the real tracer: the painted sides and front come back as one outline
// of the solid in the document's place.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_VrimBitmapTraceHook.h"
#include "effects/EffectsTestSupport.h"
#include "effects/fx/CDV_VrimFxExtrude.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "trace/CDV_TraceEffectsHooks.h"

namespace trace_extrude_test {

using effectstest::PointBox;

TEST(TraceExtrude, SquareSweptHalfAnInchComesBackAsTheSolidsOutline)
{
    InstallTraceEffectsHooks();
    std::unique_ptr<CDV_VrimObjectShape> square(CDV_VrimObjectShape::Create());
    square->GetOwnPathList().AddRectangle(CDV_Box2d{96, 96, 192, 192});
    square->RecomputeBoundsFromPaths();
    CDV_VrimFxExtrudeParams params;  // along (1, 1) in, half an inch deep
    CDV_VrimFxExtrudeMaker maker;
    std::unique_ptr<CDV_VrimObject> solid(maker.Make({square.get()}, params));
    params.m_bRemoveForeground = 1;
    std::unique_ptr<CDV_VrimObject> sides(maker.Make({square.get()}, params));
    SetBitmapTraceHook(nullptr);
    ASSERT_NE(solid, nullptr);
    const CDV_Box2d box = PointBox(solid.get());
    EXPECT_NEAR(box.minX, 96.0, 1.5);
    EXPECT_NEAR(box.minY, 96.0, 1.5);
    EXPECT_NEAR(box.maxX, 240.0, 1.5);
    EXPECT_NEAR(box.maxY, 240.0, 1.5);
    // The outline is the hexagon (96, 96), (192, 96), (240, 144), (240, 240), (144, 240),
    // (96, 192): no anchor lies beyond its two slanted edges x − y = ±96.
    for (const CDV_VrimSubpath* s : solid->GetOwnPathList().m_vecSubpaths)
        for (const CDV_VrimPathPoint* p : s->m_vecPoints)
            if (p->IsAnchor())
                EXPECT_LE(std::fabs(p->m_dX - p->m_dY), 96.0 + 3.0) << p->m_dX << "," << p->m_dY;
    ASSERT_NE(sides, nullptr);
    for (const CDV_VrimSubpath* s : sides->GetOwnPathList().m_vecSubpaths)
        for (const CDV_VrimPathPoint* p : s->m_vecPoints)
            EXPECT_FALSE(p->m_dX > 100.0 && p->m_dX < 188.0 && p->m_dY > 100.0 && p->m_dY < 188.0)
                << p->m_dX << "," << p->m_dY;
}

}  // namespace trace_extrude_test
