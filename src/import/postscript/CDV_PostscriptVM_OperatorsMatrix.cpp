// Matrices and coordinates. The CTM is a row-vector 3 x 3 matrix; a user-space change T makes
// it T x CTM. Coordinates, factors and angles are read as numbers without a kind check; a
// nearly singular matrix is used as it stands where its inverse is wanted.
#include "import/postscript/CDV_PostscriptVM_PaintingOperators.h"

#include "geometry/CDV_Matrix3x3.h"

#include <cmath>

namespace {

constexpr double kMatrixDegreesToRadians = 0.017453292519943295;

double* Ctm(CDV_PostscriptVM* vm)
{
    return vm->m_GStateStack.GetCurrentGState()->m_Ctm;
}

// Inverts in place (a nearly singular matrix stays as it is) without negative zeros.
void InvertPlain(double m[9])
{
    InvertInPlace(m);
    for (int i = 0; i < 9; ++i)
        m[i] += 0.0;
}

// Pops one operand and reads it as a number; false with error 3 on an empty stack.
bool PopValue(CDV_PostscriptVM* vm, double& value)
{
    TDV_PostscriptRef object(PopOperand(vm));
    if (!object)
        return false;
    value = object->GetReal();
    return true;
}

// The matrix operator form shared by translate, scale and rotate: pops the operands (count
// values, and a matrix on top when there is one) and either fills the matrix with make's
// matrix and pushes it back or puts that matrix in front of the CTM.
template <class Make>
bool ChangeOrFill(CDV_PostscriptVM* vm, int count, Make make)
{
    TDV_PostscriptRef top(PopOperand(vm));
    if (!top)
        return false;
    double v[2] = {0.0, 0.0};
    TDV_PostscriptRef matrix;
    int next = count - 1;
    if (top->m_nKind == kPostscriptKindArray)
    {
        if (top->GetLength() < 6)
            return FailOperator(vm, kErrorRange);
        matrix = std::move(top);
    }
    else
    {
        v[next--] = top->GetReal();
        top.reset();
    }
    for (; next >= 0; --next)
        if (!PopValue(vm, v[next]))
            return false;
    double m[9];
    make(v, m);
    if (matrix)
    {
        MatrixToArray(m, static_cast<CDV_PostscriptVM_Object_Array*>(matrix.get()));
        PushOperand(vm, matrix.release());
        return true;
    }
    double product[9];
    MultiplyMatrix(m, Ctm(vm), product);
    CopyMatrix(product, Ctm(vm));
    return true;
}

// transform and its siblings: x y, or x y matrix; pushes the mapped pair.
bool MapPair(CDV_PostscriptVM* vm, bool inverse, bool distance)
{
    TDV_PostscriptRef top(PopOperand(vm));
    if (!top)
        return false;
    double m[9];
    double v[2];
    int next = 1;
    if (top->m_nKind == kPostscriptKindArray)
    {
        if (top->GetLength() < 6)
            return FailOperator(vm, kErrorRange);
        ArrayToMatrix(static_cast<CDV_PostscriptVM_Object_Array*>(top.get()), m);
    }
    else
    {
        CopyMatrix(Ctm(vm), m);
        v[next--] = top->GetReal();
    }
    top.reset();
    for (; next >= 0; --next)
        if (!PopValue(vm, v[next]))
            return false;
    if (inverse)
        InvertPlain(m);
    if (distance)
        TransformVector(m, v[0], v[1]);
    else
        TransformPoint(m, v[0], v[1]);
    PushReal(vm, v[0]);
    PushReal(vm, v[1]);
    return true;
}

// identmatrix, defaultmatrix and currentmatrix: fill the matrix operand and push it back.
bool FillMatrixOperand(CDV_PostscriptVM* vm, const double* m)
{
    CDV_PostscriptVM_Object_Array* matrix = PopMatrixOperand(vm);
    if (!matrix)
        return false;
    MatrixToArray(m, matrix);
    PushOperand(vm, matrix);
    return true;
}

bool IsMatrixArray(CDV_PostscriptVM_Object* object)
{
    return object->m_nKind == kPostscriptKindArray && object->GetLength() >= 6;
}

}  // namespace

CDV_PostscriptVM_Object_Array* PopMatrixOperand(CDV_PostscriptVM* vm)
{
    CDV_PostscriptVM_Object* object = PopOperand(vm);
    if (!object)
        return nullptr;
    if (object->m_nKind != kPostscriptKindArray)
    {
        Release(object);
        FailOperator(vm, kErrorType);
        return nullptr;
    }
    if (object->GetLength() < 6)
    {
        Release(object);
        FailOperator(vm, kErrorRange);
        return nullptr;
    }
    return static_cast<CDV_PostscriptVM_Object_Array*>(object);
}

bool CDV_PostscriptVM_Object_Operator_Matrix::Execute(CDV_PostscriptVM* vm)
{
    auto* matrix = new CDV_PostscriptVM_Object_Array(6);
    double identity[9];
    SetIdentityMatrix(identity);
    MatrixToArray(identity, matrix);
    PushOperand(vm, matrix);
    return true;
}

