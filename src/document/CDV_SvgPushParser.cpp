/*
 * Wraps an Expat parser in a record that is fed text piece by piece and keeps one running status.
 * Begin creates the parser and registers the record as its user data, so the Expat callbacks below
 * can reach the depth count, the hooks and the style sheets through it. Feed pushes chunks, the
 * callbacks pass events to the hooks that Init copied, and Finish makes the closing parse call and
 * frees the parser. Text in a CDATA section of a "style" element also goes to a style sheet, which
 * parses it when the section ends. Init must run first, and Release frees what the record owns.
 */
#include "CDV_SvgPushParser.h"

// The system Expat is built with DTD support; its header shows the entity guards only then.
#ifndef XML_DTD
#define XML_DTD
#endif
#include <expat.h>

#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace {

CDV_SvgSaxHooks g_hooks;

// The status after Expat refused the text: an entity bomb stays one, whatever Expat says after it.
int32_t ErrorStatus(XML_Parser parser, int32_t status)
{
  // The earlier status is checked as well as Expat's code because Finish parses again after a
  // failed Feed.
  return status == kDV_SvgSaxEntityBomb || XML_GetErrorCode(parser) == XML_ERROR_AMPLIFICATION_LIMIT_BREACH
             ? kDV_SvgSaxEntityBomb
             : kDV_SvgSaxNotWellFormed;
}

CDV_SvgSaxContext* Record(void* userData)
{
  // Begin registers the record itself as user data, so this cast holds for every callback; the
  // hooks get the same pointer, not the owner.
  return static_cast<CDV_SvgSaxContext*>(userData);
}

void DefaultStartElement(void* userData, const char* name, const char**)
{
  Record(userData)->SetElementName(name);
}

void DefaultCharacterData(void* userData, const char* text, int length)
{
  // Expat may deliver one run of text in several calls, and the text has no terminator, so each
  // piece is appended by length.
  CDV_SvgSaxContext* r = Record(userData);
  if (length <= 0)
    return;
  if (r->m_nStyleTextMode == kDV_SvgStyleTextCdata && r->m_pCdataStyleSheet)
    r->m_pCdataStyleSheet->AppendText(text, static_cast<size_t>(length));
  else if (r->m_nStyleTextMode == kDV_SvgStyleTextElement && r->m_pElementStyleSheet)
    r->m_pElementStyleSheet->AppendText(text, static_cast<size_t>(length));
}

CDV_SvgSaxStyleSheet* NewTextStyleSheet()
{
  return new CDV_SvgSaxTextStyleSheet;
}

CDV_SvgSaxStyleSheet* NewTextElementStyleSheet(void*)
{
  return new CDV_SvgSaxTextStyleSheet;
}

// Expat callbacks: they keep the depth guard and pass the event on.
void XMLCALL StartElement(void* userData, const XML_Char* name, const XML_Char** attributes)
{
  CDV_SvgSaxContext* r = Record(userData);
  // Depth 1024 still passes; the 1025th open element stops the parse before its start hook runs.
  // XML_FALSE makes the stop final, so XML_Parse reports an error to Feed.
  if (++r->m_nDepth > kDV_SvgSaxMaxDepth)
  {
    r->m_nStatus = kDV_SvgSaxNotWellFormed;
    XML_StopParser(r->m_pParser, XML_FALSE);
    return;
  }
  r->m_hooks.m_pStartElement(userData, name, attributes);
}

void XMLCALL EndElement(void* userData, const XML_Char* name)
{
  CDV_SvgSaxContext* r = Record(userData);
  // Expat can still report the end of an empty element after a stop, so the counter is kept from
  // going below zero.
  if (r->m_nDepth > 0)
    --r->m_nDepth;
  // The end hook is the one handler without a default, hence the null test here and none in the
  // start and character callbacks.
  if (r->m_hooks.m_pEndElement)
    r->m_hooks.m_pEndElement(userData, name);
}

void XMLCALL CharacterData(void* userData, const XML_Char* text, int length)
{
  Record(userData)->m_hooks.m_pCharacterData(userData, text, length);
}

void XMLCALL CdataStart(void* userData)
{
  CDV_SvgSaxContext::OnCdataStart(userData);
}

void XMLCALL CdataEnd(void* userData)
{
  CDV_SvgSaxContext::OnCdataEnd(userData);
}

