// The knife: a straight stroke splits the outlines it crosses, and the pieces are sorted into
// two shapes, one for each side of the stroke, collected in a folder named like the object in
// its place. The knife tool runs Cut over the selection when the drag ends.
#pragma once

#include <cstdint>
#include <vector>

#include "effects/CDV_VrimObjectUtilsBase.h"

class CDV_VrimObjectShape;
class CDV_VrimSubpath;

// The point type that marks where the stroke crosses an outline.
constexpr int64_t kVrimKnifeCutPoint = 15;

class CDV_VrimObjectUtilsKnife : public CDV_VrimObjectUtilsBase
{
public:
    CDV_VrimObjectUtilsKnife() = default;
    ~CDV_VrimObjectUtilsKnife() override;

    // The stroke's ends in inches. Answers the number of subpaths cut.
    int64_t Cut(const CDV_Point& start, const CDV_Point& end);
    // The stroke's ends in inches. Answers the number of subpaths of the object and its
    // descendants that the stroke cuts; with `test` only 1 at the first cut and nothing changes.
    int64_t CutObject(CDV_VrimObject* object, const CDV_Point& start, const CDV_Point& end, bool test);
    // A new subpath (the caller owns it) equal to the given one with a cut point at every
    // crossing with the stroke (document units). A closed subpath's closing segment is written
    // out, so that its last anchor repeats the first.
    CDV_VrimSubpath* MarkCutPoints(const CDV_VrimSubpath* subpath, const CDV_Point& start, const CDV_Point& end);
    // Distributes the marked subpath over the two side shapes; true when it held a cut point.
    bool SplitAtCutPoints(const CDV_VrimSubpath* marked);

    // Shared with the other utilities that split objects along a line.
    // Whether the object holds children (groups, folders, clipping groups and the like).
    static bool IsContainer(const CDV_VrimObject* object);
    // A new closed polygon through the points (document units).
    static CDV_VrimSubpath* NewPolygon(const std::vector<CDV_Point>& points);
    // A new folder with the group's names and state and its children takes the group's place in
    // its parent, and the group is deleted; null (nothing changed) when the parent refuses.
    static CDV_VrimObject* GroupToFolder(CDV_VrimObject* group);

    CDV_VrimSubpath* m_pRegionFirst = nullptr;   // owned
    CDV_VrimSubpath* m_pRegionSecond = nullptr;  // owned
    CDV_VrimObjectShape* m_pFirstSide = nullptr;   // owned while an object is cut
    CDV_VrimObjectShape* m_pSecondSide = nullptr;  // owned while an object is cut
    int64_t m_nObjectCuts = 0;
    int64_t m_nTotalCuts = 0;

private:
    // Builds both side regions around the stroke (document units) within the bounds.
    void BuildRegions(const CDV_Point& start, const CDV_Point& end, CDV_Box2d bounds);
    bool InSecondRegion(double x, double y) const;
    void DiscardSides();
};
