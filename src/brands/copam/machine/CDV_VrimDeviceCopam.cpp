#include "brands/copam/internal/CDV_VrimDeviceCopam.h"

#include "devices/families/CDV_VrimFamilyForms.h"

namespace {

TDV_FamilyRow MakeCopamRow()
{
  TDV_FamilyRow r;
  r.className = "CDV_VrimDeviceCopam";
  r.crossX = r.crossY = 500;
  r.packet = 64;
  r.pause = 10;
  // The finish text goes after what is pending; flag 2 alone keeps the head position.
  r.finish = kDV_FinishAppendPending;
  r.start = kDV_StartFlushed;
  r.cross = kDV_CrossCentre;
  r.origin = kDV_OriginLaser;
  r.statusChannel = true;
  TDV_FamilyDialect& d = r.dialects[0];
  d.move = "PU%lld,%lld;";
  d.draw = "PD%lld,%lld;";
  d.finishHome = "PU0,0;PG;";
  d.finishEnd = "PG;";
  d.appendsFinish = true;
  return r;
}

const TDV_FamilyRow& CopamRow()
{
  static const TDV_FamilyRow row = MakeCopamRow();
  return row;
}

}  // namespace

CDV_VrimDeviceCopam::CDV_VrimDeviceCopam() : TDV_FamilyDevice(CopamRow()) {}

bool CDV_VrimDeviceCopam::SearchMarks(CDV_VrimRegMarksBase* marks)
{
  // The machine searches on its own: no wait.
  return familyforms::SendMachineMarkSearch(*this, marks);
}

bool CDV_VrimDeviceCopam::ReadMarks(CDV_VrimRegMarksBase* marks)
{
  (void)marks;
  return true;
}

void CDV_VrimDeviceCopam::AdjustRegMarksOrigin()
{
  if (m_bUseRegMarks)
    CDV_VrimDeviceFamily::AdjustRegMarksOrigin();
}
