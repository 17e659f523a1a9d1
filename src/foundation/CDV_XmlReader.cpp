#include "foundation/CDV_XmlReader.h"

#include "foundation/CDV_Color.h"
#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <libxml/SAX2.h>
#include <libxml/dict.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

// Attributes are the bulk of a large document: kept as libxml2 nodes they cost three blocks each
// (attribute, text node, text). The reader keeps them instead in blocks of its own, one record
// array per element, hung on the element's `_private`. Elements with a value that refers to an
// entity (their text is more than one plain string) keep libxml2's attribute nodes.
struct CDV_XmlStoredAttribute
{
  const xmlChar* prefix;   // null without a prefix
  const xmlChar* name;
  const char* value;
};

struct CDV_XmlAttributeChunk;

struct CDV_XmlStoredAttributes
{
  CDV_XmlAttributeChunk* chunk;   // the block that holds the records
  int count;
  CDV_XmlStoredAttribute items[1];
};

// One block of records: freed once every element whose records it holds has been freed and the
// store has moved on to another block (or when the store goes).
struct CDV_XmlAttributeChunk
{
  CDV_XmlAttributeChunk* prev;
  CDV_XmlAttributeChunk* next;
  size_t live;   // elements whose records are in the block
};

class CDV_XmlAttributeStore
{
public:
  CDV_XmlAttributeStore() = default;
  CDV_XmlAttributeStore(const CDV_XmlAttributeStore&) = delete;
  CDV_XmlAttributeStore& operator=(const CDV_XmlAttributeStore&) = delete;
  ~CDV_XmlAttributeStore()
  {
    while (m_pChunks)
      Unlink(m_pChunks);
  }

  // Room for an element's records of `bytes`, kept until the element is released (or the store
  // goes).
  CDV_XmlStoredAttributes* Allocate(size_t bytes)
  {
    bytes = Round(bytes);
    if (bytes > m_nLeft)
    {
      if (bytes > kChunk / 4)
      {
        // A large block of its own; the current block stays.
        CDV_XmlAttributeChunk* own = NewChunk(bytes);
        if (!own)
          return nullptr;
        own->live = 1;
        auto* records = reinterpret_cast<CDV_XmlStoredAttributes*>(reinterpret_cast<char*>(own) + kHeader);
        records->chunk = own;
        return records;
      }
      CDV_XmlAttributeChunk* fresh = NewChunk(kChunk);
      if (!fresh)
        return nullptr;
      CDV_XmlAttributeChunk* previous = m_pCurrent;
      m_pCurrent = fresh;
      m_pFree = reinterpret_cast<char*>(fresh) + kHeader;
      m_nLeft = kChunk;
      if (previous && previous->live == 0)
        Unlink(previous);
    }
    auto* records = reinterpret_cast<CDV_XmlStoredAttributes*>(m_pFree);
    m_pFree += bytes;
    m_nLeft -= bytes;
    ++m_pCurrent->live;
    records->chunk = m_pCurrent;
    return records;
  }

  // The streamed parse of the document, null for a document parsed whole.
  CDV_XmlStream* m_pStream = nullptr;

  // The element holding `records` is gone.
  void Release(const CDV_XmlStoredAttributes* records)
  {
    CDV_XmlAttributeChunk* chunk = records->chunk;
    if (--chunk->live == 0 && chunk != m_pCurrent)
      Unlink(chunk);
  }

private:
  static constexpr size_t kChunk = 256 * 1024;
  static size_t Round(size_t bytes)
  {
    return (bytes + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
  }
  static constexpr size_t kHeader = (sizeof(CDV_XmlAttributeChunk) + alignof(std::max_align_t) - 1) &
                                    ~(alignof(std::max_align_t) - 1);

  CDV_XmlAttributeChunk* NewChunk(size_t bytes)
  {
    auto* chunk = static_cast<CDV_XmlAttributeChunk*>(std::malloc(kHeader + bytes));
    if (!chunk)
      return nullptr;
    chunk->prev = nullptr;
    chunk->next = m_pChunks;
    chunk->live = 0;
    if (m_pChunks)
      m_pChunks->prev = chunk;
    m_pChunks = chunk;
    return chunk;
  }

  void Unlink(CDV_XmlAttributeChunk* chunk)
  {
    if (chunk->prev)
      chunk->prev->next = chunk->next;
    else
      m_pChunks = chunk->next;
    if (chunk->next)
      chunk->next->prev = chunk->prev;
    if (chunk == m_pCurrent)
    {
      m_pCurrent = nullptr;
      m_pFree = nullptr;
      m_nLeft = 0;
    }
    std::free(chunk);
  }

  CDV_XmlAttributeChunk* m_pChunks = nullptr;    // every block, newest first
  CDV_XmlAttributeChunk* m_pCurrent = nullptr;   // the block being filled
  char* m_pFree = nullptr;
  size_t m_nLeft = 0;
};

namespace
{

const char* AsChars(const xmlChar* text)
{
  return reinterpret_cast<const char*>(text);
}

void InitLibxml()
{
  static std::once_flag s_once;
  std::call_once(s_once, [] { xmlInitParser(); });
}

// libxml2's messages never reach stderr: outside files are often damaged, and the callers
// report failures themselves.
void IgnoreStructuredError(void*, xmlErrorPtr)
{
}

// The qualified name of an attribute or element ("prefix:name" or "name").
std::string QualifiedName(const xmlChar* name, const xmlNs* ns)
{
  std::string text;
  if (ns && ns->prefix)
  {
    text = AsChars(ns->prefix);
    text += ':';
  }
  if (name)
    text += AsChars(name);
  return text;
}

// True when the qualified name ("prefix:name" or "name") equals `wanted`; compared in place,
// without building the qualified name.
bool QualifiedNameIs(const xmlChar* name, const xmlNs* ns, const char* wanted)
{
  if (ns && ns->prefix)
  {
    const size_t length = strlen(AsChars(ns->prefix));
    if (strncmp(wanted, AsChars(ns->prefix), length) != 0 || wanted[length] != ':')
      return false;
    wanted += length + 1;
  }
  return name ? strcmp(AsChars(name), wanted) == 0 : *wanted == '\0';
}

// Reads a whole regular file of at most `limit` bytes.
bool ReadWholeFile(const char* path, size_t limit, std::vector<char>& bytes)
{
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
      static_cast<uint64_t>(st.st_size) > limit)
  {
    ::close(fd);
    return false;
  }
  bytes.resize(static_cast<size_t>(st.st_size));
  size_t done = 0;
  while (done < bytes.size())
  {
    const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0)
      break;
    done += static_cast<size_t>(got);
  }
  ::close(fd);
  bytes.resize(done);   // a file that shrank while being read
  return true;
}

