// The Mimaki cutters' device: HP-GL with the machine's own set-up commands and a mark search the
// machine runs with its sensor ("JS,...;" and "JD5,3;"). Nothing is read back from the machine.
#pragma once

#include "brands/mimaki/internal/CDV_VrimMimakiPort.h"
#include "devices/families/CDV_VrimFamilyDevices.h"

class CDV_VrimDeviceMimaki : public TDV_FamilyDevice<CDV_VrimUsb_Mimaki>
{
public:
  CDV_VrimDeviceMimaki();

  bool SearchMarks(CDV_VrimRegMarksBase* marks) override;
  bool ReadMarks(CDV_VrimRegMarksBase* marks) override;
  void ConfigureTransfer() override;
  void SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags) override;
  void MoveToStart(int64_t x, int64_t y) override;
  bool TestConnection(CDV_VrimDocument* document) override;
  TDV_ConnectionTestMotion GetConnectionTestMotion() override;
  bool BuildHeader() override;
  bool ScanRegMarks(CDV_VrimProgress* progress) override;
  void AppendFooter() override;
  void SetActionCut() override;
  void SetActionDraw() override;
  void SetActionScore() override;

private:
  // The action and, with the software speed, the tool's offset command when it changed.
  void SetAction(uint32_t action, bool drawTool);
};

const TDV_FamilyRow& MimakiFamilyRow();
