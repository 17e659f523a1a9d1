#include "devices/protocols/internal/CDV_VrimDeviceDuvuvi2.h"

#include "cutcommands/CDV_VrimCutJob.h"
#include "devices/core/CDV_VrimProgress.h"
#include "devices/protocols/CDV_VrimJobExportHook.h"
#include "document/objects/CDV_VrimObjectGroup.h"

CDV_VrimDeviceDuvuvi2::CDV_VrimDeviceDuvuvi2() : CDV_VrimExportJobDevice("VRIM_DuvuviExplore.txt", ".svg") {}

bool CDV_VrimDeviceDuvuvi2::ExportBytes(std::string& bytes)
{
  CDV_VrimJobExportHook* hook = GetJobExportHook();
  return hook && m_pGroup && hook->ExportSvg(m_pDocument, *m_pGroup, true, bytes);
}

int64_t CDV_VrimDeviceDuvuvi2::BuildCmds(CDV_VrimDocument* document, CDV_VrimProgress* progress)
{
  const int64_t count = CDV_VrimExportJobDevice::BuildCmds(document, progress);
  m_vObjects.clear();
  for (CDV_VrimCutJob* job = m_pJob; job;)
  {
    m_vObjects.clear();
    job->CollectObjects(m_vObjects, kVrimCollectWithToolData);
    CDV_VrimCutJob* next = m_pJobList ? m_pJobList->GetNextJob(job) : nullptr;
    job = next && next->m_nJobType == job->m_nJobType && (job->m_nFlags & JOB_CHAINED) && (next->m_nFlags & JOB_CHAINED)
              ? next
              : nullptr;
  }
  if (progress)
    progress->SetProgressRange(0, m_nCopiesPerRow * m_nCopyRows * static_cast<int64_t>(m_vObjects.size()));
  return count;
}

void CDV_VrimDeviceDuvuvi2::SendCopy(CDV_VrimProgress* progress, int64_t row, int64_t copy)
{
  if (!m_pGroup)
    return;  // port mode: the command frame only
  const double x = m_dStepX * static_cast<double>(copy);
  const double y = m_dStepY * static_cast<double>(row);
  for (CDV_VrimObject* object : m_vObjects)
  {
    if (!object)
      continue;
    CDV_VrimObject* duplicate = object->Clone(1, -1);
    if (!duplicate)
      continue;
    m_pGroup->AddChild(duplicate);
    duplicate->Translate(4, x, y);
    if (progress)
      progress->IncrementProgress(1);
  }
  if (row == 0 && copy == 0)
  {
    double w = 0.0, h = 0.0;
    m_pGroup->GetSize(&w, &h);
    m_dStepX = (m_pJobList ? m_pJobList->m_dCopiesGapAlongHeight : 0.0) + w;
    m_dStepY = (m_pJobList ? m_pJobList->m_dCopiesGapAlongWidth : 0.0) + h;
  }
}
