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
