// The extrude effect: every segment of the selected shapes is swept towards a displaced copy of
// the outline; the side faces and the front are painted into a picture (one pixel per path unit,
// within a pixel budget) and traced back through the bitmap trace hook into one outline.
#pragma once

#include <cstdint>
#include <vector>

#include "document/CDV_VrimPathList.h"
#include "effects/internal/fx/CDV_VrimTranslateCurve.h"
#include "foundation/CDV_Color.h"

class CDV_Image;
class CDV_VrimObject;
class CDV_VrimSubpath;

// The most pixels one extrusion picture holds; larger extents are painted scaled down and the
// traced outline is scaled back up.
constexpr double kVrimExtrudeMaxPixels = 16.0 * 1024.0 * 1024.0;
// The white margin round the painted faces (pixels at full scale).
constexpr double kVrimExtrudeMargin = 50.0;

struct CDV_VrimFxExtrudeParams
{
    double m_dOffsetX = 1.0;  // inches: direction (parallel) or vanishing point offset (perspective)
    double m_dOffsetY = 1.0;
    double m_dOffsetZ = 1.0;  // shown and kept; the projection does not use it
    double m_dBounds[4] = {0.0, 0.0, 0.0, 0.0};  // selection left, top, right, bottom (inches)
    double m_dDepth = 0.5;  // inches
    uint8_t m_bPerspective = 0;
    uint8_t m_bRemoveForeground = 0;
    uint8_t m_bOutlineOnly = 0;
    CDV_Color m_color{0.5, 0.5, 0.5};
};

class CDV_VrimTranslateCurve_Extrude : public CDV_VrimTranslateCurve
{
public:
    CDV_VrimTranslateCurve_Extrude();
    ~CDV_VrimTranslateCurve_Extrude() override;

    void SetDirectionX(double x) { m_dDirectionX = x; }
    void SetDirectionY(double y) { m_dDirectionY = y; }
    void SetViewerDistance(double d) { m_dViewerDistance = d; }
    void SetDepth(double d) { m_dDepth = d; }
    void SetPerspective(uint8_t on) { m_bPerspective = on; }
    // Moves the point to its place at the far end of the extrusion.
    void ProjectPoint(double& x, double& y) const;
    // Paints faces (black) and front (red) on white; null without faces or beyond the budget
    // even when scaled. The scale used is kept in m_dPictureScale.
    CDV_Image* RenderPicture();

    // Builds the outline list and the faces from the object's path list; false for no object.
    bool AcceptObject(CDV_VrimObject* object) override;
    bool MapPoint(double& outX, double& outY, double x, double y) override;
    void MoveTo(double x, double y) override;
    void LineTo(double x, double y) override;
    void CurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) override;
    bool BeginTranslate() override;
    bool EndTranslate() override;
    void EmitMoveTo(double x, double y) override;
    void EmitLineTo(double x, double y) override;
    void EmitCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) override;

    CDV_VrimPathList m_outline;  // the front faces
    CDV_VrimSubpath* m_pOutlineSubpath = nullptr;  // owned until added
    double m_dDepth = 20.0;
    double m_dDirectionX = 0.0;
    double m_dDirectionY = 0.0;
    double m_dViewerDistance = 100.0;
    uint8_t m_bPerspective = 0;
    CDV_Point m_previous;
    int64_t m_nOriginX = 0;
    int64_t m_nOriginY = 0;
    double m_dPictureScale = 1.0;

private:
    void FinishOutlineSubpath();
};

class CDV_VrimFxExtrudeMaker
{
public:
    virtual ~CDV_VrimFxExtrudeMaker() = default;

    // One new object (the caller's) holding the extruded outline, or null.
    CDV_VrimObject* Make(const std::vector<CDV_VrimObject*>& objects, const CDV_VrimFxExtrudeParams& params);
    // Extrudes the object (its children one by one) and appends each traced object.
    bool ExtrudeObject(CDV_VrimObject* object, const CDV_VrimFxExtrudeParams& params,
                       std::vector<CDV_VrimObject*>& results);
    // Depth first, children before the object: every object whose path list has a subpath.
    static void CollectLeafShapes(CDV_VrimObject* object, std::vector<CDV_VrimObject*>& out);
};
