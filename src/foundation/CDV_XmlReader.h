// The XML document reader over libxml2, with its node, node-list and attribute-list handles.
//
// Outside files are parsed safely: no network access, no external DTD or entity is loaded,
// entities are not substituted, libxml2's size limits stay on and its messages are silenced.
// Files larger than kDV_XmlReaderMaxFileSize are refused.
//
// Handles point into the reader's document: they stay valid while the reader lives and holds
// the same document. Nothing here throws.
//
// A file opened with `OpenFileStreaming` is parsed as far as the caller walks it: the elements of
// a node list are read from the file when the list reaches them, so that a reader that frees what
// it has read (`CDV_XmlNode::FreeElement`) never holds the whole file nor its whole tree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class CDV_Color;
class CDV_Path;
class CDV_String;
class CDV_XmlAttributeList;
class CDV_XmlNodeList;
class CDV_XmlAttributeStore;
class CDV_XmlStream;
struct _xmlDoc;
struct _xmlNode;

// The largest XML file `CDV_XmlReader::OpenFile` reads (256 MiB).
constexpr size_t kDV_XmlReaderMaxFileSize = 256u * 1024u * 1024u;

// A handle of an element or of an attribute value (a text). Empty when made.
class CDV_XmlNode
{
public:
  CDV_XmlNode();
  ~CDV_XmlNode();
  CDV_XmlNode(const CDV_XmlNode& other) = default;
  CDV_XmlNode& operator=(const CDV_XmlNode& other) = default;

  // True when the handle holds neither an element nor a value.
  bool IsEmpty() const { return !m_pElement && !m_bHasValue; }
  // True when the handle holds an element.
  bool IsElement() const { return m_pElement != nullptr; }

  // The element's name (with its prefix, as written); false for a handle without an element.
  bool GetName(CDV_String& name) const;
  bool GetName(std::string& name) const;
  // The element's attribute list; true for any element, also one without attributes (lookups
  // in it then answer false). False for a handle without an element.
  bool GetAttributes(CDV_XmlAttributeList& list) const;
  // The element's child elements in document order (text, comments and other nodes are not
  // counted); true for any element, also one without children. False for a handle without an
  // element.
  bool GetChildren(CDV_XmlNodeList& list) const;

  // The value: the stored text of an attribute handle, or the text content of an element.
  // True when there is one; otherwise `value` receives `defaultValue` (empty for null) and the
  // answer is false.
  bool GetValue(CDV_String& value, const char* defaultValue = "") const;
  // The same without a default: the text, or the empty text and false when there is none.
  bool GetText(CDV_String& text) const { return GetValue(text, ""); }
  // The value as a standard string; empty when there is none.
  std::string GetStdStringValue() const;
  // The value of a value handle read in place, without a copy: valid while the handle and the
  // reader's document stay as they are. Null for an element handle or a handle without a value.
  const char* GetValueChars() const { return PeekValue(); }

  // The value read as the C functions read it in the C locale (leading white space skipped,
  // reading stops at the first character that does not fit: "12px" gives 12). The default when
  // there is no value or the text does not begin with a number.
  // Signed integer, base from the text ("0x1F" 31, "017" 15, "-5").
  int64_t GetIntValue(int64_t defaultValue) const;
  // GetIntValue of the text GetText gives.
  int64_t GetTextIntValue(int64_t defaultValue) const { return GetIntValue(defaultValue); }
  // Unsigned integer, base from the text ("0x10" 16); a leading minus sign wraps around as
  // strtoul's does.
  uint64_t GetUIntValue(uint64_t defaultValue) const;
  // Double ("1e-3" 0.001).
  double GetDoubleValue(double defaultValue) const;
  double GetRealValue(double defaultValue) const { return GetDoubleValue(defaultValue); }
  // True when the value equals "true" without regard to case ("1" is false); the default when
  // there is no value.
  bool GetBoolValue(bool defaultValue = false) const;
  // The value decoded from Base64 (characters outside the alphabet skipped, decoding ends at
  // "=") into a new[] block followed by one NUL byte that `length` does not count. Null (and
  // length 0) when there is no value or nothing decodes. The caller frees it with delete[].
  // The NUL is always added; the flag is kept for callers that pass it.
  uint8_t* GetBinaryValue(size_t* length, bool addZero = true) const;
  // A colour in the forms the XML writer writes: "rgb;r;g;b" (RGB model, CMYK recomputed) or
  // "cmyk;c;m;y;k" (CMYK model, RGB recomputed); alpha is left as it is. False and the colour
  // unchanged when there is no value or it is not one of these forms.
  bool GetColorValue(CDV_Color& colour) const;

  // Takes the element (with everything inside it) out of its document and frees it; the handle
  // is emptied. For readers that are done with a part of a large document: handles into the
  // element become invalid, and a node list that handed it out may only move on past it.
  void FreeElement();

  // Filling the handle (for the reader and the lists).
  void SetElement(_xmlNode* element);
  void SetValue(const char* value);
  void Clear();
  _xmlNode* GetElement() const { return m_pElement; }

private:
  friend class CDV_XmlAttributeList;

