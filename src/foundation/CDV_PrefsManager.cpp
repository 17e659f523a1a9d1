// The preference store: one cache per application id, backed by an XML file merged under a lock.
#include "foundation/CDV_PrefsManager.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "foundation/CDV_Color.h"
#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_TempFolder.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

namespace {

// The kinds run without gaps from 1, because KindFromElementName walks from kKindInt to kKindData;
// 0 stays free to mean no kind. A new kind needs an element name in KindElementName and has to lie
// inside that walk.
enum EPrefKind { kKindInt = 1, kKindDouble, kKindBool, kKindString, kKindData };

constexpr const char* kFileName = "preferences.xml";
constexpr const char* kRootName = "preferences";

// Element names of the value kinds in the file, by kind.
const char* KindElementName(int kind)
{
  switch (kind)
  {
  case kKindInt: return "i64";
  case kKindDouble: return "f64";
  case kKindBool: return "bool";
  case kKindString: return "str";
  case kKindData: return "data";
  default: return nullptr;
  }
}

// Searches KindElementName backwards, so reading and writing share one table of names. It answers
// 0 for an unknown element, which ReadStoreFile skips. Each kind in the loop must have a name,
// since comparing a std::string with null is undefined.
int KindFromElementName(const std::string& name)
{
  for (int kind = kKindInt; kind <= kKindData; ++kind)
  {
    if (name == KindElementName(kind))
      return kind;
  }
  return 0;
}

struct PrefValue
{
  // 0 also stands in the empty PrefValue that Synchronize records for a deleted key; that value is
  // not merged, so kind 0 does not reach the file.
  int kind = 0;
  std::string text;   // the value as text; the raw bytes for data blocks
};

using PrefMap = std::map<std::string, PrefValue>;

// The cache of one application id.
struct Domain
{
  bool loaded = false;
  PrefMap values;
  // Keys changed in this process since the last successful synchronisation, each with the number
  // of its latest change; the current state (value or absence) is in `values`.
  std::map<std::string, uint64_t> dirty;
  // Grows by one with each Store or successful DeleteKey and is not reset by a synchronisation, so
  // a number in `dirty` identifies one particular change of a key.
  uint64_t changeCount = 0;
  // One synchronisation of this id at a time.
  std::mutex syncMutex;
};

// State shared by all CDV_PrefsManager objects of the process: two managers with the same id see
// each other's values at once, before anything is written. `mutex` guards the map and the contents
// of the domains; file writing happens outside it, under the domain's syncMutex.
struct PrefsCache
{
  std::mutex mutex;
  std::string defaultAppId = "com.vandrel.tarvelmax";   // the edition's bundle id
  std::map<std::string, std::unique_ptr<Domain>> domains;
};

// Allocated once and not freed, so a manager destroyed during static destruction can still
// synchronise through it.
PrefsCache& Cache()
{
  static PrefsCache* cache = new PrefsCache;
  return *cache;
}

// The domain of an id; made (not loaded) when missing. Needs the cache mutex.
Domain& DomainLocked(const std::string& applicationId)
{
  // Domains are held by pointer, so their address stays the same when other ids are added to the
  // map. Synchronize relies on this: it keeps using the domain after releasing the cache mutex.
  std::unique_ptr<Domain>& domain = Cache().domains[applicationId];
  if (!domain)
    domain = std::make_unique<Domain>();
  return *domain;
}

// Compares the text with its repaired copy: if the repair had to change anything, the text was not
// valid.
bool IsValidUtf8(const std::string& text)
{
  return MakeValidUtf8(text.data(), text.size()) == text;
}

// Stricter than IsXmlSafeText and used for keys: tab and line feed are refused as well, and so is
// a NUL byte. The bytes must be unsigned here, or UTF-8 bytes from 0x80 up would be negative on
// platforms with signed char and count as below 0x20.
bool HasControlBytes(const std::string& text)
{
  for (unsigned char c : text)
  {
    if (c < 0x20 || c == 0x7F)
      return true;
  }
  return false;
}

// True when the text survives the XML writer's escaping unchanged: no control bytes but tab,
// line feed and carriage return, and no U+FFFE or U+FFFF (EF BF BE / EF BF BF).
bool IsXmlSafeText(const std::string& text)
{
  for (size_t i = 0; i < text.size(); ++i)
  {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
      return false;
    // The mask 0xFE clears the lowest bit, so one comparison covers both code points: 0xBE and
    // 0xBF each give 0xBE.
    if (c == 0xEF && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBF &&
        (static_cast<unsigned char>(text[i + 2]) & 0xFE) == 0xBE)
      return false;
  }
  return true;
}

// The folder of the store of an application id.
bool StoreFolder(const std::string& applicationId, std::string& folder)
{
  // The id becomes a single folder name under the configuration folder, so one that is not a plain
  // file name is refused here. The constructors and SetDefaultApplicationId take ids unchecked,
  // which makes this the check that every file access passes through.
  if (!IsPlainFileName(applicationId.c_str()))
    return false;
  const char* config = getenv("XDG_CONFIG_HOME");
  // Only an absolute path counts; a relative or empty XDG_CONFIG_HOME is ignored in favour of
  // $HOME/.config. With neither usable there is no store folder and the caller fails.
  if (config != nullptr && config[0] == '/')
  {
    folder = config;
  }
  else
  {
    const char* home = getenv("HOME");
    if (home == nullptr || home[0] != '/')
      return false;
    folder = std::string(home) + "/.config";
  }
  // Accepts a configured folder with or without a trailing slash: "/cfg" and "/cfg/" both give
  // "/cfg/" plus the id. The string begins with '/', so back() has a character to look at.
  if (folder.back() != '/')
    folder += '/';
  folder += applicationId;
  return true;
}

// Makes the store's folder (and missing parents) for this user alone.
bool MakeFolder(const std::string& folder)
{
  struct stat st;
  if (stat(folder.c_str(), &st) == 0)
    return S_ISDIR(st.st_mode);
  // Makes the parents first by calling itself on the path before the last slash. For "/a/b/c" it
  // checks "/a/b", then "/a"; slash > 0 ends the recursion at the root.
  size_t slash = folder.rfind('/');
  if (slash != std::string::npos && slash > 0 && !MakeFolder(folder.substr(0, slash)))
    return false;
  // EEXIST counts as success because another process may make the same folder between the stat
  // above and this call. Mode 0700 applies to the folders made here; existing ones keep their
  // mode.
  return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// Reads the store's file. A missing file gives an empty map; a file that is not a store (broken
// or foreign XML) gives an empty map too, so that the next write replaces it. False only when the
// file exists but cannot be read.
bool ReadStoreFile(const std::string& path, PrefMap& values)
{
  values.clear();
  // This open only tells a missing file from an unreadable one, which the XML reader's plain false
  // could not. The difference matters to Synchronize: an empty map for an unreadable file would
  // let it write back only its own changes and lose the rest. O_NOFOLLOW makes a symbolic link in
  // the last place of the path count as unreadable.
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0)
    return errno == ENOENT;
  close(fd);

  CDV_XmlReader reader;
  CDV_XmlNode root;
  CDV_String rootName;
  if (!reader.OpenFile(path.c_str()) || !reader.GetRootElement(root) || !root.GetName(rootName) ||
      strcmp(rootName.GetBuffer(), kRootName) != 0)
    return true;
  CDV_XmlNodeList children;
  root.GetChildren(children);
  for (int index = 0; index < children.GetCount(); ++index)
  {
    CDV_XmlNode child;
    CDV_String name;
    CDV_XmlAttributeList attributes;
    CDV_XmlNode keyNode;
    // An element that lacks a key or has an unknown name is passed over, and the rest of the file
    // is still read.
    if (!children.GetItem(index, child) || !child.GetName(name) || !child.GetAttributes(attributes) ||
        !attributes.GetAttribute("key", keyNode))
      continue;
    PrefValue value;
    value.kind = KindFromElementName(name.GetBuffer());
    std::string key = keyNode.GetStdStringValue();
    if (value.kind == 0 || key.empty())
      continue;
    CDV_XmlNode encoding;
    // Data blocks are base64 by their kind and carry no mark; other kinds need enc="base64". This
    // must match the choice made in StoreFileText.
    bool base64 = value.kind == kKindData ||
                  (attributes.GetAttribute("enc", encoding) && encoding.GetStdStringValue() == "base64");
    if (base64)
    {
      size_t length = 0;
      uint8_t* bytes = child.GetBinaryValue(&length);
      // Bytes that cannot be decoded come back as null and give an empty value. The buffer belongs
      // to this function and is freed with delete[], which accepts null.
      value.text.assign(reinterpret_cast<const char*>(bytes), bytes != nullptr ? length : 0);
      delete[] bytes;
    }
    else
    {
      value.text = child.GetStdStringValue();
    }
    // When a key occurs twice in the file, the later element wins.
    values[key] = std::move(value);
  }
  return true;
}

// Turns the map into the text that ReadStoreFile understands. The map is sorted by key, so the
// same values give the same element order each time.
std::string StoreFileText(const PrefMap& values)
{
  CDV_XmlWriterMemory writer;
  CDV_FileTypeInfo options;
  InitFileTypeInfo(options);
  options.m_bDeclarationForm = true;
  writer.Open(options);
  writer.WriteString("<").WriteString(kRootName).WriteString(">\n");
  for (const auto& [key, value] : values)
  {
    const char* element = KindElementName(value.kind);
    // A string that XML cannot carry, such as one with the byte 0x01, is written as base64 so that
    // it returns unchanged. This also sends a text with a NUL byte to the branch that uses the
    // length, since the escaped branch stops at the first NUL.
    bool base64 = value.kind == kKindData || !IsXmlSafeText(value.text);
    writer.WriteString("<").WriteString(element).WriteString(" key=\"");
    writer.WriteEscapedText(key.c_str(), true).WriteString("\"");
    if (base64 && value.kind != kKindData)
      writer.WriteString(" enc=\"base64\"");
    writer.WriteString(">");
    if (base64)
      writer.WriteBase64(value.text.data(), value.text.size());
    else
      writer.WriteEscapedText(value.text.c_str(), true);
    writer.WriteString("</").WriteString(element).WriteString(">\n");
  }
  writer.WriteString("</").WriteString(kRootName).WriteString(">");
  writer.Close();
  return writer.GetText();
}

// Writes the store's file in one step: temporary file, flushed, renamed; mode 0600.
bool WriteStoreFile(const std::string& path, const PrefMap& values)
{
  std::string text = StoreFileText(values);
  CDV_FileReplacement file;
  if (!file.Begin(path))
    return false;
  // The mode is set before any content is written, so the values are not readable by other users
  // even while the temporary file fills.
  if (fchmod(file.GetDescriptor(), 0600) != 0)
  {
    file.Abort();
    return false;
  }
  return file.Write(text.data(), text.size()) && file.Commit(true);
}

// Loads the domain's file once. Needs the cache mutex.
bool EnsureLoadedLocked(const std::string& applicationId, Domain& domain)
{
  // A failed load leaves this flag false, so the next access tries the file again. Once it is set,
  // changes by other programs come in only through Synchronize.
  if (domain.loaded)
    return true;
  std::string folder;
  if (!StoreFolder(applicationId, folder))
    return false;
  PrefMap values;
  if (!ReadStoreFile(folder + "/" + kFileName, values))
    return false;
  // Keys set before the load (none normally) win over the file.
  for (auto& [key, value] : domain.values)
    values[key] = value;
  domain.values = std::move(values);
  domain.loaded = true;
  return true;
}

// A held flock on the store's folder.
class FolderLock
{
public:
  // The lock is on the folder because the store's file is replaced by a rename: a lock on the file
  // would stay with the old one, and a second process could lock the new one at the same time. The
  // lock is advisory and only holds back those who take it too.
  explicit FolderLock(const std::string& folder)
  {
    m_fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
      return;
    // Waits until other holders let go, and starts again when a signal interrupts the wait. Any
    // other error leaves the lock not held, which makes Synchronize fail without writing.
    while (flock(m_fd, LOCK_EX) != 0)
    {
      if (errno != EINTR)
      {
        close(m_fd);
        m_fd = -1;
        return;
      }
    }
  }
  ~FolderLock()
  {
    if (m_fd >= 0)
    {
      flock(m_fd, LOCK_UN);
      close(m_fd);
    }
  }
  bool IsHeld() const { return m_fd >= 0; }

private:
  int m_fd = -1;
};

} // namespace

