// CDV_VrimNodeSelection: the path points chosen for node editing, in the order in which they
// were chosen. Each entry names the object, the point and the point's subpath. A listed point
// carries its selected mark (CDV_VrimPathPoint::m_bSelected); clearing the list clears the marks.
// The list never owns objects, points or subpaths.
#pragma once

#include <cstdint>
#include <vector>

class CDV_VrimObject;
class CDV_VrimPathPoint;
class CDV_VrimSubpath;

// Modes of CDV_VrimNodeSelection::AddNode.
constexpr int kVrimNodeToggle = 0x1;  // a listed point is taken off again
constexpr int kVrimNodeAnchorsOnly = 0x2;  // control points are refused

class CDV_VrimNodeSelection
{
public:
    struct Entry
    {
        CDV_VrimObject* object = nullptr;
        CDV_VrimPathPoint* point = nullptr;
        CDV_VrimSubpath* subpath = nullptr;
    };

    CDV_VrimNodeSelection() = default;
    CDV_VrimNodeSelection(const CDV_VrimNodeSelection&) = delete;
    CDV_VrimNodeSelection& operator=(const CDV_VrimNodeSelection&) = delete;

    // Ignores a null object or point, and a control point in kVrimNodeAnchorsOnly mode. A listed
    // point is taken off (its mark cleared) in kVrimNodeToggle mode and left alone otherwise. A
    // new point is appended and marked; a control point is listed through its anchor (nothing
    // happens when it has none).
    void AddNode(CDV_VrimObject* object, CDV_VrimPathPoint* point, CDV_VrimSubpath* subpath, int mode);
    // Clears the mark of every listed point, then empties the list.
    void Clear();

    bool Contains(const CDV_VrimPathPoint* point) const;
    int64_t GetCount() const { return static_cast<int64_t>(m_vecEntries.size()); }
    const std::vector<Entry>& GetEntries() const { return m_vecEntries; }

private:
    std::vector<Entry> m_vecEntries;
};
