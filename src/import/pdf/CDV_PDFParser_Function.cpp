/*
 * Turns PDF function dictionaries into function objects and evaluates them. Create goes through
 * CreateAt, which picks a subclass by FunctionType and calls its Load; a stitching Load calls
 * CreateAt again for its sub-functions, one level deeper. Evaluate then works from the members
 * that Load filled. Calculator programs take a separate path: LoadProgram strips the outer braces
 * and hands the text to the installed runner or to RunPdfCalculator, which parses it into nested
 * items and runs them on a value stack. The installed runner is shared by all callers and guarded
 * by a mutex.
 */
#include "import/pdf/CDV_PDFParser_Function.h"

#include <podofo/podofo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "import/pdf/internal/CDV_PdfStreams.h"

using namespace PoDoFo;

namespace {

// Stitching functions inside stitching functions.
constexpr int kMaxCreateDepth = 16;

// The installed calculator runner; empty for the built-in one.
std::mutex g_runnerMutex;
FDV_PdfCalculatorRunner g_runner;


// Reads pairs of an array into `pairs` (at most kMaxPairs; the surplus is ignored). The number
// of pairs read, or -1 when the key is absent or not an array.
int ReadPairs(PdfObject* array, double pairs[][2])
{
  // An empty array gives 0 and a missing one -1; Load overwrites its counts in the first case and
  // keeps them in the second.
  if (!array || !array->IsArray())
    return -1;
  const PdfArray& items = array->GetArray();
  // Integer division drops an unpaired last number: 5 items give 2 pairs. The cap keeps writes
  // inside the fixed-size m_domain and m_range, so 70 items give 32 pairs, not 35.
  const int count = std::min<int>(static_cast<int>(items.size() / 2), CDV_PDFParser_Function::kMaxPairs);
  for (int i = 0; i < count; ++i)
  {
    pairs[i][0] = PdfReal(items[2 * i]);
    pairs[i][1] = PdfReal(items[2 * i + 1]);
  }
  return count;
}

// ---------------------------------------------------------------- the type-4 calculator

// A PostScript calculator program, parsed into nested procedures.
struct CalcItem
{
  enum Kind
  {
    Number,
    Operator,
    Procedure
  } kind = Number;
  double value = 0.0;
  bool isInteger = false;
  std::string name;
  // Filled for a Procedure only; its items run one depth level below the item that holds them.
  std::vector<CalcItem> body;
};

// A calculator number as a whole number, clamped to the 64-bit range (NaN gives 0).
int64_t Whole(double v)
{
  if (!std::isfinite(v))
    return std::isnan(v) ? 0 : (v > 0 ? INT64_MAX : INT64_MIN);
  // Converting a double outside the int64_t range is undefined in C++, so the clamp must come
  // before the cast. The limit lies a little below 2^63, about 9.223e18, so the few values in
  // between are clamped as well.
  if (v >= 9.2e18)
    return INT64_MAX;
  if (v <= -9.2e18)
    return INT64_MIN;
  return static_cast<int64_t>(v);
}

// One stack entry. A truth value is stored in v as 1.0 or 0.0, and isBool decides whether "not"
// and the bit operators work logically or on whole numbers.
struct CalcValue
{
  double v = 0.0;
  bool isInteger = false;
  bool isBool = false;
};

// Serves one program run: the stack, the operation count and the overflow flag build up across
// nested Run calls and are not reset.
class Calculator
{
public:
  // Takes p by reference, so a nested call leaves it just past its own closing brace and the outer
  // level reads on from there. A closing brace is accepted only below the top level and the end of
  // the text only at the top level, so "1 }" and "{ 1" both fail.
  bool Parse(const char*& p, const char* end, std::vector<CalcItem>& out, int depth)
  {
    if (depth > CDV_PDFParser_FunctionPostscript::kMaxDepth)
      return false;
    while (p < end)
    {
      const char c = *p;
      if (std::isspace(static_cast<unsigned char>(c)) || c == '\0')
      {
        ++p;
        continue;
      }
      if (c == '%')
      {
        while (p < end && *p != '\n' && *p != '\r')
          ++p;
        continue;
      }
      if (c == '{')
      {
        ++p;
        CalcItem item;
        item.kind = CalcItem::Procedure;
        if (!Parse(p, end, item.body, depth + 1))
          return false;
        out.push_back(std::move(item));
        continue;
      }
      if (c == '}')
      {
        if (depth == 0)
          return false;
        ++p;
        return true;
      }
      const char* start = p;
      while (p < end && !std::isspace(static_cast<unsigned char>(*p)) && *p != '{' && *p != '}' && *p != '%')
        ++p;
      std::string token(start, p);
      CalcItem item;
      char* stop = nullptr;
      const double v = std::strtod(token.c_str(), &stop);
      // The whole token must read as a number. Something like "2x" becomes an operator name
      // instead, so it passes Parse and fails only when Run reaches it.
      if (stop && *stop == '\0' && !token.empty())
      {
        item.kind = CalcItem::Number;
        item.value = v;
        item.isInteger = token.find_first_of(".eE") == std::string::npos;
      }
      else
      {
        item.kind = CalcItem::Operator;
        item.name = token;
      }
      out.push_back(std::move(item));
    }
    return depth == 0;
  }

