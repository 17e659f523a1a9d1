/*
 * Walks a file with Expat and stops at each start tag of a wanted name, so the rest is not parsed
 * until it is asked for. FindElement sets the name and runs ParseOn, which feeds blocks to the
 * parser; OnStartElement queues a match in m_found and suspends the parser inside the block. The
 * next call resumes that block before it reads more of the file. Open must succeed first, and the
 * element handed out lives in m_current.
 */
#include "foundation/CDV_XmlReaderSAX.h"

#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_Path.h"

#include <cstring>
#include <expat.h>

const char* CDV_XmlSAXElement::GetAttribute(const char* name) const
{
  if (!name)
    return nullptr;
  for (const auto& attribute : m_attributes)
  {
    if (attribute.first == name)
      return attribute.second.c_str();
  }
  return nullptr;
}

CDV_XmlReaderSAX::CDV_XmlReaderSAX()
  : m_pFile(nullptr), m_pParser(nullptr), m_bSuspended(false), m_bFinished(true)
{
}

CDV_XmlReaderSAX::~CDV_XmlReaderSAX()
{
  Close();
}

void CDV_XmlReaderSAX::Close()
{
  if (m_pParser)
  {
    XML_ParserFree(m_pParser);
    m_pParser = nullptr;
  }
  if (m_pFile)
  {
    fclose(m_pFile);
    m_pFile = nullptr;
  }
  m_found.clear();
  m_current = CDV_XmlSAXElement();
  m_bSuspended = false;
  m_bFinished = true;
}

bool CDV_XmlReaderSAX::Open(const char* path)
{
  Close();
  if (!path || !*path)
    return false;
  m_pFile = fopen(path, "rbe");
  if (!m_pFile)
    return false;
  m_pParser = XML_ParserCreate(nullptr);
  if (!m_pParser)
  {
    Close();
    return false;
  }
  // No external entity handler: Expat then never reads external entities or DTDs.
  XML_SetUserData(m_pParser, this);
  XML_SetStartElementHandler(m_pParser, &CDV_XmlReaderSAX::OnStartElement);
  m_bFinished = false;
  return true;
}

bool CDV_XmlReaderSAX::Open(const CDV_Path& path)
{
  const std::string text = path.GetPathString();
  return Open(text.c_str());
}

// Runs inside XML_Parse or XML_ResumeParser. Expat passes names and values alternating in one
// null-terminated array, hence the step of two, and the strings are copied because they belong to
// the parser.
void CDV_XmlReaderSAX::OnStartElement(void* userData, const char* name, const char** attributes)
{
  auto* self = static_cast<CDV_XmlReaderSAX*>(userData);
  if (!name || self->m_target != name)
    return;
  CDV_XmlSAXElement element;
  element.m_name = name;
  for (const char** a = attributes; a && a[0] && a[1]; a += 2)
    element.m_attributes.emplace_back(a[0], a[1]);
  self->m_found.push_back(std::move(element));
  // Stop here so that the rest of the file is read only when asked for.
  XML_StopParser(self->m_pParser, XML_TRUE);
}

bool CDV_XmlReaderSAX::ParseOn()
{
  while (m_found.empty() && !m_bFinished)
  {
    XML_Status status;
    // A suspended parser still holds the rest of its block and takes no new input, so it must be
    // resumed before the next fread.
    if (m_bSuspended)
    {
      m_bSuspended = false;
      status = XML_ResumeParser(m_pParser);
    }
    else
    {
      char block[kChunkSize];
      const size_t got = fread(block, 1, sizeof(block), m_pFile);
      // A file of 2,500 bytes comes as 1,024, 1,024 and 452 bytes, and the short block is the
      // last. One of exactly 2,048 bytes needs a third read of 0 bytes, whose empty final call
      // tells Expat that the document is complete.
      const bool last = got < sizeof(block) && (feof(m_pFile) || ferror(m_pFile));
      if (ferror(m_pFile))
      {
        m_bFinished = true;
        break;
      }
      status = XML_Parse(m_pParser, block, static_cast<int>(got), last ? XML_TRUE : XML_FALSE);
      if (last && status == XML_STATUS_OK)
        m_bFinished = true;
    }
    if (status == XML_STATUS_SUSPENDED)
    {
      m_bSuspended = true;
    }
    else if (status == XML_STATUS_ERROR)
    {
      m_bFinished = true;
    }
    else if (status == XML_STATUS_OK)
    {
      // If the last block was suspended, its end is reached through XML_ResumeParser, where `last`
      // is not at hand; only Expat's own status then ends the loop.
      XML_ParsingStatus parsing;
      XML_GetParsingStatus(m_pParser, &parsing);
      if (parsing.parsing == XML_FINISHED)
        m_bFinished = true;
    }
  }
  return !m_found.empty();
}

const CDV_XmlSAXElement* CDV_XmlReaderSAX::FindElement(const char* name)
{
  if (!m_pParser || !name)
    return nullptr;
  if (m_target != name)
  {
    // Elements found for another name do not count.
    m_found.clear();
    m_target = name;
  }
  if (!ParseOn())
    return nullptr;
  m_current = std::move(m_found.front());
  m_found.pop_front();
  return &m_current;
}

const char* CDV_XmlReaderSAX::GetAttribute(const CDV_XmlSAXElement* element, const char* name)
{
  return element ? element->GetAttribute(name) : nullptr;
}

uint8_t* CDV_XmlReaderSAX::GetBase64Attribute(const CDV_XmlSAXElement* element, const char* name,
                                              size_t* length)
{
  if (length)
    *length = 0;
  const char* text = GetAttribute(element, name);
  if (!text)
    return nullptr;
  size_t decoded = 0;
  uint8_t* bytes = Base64DecodeToBuffer(text, strlen(text), &decoded);
  if (length)
    *length = bytes ? decoded : 0;
  return bytes;
}
