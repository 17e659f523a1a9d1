// The Croc-Cut device: the Saga device without the path to the machine's own mark sensor. Its
// header follows the sub-model (index 1, the ARMS variant, opens with "IN;"), and its marks are
// always traced probe by probe with the segment mark scan, whatever the connection.
#pragma once

#include "brands/croccut/internal/CDV_VrimCrocCutPort.h"
#include "brands/saga/machine/CDV_VrimDeviceSaga.h"

class CDV_VrimDeviceCrocCut : public CDV_VrimDeviceSaga
{
public:
  CDV_VrimDeviceCrocCut();
  ~CDV_VrimDeviceCrocCut() override;

  bool BuildHeader() override;
  bool SearchMarks(CDV_VrimRegMarksBase* marks) override;

  CDV_VrimUsb_CrocCut m_CrocCutPort;
};
