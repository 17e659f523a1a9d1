// What the tracers share: the walk over potrace's path tree and the SVG text of a traced tree.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <potracelib.h>

class CDV_Path;
struct CDV_TraceSvgState;

// Visits every curve of the tree: each top-level path (following sibling links) with `first`
// set, then each of its children with `first` clear, then, recursively, the children of each
// child the same way.
void ForEachTracedCurve(const potrace_path_t* pathTree,
                        const std::function<void(const potrace_curve_t& curve, bool first)>& visit);

// The whole SVG document of a traced tree. Flipped: the group turns potrace's bottom-up rows
// the right way up; otherwise the coordinates are written as they are. Resets the writer's
// last letter first; numbers use the C locale.
std::string MakeTracedPathsSvgText(CDV_TraceSvgState& tracer, const potrace_path_t* pathTree,
                                   int64_t width, int64_t height, bool flipped);

// Replaces the file at `path` with the text in one step; false when it cannot be written.
bool WriteTraceSvgFile(const CDV_Path& path, const std::string& text);
