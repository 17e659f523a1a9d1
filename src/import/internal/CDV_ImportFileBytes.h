// Reading an importer's input file whole, with the checks outside input needs: only a regular
// file (no FIFO or device that never ends) and no more than a cap of bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CDV_Path;

// The whole file into `out`; false when it cannot be opened, is not a regular file or is
// larger than `cap` bytes.
bool ReadImportFile(const CDV_Path& path, size_t cap, std::vector<uint8_t>& out);
