/*
 * Collects style text in a heap buffer and turns it into a map from selector word to declaration
 * text. BeginText starts a buffer, AppendText grows it, and ParseText runs Parse, which walks it
 * with the cursor and remaining count that the Css helpers share. The map outlives each buffer, so
 * several sections can add rules before GetClassStyle joins the blocks of a class attribute.
 */
#include "CDV_VrimSvgStyleSheet.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int64_t kStartCapacity = 512;

// The cast matters: std::isspace is undefined for negative values, which a plain char holding a
// UTF-8 byte can be.
bool IsCssSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

CDV_VrimSvgStyleSheet::CDV_VrimSvgStyleSheet() = default;

CDV_VrimSvgStyleSheet::~CDV_VrimSvgStyleSheet()
{
    std::free(m_pText);
}

void CDV_VrimSvgStyleSheet::Init()
{
    std::free(m_pText);
    m_pText = nullptr;
    m_nCapacity = 0;
    m_nLength = 0;
    m_pCursor = nullptr;
    m_nRemaining = 0;
    m_result.clear();
    m_classes.clear();
}

// The size argument is ignored. Text not yet parsed is dropped, but stored rules stay. If the
// allocation fails, the null buffer turns the AppendText calls that follow into no-ops.
void CDV_VrimSvgStyleSheet::BeginText(size_t)
{
    std::free(m_pText);
    m_pText = static_cast<char*>(std::malloc(kStartCapacity + 1));
    m_nCapacity = m_pText ? kStartCapacity : 0;
    m_nLength = 0;
    if (m_pText)
        m_pText[0] = '\0';
}

void CDV_VrimSvgStyleSheet::AppendText(const char* text, size_t length)
{
    if (!m_pText || !text || length == 0)
        return;
    const int64_t added = static_cast<int64_t>(length);
    if (m_nLength + added > m_nCapacity)
    {
        // Grows by the new text plus 512 spare characters: 500 held and 100 added exceed 512, so
        // the capacity becomes 512 + 100 + 512 = 1124. The old buffer is freed only after the
        // copy, so a failed allocation loses just this piece.
        const int64_t capacity = m_nCapacity + added + kStartCapacity;
        char* grown = static_cast<char*>(std::malloc(static_cast<size_t>(capacity) + 1));
        if (!grown)
            return;
        std::memcpy(grown, m_pText, static_cast<size_t>(m_nLength));
        std::free(m_pText);
        m_pText = grown;
        m_nCapacity = capacity;
    }
    std::memcpy(m_pText + m_nLength, text, length);
    m_nLength += added;
    m_pText[m_nLength] = '\0';
}

void CDV_VrimSvgStyleSheet::Advance()
{
    ++m_pCursor;
    --m_nRemaining;
}

void CDV_VrimSvgStyleSheet::CssSkipWhiteSpace()
{
    while (m_nRemaining > 0 && IsCssSpace(*m_pCursor))
        Advance();
}

int CDV_VrimSvgStyleSheet::CssSkipComment()
{
    if (m_nRemaining < 2 || m_pCursor[0] != '/' || m_pCursor[1] != '*')
        return 0;
    for (int64_t i = 2; i + 1 < m_nRemaining; ++i)
    {
        if (m_pCursor[i] == '*' && m_pCursor[i + 1] == '/')
        {
            m_pCursor += i + 2;
            m_nRemaining -= i + 2;
            return 1;
        }
    }
    return -1;
}

void CDV_VrimSvgStyleSheet::Parse()
{
    if (!m_pText)
    {
        m_nCapacity = 0;
        return;
    }
    m_pText[m_nLength] = '\0';
    m_pCursor = m_pText;
    m_nRemaining = m_nLength;
    std::vector<std::string> pending;
    std::string declarations;
    bool bBase64 = false;
    // States: 0 expects a selector word, 1 is inside one, 2 is in the space after one, and 3 is
    // inside a block.
    int state = 0;
    while (m_nRemaining > 0)
    {
        const char c = *m_pCursor;
        if (c == '\\' && !bBase64 && declarations.find("base64") != std::string::npos)
            bBase64 = true;
        if (c == '/' && !bBase64)
        {
            const int comment = CssSkipComment();
            if (comment > 0)
                continue;
            if (comment < 0)
                return;   // an open comment abandons the rest; stored rules stay
        }
        switch (state)
        {
        case 0:
            if (IsCssSpace(c))
                CssSkipWhiteSpace();
            else
            {
                pending.emplace_back(1, c);
                Advance();
                state = 1;
            }
            break;
        case 1:
            if (IsCssSpace(c))
            {
                CssSkipWhiteSpace();
                state = 2;
            }
            else if (c == '{')
            {
                declarations.clear();
                Advance();
                state = 3;
            }
            else
            {
                pending.back().push_back(c);
                Advance();
            }
            break;
        // Another word consumes nothing here; state 0 reads the same character again and starts a
        // new pending entry. So "g .a {x}" stores "x" under both "g" and "a".
        case 2:
            if (IsCssSpace(c))
                CssSkipWhiteSpace();
            else if (c == '{')
            {
                declarations.clear();
                Advance();
                state = 3;
            }
            else
                state = 0;
            break;
        default:
            if (c == '}')
            {
                // A pending word has at least one character, so selector[0] exists. One leading
                // dot is dropped, because class attributes name classes without it.
                for (const std::string& selector : pending)
                    m_classes[selector[0] == '.' ? selector.substr(1) : selector] = declarations;
                pending.clear();
                declarations.clear();
                Advance();
                state = 0;
            }
            else
            {
                declarations.push_back(c);
                Advance();
            }
            break;
        }
    }
    std::free(m_pText);
    m_pText = nullptr;
    m_nCapacity = 0;
    m_nLength = 0;
}

// Blocks are joined in the order of the attribute, not of the sheet, and unknown names are
// skipped. With a = "x:1" and b = "y:2", the attribute "b a" gives "y:2;x:1;".
const char* CDV_VrimSvgStyleSheet::GetClassStyle(const char* classAttribute)
{
    if (!classAttribute)
        return nullptr;
    m_result.clear();
    const char* p = classAttribute;
    while (*p)
    {
        while (*p && IsCssSpace(*p))
            ++p;
        const char* start = p;
        while (*p && !IsCssSpace(*p))
            ++p;
        // Only trailing white space was left, so there is no further name.
        if (p == start)
            break;
        const auto found = m_classes.find(std::string(start, static_cast<size_t>(p - start)));
        if (found != m_classes.end())
        {
            m_result += found->second;
            m_result += ';';
        }
    }
    return m_result.empty() ? nullptr : m_result.c_str();
}
