// Reading a document into its element tree: the XML reader's handlers (namespaces, each element's
// start and end, character data into the runs of texts), its CDATA style sheets, and the reading
// of a file or a buffer into a context.
#include "CDV_SvgParser.h"

#include "CDV_SvgStyle.h"
#include "document/CDV_VrimSvgStyleSheet.h"
#include "foundation/CDV_Thread.h"
#include "import/svg/internal/CDV_SvgElementAttributes.h"
#include "import/svg/internal/CDV_SvgElementRows.h"

// The system Expat is built with DTD support; its header shows the entity guards only then.
#ifndef XML_DTD
#define XML_DTD
#endif
#include <expat.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <utility>
#include <vector>

using namespace svgread;

namespace {

SvgParseContext* Context(void* userData)
{
  return static_cast<SvgParseContext*>(static_cast<CDV_SvgSaxContext*>(userData)->m_pOwner);
}

constexpr const char* kSvgNamespace = "http://www.w3.org/2000/svg";

// Takes the element's namespace declarations into scope and answers its name in the SVG
// namespace: the name itself without a prefix (unless the default namespace is another one; a
// document that declares none reads as SVG), the part after a prefix bound to SVG; null for an
// element of another namespace.
const char* EnterNamespaces(SvgParseContext& ctx, const char* name, const char** attributes)
{
  ctx.m_namespaceMarks.push_back(ctx.m_namespaces.size());
  for (int i = 0; attributes && attributes[i]; i += 2)
  {
    const char* a = attributes[i];
    if (std::strncmp(a, "xmlns", 5) == 0 && (a[5] == '\0' || a[5] == ':'))
      ctx.m_namespaces.emplace_back(a[5] ? a + 6 : "", attributes[i + 1]);
  }
  const char* colon = std::strchr(name, ':');
  const std::string prefix = colon ? std::string(name, colon) : std::string();
  const std::string* uri = nullptr;
  for (auto it = ctx.m_namespaces.rbegin(); it != ctx.m_namespaces.rend() && !uri; ++it)
    if (it->first == prefix)
      uri = &it->second;
  if (!colon)
    return !uri || uri->empty() || *uri == kSvgNamespace ? name : nullptr;
  return uri && *uri == kSvgNamespace ? colon + 1 : nullptr;
}

void LeaveNamespaces(SvgParseContext& ctx)
{
  if (ctx.m_namespaceMarks.empty())
    return;
  ctx.m_namespaces.resize(ctx.m_namespaceMarks.back());
  ctx.m_namespaceMarks.pop_back();
}

// Appends character data to the text of a run as renderers take white space: under
// xml:space="preserve" every tab and line feed is a space and every space is kept; otherwise line
// feeds go, tabs and carriage returns are spaces, a space after a space goes (also across the
// pieces the XML reader delivers), and so do the spaces that begin the character data of an
// element before any child element of it (`leading`). The spaces that end it after the last child
// element go when the element ends (TrimCharacterDataEnd).
void AppendCharacterData(std::string& out, size_t nodeStart, const char* text, int length, bool preserve, bool leading)
{
  for (int i = 0; i < length; ++i)
  {
    const char c = text[i];
    const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (preserve)
    {
      out.push_back(space ? ' ' : c);
      continue;
    }
    if (c == '\n')
      continue;
    if (space && ((leading && out.size() == nodeStart) || (out.size() > nodeStart && out.back() == ' ')))
      continue;
    out.push_back(space ? ' ' : c);
  }
}

// The character data an element ends with, after its last child element, loses its spaces at
// the end.
void TrimCharacterDataEnd(SvgParseContext& ctx)
{
  SvgElement* run = ctx.m_pCharsRun;
  if (!ctx.m_bCharacterRunOpen || !run || ctx.m_bCharsPreserved)
    return;
  std::string& text = run->Run().m_text;
  while (text.size() > ctx.m_nCharsStart && text.back() == ' ')
    text.pop_back();
}

void SvgStartElementHandler(void* userData, const char* name, const char** attributes)
{
  CDV_SvgSaxContext* reader = static_cast<CDV_SvgSaxContext*>(userData);
  SvgParseContext& ctx = *Context(userData);
  const char* local = EnterNamespaces(ctx, name, attributes);
  reader->SetElementName(local ? local : name);
  ctx.m_bCharacterRunOpen = false;
  // The character data after this element is no longer at its parent's start.
  if (reader->m_nSkipDepth == 0 && !ctx.m_stack.empty())
    ctx.m_stack.back().m_bHadElement = true;
  if (reader->m_nSkipDepth != 0)
  {
    ++reader->m_nSkipDepth;
    return;
  }
  int row = -1;
  for (int i = 0; local && i < kRowCount; ++i)
    if (std::strcmp(local, kRowNames[i]) == 0)
    {
      row = i;
      break;
    }
  // Filter effects are left out of the import: counted for the user.
  if (row >= 0)
  {
    std::string buffer;
    const char* filter = FindTextProperty(attributes, "filter", buffer);
    if (filter && std::strcmp(filter, "none") != 0 && *filter)
      ++ctx.m_nFilters;
  }
  SvgParseContext::StackEntry entry{row, nullptr, nullptr, nullptr, nullptr};
  if (!ctx.m_stack.empty())
  {
    const SvgParseContext::StackEntry& previous = ctx.m_stack.back();
    entry.m_pCurrent = previous.m_pCurrent;
    entry.m_pText = previous.m_pText;
    entry.m_pRun = previous.m_pRun;
    entry.m_pSpan = previous.m_pSpan;
    entry.m_pOwnSpan = previous.m_pOwnSpan;
    entry.m_bPreserveSpace = previous.m_bPreserveSpace;
    entry.m_nFlowRegion = previous.m_nFlowRegion;
    entry.m_bFlowExclude = previous.m_bFlowExclude;
  }
  if (const char* space = FindSvgAttribute(attributes, "xml:space"))
    entry.m_bPreserveSpace = std::strcmp(space, "preserve") == 0;
  // Elements nested too deeply are skipped with all they hold, and so are unknown elements
  // outside the drawing or inside a text. Other unknown elements are not drawn, but what they
  // hold can be referred to: they become records that are never shown.
  if (ctx.m_stack.size() >= static_cast<size_t>(kDV_SvgMaxElementDepth) ||
      (row < 0 && (!entry.m_pCurrent || entry.m_pText)))
  {
    reader->m_nSkipDepth = 1;
    return;
  }
  if (row < 0)
  {
    SvgElement* hidden = NewElement(ctx, entry, kDV_SvgKindDefs);
    if (!hidden)
    {
      reader->m_nSkipDepth = 1;
      return;
    }
    hidden->m_style.ClearGiven(kDV_SvgBitDisplay);
    entry.m_pCurrent = hidden;
    ctx.m_stack.push_back(entry);
    return;
  }
  ctx.m_stack.push_back(entry);
  SvgElement* created = nullptr;
  const int result = StartRow(ctx, ctx.m_stack.back(), row, attributes, created);
  // A path that is not followed is skipped with what it holds.
  if (row == kRowTextPath && (result != kDV_SvgOk || !created))
  {
    ctx.m_stack.pop_back();
    reader->m_nSkipDepth = 1;
    return;
  }
  // Element errors stay with the element: they never stop the reading.
  if (result != kDV_SvgOk || !created)
    return;
  if (ProcessCommonAttributes(ctx, *created, row, attributes) != kDV_SvgOk)
    return;
  if (created->HasId())
    ctx.EnterId(created);
}

void SvgEndElementHandler(void* userData, const char*)
{
  CDV_SvgSaxContext* reader = static_cast<CDV_SvgSaxContext*>(userData);
  SvgParseContext& ctx = *Context(userData);
  LeaveNamespaces(ctx);
  if (reader->m_nSkipDepth != 0)
  {
    ctx.m_bCharacterRunOpen = false;
    --reader->m_nSkipDepth;
    return;
  }
  TrimCharacterDataEnd(ctx);
  ctx.m_bCharacterRunOpen = false;
  if (reader->m_nStyleTextMode == kDV_SvgStyleTextElement)
  {
    ctx.m_pTextSheet->ParseText();
    reader->m_nStyleTextMode = kDV_SvgStyleTextNone;
  }
  if (!ctx.m_stack.empty())
  {
    const SvgElement* closed = ctx.m_stack.back().m_pOwnSpan;
    ctx.m_stack.pop_back();
    // The character data of the enclosing span after a nested one comes after it, in a run of
    // the enclosing span's style.
    if (!ctx.m_stack.empty() && closed && ctx.m_stack.back().m_pOwnSpan != closed)
      ctx.m_stack.back().m_pSpan = nullptr;
  }
}

void SvgCharacterDataHandler(void* userData, const char* text, int length)
{
  CDV_SvgSaxContext* reader = static_cast<CDV_SvgSaxContext*>(userData);
  SvgParseContext& ctx = *Context(userData);
  if (length <= 0)
    return;
  const bool preserve = !ctx.m_stack.empty() && ctx.m_stack.back().m_bPreserveSpace;
  if (reader->m_nStyleTextMode != kDV_SvgStyleTextNone)
  {
    // Style sheets: runs of spaces and tabs are one space, line feeds go.
    std::string copy;
    copy.reserve(static_cast<size_t>(length));
    AppendCharacterData(copy, 0, text, length, preserve, false);
    if (reader->m_nStyleTextMode == kDV_SvgStyleTextElement)
      ctx.m_pTextSheet->AppendText(copy.data(), copy.size());
    else if (reader->m_nStyleTextMode == kDV_SvgStyleTextCdata && reader->m_pCdataStyleSheet)
      reader->m_pCdataStyleSheet->AppendText(copy.data(), copy.size());
  }
  if (reader->m_nSkipDepth != 0 || ctx.m_stack.empty())
    return;
  SvgParseContext::StackEntry& entry = ctx.m_stack.back();
  // The first piece of the element's character data since its last child element (or its start).
  const bool opens = !ctx.m_bCharacterRunOpen;
  ctx.m_bCharacterRunOpen = true;
  SvgElement* run = nullptr;
  if (entry.m_nRow == kRowText || entry.m_nRow == kRowFlowRoot)
  {
    // Character data the XML reader delivers in pieces (entities, buffer ends) is one run, made
    // when the first of them leaves some text.
    run = !opens && ctx.m_pCharsRun && ctx.m_pCharsRun == entry.m_pRun ? entry.m_pRun : nullptr;
    if (!run)
    {
      std::string first;
      AppendCharacterData(first, 0, text, length, preserve, !entry.m_bHadElement);
      if (opens)
        ctx.m_pCharsRun = nullptr;
      if (first.empty())
        return;
      run = NewElement(ctx, entry, kDV_SvgKindRun);
      if (!run)
        return;
      run->Run().m_bPreserveSpace = preserve;
      run->Run().m_text = std::move(first);
      run->Run().m_characters.assign(text, static_cast<size_t>(length));
      entry.m_pRun = run;
      ctx.m_pCharsRun = run;
      ctx.m_nCharsStart = 0;
      ctx.m_bCharsPreserved = preserve;
      return;
    }
  }
  else if (entry.m_nRow == kRowTspan || entry.m_nRow == kRowFlowPara || entry.m_nRow == kRowFlowDiv ||
           entry.m_nRow == kRowFlowSpan || entry.m_nRow == kRowTextPath || (entry.m_nRow == kRowA && entry.m_pOwnSpan))
  {
    // After a nested span the span's text goes on in a run of the span's style (in flowed text
    // too: it had gone into the text's first run).
    if (!entry.m_pSpan && entry.m_pOwnSpan && entry.m_pText)
    {
      const SvgElement* own = entry.m_pOwnSpan;
      SvgElement* next = NewElement(ctx, entry, kDV_SvgKindRun);
      if (!next)
        return;
      TakeSpanPresentation(*next, *own);
      next->Run().m_bPreserveSpace = preserve;
      entry.m_pSpan = next;
    }
    run = entry.m_pSpan ? entry.m_pSpan : entry.m_pRun;
  }
  if (!run || run->Run().m_text.size() >= (1u << 24))
    return;
  std::string& out = run->Run().m_text;
  // The characters as they are written, for a tref that shows them.
  run->Run().m_characters.append(text, static_cast<size_t>(length));
  if (opens || ctx.m_pCharsRun != run)
  {
    ctx.m_pCharsRun = run;
    ctx.m_nCharsStart = out.size();
    ctx.m_bCharsPreserved = preserve;
  }
  AppendCharacterData(out, ctx.m_nCharsStart, text, length, preserve, !entry.m_bHadElement);
}

CDV_SvgSaxStyleSheet* NewCdataSheet()
{
  return new CDV_VrimSvgStyleSheet;
}

// Three namespace declarations some drawing programs write with entity references.
void PatchNamespaces(char* bytes, size_t length)
{
  static const char* const kDeclarations[] = {"xmlns:x=\"&ns_extend;\"", "xmlns:i=\"&ns_ai;\"",
                                              "xmlns:graph=\"&ns_graphs;\""};
  for (const char* declaration : kDeclarations)
  {
    const size_t n = std::strlen(declaration);
    for (size_t i = 0; i + n <= length; ++i)
      if (std::memcmp(bytes + i, declaration, n) == 0)
        bytes[i + std::strchr(declaration, '&') - declaration] = '1';
  }
}

class ReaderSession
{
public:
  explicit ReaderSession(SvgParseContext& ctx) : m_ctx(ctx)
  {
    CDV_SvgSaxContext& r = ctx.m_reader;
    r.Init(&ctx);
    // The reader's own text sheet is replaced by the context's.
    delete r.m_pElementStyleSheet;
    r.m_pElementStyleSheet = ctx.m_pTextSheet.get();
    r.m_hooks.m_pStartElement = SvgStartElementHandler;
    r.m_hooks.m_pEndElement = SvgEndElementHandler;
    r.m_hooks.m_pCharacterData = SvgCharacterDataHandler;
    r.m_hooks.m_pNewCdataStyleSheet = NewCdataSheet;
    // The reader holds the parser to its bound on entity expansion (LimitSvgEntityExpansion).
    r.Begin();
  }
  ~ReaderSession()
  {
    CDV_SvgSaxContext& r = m_ctx.m_reader;
    if (r.m_pParser)
      r.Finish();
    m_ctx.m_nReadStatus = r.m_nStatus;
    // The CDATA sheet outlives the reading; the text sheet belongs to the context.
    m_ctx.m_pCdataSheetOwned.reset(r.m_pCdataStyleSheet);
    m_ctx.m_pCdataSheet = static_cast<CDV_VrimSvgStyleSheet*>(r.m_pCdataStyleSheet);
    r.m_pCdataStyleSheet = nullptr;
    r.m_pElementStyleSheet = nullptr;
    r.Release();
    m_ctx.m_stack.clear();
  }
  CDV_SvgSaxContext& Reader() { return m_ctx.m_reader; }

private:
  SvgParseContext& m_ctx;
};

}  // namespace

