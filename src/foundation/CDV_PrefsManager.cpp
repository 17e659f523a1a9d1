// The preference store. Provisional form: one in-memory cache per application id, shared by the
// handles of the process. The file behind it comes next.
#include "foundation/CDV_PrefsManager.h"

#include <map>
#include <mutex>

#include "foundation/CDV_Color.h"
#include "foundation/CDV_NumberText.h"

namespace {

enum EPrefKind { kKindInt = 1, kKindDouble, kKindBool, kKindString, kKindData };

struct PrefValue
{
  int kind = 0;
  std::string text;
};

struct PrefsCache
{
  std::mutex mutex;
  std::string defaultAppId = "com.vandrel.vrim";
  std::map<std::string, std::map<std::string, PrefValue>> domains;
};

PrefsCache& Cache()
{
  static PrefsCache* cache = new PrefsCache;
  return *cache;
}

bool IsValidUtf8(const std::string& text)
{
  return MakeValidUtf8(text.data(), text.size()) == text;
}

} // namespace

CDV_PrefsManager::CDV_PrefsManager() : m_sApplicationId(GetDefaultApplicationId()) {}

CDV_PrefsManager::CDV_PrefsManager(const char* applicationId)
  : m_sApplicationId(applicationId ? applicationId : GetDefaultApplicationId())
{
}

CDV_PrefsManager::~CDV_PrefsManager()
{
  if (m_bChanged)
    Synchronize();
}

void CDV_PrefsManager::SetDefaultApplicationId(const char* applicationId)
{
  std::lock_guard<std::mutex> lock(Cache().mutex);
  Cache().defaultAppId = applicationId ? applicationId : "";
}

std::string CDV_PrefsManager::GetDefaultApplicationId()
{
  std::lock_guard<std::mutex> lock(Cache().mutex);
  return Cache().defaultAppId;
}

bool CDV_PrefsManager::Open(const char* applicationId)
{
  if (applicationId == nullptr || *applicationId == '\0')
    return false;
  m_sApplicationId = applicationId;
  return true;
}

bool CDV_PrefsManager::Synchronize()
{
  m_bChanged = false;
  return true;
}

bool CDV_PrefsManager::Close()
{
  return m_bChanged ? Synchronize() : true;
}

bool CDV_PrefsManager::Store(const char* key, int kind, const std::string& text, int errorCode)
{
  if (key == nullptr || *key == '\0' || !IsValidUtf8(key))
  {
    m_nLastError = kDV_PrefsErrKey;
    return false;
  }
  if (kind == kKindString && !IsValidUtf8(text))
  {
    m_nLastError = errorCode;
    return false;
  }
  std::lock_guard<std::mutex> lock(Cache().mutex);
  Cache().domains[m_sApplicationId][key] = PrefValue{kind, text};
  m_bChanged = true;
  return true;
}

bool CDV_PrefsManager::Load(const char* key, int kind, std::string& text) const
{
  if (key == nullptr)
    return false;
  std::lock_guard<std::mutex> lock(Cache().mutex);
  auto domain = Cache().domains.find(m_sApplicationId);
  if (domain == Cache().domains.end())
    return false;
  auto found = domain->second.find(key);
  if (found == domain->second.end() || found->second.kind != kind)
    return false;
  text = found->second.text;
  return true;
}

bool CDV_PrefsManager::HasKey(const char* key) const
{
  if (key == nullptr)
    return false;
  std::lock_guard<std::mutex> lock(Cache().mutex);
  auto domain = Cache().domains.find(m_sApplicationId);
  return domain != Cache().domains.end() && domain->second.count(key) != 0;
}

bool CDV_PrefsManager::DeleteKey(const char* key)
{
  if (key == nullptr)
    return false;
  std::lock_guard<std::mutex> lock(Cache().mutex);
  auto domain = Cache().domains.find(m_sApplicationId);
  if (domain == Cache().domains.end() || domain->second.erase(key) == 0)
    return false;
  m_bChanged = true;
  return true;
}

bool CDV_PrefsManager::GetLong(const char* key, int64_t& value) const
{
  std::string text;
  int64_t parsed = 0;
  if (!Load(key, kKindInt, text) || !ParseInt64Text(text.c_str(), 10, parsed))
    return false;
  value = parsed;
  return true;
}

int64_t CDV_PrefsManager::GetLongOr(const char* key, int64_t defaultValue) const
{
  GetLong(key, defaultValue);
  return defaultValue;
}

bool CDV_PrefsManager::SetLong(const char* key, int64_t value)
{
  return Store(key, kKindInt, Int64ToText(value), kDV_PrefsErrInteger);
}

bool CDV_PrefsManager::GetInt(const char* key, int32_t& value) const
{
  int64_t wide = 0;
  if (!GetLong(key, wide))
    return false;
  value = static_cast<int32_t>(wide);
  return true;
}

bool CDV_PrefsManager::SetInt(const char* key, int32_t value)
{
  return SetLong(key, value);
}