  bool Run(const std::vector<CalcItem>& program, int depth)
  {
    // A body runs one level deeper than its item, just as it was parsed, so a tree that Parse
    // accepted stays within this limit.
    if (depth > CDV_PDFParser_FunctionPostscript::kMaxDepth)
      return false;
    for (size_t i = 0; i < program.size(); ++i)
    {
      // Counts the items visited at every level together. In "{1} if" with a true condition the
      // procedure and the 1 count, while the "if" is skipped uncounted. The 10,000th item still
      // runs; the next one fails the program.
      if (++m_nOperations > CDV_PDFParser_FunctionPostscript::kMaxOperations)
        return false;
      const CalcItem& item = program[i];
      if (item.kind == CalcItem::Number)
      {
        Push({item.value, item.isInteger, false});
        continue;
      }
      // Procedures are not put on the stack. The condition is already there, and the operator is
      // found by looking ahead, so an "if" without a procedure right before it reaches Operator
      // and fails as unknown.
      if (item.kind == CalcItem::Procedure)
      {
        // "{..} if" and "{..} {..} ifelse".
        if (i + 1 < program.size() && program[i + 1].kind == CalcItem::Operator && program[i + 1].name == "if")
        {
          CalcValue cond;
          if (!Pop(cond))
            return false;
          ++i;
          if (cond.v != 0.0 && !Run(item.body, depth + 1))
            return false;
          continue;
        }
        if (i + 2 < program.size() && program[i + 1].kind == CalcItem::Procedure &&
            program[i + 2].kind == CalcItem::Operator && program[i + 2].name == "ifelse")
        {
          CalcValue cond;
          if (!Pop(cond))
            return false;
          const std::vector<CalcItem>& chosen = cond.v != 0.0 ? item.body : program[i + 1].body;
          // Steps over the second procedure and the "ifelse"; the loop's own increment then moves
          // to the item after them.
          i += 2;
          if (!Run(chosen, depth + 1))
            return false;
          continue;
        }
        // A bare procedure at the top of the program is its body.
        if (!Run(item.body, depth + 1))
          return false;
        continue;
      }
      if (!Operator(item.name))
        return false;
    }
    return true;
  }

  // Bottom first. Public because RunPdfCalculator pushes the operand before Run and reads the
  // results after it.
  std::vector<CalcValue> m_stack;

private:
  static constexpr size_t kMaxStack = 1000;
  int m_nOperations = 0;

  void Push(CalcValue v)
  {
    // Push cannot report failure to its caller. A value beyond the limit is dropped and the flag
    // set, and the program fails at the first operator that finishes with the flag set.
    if (m_stack.size() < kMaxStack)
      m_stack.push_back(v);
    else
      m_bOverflow = true;
  }
  bool Pop(CalcValue& v)
  {
    if (m_stack.empty())
      return false;
    v = m_stack.back();
    m_stack.pop_back();
    return true;
  }
  bool m_bOverflow = false;

