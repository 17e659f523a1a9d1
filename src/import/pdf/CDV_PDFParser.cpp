#include "import/pdf/CDV_PDFParser.h"

#include <podofo/podofo.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "foundation/CDV_Color.h"
#include "foundation/CDV_NumberText.h"
#include "import/pdf/CDV_PDFParser_ColorSpace.h"
#include "import/pdf/CDV_PDFParser_Text.h"
#include "import/pdf/internal/CDV_PDFParser_ColorState.h"
#include "import/pdf/internal/CDV_PDFParser_Image.h"
#include "import/pdf/internal/CDV_PDFParser_Resources.h"
#include "import/pdf/internal/CDV_PdfContentScanner.h"
#include "import/pdf/internal/CDV_PdfAnnotationLooks.h"
#include "import/pdf/internal/CDV_PdfCryptoScope.h"
#include "import/pdf/internal/CDV_PdfInlineImage.h"
#include "import/pdf/internal/CDV_PdfRepair.h"
#include "import/pdf/internal/CDV_PdfStreams.h"

using namespace PoDoFo;

namespace {

// Checks the deadline and the cancel flag once every so many operators.
constexpr uint64_t kClockEvery = 1024;
// Operands kept on one stream's stack.
constexpr size_t kMaxOperands = 65536;

[[noreturn]] void RaiseType()
{
  PODOFO_RAISE_ERROR(ePdfError_InvalidDataType);
}

constexpr int kNotAnOperator = -2;
constexpr int kSomeOperands = -1;

// The operands an operator takes, as viewers count them: kSomeOperands for the colour operators,
// which take as many as their space has, kNotAnOperator for a keyword that is no operator.
int OperandsTaken(std::string_view keyword)
{
  static const std::unordered_map<std::string_view, int> taken = [] {
    const std::pair<int, std::string_view> groups[] = {
        {0, "B B* BI BT BX EI EMC ET EX F ID Q S T* W W* b b* f f* h n q s"},
        {1, "' BMC CS Do G J M MP TJ TL Tc Tj Tr Ts Tw Tz cs g gs i j ri sh w"},
        {2, "BDC DP TD Td Tf d d0 l m"},
        {3, "\" RG rg"},
        {4, "K k re v y"},
        {6, "Tm c cm d1"},
        {kSomeOperands, "SC SCN sc scn"},
    };
    std::unordered_map<std::string_view, int> map;
    for (const auto& [count, names] : groups)
      for (size_t at = 0; at < names.size();)
      {
        const size_t end = std::min(names.find(' ', at), names.size());
        map.emplace(names.substr(at, end - at), count);
        at = end + 1;
      }
    return map;
  }();
  const auto it = taken.find(keyword);
  return it == taken.end() ? kNotAnOperator : it->second;
}

// Operand access for one operator: the last operand is taken first.
struct Operands
{
  PdfOperandStack& s;

