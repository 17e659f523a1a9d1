#include "import/postscript/CDV_PostscriptParser_Gradient.h"

#include "geometry/CDV_Matrix3x3.h"
#include "import/postscript/internal/CDV_PostscriptVM_DictPattern.h"
#include "import/postscript/internal/CDV_PostscriptVM_GState.h"

#include <algorithm>
#include <cmath>

namespace {

// Reads samples of a fixed width, most significant bit first; bits past the end read as 0.
class SampleReader
{
public:
    explicit SampleReader(const std::vector<uint8_t>& bytes) : m_Bytes(bytes) {}

    void Skip(uint64_t bits) { m_nBit = bits > UINT64_MAX - m_nBit ? UINT64_MAX : m_nBit + bits; }

    uint64_t Read(int width)
    {
        uint64_t value = 0;
        for (int i = 0; i < width; ++i)
        {
            const uint64_t index = m_nBit / 8;
            const int bit = index < m_Bytes.size() ? (m_Bytes[index] >> (7 - m_nBit % 8)) & 1 : 0;
            value = (value << 1) | static_cast<uint64_t>(bit);
            if (m_nBit != UINT64_MAX)
                ++m_nBit;
        }
        return value;
    }

private:
    const std::vector<uint8_t>& m_Bytes;
    uint64_t m_nBit = 0;
};

}  // namespace

void EvaluateShadingFunction(const CDV_PostscriptVM_Object_DictShadingFunction* f, double t,
                             std::vector<double>& out, int depth)
{
    out.clear();
    if (!f || depth > CDV_PostscriptVM_Object_DictShadingFunction::kMaxDepth || !std::isfinite(t))
        return;
    const double d0 = f->m_Domain.size() >= 2 ? static_cast<double>(f->m_Domain[0]) : 0.0;
    const double d1 = f->m_Domain.size() >= 2 ? static_cast<double>(f->m_Domain[1]) : 1.0;
    t = std::clamp(t, std::min(d0, d1), std::max(d0, d1));
    if (f->m_nFunctionType == 2)
    {
        const double n = f->m_dExponent;
        const double k = n == 1.0 ? t : std::pow(t, n);
        // C0 and C1 are 0 and 1 of one component when the function leaves them out.
        const size_t count = std::max<size_t>(1, std::max(f->m_C0.size(), f->m_C1.size()));
        for (size_t i = 0; i < count; ++i)
        {
            const double c0 = i < f->m_C0.size() ? f->m_C0[i] : 0.0;
            const double c1 = i < f->m_C1.size() ? f->m_C1[i] : 1.0;
            out.push_back(std::isfinite(k) ? c0 + k * (c1 - c0) : c0);
        }
        return;
    }
    if (f->m_nFunctionType == 0)
    {
        // One input: the samples between the domain's ends, linearly between neighbours, each
        // mapped onto the range (or the decode pairs).
        const int64_t count = f->m_Size.empty() ? 0 : f->m_Size[0];
        const int64_t bits = f->m_nBitsPerSample;
        const int64_t outputs = static_cast<int64_t>(f->m_Range.size() / 2);
        if (count <= 0 || bits < 1 || bits > 32 || outputs <= 0 || count > (1 << 24))
            return;
        const double scale = std::ldexp(1.0, static_cast<int>(bits)) - 1.0;
        const double x = d1 != d0 ? (t - d0) / (d1 - d0) * static_cast<double>(count - 1) : 0.0;
        const int64_t i0 = std::clamp<int64_t>(static_cast<int64_t>(std::floor(x)), 0, count - 1);
        const int64_t i1 = std::min(i0 + 1, count - 1);
        const double w = x - static_cast<double>(i0);
        const auto sample = [&](int64_t index, int64_t j) {
            SampleReader reader(f->m_Samples);
            reader.Skip(static_cast<uint64_t>((index * outputs + j) * bits));
            return static_cast<double>(reader.Read(static_cast<int>(bits))) / scale;
        };
        for (int64_t j = 0; j < outputs; ++j)
        {
            const double v = sample(i0, j) * (1.0 - w) + sample(i1, j) * w;
            const std::vector<int64_t>& decode = f->m_Decode.size() >= static_cast<size_t>(2 * outputs) ? f->m_Decode : f->m_Range;
            const double lo = static_cast<double>(decode[static_cast<size_t>(2 * j)]);
            const double hi = static_cast<double>(decode[static_cast<size_t>(2 * j + 1)]);
            out.push_back(lo + v * (hi - lo));
        }
        return;
    }
    if (f->m_nFunctionType == 3)
    {
        // The piece whose bounds hold t, its part of the domain encoded onto its own.
        const size_t pieces = f->m_Functions.size();
        if (pieces == 0)
            return;
        size_t k = 0;
        while (k < f->m_Bounds.size() && k + 1 < pieces && t >= f->m_Bounds[k])
            ++k;
        const double lo = k == 0 ? d0 : f->m_Bounds[k - 1];
        const double hi = k < f->m_Bounds.size() ? f->m_Bounds[k] : d1;
        const double e0 = 2 * k + 1 < f->m_Encode.size() ? static_cast<double>(f->m_Encode[2 * k]) : 0.0;
        const double e1 = 2 * k + 1 < f->m_Encode.size() ? static_cast<double>(f->m_Encode[2 * k + 1]) : 1.0;
        const double u = hi != lo ? e0 + (t - lo) / (hi - lo) * (e1 - e0) : e0;
        EvaluateShadingFunction(f->m_Functions[k], u, out, depth + 1);
    }
}