// The default id is copied here, so a later SetDefaultApplicationId affects only managers made
// after it.
CDV_PrefsManager::CDV_PrefsManager() : m_sApplicationId(GetDefaultApplicationId()) {}

CDV_PrefsManager::CDV_PrefsManager(const char* applicationId)
  : m_sApplicationId(applicationId ? applicationId : GetDefaultApplicationId())
{
}

// Writes pending changes as a last chance, but nobody learns the result. Callers who need to know
// call Synchronize or Close first.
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
  // Null does not mean the default id here, unlike in the constructor. A refused id leaves the
  // manager on its present one.
  if (applicationId == nullptr || !IsPlainFileName(applicationId))
    return false;
  m_sApplicationId = applicationId;
  std::lock_guard<std::mutex> lock(Cache().mutex);
  return EnsureLoadedLocked(m_sApplicationId, DomainLocked(m_sApplicationId));
}

bool CDV_PrefsManager::GetFilePath(std::string& path) const
{
  std::string folder;
  if (!StoreFolder(m_sApplicationId, folder))
    return false;
  path = folder + "/" + kFileName;
  return true;
}

// Merges this process's changes into the file in three stages: copy the changes under the cache
// mutex, read, merge and write the file without it, then bring the cache up to date under it
// again. Getters and setters on other threads are therefore not held up by the disk. It covers all
// changed keys of the id, including those set through other managers.
bool CDV_PrefsManager::Synchronize()
{
  std::string folder;
  Domain* domain = nullptr;
  {
    std::lock_guard<std::mutex> lock(Cache().mutex);
    domain = &DomainLocked(m_sApplicationId);
  }
  if (!StoreFolder(m_sApplicationId, folder))
  {
    m_nLastError = kDV_PrefsErrSync;
    return false;
  }
  // Taken while the cache mutex is free, and the cache mutex is taken inside it. Keep this order
  // everywhere, or two threads can deadlock.
  std::lock_guard<std::mutex> syncLock(domain->syncMutex);

  // What this process changed: the value, or absence for a deleted key, and the change number.
  struct Change
  {
    bool present;
    PrefValue value;
    uint64_t number;
  };
  std::map<std::string, Change> changes;
  {
    std::lock_guard<std::mutex> lock(Cache().mutex);
    for (const auto& [key, number] : domain->dirty)
    {
      auto found = domain->values.find(key);
      changes[key] = Change{found != domain->values.end(),
                            found != domain->values.end() ? found->second : PrefValue(), number};
    }
  }

  PrefMap merged;
  bool ok = true;
  // This path makes no folder and takes no lock. Writers replace the file by rename, so a reader
  // finds either the old content or the new.
  if (changes.empty())
  {
    // Nothing to write: only take in what other programs wrote.
    ok = ReadStoreFile(folder + "/" + kFileName, merged);
  }
  else
  {
    ok = MakeFolder(folder);
    // Held from before the read until after the write. Without that, another process could write
    // in between and its keys would be lost. If MakeFolder failed, `ok` is already false and
    // nothing is read or written.
    FolderLock folderLock(folder);
    ok = ok && folderLock.IsHeld() && ReadStoreFile(folder + "/" + kFileName, merged);
    if (ok)
    {
      // Only changed keys are laid over the file. If the file has a=1 and b=2 from another
      // program, and this process set a to 5, the result is a=5 and b=2.
      for (const auto& [key, change] : changes)
      {
        if (change.present)
          merged[key] = change.value;
        else
          merged.erase(key);
      }
      ok = WriteStoreFile(folder + "/" + kFileName, merged);
    }
  }
  if (!ok)
  {
    // The `dirty` entries and m_bChanged stay as they were, so a later Synchronize or Close tries
    // the same changes again.
    m_nLastError = kDV_PrefsErrSync;
    return false;
  }

  std::lock_guard<std::mutex> lock(Cache().mutex);
  for (const auto& [key, change] : changes)
  {
    auto found = domain->dirty.find(key);
    // Only the change that was written is cleared. If a key was copied with number 5 and set again
    // during the write, it now has number 6, stays dirty and goes into the next synchronisation.
    if (found != domain->dirty.end() && found->second == change.number)
      domain->dirty.erase(found);
  }
  // Keys changed again while the file was written stay as this process has them.
  for (const auto& [key, number] : domain->dirty)
  {
    auto found = domain->values.find(key);
    if (found != domain->values.end())
      merged[key] = found->second;
    else
      merged.erase(key);
  }
  // Replaces the whole cache, so keys added, changed or removed by other programs become visible
  // here, unless this process has a newer change of its own.
  domain->values = std::move(merged);
  domain->loaded = true;
  m_bChanged = false;
  return true;
}

