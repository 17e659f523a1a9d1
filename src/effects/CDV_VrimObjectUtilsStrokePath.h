// Turns the stroke of objects into filled shapes covering the area the stroke paints: a closed
// outline becomes a ring, an open one a band with butt ends, a dashed stroke one piece per
// dash. The new shape, named "<name> (stroke)" and filled with the stroke colour, takes the
// object's place.
#pragma once

#include <cstdint>

#include "effects/CDV_VrimObjectUtilsBase.h"

class CDV_VrimObjectUtilsStrokePath : public CDV_VrimObjectUtilsBase
{
public:
    CDV_VrimObjectUtilsStrokePath() = default;
    ~CDV_VrimObjectUtilsStrokePath() override = default;

    // StrokeObject on every input in order; 0.
    int64_t StrokeInputs();
    // False for null and for texts (left unchanged); containers pass it to their children.
    bool StrokeObject(CDV_VrimObject* object);
    // The filled shape covering the area the stroke of one leaf paints, filled with the stroke
    // colour and without a stroke, named "<name> (stroke)"; it has no parent and the leaf is left
    // as it is. Null when the stroke paints nothing.
    static CDV_VrimObject* StrokeOutlineOf(CDV_VrimObject* leaf);

    void* m_pReserved = nullptr;
};