  bool Operator(const std::string& op)
  {
    // The top of the stack is the second operand, so b is popped before a: "7 2 sub" gives a = 7,
    // b = 2 and the result 5.
    CalcValue a, b;
    // The integer argument says whether the operator can yield an integer at all; the result is
    // marked as one only if the operands were integers too.
    auto unary = [&](const std::function<double(double)>& f, bool integer) {
      if (!Pop(a))
        return false;
      Push({f(a.v), integer && a.isInteger, false});
      return true;
    };
    auto binary = [&](const std::function<double(double, double)>& f, bool integer) {
      if (!Pop(b) || !Pop(a))
        return false;
      Push({f(a.v, b.v), integer && a.isInteger && b.isInteger, false});
      return true;
    };
    auto compare = [&](const std::function<bool(double, double)>& f) {
      if (!Pop(b) || !Pop(a))
        return false;
      Push({f(a.v, b.v) ? 1.0 : 0.0, false, true});
      return true;
    };
    auto bits = [&](const std::function<int64_t(int64_t, int64_t)>& f) {
      if (!Pop(b) || !Pop(a))
        return false;
      // Only two booleans give a boolean. Since they are held as 0 and 1, the bitwise result is
      // also the logical one: true xor true is 1 ^ 1 = 0. Other operands are cut to whole numbers
      // first, so 6.9 takes part as 6.
      const bool boolean = a.isBool && b.isBool;
      Push({static_cast<double>(f(Whole(a.v), Whole(b.v))), !boolean, boolean});
      return true;
    };
    bool ok = true;
    // Some operators replace inputs outside their domain: sqrt of a negative number gives 0, as do
    // ln and log of zero or less. "round" takes halves upwards, so 2.5 gives 3 and -2.5 gives -2.
    // "sin" and "cos" take degrees.
    if (op == "add")
      ok = binary([](double x, double y) { return x + y; }, true);
    else if (op == "sub")
      ok = binary([](double x, double y) { return x - y; }, true);
    else if (op == "mul")
      ok = binary([](double x, double y) { return x * y; }, true);
    else if (op == "div")
    {
      if (!Pop(b) || !Pop(a) || b.v == 0.0)
        return false;
      Push({a.v / b.v, false, false});
    }
    else if (op == "idiv" || op == "mod")
    {
      // The divisor is tested after truncation because that is the value divided by: "5 0.5 idiv"
      // would divide by 0 and fails here.
      if (!Pop(b) || !Pop(a) || Whole(b.v) == 0)
        return false;
      const int64_t x = Whole(a.v), y = Whole(b.v);
      // The one quotient that does not fit: the smallest number divided by -1.
      const bool overflow = x == INT64_MIN && y == -1;
      // Division truncates towards zero and the remainder takes the sign of the dividend: -5 and 3
      // give -1 for idiv and -2 for mod.
      Push({static_cast<double>(op == "idiv" ? (overflow ? INT64_MAX : x / y) : (overflow ? 0 : x % y)), true, false});
    }
    else if (op == "neg")
      ok = unary([](double x) { return -x; }, true);
    else if (op == "abs")
      ok = unary([](double x) { return std::fabs(x); }, true);
    else if (op == "ceiling")
      ok = unary([](double x) { return std::ceil(x); }, true);
    else if (op == "floor")
      ok = unary([](double x) { return std::floor(x); }, true);
    else if (op == "round")
      ok = unary([](double x) { return std::floor(x + 0.5); }, true);
    else if (op == "truncate")
      ok = unary([](double x) { return std::trunc(x); }, true);
    else if (op == "sqrt")
      ok = unary([](double x) { return std::sqrt(std::max(0.0, x)); }, false);
    else if (op == "sin")
      ok = unary([](double x) { return std::sin(x * M_PI / 180.0); }, false);
    else if (op == "cos")
      ok = unary([](double x) { return std::cos(x * M_PI / 180.0); }, false);
    else if (op == "atan")
    {
      if (!Pop(b) || !Pop(a))
        return false;
      // The deeper operand is the numerator. Negative angles are moved up a full turn, so the
      // result runs from 0 to 360: "-1 0 atan" gives -90, then 270.
      double d = std::atan2(a.v, b.v) * 180.0 / M_PI;
      if (d < 0)
        d += 360.0;
      Push({d, false, false});
    }
    else if (op == "exp")
      ok = binary([](double x, double y) { return std::pow(x, y); }, false);
    else if (op == "ln")
      ok = unary([](double x) { return x > 0 ? std::log(x) : 0.0; }, false);
    else if (op == "log")
      ok = unary([](double x) { return x > 0 ? std::log10(x) : 0.0; }, false);
    else if (op == "cvi")
    {
      if (!Pop(a))
        return false;
      Push({std::trunc(a.v), true, false});
    }
    else if (op == "cvr")
      ok = unary([](double x) { return x; }, false);
    else if (op == "eq")
      ok = compare([](double x, double y) { return x == y; });
    else if (op == "ne")
      ok = compare([](double x, double y) { return x != y; });
    else if (op == "gt")
      ok = compare([](double x, double y) { return x > y; });
    else if (op == "ge")
      ok = compare([](double x, double y) { return x >= y; });
    else if (op == "lt")
      ok = compare([](double x, double y) { return x < y; });
    else if (op == "le")
      ok = compare([](double x, double y) { return x <= y; });
    else if (op == "and")
      ok = bits([](int64_t x, int64_t y) { return x & y; });
    else if (op == "or")
      ok = bits([](int64_t x, int64_t y) { return x | y; });
    else if (op == "xor")
      ok = bits([](int64_t x, int64_t y) { return x ^ y; });
    else if (op == "not")
    {
      if (!Pop(a))
        return false;
      // A boolean is flipped, while a number has all its bits inverted, so 5 becomes -6.
      Push(a.isBool ? CalcValue{a.v != 0.0 ? 0.0 : 1.0, false, true}
                    : CalcValue{static_cast<double>(~Whole(a.v)), true, false});
    }
    else if (op == "bitshift")
      ok = bits([](int64_t x, int64_t s) {
        // Must come first: C++ leaves shifts by 64 or more undefined, and -s would overflow for
        // the smallest number. Positive counts shift left and negative ones right: 1 by 3 gives 8,
        // 8 by -2 gives 2.
        if (s >= 63 || s <= -63)
          return int64_t(0);
        return s >= 0 ? static_cast<int64_t>(static_cast<uint64_t>(x) << s) : x >> -s;
      });
    else if (op == "true" || op == "false")
      Push({op == "true" ? 1.0 : 0.0, false, true});
    else if (op == "pop")
      ok = Pop(a);
    else if (op == "exch")
    {
      if (!Pop(b) || !Pop(a))
        return false;
      Push(b);
      Push(a);
    }
    else if (op == "dup")
    {
      if (m_stack.empty())
        return false;
      Push(m_stack.back());
    }
    else if (op == "copy")
    {
      // Written so that a count that is not a number fails too.
      if (!Pop(a) || !(a.v >= 0 && a.v <= static_cast<double>(m_stack.size())))
        return false;
      // The start is fixed before pushing, because the stack grows in the loop. With 1 5 6 on the
      // stack, "2 copy" has n = 2 and from = 1, and leaves 1 5 6 5 6.
      const size_t n = static_cast<size_t>(a.v), from = m_stack.size() - n;
      for (size_t i = 0; i < n; ++i)
        Push(m_stack[from + i]);
    }
    else if (op == "index")
    {
      // The index counts down from the top, 0 being the top itself, after the index has been
      // popped. With 7 8 9 on the stack, "2 index" reads position 3 - 1 - 2 = 0 and pushes 7.
      if (!Pop(a) || !(a.v >= 0 && a.v < static_cast<double>(m_stack.size())))
        return false;
      Push(m_stack[m_stack.size() - 1 - static_cast<size_t>(a.v)]);
    }
    else if (op == "roll")
    {
      if (!Pop(b) || !Pop(a) || a.v < 0 || a.v > static_cast<double>(m_stack.size()))
        return false;
      const int64_t n = Whole(a.v);
      if (n > 0)
      {
        // Reduces the shift to 0..n-1, turning a downward roll into the equal upward one. On 1 2
        // 3, "3 1 roll" gives 3 1 2; "3 -1 roll" becomes j = 2 and gives 2 3 1.
        int64_t j = Whole(b.v) % n;
        if (j < 0)
          j += n;
        std::rotate(m_stack.end() - n, m_stack.end() - j, m_stack.end());
      }
    }
    else
      return false;  // not a calculator operator
    return ok && !m_bOverflow;
  }
};

}  // namespace

