// What objects hand to the outputs: print command lists for print-and-cut printing, SVG path
// steps, and the output context that keys an object's substitutes for a cut job.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CDV_Color.h"

// Print coordinates: device units per document unit (96 at start) and the device origin, set by
// the print setup.
extern double g_dPrintResolutionX;
extern double g_dPrintResolutionY;
extern double g_dPrintOriginX;
extern double g_dPrintOriginY;
// Page orientation: 0 unchanged, 180 turned half round, negative a quarter one way, any other
// positive value a quarter the other way; the page size in document units.
extern int32_t g_nPrintRotation;
extern double g_dPrintPageWidth;
extern double g_dPrintPageHeight;

// A point in internal units turned by the page orientation and converted to device units.
void MapPrintPoint(double x, double y, int64_t& X, int64_t& Y);

// A print command list: begun with a point count and a colour, marked closed or open, then move,
// line and curve commands in device units.
class CDV_VrimPrintCommands
{
public:
    enum : int
    {
        kMove = 1,
        kLine = 2,
        kCurve = 3,
    };
    struct Command
    {
        int kind = kMove;
        // Move and line: the point in p[0]; curve: start, both control points and end.
        int64_t x[4] = {0, 0, 0, 0};
        int64_t y[4] = {0, 0, 0, 0};
    };

    void Begin(int64_t pointCount, const CDV_Color& color);
    void SetClosed(int closed) { m_nClosed = closed; }
    void MoveTo(int64_t x, int64_t y);
    void LineTo(int64_t x, int64_t y);
    void CurveTo(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t x3, int64_t y3);

    int64_t m_nPointCount = 0;
    CDV_Color m_clrColor;
    int m_nClosed = 1;  // 1 closed (filled), 0 open (stroked)
    std::vector<Command> m_vecCommands;
};

// A context of the job builder by which an object's substitutes are keyed; only its parent
// context is read here.
class CDV_VrimOutputContext
{
public:
    virtual ~CDV_VrimOutputContext() = default;
    const CDV_VrimOutputContext* m_pParentContext = nullptr;
};

// One step of an SVG path element: 'M' (a point), 'L' (a point) or 'C' (two control points and
// the end), coordinates in the writer's units.
struct CDV_VrimSvgPathStep
{
    char op = 'M';
    double x[3] = {0.0, 0.0, 0.0};
    double y[3] = {0.0, 0.0, 0.0};
};
