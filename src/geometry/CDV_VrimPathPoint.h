// One point of a subpath: an anchor the outline passes through, or a Bézier control point.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

class CDV_VrimSubpath;
class CDV_VrimPathPointBlocks;

class CDV_VrimPathPoint
{
public:
    // Point types.
    static constexpr int64_t kAnchor = 0;
    static constexpr int64_t kControl = 2;

    double m_dX = 0.0;  // current position
    double m_dY = 0.0;
    double m_dAux = 0.0;  // auxiliary value carried by every copy
    double m_dBaseX = 0.0;  // base (untransformed) position
    double m_dBaseY = 0.0;
    // 0 anchor, 2 control point (tools may mark points with other small kinds of their own).
    uint8_t m_nType = kAnchor;
    uint8_t m_bActive = 0;  // the anchor the pen tool is editing
    uint8_t m_bSelected = 0;  // selected in node editing
    uint8_t m_bEditable = 1;  // shown and pickable
    // On an anchor: 0 plain, 1 corner, 2 smooth, 3 symmetric.
    uint8_t m_nNodeType = 0;
private:
    friend class CDV_VrimPathPointBlocks;
    // 0 for a point of its own on the heap; else its place in a block of points plus one
    // (CDV_VrimPathPointBlocks, whose blocks hold at most 512 points). The kind, the flags and
    // the place share one 8-byte word, so the record takes 72 bytes.
    uint16_t m_nBlockSlot = 0;

public:
    CDV_VrimPathPoint* m_pPrev = nullptr;  // neighbours in the subpath (not owned)
    CDV_VrimPathPoint* m_pNext = nullptr;
    CDV_VrimSubpath* m_pSubpath = nullptr;  // the subpath that holds the point (not owned)

    CDV_VrimPathPoint() = default;
    CDV_VrimPathPoint(double x, double y, int64_t type = kAnchor, uint32_t nodeKind = 0);
    CDV_VrimPathPoint(const CDV_VrimPathPoint&) = delete;
    CDV_VrimPathPoint& operator=(const CDV_VrimPathPoint&) = delete;

    // Every point is deleted with `delete`, wherever it was made: a point of a block gives its
    // place back to the block, any other goes back to the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory) noexcept;
    static void operator delete(CDV_VrimPathPoint* point, std::destroying_delete_t);
    // The point lives in a block of points.
    bool IsInBlock() const { return m_nBlockSlot != 0; }

    // Position and base position (x, y), the type and node kind; aux 0, flags at their
    // construction values, no links.
    void Init(double x, double y, int64_t type, uint32_t nodeKind);
    // Position and base position from the other's current position; aux, type and node
    // kind copied; flags at construction values; no links.
    void InitFrom(const CDV_VrimPathPoint& other);
    // A new heap point like this one, without flags and links; its base position is this
    // point's current position when baseFromCurrent is set, else this point's base.
    CDV_VrimPathPoint* Copy(bool baseFromCurrent) const;

    bool IsAnchor() const { return m_nType == kAnchor; }
    bool IsControlPoint() const { return m_nType == kControl; }
    bool IsFirst() const { return m_pPrev == nullptr; }
    bool IsLast() const { return m_pNext == nullptr; }
    // The neighbour, or, at an end of a closed subpath with wrap set, the other end.
    CDV_VrimPathPoint* GetNext(bool wrap) const;
    CDV_VrimPathPoint* GetPrev(bool wrap) const;
    // The nearest point before (after) this one that is not a control point.
    CDV_VrimPathPoint* PrevAnchor() const;
    CDV_VrimPathPoint* NextAnchor() const;
    // The same searches starting at the given point itself.
    static CDV_VrimPathPoint* AnchorAtOrBefore(CDV_VrimPathPoint* point);
    static CDV_VrimPathPoint* AnchorAtOrAfter(CDV_VrimPathPoint* point);
    // For a control point, the anchor it belongs to; null for anchors.
    CDV_VrimPathPoint* GetAnchorOfHandle() const;
    // The point is adjacent to a cubic segment.
    bool HasHandles() const;
    // The current position lies within 3 units of (x, y) on each axis.
    bool HitTest(double x, double y) const;
    bool IsInRect(double left, double top, double width, double height) const;
    // Sets the node kind; the adjacent control points are hidden from picking for a
    // corner node (kind 1) and shown otherwise.
    void SetNodeKind(uint32_t kind);
    // 0 no neighbour on that side (0 prev, 1 next), 1 an anchor, 2 a control point.
    int NeighbourKind(int side) const;

    // Sets position and base position together.
    void SetBoth(double x, double y);
};
