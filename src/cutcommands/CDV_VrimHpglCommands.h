// The HP-GL command family: the records of a cut job for the HP-GL cutters, the list that
// compensates a drag knife's blade offset as paths are added, and the builder that gathers
// lines and curves into paths.
#pragma once

#include "cutcommands/CDV_VrimCommandBase.h"
#include "cutcommands/CDV_VrimCommandBuilderBase.h"
#include "cutcommands/CDV_VrimCurveSteps.h"

class CDV_Color;

class CDV_VrimHpglCommand : public CDV_VrimCommandBase
{
};

// ---- Payload bases of the value records ----
class CDV_VrimHpglCommandPointData : public CDV_VrimHpglCommand
{
public:
  double m_dX = 0.0;
  double m_dY = 0.0;
};
class CDV_VrimHpglCommandValueData : public CDV_VrimHpglCommand
{
public:
  int64_t m_nValue = 0;
};
class CDV_VrimHpglCommandColorData : public CDV_VrimHpglCommand
{
public:
  const CDV_Color* m_pColor = nullptr;  // not owned
};
class CDV_VrimHpglCommandObjectData : public CDV_VrimHpglCommand
{
public:
  CDV_VrimObject* m_pObject = nullptr;  // not owned
};
class CDV_VrimHpglCommandPresetData : public CDV_VrimHpglCommand
{
public:
  const CDV_VrimCutMaterialPreset* m_pPreset = nullptr;  // not owned
};
class CDV_VrimHpglCommandToolDataData : public CDV_VrimHpglCommand
{
public:
  CDV_VrimBuilderToolData* m_pToolData = nullptr;  // not owned
};
class CDV_VrimHpglCommandLineData : public CDV_VrimHpglCommand
{
public:
  double m_dX0 = 0.0, m_dY0 = 0.0, m_dX1 = 0.0, m_dY1 = 0.0;
  double m_dInitX0 = 0.0, m_dInitY0 = 0.0, m_dInitX1 = 0.0, m_dInitY1 = 0.0;
};
class CDV_VrimHpglCommandStraightData : public CDV_VrimHpglCommand
{
public:
  CDV_VrimCommandPoint m_ptFrom;
  CDV_VrimCommandPoint m_ptTo;
};
class CDV_VrimHpglCommandEndCutData : public CDV_VrimHpglCommand
{
public:
  uint8_t m_bOvercut = 0;
};

using CDV_VrimHpglCommandMove = TDV_VrimValueCommand<CDV_VrimCommandKind::Move, CDV_VrimHpglCommandPointData>;
using CDV_VrimHpglCommandCutLineStartStraight =
    TDV_VrimValueCommand<CDV_VrimCommandKind::CutLineStartStraight, CDV_VrimHpglCommandStraightData>;
using CDV_VrimHpglCommandFinished = TDV_VrimValueCommand<CDV_VrimCommandKind::Finished, CDV_VrimHpglCommand>;
using CDV_VrimHpglCommandEndCut = TDV_VrimValueCommand<CDV_VrimCommandKind::EndCut, CDV_VrimHpglCommandEndCutData>;
using CDV_VrimHpglCommandCutActionDraw = TDV_VrimValueCommand<CDV_VrimCommandKind::CutActionDraw, CDV_VrimHpglCommand>;
using CDV_VrimHpglCommandCutActionCut = TDV_VrimValueCommand<CDV_VrimCommandKind::CutActionCut, CDV_VrimHpglCommand>;
using CDV_VrimHpglCommandCutActionScore =
    TDV_VrimValueCommand<CDV_VrimCommandKind::CutActionScore, CDV_VrimHpglCommand>;
using CDV_VrimHpglCommandCutBeginBlackout =
    TDV_VrimValueCommand<CDV_VrimCommandKind::CutBeginBlackout, CDV_VrimHpglCommand>;
using CDV_VrimHpglCommandCutEndBlackout =
    TDV_VrimValueCommand<CDV_VrimCommandKind::CutEndBlackout, CDV_VrimHpglCommand>;
