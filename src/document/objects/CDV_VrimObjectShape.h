// Shapes and paths.
//
// CDV_VrimObjectShape (kind 2) is the plain outline object: everything it is comes from the
// object base class. Drawing and shape tools, importers, tracing, effects and generators make
// one when they produce geometry; the dash, pierce, rhinestone and lattice objects build on it.
//
// CDV_VrimObjectPath (kind 10) is the baseline text follows when it is put on a shape: a polyline
// copy of the one subpath of the object it belongs to, kept in that object's m_pPathObject. It is
// never cut and takes no dash or generated fill.
#pragma once

#include <memory>

#include "document/objects/CDV_VrimObject.h"

class CDV_VrimObjectShape : public CDV_VrimObject
{
public:
    CDV_VrimObjectShape();
    ~CDV_VrimObjectShape() override;

    // A new empty shape (kind 2, fill and stroke type 1, the default stroke width); the caller
    // owns it.
    static CDV_VrimObjectShape* Create() { return new CDV_VrimObjectShape(); }

    // ---- Overrides, in the order of the base class's table ----
    CDV_VrimObject* NewInstance() override;
    void ReleaseContent() override;

    // ---- Added after the base class's operations ----
    virtual bool IsShapeObject();

    std::unique_ptr<CDV_Path> m_shapeFile;  // held and destroyed with the shape; no operation reads it
};

class CDV_VrimObjectPath : public CDV_VrimObjectShape
{
public:
    CDV_VrimObjectPath();
    ~CDV_VrimObjectPath() override;

    // ---- Overrides, in the order of the base class's table ----
    bool CanBeCut() override;
    CDV_VrimObject* NewInstance() override;
    // The base drawing without the fill bit.
    int Draw(CDV_DrawContext* ctx, uint32_t flags, const CDV_Color* fillColor, const CDV_Color* strokeColor) override;
    void UpdateTextOnPathLink() override;
    void OnTransformDistributed() override;
    void SetCustomStroke(CDV_VrimLineStyle* style, bool build) override;
    bool SetRhinestoneFill(const CDV_VrimRhinestoneSettings* settings, bool build) override;
    bool SetLatticeFill(const CDV_VrimLatticeSettings* settings, bool build) override;
    bool SetPatternFill(const CDV_VrimPatternFill* settings) override;

    // ---- Operations of the path object ----
    // Builds the path as a polyline copy of the object's one subpath (cubic segments sampled
    // every 5 units of arc length), then has the text group laid out again. False, with an empty
    // path, for a null object or one whose path list does not hold exactly one subpath.
    bool SetSourceObject(CDV_VrimObject* object);
    void SetTextGroup(CDV_VrimObject* group) { m_pTextGroup = group; }
    void SetTextOffset(double value) { m_dTextOffset = value; }
    void SetWrap(int32_t value) { m_nWrap = value; }
    // The first point in document units; false unless the path list holds exactly one non-empty
    // subpath.
    bool GetStartPoint(double* x, double* y);
    // The distance along the path of the projection of the point (document units) onto the first
    // segment that comes within 4 units of it; false when none does.
    bool ProjectPoint(const CDV_Point& point, double* distance);
    // The point at arc length s and the end of the segment it lies on. A closed path with wrap
    // set continues from its start; otherwise the point lies one unit before the end of the last
    // segment. False unless the path list holds one subpath with two or more points.
    bool PointAtDistance(CDV_Point* point, CDV_Point* direction, double s);

    double m_dTextOffset = 0.0;
    int32_t m_nWrap = 1;
    CDV_VrimObject* m_pTextGroup = nullptr;  // not owned
    CDV_VrimObject* m_pSourceObject = nullptr;  // not owned
};
