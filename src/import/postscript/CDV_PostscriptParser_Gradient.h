// A PostScript shading reduced to what a document gradient needs: the kind (2 axial, 3 radial),
// the geometry in device space, whether it extends past its ends, and colour stops: those of a
// stitching function's exponential or sampled pieces, the two ends of one exponential function
// of exponent 1 (a gradient holds it exactly), or samples of any other function (or of one
// function a colour component). A shading of another kind keeps one colour: its Background, or
// its function at the middle of its domain. Whoever receives a gradient owns and deletes it.
#pragma once

#include "foundation/CDV_Color.h"

#include <cstdint>
#include <memory>
#include <vector>

class CDV_PostscriptVM_Object;
class CDV_PostscriptVM_Object_DictPattern;
class CDV_PostscriptVM_Object_DictShadingFunction;
class CDV_PostscriptVM_Object_GState;
struct CDV_PostscriptVM;

struct CDV_PostscriptParser_GradientStop
{
    double m_dPosition = 0.0;
    CDV_Color m_Color;  // black until set
};

class CDV_PostscriptParser_Gradient
{
public:
    explicit CDV_PostscriptParser_Gradient(CDV_PostscriptVM* vm);
    virtual ~CDV_PostscriptParser_Gradient();
    CDV_PostscriptParser_Gradient(const CDV_PostscriptParser_Gradient&) = delete;
    CDV_PostscriptParser_Gradient& operator=(const CDV_PostscriptParser_Gradient&) = delete;

    // Takes the pattern's matrix, kind, geometry and stops; null builds nothing. False when the
    // shading's geometry could not be read (what was built so far stays).
    bool BuildFromPattern(CDV_PostscriptVM_Object_DictPattern* pattern);

    int64_t m_nKind = 0;
    std::vector<std::unique_ptr<CDV_PostscriptParser_GradientStop>> m_Stops;
    CDV_PostscriptVM* m_pInterpreter = nullptr;
    double m_Matrix[9];
    // Axial: x0 y0 x1 y1; radial: x0 y0 r0 x1 y1 r1 (zeros until built).
    double m_dX0 = 0.0, m_dY0 = 0.0, m_dR0 = 0.0;
    double m_dX1 = 0.0, m_dY1 = 0.0, m_dR1 = 0.0;
    double m_dT0 = 0.0, m_dT1 = 1.0;
    // Extend: whether the colour of each end continues past it.
    bool m_bExtend[2] = {false, false};
    // Shadings a gradient cannot hold (function-based and mesh shadings): their one colour.
    bool m_bHasFlatColor = false;
    CDV_Color m_FlatColor;

    // Samples taken of a function the gradient cannot hold exactly.
    static constexpr int kSampledStops = 33;

private:
    void BuildStops(CDV_PostscriptVM_Object_DictShadingFunction* stitching);
    // Stops for functions other than one stitching function: the ends, or samples.
    void BuildSampledStops(const std::vector<CDV_PostscriptVM_Object_DictShadingFunction*>& functions);
    // The RGB that the colour state gives for the components in its colour space.
    CDV_Color ColorOf(const std::vector<double>& components);

    CDV_PostscriptVM_Object_GState* m_pColorState;  // owned reference
};

// The function's outputs at t (exponential, sampled with one input, stitching); none for
// another type or a nesting deeper than the loader allows.
void EvaluateShadingFunction(const CDV_PostscriptVM_Object_DictShadingFunction* function, double t,
                             std::vector<double>& out, int depth);
