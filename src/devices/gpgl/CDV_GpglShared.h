// Pieces shared by the GPGL devices: command texts with integer values and the walk that sorts
// a run's jobs into a command builder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CDV_VrimCommandBuilderBase;
class CDV_VrimCutJob;
class CDV_FileReplacement;
class CDV_VrimCutter;
class CDV_VrimDevice;
class CDV_VrimDocument;
class CDV_VrimProgress;

// The form filled with two (or one) integer values.
std::string GpglPair(const char* form, int64_t first, int64_t second);
std::string GpglOne(const char* form, int64_t value);
// Sorts the prepared objects of the job and of the jobs that continue it (each object's stand-in
// for the job, such as its part inside a tile, carrying the job's tool data) into the builder;
// answers the number of paths emitted with a cut segment.
int64_t GpglEmitJobs(CDV_VrimCutJob* job, CDV_VrimDocument* document, CDV_VrimCutter* cutter,
                     CDV_VrimCommandBuilderBase* builder);

// After a run's build: false when it holds no path (the device's paths-built count is 0); then
// the file begun for the run is dropped, the log says so and the run ends with the code of a run
// with nothing to send.
bool GpglRunHasPaths(CDV_VrimDevice& device, std::unique_ptr<CDV_FileReplacement>& file);

// The copy grid of a run: copies go row by row, each row walked the other way from the last.
struct TDV_GpglCopyGrid
{
  int64_t nRows;
  int64_t nPerRow;
  int64_t& nOffsetX;
  int64_t& nOffsetY;
  int64_t& nStepX;
  int64_t nStepY;
};

// How a walk over the copies ended.
enum class EGpglCopyWalk
{
  kSent,
  kCancelled,
  kWriteFailed
};

// Sends every record of the builder once per copy, moving the copy offset between copies and
// counting one progress step per record; stops at a cancel or a failed write. When all copies
// went, the copy offset is back at zero.
EGpglCopyWalk GpglWalkCopies(const TDV_GpglCopyGrid& grid, size_t recordCount, CDV_VrimProgress* progress,
                             const std::function<bool()>& cancelled,
                             const std::function<void(size_t)>& sendRecord,
                             const std::function<bool()>& writeFailed);
