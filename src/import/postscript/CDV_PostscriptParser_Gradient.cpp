#include "import/postscript/CDV_PostscriptParser_Gradient.h"

#include "geometry/CDV_Matrix3x3.h"
#include "import/postscript/CDV_PostscriptVM_DictPattern.h"
#include "import/postscript/CDV_PostscriptVM_GState.h"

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
    if (type != 2 && type != 3)
        return true;
    m_nKind = type;
    CDV_PostscriptVM_Object* space = shading->m_pColorSpace;
    if (!space)
        return true;
    if (space->m_nKind == kPostscriptKindArray)
        m_pColorState->SetColorArray(static_cast<CDV_PostscriptVM_Object_Array*>(space));
    else
        m_pColorState->SetColorSpace(space->GetText());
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
    return true;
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
