/*
 * Keeps the PostScript graphics state and the stack that gsave and grestore work on. Colours of
 * every model are reduced to one RGB triple for stroke and one for fill, and other models are
 * computed from these on reading. Path points are stored after the matrix is applied, while the
 * current point stays in user coordinates so that relative operators can add to it. GSave pushes a
 * Duplicate, which CopyInto fills field by field, so a field left out there is lost at each gsave.
 */
#include "import/postscript/internal/CDV_PostscriptVM_GState.h"

#include "geometry/CDV_Matrix3x3.h"
#include "import/postscript/internal/CDV_PostscriptVM_ColorMath.h"

namespace {

CDV_PostscriptVM_Object* NewReal(double v)
{
  return new CDV_PostscriptVM_Object_Real(v);
}

}  // namespace

// The three arrays are made here and kept until the destructor, which is why other methods use
// them without a null check. SetColorSpace in the body already needs m_ColorArray.
CDV_PostscriptVM_Object_GState::CDV_PostscriptVM_Object_GState()
    : CDV_PostscriptVM_Object(kPostscriptKindGState),
      m_ColorArray(new CDV_PostscriptVM_Object_Array()),
      m_UnderColorRemoval(new CDV_PostscriptVM_Object_Array()),
      m_BlackGeneration(new CDV_PostscriptVM_Object_Array())
{
  SetIdentityMatrix(m_Ctm);
  SetColorSpace("DeviceGray");
}

CDV_PostscriptVM_Object_GState::~CDV_PostscriptVM_Object_GState()
{
  ::Release(m_ColorArray);
  ::Release(m_UnderColorRemoval);
  ::Release(m_BlackGeneration);
  ::Release(m_pPattern);
  ::Release(m_pFont);
}

// The new font is retained before the old one is released, and setting the same font again changes
// no counts.
void CDV_PostscriptVM_Object_GState::SetFont(CDV_PostscriptVM_Object* font)
{
  if (font == m_pFont)
    return;
  if (font)
    font->Retain();
  ::Release(m_pFont);
  m_pFont = font;
}