// ---------------------------------------------------------------- base

CDV_PDFParser_Function::~CDV_PDFParser_Function() = default;

bool CDV_PDFParser_Function::Load(PdfObject* dictionary, PdfVecObjects*)
{
  // Without a usable Domain array a new function keeps the interval 0 to 0, and ClipInput then
  // turns every input into 0.
  const int inputs = ReadPairs(PdfDictKey(dictionary, "Domain"), m_domain);
  if (inputs >= 0)
    m_nInputs = inputs;
  PdfObject* range = PdfDictKey(dictionary, "Range");
  const int outputs = ReadPairs(range, m_range);
  if (outputs >= 0)
  {
    // Set even for an empty Range array; the exponential function reads the flag both to choose
    // its output count and to clip.
    m_bHasRange = true;
    m_nOutputs = outputs;
  }
  return true;
}

double CDV_PDFParser_Function::ClipInput(double x) const
{
  // NaN would pass through the comparisons below unchanged. Infinities take this path too, so for
  // a domain of 0 to 1 positive infinity gives 0, while 1.7 gives 1.
  if (!std::isfinite(x))
    x = m_domain[0][0];
  return x < m_domain[0][0] ? m_domain[0][0] : std::min(x, m_domain[0][1]);
}

namespace {

CDV_PDFParser_Function* CreateAt(PdfObject* dictionary, PdfVecObjects* objects, PdfPageInterpreter* context, int depth)
{
  // Ends the recursion when a stitching function refers back to itself. Depths 0 to 16 are
  // created; depth 17 gives null, which the parent keeps as an empty slot.
  if (depth > kMaxCreateDepth)
    return nullptr;
  PdfObject* type = PdfDictKey(dictionary, "FunctionType");
  if (!type || !type->IsNumber())
    return nullptr;
  std::unique_ptr<CDV_PDFParser_Function> function;
  switch (type->GetNumber())
  {
    case 0: function = std::make_unique<CDV_PDFParser_FunctionSampled>(); break;
    case 2: function = std::make_unique<CDV_PDFParser_FunctionExponential>(); break;
    case 3: function = std::make_unique<CDV_PDFParser_FunctionStitching>(); break;
    case 4: function = std::make_unique<CDV_PDFParser_FunctionPostscript>(); break;
    default: return nullptr;
  }
  // Both members must be set before Load, since a stitching Load passes them on to its
  // sub-functions.
  function->m_pContext = context;
  function->m_nCreateDepth = depth;
  // On failure the unique_ptr deletes the function along with any sub-functions it already holds.
  // On success the caller owns the returned pointer.
  if (!function->Load(dictionary, objects))
    return nullptr;
  return function.release();
}

}  // namespace