using CDV_VrimHpglCommandCutBeginPierce =
    TDV_VrimValueCommand<CDV_VrimCommandKind::CutBeginPierce, CDV_VrimHpglCommand>;
using CDV_VrimHpglCommandCutEndPierce = TDV_VrimValueCommand<CDV_VrimCommandKind::CutEndPierce, CDV_VrimHpglCommand>;
using CDV_VrimHpglCommandSetColor = TDV_VrimValueCommand<CDV_VrimCommandKind::SetColor, CDV_VrimHpglCommandColorData>;
using CDV_VrimHpglCommandEngraveImage =
    TDV_VrimValueCommand<CDV_VrimCommandKind::EngraveImage, CDV_VrimHpglCommandObjectData>;
using CDV_VrimHpglCommandToolIndex = TDV_VrimValueCommand<CDV_VrimCommandKind::ToolIndex, CDV_VrimHpglCommandValueData>;
using CDV_VrimHpglCommandSetZDepth = TDV_VrimValueCommand<CDV_VrimCommandKind::SetZDepth, CDV_VrimHpglCommandValueData>;
using CDV_VrimHpglCommandMultiCutPass =
    TDV_VrimValueCommand<CDV_VrimCommandKind::MultiCutPass, CDV_VrimHpglCommandValueData>;
using CDV_VrimHpglCommandCutActionFlexCut =
    TDV_VrimValueCommand<CDV_VrimCommandKind::CutActionFlexCut, CDV_VrimHpglCommand>;
using CDV_VrimHpglCommandCutActionFlexCutGcc =
    TDV_VrimValueCommand<CDV_VrimCommandKind::CutActionFlexCutGcc, CDV_VrimHpglCommand>;
using CDV_VrimHpglCommandCutActionCreasing =
    TDV_VrimValueCommand<CDV_VrimCommandKind::CutActionCreasing, CDV_VrimHpglCommand>;
using CDV_VrimHpglCommandMaterialPreset =
    TDV_VrimValueCommand<CDV_VrimCommandKind::MaterialPreset, CDV_VrimHpglCommandPresetData>;
using CDV_VrimHpglCommandCutToolData =
    TDV_VrimValueCommand<CDV_VrimCommandKind::CutToolData, CDV_VrimHpglCommandToolDataData>;

// A single line: current start and end and the initial pair.
class CDV_VrimHpglCommandCutLine : public CDV_VrimHpglCommandLineData
{
public:
  CDV_VrimHpglCommandCutLine(double x0, double y0, double x1, double y1);
  int Kind() const override { return CDV_VrimCommandKind::CutLine; }
  CDV_VrimCommandBase* Clone() const override { return new CDV_VrimHpglCommandCutLine(m_dX0, m_dY0, m_dX1, m_dY1); }
};

// A single curve: current and initial control points, a value, and flattened points.
class CDV_VrimHpglCommandCutCurve : public CDV_VrimHpglCommand
{
public:
  explicit CDV_VrimHpglCommandCutCurve(const CDV_VrimCubic& c, double value = 0.0);
  int Kind() const override { return CDV_VrimCommandKind::CutCurve; }
  // Both point sets from the current points, the value; no flattened points.
  CDV_VrimCommandBase* Clone() const override { return new CDV_VrimHpglCommandCutCurve(m_Curve, m_dValue); }
  CDV_VrimCubic m_Curve;
  CDV_VrimCubic m_Initial;
  double m_dValue = 0.0;
  CDV_VrimCommandPoints m_vFlattened;
};

