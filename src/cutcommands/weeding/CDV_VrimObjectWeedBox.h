// The weeding box: a rectangle at a margin around a set of objects with weeding lines across it,
// horizontal and vertical lines cut into the waste material so that it comes off in strips. Each
// line is broken where it meets the objects, by one of four rules:
//   normal  the waste between the box edges and the objects' outer extents (an object counts as
//           one solid block);
//   invert  only across the objects (between their crossings);
//   short   the one piece around the point where the line was placed;
//   detail  like normal, and also inside the objects' holes.
// The weeding window owns its box; on OK the box becomes an ordinary red shape (ToCutShape) and
// only that shape enters the document.
//
// Units: the box rectangle and the line anchors are in inches; the path and the line pieces in
// internal units (g_dUnitsPerInch to the inch).
#pragma once

#include <cstdint>
#include <vector>

#include "document/objects/CDV_VrimObject.h"

class CDV_VrimObjectShape;

// Line rules (the low byte of a line's flags) and directions.
enum : uint64_t
{
    kVrimWeedRuleNormal = 0,
    kVrimWeedRuleInvert = 1,
    kVrimWeedRuleShort = 2,
    kVrimWeedRuleDetail = 3,
    kVrimWeedHorizontal = 0x1000,
    kVrimWeedVertical = 0x2000,
};

// One weeding line.
struct CDV_VrimWeedLine
{
    CDV_VrimWeedLine(uint64_t flags, double x, double y) : m_dAnchorX(x), m_dAnchorY(y), m_nFlags(flags) {}

    int Rule() const { return static_cast<int>(m_nFlags & 0xFF); }

    double m_dAnchorX;  // inches: a horizontal line lies at y = m_dAnchorY, a vertical at x = m_dAnchorX
    double m_dAnchorY;
    uint64_t m_nFlags;
    // Positions along the line (internal units), ascending, read in pairs (start, end).
    std::vector<double> m_vPieces;
};

// The lines of one direction; owns them.
class CDV_VrimWeedLineList
{
public:
    CDV_VrimWeedLineList() = default;
    ~CDV_VrimWeedLineList() { Clear(); }
    CDV_VrimWeedLineList(const CDV_VrimWeedLineList&) = delete;
    CDV_VrimWeedLineList& operator=(const CDV_VrimWeedLineList&) = delete;

    // Deletes every line.
    void Clear();
    // Appends a line (null is ignored); the list takes it.
    void Add(CDV_VrimWeedLine* line);
    // Deletes the line and closes the gap; false when it is not in the list.
    bool Remove(CDV_VrimWeedLine* line);
    const std::vector<CDV_VrimWeedLine*>& GetLines() const { return m_vLines; }
    size_t GetCount() const { return m_vLines.size(); }

private:
    std::vector<CDV_VrimWeedLine*> m_vLines;
};

// ---- The stencil box's dividing lines
// A stencil box keeps its dividing lines in two lists of the same kind as the weeding box: one
// of horizontal and one of vertical lines. A line's flags hold its kind (0 to 3, the low byte)
// and its direction; its pieces are the segments along it (path units).
using StencilBoxLine = CDV_VrimWeedLine;
enum : uint64_t
{
    kVrimStencilLineHorizontal = 0x10,  // the line lies at y
    kVrimStencilLineVertical = 0x20,    // the line lies at x
};

// Appends the line to the list (which takes it); a null line is ignored.
void AppendStencilBoxLine(CDV_VrimWeedLineList& list, StencilBoxLine* line);
// The first line of the list whose distance to the point (inches), |y - line y| for a
// horizontal line and |x - line x| otherwise, is below 3 path units; null when none is.
StencilBoxLine* FindStencilBoxLineAt(const CDV_VrimWeedLineList& list, double x, double y);
// Has the box rebuild the segments of every line of the list, in list order.
void RebuildStencilBoxLines(CDV_VrimWeedLineList& list, CDV_VrimObject* boxPath, const CDV_Box2d& bounds);

