#include "FsyncCount.h"

#include <dlfcn.h>

#include <atomic>

namespace {
std::atomic<int> g_fsyncCalls{0};
}  // namespace

extern "C" int fsync(int fd)
{
  using Fsync = int (*)(int);
  static const Fsync real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
  ++g_fsyncCalls;
  return real ? real(fd) : 0;
}

namespace vrimtest {

int FsyncCalls()
{
  return g_fsyncCalls.load();
}

}  // namespace vrimtest