bool CDV_PrefsManager::Close()
{
  return m_bChanged ? Synchronize() : true;
}

// The common end of the setters. It changes only the cache and marks the key as dirty; the file
// follows with Synchronize, Close or the destructor. The key is checked before the text, so a bad
// key is reported as such even when the text is bad too.
bool CDV_PrefsManager::Store(const char* key, int kind, const std::string& text, int errorCode)
{
  if (key == nullptr || *key == '\0' || !IsValidUtf8(key) || HasControlBytes(key))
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
  Domain& domain = DomainLocked(m_sApplicationId);
  EnsureLoadedLocked(m_sApplicationId, domain);
  // The kind is replaced along with the value: after SetBool on a key that held a number, GetLong
  // no longer finds it.
  domain.values[key] = PrefValue{kind, text};
  domain.dirty[key] = ++domain.changeCount;
  m_bChanged = true;
  return true;
}

bool CDV_PrefsManager::Load(const char* key, int kind, std::string& text) const
{
  if (key == nullptr)
    return false;
  std::lock_guard<std::mutex> lock(Cache().mutex);
  Domain& domain = DomainLocked(m_sApplicationId);
  EnsureLoadedLocked(m_sApplicationId, domain);
  auto found = domain.values.find(key);
  if (found == domain.values.end())
    return false;
  // Numbers read across the two number kinds.
  bool numbers = (kind == kKindInt || kind == kKindDouble) &&
                 (found->second.kind == kKindInt || found->second.kind == kKindDouble);
  // Apart from the two number kinds there is no conversion: a number is not readable as a string,
  // nor a flag as a number.
  if (found->second.kind != kind && !numbers)
    return false;
  if (found->second.kind == kKindDouble && kind == kKindInt)
  {
    double number = 0;
    // Only a whole number is handed over as an integer: a stored 3.0 reads as 3, while 2.5 fails.
    // The limit 9.0e18 lies below the largest int64_t, about 9.22e18, so the cast below cannot
    // overflow.
    if (!ParseDoubleText(found->second.text.c_str(), number) || !std::isfinite(number) ||
        number != std::trunc(number) || std::fabs(number) > 9.0e18)
      return false;
    text = Int64ToText(static_cast<int64_t>(number));
    return true;
  }
  text = found->second.text;
  return true;
}

