#include "import/postscript/CDV_PostscriptVM_Scanner.h"

#include "import/postscript/CDV_PostscriptVM_Array.h"
#include "import/postscript/internal/CDV_PostscriptVM_Dict.h"
#include "import/postscript/CDV_PostscriptVM_Object.h"
#include "import/postscript/CDV_PostscriptVM_RecordAccess.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr size_t kLineBufferSize = 1024;
constexpr size_t kReadAheadSize = 64 * 1024;

// Byte classes: 1 white space (the standard isspace set in the C locale), 2 a byte that ends a
// regular token without being white space.
struct ByteClasses
{
  uint8_t m_Class[256] = {};
  constexpr ByteClasses()
  {
    for (unsigned char c : {' ', '\t', '\n', '\v', '\f', '\r'})
      m_Class[c] = 1;
    for (unsigned char c : {'%', '(', '/', '<', '>', '[', ']', '{', '}'})
      m_Class[c] = 2;
  }
};
constexpr ByteClasses kByteClasses;

inline bool IsSpace(unsigned char c)
{
  return kByteClasses.m_Class[c] == 1;
}

// Bytes that end a regular token.
inline bool IsDelimiter(unsigned char c)
{
  return kByteClasses.m_Class[c] != 0;
}

inline bool IsHexDigit(unsigned char c)
{
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool BeginsWith(const std::string& text, size_t from, const char* prefix)
{
  const size_t n = std::strlen(prefix);
  return text.size() >= from + n && text.compare(from, n, prefix) == 0;
}

// Searches the stream from its start for the signature; on a match the rest of its line is
// read and the stream stays just after the line end.
// With atStart the signature must be the stream's first bytes.
bool FindSignature(FILE* stream, const char* signature, bool atStart = false)
{
  if (!stream)
    return false;
  if (std::fseek(stream, 0, SEEK_END) != 0)
    return false;
  const long length = std::ftell(stream);
  if (length < 0 || std::fseek(stream, 0, SEEK_SET) != 0)
    return false;
  const size_t n = std::strlen(signature);
  size_t matched = 0;
  int c;
  while ((c = getc_unlocked(stream)) != EOF)
  {
    if (static_cast<char>(c) == signature[matched])
      ++matched;
    else if (atStart)
      return false;
    else
      matched = static_cast<char>(c) == signature[0] ? 1 : 0;
    if (matched == n)
    {
      while ((c = getc_unlocked(stream)) != EOF && c != '\r' && c != '\n')
      {
      }
      return true;
    }
  }
  return false;
}
}  // namespace

CDV_PostscriptVM_Scanner::CDV_PostscriptVM_Scanner()
{
  m_Line.reserve(kLineBufferSize);
}

CDV_PostscriptVM_Scanner::~CDV_PostscriptVM_Scanner()
{
  Free();
}

void CDV_PostscriptVM_Scanner::Init(CDV_PostscriptVM* owner, bool* runningFlag)
{
  Free();
  m_pOwner = owner;
  m_pRunningFlag = runningFlag;
  m_nLineCount = 0;
  m_nProcedureDepth = 0;
  m_bEndOfFile = false;
  m_bSawEofComment = false;
  m_pLimitName = nullptr;
}

void CDV_PostscriptVM_Scanner::Free()
{
  ::Release(m_pPushedBack);
  m_pPushedBack = nullptr;
  std::string().swap(m_Line);
  std::string().swap(m_ReadAhead);
  m_nReadAheadPosition = 0;
  m_nCursor = 0;
  m_pFile = nullptr;
}

bool CDV_PostscriptVM_Scanner::Attach(FILE* stream)
{
  m_bEndOfFile = false;
  m_pFile = stream;
  m_Line.clear();
  m_nCursor = 0;
  m_nLiveObjectsAtAttach = CDV_PostscriptVM_Object::LiveObjectCount();
  DropReadAhead();
  return stream != nullptr;
}

void CDV_PostscriptVM_Scanner::SetLimits(const CDV_PostscriptVM_Limits& limits)
{
  m_Limits = limits;
}

