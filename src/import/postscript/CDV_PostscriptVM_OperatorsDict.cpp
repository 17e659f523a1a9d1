// Dictionary operators: making dictionaries, opening and closing them on the dictionary stack,
// defining and looking up entries, and the permanent dictionaries. The parameter operators take
// their dictionary and set nothing.
#include "import/postscript/internal/CDV_PostscriptVM_LanguageOperators.h"

namespace {

bool PushPermanent(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object_Dict* dict)
{
  if (dict)
    PushShared(vm, dict);
  else
    PushOperand(vm, new CDV_PostscriptVM_Object_Null());
  return true;
}

// Pushes a dictionary on the dictionary stack (taking over the reference) within its limit.
bool BeginDict(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object* dict)
{
  if (vm->m_DictStack.Count() >= vm->m_Limits.m_nMaxDictStack)
  {
    ::Release(dict);
    return ReachLimit(vm, "dictionary stack");
  }
  vm->m_DictStack.Push(dict);
  return true;
}

// Pops a dictionary operand (error 3 when missing, 2 for another kind) and releases it.
bool ConsumeDict(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef dict(PopOfKind(vm, kPostscriptKindDict));
  return dict != nullptr;
}

}  // namespace

bool CDV_PostscriptVM_Object_Operator_Begin::Execute(CDV_PostscriptVM* vm)
{
  CDV_PostscriptVM_Object* operand = PopOperand(vm);
  if (!operand)
    return false;
  if (operand->m_nKind == kPostscriptKindDict)
    return BeginDict(vm, operand);
  if (operand->m_nExecutable)
  {
    operand->Execute(vm);
    ::Release(operand);
    CDV_PostscriptVM_Object* dict = PopOfKind(vm, kPostscriptKindDict);
    return dict ? BeginDict(vm, dict) : false;
  }
  ::Release(operand);
  return FailOperator(vm, kErrorType);
}