bool CDV_PrefsManager::HasKey(const char* key) const
{
  if (key == nullptr)
    return false;
  std::lock_guard<std::mutex> lock(Cache().mutex);
  Domain& domain = DomainLocked(m_sApplicationId);
  EnsureLoadedLocked(m_sApplicationId, domain);
  return domain.values.count(key) != 0;
}

bool CDV_PrefsManager::DeleteKey(const char* key)
{
  if (key == nullptr)
    return false;
  std::lock_guard<std::mutex> lock(Cache().mutex);
  Domain& domain = DomainLocked(m_sApplicationId);
  EnsureLoadedLocked(m_sApplicationId, domain);
  if (domain.values.erase(key) == 0)
    return false;
  // The entry in `dirty` without one in `values` is how a deletion is remembered; Synchronize then
  // removes the key from the file too.
  domain.dirty[key] = ++domain.changeCount;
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
  // GetLong leaves its argument alone when it fails, so the parameter still holds the default.
  // GetBoolOr and GetDoubleOr work the same way.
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
  // A stored 3000000000 is beyond INT32_MAX (2147483647), so it fails instead of being cut down,
  // and `value` is unchanged.
  if (!GetLong(key, wide) || wide < INT32_MIN || wide > INT32_MAX)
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
  if (text == "1" || text == "true")
    value = true;
  else if (text == "0" || text == "false")
    value = false;
  else
    return false;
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
  // Infinity and NaN are refused before Store is reached, so an earlier value of the key remains.
  if (!std::isfinite(value))
  {
    // The key is still checked first: a bad key reports 604.
    if (key == nullptr || *key == '\0' || !IsValidUtf8(key) || HasControlBytes(key))
      m_nLastError = kDV_PrefsErrKey;
    else
      m_nLastError = kDV_PrefsErrDouble;
    return false;
  }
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
  value.Assign(text.data(), text.size());
  return true;
}