// The store the parse on this thread fills (null outside CDV_XmlReader::ParseBuffer).
thread_local CDV_XmlAttributeStore* t_pAttributeStore = nullptr;

// libxml2's element start, with the attributes kept in the reader's store.
void StartElementKeepingAttributes(void* context, const xmlChar* localname, const xmlChar* prefix,
                                   const xmlChar* uri, int namespaceCount, const xmlChar** namespaces,
                                   int attributeCount, int defaultedCount, const xmlChar** attributes)
{
  xmlParserCtxtPtr parser = static_cast<xmlParserCtxtPtr>(context);
  // Attributes defaulted by a document type are left out, as libxml2 leaves them out unless
  // asked to complete them.
  int count = attributeCount;
  if (defaultedCount > 0 && !(parser->loadsubset & XML_COMPLETE_ATTRS))
    count -= defaultedCount;
  bool plain = t_pAttributeStore != nullptr && count > 0;
  for (int i = 0; plain && i < count; ++i)
  {
    const xmlChar* value = attributes[5 * i + 3];
    const xmlChar* end = attributes[5 * i + 4];
    plain = memchr(value, '&', static_cast<size_t>(end - value)) == nullptr;
  }
  if (!plain)
  {
    xmlSAX2StartElementNs(context, localname, prefix, uri, namespaceCount, namespaces, attributeCount,
                          defaultedCount, attributes);
    return;
  }
  xmlNodePtr before = parser->node;
  xmlSAX2StartElementNs(context, localname, prefix, uri, namespaceCount, namespaces, 0, 0, nullptr);
  xmlNodePtr element = parser->node;
  if (!element || element == before || element->type != XML_ELEMENT_NODE)
    return;
  size_t textBytes = 0;
  for (int i = 0; i < count; ++i)
    textBytes += static_cast<size_t>(attributes[5 * i + 4] - attributes[5 * i + 3]) + 1;
  const size_t recordBytes =
    offsetof(CDV_XmlStoredAttributes, items) + static_cast<size_t>(count) * sizeof(CDV_XmlStoredAttribute);
  auto* records = t_pAttributeStore->Allocate(recordBytes + textBytes);
  if (!records)
  {
    // Out of memory: the parse fails rather than losing the element's attributes.
    parser->wellFormed = 0;
    xmlStopParser(parser);
    return;
  }
  char* text = reinterpret_cast<char*>(records) + recordBytes;
  records->count = count;
  for (int i = 0; i < count; ++i)
  {
    const xmlChar* value = attributes[5 * i + 3];
    const size_t length = static_cast<size_t>(attributes[5 * i + 4] - value);
    memcpy(text, value, length);
    text[length] = '\0';
    // Names come from the parser's dictionary, which the document keeps.
    records->items[i] = CDV_XmlStoredAttribute{attributes[5 * i + 1], attributes[5 * i], text};
    text += length + 1;
  }
  element->_private = records;
}

const CDV_XmlStoredAttributes* StoredAttributesOf(const xmlNode* element)
{
  return element ? static_cast<const CDV_XmlStoredAttributes*>(element->_private) : nullptr;
}

// The qualified name of a stored attribute is `wanted`.
bool StoredNameIs(const CDV_XmlStoredAttribute& attribute, const char* wanted)
{
  // Readers ask for many attributes an element does not have: most names differ at once.
  if (!attribute.prefix)
    return attribute.name[0] == static_cast<unsigned char>(wanted[0]) && strcmp(AsChars(attribute.name), wanted) == 0;
  const size_t length = strlen(AsChars(attribute.prefix));
  if (strncmp(wanted, AsChars(attribute.prefix), length) != 0 || wanted[length] != ':')
    return false;
  return strcmp(AsChars(attribute.name), wanted + length + 1) == 0;
}