void Complete(CDV_SvgSaxHooks& hooks)
{
  // Fills only the null members, so a reader may install some hooks and keep the defaults for the
  // rest.
  if (!hooks.m_pStartElement)
    hooks.m_pStartElement = DefaultStartElement;
  if (!hooks.m_pCharacterData)
    hooks.m_pCharacterData = DefaultCharacterData;
  if (!hooks.m_pNewCdataStyleSheet)
    hooks.m_pNewCdataStyleSheet = NewTextStyleSheet;
  if (!hooks.m_pNewElementStyleSheet)
    hooks.m_pNewElementStyleSheet = NewTextElementStyleSheet;
}

}  // namespace

void SetSvgSaxHooks(const CDV_SvgSaxHooks* hooks)
{
  // The hooks are stored as given, nulls included; Init completes its own copy, so GetSvgSaxHooks
  // can return null members.
  g_hooks = hooks ? *hooks : CDV_SvgSaxHooks();
}

void LimitSvgEntityExpansion(XML_ParserStruct* parser)
{
  if (!parser)
    return;
  XML_SetBillionLaughsAttackProtectionActivationThreshold(parser, kDV_SvgSaxEntityThresholdBytes);
  XML_SetBillionLaughsAttackProtectionMaximumAmplification(parser, kDV_SvgSaxEntityAmplification);
}

const CDV_SvgSaxHooks& GetSvgSaxHooks()
{
  return g_hooks;
}

// ---------------------------------------------------------------- plain style sheet

CDV_SvgSaxTextStyleSheet::~CDV_SvgSaxTextStyleSheet()
{
  std::free(m_pText);
}

void CDV_SvgSaxTextStyleSheet::BeginText(size_t capacity)
{
  std::free(m_pText);
  // At least one byte, for the terminator; a capacity of 0 would also keep the doubling in
  // AppendText at 0 forever.
  m_nCapacity = capacity ? capacity : 1;
  m_pText = static_cast<char*>(std::malloc(m_nCapacity));
  m_nLength = 0;
  if (m_pText)
    m_pText[0] = '\0';
}

void CDV_SvgSaxTextStyleSheet::AppendText(const char* text, size_t length)
{
  if (!m_pText || !text)
    return;
  // The extra 1 is the terminator. With capacity 512 and 500 bytes held, 100 more need 601, so the
  // buffer doubles to 1024.
  if (m_nLength + length + 1 > m_nCapacity)
  {
    size_t capacity = m_nCapacity;
    while (m_nLength + length + 1 > capacity)
      capacity *= 2;
    char* grown = static_cast<char*>(std::realloc(m_pText, capacity));
    // A failed realloc leaves the old block valid, so the text gathered so far stays and this
    // piece is dropped.
    if (!grown)
      return;
    m_pText = grown;
    m_nCapacity = capacity;
  }
  std::memcpy(m_pText + m_nLength, text, length);
  m_nLength += length;
  m_pText[m_nLength] = '\0';
}

void CDV_SvgSaxTextStyleSheet::ParseText()
{
  if (m_pText && m_nLength > 0)
    ++m_nParsedTexts;
  std::free(m_pText);
  // A null buffer makes AppendText ignore text until the next BeginText.
  m_pText = nullptr;
  m_nLength = 0;
  m_nCapacity = 0;
}

// ---------------------------------------------------------------- record

int CDV_SvgSaxContext::Init(void* owner)
{
  m_pOwner = owner;
  // Pointers are overwritten without being freed, so a record already in use needs Release before
  // another Init.
  m_pParser = nullptr;
  m_pCdataStyleSheet = nullptr;
  m_nSkipDepth = 0;
  m_pElementStack = nullptr;
  m_nStatus = kDV_SvgSaxOk;
  m_nStyleTextMode = kDV_SvgStyleTextNone;
  m_szElementName[0] = '\0';
  m_nDepth = 0;
  m_nBytesFed = 0;
  m_hooks = g_hooks;
  // Must come before the next line, which calls a maker that may have been null.
  Complete(m_hooks);
  m_pElementStyleSheet = m_hooks.m_pNewElementStyleSheet(owner);
  return 0;
}

int CDV_SvgSaxContext::Release()
{
  m_nStatus = kDV_SvgSaxOk;
  if (m_pParser)
    XML_ParserFree(m_pParser);
  m_pParser = nullptr;
  m_pOwner = nullptr;
  delete m_pCdataStyleSheet;
  m_pCdataStyleSheet = nullptr;
  delete m_pElementStyleSheet;
  m_pElementStyleSheet = nullptr;
  return 0;
}