bool CDV_PrefsManager::GetStringBuffer(const char* key, char* buffer, size_t size) const
{
  std::string text;
  if (buffer == nullptr || size == 0 || !Load(key, kKindString, text))
    return false;
  // One byte is kept for the terminating NUL. A text that is too long is cut and the answer is
  // still true. For "né" (6E C3 A9) and size 3, length starts at 2; text[2] is the continuation
  // byte A9, so it drops to 1 and the buffer gets "n".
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

bool CDV_PrefsManager::GetData(const char* key, uint8_t*& bytes, size_t& length) const
{
  std::string text;
  if (!Load(key, kKindData, text))
    return false;
  // An empty block succeeds with null and length 0. Otherwise the caller owns the new array and
  // frees it with delete[].
  bytes = nullptr;
  if (!text.empty())
  {
    bytes = new uint8_t[text.size()];
    memcpy(bytes, text.data(), text.size());
  }
  length = text.size();
  return true;
}

bool CDV_PrefsManager::SetData(const char* key, const void* data, size_t length)
{
  const char* bytes = static_cast<const char*>(data);
  return Store(key, kKindData, std::string(bytes, bytes ? length : 0), kDV_PrefsErrData);
}

namespace {

// Red, green and blue of a hue, saturation and brightness, each 0 to 1.
void HsbToRgb(double hue, double saturation, double brightness, double rgb[3])
{
  // Wraps the hue into one turn, so 1.25 and -0.75 both act as 0.25, then scales it to six
  // sectors. Hue 0.5 with full saturation and brightness gives h = 3 and f = 0, hence p = 0 and q
  // = 1, and row 3 yields 0, 1, 1: cyan.
  double h = (hue - std::floor(hue)) * 6.0;
  // For a tiny negative hue the subtraction above can round to exactly 1, making h 6; the
  // remainder brings that back to row 0 instead of reading past the table.
  int sector = static_cast<int>(h) % 6;
  double f = h - std::floor(h);
  double p = brightness * (1 - saturation);
  double q = brightness * (1 - saturation * f);
  double t = brightness * (1 - saturation * (1 - f));
  const double table[6][3] = {{brightness, t, p}, {q, brightness, p}, {p, brightness, t},
                              {p, q, brightness}, {t, p, brightness}, {brightness, p, q}};
  for (int i = 0; i < 3; ++i)
    rgb[i] = table[sector][i];
}

} // namespace

bool CDV_PrefsManager::GetColor(const char* key, CDV_Color& value) const
{
  std::string text;
  // Colours are stored as strings: a model letter, then numbers that are each followed by ';'.
  // "r;1;0.5;0;1;" is red 1, green 0.5, blue 0 and alpha 1.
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
    // A number must be followed by ';' or the end of the text, so "r;1x;" is refused. The last ';'
    // may be missing.
    if (*end != ';' && *end != '\0')
      return false;
  }
  CDV_Color color;
  // The expected counts include the alpha value, which comes last in each model: four inks and
  // alpha make 5. A letter with the wrong count falls through to the failure, and `value` is
  // untouched.
  if (text[0] == 'c' && parts.size() == 5)
  {
    color.SetCMYK(parts[0], parts[1], parts[2], parts[3]);
    color.SetModel(kDV_ColorModelCMYK);
  }
  else if (text[0] == 'r' && parts.size() == 4)
  {
    color.SetRGBComponents(parts[0], parts[1], parts[2]);
  }
  else if (text[0] == 'g' && parts.size() == 2)
  {
    color.SetRGBComponents(parts[0], parts[0], parts[0]);
  }
  else if (text[0] == 'h' && parts.size() == 4)
  {
    double rgb[3];
    HsbToRgb(parts[0], parts[1], parts[2], rgb);
    color.SetRGBComponents(rgb[0], rgb[1], rgb[2]);
  }
  else
  {
    return false;
  }
  if (text[0] != 'c')
    color.SetModel(kDV_ColorModelRGB);
  color.fAlpha = parts.back();
  value = color;
  return true;
}

