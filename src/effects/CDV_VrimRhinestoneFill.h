// Rhinestone fills inside a shape: the line-fill record that drives the line generator for each
// fill mode, the fill region's inset, the column alignment and stagger of grid lines, and the
// clipping of generated lines to an area.
#pragma once

#include <vector>

#include "document/fills/CDV_VrimFillSettings.h"
#include "effects/CDV_VrimObjectUtilsRhinestones6.h"

class CDV_VrimObject;

// The line-fill record for fill modes 0 to 6: style per mode (contour, linear fade, radial fade,
// lines for grid, linear and inner scatter, rays), pitch of one fill stone plus its spacing,
// fades, centre and adjustment from the settings. False for a mode outside 0..6.
bool MakeStoneFillLineSettings(const CDV_VrimRhinestoneSettings& settings, CDV_VrimLineFillSettings& out);

// Fill mode 0's lines: the contour insets of the region, from the outermost inwards, as
// polylines, then (with the record's keep-outline flag) the region's own outline. Null for a
// null region or a spacing that is not positive.
CDV_VrimObject* MakeStoneContourLines(const CDV_VrimLineFillSettings& settings, CDV_VrimObject* region);

// How far the source is inset (negative, path units) so that fill stones keep one outline spacing
// away from the outline stones; 0 when the outline is off.
double StoneFillInset(const CDV_VrimRhinestoneSettings& settings);

// Puts the stones of grid lines into columns: every line after the first gets its first point
// moved onto the perpendicular through the first line's start, or a whole number of fill pitches
// from it.
void AlignGridLines(std::vector<CDV_VrimStoneRun>& lines, const CDV_VrimStoneRunContext& context);

// Moves the start of every second line, counted from the last line backwards (the second from the
// end, the fourth, ...), by half a pitch along its first segment and drops the points that then lie
// within half a pitch of the new start. Lines of fewer than two points stay as they are.
void StaggerGridLines(std::vector<CDV_VrimStoneRun>& lines, double halfPitch);

// With operation 1: a new shape holding the parts of the shape's subpaths (taken as open lines)
// that lie inside the object's closed outlines, each piece running in its line's direction, the
// pieces in the order of their lines. Null for other operations or null arguments.
CDV_VrimObject* ClipLinesInsideArea(CDV_VrimObject* shape, CDV_VrimObject* area, int operation, int flags);

// Gives the line-fill generator its clipping of lines to an area.
void InstallRhinestoneFillHooks();
