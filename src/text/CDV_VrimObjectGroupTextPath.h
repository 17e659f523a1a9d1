// CDV_VrimObjectGroupTextPath: text whose glyphs run along a guide path (layout kind 2). The
// guide is the polyline path object built from the one subpath of a shape; the text and that
// shape sit together in a text-on-path group. The text starts at the guide's start length; each
// glyph is placed so that the middle of its ink lies on the guide at its arc position and is
// turned to the direction of the guide there. Whenever the shape changes its guide is rebuilt and
// the text laid out again.
//
// Units: path units (1/96 inch) along the guide; glyph metrics in inches.
#pragma once

#include "geometry/CDV_Point.h"
#include "text/internal/CDV_VrimObjectGroupTextPlaced.h"

class CDV_VrimObjectPath;

class CDV_VrimObjectGroupTextPath : public CDV_VrimObjectGroupTextPlaced
{
public:
    CDV_VrimObjectGroupTextPath();
    ~CDV_VrimObjectGroupTextPath() override;

    CDV_VrimObject* NewInstance() override;
    // The glyphs show the text's transform followed by the matrix; the text keeps its own
    // transform and the glyphs store nothing: the guide places them again when its shape changes.
    void ApplyMatrix(const double N[9], int flags) override;
    // Refuses glyphs while unbound; otherwise places the glyph along the guide.
    bool TypeGlyph(CDV_VrimObjectGlyph* glyph, CDV_UndoAction* action) override;
    bool InsertGlyph(CDV_VrimObjectGlyph* glyph) override;
    void SetRotation(bool all, double angle) override;
    void SetSkew(bool all, double angle) override;
    CDV_VrimObject* GetPathObject() override;
    void DetachPath() override;
    // The guide's start length; 0 when unbound.
    double GetPathOffset() override;
    // False for a negative length; otherwise stores a changed length in the guide and lays the
    // text out again; true.
    bool SetPathOffset(double length) override;

    // Binds the guide and sets the guide's text to this one; false (nothing changed) for null.
    bool BindToPath(CDV_VrimObjectPath* guide);
    CDV_VrimObjectPath* GetGuide() const { return m_pGuide; }
    // The glyphs a project reader staged are taken over in order and laid out.
    void AdoptPendingGlyphs();

    // The point of a polyline at arc length s and the end of the segment holding it. Segments of
    // length 0 are passed over; a closed line with wrap set continues through its closing segment
    // as often as needed; past the end of an open line the point lies 1 unit before the end of
    // the last segment of non-zero length. False for fewer than two points, a line of length 0 or
    // a length that is not finite.
    static bool PointAtLength(const std::vector<CDV_Point>& points, bool closed, bool wrap, double s,
                              CDV_Point* point, CDV_Point* segmentEnd);

protected:
    void Reflow(double firstBaseline) override;

private:
    // Places one glyph at its arc position; false when the guide gives no point.
    bool PlaceOnGuide(CDV_VrimObjectGlyph* glyph, double advanceBefore);

    CDV_VrimObjectPath* m_pGuide = nullptr;  // not owned: it belongs to the shape
};
