// Speed of the per-point work of a cut: every point of a cut path goes through the family's
// design-to-device transform with the cut placement correction and, for machines whose origin
// lies at the far side of the mat, through the origin flip. Goal: 50,000 points in under 2 ms.
// Machines that scan four marks map every point through the four-point perspective correction
// instead, solved once while the correction store stays the same. Goal: 50,000 points in under
// 5 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFourPointTransform.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"

namespace {

class BenchFamily : public CDV_VrimCutter
{
public:
    BenchFamily() : m_Settings(this, "Bench")
    {
        m_strDisplayName = "Bench";
        m_strKey = "bench";
        AddSettings(&m_Settings);
    }
    int GetOriginCorner() override { return 0; }
    CDV_VrimDevice* CreateDevice() override { return nullptr; }
    CDV_VrimCutterSettings* GetCurrentSettings() override { return &m_Settings; }

private:
    CDV_VrimCutterSettings m_Settings;
};

class BenchFourPointFamily : public BenchFamily
{
public:
    void TransformToDevice(double x, double y, double& dx, double& dy) override
    {
        VrimFourPointTransformToDevice(*this, m_Transform, x, y, dx, dy);
    }

private:
    CDV_VrimFourPointTransform m_Transform;
};

void BM_TransformAndFlip50k(benchmark::State& state)
{
    BenchFamily family;
    SetCutCalibrationTransform(0.125, -0.0625, 1.002, 0.998, 0.35, 6.0, 4.5);
    SetCutMatTransform(state.range(0), 12.0, 24.0);
    std::vector<double> xs(50000), ys(50000);
    for (size_t i = 0; i < xs.size(); ++i) {
        xs[i] = static_cast<double>(i % 1000) * 1.1;
        ys[i] = static_cast<double>(i / 1000) * 21.3;
    }
    double sum = 0.0;
    for (auto _ : state) {
        for (size_t i = 0; i < xs.size(); ++i) {
            double dx = 0.0, dy = 0.0;
            family.TransformToDevice(xs[i], ys[i], dx, dy);
            family.FlipOrigin(dx, dy);
            sum += dx + dy;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(xs.size()));
    ResetCutCalibrationTransform();
    ResetPageRotation();
}

void BM_FourPointTransform50k(benchmark::State& state)
{
    BenchFourPointFamily family;
    const CDV_VrimCutPoint expected[4] = {{1.0, 1.0}, {9.0, 1.0}, {9.0, 7.0}, {1.0, 7.0}};
    const CDV_VrimCutPoint measured[4] = {{1.02, 0.98}, {9.05, 1.01}, {8.97, 7.03}, {0.99, 6.96}};
    SetCutPerspectiveCorrection(expected, measured);
    std::vector<double> xs(50000), ys(50000);
    for (size_t i = 0; i < xs.size(); ++i) {
        xs[i] = static_cast<double>(i % 1000) * 1.1;
        ys[i] = static_cast<double>(i / 1000) * 21.3;
    }
    double sum = 0.0;
    for (auto _ : state) {
        for (size_t i = 0; i < xs.size(); ++i) {
            double dx = 0.0, dy = 0.0;
            family.TransformToDevice(xs[i], ys[i], dx, dy);
            sum += dx + dy;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(xs.size()));
    ResetCutCalibrationTransform();
}

}  // namespace

BENCHMARK(BM_TransformAndFlip50k)->Arg(0)->Arg(90)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FourPointTransform50k)->Unit(benchmark::kMillisecond);