// The base class only adds a reference in Duplicate. Here a separate state is made, since drawing
// after a gsave must not change the saved state.
CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_GState::Duplicate()
{
  auto* copy = new CDV_PostscriptVM_Object_GState();
  CopyInto(copy);
  return copy;
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_GState::Clone()
{
  return Duplicate();
}

namespace {

// Source and destination must be different arrays, because the destination is emptied first. Both
// callers make sure of that.
void CopyElements(CDV_PostscriptVM_Object_Array* source, CDV_PostscriptVM_Object_Array* destination)
{
  destination->Clear();
  const int64_t n = source->GetLength();
  for (int64_t i = 0; i < n; ++i)
  {
    CDV_PostscriptVM_Object* element = source->GetElement(i);
    // A null element becomes a Null object, so the elements after it keep their indexes.
    destination->AppendElement(element ? element->Duplicate() : new CDV_PostscriptVM_Object_Null());
  }
}

}  // namespace

// Returns the destination, or null when it is not a graphics state. Copying onto itself returns
// early, as CopyElements would empty its own source.
CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_GState::CopyInto(CDV_PostscriptVM_Object* destination)
{
  auto* d = dynamic_cast<CDV_PostscriptVM_Object_GState*>(destination);
  if (!d)
    return nullptr;
  if (d == this)
    return d;
  CopyMatrix(m_Ctm, d->m_Ctm);
  d->m_CurrentPoint[0] = m_CurrentPoint[0];
  d->m_CurrentPoint[1] = m_CurrentPoint[1];
  d->m_SubpathStart[0] = m_SubpathStart[0];
  d->m_SubpathStart[1] = m_SubpathStart[1];
  d->m_LineWidth = m_LineWidth;
  for (int i = 0; i < 3; ++i)
  {
    d->m_StrokeRgb[i] = m_StrokeRgb[i];
    d->m_FillRgb[i] = m_FillRgb[i];
    d->m_IndexedColor[i] = m_IndexedColor[i];
  }
  d->m_ColorantName = m_ColorantName;
  d->m_AlternateSpace = m_AlternateSpace;
  d->m_Tint = m_Tint;
  d->m_LineCap = m_LineCap;
  d->m_LineJoin = m_LineJoin;
  d->m_MiterLimit = m_MiterLimit;
  d->m_bStrokeAdjust = m_bStrokeAdjust;
  d->m_Flatness = m_Flatness;
  CopyElements(m_ColorArray, d->m_ColorArray);
  CopyElements(m_UnderColorRemoval, d->m_UnderColorRemoval);
  CopyElements(m_BlackGeneration, d->m_BlackGeneration);
  // Pattern and font go through their setters, so the copy takes its own references and lets go of
  // what it held before.
  d->SetPattern(m_pPattern);
  m_Path.CopyTo(d->m_Path);
  d->m_Path.SetCompoundCounter(m_Path.GetCompound());
  m_ClipPath.CopyTo(d->m_ClipPath);
  d->m_bHasClip = m_bHasClip;
  d->SetFont(m_pFont);
  // These are copied by plain assignment, with no Retain here and no Release in the destructor,
  // unlike the pattern and the font.
  d->m_pHostClipGroup = m_pHostClipGroup;
  d->m_pHostClipMask = m_pHostClipMask;
  d->m_pHostTargetGroup = m_pHostTargetGroup;
  return d;
}

// There is one pattern for stroke and fill together, so setting a plain colour for either ends it.
// The pointer is cleared so that the destructor does not release it a second time.
void CDV_PostscriptVM_Object_GState::DropPattern()
{
  ::Release(m_pPattern);
  m_pPattern = nullptr;
}

void CDV_PostscriptVM_Object_GState::SetGray(bool fill, double v)
{
  DropPattern();
  double* rgb = Rgb(fill);
  rgb[0] = rgb[1] = rgb[2] = v;
}

// A plain mean of the three components: pure red (1, 0, 0) gives about 0.333, and a grey set by
// SetGray comes back as it was, apart from rounding.
double CDV_PostscriptVM_Object_GState::GetGray(bool fill) const
{
  const double* rgb = Rgb(fill);
  return (rgb[0] + rgb[1] + rgb[2]) / 3.0;
}

void CDV_PostscriptVM_Object_GState::SetRgb(bool fill, double r, double g, double b)
{
  DropPattern();
  double* rgb = Rgb(fill);
  rgb[0] = r;
  rgb[1] = g;
  rgb[2] = b;
}

void CDV_PostscriptVM_Object_GState::GetRgb(bool fill, double& r, double& g, double& b) const
{
  const double* rgb = Rgb(fill);
  r = rgb[0];
  g = rgb[1];
  b = rgb[2];
}

// Only the RGB result is kept. Four values become three, so GetCmyk computes a CMYK colour anew
// and need not return the numbers given here.
void CDV_PostscriptVM_Object_GState::SetCmyk(bool fill, double c, double m, double y, double k)
{
  DropPattern();
  PostscriptCmykToRgb(c, m, y, k, Rgb(fill));
}

void CDV_PostscriptVM_Object_GState::GetCmyk(bool fill, double& c, double& m, double& y, double& k) const
{
  PostscriptRgbToCmyk(Rgb(fill), c, m, y, k);
}

void CDV_PostscriptVM_Object_GState::SetHsb(bool fill, double h, double s, double b)
{
  DropPattern();
  PostscriptHsbToRgb(h, s, b, Rgb(fill));
}

void CDV_PostscriptVM_Object_GState::GetHsb(bool fill, double& h, double& s, double& b) const
{
  PostscriptRgbToHsb(Rgb(fill), h, s, b);
}

void CDV_PostscriptVM_Object_GState::SetPattern(CDV_PostscriptVM_Object* pattern)
{
  if (pattern == m_pPattern)
    return;
  ::Retain(pattern);
  ::Release(m_pPattern);
  m_pPattern = pattern;
}

// Rebuilds the colour array as the space's name followed by values taken from the current state;
// the stored RGB colours do not change. A name not listed below leaves an array with the name
// alone.
void CDV_PostscriptVM_Object_GState::SetColorSpace(const std::string& name)
{
  m_ColorArray->Clear();
  m_ColorArray->AppendElement(new CDV_PostscriptVM_Object_Name(name, false));
  const double red = m_StrokeRgb[0];
  if (name == "DeviceGray" || name == "CIEBasedA")
  {
    m_ColorArray->AppendElement(NewReal(red));
  }
  else if (name == "DeviceRGB" || name == "CIEBasedABC")
  {
    for (double v : m_StrokeRgb)
      m_ColorArray->AppendElement(NewReal(v));
  }
  else if (name == "DeviceCMYK")
  {
    // The stroke colour is the source here, as in the grey and RGB branches.
    double c, m, y, k;
    GetCmyk(false, c, m, y, k);
    for (double v : {c, m, y, k})
      m_ColorArray->AppendElement(NewReal(v));
  }
  else if (name == "CIEBasedDEF" || name == "CIEBasedDEFG")
  {
    // The stroke's red value fills every component: with red at 0.2, CIEBasedDEFG is followed by
    // four times 0.2.
    const int n = name == "CIEBasedDEF" ? 3 : 4;
    for (int i = 0; i < n; ++i)
      m_ColorArray->AppendElement(NewReal(red));
  }
  else if (name == "Indexed")
  {
    for (int64_t v : m_IndexedColor)
      m_ColorArray->AppendElement(new CDV_PostscriptVM_Object_Int(v));
  }
  else if (name == "Separation" || name == "DeviceN")
  {
    m_ColorArray->AppendElement(new CDV_PostscriptVM_Object_Name(m_ColorantName, false));
    m_ColorArray->AppendElement(new CDV_PostscriptVM_Object_Name(m_AlternateSpace, false));
    m_ColorArray->AppendElement(NewReal(m_Tint));
  }
}

// An empty array is refused because element 0 must name the space, and the state's own array
// because copying it onto itself would empty it.
void CDV_PostscriptVM_Object_GState::SetColorArray(CDV_PostscriptVM_Object_Array* array)
{
  if (!array || array->GetLength() < 1 || array == m_ColorArray)
    return;
  CopyElements(array, m_ColorArray);
}

std::string CDV_PostscriptVM_Object_GState::GetColorSpaceName() const
{
  CDV_PostscriptVM_Object* first = m_ColorArray->GetElement(0);
  return first ? first->GetText() : std::string();
}

int64_t CDV_PostscriptVM_Object_GState::GetComponentCount() const
{
  const std::string name = GetColorSpaceName();
  static const std::pair<const char*, int64_t> kCounts[] = {
      {"DeviceGray", 1}, {"DeviceRGB", 3}, {"DeviceCMYK", 4}, {"CIEBasedABC", 3}, {"CIEBasedA", 1},
      {"Pattern", 1},    {"Indexed", 3},   {"Separation", 1}, {"CIEBasedDEF", 3}, {"CIEBasedDEFG", 4},
  };
  // A DeviceN space has a component for each of its colorants' names.
  if (name == "DeviceN")
  {
    // An array at index 1 gives the count, so two colorant names mean 2. SetColorSpace puts a
    // single name there, which gives 1.
    CDV_PostscriptVM_Object* names = m_ColorArray->GetElement(1);
    const int64_t count = names && names->m_nKind == kPostscriptKindArray ? names->GetLength() : 0;
    return count > 0 ? count : 1;
  }
  for (const auto& [space, count] : kCounts)
    if (name == space)
      return count;
  return 1;
}

// The caller owns the new array. Spaces without a branch below get an array of the right length
// whose elements are left as the constructor made them.
CDV_PostscriptVM_Object_Array* CDV_PostscriptVM_Object_GState::GetColorAsArray() const
{
  const int64_t n = GetComponentCount();
  auto* array = new CDV_PostscriptVM_Object_Array(n);
  const std::string name = GetColorSpaceName();
  if (name == "DeviceGray" || name == "CIEBasedA" || name == "Indexed")
  {
    array->SetElement(0, NewReal(m_StrokeRgb[0]));
  }
  else if (name == "DeviceRGB" || name == "CIEBasedABC")
  {
    for (int i = 0; i < 3; ++i)
      array->SetElement(i, NewReal(m_StrokeRgb[i]));
  }
  else if (name == "DeviceCMYK")
  {
    double cmyk[4];
    GetCmyk(false, cmyk[0], cmyk[1], cmyk[2], cmyk[3]);
    for (int i = 0; i < 4; ++i)
      array->SetElement(i, NewReal(cmyk[i]));
  }
  return array;
}

// Reads the array according to the current colour space and sets stroke and fill alike. For spaces
// other than the three device ones, the colours and the pattern stay as they are.
void CDV_PostscriptVM_Object_GState::SetColorFromArray(CDV_PostscriptVM_Object_Array* array)
{
  if (!array)
    return;
  // Missing elements count as 0, so a short array still gives a full colour.
  auto real = [array](int64_t i) {
    CDV_PostscriptVM_Object* e = array->GetElement(i);
    return e ? e->GetReal() : 0.0;
  };
  const std::string name = GetColorSpaceName();
  if (name == "DeviceGray")
  {
    DropPattern();
    const double v = real(0);
    for (int i = 0; i < 3; ++i)
      m_FillRgb[i] = m_StrokeRgb[i] = v;
  }
  else if (name == "DeviceRGB")
  {
    DropPattern();
    for (int i = 0; i < 3; ++i)
      m_FillRgb[i] = m_StrokeRgb[i] = real(i);
  }
  else if (name == "DeviceCMYK")
  {
    DropPattern();
    PostscriptCmykToRgb(real(0), real(1), real(2), real(3), m_FillRgb);
    PostscriptCmykToRgb(real(0), real(1), real(2), real(3), m_StrokeRgb);
  }
}

void CDV_PostscriptVM_Object_GState::Transform(double& x, double& y) const
{
  TransformPoint(m_Ctm, x, y);
}

// Transform changes x and y in place, so the current point must be stored first. With a matrix
// that doubles both axes, MoveTo(10, 5) keeps (10, 5) as the current point and puts (20, 10) in
// the path and in m_SubpathStart.
void CDV_PostscriptVM_Object_GState::MoveTo(double x, double y)
{
  m_CurrentPoint[0] = x;
  m_CurrentPoint[1] = y;
  Transform(x, y);
  m_SubpathStart[0] = x;
  m_SubpathStart[1] = y;
  m_Path.MoveTo(x, y);
}

void CDV_PostscriptVM_Object_GState::LineTo(double x, double y)
{
  m_CurrentPoint[0] = x;
  m_CurrentPoint[1] = y;
  Transform(x, y);
  m_Path.LineTo(x, y);
}

void CDV_PostscriptVM_Object_GState::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
  m_CurrentPoint[0] = x3;
  m_CurrentPoint[1] = y3;
  Transform(x1, y1);
  Transform(x2, y2);
  Transform(x3, y3);
  m_Path.CurveTo(x1, y1, x2, y2, x3, y3);
}