CDV_PostscriptParser_Gradient::CDV_PostscriptParser_Gradient(CDV_PostscriptVM* vm)
    : m_pInterpreter(vm), m_pColorState(new CDV_PostscriptVM_Object_GState())
{
    SetIdentityMatrix(m_Matrix);
}

CDV_PostscriptParser_Gradient::~CDV_PostscriptParser_Gradient()
{
    ::Release(m_pColorState);
}

bool CDV_PostscriptParser_Gradient::BuildFromPattern(CDV_PostscriptVM_Object_DictPattern* pattern)
{
    if (!pattern)
        return true;
    CopyMatrix(pattern->m_Matrix, m_Matrix);
    if (pattern->m_nPatternType != 2)
        return true;
    CDV_PostscriptVM_Object_DictShading* shading = pattern->m_pShading;
    if (!shading)
        return true;
    const int64_t type = shading->m_nShadingType;
    CDV_PostscriptVM_Object* space = shading->m_pColorSpace;
    if (space && space->m_nKind == kPostscriptKindArray)
        m_pColorState->SetColorArray(static_cast<CDV_PostscriptVM_Object_Array*>(space));
    else if (space)
        m_pColorState->SetColorSpace(space->GetText());
    for (size_t i = 0; i < 2 && i < shading->m_Extend.size(); ++i)
        m_bExtend[i] = shading->m_Extend[i];
    if (type != 2 && type != 3)
    {
        // One colour for the whole shading: its background, else its function's middle.
        if (!shading->m_Background.empty())
        {
            m_FlatColor = ColorOf(shading->m_Background);
            m_bHasFlatColor = true;
        }
        else if (shading->m_pFunction)
        {
            std::vector<double> values;
            EvaluateShadingFunction(shading->m_pFunction, 0.5, values, 0);
            m_FlatColor = ColorOf(values);
            m_bHasFlatColor = true;
        }
        return true;
    }
    m_nKind = type;
    if (!space)
        return true;
    const std::vector<double>& c = shading->m_Coords;
    if (c.size() != (type == 2 ? 4u : 6u))
        return false;
    if (type == 2)
    {
        m_dX0 = c[0], m_dY0 = c[1], m_dX1 = c[2], m_dY1 = c[3];
    }
    else
    {
        m_dX0 = c[0], m_dY0 = c[1], m_dR0 = c[2], m_dX1 = c[3], m_dY1 = c[4], m_dR1 = c[5];
        // A radius is scaled by the matrix's x factor: the x of (r, 0) mapped, less the origin's.
        m_dR0 *= m_Matrix[0];
        m_dR1 *= m_Matrix[0];
    }
    TransformPoint(m_Matrix, m_dX0, m_dY0);
    TransformPoint(m_Matrix, m_dX1, m_dY1);
    if (shading->m_Domain.size() == 2)
    {
        m_dT0 = shading->m_Domain[0];
        m_dT1 = shading->m_Domain[1];
    }
    if (shading->m_pFunction && shading->m_pFunction->m_nFunctionType == 3)
        BuildStops(shading->m_pFunction);
    else if (shading->m_pFunction)
        BuildSampledStops({shading->m_pFunction});
    else if (!shading->m_Functions.empty())
        BuildSampledStops(shading->m_Functions);
    return true;
}

