// The segment list of the path detail window: every move, line and cubic step of the objects'
// subpaths as a command and one row of text with its coordinates.
#pragma once

#include <string>
#include <vector>

#include "geometry/CDV_PathCommands.h"

class CDV_VrimObject;

class CDV_VrimPathDetailRows
{
public:
    // Rebuilds the list: for each object, recursively through its children, every subpath of a
    // childless object's path list (attached paths too). With `inches` the coordinates are
    // divided by the document scale for display.
    void Rebuild(const std::vector<CDV_VrimObject*>& objects, bool inches);
    void Clear();

    // "M (x, y)", "L (x, y)", "C (x, y), (x, y), (x, y)" with four decimals, or "Unknown".
    static std::string FormatRow(const CDV_VrimPathCommand& command, double divisor);

    CDV_VrimPathCommandList m_Commands;  // one per row, in row order
    std::vector<std::string> m_Rows;
    int64_t m_nRowCount = 0;

private:
    void AddObject(CDV_VrimObject* object, double divisor);
};
