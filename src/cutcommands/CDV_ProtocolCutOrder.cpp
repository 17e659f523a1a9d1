/*
 * Turns a run of linked jobs into builder commands: CollectRunObjects gathers the objects, then
 * EmitInCutOrder sorts and emits them.
 */
#include "cutcommands/CDV_ProtocolCutOrder.h"

#include "cutcommands/CDV_VrimCommandBuilderBase.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutcommands/CDV_VrimCutJobCutter.h"
#include "cutcommands/CDV_VrimCutObjectSorter.h"
#include "document/CDV_VrimDocument.h"

std::vector<CDV_VrimObject*> CollectRunObjects(CDV_VrimCutJob* job)
{
  std::vector<CDV_VrimObject*> objects;
  // The walk ends at the first job that the next one does not continue; a null job gives an empty
  // list.
  for (; job; job = job->IsContinuedByNext() ? job->GetNextJob() : nullptr)
    job->CollectObjects(objects, kVrimCollectWithToolData);
  return objects;
}

int64_t EmitInCutOrder(CDV_VrimDocument* document, CDV_VrimCutter* cutter, const std::vector<CDV_VrimObject*>& objects,
                       CDV_VrimCommandBuilderBase* builder)
{
  if (objects.empty() || !document || !builder)
    return 0;
  // The counter runs on between calls, so the difference is this call's share: 12 before and 15
  // after answers 3.
  const int64_t before = builder->m_nPathsEmitted;
  CDV_VrimCutterJobAdapter adapter(cutter);
  CDV_VrimCutObjectSorter sorter(document, &adapter);
  sorter.AddObjects(objects, false);
  sorter.Sort(document->m_cutOrderSettings);
  sorter.EmitCommands(&adapter, builder);
  return builder->m_nPathsEmitted - before;
}
