/*
 * Draws the inputs in black on a white picture a margin larger than their union bounds, blurs it
 * and hands it to the installed trace hook. The traced object is then scaled and moved back to
 * document position, using the same origin and scale that the drawing used. A stage that yields
 * nothing ends the run with null, and the inputs are not replaced here.
 */
#include "effects/CDV_VrimObjectUtilsBlurTrace.h"

#include <cmath>
#include <memory>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "effects/CDV_VrimBitmapTraceHook.h"
#include "foundation/CDV_Color.h"
#include "image/filters/CDV_ImageFilterGaussianBlur.h"
#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"

namespace {

constexpr uint32_t kMaskFlags = kVrimDrawStroke | kVrimDrawFill | kVrimDrawCallerFill | kVrimDrawCallerStroke;
constexpr uint32_t kWhite = 0x00FFFFFF;

}  // namespace

CDV_VrimObjectUtilsBlurTrace::~CDV_VrimObjectUtilsBlurTrace() = default;

double CDV_VrimObjectUtilsBlurTrace::PictureScale(double width, double height)
{
    const double pixels = width * height;
    // The negated test also sends a NaN size to 1.0.
    if (!(pixels > kBlurTraceMaxPixels))
        return 1.0;
    // The root is taken because the factor applies to both sides: 8192 x 8192 is four times the
    // limit, so the scale is 0.5 and the picture 4096 x 4096.
    return std::sqrt(kBlurTraceMaxPixels / pixels);
}

CDV_VrimObject* CDV_VrimObjectUtilsBlurTrace::BlurTrace()
{
    if (m_Inputs.empty() || !GetUnionBounds(m_Inputs, m_Bounds))
        return nullptr;
    const CDV_VrimBitmapTraceHook& trace = GetBitmapTraceHook();
    if (!trace)
        return nullptr;
    const double fullWidth = std::trunc(m_Bounds.maxX - m_Bounds.minX + 2 * kBlurTraceMargin);
    const double fullHeight = std::trunc(m_Bounds.maxY - m_Bounds.minY + 2 * kBlurTraceMargin);
    if (!(fullWidth >= 1.0 && fullHeight >= 1.0))
        return nullptr;
    const double scale = PictureScale(fullWidth, fullHeight);
    // Whole numbers, kept in members so that drawing and placing shift by the same amount.
    m_nOriginX = static_cast<int64_t>(m_Bounds.minX - kBlurTraceMargin);
    m_nOriginY = static_cast<int64_t>(m_Bounds.minY - kBlurTraceMargin);

    std::unique_ptr<CDV_Image> picture;
    {
        CDV_DrawContext ctx;
        // A thin side could scale down to 0, so each side keeps at least one pixel.
        const int64_t width = std::max<int64_t>(1, static_cast<int64_t>(fullWidth * scale));
        const int64_t height = std::max<int64_t>(1, static_cast<int64_t>(fullHeight * scale));
        if (!ctx.Create(width, height, 1))
            return nullptr;
        ctx.Save();
        ctx.PaintColor(kWhite, 1.0);
        ctx.Scale(scale, scale);
        ctx.Translate(-static_cast<double>(m_nOriginX), -static_cast<double>(m_nOriginY));
        CDV_Color black;
        black.SetStandardColor(kDV_StandardBlack);
        ctx.SetColor(black);
        for (CDV_VrimObject* input : m_Inputs)
            if (input)
              input->Draw(&ctx, kMaskFlags, &black, &black);
        ctx.Restore();
        picture.reset(ctx.CreateImage());
    }
    if (!picture || picture->IsEmpty())
        return nullptr;
    CDV_ImageFilterGaussianBlur blur;
    blur.SetRadius(kBlurTraceRadius);
    blur.ApplyInPlace(*picture);

    CDV_VrimBitmapTraceParams params;
    params.m_nThreshold = kBlurTraceThreshold;
    params.m_nCornerPercent = kBlurTraceCornerPercent;
    CDV_VrimObject* traced = trace(*picture, params);
    if (!traced)
        return nullptr;
    // The size is restored before the move; the other order would scale the origin offset too.
    if (scale != 1.0)
        traced->Scale(4, 1.0 / scale, 1.0 / scale);
    traced->Translate(4, m_nOriginX / g_dUnitsPerInch, m_nOriginY / g_dUnitsPerInch);
    return traced;
}