void CDV_PostscriptParser_Gradient::BuildSampledStops(
    const std::vector<CDV_PostscriptVM_Object_DictShadingFunction*>& functions)
{
    bool linear = true;
    for (const CDV_PostscriptVM_Object_DictShadingFunction* f : functions)
        linear = linear && f && f->m_nFunctionType == 2 && f->m_dExponent == 1.0;
    const int samples = linear ? 2 : kSampledStops;
    std::vector<double> components, values;
    for (int i = 0; i < samples; ++i)
    {
        const double position = static_cast<double>(i) / (samples - 1);
        const double t = m_dT0 + (m_dT1 - m_dT0) * position;
        components.clear();
        for (CDV_PostscriptVM_Object_DictShadingFunction* f : functions)
        {
            EvaluateShadingFunction(f, t, values, 0);
            components.insert(components.end(), values.begin(), values.end());
        }
        auto stop = std::make_unique<CDV_PostscriptParser_GradientStop>();
        stop->m_dPosition = position;
        stop->m_Color = ColorOf(components);
        m_Stops.push_back(std::move(stop));
    }
}

CDV_Color CDV_PostscriptParser_Gradient::ColorOf(const std::vector<double>& components)
{
    auto* array = new CDV_PostscriptVM_Object_Array(static_cast<int64_t>(components.size()));
    for (size_t i = 0; i < components.size(); ++i)
        array->SetElement(static_cast<int64_t>(i), new CDV_PostscriptVM_Object_Real(components[i]));
    m_pColorState->SetColorFromArray(array);
    ::Release(array);
    double r, g, b;
    m_pColorState->GetRgb(false, r, g, b);
    CDV_Color color;
    color.SetRGBComponents(r, g, b);
    return color;
}

void CDV_PostscriptParser_Gradient::BuildStops(CDV_PostscriptVM_Object_DictShadingFunction* stitching)
{
    auto addStop = [this](double position) {
        auto stop = std::make_unique<CDV_PostscriptParser_GradientStop>();
        stop->m_dPosition = position;
        stop->m_Color.SetRGBComponents(0.0, 0.0, 0.0);
        m_Stops.push_back(std::move(stop));
    };
    addStop(0.0);
    for (double bound : stitching->m_Bounds)
    {
        addStop(bound);
        addStop(bound);
    }
    addStop(1.0);

    for (size_t i = 0; i < stitching->m_Functions.size(); ++i)
    {
        if (2 * i + 1 >= m_Stops.size())
            break;
        CDV_PostscriptVM_Object_DictShadingFunction* piece = stitching->m_Functions[i];
        std::vector<double> start, end;
        if (piece->m_nFunctionType == 2)
        {
            start = piece->m_C0;
            for (size_t k = 0; k < start.size(); ++k)
                end.push_back(k < piece->m_C1.size() ? piece->m_C1[k] : 0.0);
        }
        else if (piece->m_nFunctionType == 0)
        {
            const int64_t count = piece->m_Size.empty() ? 0 : piece->m_Size[0];
            const int64_t bits = piece->m_nBitsPerSample;
            if (count <= 0 || bits < 1 || bits > 32)
                continue;
            const int64_t n = m_pColorState->GetComponentCount();
            const double scale = std::ldexp(1.0, static_cast<int>(bits)) - 1.0;
            SampleReader reader(piece->m_Samples);
            for (int64_t k = 0; k < n; ++k)
                start.push_back(static_cast<double>(reader.Read(static_cast<int>(bits))) / scale);
            if (count == 1)
            {
                end = start;
            }
            else
            {
                const double skip = static_cast<double>(count - 2) * static_cast<double>(bits) * static_cast<double>(n);
                reader.Skip(skip >= 1.8e19 ? UINT64_MAX : static_cast<uint64_t>(skip));
                for (int64_t k = 0; k < n; ++k)
                    end.push_back(static_cast<double>(reader.Read(static_cast<int>(bits))) / scale);
            }
        }
        else
        {
            continue;
        }
        m_Stops[2 * i]->m_Color = ColorOf(start);
        m_Stops[2 * i + 1]->m_Color = ColorOf(end);
    }
}
