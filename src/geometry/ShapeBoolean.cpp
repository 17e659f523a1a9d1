// Boolean operations on two clean shapes: the clean-up's sweep run over both at once.
#include "geometry/Shape.h"

namespace {

bool TooSmall(const Shape* shape)
{
    return shape->PointCount() < 2 || shape->EdgeCount() < 2;
}

} // namespace

int Shape::BuildBoolean(Shape* a, Shape* b, int operation)
{
    if (a == nullptr || b == nullptr || a == b)
        return kShapeBadInput;
    // Neither source may be the result itself: clearing it would lose the input.
    if (a == this || b == this)
        return kShapeBadInput;
    if (operation < kOpUnite || operation > kOpExclude)
        operation = kOpUnite;
    Clear(0);
    bool smallA = TooSmall(a);
    bool smallB = TooSmall(b);
    if (smallA || smallB)
    {
        // An empty operand: the result is the other operand or nothing, as the operation
        // says (a union with an empty shape keeps the other shape whole).
        Shape* kept = nullptr;
        if (!smallA && (operation == kOpUnite || operation == kOpSubtract || operation == kOpExclude))
            kept = a;
        else if (!smallB && (operation == kOpUnite || operation == kOpExclude))
            kept = b;
        if (kept != nullptr && kept->IsClean())
            CopyFrom(kept);
        else
            Clear(0);
        return kShapeOk;
    }
    if (!a->IsClean() || !b->IsClean())
        return kShapeBadInput;
    return RunSweepWithFallback(a, b, -1, false, operation);
}