namespace svgread {

std::vector<std::string> SvgCharactersAsElementText(const std::vector<const std::string*>& pieces, bool preserve)
{
  // One element's character data: a space after a space goes across the pieces too, and so do
  // the spaces at the start of the first and at the end of the last.
  std::string all;
  std::vector<size_t> ends;
  for (const std::string* piece : pieces)
  {
    AppendCharacterData(all, 0, piece->data(), static_cast<int>(piece->size()), preserve, true);
    ends.push_back(all.size());
  }
  size_t last = all.size();
  while (!preserve && last > 0 && all[last - 1] == ' ')
    --last;
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t end : ends)
  {
    end = std::min(end, last);
    if (end > from)
      out.push_back(all.substr(from, end - from));
    from = std::max(from, end);
  }
  return out;
}

}  // namespace svgread

bool CDV_SvgParser::ReadFileInto(SvgParseContext& context, const std::string& path)
{
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0)
    return false;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
  {
    ::close(fd);
    return false;
  }
  // zlib reads gzip-compressed and plain files alike.
  gzFile in = gzdopen(fd, "rb");
  if (!in)
  {
    ::close(fd);
    return false;
  }
  {
    ReaderSession session(context);
    std::vector<char> chunk(kDV_SvgSaxChunkSize);
    bool first = true;
    // A stopped import reads no more of the file.
    while (!IsWorkCancelled())
    {
      const int n = gzread(in, chunk.data(), static_cast<unsigned>(chunk.size()));
      if (n <= 0)
        break;
      if (first)
        PatchNamespaces(chunk.data(), static_cast<size_t>(n));
      first = false;
      if (session.Reader().Feed(chunk.data(), n) != kDV_SvgOk)
        break;
    }
  }
  gzclose(in);
  return true;
}

void CDV_SvgParser::ReadMemoryInto(SvgParseContext& context, const char* data, size_t length)
{
  ReaderSession session(context);
  if (length > kDV_SvgSaxMaxInputBytes)
    return;
  session.Reader().Feed(data, static_cast<int32_t>(length));
}
