// The interpreter record the object tests execute on: a real record, initialised with the
// object and destroyed with it, and a guard for tests that fill the operator tables with
// stand-ins of their own.
#pragma once

#include "import/postscript/CDV_PostscriptVM.h"
#include "import/postscript/CDV_PostscriptVM_OperatorRegistry.h"

#include <string>
#include <utility>
#include <vector>

class PostscriptTestRecord
{
public:
    PostscriptTestRecord() { InitInterpreter(&m_Vm); }
    ~PostscriptTestRecord() { DestroyInterpreter(&m_Vm); }
    PostscriptTestRecord(const PostscriptTestRecord&) = delete;
    PostscriptTestRecord& operator=(const PostscriptTestRecord&) = delete;

    CDV_PostscriptVM* Vm() { return &m_Vm; }
    CDV_PostscriptVM m_Vm;
};

// Empties every operator table while it lives and puts the registrations it found back when
// it ends, so that records made later in the same program still find the real operators.
class PostscriptOperatorTablesSaved
{
public:
    PostscriptOperatorTablesSaved()
    {
        for (CDV_PostscriptVM_OperatorTable table : Tables())
        {
            for (const std::string& name : RegisteredPostscriptOperators(table))
                m_Saved.push_back({table, {name, FindPostscriptOperator(table, name)}});
            UnregisterPostscriptOperators(table);
        }
    }
    ~PostscriptOperatorTablesSaved()
    {
        for (CDV_PostscriptVM_OperatorTable table : Tables())
            UnregisterPostscriptOperators(table);
        for (const auto& saved : m_Saved)
            RegisterPostscriptOperator(saved.first, saved.second.first, saved.second.second);
    }
    PostscriptOperatorTablesSaved(const PostscriptOperatorTablesSaved&) = delete;
    PostscriptOperatorTablesSaved& operator=(const PostscriptOperatorTablesSaved&) = delete;

private:
    static std::vector<CDV_PostscriptVM_OperatorTable> Tables()
    {
        using T = CDV_PostscriptVM_OperatorTable;
        return {T::kSystem, T::kIllustrator, T::kHalftone, T::kResourceCategory};
    }
    std::vector<std::pair<CDV_PostscriptVM_OperatorTable, std::pair<std::string, CDV_PostscriptVM_OperatorFactory>>> m_Saved;
};
