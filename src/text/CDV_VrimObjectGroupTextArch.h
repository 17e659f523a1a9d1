// CDV_VrimObjectGroupTextArch: text bent onto a circular arc (layout kind 3), over the top of a
// circle (arch type 0, "ob") or under the bottom of one (type 1, "ib"); type 2 ("c") is kept and
// written but leaves the text straight. Each line keeps a straight row of its glyphs that is bent
// afresh after every change, so the bend never accumulates; the lines of a text stand one line
// height apart on concentric circles.
//
// Units: the radius in inches, the angle in degrees (the turn of the text about the circle's
// centre), positions in internal units (1/96 inch).
#pragma once

#include <vector>

#include "text/internal/CDV_VrimObjectGroupTextPlaced.h"

class CDV_VrimObjectGroupTextArch : public CDV_VrimObjectGroupTextPlaced
{
public:
    // The alignment starts centred.
    CDV_VrimObjectGroupTextArch(int32_t archType, double radius);

    // A new arched text with the same radius and type (angle 0, centred).
    CDV_VrimObject* NewInstance() override;
    // An arched target also takes the radius and the angle (not the type).
    void CopyAttributesTo(CDV_VrimObject* target, int flags) override;
    void SetAlignment(int32_t alignment) override;
    bool TypeGlyph(CDV_VrimObjectGlyph* glyph, CDV_UndoAction* action) override;
    bool InsertGlyph(CDV_VrimObjectGlyph* glyph) override;

    // False for a radius that is not above 0 (or not finite); a changed radius is stored and
    // bent when asked.
    bool SetRadius(bool bend, double radius);
    double GetRadius() const { return m_dRadius; }
    // Brings the angle into (−360, 360); false, nothing changed, for an angle that is not finite.
    bool SetAngle(bool bend, double angle);
    double GetAngle() const { return m_dAngle; }
    void SetArchType(int32_t type, bool bend);
    int32_t GetArchType() const { return m_nArchType; }
    // Type 0 bends outside, type 1 inside; any other type leaves the glyphs straight.
    void Bend();

    // The settings the arched-text tool gives new texts (type 0, 3 inches at start).
    static double GetToolRadius();
    static void SetToolRadius(double radius);
    static int32_t GetToolArchType();
    static void SetToolArchType(int32_t type);

protected:
    // The straight row, then the bend of the arch type.
    void Reflow(double firstBaseline) override;

private:
    // The glyphs begin..end (one line) one advance after the other on the baseline y.
    void AppendStraight(int64_t begin, int64_t end, double y);
    // Bends one line onto the circle whose radius exceeds the arch's by `offset` (path units).
    void BendGlyphs(bool outside, int64_t begin, int64_t end, double offset);
    // How far (path units) each line's baseline stands out from the line that keeps the radius:
    // the last line over the circle (types 0 and 2), the first under it (type 1); the lines are
    // one line height apart (descent, leading and line spacing of the upper line, ascent of the
    // lower one).
    std::vector<double> LineOffsets(const std::vector<int64_t>& lines);

    double m_dRadius = 3.0;
    double m_dAngle = 0.0;
    int32_t m_nArchType = 0;
};
