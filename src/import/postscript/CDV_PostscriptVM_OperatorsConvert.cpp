// Conversion and type operators: type names, the literal and executable attributes, the access
// attribute and conversions between numbers, strings and names. Numbers are formatted in the C
// locale into texts as long as they need, so no value can overrun a buffer.
#include "import/postscript/internal/CDV_PostscriptVM_LanguageOperators.h"

#include "foundation/CDV_NumberText.h"

#include <cinttypes>

namespace {

// Integer, real or string operands of cvi, cvn and cvr.
CDV_PostscriptVM_Object* PopConvertible(CDV_PostscriptVM* vm)
{
    CDV_PostscriptVM_Object* object = PopOperand(vm);
    if (object && !IsNumberObject(object) && object->m_nKind != kPostscriptKindString)
    {
        ::Release(object);
        SetErrorCode(vm, kErrorType);
        return nullptr;
    }
    return object;
}

// "%d" prints the low 32 bits of the value.
std::string FormatLow32(int64_t value)
{
    return FormatCLocale("%d", static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))));
}

bool SetAttribute(CDV_PostscriptVM* vm, int32_t CDV_PostscriptVM_Object::*field, int32_t value)
{
    CDV_PostscriptVM_Object* top = vm->m_OperandStack.Peek(0);
    if (!top)
        return FailOperator(vm, kErrorStackUnderflow);
    top->*field = value;
    return true;
}

bool CheckAccess(CDV_PostscriptVM* vm, int32_t access)
{
    TDV_PostscriptRef object(PopOperand(vm));
    if (!object)
        return false;
    PushBool(vm, object->m_nAccess == access);
    return true;
}

// cvlit and cvx: a name is replaced by a new name; other objects change in place.
bool SetExecutable(CDV_PostscriptVM* vm, int32_t executable)
{
    CDV_PostscriptVM_Object* object = PopOperand(vm);
    if (!object)
        return false;
    if (object->m_nKind == kPostscriptKindName)
    {
        PushOperand(vm, new CDV_PostscriptVM_Object_Name(object->GetText(), executable != 0));
        ::Release(object);
    }
    else
    {
        object->m_nExecutable = executable;
        PushOperand(vm, object);
    }
    return true;
}

// Writes the text into the string operand (lengthening it when needed) and pushes it.
void WriteIntoString(CDV_PostscriptVM* vm, TDV_PostscriptRef& string, const std::string& text)
{
    string->SetText(text);
    PushOperand(vm, string.release());
}

}  // namespace

bool CDV_PostscriptVM_Object_Operator_Type::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef object(PopOperand(vm));
    if (!object)
        return false;
    PushOperand(vm, new CDV_PostscriptVM_Object_Name(PostscriptKindTypeName(object->m_nKind), false));
    return true;
}

bool CDV_PostscriptVM_Object_Operator_Cvlit::Execute(CDV_PostscriptVM* vm)
{
    return SetExecutable(vm, 0);
}

bool CDV_PostscriptVM_Object_Operator_Cvx::Execute(CDV_PostscriptVM* vm)
{
    return SetExecutable(vm, 1);
}

bool CDV_PostscriptVM_Object_Operator_XCheck::Execute(CDV_PostscriptVM* vm)
{
    return CheckAccess(vm, kPostscriptAccessExecuteOnly);
}

bool CDV_PostscriptVM_Object_Operator_RCheck::Execute(CDV_PostscriptVM* vm)
{
    return CheckAccess(vm, kPostscriptAccessReadOnly);
}

bool CDV_PostscriptVM_Object_Operator_WCheck::Execute(CDV_PostscriptVM* vm)
{
    return CheckAccess(vm, kPostscriptAccessUnlimited);
}

bool CDV_PostscriptVM_Object_Operator_ExecuteOnly::Execute(CDV_PostscriptVM* vm)
{
    return SetAttribute(vm, &CDV_PostscriptVM_Object::m_nAccess, kPostscriptAccessExecuteOnly);
}

bool CDV_PostscriptVM_Object_Operator_NoAccess::Execute(CDV_PostscriptVM* vm)
{
    return SetAttribute(vm, &CDV_PostscriptVM_Object::m_nAccess, kPostscriptAccessNone);
}

bool CDV_PostscriptVM_Object_Operator_ReadOnly::Execute(CDV_PostscriptVM* vm)
{
    return SetAttribute(vm, &CDV_PostscriptVM_Object::m_nAccess, kPostscriptAccessReadOnly);
}

bool CDV_PostscriptVM_Object_Operator_Cvi::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef object(PopConvertible(vm));
    if (!object)
        return false;
    PushInt(vm, object->GetInt());
    return true;
}

bool CDV_PostscriptVM_Object_Operator_Cvn::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef object(PopConvertible(vm));
    if (!object)
        return false;
    PushOperand(vm, new CDV_PostscriptVM_Object_Name(object->GetText(), object->m_nExecutable != 0));
    return true;
}

bool CDV_PostscriptVM_Object_Operator_Cvr::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef object(PopConvertible(vm));
    if (!object)
        return false;
    PushReal(vm, object->GetReal());
    return true;
}

bool CDV_PostscriptVM_Object_Operator_Cvrs::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef string(PopOfKind(vm, kPostscriptKindString));
    if (!string)
        return false;
    TDV_PostscriptRef radix(PopNumber(vm));
    if (!radix)
        return false;
    TDV_PostscriptRef number(PopNumber(vm));
    if (!number)
        return false;
    const int64_t base = radix->GetInt();
    const uint64_t bits = static_cast<uint64_t>(number->GetInt());
    std::string text;
    if (base == 8)
        text = FormatCLocale("%" PRIo64, bits);
    else if (base == 16)
        text = FormatCLocale("%X", static_cast<unsigned>(static_cast<uint32_t>(bits)));
    else if (base == 10 && number->m_nKind == kPostscriptKindReal)
        text = FormatCLocale("%f", number->GetReal());
    else
        text = FormatLow32(number->GetInt());
    WriteIntoString(vm, string, text);
    return true;
}

bool CDV_PostscriptVM_Object_Operator_Cvs::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef string(PopOfKind(vm, kPostscriptKindString));
    if (!string)
        return false;
    TDV_PostscriptRef object(PopOperand(vm));
    if (!object)
        return false;
    std::string text;
    switch (object->m_nKind)
    {
    case kPostscriptKindBoolean: text = object->GetInt() ? "true" : "false"; break;
    case kPostscriptKindInteger: text = FormatLow32(object->GetInt()); break;
    case kPostscriptKindName:
    case kPostscriptKindOperator:
    case kPostscriptKindString: text = object->GetText(); break;
    case kPostscriptKindReal: text = FormatCLocale("%f", object->GetReal()); break;
    default: text = "-nostringval-"; break;
    }
    WriteIntoString(vm, string, text);
    return true;
}
