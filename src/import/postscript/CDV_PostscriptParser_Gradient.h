// A PostScript shading reduced to what a document gradient needs: the kind (2 axial, 3 radial),
// the geometry in device space and colour stops taken from a stitching function's exponential
// or sampled pieces. Whoever receives a gradient owns and deletes it.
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

private:
    void BuildStops(CDV_PostscriptVM_Object_DictShadingFunction* stitching);
    // The RGB that the colour state gives for the components in its colour space.
    CDV_Color ColorOf(const std::vector<double>& components);

    CDV_PostscriptVM_Object_GState* m_pColorState;  // owned reference
};
