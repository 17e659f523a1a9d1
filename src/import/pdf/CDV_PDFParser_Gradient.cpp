#include "import/pdf/internal/CDV_PDFParser_Gradient.h"

#include <podofo/podofo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "import/pdf/CDV_PDFParser.h"
#include "import/pdf/CDV_PDFParser_ColorSpace.h"
#include "import/pdf/CDV_PDFParser_Function.h"
#include "import/pdf/internal/CDV_PdfRequiredValues.h"
#include "import/pdf/internal/CDV_PdfStreams.h"

using namespace PoDoFo;

namespace {

// Reads at most two elements of an array-valued key (nothing past its end).
template <typename Read>
void ReadPair(PdfObject* value, Read read)
{
  const PdfArray& items = value->GetArray();  // raises for a value that is no array
  for (size_t i = 0; i < 2 && i < items.size(); ++i)
    read(i, items[i]);
}

}  // namespace

// ---------------------------------------------------------------- gradient

CDV_PDFParser_Gradient::CDV_PDFParser_Gradient(PdfPageInterpreter* context)
    : m_pColorSpace(new CDV_PDFParser_ColorSpace(context, 2)), m_pContext(context)
{
}

CDV_PDFParser_Gradient::~CDV_PDFParser_Gradient()
{
  for (CDV_PDFParser_GradientStop* stop : m_vecStops)
    delete stop;
  for (CDV_PDFParser_Function* function : m_vecFunctions)
    delete function;
  delete m_pColorSpace;
}

void CDV_PDFParser_Gradient::AddStop(CDV_PDFParser_GradientStop* stop)
{
  if (stop)
    m_vecStops.push_back(stop);
}

bool CDV_PDFParser_Gradient::Load(PdfObject* shading, PdfVecObjects* objects)
{
  PdfObject* space = PdfDictKey(shading, "ColorSpace");
  if (!space || !m_pColorSpace->Parse(space, objects))
    return false;
  PdfObject* type = PdfDictKey(shading, "ShadingType");
  if (!type)
    return false;
  m_nShadingType = RequirePdfWhole(*type);
  PdfDictKey(shading, "Background");
  if (PdfObject* box = PdfDictKey(shading, "BBox"); box && box->IsArray() && box->GetArray().size() == 4)
    RequirePdfReal(box->GetArray()[0]);
  if (PdfObject* antiAlias = PdfDictKey(shading, "AntiAlias"))
    antiAlias->GetBool();
  if (m_nShadingType == 2)
    return LoadAxial(shading, objects);
  if (m_nShadingType == 3)
    return LoadRadial(shading, objects);
  if (m_nShadingType >= 4 && m_nShadingType <= 7)
    return HasMeshElement(shading);
  return true;
}

bool CDV_PDFParser_Gradient::HasMeshElement(PdfObject* shading) const
{
  // The bits of one vertex (types 4, 5) or of the first patch, 12 or 16 points and 4 colours
  // (types 6, 7), each starting on a byte; a colour is one value with a Function.
  const auto bits = [&](const char* key) {
    PdfObject* value = PdfDictKey(shading, key);
    return value && IsPdfNumber(*value) ? std::clamp<int64_t>(PdfWhole(*value), 0, 32) : 0;
  };
  int64_t components = 1;
  if (!PdfDictKey(shading, "Function"))
  {
    const CDV_PDFParser_ColorSpace& space = *m_pColorSpace;
    components = space.m_nFamily == kPdfFamilyDevice ? (space.m_nDeviceKind == 2   ? 3
                                                        : space.m_nDeviceKind == 3 ? 4
                                                                                   : 1)
                 : space.m_nFamily == kPdfFamilyCIE  ? std::max<int64_t>(1, space.m_nComponents)
                                                     : 1;
  }
  const int64_t flag = m_nShadingType == 5 ? 0 : bits("BitsPerFlag");
  const int64_t coordinate = bits("BitsPerCoordinate"), component = bits("BitsPerComponent");
  const int64_t points = m_nShadingType <= 5 ? 1 : m_nShadingType == 6 ? 12 : 16;
  const int64_t colours = m_nShadingType <= 5 ? 1 : 4;
  const uint64_t element =
      static_cast<uint64_t>(flag + points * 2 * coordinate + colours * components * component + 7) / 8;
  // A triangle takes three vertices (a lattice two rows of its VerticesPerRow), a patch one.
  uint64_t needed = m_nShadingType == 4 ? 3 : 1;
  if (m_nShadingType == 5)
  {
    PdfObject* row = PdfDictKey(shading, "VerticesPerRow");
    needed = 2 * static_cast<uint64_t>(row && IsPdfNumber(*row) ? std::clamp<int64_t>(PdfWhole(*row), 2, 1 << 20) : 2);
  }
  std::string data;
  const uint64_t cap = m_pContext ? m_pContext->m_limits.m_nMaxStreamBytes : (256ull << 20);
  if (element == 0 || !shading->HasStream())
    return false;
  DecodePdfStream(shading, data, std::min<uint64_t>(cap, element * needed), nullptr, true);
  return data.size() >= element * needed;
}

