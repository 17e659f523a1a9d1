// The symmetrical mirror: of every input it keeps the part on one side of an axis, drops the
// part on the other side and puts the mirror image of the kept part there instead, so that the
// two halves meet on the axis and close into whole outlines. The axis is vertical (directions 0
// "Left to Right" and 1 "Right to Left") or horizontal (2 "Top to Bottom", 3 "Bottom to Top");
// the first word names the side that stays. Optionally the stretch of the axis inside each
// result becomes a line object named "center".
//
// Splitting at the axis and sorting the pieces by side is the knife's work; this utility reuses
// it with its own side region.
#pragma once

#include <cstdint>

#include "effects/CDV_VrimObjectUtilsBase.h"
#include "effects/CDV_VrimObjectUtilsKnife.h"

class CDV_VrimBezier;
class CDV_VrimObjectShape;
class CDV_VrimSubpath;
class CDV_UndoAction_Vrim;

struct CDV_VrimMirrorOptions
{
    int32_t m_nDirection = 0;        // 0 left to right, 1 right to left, 2 top to bottom, 3 bottom to top
    uint8_t m_bAddCenterLine = 0;    // 1 adds the "center" line to every mirrored object
    CDV_UndoAction_Vrim* m_pUndoAction = nullptr;  // the caller's; not used here
};

class CDV_VrimObjectUtilsSymmetricalMirror : public CDV_VrimObjectUtilsBase
{
public:
    CDV_VrimObjectUtilsSymmetricalMirror() = default;
    ~CDV_VrimObjectUtilsSymmetricalMirror() override;

    // The axis ends in inches. The inputs' top-level transforms must already be baked. Answers
    // the number of subpaths that crossed the axis.
    int64_t Run(const CDV_Point& lineStart, const CDV_Point& lineEnd, const CDV_VrimMirrorOptions& options);
    // Answers the number of subpaths of the object and its descendants that crossed the axis
    // (inches); with `testOnly` 1 at the first crossing, and nothing changes.
    int64_t MirrorObject(CDV_VrimObject* object, const CDV_Point& lineStart, const CDV_Point& lineEnd,
                         bool testOnly);
    // A new subpath (the caller owns it): the given one with split points where it crosses p–q
    // (document units).
    CDV_VrimSubpath* SplitSubpathAtLine(const CDV_VrimSubpath* subpath, const CDV_Point& p, const CDV_Point& q);
    // Sorts the pieces of a split subpath into the two sides; true when it held a split point.
    bool SortPieces(const CDV_VrimSubpath* split);
    // A new shape of the axis stretches inside the result, or null.
    CDV_VrimObjectShape* BuildCenterLine(CDV_VrimObject* result);

    CDV_VrimSubpath* m_pRegionB = nullptr;     // owned by the splitter below
    CDV_VrimObjectShape* m_pSideA = nullptr;   // left or top pieces; owned by the splitter
    CDV_VrimObjectShape* m_pSideB = nullptr;   // right or bottom pieces; owned by the splitter
    int64_t m_nObjectCuts = 0;
    int64_t m_nTotalCuts = 0;
    CDV_VrimMirrorOptions m_options;
    CDV_Point m_lineStart;  // inches
    CDV_Point m_lineEnd;

private:
    void BuildRegionB(const CDV_Point& p, const CDV_Point& q, const CDV_Box2d& r);
    // Takes the kept side's collector out of the splitter (null when it is empty).
    CDV_VrimObjectShape* TakeKeptSide();
    void SyncSides();
    void ReplaceInInputs(CDV_VrimObject* oldObject, CDV_VrimObject* newObject);

    CDV_VrimObjectUtilsKnife m_splitter;
};
