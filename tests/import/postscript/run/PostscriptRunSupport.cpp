#include "PostscriptRunSupport.h"

#include "foundation/CDV_NumberText.h"

#include <cmath>
#include <cstdio>

PostscriptRunner::PostscriptRunner()
{
    InitInterpreter(&m_Vm);
}

PostscriptRunner::~PostscriptRunner()
{
    DestroyInterpreter(&m_Vm);
}

bool PostscriptRunner::RunProgram(const std::string& text, bool header)
{
    return RunText(&m_Vm, text, header ? 0 : kPostscriptRunSkipHeader);
}

std::string PostscriptRunner::Stack()
{
    std::string out;
    const int64_t n = m_Vm.m_OperandStack.Count();
    for (int64_t i = 0; i < n; ++i)
    {
        if (i)
            out += ' ';
        out += ShowPostscriptObject(m_Vm.m_OperandStack.At(i));
    }
    return out;
}

namespace {

std::string ShowReal(double v)
{
    if (std::isnan(v))
        return "nan";
    if (std::isinf(v))
        return v > 0 ? "inf" : "-inf";
    std::string text = FormatCLocale("%.10g", v);
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return text;
}

std::string ShowElements(CDV_PostscriptVM_Object* object, int depth)
{
    auto* array = static_cast<CDV_PostscriptVM_Object_Array*>(object);
    std::string out;
    for (int64_t i = 0; i < array->GetLength(); ++i)
    {
        if (i)
            out += ' ';
        CDV_PostscriptVM_Object* element = array->GetElement(i);
        out += element ? ShowPostscriptObject(element, depth + 1) : "null";
    }
    return out;
}

}  // namespace

std::string ShowPostscriptObject(CDV_PostscriptVM_Object* object, int depth)
{
    if (!object)
        return "<none>";
    if (depth > 8)
        return "...";
    switch (object->m_nKind)
    {
    case kPostscriptKindBoolean: return object->GetInt() ? "true" : "false";
    case kPostscriptKindInteger: return FormatCLocale("%lld", static_cast<long long>(object->GetInt()));
    case kPostscriptKindReal: return ShowReal(object->GetReal());
    case kPostscriptKindName: return (object->m_nExecutable ? "" : "/") + object->GetText();
    case kPostscriptKindNull: return "null";
    case kPostscriptKindMark: return "-mark-";
    case kPostscriptKindString: return "(" + object->GetText() + ")";
    case kPostscriptKindArray:
        return object->m_nExecutable ? "{" + ShowElements(object, depth) + "}"
                                     : "[" + ShowElements(object, depth) + "]";
    case kPostscriptKindDict: return "-dict-";
    case kPostscriptKindOperator: return "--" + object->m_Text + "--";
    case kPostscriptKindSave: return "-save-";
    case kPostscriptKindGState: return "-gstate-";
    case kPostscriptKindFile: return "-file-";
    default: return "-other-";
    }
}

std::string ShowPostscriptNumber(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string DescribePostscriptPath(const CDV_PostscriptVM_Path& path)
{
    std::string out;
    for (const auto& sub : path.GetSubPaths())
    {
        out += "(";
        for (size_t i = 0; i < sub->points.size(); ++i)
        {
            const auto& p = sub->points[i];
            out += (i ? " " : "") + ShowPostscriptNumber(p.x) + "," + ShowPostscriptNumber(p.y) +
                   (p.control ? "*" : "");
        }
        out += sub->closed ? " z)" : ")";
    }
    return out;
}
