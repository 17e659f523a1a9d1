// Arithmetic and mathematical operators. Integers are 64-bit and wrap instead of turning into
// reals; real operations never raise an error (infinities and not-a-number values are pushed).
#include "import/postscript/internal/CDV_PostscriptVM_LanguageOperators.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kRadiansToDegrees = 57.29577951308232;

bool BothIntegers(const CDV_PostscriptVM_Object* a, const CDV_PostscriptVM_Object* b)
{
  return a->m_nKind == kPostscriptKindInteger && b->m_nKind == kPostscriptKindInteger;
}

// Pops b, then a (both numbers); false with the error stored.
bool PopTwoNumbers(CDV_PostscriptVM* vm, TDV_PostscriptRef& a, TDV_PostscriptRef& b)
{
  b.reset(PopNumber(vm));
  if (!b)
    return false;
  a.reset(PopNumber(vm));
  return a != nullptr;
}

int64_t WrapAdd(int64_t a, int64_t b)
{
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
int64_t WrapSub(int64_t a, int64_t b)
{
  return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
int64_t WrapMul(int64_t a, int64_t b)
{
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

// The integer and real forms of a binary operation on two numbers.
template <class IntOp, class RealOp>
bool Binary(CDV_PostscriptVM* vm, IntOp intOp, RealOp realOp)
{
  TDV_PostscriptRef a, b;
  if (!PopTwoNumbers(vm, a, b))
    return false;
  if (BothIntegers(a.get(), b.get()))
    PushInt(vm, intOp(a->GetInt(), b->GetInt()));
  else
    PushReal(vm, realOp(a->GetReal(), b->GetReal()));
  return true;
}

// A real result from one number.
template <class RealOp>
bool UnaryReal(CDV_PostscriptVM* vm, RealOp op)
{
  TDV_PostscriptRef a(PopNumber(vm));
  if (!a)
    return false;
  PushReal(vm, op(a->GetReal()));
  return true;
}

// Integers stay as they are; a real goes through op.
template <class RealOp>
bool UnaryKeepInteger(CDV_PostscriptVM* vm, RealOp op)
{
  TDV_PostscriptRef a(PopNumber(vm));
  if (!a)
    return false;
  if (a->m_nKind == kPostscriptKindInteger)
    PushInt(vm, a->GetInt());
  else
    PushReal(vm, op(a->GetReal()));
  return true;
}

// Truncation through a 64-bit integer, saturated at its limits (not-a-number gives 0).
double TruncateThroughInteger(double v)
{
  if (std::isnan(v))
    return 0.0;
  if (v >= 9223372036854775807.0)
    return static_cast<double>(std::numeric_limits<int64_t>::max());
  if (v <= -9223372036854775808.0)
    return static_cast<double>(std::numeric_limits<int64_t>::min());
  return static_cast<double>(static_cast<int64_t>(v));
}

}  // namespace

bool CDV_PostscriptVM_Object_Operator_Add::Execute(CDV_PostscriptVM* vm)
{
  return Binary(vm, WrapAdd, [](double a, double b) { return a + b; });
}

bool CDV_PostscriptVM_Object_Operator_Sub::Execute(CDV_PostscriptVM* vm)
{
  return Binary(vm, WrapSub, [](double a, double b) { return a - b; });
}

bool CDV_PostscriptVM_Object_Operator_Mul::Execute(CDV_PostscriptVM* vm)
{
  return Binary(vm, WrapMul, [](double a, double b) { return a * b; });
}

bool CDV_PostscriptVM_Object_Operator_Div::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef a, b;
  if (!PopTwoNumbers(vm, a, b))
    return false;
  PushReal(vm, a->GetReal() / b->GetReal());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_IDiv::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef a, b;
  if (!PopTwoNumbers(vm, a, b))
    return false;
  const int64_t x = a->GetInt(), y = b->GetInt();
  // A zero divisor gives 0; the most negative integer divided by −1 wraps to itself.
  if (y == 0)
    PushInt(vm, 0);
  else if (y == -1)
    PushInt(vm, WrapSub(0, x));
  else
    PushInt(vm, x / y);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Mod::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef a, b;
  if (!PopTwoNumbers(vm, a, b))
    return false;
  const int64_t x = a->GetInt(), y = b->GetInt();
  PushInt(vm, (y == 0 || y == -1) ? 0 : x % y);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Abs::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef a(PopNumber(vm));
  if (!a)
    return false;
  if (a->m_nKind == kPostscriptKindInteger)
  {
    const int64_t v = a->GetInt();
    PushInt(vm, v < 0 ? WrapSub(0, v) : v);
  }
  else
  {
    PushReal(vm, std::fabs(a->GetReal()));
  }
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Neg::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef a(PopNumber(vm));
  if (!a)
    return false;
  if (a->m_nKind == kPostscriptKindInteger)
    PushInt(vm, WrapSub(0, a->GetInt()));
  else
    PushReal(vm, -a->GetReal());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Ceiling::Execute(CDV_PostscriptVM* vm)
{
  return UnaryReal(vm, [](double v) { return std::ceil(v); });
}

bool CDV_PostscriptVM_Object_Operator_Floor::Execute(CDV_PostscriptVM* vm)
{
  return UnaryReal(vm, [](double v) { return std::floor(v); });
}

bool CDV_PostscriptVM_Object_Operator_Round::Execute(CDV_PostscriptVM* vm)
{
  return UnaryKeepInteger(vm, [](double v) { return std::floor(v + 0.5); });
}

bool CDV_PostscriptVM_Object_Operator_Truncate::Execute(CDV_PostscriptVM* vm)
{
  return UnaryKeepInteger(vm, TruncateThroughInteger);
}

bool CDV_PostscriptVM_Object_Operator_Sqrt::Execute(CDV_PostscriptVM* vm)
{
  return UnaryReal(vm, [](double v) { return std::sqrt(v); });
}

bool CDV_PostscriptVM_Object_Operator_Exp::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef base, exponent;
  if (!PopTwoNumbers(vm, base, exponent))
    return false;
  PushReal(vm, std::pow(base->GetReal(), exponent->GetReal()));
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Ln::Execute(CDV_PostscriptVM* vm)
{
  return UnaryReal(vm, [](double v) { return std::log(v); });
}

bool CDV_PostscriptVM_Object_Operator_Log::Execute(CDV_PostscriptVM* vm)
{
  return UnaryReal(vm, [](double v) { return std::log10(v); });
}

bool CDV_PostscriptVM_Object_Operator_Sin::Execute(CDV_PostscriptVM* vm)
{
  return UnaryReal(vm, [](double v) { return std::sin(v * kDegreesToRadians); });
}

bool CDV_PostscriptVM_Object_Operator_Cos::Execute(CDV_PostscriptVM* vm)
{
  return UnaryReal(vm, [](double v) { return std::cos(v * kDegreesToRadians); });
}

bool CDV_PostscriptVM_Object_Operator_Atan::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef num, den;
  if (!PopTwoNumbers(vm, num, den))
    return false;
  double degrees = std::atan2(num->GetReal(), den->GetReal()) * kRadiansToDegrees;
  if (degrees < 0.0)
    degrees += 360.0;
  PushReal(vm, degrees + 0.0);  // + 0.0 turns −0 into 0
  return true;
}

namespace {

// Ghostscript's .min and .max: the chosen operand itself, integer or real as it was.
bool Choose(CDV_PostscriptVM* vm, bool larger)
{
  TDV_PostscriptRef a, b;
  if (!PopTwoNumbers(vm, a, b))
    return false;
  const bool takeB = larger ? b->GetReal() > a->GetReal() : b->GetReal() < a->GetReal();
  CDV_PostscriptVM_Object* chosen = takeB ? b.get() : a.get();
  if (chosen->m_nKind == kPostscriptKindInteger)
    PushInt(vm, chosen->GetInt());
  else
    PushReal(vm, chosen->GetReal());
  return true;
}

}  // namespace

bool CDV_PostscriptVM_Object_Operator_Min::Execute(CDV_PostscriptVM* vm)
{
  return Choose(vm, false);
}

bool CDV_PostscriptVM_Object_Operator_Max::Execute(CDV_PostscriptVM* vm)
{
  return Choose(vm, true);
}

bool CDV_PostscriptVM_Object_Operator_Rand::Execute(CDV_PostscriptVM* vm)
{
  PushInt(vm, static_cast<int64_t>(vm->m_Random()));
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Rrand::Execute(CDV_PostscriptVM* vm)
{
  // The state the next rand starts from: the last number rand answered (1 before any).
  std::minstd_rand0 copy = vm->m_Random;
  const int64_t next = static_cast<int64_t>(copy());
  // x[n+1] = 16807 x[n] mod (2^31 - 1): the state is x[n+1] / 16807 in that field.
  constexpr int64_t kModulus = 2147483647, kInverse = 1407677000;  // 16807 * 1407677000 = 1 mod M
  PushInt(vm, static_cast<int64_t>((static_cast<__int128>(next) * kInverse) % kModulus));
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Srand::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef seed(PopNumber(vm));
  if (!seed)
    return false;
  // Ghostscript's and Adobe's generator (Park and Miller's minimal standard), its state held
  // to 1..2^31 - 2 from the seed's low 32 bits as Ghostscript holds it, so that a program
  // seeded alike draws alike.
  int64_t state = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(seed->GetInt())));
  if (state < 1)
    state = -(state % 0x7ffffffe) + 1;
  else if (state > 0x7ffffffe)
    state = 0x7ffffffe;
  vm->m_Random.seed(static_cast<std::minstd_rand0::result_type>(state));
  return true;
}