bool CDV_PostscriptVM_Object_Operator_CurrentDict::Execute(CDV_PostscriptVM* vm)
{
  CDV_PostscriptVM_Object* top = vm->m_DictStack.Peek(0);
  if (!top)
    return FailOperator(vm, kErrorStackUnderflow);
  if (top->m_nKind != kPostscriptKindDict)
    return FailOperator(vm, kErrorType);
  PushShared(vm, top);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_CountDictStack::Execute(CDV_PostscriptVM* vm)
{
  PushInt(vm, vm->m_DictStack.Count());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Def::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef key, value;
  if (!PopPair(vm, key, value))
    return false;
  const bool literalName = key->m_nKind == kPostscriptKindName && key->m_nExecutable == 0;
  if (!literalName && !IsNumberObject(key.get()))
    return FailOperator(vm, kErrorType);
  CDV_PostscriptVM_Object_Dict* dict = vm->m_DictStack.Top();
  if (!dict)
    return FailOperator(vm, kErrorStackUnderflow);
  dict->Put(CDV_PostscriptVM_Object_Dict::KeyOf(key.get()), value.release());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Dict::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef capacity(PopNumber(vm));
  if (!capacity)
    return false;
  auto* dict = new CDV_PostscriptVM_Object_Dict();
  dict->m_nCapacity = capacity->GetInt();
  PushOperand(vm, dict);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_DictStack::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef arrayRef(PopOfKind(vm, kPostscriptKindArray));
  if (!arrayRef)
    return false;
  auto* array = static_cast<CDV_PostscriptVM_Object_Array*>(arrayRef.get());
  const int64_t n = vm->m_DictStack.Count();
  const int64_t length = array->GetLength();
  for (int64_t i = 0; i < n && i < length; ++i)
  {
    CDV_PostscriptVM_Object* dict = vm->m_DictStack.At(i);
    ::Retain(dict);
    array->SetElement(i, dict);
  }
  if (n <= length)
    PushOperand(vm, array->GetSubRange(0, n));
  return true;
}

bool CDV_PostscriptVM_Object_Operator_End::Execute(CDV_PostscriptVM* vm)
{
  CDV_PostscriptVM_Object_Dict* dict = vm->m_DictStack.PopDict();
  if (!dict)
    return FailOperator(vm, kErrorStackUnderflow);
  ::Release(dict);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_ErrorDict::Execute(CDV_PostscriptVM* vm)
{
  return PushPermanent(vm, vm->m_DictStack.m_pErrorDict);
}

bool CDV_PostscriptVM_Object_Operator_InternalDict::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef password(PopOperand(vm));
  if (!password)
    return false;
  return PushPermanent(vm, vm->m_DictStack.m_pInternalDict);
}

bool CDV_PostscriptVM_Object_Operator_GlobalDict::Execute(CDV_PostscriptVM* vm)
{
  return PushPermanent(vm, vm->m_DictStack.m_pGlobalDict);
}

bool CDV_PostscriptVM_Object_Operator_Known::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef dict, key;
  if (!PopPair(vm, dict, key))
    return false;
  if (dict->m_nKind == kPostscriptKindNull)
  {
    PushBool(vm, false);
    return true;
  }
  if (dict->m_nKind != kPostscriptKindDict)
    return FailOperator(vm, kErrorType);
  PushBool(
      vm,
      static_cast<CDV_PostscriptVM_Object_Dict*>(dict.get())->Contains(CDV_PostscriptVM_Object_Dict::KeyOf(key.get())));
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Load::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef key(PopOperand(vm));
  if (!key)
    return false;
  CDV_PostscriptVM_Object* value = vm->m_DictStack.LookupName(CDV_PostscriptVM_Object_Dict::KeyOf(key.get()));
  if (!value)
    return FailOperator(vm, kErrorUndefined);
  PushShared(vm, value);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_MaxLength::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef dict(PopOfKind(vm, kPostscriptKindDict));
  if (!dict)
    return false;
  PushInt(vm, dict->GetLength());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Store::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef key, value;
  if (!PopPair(vm, key, value))
    return false;
  const std::string text = CDV_PostscriptVM_Object_Dict::KeyOf(key.get());
  if (vm->m_DictStack.StoreWhereDefined(text, value.get()))
  {
    // The dictionary holds the value now.
    (void)value.release();
    return true;
  }
  CDV_PostscriptVM_Object_Dict* dict = vm->m_DictStack.Top();
  if (!dict)
    return FailOperator(vm, kErrorStackUnderflow);
  dict->Put(text, value.release());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_SystemDict::Execute(CDV_PostscriptVM* vm)
{
  return PushPermanent(vm, vm->m_DictStack.m_pSystemDict);
}

bool CDV_PostscriptVM_Object_Operator_UserDict::Execute(CDV_PostscriptVM* vm)
{
  return PushPermanent(vm, vm->m_DictStack.m_pUserDict);
}

bool CDV_PostscriptVM_Object_Operator_Where::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef key(PopOperand(vm));
  if (!key)
    return false;
  CDV_PostscriptVM_Object_Dict* foundIn = nullptr;
  CDV_PostscriptVM_Object* value = vm->m_DictStack.LookupName(CDV_PostscriptVM_Object_Dict::KeyOf(key.get()), &foundIn);
  if (value && foundIn)
  {
    PushShared(vm, foundIn);
    PushBool(vm, true);
  }
  else
  {
    PushBool(vm, false);
  }
  return true;
}

bool CDV_PostscriptVM_Object_Operator_StatusDict::Execute(CDV_PostscriptVM* vm)
{
  return PushPermanent(vm, vm->m_DictStack.m_pSystemDict);
}

bool CDV_PostscriptVM_Object_Operator_SetUserParams::Execute(CDV_PostscriptVM* vm)
{
  return ConsumeDict(vm);
}

bool CDV_PostscriptVM_Object_Operator_GlobalFontDirectory::Execute(CDV_PostscriptVM* vm)
{
  return PushPermanent(vm, vm->m_DictStack.m_pGlobalFontDirectory);
}

bool CDV_PostscriptVM_Object_Operator_SetPageDevice::Execute(CDV_PostscriptVM* vm)
{
  return ConsumeDict(vm);
}

bool CDV_PostscriptVM_Object_Operator_CurrentPageDevice::Execute(CDV_PostscriptVM* vm)
{
  return PushPermanent(vm, vm->m_DictStack.m_pPageDeviceDict);
}

bool CDV_PostscriptVM_Object_Operator_CurrentSystemParams::Execute(CDV_PostscriptVM* vm)
{
  PushOperand(vm, new CDV_PostscriptVM_Object_Dict());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Undef::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef dict, key;
  return PopPair(vm, dict, key);
}
