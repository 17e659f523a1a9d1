/*
 * Sets, copies and reports the six lengths of a rectangle, held in the order x, y, width, height,
 * rx, ry; kRectAxes follows that order and EmitSvgRect passes the places on by it, so they must
 * change together.
 */
#include "import/svg/internal/CDV_SvgRectLengths.h"

#include "CDV_SvgParser.h"

namespace {
const int kRectAxes[6] = {kDV_SvgAxisHorizontal, kDV_SvgAxisVertical, kDV_SvgAxisHorizontal,
                          kDV_SvgAxisVertical,   kDV_SvgAxisHorizontal, kDV_SvgAxisVertical};
}

int InitSvgRectLengths(CDV_SvgRectLengths& rect)
{
    for (int i = 0; i < 6; ++i)
        rect[i].Set(0.0, kDV_SvgUnitPx, kRectAxes[i]);
    return kDV_SvgOk;
}

int CopySvgRectLengths(CDV_SvgRectLengths& destination, const CDV_SvgRectLengths& source)
{
    for (int i = 0; i < 6; ++i)
        destination[i] = source[i];
    return kDV_SvgOk;
}

int EmitSvgRect(const CDV_SvgRectLengths& rect, CDV_SvgCallbacks& consumer)
{
    consumer.Rect(rect[0], rect[1], rect[2], rect[3], rect[4], rect[5]);
    return kDV_SvgOk;
}
