// Growing or shrinking the outlines of objects by a distance, with square, round or miter
// corners: one new shape from all inputs together (OffsetObject), a per-object preview that can
// replace the objects' geometry (BuildPreview, ApplyPreview), and the outline of one object
// (OutlineObject) that the document model uses for shadow outlines.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "effects/CDV_ClipperShapes.h"
#include "effects/CDV_VrimObjectUtilsBase.h"

class CDV_VrimPathList;

struct PathOffsetParams
{
    int32_t m_nCornerStyle = 2;     // 0 square, 1 round, 2 (or any other value) miter
    double m_dDistance = 1.0;       // internal units; positive grows, negative shrinks
    double m_dMiterLimit = 8.0;
    double m_dTolerance = 0.1;
    uint8_t m_bSmooth = 1;          // new subpaths are refitted with curves
    uint8_t m_bOuterOnly = 0;       // inner subpaths are left out
    uint8_t m_bSpare = 0;
    uint8_t m_bTraceImages = 0;     // images take part through the trace hook
    int64_t m_nTraceThreshold = 128;
    int64_t m_nTraceCornerValue = 75;
    int64_t m_nTraceSpeckleSize = 2;
    uint8_t m_bUnlockedOnly = 0;
    uint8_t m_bVisibleOnly = 0;
};

void InitPathOffsetParams(PathOffsetParams& params);

// Traces an image object into a shape placed over it (the caller owns it), or null. Filled by
// the tracing library; without it images take no part in offsets.
using CDV_VrimOffsetTraceHook = std::function<CDV_VrimObject*(CDV_VrimObject* image, const PathOffsetParams& params)>;
void SetOffsetTraceHook(CDV_VrimOffsetTraceHook hook);

struct OffsetPreviewEntry
{
    CDV_VrimObject* m_pObject = nullptr;   // the leaf (not owned)
    ClipperLib::Paths m_Closed;
    ClipperLib::Paths m_Open;
    CDV_VrimObject* m_pResult = nullptr;   // owned; null when the offset left nothing
};

class CDV_VrimObjectUtilsOffset : public CDV_VrimObjectUtilsBase
{
public:
    CDV_VrimObjectUtilsOffset() = default;
    ~CDV_VrimObjectUtilsOffset() override;

    // One new shape (grey fill and stroke) from the united inputs; null when nothing results.
    CDV_VrimObject* OffsetObject(const PathOffsetParams& params);
    // Offsets every input leaf on its own (results without fill, black stroke); true.
    bool BuildPreview(const PathOffsetParams& params);
    // Puts the preview results into the document in place of the leaves' geometry; a leaf
    // whose offset left nothing is removed from the document.
    void ApplyPreview();
    void ClearPreview();
    // The outline of one object at the distance (from its base positions), or null.
    CDV_VrimObject* OutlineObject(CDV_VrimObject* object, const PathOffsetParams& params);
    // The traced shape of an image (through the trace hook), or null.
    CDV_VrimObject* TraceImageObject(CDV_VrimObject* image, const PathOffsetParams& params);

    ClipperLib::Paths m_ClosedPaths;
    ClipperLib::Paths m_OpenPaths;
    std::vector<uint32_t> m_IdListA;
    std::vector<uint32_t> m_IdListB;
    std::map<CDV_VrimPathList*, OffsetPreviewEntry*> m_Preview;
    // The entries of m_Preview in the order of the leaves (the map's order follows addresses).
    std::vector<OffsetPreviewEntry*> m_PreviewOrder;
};

// Fills the object hooks' outline offset with this utility.
void InstallObjectOffsetHooks();
