// Relational, boolean, bitwise and memory operators. save and restore keep only the graphics
// state; the global-allocation flag is a plain switch.
#include "import/postscript/internal/CDV_PostscriptVM_LanguageOperators.h"

#include <cstring>

namespace {

enum class Relation
{
    kEq,
    kNe,
    kGe,
    kGt,
    kLe,
    kLt
};

template <class T>
bool Holds(Relation relation, const T& a, const T& b)
{
    switch (relation)
    {
    case Relation::kEq: return a == b;
    case Relation::kNe: return !(a == b);
    case Relation::kGe: return a >= b;
    case Relation::kGt: return a > b;
    case Relation::kLe: return a <= b;
    case Relation::kLt: return a < b;
    }
    return false;
}

bool Compare(CDV_PostscriptVM* vm, Relation relation)
{
    TDV_PostscriptRef first, second;
    if (!PopPair(vm, first, second))
        return false;
    bool result;
    if (IsNumberObject(first.get()) && IsNumberObject(second.get()))
    {
        if (first->m_nKind == kPostscriptKindInteger && second->m_nKind == kPostscriptKindInteger)
            result = Holds(relation, first->GetInt(), second->GetInt());
        else
            result = Holds(relation, first->GetReal(), second->GetReal());
    }
    else if (IsTextObject(first.get()) && IsTextObject(second.get()))
    {
        // Compared as zero-terminated byte strings.
        const std::string a = first->GetText(), b = second->GetText();
        const int order = std::strcmp(a.c_str(), b.c_str());
        result = Holds(relation, order, 0);
    }
    else if (relation == Relation::kEq || relation == Relation::kNe)
    {
        result = Holds(relation, first.get(), second.get());
    }
    else
    {
        return FailOperator(vm, kErrorType);
    }
    PushBool(vm, result);
    return true;
}

enum class BitOp
{
    kAnd,
    kOr,
    kXor
};

template <class T>
T Apply(BitOp op, T a, T b)
{
    switch (op)
    {
    case BitOp::kAnd: return a & b;
    case BitOp::kOr: return a | b;
    case BitOp::kXor: return a ^ b;
    }
    return a;
}

bool Logical(CDV_PostscriptVM* vm, BitOp op)
{
    TDV_PostscriptRef first, second;
    if (!PopPair(vm, first, second))
        return false;
    if (second->m_nKind == kPostscriptKindBoolean && first->m_nKind == kPostscriptKindBoolean)
    {
        PushBool(vm, Apply(op, first->GetInt() != 0, second->GetInt() != 0));
        return true;
    }
    if (IsNumberObject(second.get()))
    {
        PushInt(vm, Apply(op, first->GetInt(), second->GetInt()));
        return true;
    }
    return FailOperator(vm, kErrorType);
}

}  // namespace

bool CDV_PostscriptVM_Object_Operator_Eq::Execute(CDV_PostscriptVM* vm) { return Compare(vm, Relation::kEq); }
bool CDV_PostscriptVM_Object_Operator_Ne::Execute(CDV_PostscriptVM* vm) { return Compare(vm, Relation::kNe); }
bool CDV_PostscriptVM_Object_Operator_Ge::Execute(CDV_PostscriptVM* vm) { return Compare(vm, Relation::kGe); }
bool CDV_PostscriptVM_Object_Operator_Gt::Execute(CDV_PostscriptVM* vm) { return Compare(vm, Relation::kGt); }
bool CDV_PostscriptVM_Object_Operator_Le::Execute(CDV_PostscriptVM* vm) { return Compare(vm, Relation::kLe); }
bool CDV_PostscriptVM_Object_Operator_Lt::Execute(CDV_PostscriptVM* vm) { return Compare(vm, Relation::kLt); }
bool CDV_PostscriptVM_Object_Operator_And::Execute(CDV_PostscriptVM* vm) { return Logical(vm, BitOp::kAnd); }
bool CDV_PostscriptVM_Object_Operator_Or::Execute(CDV_PostscriptVM* vm) { return Logical(vm, BitOp::kOr); }
bool CDV_PostscriptVM_Object_Operator_Xor::Execute(CDV_PostscriptVM* vm) { return Logical(vm, BitOp::kXor); }

bool CDV_PostscriptVM_Object_Operator_Not::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef a(PopOperand(vm));
    if (!a)
        return false;
    if (a->m_nKind == kPostscriptKindBoolean)
        PushBool(vm, a->GetInt() == 0);
    else if (a->m_nKind == kPostscriptKindInteger)
        PushInt(vm, ~a->GetInt());
    else
        return FailOperator(vm, kErrorType);
    return true;
}

bool CDV_PostscriptVM_Object_Operator_BitShift::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef shift(PopNumber(vm));
    if (!shift)
        return false;
    TDV_PostscriptRef value(PopNumber(vm));
    if (!value)
        return false;
    const int64_t s = shift->GetInt();
    const int64_t v = value->GetInt();
    if (s >= 1)
    {
        PushInt(vm, static_cast<int64_t>(static_cast<uint64_t>(v) << (s % 64)));
    }
    else
    {
        // −s mod 64 without negating the most negative shift.
        const unsigned places = static_cast<unsigned>((uint64_t{0} - static_cast<uint64_t>(s)) % 64);
        PushInt(vm, v >> places);
    }
    return true;
}

bool CDV_PostscriptVM_Object_Operator_True::Execute(CDV_PostscriptVM* vm)
{
    PushBool(vm, true);
    return true;
}

bool CDV_PostscriptVM_Object_Operator_False::Execute(CDV_PostscriptVM* vm)
{
    PushBool(vm, false);
    return true;
}

bool CDV_PostscriptVM_Object_Operator_Save::Execute(CDV_PostscriptVM* vm)
{
    PushOperand(vm, new CDV_PostscriptVM_Object_Save());
    return GSaveChecked(vm);
}

bool CDV_PostscriptVM_Object_Operator_Restore::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef save(PopOfKind(vm, kPostscriptKindSave));
    if (!save)
        return false;
    vm->m_GStateStack.GRestore();
    return true;
}

bool CDV_PostscriptVM_Object_Operator_VmStatus::Execute(CDV_PostscriptVM* vm)
{
    PushInt(vm, 0);
    PushInt(vm, 0);
    PushInt(vm, 1);
    return true;
}

bool CDV_PostscriptVM_Object_Operator_CurrentGlobal::Execute(CDV_PostscriptVM* vm)
{
    PushBool(vm, vm->m_bGlobal != 0);
    return true;
}

bool CDV_PostscriptVM_Object_Operator_SetGlobal::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef flag(PopBoolean(vm));
    if (!flag)
        return false;
    vm->m_bGlobal = flag->GetInt() == 1 ? 1 : 0;
    return true;
}