bool CDV_PDFParser_Gradient::LoadAxial(PdfObject* shading, PdfVecObjects* objects)
{
  return LoadCoordinates(shading, objects, m_axial, 4);
}

bool CDV_PDFParser_Gradient::LoadRadial(PdfObject* shading, PdfVecObjects* objects)
{
  return LoadCoordinates(shading, objects, m_radial, 6);
}

bool CDV_PDFParser_Gradient::LoadCoordinates(PdfObject* shading, PdfVecObjects* objects, double* coords, size_t count)
{
  PdfObject* values = PdfDictKey(shading, "Coords");
  if (!values || !values->IsArray() || values->GetArray().size() != count)
    return false;
  for (size_t i = 0; i < count; ++i)
  {
    if (!IsPdfNumber(values->GetArray()[i]))
      return false;
    coords[i] = PdfReal(values->GetArray()[i]);
  }
  if (PdfObject* domain = PdfDictKey(shading, "Domain"))
    ReadPair(domain, [&](size_t i, const PdfVariant& v) { m_domain[i] = RequirePdfReal(v); });
  PdfObject* function = PdfDictKey(shading, "Function");
  if (!function)
    return false;
  // One function, by reference or written in place, or an array of them (one a colour
  // component).
  std::vector<PdfObject*> sources;
  if (PdfObject* target = ResolvePdfObject(function, objects); target && target->IsArray())
  {
    for (PdfObject& item : target->GetArray())
      sources.push_back(ResolvePdfObject(&item, objects));
  }
  else
    sources.push_back(target);
  for (PdfObject* target : sources)
    if (target && target->IsDictionary())
      if (CDV_PDFParser_Function* made = CDV_PDFParser_Function::Create(target, objects, m_pContext))
        m_vecFunctions.push_back(made);
  if (PdfObject* extend = PdfDictKey(shading, "Extend"))
    ReadPair(extend, [](size_t, const PdfVariant& v) { v.GetBool(); });

  std::vector<double> outputs;
  // A stitching function: a stop at each of its bounds, as its pieces meet there.
  bool stitched = false;
  for (CDV_PDFParser_Function* function_ : m_vecFunctions)
  {
    if (!function_ || function_->GetFunctionType() != 3)
      continue;
    stitched = true;
    auto* stitching = static_cast<CDV_PDFParser_FunctionStitching*>(function_);
    for (double bound : stitching->m_vecBounds)
    {
      m_pColorSpace->ResetColor();
      auto* stop = new CDV_PDFParser_GradientStop();
      stop->m_dOffset = bound;
      AddStop(stop);
      outputs.clear();
      stitching->Evaluate(&bound, outputs);
      for (size_t i = 0; i < outputs.size(); ++i)
        m_pColorSpace->SetComponent(static_cast<int64_t>(i), outputs[i]);
      stop->m_nColor = m_pColorSpace->GetARGB();
    }
  }
  if (stitched || m_vecFunctions.empty())
    return true;
  // Other functions over the shading's domain: the two ends when every function is linear in t
  // (an exponential of exponent 1: the gradient holds it exactly), otherwise samples close
  // enough that the gradient's straight runs between them follow the curve. Each function
  // gives the next colour components.
  bool linear = true;
  for (CDV_PDFParser_Function* f : m_vecFunctions)
    linear = linear && f && f->GetFunctionType() == 2 &&
             static_cast<CDV_PDFParser_FunctionExponential*>(f)->m_dN == 1.0;
  const int samples = linear ? 2 : kSampledStops;
  const double t0 = m_domain[0], t1 = m_domain[1];
  for (int i = 0; i < samples; ++i)
  {
    const double offset = static_cast<double>(i) / (samples - 1);
    double t = t0 + (t1 - t0) * offset;
    m_pColorSpace->ResetColor();
    int64_t component = 0;
    for (CDV_PDFParser_Function* f : m_vecFunctions)
    {
      if (!f)
        continue;
      outputs.clear();
      f->Evaluate(&t, outputs);
      for (double v : outputs)
        m_pColorSpace->SetComponent(component++, v);
    }
    auto* stop = new CDV_PDFParser_GradientStop();
    stop->m_dOffset = offset;
    stop->m_nColor = m_pColorSpace->GetARGB();
    AddStop(stop);
  }
  return true;
}

