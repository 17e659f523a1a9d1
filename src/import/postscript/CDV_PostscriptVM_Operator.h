// The base of every PostScript operator and the helpers the operator families share.
//
// An operator is an object of kind operator (always executable) whose Execute carries it out on
// the interpreter record. Operands are popped topmost first and tested as soon as they are
// popped; a failure stores an error code and answers false, releasing what was popped. Each
// class's Duplicate answers a new instance of the class (with the name it was entered under).
#pragma once

#include "import/postscript/CDV_PostscriptVM.h"

#include <memory>

class CDV_PostscriptVM_Object_Operator : public CDV_PostscriptVM_Object
{
public:
    CDV_PostscriptVM_Object_Operator();
    CDV_PostscriptVM_Object* Duplicate() override;
    CDV_PostscriptVM_Object* Clone() override { return Duplicate(); }
    // Does nothing and answers true.
    bool Execute(CDV_PostscriptVM* vm) override;
};

// The factory part shared by every operator class.
template <class T>
class TDV_PostscriptVM_Operator : public CDV_PostscriptVM_Object_Operator
{
public:
    CDV_PostscriptVM_Object* Duplicate() override
    {
        T* copy = new T();
        copy->m_Text = m_Text;
        return copy;
    }
};

template <class T>
CDV_PostscriptVM_Object* MakePostscriptOperator()
{
    return new T();
}

// Declares an operator class named after its PostScript name.
#define DV_POSTSCRIPT_OPERATOR(Name)                                                             \
    class CDV_PostscriptVM_Object_Operator_##Name final                                          \
        : public TDV_PostscriptVM_Operator<CDV_PostscriptVM_Object_Operator_##Name>              \
    {                                                                                            \
    public:                                                                                      \
        bool Execute(CDV_PostscriptVM* vm) override;                                             \
    }

// Releases a popped operand when it goes out of scope.
struct CDV_PostscriptVM_ObjectReleaser
{
    void operator()(CDV_PostscriptVM_Object* object) const { Release(object); }
};
using TDV_PostscriptRef = std::unique_ptr<CDV_PostscriptVM_Object, CDV_PostscriptVM_ObjectReleaser>;

// Pops the top operand; null with error 3 on an empty stack.
CDV_PostscriptVM_Object* PopOperand(CDV_PostscriptVM* vm);
// Pushes on the operand stack (taking over the reference).
void PushOperand(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object* object);
// Pushes a retained reference to an object the caller keeps.
void PushShared(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object* object);
void PushInt(CDV_PostscriptVM* vm, int64_t value);
void PushReal(CDV_PostscriptVM* vm, double value);
void PushBool(CDV_PostscriptVM* vm, bool value);
// Stores the code and answers false.
bool FailOperator(CDV_PostscriptVM* vm, int64_t code);
// Pop an operand of one kind: error 3 when the stack is empty, error 2 (the operand released)
// for another kind; null on failure.
CDV_PostscriptVM_Object* PopProcedure(CDV_PostscriptVM* vm);
CDV_PostscriptVM_Object* PopNumber(CDV_PostscriptVM* vm);
CDV_PostscriptVM_Object* PopBoolean(CDV_PostscriptVM* vm);
CDV_PostscriptVM_Object* PopOfKind(CDV_PostscriptVM* vm, int32_t kind);
// Pops the top operand, then the one beneath (error 3 when either is missing).
bool PopPair(CDV_PostscriptVM* vm, TDV_PostscriptRef& deeper, TDV_PostscriptRef& top);
// Pops count operands of any kind and drops them (error 3 when the stack runs out first; those
// popped before are dropped too).
bool DropOperands(CDV_PostscriptVM* vm, int count);

inline bool IsNumberObject(const CDV_PostscriptVM_Object* object)
{
    return object && (object->m_nKind == kPostscriptKindInteger || object->m_nKind == kPostscriptKindReal);
}
inline bool IsProcedureObject(const CDV_PostscriptVM_Object* object)
{
    return object && object->m_nKind == kPostscriptKindArray && object->m_nExecutable != 0;
}
inline bool IsTextObject(const CDV_PostscriptVM_Object* object)
{
    return object && (object->m_nKind == kPostscriptKindName || object->m_nKind == kPostscriptKindString);
}

// Enters every operator of the language families built here (stack, collection, control,
// arithmetic, relational, boolean, memory, dictionary and conversion operators) into the
// systemdict operator table, then the further families (files and filters, arrays and
// resources). InitInterpreter calls it once per process; calling it again changes nothing.
void InstallPostscriptLanguageOperators();
