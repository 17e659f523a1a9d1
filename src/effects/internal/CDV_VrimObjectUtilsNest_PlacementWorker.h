// Placement of nesting parts into one bin: each part, in the order given, goes to the vertex of
// its feasible region (the bin's inner no-fit polygon minus the union of the no-fit polygons of
// the parts already placed) that gives the smallest bounding box of everything placed so far,
// width counted twice. The no-fit polygons come from the engine's cache; a part whose polygons
// are missing, whose region is empty or whose clipping fails is left out.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class CDV_VrimObjectUtilsNest;
class CDV_VrimObjectUtilsNest_ObjectClipper;

// The placement of one part, and also the result of one placement call.
struct CDV_VrimObjectUtilsNest_Placement
{
    double m_binArea = 0.0;  // result: absolute area of the bin outline
    double m_fitness = 0.0;  // result: lower is better
    double m_x = 0.0;  // placement: offset added to the part's rotated outline
    double m_y = 0.0;
    int64_t m_rotation = 0;  // placement: whole degrees, truncated toward zero
    int64_t m_id = 0;
    CDV_VrimObjectUtilsNest_ObjectClipper* m_part = nullptr;  // placement: not owned
    std::vector<CDV_VrimObjectUtilsNest_ObjectClipper*> m_parts;  // result: the parts handed in
    // Result: one entry per placed part in placing order; a null entry has no position.
    std::vector<std::unique_ptr<CDV_VrimObjectUtilsNest_Placement>> m_placements;
};

using CDV_VrimObjectUtilsNest_PlacementList = std::vector<std::unique_ptr<CDV_VrimObjectUtilsNest_Placement>>;

class CDV_VrimObjectUtilsNest_PlacementWorker
{
public:
    // Keeps the bin and the engine (neither owned) and copies the three lists.
    CDV_VrimObjectUtilsNest_PlacementWorker(CDV_VrimObjectUtilsNest_ObjectClipper* bin,
                                            const std::vector<CDV_VrimObjectUtilsNest_ObjectClipper*>& parts,
                                            const std::vector<int64_t>& ids, const std::vector<double>& rotations,
                                            CDV_VrimObjectUtilsNest* nest);
    ~CDV_VrimObjectUtilsNest_PlacementWorker();

    // Rotates every part's outline by its rotation and places the parts in the order given. The
    // answer holds exactly one result record; null only when the worker has no bin.
    std::unique_ptr<CDV_VrimObjectUtilsNest_PlacementList> PlacePaths(
        const std::vector<CDV_VrimObjectUtilsNest_ObjectClipper*>& parts);
    // The engine's name for PlacePaths.
    std::unique_ptr<CDV_VrimObjectUtilsNest_PlacementList> PlaceParts(
        const std::vector<CDV_VrimObjectUtilsNest_ObjectClipper*>& parts)
    {
        return PlacePaths(parts);
    }

    CDV_VrimObjectUtilsNest_ObjectClipper* m_bin = nullptr;
    std::vector<CDV_VrimObjectUtilsNest_ObjectClipper*> m_parts;
    std::vector<int64_t> m_ids;
    std::vector<double> m_rotations;
    CDV_VrimObjectUtilsNest* m_nest = nullptr;
};

// The engine's name for the placement worker.
using NestPlacementWorker = CDV_VrimObjectUtilsNest_PlacementWorker;