int CDV_SvgSaxContext::Begin()
{
  if (m_pParser)
  {
    // The open parser is replaced; the caller stops on the 5 it is told.
    XML_ParserFree(m_pParser);
    m_pParser = nullptr;
    m_nStatus = kDV_SvgSaxOutOfSequence;
  }
  else
  {
    m_nStatus = kDV_SvgSaxOk;
  }
  m_nDepth = 0;
  m_nBytesFed = 0;
  m_pParser = XML_ParserCreate(nullptr);
  if (!m_pParser)
  {
    m_nStatus = kDV_SvgSaxNoParser;
    return kDV_SvgSaxNoParser;
  }
  // The bound has to be set before the first XML_Parse call.
  LimitSvgEntityExpansion(m_pParser);
  XML_SetUserData(m_pParser, this);
  XML_SetElementHandler(m_pParser, StartElement, EndElement);
  XML_SetCharacterDataHandler(m_pParser, CharacterData);
  XML_SetCdataSectionHandler(m_pParser, CdataStart, CdataEnd);
  return m_nStatus;
}

int CDV_SvgSaxContext::Feed(const char* bytes, int32_t length)
{
  // The first failure sticks: later chunks are not parsed and return the same status until Begin
  // or Release resets it.
  if (m_nStatus != kDV_SvgSaxOk)
    return m_nStatus;
  if (!m_pParser)
    return kDV_SvgSaxOutOfSequence;
  // A zero length with null bytes is accepted as an empty chunk.
  if (length < 0 || (length > 0 && !bytes))
  {
    m_nStatus = kDV_SvgSaxNotWellFormed;
    return m_nStatus;
  }
  // The total is checked before parsing, so the chunk that crosses the limit never reaches Expat.
  m_nBytesFed += static_cast<uint64_t>(length);
  if (m_nBytesFed > kDV_SvgSaxMaxInputBytes)
  {
    m_nStatus = kDV_SvgSaxNotWellFormed;
    return m_nStatus;
  }
  if (XML_Parse(m_pParser, bytes, length, XML_FALSE) == XML_STATUS_ERROR)
    m_nStatus = ErrorStatus(m_pParser, m_nStatus);
  return m_nStatus;
}

int CDV_SvgSaxContext::Finish()
{
  if (!m_pParser)
    return kDV_SvgSaxOutOfSequence;
  if (XML_Parse(m_pParser, nullptr, 0, XML_TRUE) == XML_STATUS_ERROR)
    m_nStatus = ErrorStatus(m_pParser, m_nStatus);
  // The parser goes on success and failure alike, so a second Finish returns 5 and the next Begin
  // finds none open.
  XML_ParserFree(m_pParser);
  m_pParser = nullptr;
  return m_nStatus;
}

void CDV_SvgSaxContext::SetElementName(const char* name)
{
  if (!name)
  {
    m_szElementName[0] = '\0';
    return;
  }
  size_t n = strnlen(name, kDV_SvgSaxElementNameSize);
  if (n >= kDV_SvgSaxElementNameSize)
  {
    n = kDV_SvgSaxElementNameSize - 1;
    // Never cut a UTF-8 sequence: step back over continuation bytes.
    while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80)
      --n;
  }
  std::memcpy(m_szElementName, name, n);
  m_szElementName[n] = '\0';
}

void CDV_SvgSaxContext::OnCdataStart(void* record)
{
  CDV_SvgSaxContext* r = Record(record);
  // Relies on the start handler having stored the element name; an installed one replaces the
  // default and has to call SetElementName itself. Case is ignored, so "STYLE" matches too.
  if (strcasecmp(r->m_szElementName, "style") != 0)
    return;
  // Made at the first such section and reused for later ones; BeginText empties it each time.
  if (!r->m_pCdataStyleSheet)
    r->m_pCdataStyleSheet = r->m_hooks.m_pNewCdataStyleSheet();
  if (!r->m_pCdataStyleSheet)
    return;
  r->m_pCdataStyleSheet->BeginText(kDV_SvgSaxStyleTextCapacity);
  r->m_nStyleTextMode = kDV_SvgStyleTextCdata;
}

void CDV_SvgSaxContext::OnCdataEnd(void* record)
{
  CDV_SvgSaxContext* r = Record(record);
  // Runs at the end of any CDATA section once the sheet exists; the plain sheet counts nothing
  // when no text was begun.
  if (r->m_pCdataStyleSheet)
    r->m_pCdataStyleSheet->ParseText();
  r->m_nStyleTextMode = kDV_SvgStyleTextNone;
}