// A swivel arc (20-degree steps) from a point to a point around a centre.
template <int K>
class TDV_VrimHpglArcCommand : public CDV_VrimHpglCommand
{
public:
  TDV_VrimHpglArcCommand(const CDV_VrimCommandPoint& from, const CDV_VrimCommandPoint& to, double cx, double cy,
                         double radius)
      : m_ptFrom(from), m_ptTo(to), m_dCenterX(cx), m_dCenterY(cy), m_dRadius(radius)
  {
    AppendSwivelArc(m_vArc, from, to, cx, cy, radius, 20.0);
  }
  int Kind() const override { return K; }
  CDV_VrimCommandBase* Clone() const override
  {
    return new TDV_VrimHpglArcCommand(m_ptFrom, m_ptTo, m_dCenterX, m_dCenterY, m_dRadius);
  }
  CDV_VrimCommandPoint m_ptFrom;
  CDV_VrimCommandPoint m_ptTo;
  double m_dCenterX, m_dCenterY, m_dRadius;
  CDV_VrimCommandPoints m_vArc;
};
using CDV_VrimHpglCommandCutLineStart = TDV_VrimHpglArcCommand<CDV_VrimCommandKind::CutLineStart>;
using CDV_VrimHpglCommandCutLineContinue = TDV_VrimHpglArcCommand<CDV_VrimCommandKind::CutLineContinue>;

// A lead-in: start, end, a count, and points 10 units apart from the start toward the end.
class CDV_VrimHpglCommandStartCut : public CDV_VrimHpglCommand
{
public:
  CDV_VrimHpglCommandStartCut(const CDV_VrimCommandPoint& start, const CDV_VrimCommandPoint& end, int64_t count);
  int Kind() const override { return CDV_VrimCommandKind::StartCut; }
  CDV_VrimCommandBase* Clone() const override { return new CDV_VrimHpglCommandStartCut(m_ptStart, m_ptEnd, m_nCount); }
  CDV_VrimCommandPoint m_ptStart;
  CDV_VrimCommandPoint m_ptEnd;
  CDV_VrimCommandPoints m_vLead;
  int64_t m_nCount = 0;
};

// One cut path: the raw points the builder gave and the compensated output points.
class CDV_VrimHpglCommandCutPath : public CDV_VrimHpglCommand
{
public:
  int Kind() const override { return CDV_VrimCommandKind::CutPath; }
  // An empty path, not a copy.
  CDV_VrimCommandBase* Clone() const override { return new CDV_VrimHpglCommandCutPath; }

  // Pierce mode: marks the path pierced and appends the point; answers its index.
  int64_t AddPoint(double x, double y);
  // Appends the start when the path is empty, then the end unless it lies within 1 unit of the
  // start in both axes; answers the index of the first point appended, or -1.
  int64_t AddSegment(double x0, double y0, double x1, double y1);
  // Flattens the cubic into raw points with segments of about `segment` units (see the
  // builder); answers the index of the first point appended, or -1.
  int64_t AddCurve(const CDV_VrimCubic& c, double segment);
  // Direction of the last output segment in [0, 360); 0 with fewer than two output points.
  double GetEndDirection() const;

  CDV_VrimCommandPoints m_vOutput;
  CDV_VrimCommandPoints m_vRaw;
  uint8_t m_bClosed = 0;
  uint8_t m_bPierce = 0;
};

// The compensated record list of one job.
class CDV_VrimHpglCommandList : public CDV_VrimCommandBaseList
{
public:
  using CDV_VrimCommandBaseList::CDV_VrimCommandBaseList;

  // Takes the record (null is ignored), compensates paths and reads tool data, then appends
  // it as the last record added.
  void Add(CDV_VrimCommandBase* record);
  void Clear() override;
  // Mirrors y about cy when the first flag is set and x about cx when the second is; every
  // coordinate is truncated to a whole number.
  void Mirror(bool mirrorY, bool mirrorX, double cx, double cy);
  // Gives `points` (a path's raw points being built) empty room that a finished path left.
  void LendRawPoints(CDV_VrimCommandPoints& points);

  // Overcut at both ends of a path instead of along closed paths (from the settings).
  bool m_bOvercutBothEnds = false;
  // The machine turns the knife around its own blade offset (the device tells it the offset):
  // paths keep their points, without the shift forward and the swivel arcs, so that the knife
  // is not corrected twice; the overcut still applies.
  bool m_bMachineOffset = false;