void CDV_PostscriptVM_Object_GState::CurveToFromLast(double x2, double y2, double x3, double y3)
{
  m_CurrentPoint[0] = x3;
  m_CurrentPoint[1] = y3;
  Transform(x2, y2);
  Transform(x3, y3);
  // The first control point is the path's last point, which is already transformed and must not go
  // through Transform again. The second control point is the starting value, in case GetLastPoint
  // sets nothing.
  double x1 = x2, y1 = y2;
  m_Path.GetLastPoint(x1, y1);
  m_Path.CurveTo(x1, y1, x2, y2, x3, y3);
}

void CDV_PostscriptVM_Object_GState::RMoveTo(double dx, double dy)
{
  MoveTo(m_CurrentPoint[0] + dx, m_CurrentPoint[1] + dy);
}

void CDV_PostscriptVM_Object_GState::RLineTo(double dx, double dy)
{
  LineTo(m_CurrentPoint[0] + dx, m_CurrentPoint[1] + dy);
}

// All three offsets count from the same current point, not from each other: at x = 10, offsets 1,
// 2 and 3 give 11, 12 and 13.
void CDV_PostscriptVM_Object_GState::RCurveTo(double dx1, double dy1, double dx2, double dy2, double dx3, double dy3)
{
  const double x = m_CurrentPoint[0], y = m_CurrentPoint[1];
  CurveTo(x + dx1, y + dy1, x + dx2, y + dy2, x + dx3, y + dy3);
}

