// The nesting engine's shared records: a nesting part (CDV_VrimObjectUtilsNest_ObjectClipper),
// a polygon outline with its cached bounds, and the engine object that owns the no-fit polygon
// cache the placement reads.
//
// A no-fit polygon is cached under a key made of the fixed partner's identity (the bin is -1),
// the moving part's identity, whether it is the inner polygon of the bin (1) or the polygon of
// two parts (0), and both rotations in whole degrees.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "clipper.hpp"
#include "document/objects/CDV_VrimObjectShape.h"
#include "effects/CDV_VrimNestSettings.h"
#include "effects/CDV_VrimObjectUtilsBase.h"
#include "effects/internal/CDV_VrimObjectUtilsNest_PlacementWorker.h"
#include "effects/internal/CDV_VrimObjectUtilsNest_Search.h"

// Object kind of a nesting part.
constexpr int32_t kVrimKindNestPart = 9000;
// Nesting coordinates enter Clipper multiplied by this factor.
constexpr double kNestClipperScale = 10.0;

// Truncation toward zero into Clipper's integer type, clamped to +-9e18 (not a number gives 0).
ClipperLib::cInt NestTruncateToInt(double v);

struct CDV_VrimNestPoint
{
    double x = 0.0;
    double y = 0.0;
    uint8_t flag = 0;
};

using CDV_VrimNestPolygon = std::vector<CDV_VrimNestPoint>;

class CDV_VrimObjectUtilsNest_ObjectClipper : public CDV_VrimObjectShape
{
public:
    // An empty part: identity -100, rotation 0, no polygons, tolerance 1e-9.
    CDV_VrimObjectUtilsNest_ObjectClipper();
    ~CDV_VrimObjectUtilsNest_ObjectClipper() override;

    // Appends a new empty polygon; the first polygon of the list is the outline.
    void AddOutline();
    // The current outline; null while the part has no polygon.
    CDV_VrimNestPolygon* GetOutline() { return m_polygons.empty() ? nullptr : &m_polygons.front(); }
    const CDV_VrimNestPolygon* GetOutline() const { return m_polygons.empty() ? nullptr : &m_polygons.front(); }
    // Appends a point to the outline, adding the outline first when there is none.
    void AddOutlinePoint(double x, double y);

    // Rotates every outline point about the origin by the angle (degrees) and stores the
    // outline's bounds origin and size; an empty outline stays unchanged.
    void RotateInPlace(double degrees);
    // Signed area of the closed outline (shoelace); 0 for an empty outline.
    double GetArea() const;
    // The outline as one integer path: x·10 + 0.5 (scaled) or x + 0.5, truncated toward zero.
    void ToClipperPath(ClipperLib::Path& out, bool scaled) const;
    // Minimum and maximum x and y of the outline; all 0 with fewer than 3 points.
    void GetBounds(double& minX, double& minY, double& maxX, double& maxY) const;
    // |a - b| < tolerance; a tolerance of 0 uses the part's own.
    bool AlmostEqual(double a, double b, double tolerance) const;

    int64_t m_id = -100;
    double m_rotation = 0.0;  // degrees
    std::vector<CDV_VrimNestPolygon> m_polygons;
    double m_tolerance = 1e-9;
    double m_boundsX = 0.0;  // cached bounds origin and size, refreshed by RotateInPlace
    double m_boundsY = 0.0;
    double m_boundsWidth = 0.0;
    double m_boundsHeight = 0.0;
    // The same fields under the part record's own names.
    int64_t& m_nId = m_id;
    double& m_dRotation = m_rotation;
    double& m_dTolerance = m_tolerance;
    double& m_dBoundsX = m_boundsX;
    double& m_dBoundsY = m_boundsY;
    double& m_dWidth = m_boundsWidth;
    double& m_dHeight = m_boundsHeight;
    std::vector<CDV_VrimNestPolygon>& m_PointLists = m_polygons;

