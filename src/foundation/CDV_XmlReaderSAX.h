// The push XML reader over Expat, for reading a part of a large file (a project's preview or its
// notes) without parsing all of it: the file is read in 1,024-byte blocks only as far as the
// element asked for. External entities are never loaded; Expat's protections against entity
// amplification stay at their defaults. Nothing here throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <utility>
#include <vector>

class CDV_Path;
struct XML_ParserStruct;

// An element found by `CDV_XmlReaderSAX::FindElement`: its name and its attributes in the order
// of the file.
class CDV_XmlSAXElement
{
public:
  const std::string& GetName() const { return m_name; }
  // The value of the first attribute with exactly that name, or null.
  const char* GetAttribute(const char* name) const;

  std::string m_name;
  std::vector<std::pair<std::string, std::string>> m_attributes;
};

class CDV_XmlReaderSAX
{
public:
  // Size of the blocks the file is read in.
  static constexpr size_t kChunkSize = 1024;

  CDV_XmlReaderSAX();
  // Closes the file.
  ~CDV_XmlReaderSAX();
  CDV_XmlReaderSAX(const CDV_XmlReaderSAX&) = delete;
  CDV_XmlReaderSAX& operator=(const CDV_XmlReaderSAX&) = delete;

  // Opens the file (binary) and makes the parser; a file opened before is closed first. False
  // when the file cannot be opened or the parser cannot be made.
  bool Open(const char* path);
  bool Open(const CDV_Path& path);
  bool OpenFile(const char* path) { return Open(path); }
  bool OpenFile(const CDV_Path& path) { return Open(path); }
  void Close();

  // Reads on to the next start tag whose name equals `name` exactly (letter case counts), at
  // any depth, in document order; each call continues after the element found before. Answers
  // that element (valid until the next call or Close), or null at the end of the file, after a
  // syntax error, or when no file is open.
  const CDV_XmlSAXElement* FindElement(const char* name);

  // The value of the first attribute of `element` with exactly that name, or null (also for a
  // null element or name).
  static const char* GetAttribute(const CDV_XmlSAXElement* element, const char* name);
  // An attribute decoded from Base64 (characters outside the alphabet skipped, decoding ends
  // at "=") into a new[] block followed by one NUL byte that `length` does not count; the caller
  // frees it with delete[]. Null (and length 0) when the attribute is missing or nothing
  // decodes.
  static uint8_t* GetBase64Attribute(const CDV_XmlSAXElement* element, const char* name,
                                     size_t* length);

private:
  static void OnStartElement(void* userData, const char* name, const char** attributes);
  // Feeds the parser until an element is queued or the file ends; false at the end or on an
  // error.
  bool ParseOn();

  FILE* m_pFile;
  XML_ParserStruct* m_pParser;
  std::string m_target;                    // name FindElement looks for
  std::deque<CDV_XmlSAXElement> m_found;   // found elements not yet handed out
  CDV_XmlSAXElement m_current;             // the element handed out last
  bool m_bSuspended;                       // the parser stopped inside a block
  bool m_bFinished;                        // end of file or error
};
