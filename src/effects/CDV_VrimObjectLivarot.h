// CDV_VrimObjectLivarot: a shape object whose outline is made by the polygon kernel.
//
// It is the bridge between a document object's path list and the kernel's path class
// (LivarotPath) and polygon graph (Shape): it feeds an object's subpaths into a kernel path, lets
// the kernel flatten, refit, fill, clean and offset them, and writes the result back as its own
// subpaths. Being a shape itself, the result can go into a document like any other shape.
//
// Uses: cleaning an outline (LoadFromObject: an uncrossed outline under the odd-even rule, the
// cleaned Shape kept for booleans and offsets), offsetting (OffsetShape after LoadFromObject, and
// the stepped shadow outline), simplifying (SimplifyFrom: every subpath refitted with cubics).
// Every Load operation and SimplifyFrom append to the own path list.
#pragma once

#include <cstdint>
#include <vector>

#include "document/objects/CDV_VrimObjectShape.h"

class LivarotPath;
class Shape;
class CDV_VrimSubpath;

// Bits of the load flags.
constexpr int64_t kLivarotLoadBasePositions = 0x1;  // read base positions (base-position mode)
constexpr int64_t kLivarotLoadWorkingList = 0x2;  // read GetPathList(0xFFFF) instead of the own list

class CDV_VrimObjectLivarot : public CDV_VrimObjectShape
{
public:
    CDV_VrimObjectLivarot();
    // Deletes the kernel path and the kernel Shape.
    ~CDV_VrimObjectLivarot() override;

    // A new empty CDV_VrimObjectLivarot.
    CDV_VrimObject* NewInstance() override;

    void SetBaseOffset(double dx, double dy);
    void SetBaseMode(uint8_t mode);

    // False for a null source; otherwise builds the source's cleaned Shape (kept as the kernel
    // Shape, the kernel path left for the offsets) and appends its contours to the own paths.
    // The refit behind both is made on first use (KernelShape, the path lists, the bounds, an
    // offset that starts from it, any further Load), so a pointed offset of a polygon never pays
    // for it.
    bool LoadFromObject(CDV_VrimObject* source, int64_t flags);
    // The cleaned Shape LoadFromObject left (refitted now if still owed); kept by this object.
    Shape* KernelShape();

    // The own paths and bounds hold the contours of a refit still owed by LoadFromObject.
    CDV_VrimPathList* GetPathList(int flags) override;
    CDV_VrimPathList& GetOwnPathList() override;
    const CDV_Box2d& GetBounds() override;
    const CDV_Box2d& GetControlBounds() override;
    const CDV_Box2d& GetBoundsWithStroke() override;
    // False for a null Shape; otherwise appends its contours (refitted at the accuracy when asked).
    bool LoadFromShape(Shape* shape, bool refit, double accuracy);
    // False for a null path; otherwise appends its commands.
    bool LoadFromPath(LivarotPath* path);
    // Appends one refitted subpath per subpath of the source (accuracy 0.01 when not positive);
    // false only for a null source.
    bool SimplifyFrom(CDV_VrimObject* source, double accuracy);

    // Join kinds: 0 straight, 1 rounded, 2 pointed (any other value straight).
    // The offset of the kernel path LoadFromObject left: up to ten attempts at flattening
    // tolerances 0.03, 0.08, 0.13 … until the result has a point. A pointed offset of a source of
    // straight sides starts from its polygon as it is (PolygonShape), so that its corners stay
    // corners; the others from the refitted outline. The caller owns the result (an empty Shape
    // when every attempt failed or there is no kernel path).
    Shape* OffsetShape(int joinKind, double distance);
    // The offset of the given path with straight joins (null for a null path).
    Shape* OffsetStraight(LivarotPath* path, double distance);
    // As OffsetShape with coarse flattening: at most two attempts, tolerances 0.5 and 0.6.
    Shape* OffsetShapeCoarse(int joinKind, double distance);
    // A new empty CDV_VrimObjectLivarot; flag 2 gives it the source's unique id, flag 1 the
    // source's transform as transform and base transform. Null for a null source.
    CDV_VrimObjectLivarot* CloneFrom(CDV_VrimObject* source, int flags);