CDV_PDFParser_Function* CDV_PDFParser_Function::Create(PdfObject* dictionary, PdfVecObjects* objects,
                                                       PdfPageInterpreter* context)
{
  return CreateAt(dictionary, objects, context, 0);
}

// ---------------------------------------------------------------- subclasses

void CDV_PDFParser_FunctionSampled::Evaluate(const double* inputs, std::vector<double>& outputs)
{
  outputs.clear();
  // Neither Domain nor Range is applied, and one value comes back whatever m_nOutputs says.
  outputs.push_back(inputs[0]);
}

bool CDV_PDFParser_FunctionExponential::Load(PdfObject* dictionary, PdfVecObjects* objects)
{
  CDV_PDFParser_Function::Load(dictionary, objects);
  if (PdfObject* c0 = PdfDictKey(dictionary, "C0"); c0 && c0->IsArray())
  {
    const PdfArray& items = c0->GetArray();
    // The length of C0 overrides the output count taken from Range. Without C0 the Range count
    // stands, and without either there is one output.
    m_nOutputs = std::min<int32_t>(static_cast<int32_t>(items.size()), kMaxPairs);
    for (int32_t i = 0; i < m_nOutputs; ++i)
      m_C0[i] = PdfReal(items[i]);
  }
  else if (!m_bHasRange)
    m_nOutputs = 1;
  if (PdfObject* c1 = PdfDictKey(dictionary, "C1"); c1 && c1->IsArray())
  {
    const PdfArray& items = c1->GetArray();
    // C1 does not change the output count; values past it are stored but not evaluated.
    const size_t n = std::min<size_t>(items.size(), kMaxPairs);
    for (size_t i = 0; i < n; ++i)
      m_C1[i] = PdfReal(items[i]);
  }
  if (PdfObject* n = PdfDictKey(dictionary, "N"); n && IsPdfNumber(*n))
    m_dN = PdfReal(*n, 1.0);
  return true;
}

