// Operand-stack operators and the operators on arrays, strings and dictionaries.
#include "import/postscript/internal/CDV_PostscriptVM_LanguageOperators.h"

CDV_PostscriptVM_Object_Operator::CDV_PostscriptVM_Object_Operator() : CDV_PostscriptVM_Object(kPostscriptKindOperator)
{
  m_nExecutable = 1;
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_Operator::Duplicate()
{
  auto* copy = new CDV_PostscriptVM_Object_Operator();
  copy->m_Text = m_Text;
  return copy;
}

bool CDV_PostscriptVM_Object_Operator::Execute(CDV_PostscriptVM*)
{
  return true;
}

CDV_PostscriptVM_Object* PopOperand(CDV_PostscriptVM* vm)
{
  CDV_PostscriptVM_Object* object = vm->m_OperandStack.Pop();
  if (!object)
    SetErrorCode(vm, kErrorStackUnderflow);
  return object;
}

void PushOperand(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object* object)
{
  vm->m_OperandStack.Push(object);
}

void PushShared(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object* object)
{
  ::Retain(object);
  vm->m_OperandStack.Push(object);
}

void PushInt(CDV_PostscriptVM* vm, int64_t value)
{
  vm->m_OperandStack.Push(new CDV_PostscriptVM_Object_Int(value));
}

void PushReal(CDV_PostscriptVM* vm, double value)
{
  vm->m_OperandStack.Push(new CDV_PostscriptVM_Object_Real(value));
}

void PushBool(CDV_PostscriptVM* vm, bool value)
{
  vm->m_OperandStack.Push(new CDV_PostscriptVM_Object_Boolean(value));
}

bool FailOperator(CDV_PostscriptVM* vm, int64_t code)
{
  SetErrorCode(vm, code);
  return false;
}

namespace {

// Pops an operand that must pass the test: error 2 (the operand released) when it does not.
template <class Test>
CDV_PostscriptVM_Object* PopIf(CDV_PostscriptVM* vm, Test test)
{
  CDV_PostscriptVM_Object* object = PopOperand(vm);
  if (object && !test(object))
  {
    ::Release(object);
    SetErrorCode(vm, kErrorType);
    return nullptr;
  }
  return object;
}

}  // namespace

CDV_PostscriptVM_Object* PopOfKind(CDV_PostscriptVM* vm, int32_t kind)
{
  return PopIf(vm, [kind](const CDV_PostscriptVM_Object* object) { return object->m_nKind == kind; });
}

CDV_PostscriptVM_Object* PopProcedure(CDV_PostscriptVM* vm)
{
  return PopIf(vm, IsProcedureObject);
}

CDV_PostscriptVM_Object* PopNumber(CDV_PostscriptVM* vm)
{
  return PopIf(vm, IsNumberObject);
}

bool PopPair(CDV_PostscriptVM* vm, TDV_PostscriptRef& deeper, TDV_PostscriptRef& top)
{
  top.reset(PopOperand(vm));
  if (!top)
    return false;
  deeper.reset(PopOperand(vm));
  return deeper != nullptr;
}

bool DropOperands(CDV_PostscriptVM* vm, int count)
{
  for (int i = 0; i < count; ++i)
  {
    TDV_PostscriptRef operand(PopOperand(vm));
    if (!operand)
      return false;
  }
  return true;
}

CDV_PostscriptVM_Object* PopBoolean(CDV_PostscriptVM* vm)
{
  return PopOfKind(vm, kPostscriptKindBoolean);
}

// ---------------------------------------------------------------------------------------------
// Operand stack

bool CDV_PostscriptVM_Object_Operator_Clear::Execute(CDV_PostscriptVM* vm)
{
  vm->m_OperandStack.Clear();
  return true;
}

bool CDV_PostscriptVM_Object_Operator_ClearToMark::Execute(CDV_PostscriptVM* vm)
{
  vm->m_OperandStack.ClearToMark();
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Count::Execute(CDV_PostscriptVM* vm)
{
  PushInt(vm, vm->m_OperandStack.Count());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_CountToMark::Execute(CDV_PostscriptVM* vm)
{
  PushInt(vm, vm->m_OperandStack.CountToMark());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Dup::Execute(CDV_PostscriptVM* vm)
{
  CDV_PostscriptVM_Object* top = vm->m_OperandStack.Peek(0);
  if (!top)
    return FailOperator(vm, kErrorStackUnderflow);
  PushOperand(vm, top->Duplicate());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Exch::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef a, b;
  if (!PopPair(vm, a, b))
    return false;
  PushOperand(vm, b.release());
  PushOperand(vm, a.release());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_GCheck::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef object(PopOperand(vm));
  if (!object)
    return false;
  PushBool(vm, object->IsSimpleKind() || object->IsCompositeKind());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Index::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef n(PopNumber(vm));
  if (!n)
    return false;
  const int64_t i = n->GetInt();
  if (i >= 0 && i < vm->m_OperandStack.Count())
    vm->m_OperandStack.Index(i);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Mark::Execute(CDV_PostscriptVM* vm)
{
  return ExecuteObject(vm, new CDV_PostscriptVM_Object_Mark("["));
}

bool CDV_PostscriptVM_Object_Operator_Pop::Execute(CDV_PostscriptVM* vm)
{
  // An empty stack ends the run without an error code.
  CDV_PostscriptVM_Object* object = vm->m_OperandStack.Pop();
  if (!object)
    return false;
  ::Release(object);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Roll::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef j(PopNumber(vm));
  if (!j)
    return false;
  TDV_PostscriptRef n(PopNumber(vm));
  if (!n)
    return false;
  const int64_t count = n->GetInt();
  if (count <= 0 || count > vm->m_OperandStack.Count())
    return true;
  // Rolling by j and by j mod n is the same: never more than n − 1 places.
  vm->m_OperandStack.Roll(count, j->GetInt() % count);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Collections

bool CDV_PostscriptVM_Object_Operator_Copy::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef top(PopOperand(vm));
  if (!top)
    return false;
  if (top->m_nKind == kPostscriptKindInteger)
  {
    const int64_t n = top->GetInt();
    if (n >= 0 && n <= vm->m_OperandStack.Count())
      vm->m_OperandStack.CopyTop(n);
    return true;
  }
  TDV_PostscriptRef source(PopOperand(vm));
  if (!source)
    return false;
  CDV_PostscriptVM_Object* result = source->CopyInto(top.get());
  if (!result)
    return false;
  // An existing object answered is shared; a new one arrives with its own reference.
  if (result == top.get() || result == source.get())
    ::Retain(result);
  PushOperand(vm, result);
  return true;
}

namespace {

// The element or value of a container; error codes as `get` stores them.
bool GetFromContainer(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object* container, CDV_PostscriptVM_Object* key)
{
  switch (container->m_nKind)
  {
    case kPostscriptKindName:
    case kPostscriptKindDict: {
      CDV_PostscriptVM_Object_Dict* dict = nullptr;
      if (container->m_nKind == kPostscriptKindName)
      {
        dict = vm->m_DictStack.FindDictByName(container->GetText());
        if (!dict)
          return FailOperator(vm, kErrorType);
      }
      else
      {
        dict = static_cast<CDV_PostscriptVM_Object_Dict*>(container);
      }
      CDV_PostscriptVM_Object* value = dict->Get(CDV_PostscriptVM_Object_Dict::KeyOf(key));
      if (value)
        PushShared(vm, value);
      else
        PushOperand(vm, new CDV_PostscriptVM_Object_Null());
      return true;
    }
    case kPostscriptKindNull: PushOperand(vm, new CDV_PostscriptVM_Object_Null()); return true;
    case kPostscriptKindArray: {
      CDV_PostscriptVM_Object* element =
          static_cast<CDV_PostscriptVM_Object_Array*>(container)->GetElement(key->GetInt());
      if (!element)
        return FailOperator(vm, kErrorRange);
      PushShared(vm, element);
      return true;
    }
    case kPostscriptKindString: {
      auto* string = static_cast<CDV_PostscriptVM_Object_String*>(container);
      const int64_t i = key->GetInt();
      if (i < 0 || i >= string->GetLength())
        return FailOperator(vm, kErrorRange);
      PushInt(vm, string->GetElementInt(i));
      return true;
    }
    default: return FailOperator(vm, kErrorType);
  }
}

}  // namespace

bool CDV_PostscriptVM_Object_Operator_Get::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef container, key;
  if (!PopPair(vm, container, key))
    return false;
  return GetFromContainer(vm, container.get(), key.get());
}

bool CDV_PostscriptVM_Object_Operator_Put::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef value(PopOperand(vm));
  if (!value)
    return false;
  TDV_PostscriptRef key(PopOperand(vm));
  if (!key)
    return false;
  TDV_PostscriptRef container(PopOperand(vm));
  if (!container)
    return false;
  switch (container->m_nKind)
  {
    case kPostscriptKindNull: return true;
    case kPostscriptKindArray: {
      auto* array = static_cast<CDV_PostscriptVM_Object_Array*>(container.get());
      const int64_t i = key->GetInt();
      if (i < 0 || i >= array->GetLength())
        return FailOperator(vm, kErrorRange);
      array->SetElement(i, value.release());
      return true;
    }
    case kPostscriptKindDict: {
      auto* dict = static_cast<CDV_PostscriptVM_Object_Dict*>(container.get());
      if (!dict->PutObject(key.get(), value.get()))
        return FailOperator(vm, kErrorRange);
      // The dictionary holds the value now.
      (void)value.release();
      return true;
    }
    case kPostscriptKindString: {
      auto* string = static_cast<CDV_PostscriptVM_Object_String*>(container.get());
      const int64_t i = key->GetInt();
      if (i < 0 || i >= string->GetLength())
        return FailOperator(vm, kErrorRange);
      string->SetElementInt(i, value->GetInt());
      return true;
    }
    default: return FailOperator(vm, kErrorType);
  }
}

bool CDV_PostscriptVM_Object_Operator_Length::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef object(PopOperand(vm));
  if (!object)
    return false;
  PushInt(vm, object->GetLength());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_GetInterval::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef count(PopOperand(vm));
  if (!count)
    return false;
  TDV_PostscriptRef index(PopOperand(vm));
  if (!index)
    return false;
  TDV_PostscriptRef container(PopOperand(vm));
  if (!container)
    return false;
  if (container->m_nKind != kPostscriptKindArray && container->m_nKind != kPostscriptKindString)
    return FailOperator(vm, kErrorType);
  auto* array = static_cast<CDV_PostscriptVM_Object_Array*>(container.get());
  const int64_t i = index->GetInt();
  const int64_t n = count->GetInt();
  const int64_t length = array->GetLength();
  // Written so that no sum can overflow.
  if (i < 0 || i > length || n > length - i)
    return FailOperator(vm, kErrorRange);
  CDV_PostscriptVM_Object_Array* interval = array->GetSubRange(i, n);
  if (!interval)
    return FailOperator(vm, kErrorRange);
  PushOperand(vm, interval);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_PutInterval::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef source(PopOperand(vm));
  if (!source)
    return false;
  CDV_PostscriptVM_Object* indexObject = PopOperand(vm);
  if (!indexObject)
    return false;
  const int64_t index = indexObject->GetInt();
  ::Release(indexObject);
  TDV_PostscriptRef destination(PopOperand(vm));
  if (!destination)
    return false;
  const int64_t n = source->GetLength();
  CDV_PostscriptVM_Object_Operator_Get get;
  CDV_PostscriptVM_Object_Operator_Put put;
  for (int64_t i = 0; i < n && CountExecution(vm); ++i)
  {
    PushShared(vm, destination.get());
    PushInt(vm, static_cast<int64_t>(static_cast<uint64_t>(index) + static_cast<uint64_t>(i)));
    PushShared(vm, source.get());
    PushInt(vm, i);
    get.Execute(vm);
    put.Execute(vm);
  }
  return true;
}

bool CDV_PostscriptVM_Object_Operator_ForAll::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef proc(PopProcedure(vm));
  if (!proc)
    return false;
  TDV_PostscriptRef container(PopOperand(vm));
  if (!container)
    return false;
  const int64_t n = container->GetLength();
  const int32_t kind = container->m_nKind;
  for (int64_t i = 0; i < n && CountExecution(vm); ++i)
  {
    if (kind == kPostscriptKindArray)
    {
      CDV_PostscriptVM_Object* element = static_cast<CDV_PostscriptVM_Object_Array*>(container.get())->GetElement(i);
      if (!element)
        continue;
      PushOperand(vm, element->Duplicate());
    }
    else if (kind == kPostscriptKindDict)
    {
      std::string key;
      CDV_PostscriptVM_Object* value = static_cast<CDV_PostscriptVM_Object_Dict*>(container.get())->GetAt(i, &key);
      if (!value)
        continue;
      PushOperand(vm, new CDV_PostscriptVM_Object_Name(key, false));
      PushOperand(vm, value->Duplicate());
    }
    else if (kind == kPostscriptKindString)
    {
      PushInt(vm, static_cast<CDV_PostscriptVM_Object_String*>(container.get())->GetElementInt(i));
    }
    else
    {
      break;
    }
    proc->Execute(vm);
  }
  return true;
}