  bool Has(size_t n) const { return s.size() >= n; }
  double Real()
  {
    const PdfVariant& v = s.back();
    if (!IsPdfNumber(v))
      RaiseType();
    const double d = PdfReal(v);
    s.pop_back();
    return d;
  }
  int64_t Whole()
  {
    const PdfVariant& v = s.back();
    if (!IsPdfNumber(v))
      RaiseType();
    const int64_t n = PdfWhole(v);
    s.pop_back();
    return n;
  }
  // The name on top (not popped), or null when the top is no name.
  const PdfName* TopName() const { return s.empty() || !s.back().IsName() ? nullptr : &s.back().GetName(); }
};

// The page's content streams, decoded and joined with a blank between them.
bool DecodeContents(PdfPageInterpreter& in, PdfObject* contents, std::string& out)
{
  out.clear();
  PdfVecObjects* objects = in.GetObjects();
  contents = ResolvePdfObject(contents, objects);
  if (!contents)
    return true;
  std::vector<PdfObject*> parts;
  if (contents->IsArray())
  {
    for (PdfObject& item : contents->GetArray())
      if (PdfObject* part = ResolvePdfObject(&item, objects))
        parts.push_back(part);
  }
  else
    parts.push_back(contents);
  for (PdfObject* part : parts)
  {
    if (!part->HasStream())
      continue;
    // A stream that fails halfway (a flate bomb, a broken filter) still draws what decoded.
    std::string piece;
    const bool whole = DecodePdfStream(part, piece, in.m_limits.m_nMaxStreamBytes, &in, true);
    out += piece;
    out += '\n';
    if (!whole)
      return false;
  }
  return true;
}

void ReportDeviceColor(PdfPageInterpreter& in, int which, double r, double g, double b)
{
  ReportPdfColor(in, which, r, g, b);
}

// Do: image or form.
void RunXObject(PdfPageInterpreter& in, PdfOperandStack& stack)
{
  PdfVecObjects* objects = in.GetObjects();
  PdfObject* dictionary = nullptr;
  if (!stack.empty() && stack.back().IsName())
  {
    const std::string name = stack.back().GetName().GetName();
    stack.pop_back();
    PdfObject* entry = in.m_pResources->FindXObject(name, objects);
    if (!entry)
      return;
    if (!entry->IsReference())
      return;  // a direct entry is no XObject: skipped
    dictionary = ResolvePdfObject(entry, objects);
  }
  else if (!stack.empty())
    stack.pop_back();
  if (!dictionary || !dictionary->IsDictionary())
    return;
  // An XObject of a hidden layer draws nothing.
  if (in.m_optionalContent.IsHidden(PdfDictKey(dictionary, "OC"), objects))
    return;
  const PdfObject* subtype = dictionary->GetDictionary().GetKey(PdfName("Subtype"));
  if (!subtype || !subtype->IsName())
    return;
  const std::string kind = subtype->GetName().GetName();
  if (kind == "Image")
  {
    CDV_PDFParser_Image image(&in);
    if (!image.Parse(dictionary, dictionary, objects, false))
      ++in.m_nUnreadPictures;
  }
  else if (kind == "Form")
  {
    if (!in.EnterNested(dictionary))
      return;
    ++in.m_nFormDepth;
    try
    {
      RunPdfFormXObject(in, dictionary);
    }
    catch (...)
    {
      --in.m_nFormDepth;
      in.LeaveNested(dictionary);
      throw;
    }
    --in.m_nFormDepth;
    in.LeaveNested(dictionary);
  }
}

// BMC, BDC and EMC: the marked content open, and whether it belongs to a hidden layer
// ("/OC /name BDC" with a name of the Properties resources: a list written in the content
// cannot refer to a layer).
void RunMarkedContent(PdfPageInterpreter& in, const std::string& op, PdfOperandStack& stack)
{
  if (op == "EMC")
  {
    if (!in.m_vecMarkedContent.empty())
    {
      in.m_nHiddenMarks -= in.m_vecMarkedContent.back() ? 1 : 0;
      in.m_vecMarkedContent.pop_back();
    }
    return;
  }
  bool hidden = false;
  if (op == "BDC" && stack.size() >= 2)
  {
    const PdfVariant properties = stack.back();
    stack.pop_back();
    const bool optional = stack.back().IsName() && stack.back().GetName().GetName() == "OC";
    if (optional && properties.IsName())
      hidden = in.m_optionalContent.IsHidden(
          in.m_pResources->FindProperties(properties.GetName().GetName(), in.GetObjects()), in.GetObjects());
  }
  if (!stack.empty())
    stack.pop_back();
  in.m_vecMarkedContent.push_back(hidden);
  in.m_nHiddenMarks += hidden ? 1 : 0;
}

// The operators that paint (paths, shadings, XObjects, text): within a hidden layer a path is
// let go (a clip it sets still applies), and text is laid out unpainted.
bool PaintsPath(const std::string& op)
{
  return op == "S" || op == "s" || op == "f" || op == "F" || op == "f*" || op == "B" || op == "B*" || op == "b" ||
         op == "b*";
}

bool ShowsText(const std::string& op)
{
  return op == "Tj" || op == "TJ" || op == "'" || op == "\"";
}

// Runs one operator; false when the content stream must end (a failed ExtGState).
bool RunOperator(PdfPageInterpreter& in, const char* keyword, PdfOperandStack& stack, const PdfOffsetRecord& off)
{
  const PdfInterpreterSink& k = in.m_sink;
  void* u = k.m_pUser;
  Operands o{stack};
  const std::string op(keyword);
  const double dx = off.m_dX, dy = off.m_dY;
  double* cp = in.m_currentPoint;

  if (op == "BMC" || op == "BDC" || op == "EMC")
  {
    RunMarkedContent(in, op, stack);
    return true;
  }
  KeepPdfLooseText(in, op);
  if (in.m_nHiddenMarks > 0)
  {
    if (PaintsPath(op) || op == "n")
    {
      if (k.OnDiscardPath)
        k.OnDiscardPath(u);
      else if (k.OnEndPath)
        k.OnEndPath(u);
      return true;
    }
    if (op == "sh" || op == "Do")
    {
      if (!stack.empty())
        stack.pop_back();
      return true;
    }
    if (ShowsText(op) && !in.m_vecTextStates.empty())
    {
      // Render mode 3: the glyphs advance the text position and are neither filled, stroked
      // nor added to the clip.
      PdfTextState* text = in.m_vecTextStates.back();
      const int64_t mode = text->m_nRenderMode;
      text->m_nRenderMode = 3;
      try
      {
        RunPdfTextOperator(in, op, stack);
      }
      catch (const PdfError&)
      {
      }
      text->m_nRenderMode = mode;
      return true;
    }
  }

  if (op == "l" || op == "m")
  {
    if (!o.Has(2))
      return true;
    const double y = o.Real() + dy, x = o.Real() + dx;
    cp[0] = x, cp[1] = y;
    if (op == "l" ? k.OnLineTo != nullptr : k.OnMoveTo != nullptr)
      (op == "l" ? k.OnLineTo : k.OnMoveTo)(u, x, y);
  }
  else if (op == "c")
  {
    if (!o.Has(6))
      return true;
    const double y3 = o.Real() + dy, x3 = o.Real() + dx, y2 = o.Real() + dy, x2 = o.Real() + dx;
    const double y1 = o.Real() + dy, x1 = o.Real() + dx;
    if (k.OnCurveTo)
      k.OnCurveTo(u, x1, y1, x2, y2, x3, y3);
    cp[0] = x3, cp[1] = y3;
  }
  else if (op == "v")
  {
    if (!o.Has(4))
      return true;
    const double y3 = o.Real() + dy, x3 = o.Real() + dx, y2 = o.Real() + dy, x2 = o.Real() + dx;
    if (k.OnCurveTo)
      k.OnCurveTo(u, cp[0], cp[1], x2, y2, x3, y3);
    cp[0] = x3, cp[1] = y3;
  }
  else if (op == "y")
  {
    if (!o.Has(4))
      return true;
    const double y3 = o.Real() + dy, x3 = o.Real() + dx, y1 = o.Real() + dy, x1 = o.Real() + dx;
    if (k.OnCurveTo)
      k.OnCurveTo(u, x1, y1, x3, y3, x3, y3);
    cp[0] = x3, cp[1] = y3;
  }
  else if (op == "re")
  {
    if (!o.Has(4))
      return true;
    const double h = o.Real(), w = o.Real(), y = o.Real() + dy, x = o.Real() + dx;
    cp[0] = x, cp[1] = y;
    if (k.OnRectangle)
      k.OnRectangle(u, x, y, w, h);
  }
  else if (op == "S")
  {
    if (k.OnStroke)
      k.OnStroke(u);
  }
  else if (op == "s")
  {
    if (k.OnClosePath)
      k.OnClosePath(u);
    if (k.OnStroke)
      k.OnStroke(u);
  }
  else if (op == "f" || op == "F" || op == "f*")
  {
    if (k.OnFill)
      k.OnFill(u, op == "f*" ? 1 : 0);
  }
  else if (op == "B" || op == "B*")
  {
    if (k.OnFillStroke)
      k.OnFillStroke(u, op == "B*" ? 1 : 0);
  }
  else if (op == "b" || op == "b*")
  {
    if (k.OnCloseFillStroke)
      k.OnCloseFillStroke(u, op == "b*" ? 1 : 0);
  }
  else if (op == "n")
  {
    if (k.OnEndPath)
      k.OnEndPath(u);
  }
  else if (op == "h")
  {
    if (k.OnClosePath)
      k.OnClosePath(u);
  }
  else if (op == "d")
  {
    if (!o.Has(2))
      return true;
    o.Whole();  // the phase
    if (!stack.back().IsArray())
      RaiseType();
    std::vector<int64_t> lengths;
    for (const PdfObject& item : stack.back().GetArray())
    {
      if (!IsPdfNumber(item))
        RaiseType();
      lengths.push_back(PdfWhole(item));
    }
    stack.pop_back();
    if (k.OnDash)
      k.OnDash(u, lengths.data(), static_cast<int64_t>(lengths.size()));
  }
  else if (op == "w")
  {
    if (!o.Has(1))
      return true;
    const double w = o.Real();
    if (k.OnLineWidth)
      k.OnLineWidth(u, w);
  }
  else if (op == "RG" || op == "rg" || op == "G" || op == "g" || op == "K" || op == "k")
  {
    const char c = op[0];
    const size_t n = (c == 'R' || c == 'r') ? 3 : (c == 'G' || c == 'g') ? 1 : 4;
    if (!o.Has(n))
      return true;
    double r = 0, g = 0, b = 0;
    if (n == 3)
      b = o.Real(), g = o.Real(), r = o.Real();
    else if (n == 1)
      r = g = b = o.Real();
    else
    {
      const double kk = o.Real(), yy = o.Real(), mm = o.Real(), cc = o.Real();
      CDV_Color::CmykToRgb(cc, mm, yy, kk, r, g, b);
    }
    ReportDeviceColor(in, std::isupper(static_cast<unsigned char>(c)) ? 1 : 2, r, g, b);
  }
  else if (op == "CS" || op == "cs")
  {
    if (!o.Has(1))
      return true;
    if (!stack.back().IsName())
      RaiseType();
    const std::string name = stack.back().GetName().GetName();
    stack.pop_back();
    const int which = op == "CS" ? 1 : 2;
    auto* space = new CDV_PDFParser_ColorSpace(&in, which);
    try
    {
      space->ParseNamed(name, in.GetObjects(), off.m_pForm ? GetPdfFormColorSpaces(off.m_pForm) : nullptr);
    }
    catch (const PdfError&)
    {
      // A broken colour space is used with what was read.
    }
    CDV_PDFParser_ColorState* state = in.m_pColorStates->Current();
    if (which == 1)
      state->SetStrokeSpace(space, false);
    else
      state->SetFillSpace(space, false);
  }
  else if (op == "SC" || op == "sc" || op == "SCN" || op == "scn")
  {
    const int which = std::isupper(static_cast<unsigned char>(op[0])) ? 1 : 2;
    CDV_PDFParser_ColorState* state = in.m_pColorStates->Current();
    CDV_PDFParser_ColorSpace* space = which == 1 ? state->m_pStrokeSpace : state->m_pFillSpace;
    if (!space || stack.empty())
      return true;
    if (op.size() == 2)
      space->SetColor(stack);
    else if (space->m_nFamily == kPdfFamilySpecial && space->m_nSpecialKind == 3)
    {
      // A Separation: the full-tint colour scaled by the tint on top.
      if (!IsPdfNumber(stack.back()))
        return true;
      double t = PdfReal(stack.back());
      t = std::clamp(t, 0.0, 1.0);
      double c = 0, m = 0, y = 0, kk = 0;
      space->m_color.GetCMYK(c, m, y, kk);
      double r = 0, g = 0, b = 0;
      if (space->m_nDeviceKind == 3 || space->m_color.nColorMode == kDV_ColorModelCMYK)
        CDV_Color::CmykToRgb(c * t, m * t, y * t, kk * t, r, g, b);
      else
      {
        space->m_color.GetRGB(r, g, b, 0);
        r = 1 - (1 - r) * t, g = 1 - (1 - g) * t, b = 1 - (1 - b) * t;
      }
      ReportDeviceColor(in, which, r, g, b);
    }
    else
      space->SetColorN(stack, in.GetObjects());
  }
  else if (op == "cm")
  {
    if (!o.Has(6))
      return true;
    const double f = o.Real(), e = o.Real(), d = o.Real(), c = o.Real(), b = o.Real(), a = o.Real();
    if (k.OnConcatMatrix)
      k.OnConcatMatrix(u, a, b, c, d, e, f);
  }
  else if (op == "q")
  {
    in.m_pColorStates->Save();
    ++in.m_nOpenSaves;
    if (k.OnSaveState)
      k.OnSaveState(u);
  }
  else if (op == "Q")
  {
    // A stream restores only what it saved itself: a stray Q ends it, as viewers end it, and
    // leaves the state of the page or form that drew it alone.
    if (in.m_vecFrames.empty() || in.m_nOpenSaves <= in.m_vecFrames.back()->m_nSavesBefore)
      return false;
    --in.m_nOpenSaves;
    in.m_pColorStates->Restore();
    if (k.OnRestoreState)
      k.OnRestoreState(u);
  }
  else if (op == "BX" || op == "EX")
  {
    if (op == "BX" ? k.OnBeginCompat != nullptr : k.OnEndCompat != nullptr)
      (op == "BX" ? k.OnBeginCompat : k.OnEndCompat)(u);
  }
  else if (op == "i")
  {
    if (o.Has(1))
      o.Real();
  }
  else if (op == "sh")
  {
    if (!o.Has(1))
      return true;
    PdfObject* shading = nullptr;
    if (const PdfName* name = o.TopName())
    {
      // A shading by reference or written into the resources, as viewers read both.
      if (PdfObject* entry = in.m_pResources->FindShading(name->GetName(), in.GetObjects()))
        shading = ResolvePdfObject(entry, in.GetObjects());
    }
    stack.pop_back();
    if (shading && shading->IsDictionary() && in.EnterNested(nullptr))
    {
      try
      {
        PaintPdfShading(in, shading);
      }
      catch (const PdfError&)
      {
        // A shading that cannot be read is skipped.
      }
      in.LeaveNested(nullptr);
    }
  }
  else if (op == "ri")
  {
    if (o.Has(1))
      stack.pop_back();
  }
  else if (op == "gs")
  {
    const PdfName* name = o.TopName();
    if (!name)
      return true;
    // An ExtGState by reference or written into the resources, as viewers read both.
    PdfObject* entry = in.m_pResources->FindExtGState(name->GetName(), in.GetObjects());
    PdfObject* dictionary = entry ? ResolvePdfObject(entry, in.GetObjects()) : nullptr;
    if (!dictionary || !dictionary->IsDictionary())
      return true;
    bool applied = false;
    try
    {
      applied = ApplyPdfExtGState(in, dictionary);
    }
    catch (const PdfError&)
    {
      applied = false;
    }
    if (!applied)
      return false;
  }
  else if (op == "Do")
  {
    in.m_pColorStates->Save();
    ++in.m_nXObjectDepth;
    try
    {
      RunXObject(in, stack);
    }
    catch (const PdfError&)
    {
      // A broken XObject (an unsupported filter, a wrong-typed entry) is skipped.
    }
    in.m_pColorStates->Restore();
    --in.m_nXObjectDepth;
  }
  else if (op == "W" || op == "W*")
  {
    if (k.OnClip)
      k.OnClip(u);
  }
  else if (op == "J" || op == "j")
  {
    if (!o.Has(1))
      return true;
    const int64_t v = o.Whole();
    if (op == "J" ? k.OnLineCap != nullptr : k.OnLineJoin != nullptr)
      (op == "J" ? k.OnLineCap : k.OnLineJoin)(u, v);
  }
  else if (op == "M")
  {
    if (!o.Has(1))
      return true;
    const double v = o.Real();
    if (k.OnMiterLimit)
      k.OnMiterLimit(u, v);
  }
  else
  {
    try
    {
      RunPdfTextOperator(in, op, stack);
    }
    catch (const PdfError&)
    {
      // A font or string that cannot be read is skipped.
    }
  }
  return true;
}

}  // namespace

