// Path command records: one move, line or cubic step of a subpath with its coordinates
// (path units). The records carry no link back to the subpath.
#pragma once

class CDV_VrimPathCommand
{
public:
    // Kinds answered by GetKind.
    static constexpr int kMove = 1;
    static constexpr int kLine = 2;
    static constexpr int kCubic = 3;

    virtual ~CDV_VrimPathCommand() = default;
    virtual int GetKind() const = 0;
};

class CDV_VrimPathCommandMove : public CDV_VrimPathCommand
{
public:
    double x, y;

    CDV_VrimPathCommandMove(double ax, double ay) : x(ax), y(ay) {}
    int GetKind() const override { return kMove; }
};

class CDV_VrimPathCommandLine : public CDV_VrimPathCommand
{
public:
    double x0, y0;  // start
    double x1, y1;  // end

    CDV_VrimPathCommandLine(double ax0, double ay0, double ax1, double ay1) : x0(ax0), y0(ay0), x1(ax1), y1(ay1) {}
    int GetKind() const override { return kLine; }
};

class CDV_VrimPathCommandCubic : public CDV_VrimPathCommand
{
public:
    double x0, y0;  // start
    double c1x, c1y;  // control points
    double c2x, c2y;
    double x1, y1;  // end

    CDV_VrimPathCommandCubic(double ax0, double ay0, double ac1x, double ac1y, double ac2x, double ac2y, double ax1,
                             double ay1)
        : x0(ax0), y0(ay0), c1x(ac1x), c1y(ac1y), c2x(ac2x), c2y(ac2y), x1(ax1), y1(ay1)
    {
    }
    int GetKind() const override { return kCubic; }
};
