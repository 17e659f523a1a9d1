// Point records made many at a time. A reader that creates hundreds of thousands of points takes
// them from blocks of this maker instead of one heap allocation each: making a point is a step
// along the block, the records of one outline lie side by side in memory, and the heap keeps no
// bookkeeping per point.
//
// A point made here is an ordinary point: it is deleted with `delete` wherever it ends up, on any
// thread, before or after its maker is gone. A block goes back to the heap when its last point
// is deleted and its maker no longer fills it.
#pragma once

#include <cstdint>

#include "geometry/CDV_VrimPathPoint.h"

class CDV_VrimPathPointBlocks
{
public:
    CDV_VrimPathPointBlocks() = default;
    ~CDV_VrimPathPointBlocks();
    CDV_VrimPathPointBlocks(const CDV_VrimPathPointBlocks&) = delete;
    CDV_VrimPathPointBlocks& operator=(const CDV_VrimPathPointBlocks&) = delete;

    // A new point as `new CDV_VrimPathPoint(x, y, type, nodeKind)` makes it.
    CDV_VrimPathPoint* Make(double x, double y, int64_t type = CDV_VrimPathPoint::kAnchor, uint32_t nodeKind = 0);

    // Blocks allocated and not yet freed, in the whole program.
    static int64_t LiveBlockCount();

    // The number of points the first block holds; each further block holds twice as many as
    // the one before, up to kLargestBlock.
    static constexpr uint32_t kFirstBlock = 64;
    static constexpr uint32_t kLargestBlock = 512;

private:
    friend class CDV_VrimPathPoint;
    struct Block;
    // Gives a deleted point's place back (the point's destructor has run).
    static void Release(CDV_VrimPathPoint* point, uint32_t slot);
    static void FreeBlock(Block* block);
    // Lets go of the block being filled: its unused places will never hold a point.
    void LeaveBlock();

    Block* m_pBlock = nullptr;  // the block being filled, or null
    uint32_t m_nUsed = 0;  // its places handed out
    uint32_t m_nNextCapacity = kFirstBlock;
};
