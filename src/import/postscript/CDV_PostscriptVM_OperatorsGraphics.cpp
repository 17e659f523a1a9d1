// Graphics-state stack, line parameters and colours. Every colour setter writes the fill and
// the stroke colour alike (as red, green and blue) and drops the pattern; the readers read the
// stroke colour. Numeric operands are type-checked (error 2) unless noted.
#include "import/postscript/CDV_PostscriptVM_PaintingOperators.h"

#include "geometry/CDV_Matrix3x3.h"

namespace {

// Pops n numbers (deepest first into values); false with error 3 or 2.
bool PopNumbers(CDV_PostscriptVM* vm, int n, double* values)
{
  // The last operand lies on top of the stack, so the loop fills values from the end: with 1 2 3
  // on the stack and n = 3, the 3 goes to values[2] first and the 1 to values[0] last.
  for (int i = n - 1; i >= 0; --i)
  {
    TDV_PostscriptRef number(PopNumber(vm));
    // Numbers popped before the failing one stay consumed, and only the upper entries of values
    // have been written, so callers must not use the array after a false.
    if (!number)
      return false;
    values[i] = number->GetReal();
  }
  return true;
}

// Shared body of the setters that take plain numbers. The setter runs only once all n operands
// have been popped, so an operator that fails on its operands leaves the graphics state unchanged.
template <class Setter>
bool SetFromNumbers(CDV_PostscriptVM* vm, int n, Setter setter)
{
  // Sized for the largest case, the four CMYK components; n must not exceed 4, as nothing here
  // checks it.
  double v[4];
  if (!PopNumbers(vm, n, v))
    return false;
  setter(vm->CurrentGState(), v);
  return true;
}

// Pushes in list order, so the last value ends on top, which is the order PopNumbers expects when
// a setter takes the values back.
bool PushReals(CDV_PostscriptVM* vm, std::initializer_list<double> values)
{
  for (double v : values)
    PushReal(vm, v);
  return true;
}

// Counts the points of a path about to be copied with a graphics state; false (the run ended at
// the path-point limit) when the run's copies would exceed it.
bool CountPathCopy(CDV_PostscriptVM* vm, const CDV_PostscriptVM_Object_GState* source)
{
  // The total grows over the whole run and is never lowered here, so many copies of a small path
  // count as much as one copy of a large one. The points are added before the test, and a total
  // exactly at the limit still passes.
  vm->m_nCopiedPathPoints += source->m_Path.GetPointCount();
  if (vm->m_nCopiedPathPoints > vm->m_Limits.m_nMaxPathPoints)
    return ReachLimit(vm, "path points");
  return true;
}

}  // namespace

bool CDV_PostscriptVM_Object_Operator_GSave::Execute(CDV_PostscriptVM* vm)
{
  // The count comes first and short-circuits: past the limit, the state is not saved at all.
  return CountPathCopy(vm, vm->CurrentGState()) && GSaveChecked(vm);
}

bool CDV_PostscriptVM_Object_Operator_GRestore::Execute(CDV_PostscriptVM* vm)
{
  vm->m_GStateStack.GRestore();
  return true;
}

bool CDV_PostscriptVM_Object_Operator_GRestoreAll::Execute(CDV_PostscriptVM* vm)
{
  vm->m_GStateStack.GRestoreAll();
  return true;
}