    // ---- Steps, public for the callers that drive the kernel themselves ----

    // Adds one subpath to the kernel path, from current positions (plus the current offset) or
    // from base positions (plus the base offset).
    void AddSubpathCurrent(const CDV_VrimSubpath* subpath);
    void AddSubpathAtBase(const CDV_VrimSubpath* subpath);
    // Writes a kernel path into the own path list (which is not cleared first).
    void AppendKernelPath(const LivarotPath& path);
    // A kernel path as one new subpath; cubics flat within 0.01 become lines. The caller owns it.
    static CDV_VrimSubpath* KernelPathToSubpath(const LivarotPath& path);
    // The cleaned Shape of the source's outline (see LoadFromObject); the caller owns it.
    Shape* BuildShape(CDV_VrimObject* source);
    // For a source of straight sides only (after LoadFromObject): its polygon cleaned as it is,
    // without the refit that rounds its corners; the mitred offsets start from it, so that every
    // vertex stays a corner. Null for a source with curves. Built on the first call, kept.
    Shape* PolygonShape();

    // ================= Fields =================

    LivarotPath* m_pKernelPath = nullptr;  // owned: the path being built or the last path held
    double m_dCurrentOffsetX = 0.0;  // added to current positions; 0 again after BuildShape
    double m_dCurrentOffsetY = 0.0;
    uint8_t m_bBaseMode = 0;  // 1: subpaths are read from their base positions
    double m_dBaseOffsetX = 0.0;  // added to base positions; changed only by SetBaseOffset
    double m_dBaseOffsetY = 0.0;
    int64_t m_nLoadFlags = 0;  // the flags of the last LoadFromObject
    // The kernel Shape is the cleaned polyline of the kernel path at the finest offset
    // tolerance (set by LoadFromObject, cleared when the path is replaced or added to); the
    // first offset attempt then starts from it rather than cleaning the same polyline again.
    bool m_bKernelShapeOfPath = false;
    // The flattening tolerances the last OffsetShape or OffsetShapeCoarse tried, in order.
    std::vector<float> m_vecOffsetTolerances;

private:
    // One command of a polygon's kernel path (move, line or close).
    struct PolygonCommand
    {
        double x;
        double y;
        int kind;
    };

    Shape* m_pKernelShape = nullptr;  // owned: the cleaned Shape of LoadFromObject
    // LoadFromObject left the refit of the kernel path (its Shape and contours) to first use.
    bool m_bRefitPending = false;
    // The loaded source has straight sides only; its cleaned polygon once PolygonShape built it.
    // The refit keeps the polygon's commands when it was not built yet (the kernel path, its
    // polyline until then, is refitted), and only then.
    bool m_bPolygonSource = false;
    Shape* m_pPolygonShape = nullptr;
    std::vector<PolygonCommand> m_vecPolygonCommands;

    // The kernel path of the source's subpaths, flattened (false when it has none).
    bool PrepareKernelPath(CDV_VrimObject* source);
    // Refits the kernel path and returns its cleaned polyline; the caller owns it.
    Shape* RefitKernelPath();
    // The refit LoadFromObject left, with its contours appended to the own paths (once).
    void FinishPendingRefit();

    void AddSubpath(const CDV_VrimSubpath* subpath, bool atBase);
    // The path list to read from the source (selector 0xFFFF with load flag 2, else 0).
    CDV_VrimPathList* SourcePathList(CDV_VrimObject* source) const;
    Shape* OffsetAttempts(int joinKind, double distance, bool coarse);
    // BuildShape; ofPath tells whether the result is the cleaned polyline of a kernel path
    // built from the source (false for a source without subpaths).
    Shape* BuildShapeOfPath(CDV_VrimObject* source, bool& ofPath);
};

// The stepped shadow outline of an object: for a total distance D (the object's shadow size / 100
// × 1024) greater than 5, the object is loaded, offset by 5 with the join of its shadow type and
// loaded into a new outline, which is loaded and offset again while the total it would reach (10,
// 15, 20 …) stays below D. The caller owns the result; null when D is not greater than 5 or the
// source is null.
CDV_VrimObjectLivarot* BuildLivarotShadowOutline(CDV_VrimObject* source, double totalDistance);