bool CDV_PostscriptVM_Object_Operator_InitMatrix::Execute(CDV_PostscriptVM* vm)
{
    SetIdentityMatrix(Ctm(vm));
    return true;
}

bool CDV_PostscriptVM_Object_Operator_IdentMatrix::Execute(CDV_PostscriptVM* vm)
{
    double identity[9];
    SetIdentityMatrix(identity);
    return FillMatrixOperand(vm, identity);
}

bool CDV_PostscriptVM_Object_Operator_DefaultMatrix::Execute(CDV_PostscriptVM* vm)
{
    double identity[9];
    SetIdentityMatrix(identity);
    return FillMatrixOperand(vm, identity);
}

bool CDV_PostscriptVM_Object_Operator_CurrentMatrix::Execute(CDV_PostscriptVM* vm)
{
    double ctm[9];
    CopyMatrix(Ctm(vm), ctm);
    return FillMatrixOperand(vm, ctm);
}

bool CDV_PostscriptVM_Object_Operator_SetMatrix::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef top(PopOperand(vm));
    if (!top)
        return false;
    if (top->m_nKind == kPostscriptKindArray && !IsMatrixArray(top.get()))
        return FailOperator(vm, kErrorRange);
    // Anything else is dropped, and so is every object beneath it up to the first matrix.
    while (!IsMatrixArray(top.get()))
    {
        top.reset(vm->m_OperandStack.Pop());
        if (!top)
            return FailOperator(vm, kErrorType);
    }
    ArrayToMatrix(static_cast<CDV_PostscriptVM_Object_Array*>(top.get()), Ctm(vm));
    return true;
}

bool CDV_PostscriptVM_Object_Operator_Translate::Execute(CDV_PostscriptVM* vm)
{
    return ChangeOrFill(vm, 2, [](const double* v, double* m) { SetAffine(m, 1, 0, 0, 1, v[0], v[1]); });
}

bool CDV_PostscriptVM_Object_Operator_Scale::Execute(CDV_PostscriptVM* vm)
{
    return ChangeOrFill(vm, 2, [](const double* v, double* m) { SetAffine(m, v[0], 0, 0, v[1], 0, 0); });
}

bool CDV_PostscriptVM_Object_Operator_Rotate::Execute(CDV_PostscriptVM* vm)
{
    return ChangeOrFill(vm, 1, [](const double* v, double* m) {
        const double t = v[0] * kMatrixDegreesToRadians;
        SetAffine(m, std::cos(t), std::sin(t), -std::sin(t), std::cos(t), 0, 0);
    });
}

bool CDV_PostscriptVM_Object_Operator_Concat::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef matrix(PopMatrixOperand(vm));
    if (!matrix)
        return false;
    double m[9], product[9];
    ArrayToMatrix(static_cast<CDV_PostscriptVM_Object_Array*>(matrix.get()), m);
    MultiplyMatrix(m, Ctm(vm), product);
    CopyMatrix(product, Ctm(vm));
    return true;
}

bool CDV_PostscriptVM_Object_Operator_ConcatMatrix::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef m3(PopMatrixOperand(vm));
    if (!m3)
        return false;
    TDV_PostscriptRef m2(PopMatrixOperand(vm));
    if (!m2)
        return false;
    TDV_PostscriptRef m1(PopMatrixOperand(vm));
    if (!m1)
        return false;
    double a[9], b[9], product[9];
    ArrayToMatrix(static_cast<CDV_PostscriptVM_Object_Array*>(m1.get()), a);
    ArrayToMatrix(static_cast<CDV_PostscriptVM_Object_Array*>(m2.get()), b);
    MultiplyMatrix(a, b, product);
    MatrixToArray(product, static_cast<CDV_PostscriptVM_Object_Array*>(m3.get()));
    PushOperand(vm, m3.release());
    return true;
}

bool CDV_PostscriptVM_Object_Operator_Transform::Execute(CDV_PostscriptVM* vm)
{
    return MapPair(vm, false, false);
}

bool CDV_PostscriptVM_Object_Operator_DTransform::Execute(CDV_PostscriptVM* vm)
{
    return MapPair(vm, false, true);
}

bool CDV_PostscriptVM_Object_Operator_ITransform::Execute(CDV_PostscriptVM* vm)
{
    return MapPair(vm, true, false);
}

bool CDV_PostscriptVM_Object_Operator_IdTransform::Execute(CDV_PostscriptVM* vm)
{
    return MapPair(vm, true, true);
}

bool CDV_PostscriptVM_Object_Operator_InvertMatrix::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef m2(PopMatrixOperand(vm));
    if (!m2)
        return false;
    TDV_PostscriptRef m1(PopMatrixOperand(vm));
    if (!m1)
        return false;
    double m[9];
    ArrayToMatrix(static_cast<CDV_PostscriptVM_Object_Array*>(m1.get()), m);
    InvertPlain(m);
    MatrixToArray(m, static_cast<CDV_PostscriptVM_Object_Array*>(m2.get()));
    PushOperand(vm, m2.release());
    return true;
}