// The stencil box as its dividing lines see it: the two line lists, its bounds (inches) and the
// path object whose outline the lines of kinds 1 to 3 stop at.
class CDV_VrimObjectStencilBox
{
public:
    // Empties the line's segments and fills them again: the box's span along the line, and for
    // kinds other than 0 the places where the line crosses the closed outlines of the path
    // object, all in path units and ascending, read in pairs.
    static void RebuildLine(StencilBoxLine* line, CDV_VrimObject* boxPath, const CDV_Box2d& bounds);
    // A line through the point; refused (false) when it lies outside the box across its
    // direction. It is built at once when the box has its path object.
    bool AddHorizontalLine(int kind, double x, double y);
    bool AddVerticalLine(int kind, double x, double y);
    // The line under the point: the horizontal list first, then the vertical one.
    StencilBoxLine* FindLineAt(double x, double y) const;

    CDV_VrimWeedLineList m_HorizontalLines;
    CDV_VrimWeedLineList m_VerticalLines;
    CDV_Box2d m_rcBounds;  // inches: minX left, minY top, maxX right, maxY bottom
    CDV_VrimObject* m_pPathObject = nullptr;  // not owned

private:
    bool AddLine(uint64_t direction, int kind, double x, double y);
};

class CDV_VrimObjectWeedBox : public CDV_VrimObject
{
public:
    // A shape-kind object with a zero rectangle, no lines and the border shown.
    CDV_VrimObjectWeedBox();
    ~CDV_VrimObjectWeedBox() override;

    // ---- Overrides ----
    CDV_VrimObject* NewInstance() override;
    // The rectangle as an outline, then every line's pieces in red.
    int Draw(CDV_DrawContext* ctx, uint32_t flags, const CDV_Color* fillColor, const CDV_Color* strokeColor) override;

    // ---- Operations of the weeding box ----
    // Stores the objects (not owned; the vector must outlive the box or be replaced); when their
    // bounds are not empty the rectangle becomes those bounds grown by the margins (inches) and
    // the path that rectangle, without fill. Answers whether the bounds were not empty.
    bool SetObjects(const std::vector<CDV_VrimObject*>* objects, double marginX, double marginY);
    // As SetObjects with the stored objects, then the pieces of every line again; false when
    // there are no objects or their bounds are empty (nothing changes then).
    bool Recompute(double marginX, double marginY);
    // Shows or hides the border; when shown the rectangle path is rebuilt and the pieces
    // computed again.
    void SetShowBorder(bool show);
    bool IsBorderShown() const { return m_nShowBorder != 0; }
    // A line at the point (inches); refused (false) when it lies outside the box across its
    // direction.
    bool AddHorizontalLine(int rule, double x, double y);
    bool AddVerticalLine(int rule, double x, double y);
    // The first line (horizontal lines first) whose distance from the point (inches) times the
    // internal units per inch is below the tolerance (internal units); null when none.
    CDV_VrimWeedLine* FindLine(double x, double y, double tolerance) const;
    void RemoveLine(CDV_VrimWeedLine* line);
    void ClearLines();
    static bool IsHorizontal(const CDV_VrimWeedLine* line) { return (line->m_nFlags & kVrimWeedHorizontal) != 0; }
    // Appends the line's pieces to the shape's path, one open subpath per piece.
    static void AddLinePieces(const CDV_VrimWeedLine* line, CDV_VrimObject* shape);
    // A new red shape of the rectangle (when the border is shown) and the line pieces; null when
    // it would have no subpath. The caller owns it.
    CDV_VrimObjectShape* ToCutShape();

    const CDV_VrimWeedLineList& GetHorizontalLines() const { return m_HorizontalLines; }
    const CDV_VrimWeedLineList& GetVerticalLines() const { return m_VerticalLines; }

    double m_dLeft = 0.0;  // the box, inches
    double m_dTop = 0.0;
    double m_dRight = 0.0;
    double m_dBottom = 0.0;

private:
    // The rectangle becomes the path; the bounds follow.
    void SetRectanglePath();
    // A line of the direction (kVrimWeedHorizontal or kVrimWeedVertical); refused outside the box.
    bool AddLine(uint64_t direction, int rule, double x, double y);
    // The pieces of one line from the stored objects.
    void ComputePieces(CDV_VrimWeedLine* line) const;
    void RecomputeAllPieces();

    CDV_VrimWeedLineList m_VerticalLines;
    CDV_VrimWeedLineList m_HorizontalLines;
    const std::vector<CDV_VrimObject*>* m_pObjects = nullptr;  // not owned
    int32_t m_nShowBorder = 1;
};