void CDV_PDFParser_FunctionExponential::Evaluate(const double* inputs, std::vector<double>& outputs)
{
  const double x = ClipInput(inputs[0]);
  outputs.clear();
  for (int32_t i = 0; i < m_nOutputs; ++i)
  {
    // Interpolates from C0 to C1 along x to the power N. With C0 = 0.2, C1 = 1, N = 2 and x = 0.5
    // this is 0.2 + 0.25 * 0.8 = 0.4.
    double y = m_C0[i] + std::pow(x, m_dN) * (m_C1[i] - m_C0[i]);
    if (m_bHasRange && i < kMaxPairs)
    {
      if (y < m_range[i][0])
        y = m_range[i][0];
      else if (y > m_range[i][1])
        y = m_range[i][1];
    }
    outputs.push_back(y);
  }
}

CDV_PDFParser_FunctionStitching::~CDV_PDFParser_FunctionStitching()
{
  // Deleting a nested stitching function deletes its own sub-functions in turn; empty slots need
  // no test, as delete ignores null.
  for (CDV_PDFParser_Function* f : m_vecFunctions)
    delete f;
}

bool CDV_PDFParser_FunctionStitching::Load(PdfObject* dictionary, PdfVecObjects* objects)
{
  // Must run first: the ends of the domain become the outermost bounds below.
  CDV_PDFParser_Function::Load(dictionary, objects);
  if (PdfObject* functions = PdfDictKey(dictionary, "Functions"); functions && functions->IsArray())
  {
    PdfArray& items = functions->GetArray();
    // The cap also feeds the length checks below. With 5000 functions m_nK is 4096, so a matching
    // Bounds array of 4999 numbers fails the load.
    m_nK = static_cast<int32_t>(std::min<size_t>(items.size(), 4096));
    m_vecFunctions.assign(m_nK, nullptr);
    m_vecBounds.assign(m_nK + 1, 0.0);
    m_vecEncode.assign(2 * m_nK, 0.0);
    m_vecScale.assign(m_nK, 0.0);
    for (int32_t j = 0; j < m_nK; ++j)
    {
      // Slots that cannot be resolved stay null instead of failing the load, which keeps the other
      // segments at their own index.
      if (!items[j].IsReference() || !objects)
        continue;
      PdfObject* sub = objects->GetObject(items[j].GetReference());
      if (sub && sub->IsDictionary())
        m_vecFunctions[j] = CreateAt(sub, objects, m_pContext, m_nCreateDepth + 1);
    }
  }
  else
    m_vecBounds.assign(1, 0.0);
  if (PdfObject* bounds = PdfDictKey(dictionary, "Bounds"); bounds && bounds->IsArray())
  {
    const PdfArray& items = bounds->GetArray();
    // Compared as signed numbers, because without functions m_nK - 1 is -1. No array has that
    // length, so any Bounds array then fails before an element is written.
    if (static_cast<int64_t>(items.size()) != static_cast<int64_t>(m_nK) - 1)
      return false;
    // The array holds the inner limits only. Three functions on the domain 0 to 1 with Bounds 0.3
    // and 0.7 get the limits 0, 0.3, 0.7 and 1.
    m_vecBounds[0] = m_domain[0][0];
    for (int32_t i = 1; i < m_nK; ++i)
      m_vecBounds[i] = PdfReal(items[i - 1]);
    m_vecBounds[m_nK] = m_domain[0][1];
  }
  if (PdfObject* encode = PdfDictKey(dictionary, "Encode"); encode && encode->IsArray())
  {
    const PdfArray& items = encode->GetArray();
    if (static_cast<int64_t>(items.size()) != 2 * static_cast<int64_t>(m_nK))
      return false;
    for (int32_t i = 0; i < 2 * m_nK; ++i)
      m_vecEncode[i] = PdfReal(items[i]);
  }
  // The scale maps a segment's width to its Encode width: limits 0.5 to 1 with Encode 0 to 1 give
  // 2. A segment of no width gets 0 instead of a division by zero, so its input becomes the Encode
  // start.
  for (int32_t i = 0; i < m_nK; ++i)
    m_vecScale[i] = m_vecBounds[i + 1] != m_vecBounds[i]
                        ? (m_vecEncode[2 * i + 1] - m_vecEncode[2 * i]) / (m_vecBounds[i + 1] - m_vecBounds[i])
                        : 0.0;
  return true;
}

