#include "foundation/CDV_XmlReader.h"

#include "foundation/CDV_Color.h"
#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <libxml/SAX2.h>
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

struct CDV_XmlStoredAttributes
{
  int count;
  CDV_XmlStoredAttribute items[1];
};

class CDV_XmlAttributeStore
{
public:
  // `bytes` of memory aligned for the records, kept until the store goes.
  void* Allocate(size_t bytes)
  {
    bytes = (bytes + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
    if (bytes > m_nLeft)
    {
      const size_t size = bytes > kChunk / 4 ? bytes : kChunk;
      m_chunks.emplace_back(new std::max_align_t[(size + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t)]);
      if (size != bytes)
      {
        m_pFree = reinterpret_cast<char*>(m_chunks.back().get());
        m_nLeft = size;
      }
      else
      {
        return m_chunks.back().get();   // a large block of its own; the current chunk stays
      }
    }
    void* block = m_pFree;
    m_pFree += bytes;
    m_nLeft -= bytes;
    return block;
  }

private:
  static constexpr size_t kChunk = 256 * 1024;
  std::vector<std::unique_ptr<std::max_align_t[]>> m_chunks;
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
  auto* records = static_cast<CDV_XmlStoredAttributes*>(t_pAttributeStore->Allocate(recordBytes + textBytes));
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
  if (attribute.prefix)
  {
    const size_t length = strlen(AsChars(attribute.prefix));
    if (strncmp(wanted, AsChars(attribute.prefix), length) != 0 || wanted[length] != ':')
      return false;
    wanted += length + 1;
  }
  return strcmp(AsChars(attribute.name), wanted) == 0;
}

}  // namespace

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
  if (m_pElement)
  {
    xmlUnlinkNode(m_pElement);
    xmlFreeNode(m_pElement);
  }
  Clear();
}

bool CDV_XmlNode::FetchValue(std::string& value) const
{
  if (m_pElement)
  {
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
  : m_pFirst(nullptr), m_nCount(0), m_pCursor(nullptr), m_nCursorIndex(-1)
{
}

CDV_XmlNodeList::~CDV_XmlNodeList() = default;

void CDV_XmlNodeList::SetParent(_xmlNode* element)
{
  m_pFirst = nullptr;
  m_nCount = 0;
  m_pCursor = nullptr;
  m_nCursorIndex = -1;
  if (!element)
    return;
  for (xmlNode* child = element->children; child; child = child->next)
  {
    if (child->type != XML_ELEMENT_NODE)
      continue;
    if (!m_pFirst)
      m_pFirst = child;
    ++m_nCount;
  }
}

bool CDV_XmlNodeList::GetItem(int index, CDV_XmlNode& node) const
{
  if (index < 0 || index >= m_nCount)
  {
    node.Clear();
    return false;
  }
  xmlNode* current = m_pFirst;
  int at = 0;
  if (m_pCursor && m_nCursorIndex <= index)
  {
    current = m_pCursor;
    at = m_nCursorIndex;
  }
  while (current && at < index)
  {
    current = current->next;
    while (current && current->type != XML_ELEMENT_NODE)
      current = current->next;
    ++at;
  }
  if (!current)
  {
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
    const int count = stored->count;
    const int start = count > 0 ? m_nNextStored % count : 0;
    for (int n = 0; n < count; ++n)
    {
      const int at = (start + n) % count;
      if (StoredNameIs(stored->items[at], name))
      {
        m_nNextStored = at + 1;
        node.SetDocumentValue(stored->items[at].value);
        return true;
      }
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
  int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  if (!CanDeclareEntities(bytes, length))
    options |= XML_PARSE_HUGE;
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