void CDV_PostscriptVM_Object_GState::ClosePath()
{
  if (!m_Path.GetCurrentSubPath())
    return;
  // The start point is already transformed, so it goes straight to m_Path; the state's own LineTo
  // would apply the matrix twice.
  m_Path.LineTo(m_SubpathStart[0], m_SubpathStart[1]);
  m_Path.CloseSubPath();
}

void CDV_PostscriptVM_Object_GState::NewPath()
{
  m_Path.Clear();
}

// ---------------------------------------------------------------------------------------------

CDV_PostscriptVM_GStateStack::CDV_PostscriptVM_GStateStack()
{
  m_States.push_back(new CDV_PostscriptVM_Object_GState());
  for (int i = 0; i < 4; ++i)
  {
    // m_TransferProcs holds the references. The current ones start as plain aliases, and the
    // destructor releases only the first set.
    m_TransferProcs[i] = new CDV_PostscriptVM_Object_Proc();
    m_CurrentTransferProcs[i] = m_TransferProcs[i];
  }
}

CDV_PostscriptVM_GStateStack::~CDV_PostscriptVM_GStateStack()
{
  PopAllGStates();
  for (auto* proc : m_TransferProcs)
    Release(proc);
}

// The pointer stays the stack's property and is good only until that state is popped. Once
// PopAllGStates has run, the built-in default state answers instead.
CDV_PostscriptVM_Object_GState* CDV_PostscriptVM_GStateStack::GetCurrentGState()
{
  return m_States.empty() ? &m_DefaultState : m_States.back();
}

