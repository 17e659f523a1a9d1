// The parser's context (the element tree of one document, its ids and style sheets) and its
// entry points: a file or a buffer read into a fresh context, then walked for the client.
#include "CDV_SvgParser.h"

#include "CDV_SvgStyle.h"
#include "document/CDV_VrimSvgStyleSheet.h"
#include "foundation/CDV_Thread.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <utility>

// ---------------------------------------------------------------- context

SvgParseContext::SvgParseContext(CDV_SvgParser* parser)
    : m_pParser(parser), m_pTextSheet(std::make_unique<SvgCssSheet>()), m_reader()
{
}

// The tree is handed over here, while m_ids still exists: members are destroyed in reverse order
// of declaration, so without this step the id table would go before m_pRoot, whose elements hold
// pointers to its entries.
SvgParseContext::~SvgParseContext()
{
  DestroySvgTree(std::move(m_pRoot));
}

SvgElement* SvgParseContext::FindElement(std::string_view id) const
{
  // An entry may exist with a null element, for an id that was only interned or whose element was
  // released; the caller gets null, just as for an unknown id.
  const CDV_SvgIdEntry* entry = m_ids.Find(id);
  return entry ? entry->second : nullptr;
}

CDV_SvgIdEntry* SvgParseContext::InternId(const char* id)
{
  return m_ids.Intern(id);
}

CDV_VrimSvgStyleSheet* SvgParseContext::GetCdataSheet() const
{
  if (m_reader.m_pCdataStyleSheet)
    return static_cast<CDV_VrimSvgStyleSheet*>(m_reader.m_pCdataStyleSheet);
  return m_pCdataSheet;
}

void SvgParseContext::EnterId(SvgElement* element)
{
  // The first element with an id keeps it.
  if (!element->m_pId->second)
    element->m_pId->second = element;
}

void SvgParseContext::ForgetId(const SvgElement* element)
{
  // With a duplicated id, the entry belongs to the first element; releasing the second must not
  // clear it, hence the comparison.
  if (element->HasId() && element->m_pId->second == element)
    element->m_pId->second = nullptr;
}

// ---------------------------------------------------------------- parser

CDV_SvgParser::CDV_SvgParser() = default;
CDV_SvgParser::~CDV_SvgParser() = default;

SvgElement* CDV_SvgParser::FindElement(const SvgParseContext* context, std::string_view id)
{
  return context ? context->FindElement(id) : nullptr;
}

// A false result has two causes, told apart by m_bEntityBomb: it stays false when the file could
// not be read into the context. Other reading statuses do not stop the walk, so what was read of a
// damaged document is still reported.
bool CDV_SvgParser::ParseFile(const std::string& path)
{
  m_filePath = path;
  m_pContext.reset();
  m_nCopyBudget = kDV_SvgMaxUseCopies;
  m_nElementBudget = kDV_SvgMaxElements;
  m_nPixelBudget = kDV_SvgMaxTotalPixels;
  auto context = std::make_unique<SvgParseContext>(this);
  context->m_pSecondPass = std::make_unique<SvgParseContext>(this);
  context->m_bHasSecondPass = true;
  context->m_sourcePath = path;
  const size_t slash = path.find_last_of('/');
  // "art/a.svg" gives "art", "a.svg" gives "." and "/a.svg" gives "/", since cutting at position 0
  // would leave an empty folder.
  context->m_folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  m_pContext = std::move(context);
  m_bEntityBomb = false;
  if (!ReadFileInto(*m_pContext, path))
  {
    m_pContext.reset();
    return false;
  }
  // A file whose entities expand without end is refused whole: a part of it is no drawing.
  if (m_pContext->m_nReadStatus == kDV_SvgSaxEntityBomb)
  {
    m_bEntityBomb = true;
    m_pContext.reset();
    return false;
  }
  StartWalk();
  return true;
}

// The context is local and dies on return, so GetRoot() gives null afterwards. m_filePath keeps
// the path of the last ParseFile.
bool CDV_SvgParser::CheckFile(const std::string& path)
{
  m_pContext.reset();
  m_nCopyBudget = kDV_SvgMaxUseCopies;
  m_nElementBudget = kDV_SvgMaxElements;
  m_nPixelBudget = kDV_SvgMaxTotalPixels;
  auto context = std::make_unique<SvgParseContext>(this);
  context->m_sourcePath = path;
  context->m_folder.clear();  // nothing is decoded: pictures are not read
  return ReadFileInto(*context, path);
}

bool CDV_SvgParser::ParseMemory(const char* data, size_t length)
{
  m_pContext.reset();
  if (!data)
    return false;
  m_nCopyBudget = kDV_SvgMaxUseCopies;
  m_nElementBudget = kDV_SvgMaxElements;
  m_nPixelBudget = kDV_SvgMaxTotalPixels;
  m_pContext = std::make_unique<SvgParseContext>(this);
  m_pContext->m_pSecondPass = std::make_unique<SvgParseContext>(this);
  m_pContext->m_bHasSecondPass = true;
  // The buffer is only lent to the context. The pointer is cleared again before the walk, so the
  // context keeps no pointer to the caller's memory once this call has returned.
  m_pContext->m_pBuffer = data;
  m_pContext->m_nBufferLength = length;
  m_pContext->m_folder.clear();  // text held in memory has no folder: no picture files
  m_bEntityBomb = false;
  ReadMemoryInto(*m_pContext, data, length);
  m_pContext->m_pBuffer = nullptr;
  if (m_pContext->m_nReadStatus == kDV_SvgSaxEntityBomb)
  {
    m_bEntityBomb = true;
    m_pContext.reset();
    return false;
  }
  StartWalk();
  return true;
}

// A document without a root reports nothing, and the parse that led here still counts as
// successful.
void CDV_SvgParser::StartWalk()
{
  m_bWalking = true;
  if (m_pContext && m_pContext->m_pRoot)
    WalkElement(*m_pContext->m_pRoot);
}

// Without a root the outputs stay untouched, so a caller must look at the result before using
// them.
bool CDV_SvgParser::GetRootViewBox(double viewBox[4], uint8_t& align) const
{
  const SvgElement* root = GetRoot();
  if (!root)
    return false;
  for (int i = 0; i < 4; ++i)
    viewBox[i] = root->m_container.m_viewBox[i];
  align = root->m_container.m_nAlign;
  return true;
}

// There is no result to test: without a root both lengths are set to 0 px.
void CDV_SvgParser::GetRootSize(CDV_SvgLength& width, CDV_SvgLength& height) const
{
  if (const SvgElement* root = GetRoot())
  {
    width = root->m_container.m_width;
    height = root->m_container.m_height;
    return;
  }
  width = CDV_SvgLength{0.0, kDV_SvgUnitPx, kDV_SvgAxisNone};
  height = width;
}