PdfPageInterpreter::PdfPageInterpreter()
    : m_pColorStates(new CDV_PDFParser_ColorStateStack(this)), m_pResources(new CDV_PDFParser_Resources(this))
{
}

PdfVecObjects* PdfPageInterpreter::GetObjects()
{
  return m_pDocument ? &m_pDocument->GetObjects() : nullptr;
}

PdfPageInterpreter::~PdfPageInterpreter()
{
  for (PdfContentFrame* frame : m_vecFrames)
    delete frame;
  FreePdfTextRecords(*this);
  delete m_pResources;
  delete m_pColorStates;
}

bool PdfPageInterpreter::MayGoOn()
{
  if (m_bStopped)
    return false;
  if (m_nOperatorCount >= m_limits.m_nMaxOperators || m_nDecodedBytes > m_limits.m_nMaxPageBytes)
    m_bStopped = true;
  else if (m_nTokenCount % kClockEvery == 0)
  {
    if (m_limits.m_pCancel && m_limits.m_pCancel->load())
      m_bStopped = true;
    else if (std::chrono::steady_clock::now() > m_deadline)
      m_bStopped = true;
  }
  return !m_bStopped;
}

bool PdfPageInterpreter::ChargeDecodedBytes(uint64_t bytes)
{
  m_nDecodedBytes += bytes;
  return m_nDecodedBytes <= m_limits.m_nMaxPageBytes;
}

