// The interface every cutter family's command builder implements, and the state they share:
// the cut order and the path emitter call it, the family builder turns each call into records.
//
// The builder also serves the path emitter of the geometry library (CDV_VrimCutCommandBuilder)
// by forwarding each of its slots to the operation of the same meaning.
#pragma once

#include <cstdint>
#include <string>

#include "geometry/CDV_PathCommands.h"

class CDV_Color;
class CDV_VrimCutMaterialPreset;
class CDV_VrimCutterSettings;
class CDV_VrimObject;
class CDV_TransportLog;

// A tool-data record as the builders see it: the settings' tool records implement the pass
// count; the builders keep them by reference and never own them.
using CDV_VrimBuilderToolData = CDV_VrimToolPasses;

// The bounding box of what a builder built (device units).
struct CDV_VrimBuilderBounds
{
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
};

class CDV_VrimCommandBuilderBase : public CDV_VrimCutCommandBuilder
{
public:
    explicit CDV_VrimCommandBuilderBase(const CDV_VrimCutterSettings* settings);
    ~CDV_VrimCommandBuilderBase() override = default;

    // Deletes every record built so far.
    virtual void Reset() {}
    // Starts a new build; true when ready.
    virtual bool Begin() { return true; }
    virtual void CutBeginBlackout() {}
    virtual void CutEndBlackout() {}
    virtual void CutBeginPierce() {}
    virtual void CutEndPierce() {}
    virtual void SetColor(const CDV_Color* color) { (void)color; }
    virtual void EngraveImage(CDV_VrimObject* object, CDV_VrimCutterMapping* cutter)
    {
        (void)object;
        (void)cutter;
    }
    virtual void MultiCutPass(int64_t count) { (void)count; }
    // Marks the most recent point as the first of a pass; false when there is none.
    bool MarkPassStart(int64_t number) override
    {
        (void)number;
        return false;
    }
    virtual void SetZDepth(int64_t value) { (void)value; }
    virtual void SetMaterialPreset(const CDV_VrimCutMaterialPreset* preset) { (void)preset; }
    // The current tool data becomes `tool`, and the first one too while none is set.
    virtual void SetToolData(CDV_VrimBuilderToolData* tool);
    virtual CDV_VrimBuilderToolData* GetFirstToolData() { return m_pFirstToolData; }
    virtual CDV_VrimBuilderToolData* GetToolData() { return m_pToolData; }
    virtual void CutActionDraw() {}
    virtual void CutActionCut() {}
    virtual void CutActionScore() {}
    virtual void CutActionFlexCut() {}     // what follows is a flex cut (a perforated line)
    virtual void CutActionFlexCutGcc() {}  // a flex cut with gap compensation
    virtual void CutActionCreasing() {}
    void Move(double x, double y) override
    {
        (void)x;
        (void)y;
    }
    void CutLine(double x0, double y0, double x1, double y1) override
    {
        (void)x0;
        (void)y0;
        (void)x1;
        (void)y1;
    }
    void CutCurve(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) override
    {
        (void)x0, (void)y0, (void)x1, (void)y1, (void)x2, (void)y2, (void)x3, (void)y3;
    }
    void EndPath(bool closed) override { (void)closed; }
    // Mirrors the built records about the centre of the bounding box: x when mirrorX is set,
    // y when mirrorY is set.
    virtual void Mirror(bool mirrorX, bool mirrorY)
    {
        (void)mirrorX;
        (void)mirrorY;
    }
    // The same about a given centre.
    virtual void MirrorAbout(bool mirrorX, bool mirrorY, double cx, double cy)
    {
        (void)mirrorX, (void)mirrorY, (void)cx, (void)cy;
    }
    virtual int64_t GetCommandCount() { return 0; }
    virtual CDV_VrimBuilderBounds GetBounds() const { return m_Bounds; }

    // ---- The path emitter's slots, forwarded ----
    void BeginBlackout() final { CutBeginBlackout(); }
    void EndBlackout() final { CutEndBlackout(); }
    void BeginPierce() final { CutBeginPierce(); }
    void EndPierce() final { CutEndPierce(); }
    void SetMultiCutPass(int64_t count) final { MultiCutPass(count); }
    const CDV_VrimToolPasses* GetToolData() const final { return m_pToolData; }
    const char* GetLogTarget() const final;

    // The cut log of the job whose entries are emitted (not owned; may be null).
    void SetLog(CDV_TransportLog* log) { m_pLog = log; }
    CDV_TransportLog* GetLog() const { return m_pLog; }
    const CDV_VrimCutterSettings* GetSettings() const { return m_pSettings; }

    // Widens the bounding box by a point or a box (no first-point rule).
    void WidenBounds(double x, double y);
    void WidenBounds(const CDV_VrimBuilderBounds& box);
    // Sets the box to the start values of a build that widens it: minimum 9999999, maximum
    // -9999999.
    void StartBounds();
    // The centre of the bounding box.
    void GetBoundsCenter(double& cx, double& cy) const
    {
        cx = m_Bounds.minX + (m_Bounds.maxX - m_Bounds.minX) * 0.5;
        cy = m_Bounds.minY + (m_Bounds.maxY - m_Bounds.minY) * 0.5;
    }

    const CDV_VrimCutterSettings* m_pSettings = nullptr;  // not owned
    uint8_t m_bSwitch1 = 1;  // curve quality (cleared while a pen draws)
    uint8_t m_bSwitch2 = 0;  // single point
    uint8_t m_bSwitch3 = 0;
    CDV_VrimBuilderBounds m_Bounds;
    int64_t m_nWidenCount = 0;
    uint8_t m_bPierce = 0;
    const CDV_VrimCutMaterialPreset* m_pMaterialPreset = nullptr;  // not owned
    CDV_VrimBuilderToolData* m_pFirstToolData = nullptr;  // not owned
    CDV_VrimBuilderToolData* m_pToolData = nullptr;  // not owned
    // The paths the cut order emitted into the builder with at least one cut segment (counted
    // over the builder's life; a device compares it before and after it builds a run).
    int64_t m_nPathsEmitted = 0;
    CDV_TransportLog* m_pLog = nullptr;  // not owned

private:
    mutable std::string m_strLogTarget;
};
