// The process's resident memory: how much of it is in RAM, and handing back to the system the
// pages that freed allocations left behind (the allocator keeps them otherwise, so a closed
// document of 100,000 objects would go on weighing on the machine).
#pragma once

#include <cstdint>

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
