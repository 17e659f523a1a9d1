#include "foundation/CDV_ProcessMemory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#define VRIM_RECORD_BLOCKS_CHECKED 1
#endif

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int64_t GetResidentBytes()
{
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm)
    return 0;
  long long total = 0, resident = 0;
  const int read = std::fscanf(statm, "%lld %lld", &total, &resident);
  std::fclose(statm);
  const long page = sysconf(_SC_PAGESIZE);
  if (read != 2 || page <= 0)
    return 0;
  return static_cast<int64_t>(resident) * page;
}

bool ReturnFreedMemory()
{
#if defined(__GLIBC__)
  return malloc_trim(0) != 0;
#else
  return false;
#endif
}

void UseOneHeapForAllThreads()
{
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 1);
#endif
}

void AdviseLargePages(void* block, size_t size)
{
  constexpr uintptr_t kLargePage = uintptr_t(2) << 20;
  const uintptr_t start = reinterpret_cast<uintptr_t>(block);
  const uintptr_t begin = (start + kLargePage - 1) & ~(kLargePage - 1);
  const uintptr_t end = (start + size) & ~(kLargePage - 1);
  if (block && end > begin)
    madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

namespace {

// A chunk of record blocks: this head, then the blocks, taken from the front. A chunk is aligned
// on its size, so that a block finds its chunk from its own address. `live` counts the blocks not
// yet freed, plus one while the chunk is a thread's current chunk; the last to leave unmaps it.
constexpr size_t kRecordChunk = size_t(2) << 20;
constexpr size_t kRecordAlign = 16;
// Larger objects come from the heap (a chunk would hold too few of them to pay).
constexpr size_t kLargestRecord = 4096;
#if defined(VRIM_RECORD_BLOCKS_CHECKED)
// Under the address sanitizer each block is followed by bytes no record may touch, the room not
// handed out and every freed block are marked so, and each chunk is a root of the leak checker (a
// record may hold the only pointer to a heap block): a write past a record or a read of a freed one
// is reported as it would be on the heap.
constexpr size_t kRecordGuard = kRecordAlign;
#else
constexpr size_t kRecordGuard = 0;
#endif

struct RecordChunk
{
  std::atomic<int64_t> live{1};
  size_t used = 0;
};
constexpr size_t kRecordHead = (sizeof(RecordChunk) + kRecordAlign - 1) & ~(kRecordAlign - 1);

std::atomic<int64_t> g_recordChunks{0};

RecordChunk* MapRecordChunk()
{
  // Twice the size, then the parts outside the aligned middle given back.
  void* area = mmap(nullptr, 2 * kRecordChunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (area == MAP_FAILED)
    return nullptr;
  const uintptr_t start = reinterpret_cast<uintptr_t>(area);
  const uintptr_t aligned = (start + kRecordChunk - 1) & ~(kRecordChunk - 1);
  if (aligned > start)
    munmap(area, aligned - start);
  if (const uintptr_t tail = start + 2 * kRecordChunk - (aligned + kRecordChunk))
    munmap(reinterpret_cast<void*>(aligned + kRecordChunk), tail);
  // Its pages made at once, in one call, rather than one page fault each as records reach them;
  // the chunk is one large page where the system has one to give.
  AdviseLargePages(reinterpret_cast<void*>(aligned), kRecordChunk);
  madvise(reinterpret_cast<void*>(aligned), kRecordChunk, MADV_POPULATE_WRITE);
#if defined(VRIM_RECORD_BLOCKS_CHECKED)
  __lsan_register_root_region(reinterpret_cast<void*>(aligned), kRecordChunk);
  ASAN_POISON_MEMORY_REGION(reinterpret_cast<void*>(aligned + kRecordHead), kRecordChunk - kRecordHead);
#endif
  g_recordChunks.fetch_add(1, std::memory_order_relaxed);
  return new (reinterpret_cast<void*>(aligned)) RecordChunk;
}

void ReleaseRecordChunk(RecordChunk* chunk)
{
  if (chunk->live.fetch_sub(1, std::memory_order_acq_rel) != 1)
    return;
  chunk->~RecordChunk();
#if defined(VRIM_RECORD_BLOCKS_CHECKED)
  // The addresses may be mapped again for anything else.
  ASAN_UNPOISON_MEMORY_REGION(chunk, kRecordChunk);
  __lsan_unregister_root_region(chunk, kRecordChunk);
#endif
  munmap(chunk, kRecordChunk);
  g_recordChunks.fetch_sub(1, std::memory_order_relaxed);
}

// The chunk a thread takes its blocks from; let go when the thread ends.
struct CurrentRecordChunk
{
  RecordChunk* m_pChunk = nullptr;
  ~CurrentRecordChunk()
  {
    if (m_pChunk)
      ReleaseRecordChunk(m_pChunk);
    m_pChunk = nullptr;
  }
};
thread_local CurrentRecordChunk t_recordChunk;

}  // namespace

void* AllocateRecordBlock(size_t size)
{
  if (size > kLargestRecord)
    return ::operator new(size);
  const size_t asked = size;
  size = ((size + kRecordAlign - 1) & ~(kRecordAlign - 1)) + kRecordGuard;
  RecordChunk* chunk = t_recordChunk.m_pChunk;
  // A current chunk whose blocks are all freed starts again from its front.
  if (chunk && chunk->live.load(std::memory_order_acquire) == 1)
    chunk->used = 0;
  if (!chunk || kRecordHead + chunk->used + size > kRecordChunk)
  {
    RecordChunk* fresh = MapRecordChunk();
    if (!fresh)
      throw std::bad_alloc();
    if (chunk)
      ReleaseRecordChunk(chunk);
    t_recordChunk.m_pChunk = chunk = fresh;
  }
  void* block = reinterpret_cast<char*>(chunk) + kRecordHead + chunk->used;
  chunk->used += size;
  chunk->live.fetch_add(1, std::memory_order_relaxed);
#if defined(VRIM_RECORD_BLOCKS_CHECKED)
  ASAN_UNPOISON_MEMORY_REGION(block, asked);
#endif
  (void)asked;
  return block;
}

void FreeRecordBlock(void* block, size_t size)
{
  if (!block)
    return;
  if (size > kLargestRecord)
  {
    ::operator delete(block);
    return;
  }
#if defined(VRIM_RECORD_BLOCKS_CHECKED)
  ASAN_POISON_MEMORY_REGION(block, size);
#endif
  ReleaseRecordChunk(reinterpret_cast<RecordChunk*>(reinterpret_cast<uintptr_t>(block) & ~(kRecordChunk - 1)));
}

int64_t GetRecordChunkCount()
{
  return g_recordChunks.load(std::memory_order_relaxed);
}
