// Object on path: one or more objects (the motif) repeated along a path, placed rigidly (each
// motif object moved, and optionally turned, to its place) or warped (every point bent along
// the path). The first input is the path; the others form the motif.
#pragma once

#include <cstdint>
#include <vector>

#include "effects/CDV_VrimObjectUtilsBase.h"

class CDV_VrimSubpath;

struct CDV_VrimObjectOnPathSettings
{
    int m_nRepeatMode = 0;  // 0: m_nRepeatCount + 1 copies; 1: as many as fit, spread evenly
    int64_t m_nRepeatCount = 0;
    int m_nAlignment = 1;  // 0 top edge, 1 middle, 2 bottom edge on the path
    int m_nCrop = 0;  // 0 none, 1 keep inside the path object, 2 remove inside it
    double m_dStartOffset = 0.0;  // inches
    double m_dSpacing = 0.0;  // inches
    double m_dOffset = 0.0;  // inches, sideways
    uint8_t m_bFollowPath = 1;
    uint8_t m_bStretchToPath = 0;
    uint8_t m_bWarpToPath = 0;
    uint8_t m_bWeld = 0;
    uint8_t m_bReversePath = 0;
    uint8_t m_bRemovePath = 0;
    uint8_t m_bRemoveOriginal = 1;
};

// The most copies one run makes along a subpath.
constexpr int64_t kObjectOnPathMaxCopies = 10000;

class CDV_VrimObjectUtilsObjectOnPath : public CDV_VrimObjectUtilsBase
{
public:
    CDV_VrimObjectUtilsObjectOnPath() = default;
    ~CDV_VrimObjectUtilsObjectOnPath() override;

    // A plain group of copies (or the crop or weld result) without parent; null with fewer than
    // two inputs or a path object without exactly one subpath. The inputs are not changed.
    CDV_VrimObject* PlaceOnPath(const CDV_VrimObjectOnPathSettings& settings);
    // The copies for one subpath in a plain group; null when the subpath flattens to nothing.
    CDV_VrimObject* PlaceAlongSubpath(const CDV_VrimSubpath* subpath, const CDV_VrimObjectOnPathSettings& settings);
    CDV_VrimObject* WarpAlongSubpath(const CDV_VrimSubpath* subpath, const CDV_VrimObjectOnPathSettings& settings);
    // The point at the distance along the polyline and a point 10 units from it on the upper
    // side of the path's direction there; false (outputs unchanged) past the end of an open one.
    static bool PointAtDistance(const std::vector<CDV_Point>& points, bool closed, double distance, CDV_Point& point,
                                CDV_Point& normal);

    CDV_Box2d m_MotifBounds{0, 0, 0, 0};
    CDV_VrimObject* m_pMotif = nullptr;  // owned

private:
    // The number of copies and the spacing for a path of length L (document units); stretches
    // the motif when asked. False when no copy fits.
    bool CountCopies(double length, const CDV_VrimObjectOnPathSettings& settings, int64_t& count, double& spacing);
    // What both placements need for one flattened subpath: the copies, their spacing and the
    // motif's bounds after any stretch.
    struct Layout
    {
        int64_t count = 0;
        double spacing = 0.0;
        CDV_Box2d motif{0, 0, 0, 0};
        double width = 0.0, height = 0.0;
    };
    bool PlanCopies(const std::vector<CDV_Point>& points, const CDV_VrimObjectOnPathSettings& settings, Layout& layout);
    void ReadMotifBounds();
};
