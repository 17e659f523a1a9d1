// Push parsing of SVG text over Expat: the record the SVG reader drives through Begin, Feed (one
// call per chunk of the input) and Finish, and that Expat hands to every handler.
#pragma once

#include <cstddef>
#include <cstdint>

struct XML_ParserStruct;

// Status codes of a parse.
constexpr int32_t kDV_SvgSaxOk = 0;
constexpr int32_t kDV_SvgSaxNoParser = 1;
constexpr int32_t kDV_SvgSaxReadError = 2;     // set by the SVG reader's callers
constexpr int32_t kDV_SvgSaxFileNotFound = 3;  // set by the SVG reader's callers
constexpr int32_t kDV_SvgSaxOutOfSequence = 5;
constexpr int32_t kDV_SvgSaxNotWellFormed = 6;
// The text's entities expand far beyond the text itself (an entity bomb): the parse stops.
constexpr int32_t kDV_SvgSaxEntityBomb = 7;

// The SVG reader reads files in chunks of this size.
constexpr size_t kDV_SvgSaxChunkSize = 8192;
// Limits on outside input: deeper nesting or more bytes stop the parse with status 6.
constexpr int32_t kDV_SvgSaxMaxDepth = 1024;
constexpr uint64_t kDV_SvgSaxMaxInputBytes = 256ull * 1024 * 1024;
// The bound on entity expansion: once the text and what its entities expand to pass this many
// bytes, the expansion may make the whole at most kDV_SvgSaxEntityAmplification times the text
// read. The entity references drawing programs write (namespaces, style strings) stay far below
// both; a "billion laughs" file of a few hundred bytes stops after this much.
constexpr unsigned long long kDV_SvgSaxEntityThresholdBytes = 64 * 1024;
constexpr float kDV_SvgSaxEntityAmplification = 10.0f;
// Holds an Expat parser to that bound (every parser the SVG reading makes).
void LimitSvgEntityExpansion(XML_ParserStruct* parser);

// Capacity of the text buffer a style sheet starts for a CDATA section.
constexpr size_t kDV_SvgSaxStyleTextCapacity = 512;
// Size of the element-name field, terminator included.
constexpr size_t kDV_SvgSaxElementNameSize = 256;

// Style-text modes: where character data goes besides the element handlers.
constexpr int64_t kDV_SvgStyleTextNone = 0;
constexpr int64_t kDV_SvgStyleTextCdata = 1;
constexpr int64_t kDV_SvgStyleTextElement = 2;

// A style sheet as the parse record sees it: text is gathered and then parsed into rules.
class CDV_SvgSaxStyleSheet
{
public:
  virtual ~CDV_SvgSaxStyleSheet() = default;
  // Starts a new, empty text buffer.
  virtual void BeginText(size_t capacity) = 0;
  virtual void AppendText(const char* text, size_t length) = 0;
  // Parses the gathered text into rules and frees the text.
  virtual void ParseText() = 0;
};

struct CDV_SvgSaxContext;

// What the SVG reader installs: its element and character-data handlers and the makers of its
// two style sheets. Null members fall back to the record's own: the start handler stores the
// element name, the character handler appends to the style sheet the mode names, and the style
// sheets only gather text.
struct CDV_SvgSaxHooks
{
  void (*m_pStartElement)(void* userData, const char* name, const char** attributes) = nullptr;
  void (*m_pEndElement)(void* userData, const char* name) = nullptr;
  void (*m_pCharacterData)(void* userData, const char* text, int length) = nullptr;
  CDV_SvgSaxStyleSheet* (*m_pNewCdataStyleSheet)() = nullptr;
  CDV_SvgSaxStyleSheet* (*m_pNewElementStyleSheet)(void* owner) = nullptr;
};

// Installs the hooks used by records initialised afterwards (null restores the defaults).
void SetSvgSaxHooks(const CDV_SvgSaxHooks* hooks);
const CDV_SvgSaxHooks& GetSvgSaxHooks();

// The plain style sheet used when no maker is installed: it keeps the text it is given and
// counts the texts it parsed.
class CDV_SvgSaxTextStyleSheet : public CDV_SvgSaxStyleSheet
{
public:
  void BeginText(size_t capacity) override;
  void AppendText(const char* text, size_t length) override;
  void ParseText() override;

  char* m_pText = nullptr;  // gathered text, null while none is being gathered
  size_t m_nLength = 0;
  size_t m_nCapacity = 0;
  int m_nParsedTexts = 0;  // texts parsed that held something
  ~CDV_SvgSaxTextStyleSheet() override;
};

struct CDV_SvgSaxContext
{
  void* m_pOwner;
  XML_ParserStruct* m_pParser;
  CDV_SvgSaxStyleSheet* m_pCdataStyleSheet;
  CDV_SvgSaxStyleSheet* m_pElementStyleSheet;
  int32_t m_nSkipDepth;
  void* m_pElementStack;
  int32_t m_nStatus;
  int64_t m_nStyleTextMode;
  char m_szElementName[kDV_SvgSaxElementNameSize];
  // Guards on outside input (kept by the record's own Expat callbacks).
  int32_t m_nDepth;
  uint64_t m_nBytesFed;
  CDV_SvgSaxHooks m_hooks;

  // Every field to its initial value; the element style sheet is made for the owner. 0.
  int Init(void* owner);
  // Frees the parser and both style sheets; status 0. A second call finds nothing. 0.
  int Release();
  // Opens a parser, held to the entity bound: 5 when one is still open (it is replaced), 1 when
  // none can be made.
  int Begin();
  // Parses one chunk (not the last): the status, 5 without a parser, 6 when Expat refuses, 7
  // when the entities expand past their bound.
  int Feed(const char* bytes, int32_t length);
  // The final parse call, then frees the parser: the status, 5 without a parser.
  int Finish();
  // Stores an element name, cut at a character boundary to fit the field.
  void SetElementName(const char* name);

  static void OnCdataStart(void* record);
  static void OnCdataEnd(void* record);
};