  // The value text into `value`; false when the handle holds none.
  bool FetchValue(std::string& value) const;
  // The value as a C string without copying it (an attribute text inside the document, or the
  // handle's own copy); null for an element handle or a handle without a value.
  const char* PeekValue() const;
  // Holds a value kept by the document itself (valid while the document is held).
  void SetDocumentValue(const char* value);

  _xmlNode* m_pElement;
  std::string m_value;
  // An attribute text inside the document, read in place; null when m_value holds the value.
  const char* m_pDocumentValue;
  bool m_bHasValue;
};

// The child elements of an element.
class CDV_XmlNodeList
{
public:
  CDV_XmlNodeList();
  ~CDV_XmlNodeList();

  // Fills the list from an element's children (null empties it).
  void SetParent(_xmlNode* element);
  // The number of child elements (of a streamed file: the element is read to its end first).
  int GetCount() const;
  // The child element at `index` (from 0); false (and `node` cleared) outside the list.
  bool GetItem(int index, CDV_XmlNode& node) const;

private:
  // The next child element after `node` (the first one for null), reading on in a streamed file
  // while the parent is still open; null at the end of the list.
  _xmlNode* NextElement(_xmlNode* node) const;

  _xmlNode* m_pParent;
  mutable _xmlNode* m_pFirst;
  // -1 while a streamed parent is still being read.
  mutable int m_nCount;
  // The last element handed out, so that walking the list in order stays linear.
  mutable _xmlNode* m_pCursor;
  mutable int m_nCursorIndex;
};

// The attributes of an element.
class CDV_XmlAttributeList
{
public:
  CDV_XmlAttributeList();
  ~CDV_XmlAttributeList();

  void SetElement(_xmlNode* element)
  {
    m_pElement = element;
    m_pLastFound = nullptr;
    m_nNextStored = 0;
  }
  // The value of the attribute with exactly that name (prefix included, letter case counts)
  // into `node`. False when the element has no such attribute; `node` is then cleared, so that
  // a caller that reads it anyway gets its default.
  bool GetAttribute(const char* name, CDV_XmlNode& node) const;
  // The number of attributes, and the one at `index` (document order) with its name as
  // written; false (and `node` cleared) outside the list.
  int GetCount() const;
  bool GetItem(int index, std::string& name, CDV_XmlNode& node) const;

private:
  _xmlNode* m_pElement;
  // The attribute found last: readers ask for attributes mostly in the order they were
  // written, so the next search starts behind it.
  mutable void* m_pLastFound;
  // The same for attributes kept by the reader: the index where the next search starts.
  mutable int m_nNextStored;
};

class CDV_XmlReader
{
public:
  CDV_XmlReader();
  // Frees the document.
  ~CDV_XmlReader();
  CDV_XmlReader(const CDV_XmlReader&) = delete;
  CDV_XmlReader& operator=(const CDV_XmlReader&) = delete;

  // Parses the XML file; any document held before is freed first. False when the file cannot be
  // read, is larger than kDV_XmlReaderMaxFileSize or is not well-formed XML.
  bool OpenFile(const char* path);
  bool OpenFile(const CDV_Path& path);
  // Opens the file for a streamed parse, block by block as node lists ask for their elements,
  // with the same limits as OpenFile. White space that only lays out child elements is not kept
  // (libxml2's rule: a run of white space before a tag in an element that has no text of its own
  // so far); an element's text is, also when it is only white space. With `checkFirst` the whole file is first checked for
  // well-formedness (without building anything), so that a damaged file is refused here as
  // OpenFile refuses it; without it a fault further on only ends the tree where it is (see
  // HasStreamFailed).
  bool OpenFileStreaming(const char* path, bool checkFirst = true);
  bool OpenFileStreaming(const CDV_Path& path, bool checkFirst = true);
  // True when the streamed parse met a fault (without the check, or when the file changed while
  // it was read); the tree then ends where the fault was.
  bool HasStreamFailed() const;
  // Parses the rest of a streamed file; false when it is not well-formed. True for a document
  // parsed whole.
  bool FinishStream();
  // Parses XML held in memory with the same limits as files (no entity substitution, no DTD
  // or network loading). False when it does not parse; any document held before is freed.
  bool OpenMemory(const void* bytes, size_t length);

  // True when a parsed document with a root element is held.
  bool HasRootElement() const;
  // The encoding named by the held document's XML declaration ("UTF-8", "ISO-8859-1", ...);
  // empty when it names none or no document is held.
  std::string GetDeclaredEncoding() const;

  // The document's outermost element; false (and `node` cleared) when there is no document.
  bool GetRootElement(CDV_XmlNode& node) const;

  // Frees the document.
  void Close();

private:
  bool ParseBuffer(const char* bytes, size_t length);

  _xmlDoc* m_pDocument;
  // The file and parser of a streamed parse; null otherwise.
  std::unique_ptr<CDV_XmlStream> m_pStream;
  // The attributes of the held document's elements (see CDV_XmlReader.cpp).
  std::unique_ptr<CDV_XmlAttributeStore> m_pAttributeStore;
};
