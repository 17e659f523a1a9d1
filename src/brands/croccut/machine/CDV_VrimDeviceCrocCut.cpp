#include "brands/croccut/internal/CDV_VrimDeviceCrocCut.h"

CDV_VrimDeviceCrocCut::CDV_VrimDeviceCrocCut()
{
  m_pPort = &m_CrocCutPort;
}

CDV_VrimDeviceCrocCut::~CDV_VrimDeviceCrocCut()
{
  // The port object goes before the Saga part: close through it while it is still there.
  CDV_VrimDeviceHpgl::Close();
  m_pPort = nullptr;
}

bool CDV_VrimDeviceCrocCut::BuildHeader()
{
  m_strCommands = GetSubModel() == 1 ? "IN;" : ";:H A L0 ECN U ";
  return true;
}

bool CDV_VrimDeviceCrocCut::SearchMarks(CDV_VrimRegMarksBase* marks)
{
  return ScanSegmentMarks(marks);
}