    // Part record building and geometry (the outline is always the first point list).
    CDV_VrimObject* NewInstance() override;
    void AddPointList() { AddOutline(); }
    void Rotate(double degrees) { RotateInPlace(degrees); }
    // Builds the outline from a document object grown (or shrunk) by the offset in inches:
    // flatten, union, optional offset, keep the largest polygon, clean. False when no outline.
    bool BuildFromObject(CDV_VrimObject* object, double offsetInches);
    // Flattens the object's subpaths into scaled integer paths, closed ones into polygons and the
    // rest into openPaths; false only for a null object.
    bool FlattenObject(CDV_VrimObject* object, ClipperLib::Paths& polygons, ClipperLib::Paths& openPaths,
                       int pathFlags);
    // Replaces the outline's points by the path's points divided by the Clipper scale.
    void SetFromClipperPath(const ClipperLib::Path& path);
    // A new record with the same bounds, offsets, identity, source and copies of all point lists.
    CDV_VrimObjectUtilsNest_ObjectClipper* Clone() const;
    void Reverse();
    // All 0 for an empty outline; a single point's coordinates for one point.
    void GetExtents(double& minX, double& maxX, double& minY, double& maxY) const;
    // A new record (owned by the caller) holding the outline rotated about the origin.
    CDV_VrimObjectUtilsNest_ObjectClipper* CopyRotated(double degrees) const;
    void Translate(double dx, double dy);
    bool IsRectangle() const;
    // True when p lies strictly inside the segment ab.
    bool OnSegment(const CDV_VrimNestPoint& a, const CDV_VrimNestPoint& b, const CDV_VrimNestPoint& p) const;

    // No-fit polygons (the caller owns the records): inner polygon of b in the axis-aligned
    // rectangle a, and outer polygon of b around a by a Minkowski sum.
    static std::vector<CDV_VrimObjectUtilsNest_ObjectClipper*> RectangleNfp(
        const CDV_VrimObjectUtilsNest_ObjectClipper& a, const CDV_VrimObjectUtilsNest_ObjectClipper& b);
    // Two convex outlines are summed in linear time by merging their edges (the same polygon
    // Clipper's MinkowskiSum gives, from another start point). With fillDents an outline whose
    // only dents are rounding steps of up to 0.01 in counts as its convex hull (the polygon then
    // differs from Clipper's by up to that much, and never lies inside it). Any other pair goes to
    // Clipper.
    static std::vector<CDV_VrimObjectUtilsNest_ObjectClipper*> MinkowskiNfp(
        const CDV_VrimObjectUtilsNest_ObjectClipper& a, const CDV_VrimObjectUtilsNest_ObjectClipper& b,
        bool linearWhenConvex = true, bool fillDents = false);
    // The Clipper paths MinkowskiNfp turns into its polygon (safe on any thread: it makes no
    // object); false when an outline is empty or Clipper fails. Only the outer boundary is the
    // same whichever way the sum was made.
    static bool MinkowskiSolution(const CDV_VrimObjectUtilsNest_ObjectClipper& a,
                                  const CDV_VrimObjectUtilsNest_ObjectClipper& b, bool linearWhenConvex,
                                  bool fillDents, ClipperLib::Paths& solution);
    // The polygon of smallest signed area among the paths, moved by b's first point.
    static std::vector<CDV_VrimObjectUtilsNest_ObjectClipper*> NfpFromSolution(
        const ClipperLib::Paths& solution, const CDV_VrimObjectUtilsNest_ObjectClipper& b);
    // No-fit polygons of b against a polygon a of any shape. Outside: MinkowskiNfp. Inside: the
    // positions of b's first point where b lies within a, touching allowed: a minus the band that
    // b's outline sweeps as it slides along a's outline (a Clipper Minkowski sum of -b along a).
    // With searchEdges every separate region is answered, otherwise the largest only. Empty when
    // either outline has fewer than three points or b is wider or higher than a.
    static std::vector<CDV_VrimObjectUtilsNest_ObjectClipper*> OrbitNfp(
        const CDV_VrimObjectUtilsNest_ObjectClipper& a, const CDV_VrimObjectUtilsNest_ObjectClipper& b, bool inside,
        bool searchEdges);
    // 1 when the point lies inside the polygon's outline (moved by its offsets), 0 outside, -1
    // when undecided: no polygon or fewer than three points, or the point on a vertex or an edge.
    static int PointInPolygon(const CDV_VrimObjectUtilsNest_ObjectClipper* polygon, const CDV_VrimNestPoint& point);

