// Tracing a bitmap held in memory into document objects, for the utilities of this library that
// render objects and trace them back. The tracing library fills it at start-up; without it those
// utilities give no result.
#pragma once

#include <cstdint>
#include <functional>

class CDV_Image;
class CDV_VrimObject;

struct CDV_VrimBitmapTraceParams
{
    int64_t m_nThreshold = 128;     // of 255: darker pixels are traced
    int64_t m_nCornerPercent = 75;  // corner smoothness, percent
};

// Traces the picture (one pixel per document unit, origin at its top-left corner) into a new
// object the caller owns, or null on failure.
using CDV_VrimBitmapTraceHook = std::function<CDV_VrimObject*(const CDV_Image& picture,
                                                              const CDV_VrimBitmapTraceParams& params)>;
void SetBitmapTraceHook(CDV_VrimBitmapTraceHook hook);
const CDV_VrimBitmapTraceHook& GetBitmapTraceHook();
