// The device of the Vzk cutters: HP-GL with absolute pen commands, a header carrying the tool's
// quality ("AS") and blade-offset ("TO") commands, tool choice by pen number, an escape block
// around every transmission of the newer models, its own after-cut moves, test patterns and
// media-size query. The sensor models find the printed marks themselves: the device tells them
// where the marks lie with escape commands and, for marks read segment by segment, sends the job
// as a segmented file that announces every band.
#pragma once

#include "brands/vzk/internal/CDV_VrimVzkDialect.h"
#include "devices/hpgl/CDV_VrimDeviceHpglGeneric.h"
#include "brands/vzk/internal/CDV_VrimVzkPorts.h"

class CDV_VrimDeviceVzk : public TDV_VrimVzkDialect<CDV_VrimDeviceHpglGeneric>
{
public:
  CDV_VrimDeviceVzk();
  ~CDV_VrimDeviceVzk() override;

  void Initialize() override;
  bool SearchMarks(CDV_VrimRegMarksBase* marks) override;
  // The built-in pattern only: no file outside the program steers what is sent.
  bool TestConnection(CDV_VrimDocument* document) override;
  TDV_ConnectionTestMotion GetConnectionTestMotion() override;
  // The blade test on the document last given (m_pDocument).
  bool TestCut() override;
  // The plot limits in inches: x0 = the first value (x1 the same), y0 = the second.
  bool QueryMediaLimits(TDV_DeviceRect& limits) override;
  bool BuildHeader() override;
  void AppendEndCommand() override { m_strCommands += "ZT;"; }
  void ComputeMarkSegments(CDV_VrimRegMarksBase* marks) override;
  void AdjustRegMarksOrigin() override;
  void ApplyToolData(CDV_VrimCutterSettingsToolData* tool) override;
  void AppendFooter() override;
  void AfterCut() override;
  std::string GetStopText() override;
  int64_t ComputeTiling(CDV_VrimRegMarksBase* marks) override;
  void BeginSegment(int64_t index, double limits[4]) override;
  void EndSegment(int64_t index, const double limits[4]) override;
  void SetActionCut() override;
  void SetActionDraw() override;
  void SetActionFlexCutGcc() override;
  void SetActionCreasing() override;

  // The machine's plot limits in inches (first the fourth number of the reply, then the third);
  // false without an open port, on a failed read or with fewer than four numbers.
  bool QueryMediaLimits(double& first, double& second);
  // ESC ".H1:" and ESC ".H0:" for the models with the escape block; nothing for the others.
  void AppendEscapeOn();
  void AppendEscapeOff();
  bool HasEscapeBlock();
  // The ".D2" (with segment marks), ".D4" and ".D1" commands of a search with the given set
  // (shared with the i-Drell device).
  static void AppendMarkCommands(CDV_CommandText& out, CDV_VrimCutter* cutter, CDV_VrimDocument* document,
                                 CDV_VrimRegMarksBase* marks, int64_t unitsPerInch);
  // The distances between marks 1 and 2 and between marks 2 and 4 in the document's order, and
  // the mark size in machine units.
  static void GetMarkDistances(CDV_VrimDocument* document, CDV_VrimRegMarksBase* marks, int64_t unitsPerInch,
                               int64_t& first, int64_t& second, int64_t& size);
  int64_t GetUnitsPerInchX();

  CDV_VrimUsb_Vzk m_Port;

protected:
  bool SearchMarksSegmented(CDV_VrimRegMarksBase* marks);
  // The model's tool mode makes it leave out "AB;" (and on model 18 the "PG;").
  bool IsPlainToolMode();
  bool IsSegmentScan() const;
  // What the cut sends after its last move for the after-cut action: the footer, or the end
  // command, and the end of the escape block.
  void AppendCutEnd(int32_t action);
  // "SP0;" and the blade-offset text of the tool, after no action, a flex cut or creasing and
  // not on the two-tool model.
  void SelectPenFor(CDV_VrimCutterSettingsToolData* tool);
};
