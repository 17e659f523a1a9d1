// The device of the Vzk i-Drell: the Vzk dialect on the plain HP-GL device with the prefix
// ESC ".R99:" in front of every command sequence (no closing escape), a shorter header, its own
// test patterns, after-cut moves and mark-job origin, and no segmented jobs, tool numbers or
// media query.
#pragma once

#include "brands/vzk/internal/CDV_VrimVzkDialect.h"
#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "brands/vzk/internal/CDV_VrimVzkPorts.h"

class CDV_VrimDeviceVzkIDrell : public TDV_VrimVzkDialect<CDV_VrimDeviceHpgl>
{
public:
  CDV_VrimDeviceVzkIDrell();
  ~CDV_VrimDeviceVzkIDrell() override;

  void Initialize() override;
  bool SearchMarks(CDV_VrimRegMarksBase* marks) override;
  bool TestConnection(CDV_VrimDocument* document) override;
  // The cross and the square, each as often as the cut tool's pass count.
  bool TestCut() override;
  bool BuildHeader() override;
  void ComputeMarkSegments(CDV_VrimRegMarksBase* marks) override;
  void AdjustRegMarksOrigin() override;
  void AppendFooter() override { m_strCommands += "PG;"; }
  void AfterCut() override;
  void SetActionCut() override;
  void SetActionDraw() override;

  CDV_VrimUsb_VzkIDrell m_Port;

protected:
  // "SP0;" after no action, a flex cut or creasing, with the tool's texts under software speed.
  void SelectPenFor(CDV_VrimCutterSettingsToolData* tool);
  // The connection of the tests; with `printerToo` the printer queue stands in for a missing
  // local network.
  bool OpenTest(CDV_VrimDocument* document, bool printerToo);
};
