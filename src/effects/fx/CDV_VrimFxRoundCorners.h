// The round-corners effect: wherever an outline turns by at least 10 degrees at an anchor, the
// path is cut back by the radius on both sides and the two cut points are joined by a cubic arc.
// Lines and cubics are kept as they are (no flattening); the effect writes its result path lists
// itself, without a point mapper.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "effects/internal/fx/CDV_VrimFx.h"
#include "geometry/CDV_Point.h"
#include "geometry/CDV_VrimBezier.h"

class CDV_VrimPathList;
class CDV_VrimSubpath;

class CDV_VrimFxRoundCornersSettings : public CDV_VrimFxSettings
{
public:
    ~CDV_VrimFxRoundCornersSettings() override = default;

    double m_dRadius = 0.5;  // inches
    int64_t m_nCornerStyle = 1;  // 0, 1 or 2; every style draws the same round arc
};

class CDV_VrimFxRoundCorners : public CDV_VrimFx
{
public:
    // One point of the working subpath or of the output subpath being written. The working
    // subpath is seen through a view whose head mirrors the output written so far (see
    // RoundSubpath), so later searches run over the rounded output.
    struct Node
    {
        double x = 0.0;
        double y = 0.0;
        bool bControl = false;
        const void* tag = nullptr;
        int64_t nOutIndex = -1;  // output index of the anchor written for this working point
    };

    // A line (n == 2) or cubic (n == 4) of the view, by the view indices of its points.
    struct Segment
    {
        int n = 0;
        size_t idx[4] = {0, 0, 0, 0};
        size_t Start() const { return idx[0]; }
        size_t End() const { return idx[n - 1]; }
        bool IsCubic() const { return n == 4; }
    };

    CDV_VrimFxRoundCorners();
    ~CDV_VrimFxRoundCorners() override;
    bool Calculate() override;
    // Round-corner results are never refitted.
    bool RefitResults() override;

    // Rounds one working subpath into m_pOutput; false only for no subpath.
    virtual bool RoundSubpath(CDV_VrimSubpath* subpath);
    // Ends the output's current subpath and starts a new one at (x, y).
    virtual void StartOutputSubpath(double x, double y);

    // A new path list (the caller's) with every subpath rounded; none for no path list.
    CDV_VrimPathList* RoundPathList(const CDV_VrimPathList* pathList);
    bool FindCorner(size_t cornerIndex, size_t& backIndex, CDV_Point& back, size_t& forwardIndex,
                    CDV_Point& forward);
    bool FindTangentBackward(size_t cornerIndex, size_t& backIndex, CDV_Point& back);
    bool FindTangentForward(size_t cornerIndex, size_t& forwardIndex, CDV_Point& forward);
    void EmitCorner(size_t cornerIndex, size_t backIndex, const CDV_Point& back, size_t forwardIndex,
                    const CDV_Point& forward, const CDV_Point& corner);

    CDV_VrimFxRoundCornersSettings m_settings;
    CDV_VrimPathList* m_pOutput = nullptr;  // written by the current RoundPathList call
    double m_dRadiusPath = 0.0;
    double m_dMinTurn = 10.0;
    const void* m_tagArc = nullptr;
    const void* m_tagConsumed = nullptr;

private:
    // The view: indices below m_nHead read the output subpath, the rest the working points
    // from m_nBase on.
    size_t ViewSize() const;
    Node& At(size_t index);
    Segment Leaving(size_t index);
    Segment Arriving(size_t index);
    // The cubic of a cubic segment.
    CDV_VrimBezier CurveOf(const Segment& segment);
    double SegmentLength(const Segment& segment);
    // Points of a cubic segment at k/n, n = floor(length), the start not included.
    void FlattenCubic(const Segment& segment, std::vector<CDV_Point>& out);
    void WriteLine(size_t index);
    void WriteCubic(const CDV_Point& c1, const CDV_Point& c2, const CDV_Point& end, const void* tag);
    void FlushOutputSubpath(bool closed);
    // Cuts the output back so that it ends at the view point at index (when that was written).
    void TruncateOutputTo(size_t index);

    std::vector<Node> m_work;
    std::vector<Node> m_out;
    size_t m_nHead = 0;
    size_t m_nBase = 0;
    bool m_bClosed = false;
    bool m_bOutputOpen = false;
};
