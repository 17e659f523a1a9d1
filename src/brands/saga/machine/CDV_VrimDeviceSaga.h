// The Saga device: HP-GL for the Saga machines and the families built like them (Workhorse,
// Arthur, ArtCreation, STM Robotics, Galaxy, Seiki, and Saga-built models of other lines, as
// some Secabo ones). It reads print-and-cut marks with the machine's own sensor when the machine
// is reached over TCP (a block of "TB" set-up commands), and otherwise probe by probe with the
// segment mark scan.
#pragma once

#include "brands/saga/internal/CDV_VrimSagaPort.h"
#include "devices/families/CDV_VrimFamilyDevices.h"
#include "devices/families/CDV_VrimSegmentMarkScan.h"

class CDV_VrimDeviceSaga : public CDV_VrimDeviceFamily, public CDV_VrimSegmentMarkScan
{
public:
  CDV_VrimDeviceSaga();
  ~CDV_VrimDeviceSaga() override;

  bool BuildHeader() override;
  void AppendSpeedForce() override;
  void Finish(uint64_t flags) override;
  bool DrawCross() override;
  bool SearchMarks(CDV_VrimRegMarksBase* marks) override;
  bool ReadMarks(CDV_VrimRegMarksBase* marks) override;
  void AdjustRegMarksOrigin() override;

  // The set-up block of the machine's sensor search; true.
  virtual bool SendSensorMarkSetup(CDV_VrimRegMarksBase* marks);

  CDV_VrimUsb_Saga m_Port;
};

// The row of the Saga device.
const TDV_FamilyRow& SagaFamilyRow();
