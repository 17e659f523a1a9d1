// The Roland device, which speaks CAMM-GL wrapped in PJL.
#pragma once

#include "brands/roland/internal/CDV_VrimRolandPort.h"
#include "devices/hpgl/CDV_VrimDeviceHpglGeneric.h"

class CDV_VrimDeviceRoland : public CDV_VrimDeviceHpglGeneric
{
public:
  CDV_VrimDeviceRoland();
  ~CDV_VrimDeviceRoland() override;

  void Initialize() override;
  void Finish(uint64_t flags) override { (void)flags; }
  void SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags) override;
  void JogYPlus(int64_t step) override;
  void JogYMinus(int64_t step) override;
  void JogXPlus(int64_t step) override;
  void JogXMinus(int64_t step) override;
  bool TestConnection(CDV_VrimDocument* document) override;
  TDV_ConnectionTestMotion GetConnectionTestMotion() override;
  bool BuildHeader() override;
  void FormatMove(int64_t x, int64_t y) override;
  void FormatDraw(int64_t x, int64_t y) override;
  bool BeginJob() override;
  void EndJob() override;
  void AdjustRegMarksOrigin() override;
  bool ScanRegMarks(CDV_VrimProgress* progress) override;
  void AppendFooter() override {}
  // The pen lifted where it stands, then the end of the PJL wrapper the job was begun in.
  std::string GetStopText() override;
  void SetActionCut() override;
  void SetActionDraw() override;
  bool ClosePortDirect() override;
  // The machine turns the knife around the blade offset it is told ("!ST1,..."): the builder's
  // paths are not shifted by the offset as well.
  CDV_VrimCommandBuilderBase* CreateCommandBuilder() override;

  // Sub-model 9 turns the machine's axes.
  void UpdateSwap();

  CDV_VrimUsb_Roland m_Port;
  bool m_bSwapXY = false;
  int64_t m_nLastBladeOffset = -1;
  bool m_bBladeOffsetSent = false;
  // The run's jobs were begun in a PJL wrapper: a stop after Cancel ends it too (a machine that
  // had its end already takes the second).
  bool m_bInWrapper = false;
};