// ---------------------------------------------------------------- tiling pattern

CDV_PDFParser_Pattern::CDV_PDFParser_Pattern(PdfPageInterpreter* context)
    : m_pColorSpace(new CDV_PDFParser_ColorSpace(context, 2)), m_pContext(context)
{
}

CDV_PDFParser_Pattern::~CDV_PDFParser_Pattern()
{
  delete[] m_pMatrix;
  delete[] m_pContent;
  delete m_pColorSpace;
}

void CDV_PDFParser_Pattern::ReadPatternMatrix(PdfObject* pattern)
{
  if (PdfObject* matrix = PdfDictKey(pattern, "Matrix"); matrix && matrix->IsArray() && matrix->GetArray().size() == 6)
  {
    const PdfArray& m = matrix->GetArray();
    bool numbers = true;
    for (size_t i = 0; i < 6; ++i)
      numbers = numbers && IsPdfNumber(m[i]);
    if (numbers)
    {
      delete[] m_pMatrix;
      m_pMatrix = new double[9]{PdfReal(m[0]), PdfReal(m[1]), 0.0, PdfReal(m[2]), PdfReal(m[3]), 0.0,
                                PdfReal(m[4]), PdfReal(m[5]), 1.0};
    }
  }
}

bool CDV_PDFParser_Pattern::Load(PdfObject* pattern, PdfVecObjects* objects)
{
  pattern = ResolvePdfObject(pattern, objects);
  if (!pattern || !pattern->IsDictionary())
    return false;
  m_pObject = pattern;
  PdfObject* value = PdfDictKey(pattern, "PatternType");
  if (!value)
    return false;
  m_nPatternType = RequirePdfWhole(*value);
  if (m_nPatternType == 2)
  {
    ReadPatternMatrix(pattern);
    m_pShading = ResolvePdfObject(PdfDictKey(pattern, "Shading"), objects);
    if (!m_pShading || !m_pShading->IsDictionary() || !PdfDictKey(m_pShading, "ShadingType"))
      m_pShading = nullptr;
    return m_pShading != nullptr;
  }
  if (!(value = PdfDictKey(pattern, "PaintType")))
    return false;
  m_nPaintType = RequirePdfWhole(*value);
  if (!(value = PdfDictKey(pattern, "TilingType")))
    return false;
  m_nTilingType = RequirePdfWhole(*value);
  if (!(value = PdfDictKey(pattern, "BBox")))
    return false;
  const PdfArray& box = value->GetArray();
  if (box.size() == 4)
    for (size_t i = 0; i < 4; ++i)
      m_bbox[i] = RequirePdfReal(box[i]);
  if (!(value = PdfDictKey(pattern, "XStep")))
    return false;
  m_dXStep = RequirePdfReal(*value);
  if (!(value = PdfDictKey(pattern, "YStep")))
    return false;
  m_dYStep = RequirePdfReal(*value);
  if (!(value = PdfDictKey(pattern, "Resources")))
    return false;
  for (const auto& [name, entry] : value->GetDictionary().GetKeys())
    if (name == PdfName("ExtGState") || name == PdfName("ColorSpace"))
      entry->GetDictionary();
  if (!(m_dXStep > 0.0) || !(m_dYStep > 0.0) || !std::isfinite(m_dXStep) || !std::isfinite(m_dYStep))
    return false;
  ReadPatternMatrix(pattern);
  std::string content;
  const uint64_t cap = m_pContext ? m_pContext->m_limits.m_nMaxStreamBytes : (256ull << 20);
  if (!pattern->HasStream() || !DecodePdfStream(pattern, content, cap, m_pContext))
    return false;
  if (content.size() > static_cast<size_t>(INT32_MAX))
    return false;
  m_nContentLength = static_cast<int32_t>(content.size());
  m_pContent = new char[content.size() + 1];
  std::memcpy(m_pContent, content.data(), content.size());
  m_pContent[content.size()] = '\0';
  return true;
}

