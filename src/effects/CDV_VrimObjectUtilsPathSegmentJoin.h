// CDV_VrimObjectUtilsPathSegmentJoin: chains open subpaths whose ends touch into longer subpaths.
//
// Every open subpath (two points or more) of the accepted objects' own path lists is compared end
// to end with every other one; two ends meet when they lie less than 0.8 apart in both x and y
// (current positions). The second subpath's points then move onto the first, the absorbed
// subpath is removed from its object, and objects left without subpaths are deleted. Segments are
// joined only when at least two objects take part. A second entry joins the two subpaths on
// which the user selected end nodes.
#pragma once

#include <cstdint>
#include <vector>

#include "effects/CDV_VrimObjectUtilsBase.h"

class CDV_VrimNodeSelection;

// Ends closer than this on both axes meet.
constexpr double kVrimSegmentJoinTolerance = 0.8;

class CDV_VrimObjectUtilsPathSegmentJoin : public CDV_VrimObjectUtilsBase
{
public:
    CDV_VrimObjectUtilsPathSegmentJoin() = default;
    ~CDV_VrimObjectUtilsPathSegmentJoin() override = default;

    // Joins the open segments of the accepted objects' childless descendants, pass after pass
    // until a pass joins nothing; then objects holding one subpath of at most one point are
    // deleted. Answers 0.
    int JoinOpenSegments();
    // One pass over the objects (fewer than two: nothing). Objects emptied by it are removed from
    // the vector, taken out of the page and deleted; the others get their bounds updated.
    // Answers the number of joins.
    int64_t JoinPass(std::vector<CDV_VrimObject*>& objects);
    // Joins the two subpaths of the two selected end nodes: the second subpath's points (all of
    // them, as copies) go onto the first, the second subpath leaves its object, and that object is
    // taken out of the page and deleted when nothing is left of it. The selection is cleared.
    // Answers the first node's object; null, with nothing changed, unless exactly two nodes on two
    // different subpaths are selected.
    CDV_VrimObject* JoinSelectedEnds(CDV_VrimNodeSelection& selection);
    // As one pass over the two objects, but nothing in them changes: a joined segment grows as a
    // copy in a new shape. Answers that shape, or null when nothing was joined.
    CDV_VrimObject* JoinSegmentsOfTwo(CDV_VrimObject* a, CDV_VrimObject* b);
};
