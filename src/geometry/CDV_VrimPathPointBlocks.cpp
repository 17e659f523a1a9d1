#include "geometry/CDV_VrimPathPointBlocks.h"

#include <atomic>
#include <cstdlib>
#include <new>

// A block is one heap allocation: this header, then `capacity` point records. `holds` counts the
// places not yet given back: every place starts counted; a place given back by a deleted point,
// or left unused when the maker lets go of the block, is taken off. The block is freed when the
// count reaches zero.
struct CDV_VrimPathPointBlocks::Block
{
    std::atomic<uint32_t> holds;
    uint32_t capacity;
};

namespace {

std::atomic<int64_t> g_nLivePointBlocks{0};

// The records start at the first multiple of the record's alignment after the header (two
// 32-bit counts).
constexpr size_t kPointBlockHeaderBytes =
    (2 * sizeof(uint32_t) + alignof(CDV_VrimPathPoint) - 1) / alignof(CDV_VrimPathPoint) * alignof(CDV_VrimPathPoint);

}  // namespace

int64_t CDV_VrimPathPointBlocks::LiveBlockCount()
{
    return g_nLivePointBlocks.load(std::memory_order_relaxed);
}

void CDV_VrimPathPointBlocks::FreeBlock(Block* block)
{
    block->~Block();
    std::free(block);
    g_nLivePointBlocks.fetch_sub(1, std::memory_order_relaxed);
}

CDV_VrimPathPointBlocks::~CDV_VrimPathPointBlocks()
{
    LeaveBlock();
}

CDV_VrimPathPoint* CDV_VrimPathPointBlocks::Make(double x, double y, int64_t type, uint32_t nodeKind)
{
    static_assert(sizeof(Block) <= kPointBlockHeaderBytes && alignof(Block) <= alignof(CDV_VrimPathPoint));
    static_assert(kLargestBlock < 0xFFFF, "a point keeps its place in 16 bits");
    if (!m_pBlock) {
        const uint32_t capacity = m_nNextCapacity;
        void* memory = std::malloc(kPointBlockHeaderBytes + sizeof(CDV_VrimPathPoint) * capacity);
        if (!memory)
            throw std::bad_alloc();
        m_pBlock = new (memory) Block{{capacity}, capacity};
        g_nLivePointBlocks.fetch_add(1, std::memory_order_relaxed);
        m_nUsed = 0;
        if (m_nNextCapacity < kLargestBlock)
            m_nNextCapacity *= 2;
    }
    char* records = reinterpret_cast<char*>(m_pBlock) + kPointBlockHeaderBytes;
    auto* point = ::new (records + sizeof(CDV_VrimPathPoint) * m_nUsed) CDV_VrimPathPoint(x, y, type, nodeKind);
    point->m_nBlockSlot = static_cast<uint16_t>(++m_nUsed);
    // A full block is never touched by its maker again: its points alone keep it.
    if (m_nUsed == m_pBlock->capacity)
        m_pBlock = nullptr;
    return point;
}

void CDV_VrimPathPointBlocks::LeaveBlock()
{
    if (!m_pBlock)
        return;
    Block* block = m_pBlock;
    const uint32_t unused = block->capacity - m_nUsed;
    m_pBlock = nullptr;
    if (block->holds.fetch_sub(unused, std::memory_order_acq_rel) == unused) {
        FreeBlock(block);
    }
}

void CDV_VrimPathPointBlocks::Release(CDV_VrimPathPoint* point, uint32_t slot)
{
    char* records = reinterpret_cast<char*>(point) - sizeof(CDV_VrimPathPoint) * (slot - 1);
    Block* block = reinterpret_cast<Block*>(records - kPointBlockHeaderBytes);
    if (block->holds.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        FreeBlock(block);
    }
}

// ---------------------------------------------------------------------------------------------
// The point's own allocation and deletion

void* CDV_VrimPathPoint::operator new(std::size_t size)
{
    return ::operator new(size);
}

void CDV_VrimPathPoint::operator delete(void* memory) noexcept
{
    ::operator delete(memory);
}

void CDV_VrimPathPoint::operator delete(CDV_VrimPathPoint* point, std::destroying_delete_t)
{
    const uint32_t slot = point->m_nBlockSlot;
    point->~CDV_VrimPathPoint();
    if (slot)
        CDV_VrimPathPointBlocks::Release(point, slot);
    else
        ::operator delete(point);
}
