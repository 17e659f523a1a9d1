// The generic command family: one path record per path, holding the path as received (a
// subpath) and its flattened points, with state records in between. The devices that export
// shapes instead of streaming a plotter language read it.
#pragma once

#include <memory>

#include "cutcommands/CDV_VrimCommandBase.h"
#include "cutcommands/CDV_VrimCommandBuilderBase.h"

class CDV_VrimSubpath;

class CDV_VrimGenericCommand : public CDV_VrimCommandBase
{
};

class CDV_VrimGenericCommandMoveData : public CDV_VrimGenericCommand
{
public:
    double m_dX = 0.0;
    double m_dY = 0.0;
};
class CDV_VrimGenericCommandPassData : public CDV_VrimGenericCommand
{
public:
    int64_t m_nPasses = 0;
};
class CDV_VrimGenericCommandPresetData : public CDV_VrimGenericCommand
{
public:
    const CDV_VrimCutMaterialPreset* m_pPreset = nullptr;  // not owned
};

using CDV_VrimGenericCommandMove = TDV_VrimValueCommand<CDV_VrimCommandKind::Move, CDV_VrimGenericCommandMoveData>;
using CDV_VrimGenericCommandCutActionDraw = TDV_VrimValueCommand<CDV_VrimCommandKind::CutActionDraw, CDV_VrimGenericCommand>;
using CDV_VrimGenericCommandCutActionCut = TDV_VrimValueCommand<CDV_VrimCommandKind::CutActionCut, CDV_VrimGenericCommand>;
using CDV_VrimGenericCommandCutActionScore = TDV_VrimValueCommand<CDV_VrimCommandKind::CutActionScore, CDV_VrimGenericCommand>;
using CDV_VrimGenericCommandCutBeginBlackout = TDV_VrimValueCommand<CDV_VrimCommandKind::CutBeginBlackout, CDV_VrimGenericCommand>;
using CDV_VrimGenericCommandCutEndBlackout = TDV_VrimValueCommand<CDV_VrimCommandKind::CutEndBlackout, CDV_VrimGenericCommand>;
using CDV_VrimGenericCommandCutBeginPierce = TDV_VrimValueCommand<CDV_VrimCommandKind::CutBeginPierce, CDV_VrimGenericCommand>;
using CDV_VrimGenericCommandCutEndPierce = TDV_VrimValueCommand<CDV_VrimCommandKind::CutEndPierce, CDV_VrimGenericCommand>;
using CDV_VrimGenericCommandMultiCutPass = TDV_VrimValueCommand<CDV_VrimCommandKind::MultiCutPass, CDV_VrimGenericCommandPassData>;
using CDV_VrimGenericCommandCutActionFlexCut =
    TDV_VrimValueCommand<CDV_VrimCommandKind::CutActionFlexCut, CDV_VrimGenericCommand>;
using CDV_VrimGenericCommandCutActionFlexCutGcc =
    TDV_VrimValueCommand<CDV_VrimCommandKind::CutActionFlexCutGcc, CDV_VrimGenericCommand>;
using CDV_VrimGenericCommandCutActionCreasing =
    TDV_VrimValueCommand<CDV_VrimCommandKind::CutActionCreasing, CDV_VrimGenericCommand>;
using CDV_VrimGenericCommandMaterialPreset =
    TDV_VrimValueCommand<CDV_VrimCommandKind::MaterialPreset, CDV_VrimGenericCommandPresetData>;

// One path: the subpath as received (lines and cubics, never closed here) and its points.
class CDV_VrimGenericCommandCutPath : public CDV_VrimGenericCommand
{
public:
    CDV_VrimGenericCommandCutPath();
    ~CDV_VrimGenericCommandCutPath() override;
    int Kind() const override { return CDV_VrimCommandKind::CutPath; }
    // An empty path record, not a copy.
    CDV_VrimCommandBase* Clone() const override { return new CDV_VrimGenericCommandCutPath(); }

    std::unique_ptr<CDV_VrimSubpath> m_pSubpath;  // none until the first segment outside a pierce
    CDV_VrimCommandPoints m_vPoints;
    uint8_t m_bClosed = 0;
    uint8_t m_bPointsOnly = 0;  // a point was added inside a pierced stretch
};

class CDV_VrimGenericCommandList : public CDV_VrimCommandBaseList
{
public:
    using CDV_VrimCommandBaseList::CDV_VrimCommandBaseList;
    // Appends a record (the list takes it); null is ignored.
    void Add(CDV_VrimCommandBase* record) { Append(record); }
};

class CDV_VrimGenericCommandBuilder : public CDV_VrimCommandBuilderBase
{
public:
    explicit CDV_VrimGenericCommandBuilder(const CDV_VrimCutterSettings* settings);
    ~CDV_VrimGenericCommandBuilder() override;

    void Reset() override;
    bool Begin() override;
    void CutBeginBlackout() override { m_List.Add(new CDV_VrimGenericCommandCutBeginBlackout); }
    void CutEndBlackout() override { m_List.Add(new CDV_VrimGenericCommandCutEndBlackout); }
    void CutBeginPierce() override;
    void CutEndPierce() override;
    void MultiCutPass(int64_t count) override;
    bool MarkPassStart(int64_t number) override;
    void SetMaterialPreset(const CDV_VrimCutMaterialPreset* preset) override;
    void CutActionDraw() override { m_List.Add(new CDV_VrimGenericCommandCutActionDraw); }
    void CutActionCut() override { m_List.Add(new CDV_VrimGenericCommandCutActionCut); }
    void CutActionScore() override { m_List.Add(new CDV_VrimGenericCommandCutActionScore); }
    void CutActionFlexCut() override { m_List.Add(new CDV_VrimGenericCommandCutActionFlexCut); }
    void CutActionFlexCutGcc() override { m_List.Add(new CDV_VrimGenericCommandCutActionFlexCutGcc); }
    void CutActionCreasing() override { m_List.Add(new CDV_VrimGenericCommandCutActionCreasing); }
    void Move(double x, double y) override;
    void CutLine(double x0, double y0, double x1, double y1) override;
    void CutCurve(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) override;
    void EndPath(bool closed) override;
    int64_t GetCommandCount() override { return static_cast<int64_t>(m_List.GetCount()); }

    CDV_VrimGenericCommandList m_List;
    CDV_VrimGenericCommandCutPath* m_pPath = nullptr;  // the path in progress; owned
    int64_t m_nLastPoint = -1;  // index of the last point in the path in progress; -1 none

private:
    // Widening with the first-point rule: a count of 0 or less copies the point or box.
    void Widen(double x, double y);
    void Widen(const CDV_VrimBuilderBounds& box);
    CDV_VrimGenericCommandCutPath* CurrentPath();
};
