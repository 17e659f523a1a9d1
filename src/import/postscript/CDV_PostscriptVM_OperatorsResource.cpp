// Array, miscellaneous and resource operators.
#include "import/postscript/internal/CDV_PostscriptVM_ResourceOperators.h"

#include "import/postscript/CDV_PostscriptVM_Array.h"
#include "import/postscript/CDV_PostscriptVM_OperatorRegistry.h"
#include "import/postscript/internal/CDV_PostscriptVM_Resources.h"

#include <algorithm>
#include <utility>

namespace {

// Pops the category (top) and the key beneath it and answers their texts.
bool PopKeyAndCategory(CDV_PostscriptVM* vm, std::string& key, std::string& category)
{
  TDV_PostscriptRef keyObject;
  TDV_PostscriptRef categoryObject;
  if (!PopPair(vm, keyObject, categoryObject))
    return false;
  key = keyObject->GetText();
  category = categoryObject->GetText();
  return true;
}

}  // namespace

bool CDV_PostscriptVM_Object_Operator_Array::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef count(PopOperand(vm));
  if (!count)
    return false;
  PushOperand(vm, new CDV_PostscriptVM_Object_Array(std::max<int64_t>(count->GetInt(), 0)));
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Aload::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef array(PopOfKind(vm, kPostscriptKindArray));
  if (!array)
    return false;
  auto* elements = static_cast<CDV_PostscriptVM_Object_Array*>(array.get());
  const int64_t n = elements->GetLength();
  for (int64_t i = 0; i < n; ++i)
  {
    CDV_PostscriptVM_Object* element = elements->GetElement(i);
    if (!element)
      return FailOperator(vm, kErrorRange);
    PushShared(vm, element);
  }
  PushOperand(vm, array.release());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Astore::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef array(PopOfKind(vm, kPostscriptKindArray));
  if (!array)
    return false;
  auto* elements = static_cast<CDV_PostscriptVM_Object_Array*>(array.get());
  for (int64_t i = elements->GetLength() - 1; i >= 0; --i)
  {
    CDV_PostscriptVM_Object* object = PopOperand(vm);
    if (!object)
      return false;
    elements->SetElement(i, object);
  }
  PushOperand(vm, array.release());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_CurrentPacking::Execute(CDV_PostscriptVM* vm)
{
  PushBool(vm, vm->m_bPacking != 0);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_SetPacking::Execute(CDV_PostscriptVM* vm)
{
  if (vm->m_OperandStack.Count() == 0)
    return true;
  TDV_PostscriptRef flag(PopBoolean(vm));
  if (!flag)
    return false;
  vm->m_bPacking = flag->GetInt() == 1 ? 1 : 0;
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Bind::Execute(CDV_PostscriptVM* vm)
{
  CDV_PostscriptVM_Object* top = vm->m_OperandStack.Peek(0);
  if (!top)
    return FailOperator(vm, kErrorStackUnderflow);
  if (!IsProcedureObject(top))
  {
    ::Release(vm->m_OperandStack.Pop());
    return FailOperator(vm, kErrorType);
  }
  return BindNames(static_cast<CDV_PostscriptVM_Object_Array*>(top), vm);
}

bool CDV_PostscriptVM_Object_Operator_Usertime::Execute(CDV_PostscriptVM* vm)
{
  PushInt(vm, 0);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Quiet::Execute(CDV_PostscriptVM* vm)
{
  PushBool(vm, true);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_EqualString::Execute(CDV_PostscriptVM* vm)
{
  PushOperand(vm, new CDV_PostscriptVM_Object_String(static_cast<int64_t>(256)));
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Null::Execute(CDV_PostscriptVM* vm)
{
  PushOperand(vm, new CDV_PostscriptVM_Object_Null());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Version::Execute(CDV_PostscriptVM* vm)
{
  PushOperand(vm, new CDV_PostscriptVM_Object_String(std::string("1.0")));
  return true;
}

bool CDV_PostscriptVM_Object_Operator_AnnotatePage::Execute(CDV_PostscriptVM*)
{
  return true;
}

bool CDV_PostscriptVM_Object_Operator_FindResource::Execute(CDV_PostscriptVM* vm)
{
  std::string key;
  std::string category;
  if (!PopKeyAndCategory(vm, key, category))
    return false;
  if (CDV_PostscriptVM_Object* instance = FindResource(vm->m_Resources, category, key))
    PushShared(vm, instance);
  else
    PushOperand(vm, new CDV_PostscriptVM_Object_Null());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_DefineResource::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef categoryObject(PopOperand(vm));
  if (!categoryObject)
    return false;
  TDV_PostscriptRef instance(PopOperand(vm));
  if (!instance)
    return false;
  TDV_PostscriptRef keyObject(PopOperand(vm));
  if (!keyObject)
    return false;
  DefineResource(vm->m_Resources, categoryObject->GetText(), keyObject->GetText(), instance.get());
  PushOperand(vm, instance.release());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_UndefineResource::Execute(CDV_PostscriptVM* vm)
{
  std::string key;
  std::string category;
  if (!PopKeyAndCategory(vm, key, category))
    return false;
  UndefineResource(vm->m_Resources, category, key);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_ResourceForAll::Execute(CDV_PostscriptVM* vm)
{
  return DropOperands(vm, 4);
}

bool CDV_PostscriptVM_Object_Operator_ResourceStatus::Execute(CDV_PostscriptVM* vm)
{
  std::string key;
  std::string category;
  if (!PopKeyAndCategory(vm, key, category))
    return false;
  PushBool(vm, false);
  return true;
}

void InstallPostscriptResourceOperators()
{
#define DV_ENTRY(text, Name)                                               \
  {                                                                        \
    text, &MakePostscriptOperator<CDV_PostscriptVM_Object_Operator_##Name> \
  }
  static const std::pair<const char*, CDV_PostscriptVM_OperatorFactory> kEntries[] = {
      DV_ENTRY("array", Array),
      DV_ENTRY("aload", Aload),
      DV_ENTRY("astore", Astore),
      DV_ENTRY("currentpacking", CurrentPacking),
      DV_ENTRY("setpacking", SetPacking),
      DV_ENTRY("bind", Bind),
      DV_ENTRY("usertime", Usertime),
      DV_ENTRY("null", Null),
      DV_ENTRY("QUIET", Quiet),
      DV_ENTRY("=string", EqualString),
      DV_ENTRY("version", Version),
      DV_ENTRY("annotatepage", AnnotatePage),
      DV_ENTRY("findresource", FindResource),
      DV_ENTRY("defineresource", DefineResource),
      DV_ENTRY("undefineresource", UndefineResource),
      DV_ENTRY("resourceforall", ResourceForAll),
      DV_ENTRY("resourcestatus", ResourceStatus),
  };
#undef DV_ENTRY
  for (const auto& [name, factory] : kEntries)
    RegisterPostscriptOperator(CDV_PostscriptVM_OperatorTable::kSystem, name, factory);
}