bool PdfPageInterpreter::EnterNested(const PdfObject* object)
{
  if (m_nNestingDepth >= m_limits.m_nMaxDepth || m_bStopped)
    return false;
  if (object && !m_setInProgress.insert(object).second)
    return false;
  ++m_nNestingDepth;
  return true;
}

void PdfPageInterpreter::LeaveNested(const PdfObject* object)
{
  if (object)
    m_setInProgress.erase(object);
  if (m_nNestingDepth > 0)
    --m_nNestingDepth;
}

void ReportPdfColor(PdfPageInterpreter& in, int which, double r, double g, double b)
{
  if (in.InTextObject() && TakePdfTextColor(in, which, r, g, b))
    return;
  auto report = which == 1 ? in.m_sink.OnStrokeColor : which == 2 ? in.m_sink.OnFillColor : nullptr;
  if (report)
    report(in.m_sink.m_pUser, r, g, b);
}

namespace {

// After ID: the inline image of the operands' dictionary is drawn (unless it is of a hidden
// layer), and the scanner goes on after its EI.
void RunInlineImage(PdfPageInterpreter& in, CDV_PdfContentScanner& scanner, PdfOperandStack& operands)
{
  size_t length = 0;
  const char* bytes = scanner.InlineImageBytes(length);
  size_t used = 0;
  try
  {
    const PdfDictionary dictionary = ReadPdfInlineImageDictionary(operands);
    used = MeasurePdfInlineImage(in, dictionary, bytes, length);
    if (in.m_nHiddenMarks == 0 && !DrawPdfInlineImage(in, dictionary, bytes, used))
      ++in.m_nUnreadPictures;
  }
  catch (const PdfError&)
  {
    // A picture that cannot be read is left out; the content goes on after it.
    ++in.m_nUnreadPictures;
    if (used == 0)
      used = FindPdfInlineImageEnd(bytes, length, 0, false);
  }
  operands.clear();
  scanner.EndInlineImage(used);
}

// Runs the tokens of one content stream, from the library's tokenizer or from our own scanner.
template <typename Reader>
bool RunContentTokens(PdfPageInterpreter& in, Reader& reader, PdfContentsTokenizer* tokenizer,
                      const PdfOffsetRecord& offsets)
{
  auto* frame = new PdfContentFrame();
  frame->m_pTokenizer = tokenizer;
  frame->m_nSavesBefore = in.m_nOpenSaves;
  frame->m_nTextObjectsBefore = in.m_vecTextStates.size();
  in.m_vecFrames.push_back(frame);
  const PdfInterpreterSink& sink = in.m_sink;
  if (!offsets.m_bPage && sink.OnBeginStream)
    sink.OnBeginStream(sink.m_pUser);
  // A stream keeps its state to itself, as viewers draw it: the text objects it leaves open end,
  // the states it leaves saved are restored and its unfinished path goes, whatever ended it.
  struct FrameRelease
  {
    PdfPageInterpreter& in;
    PdfContentFrame* frame;
    bool page;
    ~FrameRelease()
    {
      const PdfInterpreterSink& k = in.m_sink;
      if (in.m_vecTextStates.size() > frame->m_nTextObjectsBefore)
        ClosePdfLooseText(in);
      while (in.m_vecTextStates.size() > frame->m_nTextObjectsBefore)
      {
        delete in.m_vecTextStates.back();
        in.m_vecTextStates.pop_back();
        if (k.OnEndText)
          k.OnEndText(k.m_pUser);
      }
      if (!page && k.OnEndStream)
        k.OnEndStream(k.m_pUser);
      for (; in.m_nOpenSaves > frame->m_nSavesBefore; --in.m_nOpenSaves)
      {
        in.m_pColorStates->Restore();
        if (k.OnRestoreState)
          k.OnRestoreState(k.m_pUser);
      }
      auto it = std::find(in.m_vecFrames.begin(), in.m_vecFrames.end(), frame);
      if (it != in.m_vecFrames.end())
        in.m_vecFrames.erase(it);
      delete frame;
    }
  } release{in, frame, offsets.m_bPage};
  // Marked content a stream leaves open ends with it.
  struct MarkedContentEnd
  {
    PdfPageInterpreter& in;
    size_t open;
    ~MarkedContentEnd()
    {
      while (in.m_vecMarkedContent.size() > open)
      {
        in.m_nHiddenMarks -= in.m_vecMarkedContent.back() ? 1 : 0;
        in.m_vecMarkedContent.pop_back();
      }
    }
  } markedEnd{in, in.m_vecMarkedContent.size()};

  EPdfContentsType type;
  const char* keyword = nullptr;
  PdfVariant variant;
  while (in.MayGoOn() && reader.ReadNext(type, keyword, variant))
  {
    ++in.m_nTokenCount;
    if (type == ePdfContentsType_Variant)
    {
      // Operands no operator takes pile up: the oldest go past the limit.
      if (frame->m_Operands.size() >= kMaxOperands)
        frame->m_Operands.pop_front();
      frame->m_Operands.push_back(variant);
    }
    else if (type == ePdfContentsType_Keyword)
    {
      ++in.m_nOperatorCount;
      const int taken = OperandsTaken(keyword);
      if constexpr (std::is_same_v<Reader, CDV_PdfContentScanner>)
      {
        // The rest of a number written with an exponent ("e2" of "6.0e2") is an unknown
        // operator to viewers, which drop the operands gathered so far at one.
        if (taken == kNotAnOperator && reader.KeywordEndsNumber())
        {
          frame->m_Operands.clear();
          continue;
        }
        // An inline image: BI, its dictionary's pairs as operands, ID, its data, EI.
        if (std::strcmp(keyword, "BI") == 0)
        {
          frame->m_Operands.clear();
          continue;
        }
        if (std::strcmp(keyword, "ID") == 0)
        {
          RunInlineImage(in, reader, frame->m_Operands);
          continue;
        }
      }
      // An operator that finds fewer operands than it takes ends the stream, as viewers end it.
      if (taken > 0 && frame->m_Operands.size() < static_cast<size_t>(taken))
        return false;
      if (!RunOperator(in, keyword, frame->m_Operands, offsets))
        return false;
    }
    // The library's tokenizer hands inline image data over as a token, which is dropped.
  }
  return true;
}

}  // namespace

