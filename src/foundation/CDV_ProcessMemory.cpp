#include "foundation/CDV_ProcessMemory.h"

#include <unistd.h>

#include <cstdio>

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
