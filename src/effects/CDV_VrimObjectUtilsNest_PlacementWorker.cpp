// Bottom-left-fill placement of nesting parts.
#include "effects/internal/CDV_VrimObjectUtilsNest_PlacementWorker.h"

#include <cmath>
#include <exception>

#include "clipper.hpp"
#include "effects/CDV_VrimObjectUtilsNest.h"

namespace {

// Paths are cleaned at this distance and dropped below this area (scaled units).
const double kPlacementCleanDistance = 1e-4 * kNestClipperScale;
const double kNestAreaThreshold = 0.1 * kNestClipperScale;

using PolygonList = std::vector<CDV_VrimObjectUtilsNest_ObjectClipper*>;

// Running minimum and maximum of a point set with its point count.
struct PointSetBounds
{
    // While count is 0 the four extremes below are placeholders rather than a real point at the
    // origin. Add checks count before comparing, so the first point sets all four, whatever its
    // sign.
    size_t count = 0;
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;

    void Add(double x, double y)
    {
        if (count == 0 || x < minX)
            minX = x;
        if (count == 0 || x > maxX)
            maxX = x;
        if (count == 0 || y < minY)
            minY = y;
        if (count == 0 || y > maxY)
            maxY = y;
        ++count;
    }

    // Adds `points` points whose extremes are the two corners given.
    void AddExtremes(double x0, double y0, double x1, double y1, size_t points)
    {
        // Returning here keeps the extremes of an empty outline, which are only the zero
        // placeholders, from pulling the bounds towards the origin.
        if (points == 0)
            return;
        Add(x0, y0);
        Add(x1, y1);
        // The two Add calls have already counted two points, so the remainder is added here: 5
        // points give 2 + 3. For a single point the unsigned subtraction wraps, and adding it
        // takes one off again, 2 - 1 = 1.
        count += points - 2;
    }
};

// The extremes of an outline shifted by (dx, dy). Rounding is monotonic, so shifting the
// extremes gives the extremes of the shifted points.
void ShiftedExtremes(const CDV_VrimNestPolygon& outline, double dx, double dy, PointSetBounds& into)
{
    PointSetBounds own;
    for (const CDV_VrimNestPoint& p : outline)
        own.Add(p.x, p.y);
    into.AddExtremes(own.minX + dx, own.minY + dy, own.maxX + dx, own.maxY + dy, own.count);
}

// The x and y stored are the shift to add to the part's outline, not the position of one of its
// corners. UnitePairPolygons later adds the same shift to the pair polygons.
std::unique_ptr<CDV_VrimObjectUtilsNest_Placement> MakePlacement(CDV_VrimObjectUtilsNest_ObjectClipper* part,
                                                                 double x, double y)
{
    auto placement = std::make_unique<CDV_VrimObjectUtilsNest_Placement>();
    placement->m_x = x;
    placement->m_y = y;
    placement->m_rotation = static_cast<int64_t>(NestTruncateToInt(part->m_rotation));
    placement->m_id = part->m_id;
    placement->m_part = part;
    return placement;
}

// The union of the pair no-fit polygons of the placed parts, each shifted by its part's
// placement. False when Clipper refuses the union; no polygon at all is an empty union (Clipper
// would answer false for an empty run, which would leave a part out that fits anywhere).
bool UnitePairPolygons(const std::vector<const PolygonList*>& pairNfps,
                       const std::vector<std::unique_ptr<CDV_VrimObjectUtilsNest_Placement>>& placements,
                       ClipperLib::Paths& out)
{
    ClipperLib::Clipper clipper;
    bool any = false;
    for (size_t i = 0; i < pairNfps.size(); ++i)
    {
        // Entry i of both lists must belong to the same placed part, so PlacePaths stores a null
        // placement instead of skipping the entry. A part without a position blocks no space and
        // is passed over here.
        const CDV_VrimObjectUtilsNest_Placement* placement = placements[i].get();
        if (!placement)
            continue;
        for (const CDV_VrimObjectUtilsNest_ObjectClipper* polygon : *pairNfps[i])
        {
            const CDV_VrimNestPolygon* outline = polygon ? polygon->GetOutline() : nullptr;
            if (!outline)
                continue;
            ClipperLib::Path path;
            // Clipper works on integer coordinates, so each point is shifted in document units
            // first and then scaled and cut to an integer.
            for (const CDV_VrimNestPoint& p : *outline)
                path.emplace_back(NestTruncateToInt((p.x + placement->m_x) * kNestClipperScale),
                                  NestTruncateToInt((p.y + placement->m_y) * kNestClipperScale));
            ClipperLib::CleanPolygon(path, kPlacementCleanDistance);
            if (path.size() >= 3 && std::fabs(ClipperLib::Area(path)) > kNestAreaThreshold)
                any = clipper.AddPath(path, ClipperLib::ptSubject, true) || any;
        }
    }
    out.clear();
    if (!any)
        return true;
    // With the non-zero rule, overlapping polygons of the same winding merge into one area. An
    // even-odd rule would turn their overlap into a gap that looks free.
    return clipper.Execute(ClipperLib::ctUnion, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
}

// The inner no-fit polygon minus the union, cleaned; false when Clipper refuses.
bool FeasibleRegion(const PolygonList& inner, const ClipperLib::Paths& occupied, ClipperLib::Paths& out)
{
    ClipperLib::Clipper clipper;
    // The occupied area is the clip and the inner polygons are the subject, so the difference is
    // where the part's reference point may lie. If nothing is occupied, the inner polygons come
    // through whole.
    clipper.AddPaths(occupied, ClipperLib::ptClip, true);
    for (const CDV_VrimObjectUtilsNest_ObjectClipper* polygon : inner)
    {
        if (!polygon)
            continue;
        ClipperLib::Path path;
        polygon->ToClipperPath(path, true);
        clipper.AddPath(path, ClipperLib::ptSubject, true);
    }
    ClipperLib::Paths difference;
    if (!clipper.Execute(ClipperLib::ctDifference, difference, ClipperLib::pftNonZero, ClipperLib::pftNonZero))
        return false;
    ClipperLib::CleanPolygons(difference, kPlacementCleanDistance);
    out.clear();
    for (ClipperLib::Path& path : difference)
    {
        // Cleaning can leave a path with fewer than three points, so the check follows it. The
        // absolute area is compared because Clipper gives holes a negative one; the edges of holes
        // are candidate positions too.
        if (path.size() < 3 || std::fabs(ClipperLib::Area(path)) < kNestAreaThreshold)
            continue;
        out.push_back(std::move(path));
    }
    return true;
}

}  // namespace

CDV_VrimObjectUtilsNest_PlacementWorker::CDV_VrimObjectUtilsNest_PlacementWorker(
    CDV_VrimObjectUtilsNest_ObjectClipper* bin, const std::vector<CDV_VrimObjectUtilsNest_ObjectClipper*>& parts,
    const std::vector<int64_t>& ids, const std::vector<double>& rotations, CDV_VrimObjectUtilsNest* nest)
    : m_bin(bin), m_parts(parts), m_ids(ids), m_rotations(rotations), m_nest(nest)
{
}

CDV_VrimObjectUtilsNest_PlacementWorker::~CDV_VrimObjectUtilsNest_PlacementWorker() = default;

// Works greedily through the parts in the given order. The first goes to the left of the bin, and
// each later one to the corner of its feasible region with the lowest score. Positions already
// given are not revisited, so the order of the parts decides the layout. The list returned holds
// one result, and a missing bin gives null. Parts that find no place are absent from m_placements,
// which can itself hold a null entry for the first part.
std::unique_ptr<CDV_VrimObjectUtilsNest_PlacementList> CDV_VrimObjectUtilsNest_PlacementWorker::PlacePaths(
    const std::vector<CDV_VrimObjectUtilsNest_ObjectClipper*>& parts)
{
    if (!m_bin)
        return nullptr;

    for (CDV_VrimObjectUtilsNest_ObjectClipper* part : parts)
    {
        // This turns the caller's own parts, not copies. It has to come before the main loop,
        // where reference points, bounds and shifts are all taken from the outlines as they then
        // stand.
        if (part)
            part->RotateInPlace(part->m_rotation);
    }

    auto list = std::make_unique<CDV_VrimObjectUtilsNest_PlacementList>();
    auto result = std::make_unique<CDV_VrimObjectUtilsNest_Placement>();
    result->m_binArea = std::fabs(m_bin->GetArea());
    result->m_parts = parts;
    if (parts.empty())
    {
        list->push_back(std::move(result));
        return list;
    }

    std::vector<CDV_VrimObjectUtilsNest_ObjectClipper*> placed;  // parallel to result->m_placements
    // Bounds of everything placed so far (parts with a position only), kept as parts are placed.
    PointSetBounds placedBounds;
    // searched and lastBestWidth feed only the fitness at the end. They stay untouched when no
    // part gets as far as trying region corners.
    bool searched = false;
    double lastBestWidth = 0.0;

    for (CDV_VrimObjectUtilsNest_ObjectClipper* part : parts)
    {
        // A cancelled attempt places nothing more.
        if (m_nest && m_nest->IsCancelled())
            break;
        const CDV_VrimNestPolygon* outline = part ? part->GetOutline() : nullptr;
        // A part without points has no reference point to place.
        if (!outline || outline->empty() || !m_nest)
            continue;
        // A corner of the no-fit polygons is a position for this first outline point. The shift
        // for the whole part is therefore that corner minus this reference.
        const CDV_VrimNestPoint reference = outline->front();

        // The bin is looked up under id -1 with flag 1 and rotation 0. The pair lookups below use
        // flag 0 and the rotations of both parts, so a key must match the rotations in force now.
        const PolygonList* inner =
            m_nest->FindNfp(CDV_VrimObjectUtilsNest::FormatNfpKey(-1, part->m_id, 1, 0.0, part->m_rotation));
        // No inner polygon at all: the part fits nowhere on the bin and is skipped.
        if (!inner || inner->empty())
            continue;
        std::vector<const PolygonList*> pairNfps;
        bool missing = false;
        for (const CDV_VrimObjectUtilsNest_ObjectClipper* other : placed)
        {
            const PolygonList* nfp = m_nest->FindNfp(
                CDV_VrimObjectUtilsNest::FormatNfpKey(other->m_id, part->m_id, 0, other->m_rotation, part->m_rotation));
            // Without the pair polygon, an overlap with that placed part could not be ruled out,
            // so the part is left out. An empty list is different: it is accepted and blocks
            // nothing.
            if (!nfp)
            {
                missing = true;
                break;
            }
            pairNfps.push_back(nfp);
        }
        if (missing)
            continue;

        if (placed.empty())
        {
            // The first part goes to the leftmost point of the bin's inner polygon.
            const CDV_VrimNestPoint* best = nullptr;
            for (const CDV_VrimObjectUtilsNest_ObjectClipper* polygon : *inner)
            {
                const CDV_VrimNestPolygon* points = polygon ? polygon->GetOutline() : nullptr;
                if (!points)
                    continue;
                for (const CDV_VrimNestPoint& p : *points)
                {
                    // The reference is subtracted on both sides, so this simply compares p.x. The
                    // strict comparison keeps the earliest point when several are equally far
                    // left.
                    if (!best || p.x - reference.x < best->x - reference.x)
                        best = &p;
                }
            }
            // The part is recorded even if no point was found, paired with a null placement below.
            // That keeps both lists in step and sends the next part to the search branch.
            placed.push_back(part);
            if (best)
                ShiftedExtremes(*outline, best->x - reference.x, best->y - reference.y, placedBounds);
            result->m_placements.push_back(best ? MakePlacement(part, best->x - reference.x, best->y - reference.y)
                                                : nullptr);
            continue;
        }

        ClipperLib::Paths region;
        try
        {
            ClipperLib::Paths occupied;
            if (!UnitePairPolygons(pairNfps, result->m_placements, occupied))
                continue;
            if (!FeasibleRegion(*inner, occupied, region))
                continue;
        }
        catch (const std::exception&)
        {
            // Coordinates beyond Clipper's range: the part stays unplaced.
            continue;
        }
        if (region.empty())
            continue;

        // The part's own extremes are taken once. Each candidate then shifts two corners instead
        // of the whole outline.
        PointSetBounds own;
        for (const CDV_VrimNestPoint& p : *outline)
            own.Add(p.x, p.y);

        searched = true;
        bool haveBest = false;
        double bestScore = 0.0;
        double bestX = 0.0;
        double bestY = 0.0;
        double bestWidth = 0.0;
        std::unique_ptr<CDV_VrimObjectUtilsNest_Placement> placement;
        for (const ClipperLib::Path& path : region)
        {
            for (const ClipperLib::IntPoint& vertex : path)
            {
                const double shiftX = static_cast<double>(vertex.X) / kNestClipperScale - reference.x;
                const double shiftY = static_cast<double>(vertex.Y) / kNestClipperScale - reference.y;
                // Each candidate starts from a fresh copy, so the bounds of a rejected position
                // don't leak into the next one.
                PointSetBounds bounds = placedBounds;
                bounds.AddExtremes(own.minX + shiftX, own.minY + shiftY, own.maxX + shiftX, own.maxY + shiftY,
                                   own.count);
                double width = 0.0;
                double height = 0.0;
                if (bounds.count >= 3)
                {
                    width = bounds.maxX - bounds.minX;
                    height = bounds.maxY - bounds.minY;
                }
                // Width counts double, so narrow layouts win: 10 wide by 4 high scores 24, while 8
                // by 7 scores 23 and is preferred.
                const double score = 2.0 * width + height;
                // Scores that AlmostEqual accepts as equal are decided by the smaller x shift,
                // then by the smaller y shift. With equal scores at shifts (2, 5) and (0, 9), the
                // second wins.
                const bool tie = haveBest && part->AlmostEqual(score, bestScore, 0.0);
                if (!haveBest || (!tie && score < bestScore) || (tie && shiftX < bestX) ||
                    (tie && shiftX == bestX && shiftY < bestY))
                {
                    haveBest = true;
                    bestScore = score;
                    bestX = shiftX;
                    bestY = shiftY;
                    bestWidth = width;
                    placement = MakePlacement(part, shiftX, shiftY);
                }
            }
        }
        // Overwritten for each part searched, so after the loop it is the total width once the
        // last searched part was in place.
        lastBestWidth = bestWidth;
        if (placement)
        {
            placed.push_back(part);
            ShiftedExtremes(*outline, placement->m_x, placement->m_y, placedBounds);
            result->m_placements.push_back(std::move(placement));
        }
    }

    // Each part handed in adds 2, whether it was placed or not. With 5 parts, a bin area of 1000
    // and a last width of 50, the result is 1 + 0.05 + 10 = 11.05; without any search it is 11.
    result->m_fitness = (searched ? 1.0 + lastBestWidth / result->m_binArea : 1.0) + 2.0 * static_cast<double>(parts.size());
    list->push_back(std::move(result));
    return list;
}
