// A softened outline of the inputs: they are drawn as black silhouettes, blurred and traced
// back into paths (the shadow-layer dialog's traced outline).
#pragma once

#include <cstdint>

#include "effects/CDV_VrimObjectUtilsBase.h"
#include "geometry/CDV_Point.h"

// Pictures above this many pixels are drawn smaller and their traced result scaled back up.
constexpr double kBlurTraceMaxPixels = 16.0 * 1024.0 * 1024.0;
constexpr int64_t kBlurTraceMargin = 50;
constexpr double kBlurTraceRadius = 5.0;
constexpr int64_t kBlurTraceThreshold = 220;
constexpr int64_t kBlurTraceCornerPercent = 60;

class CDV_VrimObjectUtilsBlurTrace : public CDV_VrimObjectUtilsBase
{
public:
    CDV_VrimObjectUtilsBlurTrace() = default;
    ~CDV_VrimObjectUtilsBlurTrace() override;

    // The traced outline (the caller owns it), placed over the inputs; null without inputs, when
    // the drawing fails, or when the tracer gives nothing.
    CDV_VrimObject* BlurTrace();

    // The share of the full size the picture is drawn at: 1, or less so that it holds at most
    // kBlurTraceMaxPixels pixels.
    static double PictureScale(double width, double height);

    int64_t m_nOriginX = 0;  // document position of the picture's top-left corner
    int64_t m_nOriginY = 0;
    CDV_Box2d m_Bounds;  // union bounds of the inputs
};