bool RunPdfContentStream(PdfPageInterpreter& in, PdfContentsTokenizer* tokenizer, const PdfOffsetRecord& offsets)
{
  if (!tokenizer)
    return false;
  return RunContentTokens(in, *tokenizer, tokenizer, offsets);
}

bool RunPdfContentBytes(PdfPageInterpreter& in, const std::string& bytes, const PdfOffsetRecord& offsets)
{
  CDV_PdfContentScanner scanner(bytes.data(), bytes.size());
  return RunContentTokens(in, scanner, nullptr, offsets);
}

namespace {

// The PDF library writes its debug and log messages (trailer dictionaries among them) to the
// standard streams unless told not to; an import must not chatter on the program's output.
void QuietPdfLibrary()
{
  static const bool quiet = [] {
    PdfError::EnableDebug(false);
    PdfError::EnableLogging(false);
    return true;
  }();
  (void)quiet;
}

// The box of the four corners of (x0 y0 x1 y1) through the matrix (a b c d e f).
void TransformBox(const double m[6], double box[4])
{
  const double xs[2] = {box[0], box[2]}, ys[2] = {box[1], box[3]};
  double out[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4; ++i)
  {
    const double x = xs[i & 1] * m[0] + ys[i >> 1] * m[2] + m[4];
    const double y = xs[i & 1] * m[1] + ys[i >> 1] * m[3] + m[5];
    out[0] = i ? std::min(out[0], x) : x, out[2] = i ? std::max(out[2], x) : x;
    out[1] = i ? std::min(out[1], y) : y, out[3] = i ? std::max(out[3], y) : y;
  }
  std::copy(out, out + 4, box);
}

// Reads four numbers of an array (false for anything else).
bool ReadNumbers(PdfObject* array, PdfVecObjects* objects, double* out, size_t count)
{
  array = ResolvePdfObject(array, objects);
  if (!array || !array->IsArray() || array->GetArray().size() < count)
    return false;
  for (size_t i = 0; i < count; ++i)
  {
    if (!IsPdfNumber(array->GetArray()[i]))
      return false;
    out[i] = PdfReal(array->GetArray()[i]);
  }
  return true;
}

// The page's annotations as drawn: each one's normal appearance (the stream of its state when
// it has several), a form whose box through its matrix is laid on the annotation's Rect; a text
// field without one gets the look viewers build for it. Hidden annotations and those not to be
// viewed are left out.
void RunAnnotationAppearances(PdfPageInterpreter& in, PdfPage* page)
{
  PdfVecObjects* objects = in.GetObjects();
  PdfObject* annots = ResolvePdfObject(PdfDictKey(page->GetObject(), "Annots"), objects);
  if (!annots || !annots->IsArray())
    return;
  const PdfInterpreterSink& k = in.m_sink;
  for (PdfObject& item : annots->GetArray())
  {
    PdfObject* annot = ResolvePdfObject(&item, objects);
    if (!annot || !annot->IsDictionary() || !in.MayGoOn())
      continue;
    if (PdfObject* flags = ResolvePdfObject(PdfDictKey(annot, "F"), objects); flags && IsPdfNumber(*flags))
      if (PdfWhole(*flags) & (2 | 32))
        continue;
    if (in.m_optionalContent.IsHidden(PdfDictKey(annot, "OC"), objects))
      continue;
    PdfObject* ap = ResolvePdfObject(PdfDictKey(annot, "AP"), objects);
    PdfObject* normal = ap && ap->IsDictionary() ? ResolvePdfObject(PdfDictKey(ap, "N"), objects) : nullptr;
    if (normal && normal->IsDictionary() && !normal->HasStream())
    {
      PdfObject* state = ResolvePdfObject(PdfDictKey(annot, "AS"), objects);
      normal = state && state->IsName()
                   ? ResolvePdfObject(PdfDictKey(normal, state->GetName().GetName().c_str()), objects)
                   : nullptr;
    }
    double rect[4], bbox[4], matrix[6] = {1, 0, 0, 1, 0, 0};
    if (!normal && ReadNumbers(PdfDictKey(annot, "Rect"), objects, rect, 4))
    {
      const double r[4] = {std::min(rect[0], rect[2]), std::min(rect[1], rect[3]), std::max(rect[0], rect[2]),
                           std::max(rect[1], rect[3])};
      RunPdfAnnotationLook(in, annot, r);
      continue;
    }
    if (!normal || !normal->HasStream() || !ReadNumbers(PdfDictKey(annot, "Rect"), objects, rect, 4) ||
        !ReadNumbers(PdfDictKey(normal, "BBox"), objects, bbox, 4))
      continue;
    ReadNumbers(PdfDictKey(normal, "Matrix"), objects, matrix, 6);
    const double r[4] = {std::min(rect[0], rect[2]), std::min(rect[1], rect[3]), std::max(rect[0], rect[2]),
                         std::max(rect[1], rect[3])};
    TransformBox(matrix, bbox);
    const double w = bbox[2] - bbox[0], h = bbox[3] - bbox[1];
    if (!(w > 0) || !(h > 0))
      continue;
    const double sx = (r[2] - r[0]) / w, sy = (r[3] - r[1]) / h;
    if (k.OnSaveState)
      k.OnSaveState(k.m_pUser);
    if (k.OnConcatMatrix)
      k.OnConcatMatrix(k.m_pUser, sx, 0, 0, sy, r[0] - bbox[0] * sx, r[1] - bbox[1] * sy);
    try
    {
      RunPdfFormXObject(in, normal, true);
    }
    catch (const PdfError&)
    {
      // An appearance that cannot be read draws what it drew.
    }
    if (k.OnRestoreState)
      k.OnRestoreState(k.m_pUser);
  }
}

// A page box (MediaBox, CropBox) as viewers read it (smallest x, smallest y, largest x, largest
// y): the page's own or the nearest one above it in the pages tree; a box that is not an array of
// four numbers is passed over (so one written with exponents, which viewers read as more
// elements). False when there is none.
bool InheritedPageBox(PdfObject* page, PdfVecObjects* objects, const char* key, double box[4])
{
  PdfObject* node = page;
  for (int depth = 0; node && node->IsDictionary() && depth < 64; ++depth)
  {
    PdfObject* value = ResolvePdfObject(PdfDictKey(node, key), objects);
    if (value && value->IsArray() && value->GetArray().size() == 4)
    {
      double v[4];
      if (ReadNumbers(value, objects, v, 4))
      {
        box[0] = std::min(v[0], v[2]), box[1] = std::min(v[1], v[3]);
        box[2] = std::max(v[0], v[2]), box[3] = std::max(v[1], v[3]);
        return true;
      }
    }
    node = ResolvePdfObject(PdfDictKey(node, "Parent"), objects);
  }
  return false;
}

// The part of the page viewers show: its CropBox within its MediaBox (US Letter without one),
// the MediaBox without a CropBox or with one that lies outside it.
void VisiblePageBox(PdfObject* page, PdfVecObjects* objects, double box[4])
{
  const double letter[4] = {0, 0, 612, 792};
  if (!InheritedPageBox(page, objects, "MediaBox", box))
    std::copy(letter, letter + 4, box);
  double crop[4];
  if (!InheritedPageBox(page, objects, "CropBox", crop))
    return;
  const double inside[4] = {std::max(box[0], crop[0]), std::max(box[1], crop[1]), std::min(box[2], crop[2]),
                            std::min(box[3], crop[3])};
  if (inside[2] > inside[0] && inside[3] > inside[1])
    std::copy(inside, inside + 4, box);
}

// Runs the selected page of a loaded document.
bool RunPage(PdfPageInterpreter& in, PdfMemDocument& document, int64_t pageIndex)
{
  in.m_pDocument = &document;
  in.m_mapLoadedFonts.clear();
  in.m_vecMarkedContent.clear();
  in.m_nHiddenMarks = 0;
  in.m_nXObjectDepth = 0;
  in.m_nFormDepth = 0;
  in.m_nOpenSaves = 0;
  in.m_nOperatorCount = 0;
  in.m_nTokenCount = 0;
  in.m_nDecodedBytes = 0;
  in.m_bStopped = false;
  in.m_nUnreadPictures = 0;
  in.m_deadline = std::chrono::steady_clock::now() +
                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                      std::chrono::duration<double>(in.m_limits.m_dSeconds));
  bool result = false;
  in.m_nOpenResult = PdfOpenResult::NoSuchPage;
  try
  {
    if (pageIndex < 0 || pageIndex >= document.GetPageCount())
      return false;
    PdfPage* page = document.GetPage(static_cast<int>(pageIndex));
    if (!page)
      return false;
    in.m_nOpenResult = PdfOpenResult::Opened;
    in.m_pPage = page;
    in.m_optionalContent.Load(document.GetCatalog(), &document.GetObjects());
    double box[4];
    VisiblePageBox(page->GetObject(), &document.GetObjects(), box);
    in.m_pageBox[0] = box[0];
    in.m_pageBox[3] = box[1];
    in.m_pageBox[2] = box[2];
    in.m_pageBox[1] = box[3];
    if (in.m_sink.OnPageBox)
      in.m_sink.OnPageBox(in.m_sink.m_pUser, in.m_pageBox);
    in.m_pResources->PushResources(ResolvePdfObject(page->GetResources(), &document.GetObjects()));
    int rotation = page->GetRotation() % 360;
    if (rotation < 0)
      rotation += 360;
    in.m_dRotation = rotation;
    std::string content;
    DecodeContents(in, page->GetContents(), content);
    PdfOffsetRecord offsets;
    offsets.m_bPage = true;
    result = RunPdfContentBytes(in, content, offsets);
    RunAnnotationAppearances(in, page);
  }
  catch (const PdfError& error)
  {
    error.PrintErrorMsg();
    result = false;
  }
  in.m_pPage = nullptr;
  in.m_pDocument = nullptr;
  in.m_mapLoadedFonts.clear();  // they refer to the document
  return result;
}

