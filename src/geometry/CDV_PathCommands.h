// Turning a subpath into a cutter's move and cut commands, and into path command records.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/CDV_VrimPathCommand.h"

class CDV_VrimSubpath;

// The cutter's mapping of mat points into machine coordinates; the cutter classes implement
// it. Every point handed to a command builder has passed through both, in this order.
class CDV_VrimCutterMapping
{
public:
    virtual ~CDV_VrimCutterMapping() = default;
    // Maps a point of the mat into the machine's coordinate space.
    virtual void MapToMachine(double x, double y, double& X, double& Y) = 0;
    // Corrects a machine point in place for the machine's axis orientation.
    virtual void AdjustMachinePoint(double& X, double& Y) = 0;
};

// The part of a tool's settings record that path emission reads.
class CDV_VrimToolPasses
{
public:
    virtual ~CDV_VrimToolPasses() = default;
    // The number of passes for each path (the tool's "multic" setting).
    virtual int64_t GetMultic() const = 0;
};

// The operations of a cutter family's command builder that path emission calls, in the
// order of the builder's virtual slots.
class CDV_VrimCutCommandBuilder
{
public:
    virtual ~CDV_VrimCutCommandBuilder() = default;
    virtual void BeginBlackout() = 0;
    virtual void EndBlackout() = 0;
    virtual void BeginPierce() = 0;
    virtual void EndPierce() = 0;
    virtual void SetMultiCutPass(int64_t count) = 0;
    // Marks the most recent cut segment as the start of a pass; false when no segment was
    // added since the last move.
    virtual bool MarkPassStart(int64_t number) = 0;
    // The current tool-data record; null when none has been installed.
    virtual const CDV_VrimToolPasses* GetToolData() const = 0;
    virtual void Move(double x, double y) = 0;
    virtual void CutLine(double x0, double y0, double x1, double y1) = 0;
    virtual void CutCurve(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                          double y3) = 0;
    virtual void EndPath(bool closed) = 0;
    // The log file path, or null when the builder does not log.
    virtual const char* GetLogTarget() const = 0;
};

// Feeds the builder the subpath's moves, lines and curves for each pass of the current tool,
// every point mapped into machine coordinates. False, with nothing emitted, for a null
// cutter; also false, after the log line and with nothing emitted, when the builder has no
// tool data or a point has no finite machine position. With `segments`, the count of the cut
// segments emitted (over all passes) is added to it.
bool PathUSBCommands(const CDV_VrimSubpath* subpath, CDV_VrimCutterMapping* cutter, CDV_VrimCutCommandBuilder* builder,
                     int64_t* segments = nullptr);
// Exactly two passes without pierce, blackout, pass count or marks. False for a null cutter
// (and, emitting nothing, for a point without a finite machine position).
bool PathUSBCommandsTwice(const CDV_VrimSubpath* subpath, CDV_VrimCutterMapping* cutter,
                          CDV_VrimCutCommandBuilder* builder);

using CDV_VrimPathCommandList = std::vector<std::unique_ptr<CDV_VrimPathCommand>>;

// Appends a move at the first anchor, then one line or cubic record per segment (current
// positions).
void AppendPathCommands(const CDV_VrimSubpath* subpath, CDV_VrimPathCommandList& commands);