bool CDV_PrefsManager::GetBool(const char* key, bool& value) const
{
  std::string text;
  if (!Load(key, kKindBool, text))
    return false;
  value = text == "1";
  return true;
}

bool CDV_PrefsManager::GetBoolOr(const char* key, bool defaultValue) const
{
  GetBool(key, defaultValue);
  return defaultValue;
}

bool CDV_PrefsManager::SetBool(const char* key, bool value)
{
  return Store(key, kKindBool, value ? "1" : "0", kDV_PrefsErrBool);
}

bool CDV_PrefsManager::GetDouble(const char* key, double& value) const
{
  std::string text;
  double parsed = 0;
  if (!Load(key, kKindDouble, text) || !ParseDoubleText(text.c_str(), parsed))
    return false;
  value = parsed;
  return true;
}

double CDV_PrefsManager::GetDoubleOr(const char* key, double defaultValue) const
{
  GetDouble(key, defaultValue);
  return defaultValue;
}

bool CDV_PrefsManager::SetDouble(const char* key, double value)
{
  return Store(key, kKindDouble, DoubleToText(value, 17), kDV_PrefsErrDouble);
}

bool CDV_PrefsManager::GetString(const char* key, std::string& value) const
{
  return Load(key, kKindString, value);
}

bool CDV_PrefsManager::GetString(const char* key, CDV_String& value) const
{
  std::string text;
  if (!Load(key, kKindString, text))
    return false;
  value = CDV_String(text.c_str());
  return true;
}

bool CDV_PrefsManager::GetStringBuffer(const char* key, char* buffer, size_t size) const
{
  std::string text;
  if (buffer == nullptr || size == 0 || !Load(key, kKindString, text))
    return false;
  size_t length = text.size() < size - 1 ? text.size() : size - 1;
  // Never end inside a UTF-8 sequence: step back over continuation bytes.
  while (length > 0 && length < text.size() &&
         (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
    --length;
  memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return true;
}

bool CDV_PrefsManager::SetString(const char* key, const char* value)
{
  return Store(key, kKindString, value ? value : "", kDV_PrefsErrString);
}

bool CDV_PrefsManager::GetData(const char* key, std::vector<uint8_t>& value) const
{
  std::string text;
  if (!Load(key, kKindData, text))
    return false;
  value.assign(text.begin(), text.end());
  return true;
}

bool CDV_PrefsManager::SetData(const char* key, const void* data, size_t length)
{
  const char* bytes = static_cast<const char*>(data);
  return Store(key, kKindData, std::string(bytes, bytes ? length : 0), kDV_PrefsErrData);
}

bool CDV_PrefsManager::GetColor(const char* key, CDV_Color& value) const
{
  std::string text;
  if (!Load(key, kKindString, text) || text.size() < 2 || text[1] != ';')
    return false;
  std::vector<double> parts;
  const char* cursor = text.c_str() + 2;
  while (*cursor != '\0')
  {
    const char* end = nullptr;
    double part = CStringToDouble(cursor, &end);
    if (end == cursor)
      return false;
    parts.push_back(part);
    cursor = (*end == ';') ? end + 1 : end;
    if (*end != ';' && *end != '\0')
      return false;
  }
  CDV_Color color;
  if (text[0] == 'c' && parts.size() == 5)
    color.SetCMYK(parts[0], parts[1], parts[2], parts[3]);
  else if (text[0] == 'r' && parts.size() == 4)
    color.SetRGBComponents(parts[0], parts[1], parts[2]);
  else if (text[0] == 'g' && parts.size() == 2)
    color.SetRGBComponents(parts[0], parts[0], parts[0]);
  else
    return false;
  color.fAlpha = parts.back();
  value = color;
  return true;
}

bool CDV_PrefsManager::SetColor(const char* key, const CDV_Color& value)
{
  std::string text = value.nColorMode == kDV_ColorModelCMYK
                       ? FormatCLocale("c;%f;%f;%f;%f;%f", value.fCyan, value.fMagenta,
                                       value.fYellow, value.fBlack, value.fAlpha)
                       : FormatCLocale("r;%f;%f;%f;%f", value.fRed, value.fGreen, value.fBlue,
                                       value.fAlpha);
  return Store(key, kKindString, text, kDV_PrefsErrString);
}

bool CDV_PrefsManager::GetList(const char* key, std::vector<std::string>& fields) const
{
  std::string text;
  if (!Load(key, kKindString, text))
    return false;
  std::vector<std::string> parsed;
  size_t start = 0;
  while (start < text.size())
  {
    size_t end = text.find(';', start);
    if (end == std::string::npos)
      end = text.size();
    parsed.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  fields = std::move(parsed);
  return true;
}

bool CDV_PrefsManager::SetList(const char* key, const std::vector<std::string>& fields)
{
  std::string text;
  for (const std::string& field : fields)
    text += field + ";";
  return Store(key, kKindString, text, kDV_PrefsErrString);
}

void CDV_PrefsManager::ResetAllForTesting()
{
  std::lock_guard<std::mutex> lock(Cache().mutex);
  Cache().domains.clear();
}