void CDV_PostscriptVM_Scanner::PushBack(CDV_PostscriptVM_Object* token)
{
  if (m_pPushedBack && m_pPushedBack != token)
    m_pPushedBack->Release();
  m_pPushedBack = token;
}

bool CDV_PostscriptVM_Scanner::FailAtLimit(const char* name)
{
  if (!m_pLimitName)
  {
    m_pLimitName = name;
    if (m_pOwner)
      ReachLimit(m_pOwner, name);
  }
  return false;
}

bool CDV_PostscriptVM_Scanner::WithinObjectLimit()
{
  if (CDV_PostscriptVM_Object::LiveObjectCount() - m_nLiveObjectsAtAttach > m_Limits.m_nMaxLiveObjects)
    return FailAtLimit("live objects");
  return true;
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Scanner::Whole(CDV_PostscriptVM_Object* string)
{
  if (!static_cast<CDV_PostscriptVM_Object_Array*>(string)->m_bTruncated)
    return string;
  string->Release();
  FailAtLimit("live bytes");
  return nullptr;
}

bool CDV_PostscriptVM_Scanner::Grown(size_t size)
{
  if (static_cast<int64_t>(size) > m_Limits.m_nMaxStringLength)
    return !FailAtLimit("string length");
  return false;
}

// ---------------------------------------------------------------------------------------------
// Lines
// ---------------------------------------------------------------------------------------------

int CDV_PostscriptVM_Scanner::NextStreamByte()
{
  if (m_nReadAheadPosition >= m_ReadAhead.size())
  {
    if (!m_pFile)
      return EOF;
    m_ReadAhead.resize(kReadAheadSize);
    const size_t got = std::fread(m_ReadAhead.data(), 1, kReadAheadSize, m_pFile);
    m_ReadAhead.resize(got);
    m_nReadAheadPosition = 0;
    if (got == 0)
      return EOF;
  }
  return static_cast<unsigned char>(m_ReadAhead[m_nReadAheadPosition++]);
}

void CDV_PostscriptVM_Scanner::DropReadAhead()
{
  m_ReadAhead.clear();
  m_nReadAheadPosition = 0;
}

const char* CDV_PostscriptVM_Scanner::ReadLine()
{
  m_nCursor = 0;
  if (m_Line.capacity() > kLineBufferSize)
    std::string().swap(m_Line);
  m_Line.clear();
  if (!m_pFile || m_pLimitName)
  {
    m_bEndOfFile = !m_pLimitName;
    return nullptr;
  }
  int c;
  do
    c = NextStreamByte();
  while (c == '\r' || c == '\n');
  if (c == EOF)
  {
    m_bEndOfFile = true;
    return nullptr;
  }
  --m_nReadAheadPosition;  // the first byte of the line is read again below
  const int64_t maxLength = m_Limits.m_nMaxLineLength;
  for (;;)
  {
    if (m_nReadAheadPosition >= m_ReadAhead.size() && NextStreamByte() != EOF)
      --m_nReadAheadPosition;
    if (m_nReadAheadPosition >= m_ReadAhead.size())
      break;  // end of the stream
    // Copy the run of line bytes in the block at once.
    const char* start = m_ReadAhead.data() + m_nReadAheadPosition;
    const char* end = m_ReadAhead.data() + m_ReadAhead.size();
    const char* stop = start;
    while (stop < end && *stop != '\r' && *stop != '\n')
      ++stop;
    const size_t run = static_cast<size_t>(stop - start);
    if (static_cast<int64_t>(m_Line.size() + run) > maxLength)
    {
      m_Line.clear();
      FailAtLimit("line length");
      return nullptr;
    }
    m_Line.append(start, run);
    m_nReadAheadPosition += run;
    if (stop < end)
    {
      // A CR LF pair ends the line as one; further line ends are skipped by the next call.
      const char ending = *stop;
      ++m_nReadAheadPosition;
      if (ending == '\r')
      {
        const int next = NextStreamByte();
        if (next != '\n' && next != EOF)
          --m_nReadAheadPosition;
      }
      break;
    }
  }
  m_Line.push_back('\n');
  ++m_nLineCount;
  return m_Line.c_str();
}

void CDV_PostscriptVM_Scanner::SkipSpace()
{
  const char* line = m_Line.data();
  const int64_t size = static_cast<int64_t>(m_Line.size());
  int64_t cursor = m_nCursor;
  while (cursor < size && IsSpace(static_cast<unsigned char>(line[cursor])))
    ++cursor;
  m_nCursor = cursor;
}

void CDV_PostscriptVM_Scanner::Advance(int64_t n)
{
  if (n < 0 || n > BytesLeft())
    m_nCursor = static_cast<int64_t>(m_Line.size());
  else
    m_nCursor += n;
}

bool CDV_PostscriptVM_Scanner::EnsureByte()
{
  while (m_nCursor >= static_cast<int64_t>(m_Line.size()))
    if (!ReadLine())
      return false;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Tokens
// ---------------------------------------------------------------------------------------------

CDV_PostscriptVM_Object* CDV_PostscriptVM_Scanner::NextToken(int flags)
{
  if (m_pPushedBack)
  {
    CDV_PostscriptVM_Object* token = m_pPushedBack;
    m_pPushedBack = nullptr;
    return token;
  }
  if (m_pLimitName)
    return nullptr;
  if (flags & kScanBinarySection)
    return ReadBinarySection();
  for (;;)
  {
    if (m_nCursor >= static_cast<int64_t>(m_Line.size()) && !ReadLine())
      return nullptr;
    SkipSpace();
    if (m_nCursor < static_cast<int64_t>(m_Line.size()))
      break;
  }
  const char c = m_Line[m_nCursor];
  const char next = m_nCursor + 1 < static_cast<int64_t>(m_Line.size()) ? m_Line[m_nCursor + 1] : '\0';
  switch (c)
  {
    case '%': ++m_nCursor; return ReadComment();
    case '(': ++m_nCursor; return ReadString();
    case '/': ++m_nCursor; return ReadNameToken();
    case '<':
      if (next == '<')
      {
        m_nCursor += 2;
        return new CDV_PostscriptVM_Object_Mark("<<");
      }
      if (next == '?')
      {
        m_nCursor += 2;
        return ReadAngleQuestion();
      }
      if (next == '~')
      {
        m_nCursor += 2;
        return ReadAscii85();
      }
      ++m_nCursor;
      return ReadHexString();
    case '>':
      if (next == '>')
      {
        m_nCursor += 2;
        return new CDV_PostscriptVM_Object_Mark(">>");
      }
      ++m_nCursor;
      return nullptr;
    case '[': ++m_nCursor; return new CDV_PostscriptVM_Object_Mark("[");
    case ']': ++m_nCursor; return new CDV_PostscriptVM_Object_Mark("]");
    case '{': ++m_nCursor; return ReadProcedure();
    case '}':
      // Outside a procedure: no token, and the brace stays for the caller to see.
      return nullptr;
    default: return ReadRegular(flags);
  }
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Scanner::ReadRegular(int flags)
{
  const char* line = m_Line.data();
  const int64_t start = m_nCursor;
  const int64_t size = static_cast<int64_t>(m_Line.size());
  int64_t cursor = m_nCursor;
  while (cursor < size && !IsDelimiter(static_cast<unsigned char>(line[cursor])))
    ++cursor;
  m_nCursor = cursor;
  const std::string text(line + start, static_cast<size_t>(cursor - start));
  CDV_PostscriptVM_Object* token =
      (flags & kScanAsName) ? new CDV_PostscriptVM_Object_Name(text, true) : MakeNumberOrName(text);
  SkipSpace();
  return token;
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Scanner::ReadNameToken()
{
  const bool immediate = m_nCursor < static_cast<int64_t>(m_Line.size()) && m_Line[m_nCursor] == '/';
  if (immediate)
    ++m_nCursor;
  // The name is the regular bytes that follow (an empty name when a delimiter follows).
  const int64_t start = m_nCursor;
  const int64_t size = static_cast<int64_t>(m_Line.size());
  while (m_nCursor < size && !IsDelimiter(static_cast<unsigned char>(m_Line[m_nCursor])))
    ++m_nCursor;
  const std::string text = m_Line.substr(static_cast<size_t>(start), static_cast<size_t>(m_nCursor - start));
  SkipSpace();
  if (!immediate)
    return new CDV_PostscriptVM_Object_Name(text, false);
  if (text != "DeviceRGB" && text != "DeviceCMYK" && m_pOwner)
  {
    if (CDV_PostscriptVM_DictStack* dicts = GetDictStack(m_pOwner))
      if (CDV_PostscriptVM_Object* value = dicts->LookupName(text))
      {
        value->Retain();
        return value;
      }
  }
  return new CDV_PostscriptVM_Object_Name(text, true);
}

// A literal string's bytes with its escapes read: \n \r \t \b \f, \\ \( \), one to three octal
// digits for a byte, a backslash before an end of line continues the string without it; before
// any other character the backslash is dropped. Unescaped parentheses nest.
bool CDV_PostscriptVM_Scanner::CollectString(std::string& text)
{
  enum State
  {
    kPlain,
    kEscape,
    kOctal,
    kAfterEscapedReturn,
  };
  int depth = 1;
  State state = kPlain;
  int octal = 0, octalDigits = 0;
  for (;;)
  {
    if (!EnsureByte())
      return false;
    const int64_t size = static_cast<int64_t>(m_Line.size());
    while (m_nCursor < size)
    {
      const char c = m_Line[m_nCursor++];
      if (state == kOctal)
      {
        if (c >= '0' && c <= '7' && octalDigits < 3)
        {
          octal = octal * 8 + (c - '0');
          if (++octalDigits == 3)
          {
            text.push_back(static_cast<char>(octal & 0xFF));
            state = kPlain;
          }
          continue;
        }
        text.push_back(static_cast<char>(octal & 0xFF));
        state = kPlain;
      }
      else if (state == kAfterEscapedReturn)
      {
        state = kPlain;
        if (c == '\n')
          continue;
      }
      else if (state == kEscape)
      {
        state = kPlain;
        switch (c)
        {
          case 'n': text.push_back('\n'); break;
          case 'r': text.push_back('\r'); break;
          case 't': text.push_back('\t'); break;
          case 'b': text.push_back('\b'); break;
          case 'f': text.push_back('\f'); break;
          case '\r': state = kAfterEscapedReturn; break;
          case '\n': break;
          default:
            if (c >= '0' && c <= '7')
            {
              state = kOctal;
              octal = c - '0';
              octalDigits = 1;
            }
            else
              text.push_back(c);
        }
        continue;
      }
      if (c == '\\')
      {
        state = kEscape;
        continue;
      }
      if (c == '(')
        ++depth;
      else if (c == ')' && --depth == 0)
      {
        SkipSpace();
        return true;
      }
      text.push_back(c);
    }
    if (Grown(text.size()))
      return false;
  }
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Scanner::ReadString()
{
  std::string text;
  if (!CollectString(text))
    return nullptr;
  return Whole(new CDV_PostscriptVM_Object_String(std::vector<uint8_t>(text.begin(), text.end())));
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Scanner::ReadHexString()
{
  std::vector<uint8_t> digits;
  for (;;)
  {
    if (!EnsureByte())
      return nullptr;
    const unsigned char c = static_cast<unsigned char>(m_Line[m_nCursor++]);
    if (IsSpace(c))
      continue;
    if (c == '>')
      break;
    if (!IsHexDigit(c))
      return nullptr;
    digits.push_back(c);
    if ((digits.size() & 0xFFFF) == 0 && Grown(digits.size()))
      return nullptr;
  }
  if (Grown(digits.size()))
    return nullptr;
  SkipSpace();
  return Whole(new CDV_PostscriptVM_Object_StringHexData(std::move(digits)));
}

bool CDV_PostscriptVM_Scanner::ReadAscii85Text(std::vector<uint8_t>& text)
{
  text.clear();
  for (;;)
  {
    if (!EnsureByte())
      return false;
    const char c = m_Line[m_nCursor++];
    if (c == '>' && !text.empty() && text.back() == '~')
      break;
    text.push_back(static_cast<uint8_t>(c));
    if ((text.size() & 0xFFFF) == 0 && Grown(text.size()))
      return false;
  }
  if (Grown(text.size()))
    return false;
  SkipSpace();
  return true;
}

size_t CDV_PostscriptVM_Scanner::ReadHexBytes(size_t count, std::vector<uint8_t>& out, bool& ended)
{
  ended = false;
  size_t read = 0;
  int high = -1;
  while (read < count && EnsureByte())
  {
    const char c = m_Line[m_nCursor++];
    if (c == '>')
    {
      ended = true;
      break;
    }
    const int digit = PostscriptHexDigit(static_cast<unsigned char>(c));
    if (digit < 0)
      continue;
    if (high < 0)
    {
      high = digit;
      continue;
    }
    out.push_back(static_cast<uint8_t>(high * 16 + digit));
    high = -1;
    ++read;
    if ((out.size() & 0xFFFF) == 0 && Grown(out.size()))
      break;
  }
  if (high >= 0 && read < count)
  {
    out.push_back(static_cast<uint8_t>(high * 16));
    ++read;
  }
  return read;
}

size_t CDV_PostscriptVM_Scanner::ReadRawBytes(size_t count, std::vector<uint8_t>& out)
{
  size_t read = 0;
  while (read < count && EnsureByte())
  {
    const size_t take = std::min<size_t>(count - read, static_cast<size_t>(BytesLeft()));
    out.insert(out.end(), m_Line.begin() + m_nCursor, m_Line.begin() + m_nCursor + static_cast<int64_t>(take));
    m_nCursor += static_cast<int64_t>(take);
    read += take;
    if (Grown(out.size()))
      break;
  }
  return read;
}

size_t CDV_PostscriptVM_Scanner::ReadTextThrough(const std::string& marker, std::vector<uint8_t>& out)
{
  size_t read = 0;
  while (!marker.empty() && EnsureByte())
  {
    out.push_back(static_cast<uint8_t>(m_Line[m_nCursor++]));
    ++read;
    if (out.size() >= marker.size() &&
        std::equal(marker.begin(), marker.end(), out.end() - static_cast<int64_t>(marker.size())))
      break;
    if ((out.size() & 0xFFFF) == 0 && Grown(out.size()))
      break;
  }
  return read;
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Scanner::ReadAscii85()
{
  std::vector<uint8_t> text;
  if (!ReadAscii85Text(text))
    return nullptr;
  return Whole(new CDV_PostscriptVM_Object_StringAscii85(std::move(text)));
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Scanner::ReadAngleQuestion()
{
  if (BeginsWith(m_Line, static_cast<size_t>(m_nCursor), "xpacket"))
  {
    // An XMP packet: whole lines up to the one holding its end marker.
    std::string text = "<?";
    m_nCursor = static_cast<int64_t>(m_Line.size());
    for (;;)
    {
      if (!ReadLine())
        return nullptr;
      text += m_Line;
      m_nCursor = static_cast<int64_t>(m_Line.size());
      if (Grown(text.size()))
        return nullptr;
      if (m_Line.find("<?xpacket end") != std::string::npos)
        break;
    }
    return Whole(new CDV_PostscriptVM_Object_String(std::vector<uint8_t>(text.begin(), text.end())));
  }
  return ReadString();
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Scanner::ReadProcedure()
{
  if (m_nProcedureDepth >= m_Limits.m_nMaxProcedureDepth)
  {
    FailAtLimit("procedure nesting");
    return nullptr;
  }
  ++m_nProcedureDepth;
  auto* procedure = new CDV_PostscriptVM_Object_Proc();
  for (;;)
  {
    if (m_nCursor >= static_cast<int64_t>(m_Line.size()) && !ReadLine())
      break;
    SkipSpace();
    if (m_nCursor >= static_cast<int64_t>(m_Line.size()))
      continue;
    if (m_Line[m_nCursor] == '}')
    {
      ++m_nCursor;
      --m_nProcedureDepth;
      procedure->StartHook(0);
      SkipSpace();
      return procedure;
    }
    if (CDV_PostscriptVM_Object* token = NextToken(0))
    {
      procedure->AppendElement(token);
      // A procedure holds its elements until the run sees it: count them here.
      if ((procedure->m_Cells.size() & 1023) == 0 && !WithinObjectLimit())
        break;
    }
    else if (m_pLimitName || m_bEndOfFile)
      break;
  }
  --m_nProcedureDepth;
  procedure->Release();
  return nullptr;
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Scanner::ReadComment()
{
  if (m_nCursor < static_cast<int64_t>(m_Line.size()) && m_Line[m_nCursor] == '%')
  {
    ++m_nCursor;
    return ReadDscComment();
  }
  if (CDV_PostscriptVM_Object* token = ReadAiComment())
    return token;
  // The rest of the line without its line end.
  const int64_t start = m_nCursor;
  const std::string text = m_Line.substr(static_cast<size_t>(start), m_Line.size() - 1 - static_cast<size_t>(start));
  m_nCursor = static_cast<int64_t>(m_Line.size());
  if (text.size() >= 24 && text.compare(0, 24, "ADOBeginClientInjection:") == 0)
  {
    for (;;)
    {
      if (!ReadLine())
        return nullptr;
      m_nCursor = static_cast<int64_t>(m_Line.size());
      if (BeginsWith(m_Line, 0, "%ADOEndClientInjection:"))
        break;
    }
  }
  return new CDV_PostscriptVM_Object_Comment(text);
}

void CDV_PostscriptVM_Scanner::ReadCommentArguments(CDV_PostscriptVM_Object* comment)
{
  auto* structured = static_cast<CDV_PostscriptVM_Object_CommentStructured*>(comment);
  SkipSpace();
  while (m_nCursor < static_cast<int64_t>(m_Line.size()))
  {
    CDV_PostscriptVM_Object* argument = NextToken(0);
    if (!argument)
      break;
    structured->AddArgument(argument);
    if ((structured->m_Arguments.size() & 1023) == 0 && !WithinObjectLimit())
      break;
  }
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Scanner::ReadDscComment()
{
  const int64_t start = m_nCursor;
  const int64_t size = static_cast<int64_t>(m_Line.size());
  while (m_nCursor < size && !IsSpace(static_cast<unsigned char>(m_Line[m_nCursor])))
    ++m_nCursor;
  const std::string keyword = "%%" + m_Line.substr(static_cast<size_t>(start), static_cast<size_t>(m_nCursor - start));
  auto* comment = new CDV_PostscriptVM_Object_CommentStructured(keyword);
  SkipSpace();
  if (keyword == "%%EOF")
  {
    m_bSawEofComment = true;
    if (m_pRunningFlag)
      *m_pRunningFlag = false;
  }
  if (keyword == "%%Copyright:")
  {
    const std::string rest = m_Line.substr(static_cast<size_t>(m_nCursor));
    m_nCursor = size;
    comment->AddArgument(new CDV_PostscriptVM_Object_String(rest));
    return comment;
  }
  ReadCommentArguments(comment);
  return comment;
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Scanner::ReadAiComment()
{
  // The comment text is the rest of the line (its "\n" not counted).
  const size_t start = static_cast<size_t>(m_nCursor);
  const size_t textLength = m_Line.size() - 1 - start;
  if (textLength <= 3 || !BeginsWith(m_Line, start, "AI") || !(m_Line[start + 2] >= '0' && m_Line[start + 2] <= '9'))
    return nullptr;
  size_t position = start + 2;
  while (position < m_Line.size() && m_Line[position] >= '0' && m_Line[position] <= '9')
    ++position;
  if (position >= m_Line.size() || m_Line[position] != '_')
    return nullptr;
  while (position < m_Line.size() && !IsSpace(static_cast<unsigned char>(m_Line[position])))
    ++position;
  const std::string keyword = "%" + m_Line.substr(start, position - start);
  m_nCursor = static_cast<int64_t>(position);
  auto* comment = new CDV_PostscriptVM_Object_CommentStructured(keyword);
  ReadCommentArguments(comment);
  return comment;
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Scanner::ReadBinarySection()
{
  if (!ReadLine())
    return nullptr;
  const std::string leading = m_Line.substr(0, m_Line.size() - 1);
  std::string body;
  for (;;)
  {
    if (!ReadLine())
      return nullptr;
    m_nCursor = static_cast<int64_t>(m_Line.size());
    if (BeginsWith(m_Line, 0, "%%EndBinary"))
      break;
    body += m_Line;
    if (Grown(body.size()))
      return nullptr;
  }
  return Whole(new CDV_PostscriptVM_Object_StringBinaryData(body, leading));
}

// ---------------------------------------------------------------------------------------------
// Header
// ---------------------------------------------------------------------------------------------

bool CDV_PostscriptVM_Scanner::FindPostScriptHeader(FILE* stream)
{
  return FindSignature(stream, "%!PS-Adobe");
}

bool CDV_PostscriptVM_Scanner::FindPdfHeader(FILE* stream)
{
  return FindSignature(stream, "%PDF-");
}

bool CDV_PostscriptVM_Scanner::FindProgramHeader(FILE* stream)
{
  return FindSignature(stream, "%!", true);
}

bool CDV_PostscriptVM_Scanner::FindHeaderlessProgram(FILE* stream)
{
  // Ghostscript runs a program without a signature line too. One is taken when its first
  // character after blanks begins a comment or a definition; the stream is left at its start.
  if (!stream || std::fseek(stream, 0, SEEK_SET) != 0)
    return false;
  int c;
  while ((c = getc_unlocked(stream)) != EOF && (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'))
  {
  }
  bool program = c == '/';
  if (c == '%')
  {
    // A comment, but not a PDF file's first line.
    char next[4] = {};
    program = std::fread(next, 1, 4, stream) < 4 || std::memcmp(next, "PDF-", 4) != 0;
  }
  return program && std::fseek(stream, 0, SEEK_SET) == 0;
}

bool CDV_PostscriptVM_Scanner::ReadEpsHeader(CDV_PostscriptVM_DocumentHeader* header, CDV_PostscriptVM* interpreter)
{
  if (!FindProgramHeader(m_pFile) && !FindPostScriptHeader(m_pFile) && !FindHeaderlessProgram(m_pFile))
  {
    if (interpreter)
      SetErrorCode(interpreter, 11);
    if (FindPdfHeader(m_pFile) && interpreter)
      SetErrorCode(interpreter, 12);
    return false;
  }
  // The signature search moved the stream: what was read ahead no longer follows.
  DropReadAhead();
  m_bEndOfFile = false;
  m_Line.clear();
  Advance(0xFFFF);

  for (;;)
  {
    CDV_PostscriptVM_Object* token = NextToken(0);
    if (!token)
      return false;
    // The first token that is no comment (a name, a number, a string, a procedure, a mark)
    // begins the program.
    if (token->m_nKind == kPostscriptKindComment)
    {
      token->Release();
      continue;
    }
    if (token->m_nKind != kPostscriptKindCommentStructured)
    {
      PushBack(token);
      return true;
    }
    auto* comment = static_cast<CDV_PostscriptVM_Object_CommentStructured*>(token);
    const std::string& keyword = comment->m_Text;
    auto isNumber = [](const CDV_PostscriptVM_Object* object) {
      return object->m_nKind == kPostscriptKindInteger || object->m_nKind == kPostscriptKindReal;
    };
    if (keyword == "%%EndComments")
    {
      comment->Release();
      return true;
    }
    if (header && keyword == "%%BoundingBox:" && comment->GetArgumentCount() == 4)
    {
      for (int i = 0; i < 4; ++i)
        if (isNumber(comment->GetArgument(i)))
          header->m_nBoundingBox[i] = comment->GetArgument(i)->GetInt();
    }
    else if (header && keyword == "%%HiResBoundingBox:" && comment->GetArgumentCount() == 4)
    {
      for (int i = 0; i < 4; ++i)
        if (isNumber(comment->GetArgument(i)))
          header->m_dHiResBoundingBox[i] = comment->GetArgument(i)->GetReal();
    }
    else if (header && keyword == "%%LanguageLevel:" && comment->GetArgumentCount() == 1)
    {
      if (isNumber(comment->GetArgument(0)))
        header->m_nLanguageLevel = comment->GetArgument(0)->GetInt();
    }
    comment->Release();
  }
}