bool CDV_PDFParser_Pattern::Paint(double x0, double y0, double x1, double y1)
{
  if (!m_pContent || m_nPatternType != 1 || !m_pContext)
    return false;
  if (!(m_dXStep > 0.0) || !(m_dYStep > 0.0))
    return false;
  PdfPageInterpreter& in = *m_pContext;
  if (!in.EnterNested(m_pObject))
    return true;  // a pattern filled with itself, or nested too deep: no more cells
  const std::string content(m_pContent, static_cast<size_t>(m_nContentLength));
  int64_t cells = 0;
  try
  {
    double y = y0;
    do
    {
      double x = x0;
      do
      {
        if (++cells > in.m_limits.m_nMaxPatternCells || !in.MayGoOn())
          break;
        PdfOffsetRecord offsets;
        offsets.m_dX = x;
        offsets.m_dY = y;
        RunPdfContentBytes(in, content, offsets);
        x += m_dXStep;
      } while (x <= x1);
      y += m_dYStep;
    } while (y <= y1 && cells < in.m_limits.m_nMaxPatternCells && in.MayGoOn());
  }
  catch (...)
  {
    in.LeaveNested(m_pObject);
    throw;
  }
  in.LeaveNested(m_pObject);
  return true;
}

// ---------------------------------------------------------------- interpreter hand-over

bool PaintPdfShading(PdfPageInterpreter& interpreter, PdfObject* shading)
{
  PdfVecObjects* objects = interpreter.m_pDocument ? &interpreter.m_pDocument->GetObjects() : nullptr;
  CDV_PDFParser_Gradient gradient(&interpreter);
  if (!gradient.Load(shading, objects))
    return false;
  if (interpreter.m_sink.OnShading)
    interpreter.m_sink.OnShading(interpreter.m_sink.m_pUser, &gradient);
  return true;
}

CDV_PDFParser_Pattern* LoadPdfPattern(PdfPageInterpreter& interpreter, PdfObject* pattern)
{
  PdfVecObjects* objects = interpreter.m_pDocument ? &interpreter.m_pDocument->GetObjects() : nullptr;
  auto* record = new CDV_PDFParser_Pattern(&interpreter);
  try
  {
    if (record->Load(pattern, objects))
      return record;
  }
  catch (const PdfError&)
  {
    // A pattern that cannot be read leaves the fill colour as it was.
  }
  delete record;
  return nullptr;
}

void DeletePdfPattern(CDV_PDFParser_Pattern* pattern)
{
  delete pattern;
}