// Why a document did not load.
PdfOpenResult LoadFailure(const PdfError& error)
{
  return error.GetError() == ePdfError_InvalidPassword ? PdfOpenResult::NeedsPassword : PdfOpenResult::Unreadable;
}

// The offset of "%PDF-" among the first eight bytes, or -1.
int HeaderOffset(const char* bytes, size_t length)
{
  for (size_t i = 0; i < 8 && i + 5 <= length; ++i)
    if (std::memcmp(bytes + i, "%PDF-", 5) == 0)
      return static_cast<int>(i);
  return -1;
}

// The whole file (empty when it cannot be read).
std::string ReadWholeFile(const char* path)
{
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  std::string bytes;
  if (!file)
    return bytes;
  const std::streamoff size = file.tellg();
  if (size <= 0)
    return bytes;
  bytes.resize(static_cast<size_t>(size));
  file.seekg(0);
  file.read(bytes.data(), size);
  bytes.resize(static_cast<size_t>(file.gcount()));
  return bytes;
}

// Whether "%PDF-" is among the first 1024 bytes, where viewers look for it.
bool HasLateHeader(const std::string& bytes)
{
  return bytes.substr(0, 1024).find("%PDF-") != std::string::npos;
}

// The text of an /Encrypt entry's dictionary that starts at `at` (just past the key): inline, or
// the object it refers to up to its endobj; empty when it cannot be found.
std::string EncryptDictionaryText(const std::string& bytes, size_t at)
{
  while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at])))
    ++at;
  if (bytes.compare(at, 2, "<<") == 0)
  {
    int depth = 0;
    for (size_t i = at; i + 1 < bytes.size(); ++i)
    {
      if (bytes.compare(i, 2, "<<") == 0)
        ++depth, ++i;
      else if (bytes.compare(i, 2, ">>") == 0 && --depth == 0)
        return bytes.substr(at, i + 2 - at);
      else if (bytes.compare(i, 2, ">>") == 0)
        ++i;
    }
    return {};
  }
  size_t end = at;
  while (end < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[end])) || bytes[end] == ' '))
    ++end;
  if (end >= bytes.size() || bytes[end] != 'R')
    return {};
  std::string reference = bytes.substr(at, end - at);
  while (!reference.empty() && reference.back() == ' ')
    reference.pop_back();
  for (size_t found = bytes.find(reference + " obj"); found != std::string::npos;
       found = bytes.find(reference + " obj", found + 1))
    if (found == 0 || !std::isdigit(static_cast<unsigned char>(bytes[found - 1])))
    {
      const size_t stop = bytes.find("endobj", found);
      return stop == std::string::npos ? std::string() : bytes.substr(found, stop - found);
    }
  return {};
}

