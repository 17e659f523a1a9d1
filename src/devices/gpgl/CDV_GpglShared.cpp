#include "devices/gpgl/CDV_GpglShared.h"

#include <cstdio>
#include <vector>

#include "cutcommands/CDV_VrimCommandBuilderBase.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutcommands/CDV_VrimCutJobCutter.h"
#include "cutcommands/CDV_VrimCutObjectSorter.h"
#include "devices/core/CDV_VrimDevice.h"
#include "devices/core/CDV_VrimProgress.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_FileReplacement.h"

std::string GpglPair(const char* form, int64_t first, int64_t second)
{
  char text[64];
  std::snprintf(text, sizeof text, form, static_cast<long long>(first), static_cast<long long>(second));
  return text;
}

std::string GpglOne(const char* form, int64_t value)
{
  char text[48];
  std::snprintf(text, sizeof text, form, static_cast<long long>(value));
  return text;
}

int64_t GpglEmitJobs(CDV_VrimCutJob* job, CDV_VrimDocument* document, CDV_VrimCutter* cutter,
                     CDV_VrimCommandBuilderBase* builder)
{
  if (!job || !document || !builder)
    return 0;
  const int64_t before = builder->m_nPathsEmitted;
  CDV_VrimCutterJobAdapter adapter(cutter);
  for (; job; job = job->IsContinuedByNext() ? job->GetNextJob() : nullptr)
  {
    CDV_VrimCutObjectSorter sorter(document, &adapter);
    // Only the prepared objects: the job's own list holds the design's objects, which carry no
    // tool data of the job and, where the job cuts a copy of them (a tile's part), are not what
    // it cuts.
    std::vector<CDV_VrimObject*> objects;
    job->CollectObjects(objects, kVrimCollectWithToolData);
    sorter.AddObjects(objects, true);
    sorter.Sort(document->m_cutOrderSettings);
    sorter.EmitCommands(&adapter, builder);
  }
  return builder->m_nPathsEmitted - before;
}

bool GpglRunHasPaths(CDV_VrimDevice& device, std::unique_ptr<CDV_FileReplacement>& file)
{
  if (device.m_nPathsBuilt != 0)
    return true;
  if (device.m_pLog)
    device.m_pLog->Printf("Nothing To Send");
  if (file)
  {
    file->Abort();
    file.reset();
  }
  device.m_nLastError = kVrimDeviceNoShapeToSend;
  return false;
}

EGpglCopyWalk GpglWalkCopies(const TDV_GpglCopyGrid& grid, size_t recordCount, CDV_VrimProgress* progress,
                             const std::function<bool()>& cancelled,
                             const std::function<void(size_t)>& sendRecord,
                             const std::function<bool()>& writeFailed)
{
  for (int64_t row = 0; row < grid.nRows; ++row)
  {
    for (int64_t column = 0; column < grid.nPerRow; ++column)
    {
      for (size_t i = 0; i < recordCount; ++i)
      {
        if (cancelled())
          return EGpglCopyWalk::kCancelled;
        sendRecord(i);
        if (progress)
          progress->IncrementProgress(1);
        if (writeFailed())
          return EGpglCopyWalk::kWriteFailed;
      }
      grid.nOffsetX += grid.nStepX;
    }
    grid.nOffsetX -= grid.nStepX;
    grid.nOffsetY += grid.nStepY;
    grid.nStepX = -grid.nStepX;
  }
  grid.nOffsetX = grid.nOffsetY = 0;
  return EGpglCopyWalk::kSent;
}