    double m_dOffsetX = 0.0;  // translation the contact tests add to the outline
    double m_dOffsetY = 0.0;
    CDV_VrimObject* m_pSource = nullptr;  // not owned
    ClipperLib::Paths m_Polygons;  // closed outlines from flattening
    ClipperLib::Paths m_OpenPaths;  // open subpaths from flattening
};

// Key of one no-fit polygon in the engine's table.
struct NestNfpKey
{
    int64_t m_nA = 0;
    int64_t m_nB = 0;
    int m_bInside = 0;
    double m_dARotation = 0.0;
    double m_dBRotation = 0.0;

    void Set(int64_t a, int64_t b, int inside, double aRotation, double bRotation);
    std::string ToString() const;
};

// One pair of the table to compute; the key is owned by the pair.
struct NestNfpPair
{
    CDV_VrimObjectUtilsNest_ObjectClipper* m_pA = nullptr;
    CDV_VrimObjectUtilsNest_ObjectClipper* m_pB = nullptr;
    std::unique_ptr<NestNfpKey> m_pKey;
};

class CDV_VrimDocument;

// The time one attempt spent on no-fit polygons and on placing (seconds), and the pairs listed.
struct CDV_VrimNestPassTimes
{
    double m_dNfpSeconds = 0.0;
    double m_dPlaceSeconds = 0.0;
    int64_t m_nPairs = 0;
    int64_t m_nReused = 0;  // pairs filed from the polygons kept by earlier attempts
};

// What the engine keeps for one part: its source object (not owned), the preview copy (owned;
// none when the outline itself is the preview) and where the last run placed it.
struct CDV_VrimNestPartEntry
{
    CDV_VrimObject* m_pSource = nullptr;
    std::unique_ptr<CDV_VrimObject> m_pPreview;
    double m_dX = 0.0;  // document units
    double m_dY = 0.0;
    int64_t m_nRotation = 0;  // whole degrees
    bool m_bPlaced = false;
};

// The nesting engine: arranges objects on a sheet without overlaps, keeping a spacing and turning
// them by allowed angles. Prepare and ApplyResult run on the main thread, Run on a worker.
class CDV_VrimObjectUtilsNest : public CDV_VrimObjectUtilsBase
{
public:
    CDV_VrimObjectUtilsNest() = default;
    ~CDV_VrimObjectUtilsNest() override;

    // "A:%d,B:%d,inside:%d,Arotation:%d,Brotation:%d" with identities as 32-bit integers and
    // rotations truncated toward zero.
    static std::string FormatNfpKey(int64_t a, int64_t b, int inside, double aRotation, double bRotation);

    // The polygons cached under the key; null when the key is absent.
    const std::vector<CDV_VrimObjectUtilsNest_ObjectClipper*>* FindNfp(const std::string& key) const;

    // Key to the polygons of one no-fit polygon; the engine owns the polygons.
    std::map<std::string, std::vector<CDV_VrimObjectUtilsNest_ObjectClipper*>> m_nfpCache;
    std::map<std::string, std::vector<CDV_VrimObjectUtilsNest_ObjectClipper*>>& m_NfpTable = m_nfpCache;

    // Computes one pair and files its polygons under the pair's key (see ComputeNfp in the
    // no-fit polygon source); an absent key means the pair failed.
    void ComputeNfp(const NestNfpPair& pair);
    // Deletes every filed polygon and empties the table.
    void ClearNfpTable();