// A copy of the file without its encryption when the encryption covers nothing a page shows:
// streams and strings both by the Identity crypt filter (V 4 or 5, where that is also what no
// StmF or StrF means), as in files encrypted only for their attachments (AuthEvent EFOpen),
// which viewers open without asking for a password. The copy renames the /Encrypt entries
// (same length, so no offset moves); false for any other encryption.
bool WithoutAttachmentEncryption(const std::string& bytes, std::string& copy)
{
  copy.clear();
  std::vector<size_t> keys;
  for (size_t at = bytes.find("/Encrypt"); at != std::string::npos; at = bytes.find("/Encrypt", at + 8))
  {
    const char next = at + 8 < bytes.size() ? bytes[at + 8] : '\0';
    if (!std::isspace(static_cast<unsigned char>(next)) && next != '<')
      continue;  // another name (EncryptMetadata)
    std::string dictionary = EncryptDictionaryText(bytes, at + 8);
    dictionary.erase(
        std::remove_if(dictionary.begin(), dictionary.end(), [](unsigned char c) { return std::isspace(c) != 0; }),
        dictionary.end());
    const bool modern = dictionary.find("/V4") != std::string::npos || dictionary.find("/V5") != std::string::npos;
    const auto identity = [&](const char* key) {
      const size_t k = dictionary.find(key);
      return k == std::string::npos || dictionary.compare(k + std::strlen(key), 9, "/Identity") == 0;
    };
    if (dictionary.empty() || !modern || !identity("/StmF") || !identity("/StrF"))
      return false;
    keys.push_back(at);
  }
  if (keys.empty())
    return false;
  copy = bytes;
  for (const size_t at : keys)
    copy[at + 1] = 'X';
  return true;
}

