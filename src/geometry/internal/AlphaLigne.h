// The exact area that a polygon covers in each pixel of one row, as a list of steps: a step
// at pixel x with value d means that coverage rises by d from pixel x onward.
//
// Polygon edges are added piece by piece (one piece per edge per row), the steps are sorted,
// and a left-to-right running sum turns them into runs of constant coverage that a run
// painter writes into a pixel row.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

struct PixelRow;
struct SolidPaint;
struct LinearGradientPaint;
struct RadialGradientPaint;
struct HookPaint;

struct AlphaStep
{
    int32_t x = 0;
    double value = 0.0;
};

class AlphaLigne
{
public:
    // The end pixel is raised to first + 1 when it is not greater than first.
    AlphaLigne(int firstPixel, int endPixel);
    ~AlphaLigne();
    AlphaLigne(const AlphaLigne&) = delete;
    AlphaLigne& operator=(const AlphaLigne&) = delete;

    void Clear();
    // One edge piece inside the row: x0 <= x1, y1 - y0 the signed height it covers, `slope`
    // the coverage gained per pixel of horizontal travel. Answers 0.
    int AddEdge(double x0, double y0, double x1, double y1, double slope);
    // The piece taken as vertical at x0.
    int AddVerticalEdge(double x0, double y0, double x1, double y1);
    void SortSteps();
    static int CmpStep(const void* a, const void* b);

    void Paint(const PixelRow& row, const SolidPaint& paint) const;
    void Paint(const PixelRow& row, const LinearGradientPaint& paint) const;
    void Paint(const PixelRow& row, const RadialGradientPaint& paint) const;
    void Paint(const PixelRow& row, HookPaint& paint) const;

    // Text dump to `stream`, or to standard output when it is null (C locale numbers).
    void Dump(FILE* stream) const;

    int FirstPixel() const { return m_firstPixel; }
    int EndPixel() const { return m_endPixel; }
    double LeftValue() const { return m_leftValue; }
    int StepCount() const { return m_stepCount; }
    const AlphaStep& Step(int i) const { return m_steps[static_cast<size_t>(i)]; }
    int TouchedFirst() const { return m_touchedFirst; }
    int TouchedEnd() const { return m_touchedEnd; }
    // The coverage of pixel x: the left value plus every step at or left of x.
    double CoverageAt(int x) const;

private:
    // Room for k more steps; false when the array cannot grow.
    bool Reserve(int k);
    // Puts `value` into pixel px's step: left of the range into the left value, at or right
    // of the end pixel nowhere.
    void AddShare(int64_t px, double value);
    template <class PaintRun>
    void PaintWith(const PixelRow& row, PaintRun&& paintRun) const;

    int32_t m_firstPixel = 0;
    int32_t m_endPixel = 1;
    int32_t m_leftX = -1;
    double m_leftValue = 0.0;
    int32_t m_rightX = 2;
    double m_rightValue = 0.0;
    std::vector<AlphaStep> m_steps;
    int32_t m_stepCount = 0;
    int32_t m_stepCapacity = 0;
    int32_t m_touchedFirst = 1;
    int32_t m_touchedEnd = 0;
};