    // ---- Engine ----
    void Reset() override;
    // Forgets everything of the last run (sheet, parts, table, placements, search). The cancel
    // flag stays: a cancel that arrives between two attempts still stops the passes.
    void ClearRun();
    void Prepare(const CDV_VrimNestSettings& settings);
    // One attempt with fresh rotations; fills the part entries and the unplaced list.
    void Run(const CDV_VrimNestSettings& settings);
    // The outline of one object (the caller owns it): a convex hull up to fit 19, a concave one
    // from 20 on; none for an object without paths when skipEmpty.
    CDV_VrimObject* MakePartOutline(CDV_VrimObject* object, bool skipEmpty);
    // The hull's concavity for a fit value; -1 for the convex hull.
    static int64_t ConcavityForFit(int64_t fit);
    // Runs attempts until every part is placed, maxPasses were made or maxSeconds have passed
    // since the start (no attempt starts after that), or a cancel arrives. Clears the cancel flag
    // first. Answers the number of attempts made.
    int64_t RunPasses(const CDV_VrimNestSettings& settings, int64_t maxPasses, double maxSeconds);
    // ComputeNfp for each pair in order, stopping once cancelled. Reports its progress to the
    // progress hook: (0, pairs) first, then about every hundredth of the pairs, and (pairs,
    // pairs) when all are done.
    void ComputeNfps(const std::vector<NestNfpPair>& pairs);
    // Called on the thread that runs the attempt with the no-fit polygon pairs done and listed.
    using ProgressHook = std::function<void(int64_t done, int64_t total)>;
    void SetProgressHook(ProgressHook hook) { m_progressHook = std::move(hook); }
    // Nests the part records on the sheet record (neither owned): orients them, searches,
    // computes the no-fit polygons and places. Answers the placements (empty when cancelled).
    std::vector<CDV_VrimObjectUtilsNest_Placement> NestRecords(
        CDV_VrimObjectUtilsNest_ObjectClipper& sheet, const std::vector<CDV_VrimObjectUtilsNest_ObjectClipper*>& parts);
    bool HasUnplacedParts() const;
    bool IsCancelled() const;
    void RequestCancel();
    // Clears the cancel flag (of every colour's sub-engine too).
    void ClearCancel();
    const std::vector<CDV_VrimObject*>& GetPreviewShapes() const { return m_PreviewShapes; }
    // Main thread, after a run: turns and moves the preview shapes as the run placed them.
    void MovePreviewShapes();
    // Turns and moves the source objects as the last run placed them (colour pages with by-colour).
    void ApplyResult(CDV_VrimDocument* document);
    void SplitByColor();
    int64_t GetColorGroupCount() const { return static_cast<int64_t>(m_ColorGroups.size()); }
    CDV_VrimObjectUtilsNest* GetColorGroup(int64_t index) const;
    uint32_t GetColorGroupKey(int64_t index) const;
    void ApplyAsPages(CDV_VrimDocument* document);
    // A new page holding turned and moved clones of the parts; the caller adds it.
    CDV_VrimPage* BuildResultPage(CDV_VrimDocument* document);
    // With a seed every run draws the same rotations.
    void SetSeed(std::optional<uint32_t> seed);

