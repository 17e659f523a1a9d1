// The cut benchmarks' cutter and the whole road of one cut from a page to HP-GL command records.
#pragma once

#include <cstdint>
#include <vector>

#include "cutcommands/CDV_VrimCutJob.h"
#include "cutcommands/CDV_VrimCutJobCutter.h"
#include "cutcommands/CDV_VrimCutObjectSorter.h"
#include "cutcommands/CDV_VrimHpglCommands.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "document/objects/CDV_VrimObject.h"

namespace vrimbench {

// A cutter of one blade: design units (96 an inch) to device units (1016 an inch).
class BenchCutter : public CDV_VrimCutJobCutter
{
public:
  BenchCutter()
  {
    m_Cut.m_dBladeOffset = 28.0;
    m_Cut.m_dOvercut = 56.0;
  }
  void MapToMachine(double x, double y, double& X, double& Y) override
  {
    X = x * (1016.0 / 96.0);
    Y = y * (1016.0 / 96.0);
  }
  void AdjustMachinePoint(double&, double&) override {}
  int GetOriginCorner() override { return 1; }
  int64_t GetToolCount() override { return 1; }
  int64_t MaterialPresetIndexOf(const CDV_VrimCutMaterialPreset*) override { return -1; }
  const CDV_VrimCutMaterialPreset* MaterialPresetAt(int64_t) override { return nullptr; }
  bool HasSettings() override { return true; }
  CDV_VrimCutterSettingsToolData* GetCutToolData(int64_t) override { return &m_Cut; }
  CDV_VrimCutterSettingsToolData* GetDrawToolData(int64_t) override { return &m_Draw; }
  CDV_VrimCutterSettingsToolData* GetActiveToolData(int64_t) override { return &m_Cut; }
  bool SplitsPenJobs() override { return false; }

  CDV_VrimCutterSettingsToolData m_Cut{nullptr, 0, kVrimToolCut};
  CDV_VrimCutterSettingsToolData m_Draw{nullptr, 0, kVrimToolDraw};
};

// The jobs of the page's objects for the cutter, one a fill colour: collected, built, finished.
inline void BuildColorJobs(CDV_VrimCutJobList& list, CDV_VrimDocument& doc, CDV_VrimPage* page,
                           CDV_VrimCutJobCutter& cutter)
{
  list.CollectPageObjects(&doc, page, nullptr);
  CDV_VrimCutJobBuildOptions options;
  options.m_nColorJobs = 1;
  list.BuildJobs(options, &cutter);
  CDV_VrimCutJobFinishOptions finish;
  finish.m_pPage = page;
  list.FinishJobs(&cutter, finish);
}

// The whole road of one cut: collect, build, finish, then order and encode every job.
// Kept out of line so that an instruction profile can collect just this function.
[[gnu::noinline]] inline int64_t CutOnce(CDV_VrimDocument& doc, CDV_VrimPage* page, BenchCutter& cutter,
                                         CDV_VrimHpglCommandBuilder& builder)
{
  CDV_VrimCutJobList list;
  BuildColorJobs(list, doc, page, cutter);
  CDV_VrimCutOrderSettings order;  // closest to origin, inner first, minimise roller
  int64_t records = 0;
  for (int64_t j = 0; j < list.GetJobCount(); ++j)
  {
    std::vector<CDV_VrimObject*> objects;
    list.GetJob(j)->CollectObjects(objects, kVrimCollectWithToolData);
    CDV_VrimCutObjectSorter sorter(&doc, &cutter);
    sorter.AddObjects(objects, true);
    sorter.Sort(order);
    builder.Begin();
    sorter.EmitCommands(&cutter, &builder);
    records += builder.GetCommandCount();
  }
  return records;
}

}  // namespace vrimbench
