// The sum of the widths of an imported object and all its descendants: makes a benchmark read
// the bounds of every object an import made.
#pragma once

#include "document/CDV_VrimObject.h"

inline double SumBounds(CDV_VrimObject* o)
{
    const CDV_Box2d& b = o->GetBounds();
    double sum = b.maxX - b.minX;
    for (int64_t i = 0; i < o->GetChildCount(); ++i)
        sum += SumBounds(o->GetChild(i));
    return sum;
}
