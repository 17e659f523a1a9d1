// The process's resident memory: how much of it is in RAM, and handing back to the system the
// pages that freed allocations left behind (the allocator keeps them otherwise, so a closed
// document of 100,000 objects would go on weighing on the machine).
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

// The bytes of the process resident in RAM; 0 when the system cannot tell.
int64_t GetResidentBytes();
// Returns the allocator's free pages to the system; true when some were returned. Costs a walk
// over the heap (a few milliseconds after a large document): call it after freeing much at once.
bool ReturnFreedMemory();
// Makes every thread of the process allocate from its one main heap; call it first thing at
// start-up, before any thread runs. The program runs one job at a time on a worker while the main
// thread waits, so nothing contends for the heap, and it pays twice: a worker's heap of its own
// grows a page or two at a time, one system call each (some 19,000 for an import of 100,000
// squares), and ReturnFreedMemory cannot hand back the free end of such a heap.
void UseOneHeapForAllThreads();

// Asks the system to back the whole 2 MB stretches of [block, block + size) with large pages: a
// block of many megabytes is then written through a few page faults instead of one for every 4 KB.
// Only advice: the block works the same without it.
void AdviseLargePages(void* block, size_t size);

// Blocks for the many small records a large job makes and drops together (the cut's command
// records, the entries of its cut order and the points of its paths): they are taken one after
// another from chunks of 2 MB, each made whole in one call (one large page where the system has
// them) and given back to the system once its last record is freed, so that 100,000 paths lie in
// memory in the order they were made, where the heap would scatter them over its free space, and
// their pages are not met one page fault at a time. Any thread may allocate and free. A class
// routes its `new` and `delete` here through CDV_RECORD_BLOCKS_ALLOCATED.
void* AllocateRecordBlock(size_t size);
void FreeRecordBlock(void* block, size_t size);
// The chunks of record blocks held now (each 2 MB): for the tests of their return.
int64_t GetRecordChunkCount();

// Inside a class with a virtual destructor (or one no class derives from), followed by a semicolon:
// its objects and those of every class derived from it come from the record blocks (the sized
// delete is told the size of the object's own class).
#define CDV_RECORD_BLOCKS_ALLOCATED                     \
  static void* operator new(size_t size)                \
  {                                                     \
    return AllocateRecordBlock(size);                   \
  }                                                     \
  static void operator delete(void* block, size_t size) \
  {                                                     \
    FreeRecordBlock(block, size);                       \
  }                                                     \
  static_assert(true)

// A vector's allocator whose small buffers come from the record blocks: the points of a job's
// paths then lie beside each other in a few chunks instead of in 100,000 heap blocks.
// A buffer that grows leaves its old room in its chunk until the chunk's other blocks go too, so
// it suits buffers that are filled at their size or grown in a working buffer that is reused.
template <class T>
struct TDV_RecordBlockAllocator
{
  using value_type = T;
  TDV_RecordBlockAllocator() = default;
  template <class U>
  TDV_RecordBlockAllocator(const TDV_RecordBlockAllocator<U>&)
  {
  }
  T* allocate(size_t n) { return static_cast<T*>(AllocateRecordBlock(n * sizeof(T))); }
  void deallocate(T* p, size_t n) { FreeRecordBlock(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const TDV_RecordBlockAllocator<U>&) const
  {
    return true;
  }
};