    std::map<CDV_VrimObject*, CDV_VrimNestPartEntry> m_PartEntries;
    std::map<int64_t, CDV_VrimObject*> m_PartsById;
    std::map<CDV_VrimObject*, std::unique_ptr<CDV_VrimObjectUtilsNest_ObjectClipper>> m_PartRecords;
    std::map<CDV_VrimObject*, std::unique_ptr<CDV_VrimObject>> m_OutlineCache;
    std::map<uint32_t, std::unique_ptr<CDV_VrimObjectUtilsNest>> m_ColorGroups;
    std::unique_ptr<CDV_VrimObject> m_pSheetShape;
    std::unique_ptr<CDV_VrimObjectUtilsNest_ObjectClipper> m_pSheetRecord;
    NestSearch m_Search;
    std::vector<CDV_VrimObject*> m_Objects;
    std::vector<CDV_VrimObject*> m_Unplaced;
    std::vector<std::unique_ptr<CDV_VrimObject>> m_Outlines;
    std::vector<CDV_VrimObject*> m_PreviewShapes;
    uint8_t m_bPrepared = 0;
    uint8_t m_bUngroupUsed = 0;
    std::atomic<bool> m_bCancel{false};
    uint8_t m_bSelectedOnlyUsed = 0;
    CDV_VrimNestSettings m_Settings;
    // Outer no-fit polygons of two convex outlines are summed in linear time (see MinkowskiNfp).
    bool m_bLinearConvexNfp = true;
    // Outlines whose only dents are rounding steps of up to 0.01 in are summed as their convex
    // hulls too. The hull holds the outline, so parts keep at least their spacing; arrangements
    // differ from Clipper's sums where positions tie. On the benchmark's 200 mixed parts (fit 10)
    // a pass takes 0.46 s instead of 3.5 s with the same parts placed.
    bool m_bFillRoundingDents = true;
    // Threads that compute the outer no-fit polygons of an attempt (0: one per core). Results and
    // their order do not depend on it.
    int64_t m_nNfpThreads = 0;
    // Where the last attempt spent its time.
    CDV_VrimNestPassTimes m_LastPass;
    // No-fit polygons are kept from one attempt to the next: a pair that comes again with the same
    // rotations (every pair with one allowed angle, a growing share with more) and whose records
    // are the ones it was computed from is filed from there. Off computes every pair of every
    // attempt. The result is the same either way.
    bool m_bReuseNfps = true;
    // The most polygon points kept for reuse; pairs beyond it are computed at every attempt.
    int64_t m_nNfpReuseLimit = 3000000;
    // Forgets the kept polygons.
    void ClearNfpReuse();

private:
    void TurnAndMove(CDV_VrimObject* object, const CDV_VrimNestPartEntry& entry, CDV_VrimObject* outline);
    // ComputeNfp with A and B already turned by the key's rotations (and, for an outer pair, its
    // Minkowski paths when they were computed already); true when it filed an entry.
    bool ComputeTurnedNfp(const NestNfpKey& key, const CDV_VrimObjectUtilsNest_ObjectClipper* a,
                          const CDV_VrimObjectUtilsNest_ObjectClipper* b, const ClipperLib::Paths* solution = nullptr);
    // Keeps the kept polygons only when the sheet and part records (and the sum options) are the
    // ones they were computed from; otherwise forgets them and remembers these records.
    void CheckNfpReuse(const CDV_VrimObjectUtilsNest_ObjectClipper& sheet,
                       const std::vector<CDV_VrimObjectUtilsNest_ObjectClipper*>& parts);
    // Files the kept polygons of the key as computing them did; false when none are kept for it.
    bool FileReusedNfp(const std::string& key);
    // Keeps what computing the key filed (or that it filed nothing), within the limit.
    void KeepNfpForReuse(const std::string& key, bool filed);

    std::optional<uint32_t> m_seed;
    ProgressHook m_progressHook;
    struct KeptNfp
    {
        bool m_bFiled = false;  // computing the key filed an entry (with these polygons)
        std::vector<CDV_VrimNestPolygon> m_Polygons;
    };
    std::unordered_map<std::string, KeptNfp> m_NfpReuse;
    // The records of the attempt under way were checked (see CheckNfpReuse).
    bool m_bNfpReuseActive = false;
    int64_t m_nNfpReusePoints = 0;
    // The records (by identity) and sum options the kept polygons were computed from.
    std::map<int64_t, CDV_VrimNestPolygon> m_NfpReuseRecords;
    std::pair<bool, bool> m_NfpReuseOptions{true, true};
};