void CDV_PDFParser_FunctionStitching::Evaluate(const double* inputs, std::vector<double>& outputs)
{
  outputs.clear();
  if (m_nK <= 0)
    return;
  const double x = ClipInput(inputs[0]);
  const int32_t last = m_nK >= 2 ? m_nK - 1 : 0;
  int32_t segment = last;
  // Finds the first segment whose upper limit lies above x, so a value on a limit belongs to the
  // segment after it: with limits 0, 0.3, 0.7 and 1, 0.3 picks segment 1. The last segment takes
  // whatever is left, including the end of the domain.
  for (int32_t i = 0; i < last; ++i)
    if (x < m_vecBounds[i + 1])
    {
      segment = i;
      break;
    }
  CDV_PDFParser_Function* sub = m_vecFunctions[segment];
  if (!sub)
    return;
  // With limits 0.5 to 1, Encode 0 to 1 and x = 0.75 this is 0.25 * 2 + 0 = 0.5.
  const double t = (x - m_vecBounds[segment]) * m_vecScale[segment] + m_vecEncode[2 * segment];
  sub->Evaluate(&t, outputs);
}

// The values of a calculator function are in m_vecResults. As a stitching segment it leaves the
// outputs as empty as the parent just made them.
void CDV_PDFParser_FunctionPostscript::Evaluate(const double*, std::vector<double>&) {}

bool CDV_PDFParser_FunctionPostscript::LoadProgram(PdfObject*, PdfVecObjects*, const char* text, size_t length)
{
  if (!text)
    return false;
  // Removes at most one brace at each end, so "{2 mul}" becomes "2 mul". The length tests keep an
  // empty text or a lone "{" from being read out of bounds.
  size_t begin = 0, end = length;
  if (end > begin && text[begin] == '{')
    ++begin;
  if (end > begin && text[end - 1] == '}')
    --end;
  std::vector<double> results;
  FDV_PdfCalculatorRunner runner;
  {
    // The lock covers only the copy. The runner is called after it is released, so a runner that
    // calls SetPdfCalculatorRunner does not deadlock.
    std::lock_guard<std::mutex> lock(g_runnerMutex);
    runner = g_runner;
  }
  const std::string program(text + begin, end - begin);
  if (!(runner ? runner(program, results) : RunPdfCalculator(program, results)))
    return false;
  // Repeated calls accumulate. Results are collected in a local vector first, so a failed program
  // adds nothing.
  m_vecResults.insert(m_vecResults.end(), results.begin(), results.end());
  return true;
}

bool RunPdfCalculator(const std::string& text, std::vector<double>& results)
{
  Calculator calculator;
  std::vector<CalcItem> program;
  const char* p = text.data();
  if (!calculator.Parse(p, text.data() + text.size(), program, 0))
    return false;
  // The operand has to be on the stack before the run: "2 mul" leaves 2, and an empty program
  // leaves the 1 itself.
  calculator.m_stack.push_back({1.0, true, false});
  if (!calculator.Run(program, 0))
    return false;
  // Reached only on success, so a failing program leaves the caller's vector as it was. Booleans
  // come out as 1 or 0.
  results.clear();
  for (const CalcValue& v : calculator.m_stack)
    results.push_back(v.v);
  return true;
}

// A LoadProgram call that has already copied the previous runner finishes with it.
void SetPdfCalculatorRunner(FDV_PdfCalculatorRunner runner)
{
  std::lock_guard<std::mutex> lock(g_runnerMutex);
  g_runner = std::move(runner);
}

CDV_PDFParser_FunctionIdentity::CDV_PDFParser_FunctionIdentity()
{
  // CreateAt has no case for this type, so it is constructed directly and sets up in its
  // constructor what Load would otherwise read.
  m_nInputs = kMaxPairs;
  m_nOutputs = kMaxPairs;
  for (int i = 0; i < kMaxPairs; ++i)
  {
    m_domain[i][0] = m_range[i][0] = 0.0;
    m_domain[i][1] = m_range[i][1] = 1.0;
  }
}

void CDV_PDFParser_FunctionIdentity::Evaluate(const double* inputs, std::vector<double>& outputs)
{
  outputs.clear();
  // The domain is not applied: an input of 1.5 comes back as 1.5.
  outputs.push_back(inputs[0]);
}
