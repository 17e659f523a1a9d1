#include "import/postscript/CDV_PostscriptVM_Scanner.h"

#include "import/postscript/CDV_PostscriptVM.h"

#include <cctype>

void CDV_PostscriptVM_Scanner::Init(CDV_PostscriptVM* owner)
{
    m_pOwner = owner;
    m_pFile = nullptr;
    m_Line.clear();
    m_nPos = 0;
    m_bEndOfFile = false;
}

void CDV_PostscriptVM_Scanner::Free()
{
    m_Line.clear();
    m_Line.shrink_to_fit();
}

bool CDV_PostscriptVM_Scanner::Attach(FILE* file)
{
    m_pFile = file;
    m_bEndOfFile = false;
    m_Line.clear();
    m_nPos = 0;
    return file != nullptr;
}

bool CDV_PostscriptVM_Scanner::ReadLine()
{
    m_Line.clear();
    m_nPos = 0;
    int c;
    while ((c = std::fgetc(m_pFile)) == '\r' || c == '\n')
    {
    }
    if (c == EOF)
    {
        m_bEndOfFile = true;
        return false;
    }
    while (c != EOF && c != '\r' && c != '\n')
    {
        m_Line.push_back(static_cast<char>(c));
        if (m_pOwner && static_cast<int64_t>(m_Line.size()) > m_pOwner->m_Limits.m_nMaxLineLength)
        {
            SetErrorCode(m_pOwner, kPostscriptErrorLimit);
            return false;
        }
        c = std::fgetc(m_pFile);
    }
    m_Line.push_back('\n');
    return true;
}

int CDV_PostscriptVM_Scanner::Peek()
{
    return m_nPos < m_Line.size() ? static_cast<unsigned char>(m_Line[m_nPos]) : -1;
}

bool CDV_PostscriptVM_Scanner::ReadEpsHeader(CDV_PostscriptVM_DocumentHeader*, CDV_PostscriptVM*)
{
    return true;
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Scanner::NextToken(int flags)
{
    return ReadToken(flags, 0);
}

namespace {

bool IsDelimiter(int c)
{
    return c < 0 || std::isspace(c) || c == '(' || c == ')' || c == '<' || c == '>' || c == '[' ||
           c == ']' || c == '{' || c == '}' || c == '/' || c == '%';
}

}  // namespace

CDV_PostscriptVM_Object* CDV_PostscriptVM_Scanner::ReadToken(int flags, int depth)
{
    for (;;)
    {
        while (Peek() >= 0 && std::isspace(Peek()))
            ++m_nPos;
        if (Peek() >= 0)
            break;
        if (!ReadLine())
            return nullptr;
    }
    const int c = Peek();
    if (c == '%')
    {
        std::string text = m_Line.substr(m_nPos, m_Line.size() - m_nPos - 1);
        m_nPos = m_Line.size();
        if (text.size() > 1 && (text[1] == '%' || text.compare(0, 3, "%AI") == 0))
        {
            const size_t space = text.find_first_of(" \t");
            auto* comment = new CDV_PostscriptVM_Object_CommentStructured(text.substr(0, space));
            if (comment->m_nCommentKind == kCommentEOF && m_pOwner)
                m_pOwner->m_bRunning = false;
            if (space != std::string::npos)
            {
                size_t p = space;
                while (p < text.size())
                {
                    while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p])))
                        ++p;
                    const size_t e = text.find_first_of(" \t", p);
                    if (p < text.size())
                        comment->AddArgument(MakeNumberOrName(text.substr(p, e - p)));
                    p = e;
                }
            }
            return comment;
        }
        return new CDV_PostscriptVM_Object_Comment(text.substr(1));
    }
    if (c == '(')
    {
        ++m_nPos;
        std::string text;
        int level = 1;
        for (;;)
        {
            if (Peek() < 0)
            {
                if (!ReadLine())
                    return nullptr;
                continue;
            }
            const char ch = m_Line[m_nPos++];
            if (ch == '(' && (text.empty() || text.back() != '\\'))
                ++level;
            if (ch == ')' && (text.empty() || text.back() != '\\') && --level == 0)
                break;
            text.push_back(ch);
        }
        return new CDV_PostscriptVM_Object_String(text);
    }
    if (c == '<' || c == '>' || c == '[' || c == ']')
    {
        ++m_nPos;
        if ((c == '<' || c == '>') && Peek() == c)
        {
            ++m_nPos;
            return new CDV_PostscriptVM_Object_Mark(c == '<' ? "<<" : ">>");
        }
        if (c == '[' || c == ']')
            return new CDV_PostscriptVM_Object_Mark(std::string(1, static_cast<char>(c)));
        if (c == '>')
            return nullptr;
        std::string digits;
        while (Peek() >= 0 && Peek() != '>')
        {
            if (!std::isspace(Peek()))
            {
                if (!std::isxdigit(Peek()))
                    return nullptr;
                digits.push_back(static_cast<char>(Peek()));
            }
            ++m_nPos;
        }
        if (Peek() != '>')
            return nullptr;
        ++m_nPos;
        return new CDV_PostscriptVM_Object_StringHexData(digits);
    }
    if (c == '{')
    {
        ++m_nPos;
        if (m_pOwner && depth >= m_pOwner->m_Limits.m_nMaxProcedureDepth)
        {
            if (m_pOwner)
                SetErrorCode(m_pOwner, kPostscriptErrorLimit);
            return nullptr;
        }
        auto* proc = new CDV_PostscriptVM_Object_Proc();
        for (;;)
        {
            for (;;)
            {
                while (Peek() >= 0 && std::isspace(Peek()))
                    ++m_nPos;
                if (Peek() >= 0)
                    break;
                if (!ReadLine())
                {
                    Release(proc);
                    return nullptr;
                }
            }
            if (Peek() == '}')
            {
                ++m_nPos;
                return proc;
            }
            CDV_PostscriptVM_Object* element = ReadToken(0, depth + 1);
            if (!element)
            {
                Release(proc);
                return nullptr;
            }
            proc->AppendElement(element);
        }
    }
    if (c == '}' || c == ')')
    {
        ++m_nPos;
        return nullptr;
    }
    bool literal = false;
    if (c == '/')
    {
        literal = true;
        ++m_nPos;
    }
    const size_t start = m_nPos;
    while (!IsDelimiter(Peek()))
        ++m_nPos;
    const std::string text = m_Line.substr(start, m_nPos - start);
    if (literal)
        return new CDV_PostscriptVM_Object_Name(text, false);
    if (flags & 1)
        return new CDV_PostscriptVM_Object_Name(text, true);
    return MakeNumberOrName(text);
}