bool CDV_PostscriptVM_Object_Operator_GState::Execute(CDV_PostscriptVM* vm)
{
  if (!CountPathCopy(vm, vm->CurrentGState()))
    return false;
  // The duplicate is a separate object, so later changes to the current state do not alter the one
  // handed to the program.
  PushOperand(vm, vm->CurrentGState()->Duplicate());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_CurrentGState::Execute(CDV_PostscriptVM* vm)
{
  CDV_PostscriptVM_Object* top = PopOperand(vm);
  if (!top)
    return false;
  // The operand goes back on the stack before it is checked, because it is also the result. The
  // stack then holds it on every path below, which is why a raw pointer is enough here.
  PushOperand(vm, top);
  if (top->m_nKind != kPostscriptKindGState)
    return FailOperator(vm, kErrorType);
  if (!CountPathCopy(vm, vm->CurrentGState()))
    return false;
  // Copies the current state into the operand; setgstate uses the same call in the other
  // direction.
  vm->CurrentGState()->CopyInto(top);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_SetGState::Execute(CDV_PostscriptVM* vm)
{
  // Unlike currentgstate, this operator consumes its operand; the reference releases it on return,
  // after the copy has been made.
  TDV_PostscriptRef state(PopOperand(vm));
  if (!state)
    return false;
  if (state->m_nKind != kPostscriptKindGState)
    return FailOperator(vm, kErrorType);
  // The path being copied is the operand's, not the current state's, so the operand is what gets
  // counted. The cast relies on the kind check just above.
  if (!CountPathCopy(vm, static_cast<CDV_PostscriptVM_Object_GState*>(state.get())))
    return false;
  state->CopyInto(vm->CurrentGState());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_InitGraphics::Execute(CDV_PostscriptVM* vm)
{
  CDV_PostscriptVM_Object_GState* gs = vm->CurrentGState();
  // User space starts as the identity matrix, with the current point at its origin.
  SetIdentityMatrix(gs->m_Ctm);
  gs->m_CurrentPoint[0] = gs->m_CurrentPoint[1] = 0.0;
  gs->m_LineWidth = 1.0;
  // Zero in all three components is black, for stroke and fill alike.
  for (int i = 0; i < 3; ++i)
    gs->m_StrokeRgb[i] = gs->m_FillRgb[i] = 0.0;
  gs->m_LineCap = 0;
  gs->m_LineJoin = 0;
  gs->m_MiterLimit = 10.0;
  gs->m_bStrokeAdjust = false;
  gs->m_Flatness = 1.0;
  gs->SetColorSpace("DeviceGray");
  return true;
}

bool CDV_PostscriptVM_Object_Operator_SetLineWidth::Execute(CDV_PostscriptVM* vm)
{
  return SetFromNumbers(vm, 1, [](CDV_PostscriptVM_Object_GState* gs, const double* v) { gs->m_LineWidth = v[0]; });
}

bool CDV_PostscriptVM_Object_Operator_CurrentLineWidth::Execute(CDV_PostscriptVM* vm)
{
  return PushReals(vm, {vm->CurrentGState()->m_LineWidth});
}

bool CDV_PostscriptVM_Object_Operator_SetLineCap::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef number(PopNumber(vm));
  if (!number)
    return false;
  // The cap is kept as an integer and read back as a real, so 1 setlinecap makes currentlinecap
  // push 1.0. The line join works the same way.
  vm->CurrentGState()->m_LineCap = number->GetInt();
  return true;
}

bool CDV_PostscriptVM_Object_Operator_CurrentLineCap::Execute(CDV_PostscriptVM* vm)
{
  return PushReals(vm, {static_cast<double>(vm->CurrentGState()->m_LineCap)});
}

bool CDV_PostscriptVM_Object_Operator_SetLineJoin::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef number(PopNumber(vm));
  if (!number)
    return false;
  vm->CurrentGState()->m_LineJoin = number->GetInt();
  return true;
}

bool CDV_PostscriptVM_Object_Operator_CurrentLineJoin::Execute(CDV_PostscriptVM* vm)
{
  return PushReals(vm, {static_cast<double>(vm->CurrentGState()->m_LineJoin)});
}

bool CDV_PostscriptVM_Object_Operator_SetMiterLimit::Execute(CDV_PostscriptVM* vm)
{
  return SetFromNumbers(vm, 1, [](CDV_PostscriptVM_Object_GState* gs, const double* v) { gs->m_MiterLimit = v[0]; });
}

bool CDV_PostscriptVM_Object_Operator_CurrentMiterLimit::Execute(CDV_PostscriptVM* vm)
{
  return PushReals(vm, {vm->CurrentGState()->m_MiterLimit});
}

bool CDV_PostscriptVM_Object_Operator_SetFlat::Execute(CDV_PostscriptVM* vm)
{
  return SetFromNumbers(vm, 1, [](CDV_PostscriptVM_Object_GState* gs, const double* v) { gs->m_Flatness = v[0]; });
}

bool CDV_PostscriptVM_Object_Operator_CurrentFlat::Execute(CDV_PostscriptVM* vm)
{
  return PushReals(vm, {vm->CurrentGState()->m_Flatness});
}

bool CDV_PostscriptVM_Object_Operator_SetDash::Execute(CDV_PostscriptVM* vm)
{
  // The offset lies above the dash array, so it must come off first; a wrong kind in either place
  // fails the operator.
  TDV_PostscriptRef offset(PopNumber(vm));
  if (!offset)
    return false;
  TDV_PostscriptRef dashes(PopOfKind(vm, kPostscriptKindArray));
  return dashes != nullptr;
}

bool CDV_PostscriptVM_Object_Operator_CurrentDash::Execute(CDV_PostscriptVM* vm)
{
  // Array first, then offset, the same order in which setdash expects its operands.
  PushOperand(vm, new CDV_PostscriptVM_Object_Array());
  PushInt(vm, 0);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_SetStrokeAdjust::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef flag(PopOperand(vm));
  if (!flag)
    return false;
  // The flag's kind is not checked; its integer value decides, with 0 meaning off and anything
  // else on.
  vm->CurrentGState()->m_bStrokeAdjust = flag->GetInt() != 0;
  return true;
}

bool CDV_PostscriptVM_Object_Operator_CurrentStrokeAdjust::Execute(CDV_PostscriptVM* vm)
{
  PushBool(vm, vm->CurrentGState()->m_bStrokeAdjust);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_SetOverprint::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef flag(PopBoolean(vm));
  return flag != nullptr;
}

bool CDV_PostscriptVM_Object_Operator_SetGray::Execute(CDV_PostscriptVM* vm)
{
  return SetFromNumbers(vm, 1, [](CDV_PostscriptVM_Object_GState* gs, const double* v) {
    // The first argument picks the colour: true is the fill, false the stroke. The other colour
    // setters make the same pair of calls, and the readers pass false.
    gs->SetGray(true, v[0]);
    gs->SetGray(false, v[0]);
  });
}

bool CDV_PostscriptVM_Object_Operator_CurrentGray::Execute(CDV_PostscriptVM* vm)
{
  return PushReals(vm, {vm->CurrentGState()->GetGray(false)});
}

bool CDV_PostscriptVM_Object_Operator_SetRgbColor::Execute(CDV_PostscriptVM* vm)
{
  return SetFromNumbers(vm, 3, [](CDV_PostscriptVM_Object_GState* gs, const double* v) {
    gs->SetRgb(true, v[0], v[1], v[2]);
    gs->SetRgb(false, v[0], v[1], v[2]);
  });
}

bool CDV_PostscriptVM_Object_Operator_CurrentRgbColor::Execute(CDV_PostscriptVM* vm)
{
  double r, g, b;
  // The three components come back through reference arguments and are pushed red first, leaving
  // blue on top.
  vm->CurrentGState()->GetRgb(false, r, g, b);
  return PushReals(vm, {r, g, b});
}

bool CDV_PostscriptVM_Object_Operator_SetHsbColor::Execute(CDV_PostscriptVM* vm)
{
  return SetFromNumbers(vm, 3, [](CDV_PostscriptVM_Object_GState* gs, const double* v) {
    gs->SetHsb(true, v[0], v[1], v[2]);
    gs->SetHsb(false, v[0], v[1], v[2]);
  });
}

bool CDV_PostscriptVM_Object_Operator_CurrentHsbColor::Execute(CDV_PostscriptVM* vm)
{
  double h, s, b;
  vm->CurrentGState()->GetHsb(false, h, s, b);
  return PushReals(vm, {h, s, b});
}

bool CDV_PostscriptVM_Object_Operator_SetCmykColor::Execute(CDV_PostscriptVM* vm)
{
  return SetFromNumbers(vm, 4, [](CDV_PostscriptVM_Object_GState* gs, const double* v) {
    gs->SetCmyk(true, v[0], v[1], v[2], v[3]);
    gs->SetCmyk(false, v[0], v[1], v[2], v[3]);
  });
}

bool CDV_PostscriptVM_Object_Operator_FindCmykCustomColor::Execute(CDV_PostscriptVM* vm)
{
  // The name lies above the four components and may be of any kind, since it is only stored and
  // not interpreted.
  TDV_PostscriptRef name(PopOperand(vm));
  if (!name)
    return false;
  double cmyk[4];
  if (!PopNumbers(vm, 4, cmyk))
    return false;
  // The result holds the four components as reals and then the name: 0 1 0 0 (Spot) gives [0.0 1.0
  // 0.0 0.0 (Spot)]. This is the layout setcustomcolor reads.
  auto* array = new CDV_PostscriptVM_Object_Array(5);
  for (int i = 0; i < 4; ++i)
    array->SetElement(i, new CDV_PostscriptVM_Object_Real(cmyk[i]));
  // release() hands the popped reference to the array; keeping it in name as well would release
  // the object twice.
  array->SetElement(4, name.release());
  PushOperand(vm, array);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_SetCustomColor::Execute(CDV_PostscriptVM* vm)
{
  double tint = 0;
  if (!PopNumbers(vm, 1, &tint))
    return false;
  TDV_PostscriptRef colour(PopOperand(vm));
  if (!colour)
    return false;
  // Only borrowed: colour owns the array and must outlive the loop that reads it.
  auto* array =
      colour->m_nKind == kPostscriptKindArray ? static_cast<CDV_PostscriptVM_Object_Array*>(colour.get()) : nullptr;
  // Four elements are enough, because the name in the fifth is not used for painting.
  if (!array || array->GetLength() < 4)
    return FailOperator(vm, kErrorType);
  double cmyk[4];
  for (int i = 0; i < 4; ++i)
  {
    CDV_PostscriptVM_Object* component = array->GetElement(i);
    // The tint scales each ink: 0.2 1 0 0 at tint 0.5 becomes 0.1 0.5 0 0. An empty element counts
    // as no ink.
    cmyk[i] = (component ? component->GetReal() : 0.0) * tint;
  }
  CDV_PostscriptVM_Object_GState* gs = vm->CurrentGState();
  gs->SetCmyk(true, cmyk[0], cmyk[1], cmyk[2], cmyk[3]);
  gs->SetCmyk(false, cmyk[0], cmyk[1], cmyk[2], cmyk[3]);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_CurrentCmykColor::Execute(CDV_PostscriptVM* vm)
{
  double c, m, y, k;
  vm->CurrentGState()->GetCmyk(false, c, m, y, k);
  return PushReals(vm, {c, m, y, k});
}

bool CDV_PostscriptVM_Object_Operator_SetColorSpace::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef space(PopOperand(vm));
  if (!space)
    return false;
  CDV_PostscriptVM_Object_GState* gs = vm->CurrentGState();
  // A space with parameters arrives as an array and is handed over whole; anything else is taken
  // by its text as a family name.
  if (space->m_nKind == kPostscriptKindArray)
    gs->SetColorArray(static_cast<CDV_PostscriptVM_Object_Array*>(space.get()));
  else
    gs->SetColorSpace(space->GetText());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_CurrentColorSpace::Execute(CDV_PostscriptVM* vm)
{
  // The state keeps its own array, so it is pushed as a shared object, unlike the freshly made
  // ones that go through PushOperand.
  PushShared(vm, vm->CurrentGState()->m_ColorArray);
  return true;
}

namespace {

// A Separation or DeviceN colour in its alternate space: the tint transform run on the
// components, its results read as the alternate space's (gray, RGB or CMYK) into both colours.
// A transform that fails or answers too little changes nothing.
void SetAlternateColor(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object_Array* components)
{
  CDV_PostscriptVM_Object_GState* gs = vm->CurrentGState();
  CDV_PostscriptVM_Object_Array* space = gs->m_ColorArray;
  // The space array is read as family, colorant names, alternate space, tint transform; one
  // shorter than four elements yields neither of the last two, and the function returns without
  // touching the colours.
  CDV_PostscriptVM_Object* alternate = space->GetLength() >= 4 ? space->GetElement(2) : nullptr;
  CDV_PostscriptVM_Object* transform = space->GetLength() >= 4 ? space->GetElement(3) : nullptr;
  // The alternate may itself be an array, whose first element is then its family name.
  if (alternate && alternate->m_nKind == kPostscriptKindArray && alternate->GetLength() > 0)
    alternate = static_cast<CDV_PostscriptVM_Object_Array*>(alternate)->GetElement(0);
  if (!alternate || !transform || !IsProcedureObject(transform))
    return;
  const std::string name = alternate->GetText();
  // The number of results to expect from the transform. An alternate of any other family gives 0
  // and leaves the colours as they are.
  const int64_t count = name == "DeviceGray" ? 1 : name == "DeviceRGB" ? 3 : name == "DeviceCMYK" ? 4 : 0;
  if (count == 0)
    return;
  // The transform is program code and may replace the colour space that holds it, so an extra
  // reference keeps it alive while it runs. The holder gives up one reference at the end, and
  // Retain supplies that one.
  TDV_PostscriptRef keep(transform);
  transform->Retain();
  // Everything above this mark belongs to the call, which lets the results be counted and the
  // leftovers removed without touching the program's own operands.
  const int64_t depth = vm->m_OperandStack.Count();
  for (int64_t i = 0; i < components->GetLength(); ++i)
    PushReal(vm, components->GetElement(i) ? components->GetElement(i)->GetReal() : 0.0);
  const bool ran = transform->Execute(vm) && !vm->m_bLimitReached;
  double v[4] = {0, 0, 0, 0};
  // With 2 operands before the call and a DeviceCMYK alternate, at least 6 must be there
  // afterwards. Extra results are tolerated, and the topmost count values are the ones used.
  const bool answered = ran && vm->m_OperandStack.Count() >= depth + count;
  for (int64_t i = count - 1; answered && i >= 0; --i)
  {
    TDV_PostscriptRef value(vm->m_OperandStack.Pop());
    // A result that is not a number reads as 0 instead of failing the operator.
    v[i] = value && IsNumberObject(value.get()) ? value->GetReal() : 0.0;
  }
  // Runs after a failure too, so unread components or partial results do not stay behind for the
  // program to find.
  while (vm->m_OperandStack.Count() > depth)
    ::Release(vm->m_OperandStack.Pop());
  if (!answered)
    return;
  // A gray result is written as equal red, green and blue.
  if (count == 1)
    gs->SetRgb(true, v[0], v[0], v[0]), gs->SetRgb(false, v[0], v[0], v[0]);
  else if (count == 3)
    gs->SetRgb(true, v[0], v[1], v[2]), gs->SetRgb(false, v[0], v[1], v[2]);
  else
    gs->SetCmyk(true, v[0], v[1], v[2], v[3]), gs->SetCmyk(false, v[0], v[1], v[2], v[3]);
}

}  // namespace

bool CDV_PostscriptVM_Object_Operator_SetColor::Execute(CDV_PostscriptVM* vm)
{
  CDV_PostscriptVM_Object_GState* gs = vm->CurrentGState();
  const std::string family = gs->GetColorSpaceName();
  // An Indexed colour is a single index, whatever count the state reports for the space.
  const int64_t n = family == "Indexed" ? 1 : gs->GetComponentCount();
  const bool separation = family == "Separation" || family == "DeviceN";
  TDV_PostscriptRef pattern;
  if (family == "Pattern")
  {
    // The pattern lies above any colour components, so it has to come off before they are popped.
    pattern.reset(PopOperand(vm));
    if (!pattern)
      return false;
  }
  // The reference owns the array, so a missing operand part way through the loop frees it with the
  // components already stored.
  TDV_PostscriptRef components(new CDV_PostscriptVM_Object_Array(n));
  auto* array = static_cast<CDV_PostscriptVM_Object_Array*>(components.get());
  // Filled from the last index down, so the array ends up in the order the program wrote the
  // components.
  for (int64_t i = n - 1; i >= 0; --i)
  {
    CDV_PostscriptVM_Object* component = PopOperand(vm);
    if (!component)
      return false;
    array->SetElement(i, component);
  }
  // The components are recorded first. For Separation and DeviceN the alternate colour then
  // overwrites both painted colours, and if the transform gives no usable answer, what was set
  // here stands.
  gs->SetColorFromArray(array);
  if (separation)
    SetAlternateColor(vm, array);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_CurrentColor::Execute(CDV_PostscriptVM* vm)
{
  PushOperand(vm, vm->CurrentGState()->GetColorAsArray());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_CurrentBlackGeneration::Execute(CDV_PostscriptVM* vm)
{
  PushShared(vm, vm->CurrentGState()->m_BlackGeneration);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_CurrentUnderColorRemoval::Execute(CDV_PostscriptVM* vm)
{
  PushShared(vm, vm->CurrentGState()->m_UnderColorRemoval);
  return true;
}
