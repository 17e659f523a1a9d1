/*
 * Reads a whole regular file into memory, its size checked against the cap before anything is
 * allocated.
 */
#include "import/internal/CDV_ImportFileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/CDV_Path.h"

bool ReadImportFile(const CDV_Path& path, size_t cap, std::vector<uint8_t>& out)
{
  out.clear();
  // Without O_NONBLOCK, opening a FIFO that has no writer would hang before fstat could turn it
  // down.
  const int fd = open(path.GetPathString().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return false;
  struct stat info {};
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
            static_cast<uint64_t>(info.st_size) <= cap;
  if (ok)
  {
    out.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < out.size())
    {
      const ssize_t n = read(fd, out.data() + done, out.size() - done);
      if (n <= 0)
        break;
      done += static_cast<size_t>(n);
    }
    // A read that ends early still answers true, with just the bytes that arrived.
    out.resize(done);
  }
  close(fd);
  if (!ok)
    out.clear();
  return ok;
}
