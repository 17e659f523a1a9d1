// The last stage of the kernel's rasteriser: runs on whole pixel positions, each with a
// coverage value at its start and at its end (linear in between).
//
// It is made from an exact ramp line (`FromLinear`), from sub-pixel bit lines (`FromMask`,
// `FromMasks`), by its own sweep of integer ramps, or by combining two such lines; its runs
// are then painted into a pixel row with a run painter.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

class LinearLigne;
class MaskLigne;
struct PixelRow;
struct SolidPaint;
struct LinearGradientPaint;
struct RadialGradientPaint;
struct HookPaint;

struct IntBord
{
    int32_t position = 0;
    bool start = false;
    double value = 0.0;
    int32_t partner = -1;
    int32_t activePrevious = -1;
    int32_t activeNext = -1;
};

struct IntRun
{
    int32_t start = 0;
    int32_t end = 0; // exclusive
    double startValue = 0.0;
    double endValue = 0.0;
};

class IntLigne
{
public:
    IntLigne();
    ~IntLigne();
    IntLigne(const IntLigne&) = delete;
    IntLigne& operator=(const IntLigne&) = delete;

    void Clear();
    // Appends a ramp's two borders; answers the start border's index, -1 when it cannot grow.
    int AddRamp(int start, int end, double startValue, double endValue);
    static int CmpBord(const void* a, const void* b);
    void ActiveAppend(int border);
    void ActiveRemove(int border);
    double ValueAt(int position) const;
    void Sweep();

    int AddRun(int start, int end, double startValue, double endValue);
    void CopyRuns(const IntLigne& other);
    // Operation 0: A + B where either has a run; 1: A x B where both have one; 2: A - B where
    // A has one; 3: the values of the one line that has a run where exactly one has.
    void Combine(const IntLigne& a, const IntLigne& b, int operation);

    void FromMask(const MaskLigne& line);
    void FromMasks(int count, const MaskLigne* const* lines);
    void FromLinear(const LinearLigne& line);

    void Paint(const PixelRow& row, const SolidPaint& paint) const;
    void Paint(const PixelRow& row, const LinearGradientPaint& paint) const;
    void Paint(const PixelRow& row, const RadialGradientPaint& paint) const;
    // Answers `rowValue` (the hook's value for this row).
    int Paint(const PixelRow& row, HookPaint& paint, int rowValue) const;

    // Text dump to `stream`, or to standard output when it is null (C locale numbers).
    void Dump(FILE* stream) const;

    int BorderCount() const { return m_borderCount; }
    int RunCount() const { return m_runCount; }
    const IntBord& Border(int i) const { return m_borders[static_cast<size_t>(i)]; }
    const IntRun& Run(int i) const { return m_runs[static_cast<size_t>(i)]; }

private:
    // Hands paintRun(start, end, startValue, endValue) every run the row [firstX, endX) paints.
    template <class PaintRun>
    void PaintWith(const PixelRow& row, PaintRun&& paintRun) const;
    void RunsFromCounts(int firstPixel, int lastPixel, const std::vector<int>& counts,
                        double unit);

    int32_t m_borderCount = 0;
    int32_t m_borderCapacity = 0;
    std::vector<IntBord> m_borders;
    int32_t m_runCount = 0;
    int32_t m_runCapacity = 0;
    std::vector<IntRun> m_runs;
    int32_t m_activeFirst = -1;
    int32_t m_activeLast = -1;
};
