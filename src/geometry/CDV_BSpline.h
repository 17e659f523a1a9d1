// A small single-precision B-spline module: a C-style core whose functions answer an integer
// status (0 success, negative codes below), and a thin class wrapper that throws a
// std::runtime_error carrying BSplineErrorText of every negative status.
#pragma once

#include <cstdint>

// Status codes of the core.
enum : int
{
    kBSplineOk = 0,
    kBSplineMallocFailed = -1,
    kBSplineOverflow = -2,
    kBSplineDimZero = -3,
    kBSplineDegreeTooHigh = -4,
    kBSplineUndefinedAtU = -5,
    kBSplineMultiplicityAboveOrder = -6,
    kBSplineInputIsOutput = -7,
};

// Knot layouts.
enum : int
{
    kBSplineKnotsOpen = 0,  // uniform over the whole vector
    kBSplineKnotsClamped = 1,  // also any value other than 0 and 2
    kBSplineKnotsUnset = 2,  // the caller fills the knots
};

// A zeroed record (all counts 0, both arrays null) is the empty spline. The record owns
// both arrays (separate heap blocks).
struct BSplineCurve
{
    uint64_t degree = 0;
    uint64_t order = 0;  // degree + 1
    uint64_t dimension = 0;  // coordinates per control point
    uint64_t controlPointCount = 0;
    uint64_t knotCount = 0;  // controlPointCount + order
    float* controlPoints = nullptr;  // controlPointCount × dimension values
    float* knots = nullptr;  // knotCount values, non-decreasing
};

// The result of an evaluation: de Boor's net; its last point is the curve point.
struct BSplineNet
{
    float parameter = 0.0f;  // u, snapped to the knot it nearly equals
    uint64_t span = 0;  // k: u lies in [knots[k], knots[k + 1])
    uint64_t multiplicity = 0;  // s: knots nearly equal to u
    uint64_t insertions = 0;  // h = degree − s (0 when s exceeds the degree)
    uint64_t dimension = 0;
    uint64_t pointCount = 0;
    float* points = nullptr;  // pointCount × dimension values (owned)
    float* result = nullptr;  // the last point of points (not owned)
};

// |a − b| ≤ 1e−7, or |a − b| / max(|a|, |b|) ≤ 1e−5.
bool FloatNearlyEqual(float a, float b);

// Checks the counts of a spline before anything is allocated for it: −3 dimension 0, −4
// degree not below the control point count, −2 when the knot count or the number of
// control point values (count × dimension) would not fit the counters or the address space.
int BSplineCheckCounts(uint64_t degree, uint64_t dimension, uint64_t controlPointCount);
// Checks a filled spline (for knots read from outside): consistent counts, both arrays
// present, every knot finite and none below its predecessor; −2 otherwise.
int BSplineCheckKnots(const BSplineCurve* spline);

int BSplineCreate(uint64_t degree, uint64_t dimension, uint64_t controlPointCount, int layout, BSplineCurve* out);
void BSplineFree(BSplineCurve* spline);
int BSplineCopy(const BSplineCurve* source, BSplineCurve* out);
int BSplineSetupKnots(const BSplineCurve* spline, int layout, BSplineCurve* out);
int BSplineEvaluate(const BSplineCurve* spline, float u, BSplineNet* net);
int BSplineInsertKnot(const BSplineCurve* spline, float u, uint64_t count, BSplineCurve* out, uint64_t* index);
int BSplineSplit(const BSplineCurve* spline, float u, BSplineCurve* out, uint64_t* index);
int BSplineResize(const BSplineCurve* spline, int64_t change, bool back, BSplineCurve* out);
int BSplineStraighten(const BSplineCurve* spline, float factor, BSplineCurve* out);
int BSplineToBeziers(const BSplineCurve* spline, BSplineCurve* out);
int BSplineInterpolate(const float* points, uint64_t pointCount, uint64_t dimension, BSplineCurve* out);
void BSplineNetFree(BSplineNet* net);
int BSplineNetCopy(const BSplineNet* source, BSplineNet* out);
const char* BSplineErrorText(int status);

// ---- Wrapper ----

class CDV_BSplineNet
{
public:
    CDV_BSplineNet() = default;
    CDV_BSplineNet(const CDV_BSplineNet& other);
    CDV_BSplineNet& operator=(const CDV_BSplineNet& other);
    ~CDV_BSplineNet();

    float GetParameter() const { return m_net.parameter; }
    const BSplineNet& GetNet() const { return m_net; }
    BSplineNet& GetNet() { return m_net; }

private:
    BSplineNet m_net;
};

// Every operation throws std::runtime_error(BSplineErrorText(status)) on a negative status.
// A failed single step leaves the spline as it was; a failed ToBeziers, which works in many
// steps, leaves it empty, so that nothing half converted can be read after the error.
class CDV_BSpline
{
public:
    CDV_BSpline() = default;
    CDV_BSpline(const CDV_BSpline& other);
    CDV_BSpline(uint64_t degree, uint64_t dimension, uint64_t controlPointCount, int layout);
    CDV_BSpline(const float* points, uint64_t pointCount, uint64_t dimension);
    CDV_BSpline& operator=(const CDV_BSpline& other);
    ~CDV_BSpline();

    CDV_BSplineNet Evaluate(float u) const;
    // Sets order and degree (order − 1) when order − 1 is below the control point count;
    // neither touches the knots or the counts.
    void SetOrder(uint64_t order);
    void SetDegree(uint64_t degree);
    void SetupKnots(int layout);
    uint64_t InsertKnot(float u, uint64_t count);
    void Resize(int64_t change, bool back);
    uint64_t Split(float u);
    void Straighten(float factor);
    void ToBeziers();

    uint64_t GetDegree() const { return m_curve.degree; }
    uint64_t GetOrder() const { return m_curve.order; }
    uint64_t GetDimension() const { return m_curve.dimension; }
    uint64_t GetControlPointCount() const { return m_curve.controlPointCount; }
    uint64_t GetKnotCount() const { return m_curve.knotCount; }
    float* GetControlPoints() { return m_curve.controlPoints; }
    const float* GetControlPoints() const { return m_curve.controlPoints; }
    float* GetKnots() { return m_curve.knots; }
    const float* GetKnots() const { return m_curve.knots; }
    const BSplineCurve& GetCurve() const { return m_curve; }

private:
    // Throws for a negative status; with emptyOnError the spline is freed first.
    void Check(int status, bool emptyOnError);

    BSplineCurve m_curve;
};