bool CDV_PrefsManager::SetColor(const char* key, const CDV_Color& value)
{
  // Writes only the forms 'c' and 'r'; GetColor also reads 'g' and 'h'. %f keeps six decimals, so
  // 0.1234567 comes back as 0.123457.
  std::string text = value.nColorMode == kDV_ColorModelCMYK
                       ? FormatCLocale("c;%f;%f;%f;%f;%f;", value.fCyan, value.fMagenta,
                                       value.fYellow, value.fBlack, value.fAlpha)
                       : FormatCLocale("r;%f;%f;%f;%f;", value.fRed, value.fGreen, value.fBlue,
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
    // Accepts a last field without its ';'. `start` then moves past the end of the text and the
    // loop stops.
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
  // Every field gets its own ';', so empty fields survive: "a" and "" become "a;;" and read back
  // as two fields, while an empty list becomes an empty text. A ';' inside a field would split it
  // on reading.
  for (const std::string& field : fields)
    text += field + ";";
  return Store(key, kKindString, text, kDV_PrefsErrString);
}

void CDV_PrefsManager::ResetAllForTesting()
{
  std::lock_guard<std::mutex> lock(Cache().mutex);
  // Drops cached values and unsaved changes but leaves the files, so the next access loads them
  // again. No Synchronize may be running on another thread, since it holds a pointer to its
  // domain.
  Cache().domains.clear();
}