// The reader's state kept on a parsed document (see CDV_XmlReader::ParseBuffer and the stream).
CDV_XmlAttributeStore* StoreOf(const xmlNode* node)
{
  return node && node->doc ? static_cast<CDV_XmlAttributeStore*>(node->doc->_private) : nullptr;
}

CDV_XmlStream* StreamOf(const xmlNode* node)
{
  CDV_XmlAttributeStore* store = StoreOf(node);
  return store ? store->m_pStream : nullptr;
}

// Gives the stored attributes of the element and of every element inside it back to the store.
void ReleaseStoredAttributes(CDV_XmlAttributeStore* store, xmlNode* element)
{
  xmlNode* node = element;
  while (node)
  {
    if (node->type == XML_ELEMENT_NODE && node->_private)
    {
      store->Release(static_cast<const CDV_XmlStoredAttributes*>(node->_private));
      node->_private = nullptr;
    }
    if (node->type == XML_ELEMENT_NODE && node->children)
    {
      node = node->children;
      continue;
    }
    while (node != element && !node->next)
      node = node->parent;
    if (node == element)
      break;
    node = node->next;
  }
}

// True for a text node of nothing but white space.
bool IsBlankText(const xmlNode* node)
{
  if (!node || node->type != XML_TEXT_NODE)
    return false;
  for (const xmlChar* c = node->content; c && *c; ++c)
    if (*c != ' ' && *c != '\t' && *c != '\r' && *c != '\n')
      return false;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDV_XmlStream

// A file parsed with libxml2's push parser block by block, as node lists ask for more.
class CDV_XmlStream
{
public:
  static constexpr size_t kBlock = 64 * 1024;

  CDV_XmlStream() = default;
  CDV_XmlStream(const CDV_XmlStream&) = delete;
  CDV_XmlStream& operator=(const CDV_XmlStream&) = delete;
  ~CDV_XmlStream();

  // Opens the file, checks all of it when asked and starts the tree parse, which fills `store`;
  // the document is then parsed as far as its root element. False on any failure.
  bool Open(const char* path, CDV_XmlAttributeStore* store, bool checkFirst);
  // Parses the next block; false once the whole file is in or the parse stopped.
  bool ReadOn();
  // True while the element's end tag has not been read.
  bool IsOpen(const xmlNode* element) const
  {
    if (m_bDone)
      return false;
    for (const xmlNode* node = m_pContext->node; node; node = node->parent)
      if (node == element)
        return true;
    return false;
  }
  // Reads on until the element is complete.
  void Complete(const xmlNode* element)
  {
    while (IsOpen(element) && ReadOn())
    {
    }
  }
  // The document; the caller owns it from then on.
  xmlDocPtr TakeDocument()
  {
    m_bTaken = true;
    return m_pContext ? m_pContext->myDoc : nullptr;
  }
  bool HasFailed() const { return m_bFailed; }

private:
  // Reads up to one block; -1 on an error or when the file grows beyond the size limit.
  ssize_t ReadBlock();
  // Parses the whole file without building anything; true when it is well-formed.
  bool CheckWholeFile(int options);
  // Feeds a block (or the end) to the parser, with the reader's attribute store in place.
  bool Feed(xmlParserCtxtPtr context, const char* bytes, size_t length, bool end);

  int m_fd = -1;
  uint64_t m_nRead = 0;
  xmlParserCtxtPtr m_pContext = nullptr;
  CDV_XmlAttributeStore* m_pStore = nullptr;
  std::unique_ptr<char[]> m_block;
  bool m_bDone = false;
  bool m_bFailed = false;
  bool m_bTaken = false;
};

namespace
{

// True when the bytes begin, in an ASCII-compatible encoding, with a prolog of white space,
// processing instructions and comments followed by the root element's start tag: such a document
// declares no entities. False when a document type declaration (or anything else) comes first, or
// when the prolog does not end within the bytes.
bool PrologDeclaresNothing(const char* bytes, size_t length)
{
  size_t i = 0;
  if (length >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
      static_cast<unsigned char>(bytes[1]) == 0xBB && static_cast<unsigned char>(bytes[2]) == 0xBF)
    i = 3;
  const auto find = [&](const char* text, size_t from) -> size_t {
    const void* at = from < length ? memmem(bytes + from, length - from, text, strlen(text)) : nullptr;
    return at ? static_cast<size_t>(static_cast<const char*>(at) - bytes) + strlen(text) : length + 1;
  };
  while (i < length)
  {
    const char c = bytes[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
    {
      ++i;
      continue;
    }
    if (c != '<' || i + 1 >= length)
      return false;
    if (bytes[i + 1] == '?')
      i = find("?>", i + 2);
    else if (i + 3 < length && memcmp(bytes + i, "<!--", 4) == 0)
      i = find("-->", i + 4);
    else
      return bytes[i + 1] != '!';
  }
  return false;
}

// The parser options of every parse (see CDV_XmlReader::ParseBuffer).
int SafeParseOptions(bool huge)
{
  int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  if (huge)
    options |= XML_PARSE_HUGE;
  return options;
}

// A push parser with the reader's handlers: quiet, attributes kept in the store when `tree`,
// nothing built at all otherwise.
xmlParserCtxtPtr NewPushParser(bool tree, int options)
{
  xmlSAXHandler handler;
  memset(&handler, 0, sizeof handler);
  xmlSAXVersion(&handler, 2);
  if (tree)
  {
    handler.startElementNs = StartElementKeepingAttributes;
  }
  else
  {
    // Well-formedness only: the document type is still read (it may declare entities the
    // content refers to), elements and text are not kept.
    handler.startElementNs = nullptr;
    handler.endElementNs = nullptr;
    handler.startElement = nullptr;
    handler.endElement = nullptr;
    handler.characters = nullptr;
    handler.ignorableWhitespace = nullptr;
    handler.cdataBlock = nullptr;
    handler.comment = nullptr;
    handler.processingInstruction = nullptr;
    handler.reference = nullptr;
  }
  xmlParserCtxtPtr context = xmlCreatePushParserCtxt(&handler, nullptr, nullptr, 0, nullptr);
  if (!context)
    return nullptr;
  // The tree leaves out white space between elements (libxml2 keeps it where an element holds
  // text of its own, or nothing else).
  xmlCtxtUseOptions(context, tree ? options | XML_PARSE_NOBLANKS : options);
  context->sax->serror = IgnoreStructuredError;
  context->sax->error = nullptr;
  context->sax->warning = nullptr;
  return context;
}

}  // namespace

CDV_XmlStream::~CDV_XmlStream()
{
  if (m_pContext)
  {
    if (!m_bTaken && m_pContext->myDoc)
      xmlFreeDoc(m_pContext->myDoc);
    m_pContext->myDoc = nullptr;
    xmlFreeParserCtxt(m_pContext);
  }
  if (m_fd >= 0)
    ::close(m_fd);
}

ssize_t CDV_XmlStream::ReadBlock()
{
  for (;;)
  {
    const ssize_t got = ::read(m_fd, m_block.get(), kBlock);
    if (got < 0 && errno == EINTR)
      continue;
    if (got > 0)
    {
      m_nRead += static_cast<uint64_t>(got);
      if (m_nRead > kDV_XmlReaderMaxFileSize)
        return -1;
    }
    return got;
  }
}

bool CDV_XmlStream::Feed(xmlParserCtxtPtr context, const char* bytes, size_t length, bool end)
{
  CDV_XmlAttributeStore* const outer = t_pAttributeStore;
  t_pAttributeStore = m_pStore;
  const int result = xmlParseChunk(context, bytes, static_cast<int>(length), end ? 1 : 0);
  t_pAttributeStore = outer;
  return result == 0 && context->wellFormed != 0;
}

bool CDV_XmlStream::CheckWholeFile(int options)
{
  xmlParserCtxtPtr check = NewPushParser(false, options);
  if (!check)
    return false;
  bool ok = true;
  for (;;)
  {
    const ssize_t got = ReadBlock();
    if (got < 0)
    {
      ok = false;
      break;
    }
    if (!Feed(check, m_block.get(), static_cast<size_t>(got), got == 0))
    {
      ok = false;
      break;
    }
    if (got == 0)
      break;
  }
  if (check->myDoc)
    xmlFreeDoc(check->myDoc);
  check->myDoc = nullptr;
  xmlFreeParserCtxt(check);
  return ok && m_nRead > 0;
}

bool CDV_XmlStream::Open(const char* path, CDV_XmlAttributeStore* store, bool checkFirst)
{
  m_pStore = store;
  m_fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (m_fd < 0)
    return false;
  struct stat st;
  if (fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 ||
      static_cast<uint64_t>(st.st_size) > kDV_XmlReaderMaxFileSize)
    return false;
  m_block.reset(new char[kBlock]);
  // The limits on single values may only be lifted for a document that cannot declare entities.
  const ssize_t head = ReadBlock();
  if (head <= 0)
    return false;
  const int options = SafeParseOptions(PrologDeclaresNothing(m_block.get(), static_cast<size_t>(head)));
  if (::lseek(m_fd, 0, SEEK_SET) != 0)
    return false;
  m_nRead = 0;
  // Nothing is built before the whole file has proved well-formed.
  if (checkFirst && (!CheckWholeFile(options) || ::lseek(m_fd, 0, SEEK_SET) != 0))
    return false;
  m_nRead = 0;
  m_pContext = NewPushParser(true, options);
  if (!m_pContext)
    return false;
  while (!(m_pContext->myDoc && xmlDocGetRootElement(m_pContext->myDoc)))
    if (!ReadOn())
      break;
  if (!m_pContext->myDoc || !xmlDocGetRootElement(m_pContext->myDoc) || m_bFailed)
    return false;
  m_pContext->myDoc->_private = store;
  return true;
}

bool CDV_XmlStream::ReadOn()
{
  if (m_bDone)
    return false;
  const ssize_t got = ReadBlock();
  if (got < 0 || !Feed(m_pContext, m_block.get(), got > 0 ? static_cast<size_t>(got) : 0, got == 0))
  {
    m_bFailed = true;
    m_bDone = true;
    return false;
  }
  if (got == 0)
    m_bDone = true;
  return got > 0;
}

// ---------------------------------------------------------------------------------------------
// CDV_XmlNode
// ---------------------------------------------------------------------------------------------

CDV_XmlNode::CDV_XmlNode()
  : m_pElement(nullptr), m_pDocumentValue(nullptr), m_bHasValue(false)
{
}

CDV_XmlNode::~CDV_XmlNode() = default;

void CDV_XmlNode::SetElement(_xmlNode* element)
{
  m_pElement = element;
  m_value.clear();
  m_pDocumentValue = nullptr;
  m_bHasValue = false;
}

void CDV_XmlNode::SetValue(const char* value)
{
  m_pElement = nullptr;
  m_pDocumentValue = nullptr;
  m_bHasValue = value != nullptr;
  m_value = value ? value : "";
}

void CDV_XmlNode::SetDocumentValue(const char* value)
{
  m_pElement = nullptr;
  m_value.clear();
  m_pDocumentValue = value;
  m_bHasValue = true;
}

const char* CDV_XmlNode::PeekValue() const
{
  if (m_pElement || !m_bHasValue)
    return nullptr;
  return m_pDocumentValue ? m_pDocumentValue : m_value.c_str();
}

void CDV_XmlNode::Clear()
{
  m_pElement = nullptr;
  m_value.clear();
  m_pDocumentValue = nullptr;
  m_bHasValue = false;
}

void CDV_XmlNode::FreeElement()
{
  // An element the streamed parse is still filling stays (its parser holds it).
  if (m_pElement && !(StreamOf(m_pElement) && StreamOf(m_pElement)->IsOpen(m_pElement)))
  {
    if (CDV_XmlAttributeStore* store = StoreOf(m_pElement))
      ReleaseStoredAttributes(store, m_pElement);
    // The blank text before the element (its line break and indent) goes with it.
    while (IsBlankText(m_pElement->prev))
    {
      xmlNode* blank = m_pElement->prev;
      xmlUnlinkNode(blank);
      xmlFreeNode(blank);
    }
    xmlUnlinkNode(m_pElement);
    xmlFreeNode(m_pElement);
  }
  Clear();
}

bool CDV_XmlNode::FetchValue(std::string& value) const
{
  if (m_pElement)
  {
    if (CDV_XmlStream* stream = StreamOf(m_pElement))
      stream->Complete(m_pElement);
    xmlChar* content = xmlNodeGetContent(m_pElement);
    value = content ? AsChars(content) : "";
    xmlFree(content);
    return true;
  }
  if (m_bHasValue)
  {
    value = m_pDocumentValue ? m_pDocumentValue : m_value;
    return true;
  }
  return false;
}

bool CDV_XmlNode::GetName(CDV_String& name) const
{
  if (!m_pElement)
    return false;
  return name.Assign(QualifiedName(m_pElement->name, m_pElement->ns).c_str());
}

bool CDV_XmlNode::GetName(std::string& name) const
{
  if (!m_pElement)
  {
    name.clear();
    return false;
  }
  name = QualifiedName(m_pElement->name, m_pElement->ns);
  return true;
}

bool CDV_XmlNode::GetAttributes(CDV_XmlAttributeList& list) const
{
  list.SetElement(m_pElement);
  return m_pElement != nullptr;
}

bool CDV_XmlNode::GetChildren(CDV_XmlNodeList& list) const
{
  list.SetParent(m_pElement);
  return m_pElement != nullptr;
}

bool CDV_XmlNode::GetValue(CDV_String& value, const char* defaultValue) const
{
  if (const char* own = PeekValue())
  {
    value.Assign(own);
    return true;
  }
  std::string text;
  if (!FetchValue(text))
  {
    value.Assign(defaultValue ? defaultValue : "");
    return false;
  }
  value.Assign(text.data(), text.size());
  return true;
}

std::string CDV_XmlNode::GetStdStringValue() const
{
  std::string text;
  FetchValue(text);
  return text;
}

int64_t CDV_XmlNode::GetIntValue(int64_t defaultValue) const
{
  int64_t value = defaultValue;
  if (const char* own = PeekValue())
  {
    ParseInt64Text(own, 0, value);
    return value;
  }
  std::string text;
  if (FetchValue(text))
    ParseInt64Text(text.c_str(), 0, value);
  return value;
}

uint64_t CDV_XmlNode::GetUIntValue(uint64_t defaultValue) const
{
  uint64_t value = defaultValue;
  if (const char* own = PeekValue())
  {
    ParseUInt64Text(own, 0, value);
    return value;
  }
  std::string text;
  if (FetchValue(text))
    ParseUInt64Text(text.c_str(), 0, value);
  return value;
}

double CDV_XmlNode::GetDoubleValue(double defaultValue) const
{
  double value = defaultValue;
  if (const char* own = PeekValue())
  {
    ParseDoubleText(own, value);
    return value;
  }
  std::string text;
  if (FetchValue(text))
    ParseDoubleText(text.c_str(), value);
  return value;
}

bool CDV_XmlNode::GetBoolValue(bool defaultValue) const
{
  if (const char* own = PeekValue())
    return strcasecmp(own, "true") == 0;
  std::string text;
  if (!FetchValue(text))
    return defaultValue;
  return strcasecmp(text.c_str(), "true") == 0;
}

uint8_t* CDV_XmlNode::GetBinaryValue(size_t* length, bool addZero) const
{
  (void)addZero;   // the decoded block always ends with a NUL
  if (length)
    *length = 0;
  std::string text;
  if (!FetchValue(text))
    return nullptr;
  size_t decoded = 0;
  uint8_t* bytes = Base64DecodeToBuffer(text.data(), text.size(), &decoded);
  if (length)
    *length = bytes ? decoded : 0;
  return bytes;
}

bool CDV_XmlNode::GetColorValue(CDV_Color& colour) const
{
  std::string text;
  if (!FetchValue(text))
    return false;
  int count;
  bool cmyk;
  const char* p = text.c_str();
  if (strncmp(p, "rgb;", 4) == 0)
  {
    count = 3;
    cmyk = false;
    p += 4;
  }
  else if (strncmp(p, "cmyk;", 5) == 0)
  {
    count = 4;
    cmyk = true;
    p += 5;
  }
  else
  {
    return false;
  }
  double values[4] = {0, 0, 0, 0};
  for (int i = 0; i < count; ++i)
  {
    const char* end = nullptr;
    values[i] = CStringToDouble(p, &end);
    if (end == p)
      return false;
    p = end;
    if (i + 1 < count)
    {
      if (*p != ';')
        return false;
      ++p;
    }
  }
  if (cmyk)
  {
    colour.SetCMYK(values[0], values[1], values[2], values[3]);
    colour.SetModel(kDV_ColorModelCMYK);
  }
  else
  {
    colour.SetRGBComponents(values[0], values[1], values[2]);
    colour.SetModel(kDV_ColorModelRGB);
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// CDV_XmlNodeList
// ---------------------------------------------------------------------------------------------

CDV_XmlNodeList::CDV_XmlNodeList()
  : m_pParent(nullptr), m_pFirst(nullptr), m_nCount(0), m_pCursor(nullptr), m_nCursorIndex(-1)
{
}

CDV_XmlNodeList::~CDV_XmlNodeList() = default;

void CDV_XmlNodeList::SetParent(_xmlNode* element)
{
  m_pParent = element;
  m_pFirst = nullptr;
  m_nCount = 0;
  m_pCursor = nullptr;
  m_nCursorIndex = -1;
  if (!element)
    return;
  if (CDV_XmlStream* stream = StreamOf(element); stream && stream->IsOpen(element))
  {
    m_nCount = -1;   // counted as the file is read
    return;
  }
  for (xmlNode* child = element->children; child; child = child->next)
  {
    if (child->type != XML_ELEMENT_NODE)
      continue;
    if (!m_pFirst)
      m_pFirst = child;
    ++m_nCount;
  }
}

int CDV_XmlNodeList::GetCount() const
{
  if (m_nCount < 0)
  {
    if (CDV_XmlStream* stream = StreamOf(m_pParent))
      stream->Complete(m_pParent);
    int count = 0;
    for (xmlNode* child = NextElement(nullptr); child; child = NextElement(child))
      ++count;
    m_nCount = count;
  }
  return m_nCount;
}

_xmlNode* CDV_XmlNodeList::NextElement(_xmlNode* node) const
{
  if (!m_pParent)
    return nullptr;
  xmlNode* last = node;
  for (;;)
  {
    xmlNode* next = last ? last->next : m_pParent->children;
    for (; next; next = next->next)
    {
      if (next->type == XML_ELEMENT_NODE)
        return next;
      last = next;
    }
    // Nothing more so far: a parent still being read may get more children.
    CDV_XmlStream* stream = m_nCount < 0 ? StreamOf(m_pParent) : nullptr;
    if (!stream || !stream->IsOpen(m_pParent))
      return nullptr;
    stream->ReadOn();
  }
}

bool CDV_XmlNodeList::GetItem(int index, CDV_XmlNode& node) const
{
  if (index < 0 || (m_nCount >= 0 && index >= m_nCount))
  {
    node.Clear();
    return false;
  }
  if (!m_pFirst)
    m_pFirst = NextElement(nullptr);
  xmlNode* current = m_pFirst;
  int at = 0;
  if (m_pCursor && m_nCursorIndex <= index)
  {
    current = m_pCursor;
    at = m_nCursorIndex;
  }
  while (current && at < index)
  {
    current = NextElement(current);
    ++at;
  }
  if (!current)
  {
    if (m_nCount < 0)
      m_nCount = at;   // the list ended at `at`
    node.Clear();
    return false;
  }
  m_pCursor = current;
  m_nCursorIndex = index;
  node.SetElement(current);
  return true;
}

// ---------------------------------------------------------------------------------------------
// CDV_XmlAttributeList
// ---------------------------------------------------------------------------------------------

CDV_XmlAttributeList::CDV_XmlAttributeList()
  : m_pElement(nullptr), m_pLastFound(nullptr), m_nNextStored(0)
{
}

CDV_XmlAttributeList::~CDV_XmlAttributeList() = default;

bool CDV_XmlAttributeList::GetAttribute(const char* name, CDV_XmlNode& node) const
{
  if (const CDV_XmlStoredAttributes* stored = StoredAttributesOf(m_pElement); stored && name)
  {
    // From the expected place to the end, then from the first record up to that place.
    const int count = stored->count;
    const int start = m_nNextStored < count ? m_nNextStored : 0;
    const auto found = [&](int at) {
      m_nNextStored = at + 1;
      node.SetDocumentValue(stored->items[at].value);
      return true;
    };
    if (count > 0 && StoredNameIs(stored->items[start], name))
      return found(start);
    // A reader that skips one attribute (a form it has no use for) finds the next one right
    // behind the expected place.
    const int behind = start + 1 < count ? start + 1 : 0;
    if (behind != start && StoredNameIs(stored->items[behind], name))
      return found(behind);
    // Elsewhere a name without a prefix is looked for as the parser keeps it, once in the
    // document's dictionary: a name the document never uses is answered at once, and the records
    // are compared by the place of their names.
    xmlDict* const names = m_pElement->doc ? m_pElement->doc->dict : nullptr;
    if (names && !strchr(name, ':'))
    {
      const xmlChar* const kept = xmlDictExists(names, reinterpret_cast<const xmlChar*>(name), -1);
      for (int at = start + 1, left = kept ? count - 1 : 0; left > 0; --left, ++at)
      {
        if (at == count)
          at = 0;
        if (stored->items[at].name == kept && !stored->items[at].prefix)
          return found(at);
      }
      node.Clear();
      return false;
    }
    for (int at = start + 1, left = count - 1; left > 0; --left, ++at)
    {
      if (at == count)
        at = 0;
      if (StoredNameIs(stored->items[at], name))
        return found(at);
    }
    node.Clear();
    return false;
  }
  if (m_pElement && name)
  {
    // Names are unique within an element, so the search may start anywhere: behind the last
    // attribute found, then from the first one up to it.
    xmlAttr* const first = m_pElement->properties;
    xmlAttr* const start = m_pLastFound ? static_cast<xmlAttr*>(m_pLastFound)->next : nullptr;
    xmlAttr* attribute = start ? start : first;
    for (int pass = 0; attribute && pass < 2;)
    {
      if (QualifiedNameIs(attribute->name, attribute->ns, name))
      {
        m_pLastFound = attribute;
        const xmlNode* text = attribute->children;
        if (!text)
        {
          node.SetDocumentValue("");
        }
        else if (!text->next && text->type == XML_TEXT_NODE && text->content)
        {
          // The usual case: one text, read in place.
          node.SetDocumentValue(AsChars(text->content));
        }
        else
        {
          xmlChar* value = xmlNodeListGetString(m_pElement->doc, attribute->children, 1);
          node.SetValue(value ? AsChars(value) : "");
          xmlFree(value);
        }
        return true;
      }
      attribute = attribute->next;
      if (pass == 0 && start && !attribute)
      {
        attribute = first;
        pass = 1;
      }
      if (pass == 1 && attribute == start)
        break;
    }
  }
  node.Clear();
  return false;
}

int CDV_XmlAttributeList::GetCount() const
{
  if (const CDV_XmlStoredAttributes* stored = StoredAttributesOf(m_pElement))
    return stored->count;
  int count = 0;
  for (xmlAttr* attribute = m_pElement ? m_pElement->properties : nullptr; attribute; attribute = attribute->next)
    ++count;
  return count;
}

bool CDV_XmlAttributeList::GetItem(int index, std::string& name, CDV_XmlNode& node) const
{
  if (const CDV_XmlStoredAttributes* stored = StoredAttributesOf(m_pElement))
  {
    if (index < 0 || index >= stored->count)
    {
      node.Clear();
      return false;
    }
    const CDV_XmlStoredAttribute& attribute = stored->items[index];
    name = attribute.prefix ? std::string(AsChars(attribute.prefix)) + ':' + AsChars(attribute.name)
                            : std::string(AsChars(attribute.name));
    node.SetDocumentValue(attribute.value);
    return true;
  }
  int at = 0;
  for (xmlAttr* attribute = m_pElement && index >= 0 ? m_pElement->properties : nullptr; attribute;
       attribute = attribute->next, ++at)
  {
    if (at != index)
      continue;
    name = QualifiedName(attribute->name, attribute->ns);
    xmlChar* value = xmlNodeListGetString(m_pElement->doc, attribute->children, 1);
    node.SetValue(value ? AsChars(value) : "");
    xmlFree(value);
    return true;
  }
  node.Clear();
  return false;
}

// ---------------------------------------------------------------------------------------------
// CDV_XmlReader
// ---------------------------------------------------------------------------------------------

CDV_XmlReader::CDV_XmlReader()
  : m_pDocument(nullptr)
{
}

CDV_XmlReader::~CDV_XmlReader()
{
  Close();
}

void CDV_XmlReader::Close()
{
  // The parser first: the document outlives it.
  m_pStream.reset();
  if (m_pDocument)
  {
    xmlFreeDoc(m_pDocument);
    m_pDocument = nullptr;
  }
  m_pAttributeStore.reset();
}

bool CDV_XmlReader::OpenFile(const char* path)
{
  Close();
  if (!path || !*path)
    return false;
  std::vector<char> bytes;
  if (!ReadWholeFile(path, kDV_XmlReaderMaxFileSize, bytes))
    return false;
  return ParseBuffer(bytes.data(), bytes.size());
}

bool CDV_XmlReader::OpenFile(const CDV_Path& path)
{
  const std::string text = path.GetPathString();
  return OpenFile(text.c_str());
}

bool CDV_XmlReader::OpenFileStreaming(const char* path, bool checkFirst)
{
  Close();
  if (!path || !*path)
    return false;
  InitLibxml();
  auto store = std::make_unique<CDV_XmlAttributeStore>();
  auto stream = std::make_unique<CDV_XmlStream>();
  if (!stream->Open(path, store.get(), checkFirst))
    return false;
  store->m_pStream = stream.get();
  m_pDocument = stream->TakeDocument();
  m_pStream = std::move(stream);
  m_pAttributeStore = std::move(store);
  return true;
}

bool CDV_XmlReader::OpenFileStreaming(const CDV_Path& path, bool checkFirst)
{
  const std::string text = path.GetPathString();
  return OpenFileStreaming(text.c_str(), checkFirst);
}

bool CDV_XmlReader::HasStreamFailed() const
{
  return m_pStream && m_pStream->HasFailed();
}

bool CDV_XmlReader::FinishStream()
{
  if (m_pStream)
    while (m_pStream->ReadOn())
    {
    }
  return !HasStreamFailed();
}

namespace {

// True unless the document is plainly in an ASCII-compatible encoding and has no document type
// declaration (the only place where entities can be declared).
bool CanDeclareEntities(const char* bytes, size_t length)
{
  size_t i = 0;
  if (length >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
      static_cast<unsigned char>(bytes[1]) == 0xBB && static_cast<unsigned char>(bytes[2]) == 0xBF)
    i = 3;
  while (i < length && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
    ++i;
  if (i >= length || bytes[i] != '<')
    return true;  // UTF-16, EBCDIC or not XML at all: keep every limit
  static const char kDoctype[] = "<!DOCTYPE";
  return memmem(bytes, length, kDoctype, sizeof(kDoctype) - 1) != nullptr;
}

}  // namespace

bool CDV_XmlReader::ParseBuffer(const char* bytes, size_t length)
{
  Close();
  if (!bytes || length == 0 || length > kDV_XmlReaderMaxFileSize)
    return false;
  InitLibxml();
  xmlParserCtxtPtr context = xmlNewParserCtxt();
  if (!context)
    return false;
  // Messages of this parse go nowhere (the generic handlers stay untouched).
  context->sax->serror = IgnoreStructuredError;
  context->sax->error = nullptr;
  context->sax->warning = nullptr;
  context->sax->startElementNs = StartElementKeepingAttributes;
  auto store = std::make_unique<CDV_XmlAttributeStore>();
  // Deliberately absent: XML_PARSE_NOENT (no entity substitution), XML_PARSE_DTDLOAD / DTDATTR /
  // DTDVALID (no external DTD), XML_PARSE_XINCLUDE. XML_PARSE_HUGE lifts libxml2's 10 MB limit
  // on a single text or attribute value (projects keep images as Base64 attributes), but it
  // also lifts the entity-expansion guard, so it is only used on documents that cannot declare
  // entities at all.
  const int options = SafeParseOptions(!CanDeclareEntities(bytes, length));
  t_pAttributeStore = store.get();
  xmlDocPtr document =
    xmlCtxtReadMemory(context, bytes, static_cast<int>(length), "memory.xml", nullptr, options);
  t_pAttributeStore = nullptr;
  const bool wellFormed = context->wellFormed != 0;
  xmlFreeParserCtxt(context);
  if (!document)
    return false;
  if (!wellFormed || !xmlDocGetRootElement(document))
  {
    xmlFreeDoc(document);
    return false;
  }
  document->_private = store.get();
  m_pDocument = document;
  m_pAttributeStore = std::move(store);
  return true;
}

bool CDV_XmlReader::OpenMemory(const void* bytes, size_t length)
{
  return ParseBuffer(static_cast<const char*>(bytes), length);
}

bool CDV_XmlReader::HasRootElement() const
{
  return m_pDocument && xmlDocGetRootElement(m_pDocument);
}

std::string CDV_XmlReader::GetDeclaredEncoding() const
{
  if (!m_pDocument || !m_pDocument->encoding)
    return {};
  return AsChars(m_pDocument->encoding);
}

bool CDV_XmlReader::GetRootElement(CDV_XmlNode& node) const
{
  xmlNode* root = m_pDocument ? xmlDocGetRootElement(m_pDocument) : nullptr;
  if (!root)
  {
    node.Clear();
    return false;
  }
  node.SetElement(root);
  return true;
}