// Loads the document from `bytes`; when PoDoFo refuses them for any reason but a password, or
// `asItIs` is false (PoDoFo would read it otherwise than viewers), the document as qpdf repairs
// it in memory (`repaired` holds its bytes as long as the document lives); when it asks for a
// password that guards only attachments, the document without that encryption. False, and
// `result` says why, when none of these reads it.
bool LoadWithRepair(PdfMemDocument& document, const std::string& bytes, size_t offset, bool asItIs,
                    std::string& repaired, PdfOpenResult& result)
{
  try
  {
    if (!asItIs)
      PODOFO_RAISE_ERROR(ePdfError_InvalidStream);
    document.LoadFromBuffer(bytes.data() + offset, static_cast<long>(bytes.size() - offset));
    return true;
  }
  catch (const PdfError& error)
  {
    result = LoadFailure(error);
    if (result == PdfOpenResult::NeedsPassword)
    {
      if (!WithoutAttachmentEncryption(bytes, repaired))
        return false;
      try
      {
        document.LoadFromBuffer(repaired.data() + offset, static_cast<long>(repaired.size() - offset));
        return true;
      }
      catch (const PdfError&)
      {
        return false;
      }
    }
  }
  if (!RepairPdfInMemory(bytes, repaired))
    return false;
  try
  {
    document.LoadFromBuffer(repaired.data(), static_cast<long>(repaired.size()));
    return true;
  }
  catch (const PdfError& error)
  {
    result = LoadFailure(error);
    return false;
  }
}

// Loads a file's `bytes` as viewers read them (ReadPdfAsViewers): from its "%PDF-" header, with
// numbers written with exponents read as viewers read them, and through qpdf's repair when
// PoDoFo refuses them or would read a stream's data otherwise. `bytes` and `repaired` must
// outlive the document. False when the header is missing or nothing reads the file.
bool LoadAsViewers(PdfMemDocument& document, std::string& bytes, std::string& repaired, PdfOpenResult& result)
{
  const int offset = HeaderOffset(bytes.data(), bytes.size());
  if (offset < 0 && !HasLateHeader(bytes))
    return false;
  std::string viewer;
  const SDV_PdfViewerReading reading = ReadPdfAsViewers(bytes, viewer);
  if (reading.m_bNumbersRewritten)
    bytes.swap(viewer);
  return LoadWithRepair(document, bytes, offset < 0 ? 0 : static_cast<size_t>(offset), !reading.m_bStreamLengthsWrong,
                        repaired, result);
}

}  // namespace

int CountPdfPages(const char* path)
{
  if (!path)
    return 0;
  try
  {
    QuietPdfLibrary();
    CDV_PdfCryptoScope crypto;
    PdfMemDocument document;
    std::string bytes = ReadWholeFile(path);
    std::string repaired;
    PdfOpenResult result = PdfOpenResult::Unreadable;
    if (!LoadAsViewers(document, bytes, repaired, result))
      return 0;
    // /Count is the file's word: the pages that can really be had count.
    const int count = document.GetPageCount();
    int real = 0;
    try
    {
      for (; real < count; ++real)
        if (!document.GetPage(real))
          break;
    }
    catch (const PdfError&)
    {
      // A broken pages tree (a Kids cycle) ends the count there.
    }
    return real;
  }
  catch (const PdfError&)
  {
    return 0;
  }
}

bool OpenPdfPage(PdfPageInterpreter& in, const char* path, int64_t pageIndex)
{
  in.m_nOpenResult = PdfOpenResult::Unreadable;
  if (!path)
    return false;
  // The bytes and their repaired copy outlive the document, which may read them late.
  std::string bytes = ReadWholeFile(path);
  if (bytes.empty())
    return false;
  std::string repaired;
  QuietPdfLibrary();
  CDV_PdfCryptoScope crypto;
  PdfMemDocument document;
  if (!LoadAsViewers(document, bytes, repaired, in.m_nOpenResult))
    return false;
  return RunPage(in, document, pageIndex);
}

bool OpenPdfPageFromBuffer(PdfPageInterpreter& in, const char* bytes, size_t length, int64_t pageIndex)
{
  in.m_nOpenResult = PdfOpenResult::Unreadable;
  if (!bytes)
    return false;
  std::string data(bytes, length);
  std::string repaired;
  QuietPdfLibrary();
  CDV_PdfCryptoScope crypto;
  PdfMemDocument document;
  if (!LoadAsViewers(document, data, repaired, in.m_nOpenResult))
    return false;
  return RunPage(in, document, pageIndex);
}
