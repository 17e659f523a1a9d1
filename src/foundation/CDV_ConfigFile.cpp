/*
 * Turns the XML configuration file into a CDV_VrimConfig and answers questions about two of its
 * settings. ReadConfigFile fills a local record child by child and moves it into the caller's only
 * at the end. On the way a "ser2net" child goes through ReadSer2NetElement, which also changes a
 * process-wide flag that outlives the record and is not reset by Clear. GetMatDarkness works later
 * from the finished record alone.
 */
#include "foundation/CDV_ConfigFile.h"

#include <libxml/tree.h>

#include <atomic>
#include <cstring>

#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_XmlReader.h"

namespace {

std::atomic<bool> g_ser2net{false};

// Builds "prefix:name" when the element has a namespace prefix, so a lookup for "dark" does not
// match an element written as "x:dark".
std::string QualifiedXmlName(const xmlChar* name, const xmlNs* ns)
{
  std::string text;
  if (ns != nullptr && ns->prefix != nullptr)
  {
    text = reinterpret_cast<const char*>(ns->prefix);
    text += ':';
  }
  if (name != nullptr)
    text += reinterpret_cast<const char*>(name);
  return text;
}

// The element's name and its attributes as texts.
CDV_ConfigElement ReadElement(const CDV_XmlNode& node)
{
  CDV_ConfigElement element;
  const xmlNode* raw = node.GetElement();
  element.m_Name = QualifiedXmlName(raw->name, raw->ns);
  CDV_XmlAttributeList attributes;
  node.GetAttributes(attributes);
  std::string name;
  CDV_XmlNode value;
  for (int i = 0; attributes.GetItem(i, name, value); ++i)
    element.m_Attributes.emplace_back(name, value.GetStdStringValue());
  return element;
}

// The integer attribute `name` of `element`; false when it is missing or not a number.
bool ReadIntAttribute(const CDV_ConfigElement& element, const char* name, int64_t& value)
{
  std::string text;
  // A missing attribute stops here before the parse, leaving `value` untouched.
  return element.GetAttribute(name, text) && ParseInt64Text(text.c_str(), 10, value);
}

} // namespace

bool CDV_ConfigElement::GetAttribute(const char* name, std::string& value) const
{
  if (name == nullptr)
    return false;
  for (const auto& attribute : m_Attributes)
  {
    if (attribute.first == name)
    {
      value = attribute.second;
      return true;
    }
  }
  return false;
}

CDV_VrimConfig::CDV_VrimConfig()
{
  Clear();
}

void CDV_VrimConfig::Clear()
{
  m_bExportUnits = 0;
  m_bSer2Net = 0;
  m_bHasDark = false;
  m_nDark = 0;
  m_Elements.clear();
}

const CDV_ConfigElement* CDV_VrimConfig::FindElement(const char* name) const
{
  if (name == nullptr)
    return nullptr;
  for (const CDV_ConfigElement& element : m_Elements)
  {
    if (element.m_Name == name)
      return &element;
  }
  return nullptr;
}

bool CDV_VrimConfig::dark(int64_t& value) const
{
  if (!m_bHasDark)
    return false;
  value = m_nDark;
  return true;
}

bool ReadConfigFile(const char* path, CDV_VrimConfig& config)
{
  if (path == nullptr || *path == '\0')
    return false;
  CDV_XmlReader reader;
  CDV_XmlNode root;
  CDV_String rootName;
  if (!reader.OpenFile(path) || !reader.GetRootElement(root) || !root.GetName(rootName) ||
      strcmp(rootName.GetBuffer(), "vrim_config") != 0)
    return false;

  CDV_VrimConfig read;
  CDV_XmlNodeList children;
  root.GetChildren(children);
  for (int index = 0; index < children.GetCount(); ++index)
  {
    CDV_XmlNode child;
    if (!children.GetItem(index, child))
      continue;
    read.m_Elements.push_back(ReadElement(child));
    // The reference points into the vector and holds only until the next push_back, so it is taken
    // anew in each pass.
    const CDV_ConfigElement& element = read.m_Elements.back();
    // With several "ser2net" elements the last one wins. With none, the record says 0 while the
    // process-wide flag keeps its earlier state.
    if (element.m_Name == "ser2net")
      read.m_bSer2Net = ReadSer2NetElement(child) ? 1 : 0;
    else if (element.m_Name == "dark" && !read.m_bHasDark)
      read.m_bHasDark = ReadIntAttribute(element, "value", read.m_nDark);
  }
  config = std::move(read);
  return true;
}

bool ReadConfigFile(const CDV_Path& path, CDV_VrimConfig& config)
{
  return ReadConfigFile(path.GetPathString().c_str(), config);
}

bool ReadSer2NetElement(const CDV_XmlNode& element)
{
  CDV_XmlAttributeList attributes;
  CDV_XmlNode enable;
  // A missing "enable" falls through to false and is stored as well, so such an element switches
  // the flag off and does not keep the old state.
  bool on = element.GetAttributes(attributes) && attributes.GetAttribute("enable", enable) &&
            enable.GetIntValue(0) == 1;
  SetSer2NetEnabled(on);
  return on;
}

bool IsSer2NetEnabled()
{
  return g_ser2net.load(std::memory_order_acquire);
}

void SetSer2NetEnabled(bool enabled)
{
  g_ser2net.store(enabled, std::memory_order_release);
}

void GetMatDarkness(const CDV_VrimConfig& config, int64_t& first, int64_t& second)
{
  int64_t dark = 0;
  if (!config.dark(dark))
  {
    first = kDV_DefaultMatDarkness1;
    second = kDV_DefaultMatDarkness2;
    return;
  }
  // The value is limited before the subtraction, so p stays within 0..100 and even extreme numbers
  // cannot overflow. A value of 30 gives 70 and 62; 95 gives p = 5, hence 5 and 0, the second
  // being held at 0.
  int64_t p = dark < 0 ? 100 : 100 - (dark < 100 ? dark : 100);
  first = p;
  second = (p > 8 ? p : 8) - 8;
}
