#include "CutterTestSupport.h"

#include <atomic>

#include "foundation/CDV_String.h"
#include "support/TestSupport.h"

namespace cuttertest {

namespace {

vrimtest::TempDir& SharedFolder()
{
  static vrimtest::TempDir folder;
  return folder;
}

std::string NextName(const char* stem)
{
  static std::atomic<int> counter{0};
  return SharedFolder().File(std::string(stem) + std::to_string(counter++) + ".xml");
}

}  // namespace

std::string WriteToString(const std::function<void(CDV_XmlWriter&)>& write)
{
  const std::string path = NextName("w");
  CDV_FileTypeInfo options;
  InitFileTypeInfo(options);
  options.m_bHeader = false;
  CDV_XmlWriter writer;
  if (!writer.Open(path.c_str(), options, true))
    return "<open failed>";
  write(writer);
  if (!writer.Close())
    return "<close failed>";
  std::string text = vrimtest::ReadBytes(path);
  // Without the first line the writer still ends the file with one line feed.
  if (!text.empty() && text.back() == '\n')
    text.pop_back();
  return text;
}

ParsedXml::ParsedXml(const std::string& text) : m_path(NextName("r"))
{
  m_bOk = vrimtest::WriteBytes(m_path, text) && m_reader.OpenFile(m_path.c_str());
}

CDV_XmlNode ParsedXml::Root() const
{
  CDV_XmlNode root;
  m_reader.GetRootElement(root);
  return root;
}

CDV_XmlNode ParsedXml::First(const char* name) const
{
  CDV_XmlNodeList children;
  CDV_XmlNode node;
  if (!Root().GetChildren(children))
    return CDV_XmlNode();
  for (int i = 0; i < children.GetCount(); ++i)
  {
    CDV_String childName;
    if (children.GetItem(i, node) && node.GetName(childName) && childName.IsEqualCString(name, 1))
      return node;
  }
  return CDV_XmlNode();
}

std::string Attr(const CDV_XmlNode& element, const char* name, bool* present)
{
  CDV_XmlAttributeList attributes;
  CDV_XmlNode value;
  const bool found = element.GetAttributes(attributes) && attributes.GetAttribute(name, value);
  if (present)
    *present = found;
  return found ? value.GetStdStringValue() : std::string();
}

ScopedPrefs::ScopedPrefs(const char* applicationId)
    : m_pFolder(std::make_unique<vrimtest::TempDir>()),
      m_pConfig(std::make_unique<vrimtest::ScopedEnv>("XDG_CONFIG_HOME", m_pFolder->File("config")))
{
  CDV_PrefsManager::ResetAllForTesting();
  m_pPrefs = std::make_unique<CDV_PrefsManager>(applicationId);
}

ScopedPrefs::~ScopedPrefs()
{
  m_pPrefs.reset();
  CDV_PrefsManager::ResetAllForTesting();
  m_pConfig.reset();
}

FakeSettings::FakeSettings(CDV_VrimCutter* cutter, const char* model, bool withMarks)
    : CDV_VrimCutterSettings(cutter, model)
{
  if (withMarks)
    m_pMarks = std::make_unique<CDV_VrimRegMarksBase>(cutter);
}

FakeFamily::FakeFamily(const char* displayName, const char* key, const std::vector<std::string>& models, int32_t code,
                       bool withMarks)
{
  for (const std::string& model : models)
    m_records.push_back(new FakeSettings(this, model.c_str(), withMarks));
  m_nCompanyId = code;
  m_strDisplayName = displayName;
  m_strKey = key;
  for (FakeSettings* record : m_records)
    AddSettings(record);
}

FakeFamily::~FakeFamily()
{
  for (auto it = m_records.rbegin(); it != m_records.rend(); ++it)
    delete *it;
}

CDV_VrimDevice* FakeFamily::CreateDevice()
{
  return CreateDeviceOfClass(EDV_VrimDeviceClass::Hpgl, this);
}

CDV_VrimCutterSettings* FakeFamily::GetCurrentSettings()
{
  if (m_records.empty())
    return nullptr;
  if (m_nSubModelIndex >= 0 && m_nSubModelIndex < static_cast<int64_t>(m_records.size()))
    return m_records[static_cast<size_t>(m_nSubModelIndex)];
  return m_records.front();
}

}  // namespace cuttertest
