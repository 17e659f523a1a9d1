#include "import/postscript/CDV_PostscriptVM_Scanner.h"

#include "import/postscript/CDV_PostscriptVM_Object.h"

CDV_PostscriptVM_Scanner::CDV_PostscriptVM_Scanner() = default;
CDV_PostscriptVM_Scanner::~CDV_PostscriptVM_Scanner()
{
    Free();
}
void CDV_PostscriptVM_Scanner::Init(CDV_PostscriptVM* owner, bool* runningFlag)
{
    Free();
    m_pOwner = owner;
    m_pRunningFlag = runningFlag;
}
void CDV_PostscriptVM_Scanner::Free()
{
    ::Release(m_pPushedBack);
    m_pPushedBack = nullptr;
    m_Line.clear();
    m_nCursor = 0;
    m_pFile = nullptr;
}
bool CDV_PostscriptVM_Scanner::Attach(FILE* stream)
{
    m_bEndOfFile = false;
    m_pFile = stream;
    return stream != nullptr;
}
void CDV_PostscriptVM_Scanner::SetLimits(const CDV_PostscriptVM_Limits& limits)
{
    m_Limits = limits;
}
CDV_PostscriptVM_Object* CDV_PostscriptVM_Scanner::NextToken(int)
{
    m_bEndOfFile = true;
    return nullptr;
}
void CDV_PostscriptVM_Scanner::PushBack(CDV_PostscriptVM_Object* token)
{
    ::Release(m_pPushedBack);
    m_pPushedBack = token;
}
const char* CDV_PostscriptVM_Scanner::ReadLine()
{
    return nullptr;
}
void CDV_PostscriptVM_Scanner::SkipSpace()
{
}
void CDV_PostscriptVM_Scanner::Advance(int64_t)
{
}
bool CDV_PostscriptVM_Scanner::FindPostScriptHeader(FILE*)
{
    return false;
}
bool CDV_PostscriptVM_Scanner::FindPdfHeader(FILE*)
{
    return false;
}
bool CDV_PostscriptVM_Scanner::ReadEpsHeader(CDV_PostscriptVM_DocumentHeader*, CDV_PostscriptVM*)
{
    return false;
}
