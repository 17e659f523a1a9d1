/*
 * Moves text, PNG images and the program's own data types between callers and a clipboard backend.
 * Own types go through a table from a numeric code to a format name, so a code must be registered
 * before data can be put or fetched under it. The mutex guards that table only; the lookups
 * release it before the backend is called. Images are handed over as a newly created temporary
 * file.
 */
#include "foundation/CDV_Clipboard.h"

#include "foundation/CDV_Path.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_String.h"

#include <atomic>
#include <cerrno>
#include <string_view>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Shared by all clipboard objects; atomic, so that concurrent calls draw different numbers. It
// starts at 0 in each process, so files from an earlier run can already hold a name.
std::atomic<uint64_t> g_tempPngCounter{0};

// Attempts before MakeTempPngPath gives up on names in use.
constexpr int kTempPngAttempts = 1000;

// Parameters after a semicolon are accepted: "text/plain;charset=utf-8" matches, "text/plainx"
// does not.
bool IsTextFormat(std::string_view format)
{
  return format == "text/plain" || format.rfind("text/plain;", 0) == 0;
}

bool IsPngFormat(std::string_view format)
{
  return format == kDV_ClipboardFormatPng;
}

// Slashes, semicolons and spaces are refused, so the name built from the identifier stays a single
// subtype without parameters.
bool IsTypeIdentifier(const char* text)
{
  if (text == nullptr || text[0] == 0)
    return false;
  for (const char* p = text; *p != 0; ++p)
  {
    char c = *p;
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '.' || c == '-' || c == '_';
    if (!plain)
      return false;
  }
  return true;
}

}  // namespace

CDV_Clipboard::CDV_Clipboard(CDV_ClipboardBackend* backend) : m_pBackend(backend) {}

CDV_Clipboard::~CDV_Clipboard() = default;

// Chosen anew on each call: the backend given to the constructor, or the global one when that was
// null.
CDV_ClipboardBackend& CDV_Clipboard::Backend() const
{
  return m_pBackend != nullptr ? *m_pBackend : GetClipboardBackend();
}

std::string CDV_Clipboard::MakeOwnFormat(const char* typeIdentifier)
{
  return std::string("application/x-") + (typeIdentifier ? typeIdentifier : "");
}

bool CDV_Clipboard::RegisterType(uint32_t code, const char* typeIdentifier)
{
  if (!IsTypeIdentifier(typeIdentifier))
    return false;
  std::lock_guard<std::mutex> lock(m_mutex);
  // Registering a code again replaces its earlier format.
  m_ownFormats[code] = MakeOwnFormat(typeIdentifier);
  return true;
}

bool CDV_Clipboard::IsOwnFormat(const std::string& format) const
{
  std::lock_guard<std::mutex> lock(m_mutex);
  for (const auto& entry : m_ownFormats)
  {
    if (entry.second == format)
      return true;
  }
  return false;
}

// Copies the name out under the lock, so the caller can go on using it after another thread
// changes the table.
bool CDV_Clipboard::FindOwnFormat(uint32_t code, std::string& format) const
{
  std::lock_guard<std::mutex> lock(m_mutex);
  auto it = m_ownFormats.find(code);
  if (it == m_ownFormats.end())
    return false;
  format = it->second;
  return true;
}

// The backend's order of formats decides, not the order of the mask bits: with PNG listed before
// text and both allowed, the answer is the image kind.
int CDV_Clipboard::GetAvailableKind(int allowedMask)
{
  std::vector<std::string> formats;
  if (!Backend().GetFormats(formats))
    return kDV_ClipboardKindNone;
  for (const std::string& format : formats)
  {
    if ((allowedMask & kDV_ClipboardAllowText) != 0 && IsTextFormat(format))
      return kDV_ClipboardKindText;
    if ((allowedMask & kDV_ClipboardAllowImage) != 0 && IsPngFormat(format))
      return kDV_ClipboardKindImage;
    if ((allowedMask & kDV_ClipboardAllowOwn) != 0 && IsOwnFormat(format))
      return kDV_ClipboardKindOwn;
  }
  return kDV_ClipboardKindNone;
}

bool CDV_Clipboard::GetText(CDV_String& text)
{
  std::vector<std::string> formats;
  if (!Backend().GetFormats(formats))
    return false;
  for (const std::string& format : formats)
  {
    if (!IsTextFormat(format))
      continue;
    std::vector<uint8_t> bytes;
    // Only the first text format is tried; if fetching it fails, later ones are not.
    if (!Backend().GetData(format, bytes))
      return false;
    std::string valid = MakeValidUtf8(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return text.Assign(valid.data(), valid.size());
  }
  return false;
}

bool CDV_Clipboard::PutText(const char* text, int /*kind*/)
{
  if (text == nullptr)
    return false;
  std::string valid = MakeValidUtf8(text, std::char_traits<char>::length(text));
  CDV_ClipboardData data;
  data.format = kDV_ClipboardFormatText;
  data.bytes.assign(valid.begin(), valid.end());
  return Backend().PutItem({data}, false);
}

bool CDV_Clipboard::PutData(uint32_t code, const void* bytes, size_t length, bool senderOnly)
{
  CDV_ClipboardData data;
  // The lookup also fills in data.format. Null bytes are accepted with length 0, which puts an
  // empty item.
  if (!FindOwnFormat(code, data.format) || (bytes == nullptr && length > 0))
    return false;
  const uint8_t* begin = static_cast<const uint8_t*>(bytes);
  if (length > 0)
    data.bytes.assign(begin, begin + length);
  return Backend().PutItem({data}, senderOnly);
}

bool CDV_Clipboard::GetData(uint32_t code, std::vector<uint8_t>& bytes)
{
  std::string format;
  return FindOwnFormat(code, format) && Backend().GetData(format, bytes);
}

// The caller's path is set only on success. The file already exists once MakeTempPngPath succeeds,
// so a failed write has to delete it again.
bool CDV_Clipboard::GetImageAsFile(CDV_Path& path)
{
  std::vector<uint8_t> png;
  if (!Backend().GetData(kDV_ClipboardFormatPng, png) || png.empty())
    return false;
  CDV_Path file;
  if (!MakeTempPngPath(file))
    return false;
  if (!file.WriteFile(png.data(), png.size(), true))
  {
    file.DeleteFile();
    return false;
  }
  path = file;
  return true;
}

// Reserves a name by creating an empty file, readable and writable by the owner only. O_EXCL makes
// the existence check and the creation one step, so two processes cannot get the same file. If
// cb0.png exists, the next attempt tries cb1.png.
bool CDV_Clipboard::MakeTempPngPath(CDV_Path& path)
{
  for (int attempt = 0; attempt < kTempPngAttempts; ++attempt)
  {
    uint64_t number = g_tempPngCounter.fetch_add(1);
    std::string name = "cb" + std::to_string(number) + ".png";
    CDV_Path candidate;
    if (!candidate.SetInTempFolder(name.c_str(), 1))
      return false;
    std::string text = candidate.GetPathString();
    int fd = open(text.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0)
    {
      close(fd);
      path = candidate;
      return true;
    }
    // Only a name in use is worth another number; other errors, such as a missing folder, would
    // just repeat.
    if (errno != EEXIST)
      return false;
  }
  return false;
}

bool CDV_Clipboard::Clear()
{
  return Backend().Clear();
}