  CDV_VrimCommandPoint m_ptPrevStart;
  CDV_VrimCommandPoint m_ptPrevEnd;
  int64_t m_nPathCount = 0;
  double m_dLastDirection = 0.0;
  double m_dBladeOffset = 28.0;
  double m_dBladeOffset2 = 10.0;
  double m_dOvercut = 56.0;
  uint8_t m_bForceSwivel = 0;
  uint8_t m_bOffsetOn = 1;
  uint8_t m_bOvercutOn = 1;

private:
  void Insert(CDV_VrimCommandBase* record);
  void FinishPath(CDV_VrimHpglCommandCutPath& path);
  void StartCorner(CDV_VrimHpglCommandCutPath& path, CDV_VrimCommandBase* previous);
  void RotateClosed(CDV_VrimHpglCommandCutPath& path, double direction);
  void AddOvercut(CDV_VrimHpglCommandCutPath& path);
  void ApplyOffset(CDV_VrimHpglCommandCutPath& path);

  CDV_VrimCommandPoints m_vSpare;       // working points of the turn of closed paths
  CDV_VrimCommandPoints m_vOffsetWork;  // working points of the blade offset
  CDV_VrimCommandPoints m_vRawSpare;    // room for the raw points of the next path
};

// The settings values the HP-GL builder reads.
struct CDV_VrimHpglSettingsValues
{
  double unitsPerInch = 1016.0;
  double curveSegment = 20.0;  // the segment length of the settings' curve quality
  bool overcutBothEnds = false;
};

class CDV_VrimHpglCommandBuilder : public CDV_VrimCommandBuilderBase
{
public:
  explicit CDV_VrimHpglCommandBuilder(const CDV_VrimCutterSettings* settings);
  ~CDV_VrimHpglCommandBuilder() override;

  void SetSettingsValues(const CDV_VrimHpglSettingsValues& values);

  void Reset() override;
  bool Begin() override;
  void CutBeginBlackout() override { m_List.Add(new CDV_VrimHpglCommandCutBeginBlackout); }
  void CutEndBlackout() override { m_List.Add(new CDV_VrimHpglCommandCutEndBlackout); }
  void CutBeginPierce() override;
  void CutEndPierce() override;
  void SetColor(const CDV_Color* color) override;
  void EngraveImage(CDV_VrimObject* object, CDV_VrimCutterMapping* cutter) override;
  void MultiCutPass(int64_t count) override;
  bool MarkPassStart(int64_t number) override;
  void SetZDepth(int64_t value) override;
  void SetMaterialPreset(const CDV_VrimCutMaterialPreset* preset) override;
  void SetToolData(CDV_VrimBuilderToolData* tool) override;
  void CutActionDraw() override { m_List.Add(new CDV_VrimHpglCommandCutActionDraw); }
  void CutActionCut() override { m_List.Add(new CDV_VrimHpglCommandCutActionCut); }
  void CutActionScore() override { m_List.Add(new CDV_VrimHpglCommandCutActionScore); }
  void CutActionFlexCut() override { m_List.Add(new CDV_VrimHpglCommandCutActionFlexCut); }
  void CutActionFlexCutGcc() override { m_List.Add(new CDV_VrimHpglCommandCutActionFlexCutGcc); }
  void CutActionCreasing() override { m_List.Add(new CDV_VrimHpglCommandCutActionCreasing); }
  void Move(double x, double y) override;
  void CutLine(double x0, double y0, double x1, double y1) override;
  void CutCurve(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) override;
  void EndPath(bool closed) override;
  // Mirrors x (first flag) and y (second flag) about the centre of the bounding box.
  void Mirror(bool mirrorX, bool mirrorY) override;
  void MirrorAbout(bool mirrorX, bool mirrorY, double cx, double cy) override;
  int64_t GetCommandCount() override { return static_cast<int64_t>(m_List.GetCount()); }

  CDV_VrimHpglCommandList m_List;
  CDV_VrimHpglCommandCutPath* m_pCurrentPath = nullptr;  // owned until given to the list
  int64_t m_nLastPoint = -1;                             // raw point index in the current path; -1 none
  double m_dLastDirection = 0.0;
  int64_t m_nTotalPoints = 0;
  CDV_VrimHpglSettingsValues m_Values;

private:
  CDV_VrimHpglCommandCutPath* CurrentPath();
  void CountPoint(double x, double y);
};