// A maximum of zero or less means no limit. False leaves the stack unchanged.
bool CDV_PostscriptVM_GStateStack::GSave()
{
  if (m_nMaxDepth > 0 && GetDepth() >= m_nMaxDepth)
    return false;
  m_States.push_back(static_cast<CDV_PostscriptVM_Object_GState*>(GetCurrentGState()->Duplicate()));
  return true;
}

// The bottom state cannot be popped: with two states one goes and the answer is true, with one
// nothing happens and it is false. GRestoreAll stops at the same state.
bool CDV_PostscriptVM_GStateStack::GRestore()
{
  if (m_States.size() < 2)
    return false;
  ::Release(m_States.back());
  m_States.pop_back();
  return true;
}

void CDV_PostscriptVM_GStateStack::GRestoreAll()
{
  while (m_States.size() > 1)
    GRestore();
}

void CDV_PostscriptVM_GStateStack::PopAllGStates()
{
  while (!m_States.empty())
  {
    ::Release(m_States.back());
    m_States.pop_back();
  }
}

// A null array or a missing element reads as 0, so null gives six zeros rather than the identity.
void ArrayToMatrix(CDV_PostscriptVM_Object_Array* array, double matrix[9])
{
  double v[6];
  for (int i = 0; i < 6; ++i)
  {
    CDV_PostscriptVM_Object* e = array ? array->GetElement(i) : nullptr;
    v[i] = e ? e->GetReal() : 0.0;
  }
  SetAffine(matrix, v[0], v[1], v[2], v[3], v[4], v[5]);
}

void MatrixToArray(const double matrix[9], CDV_PostscriptVM_Object_Array* array)
{
  if (!array)
    return;
  // Rows have three entries, and the third of each (indexes 2, 5 and 8) is left out; 6 and 7 are
  // the translation. The identity gives 1 0 0 1 0 0.
  const double v[6] = {matrix[0], matrix[1], matrix[3], matrix[4], matrix[6], matrix[7]};
  // The array is not lengthened: a shorter one takes as many values as it has elements.
  for (int64_t i = 0; i < 6 && i < array->GetLength(); ++i)
    array->SetElement(i, NewReal(v[i]));
}
