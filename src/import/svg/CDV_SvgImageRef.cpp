#include "import/svg/internal/CDV_SvgImageRef.h"

#include "import/CDV_GifDecoder.h"
#include "image/CDV_ImageJpg.h"
#include "image/CDV_ImagePng.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int Base64Value(char c)
{
  if (c >= 'A' && c <= 'Z')
    return c - 'A';
  if (c >= 'a' && c <= 'z')
    return c - 'a' + 26;
  if (c >= '0' && c <= '9')
    return c - '0' + 52;
  if (c == '+')
    return 62;
  if (c == '/')
    return 63;
  return -1;
}

class FileDescriptor
{
public:
  explicit FileDescriptor(int fd) : m_fd(fd) {}
  ~FileDescriptor()
  {
    if (m_fd >= 0)
      ::close(m_fd);
  }
  int Get() const { return m_fd; }
  void Reset(int fd)
  {
    if (m_fd >= 0)
      ::close(m_fd);
    m_fd = fd;
  }

private:
  int m_fd;
};

// A plain relative path: no scheme, no leading "/", no empty, "." or ".." component.
bool SplitRelativePath(const std::string& href, std::vector<std::string>& parts)
{
  if (href.empty() || href[0] == '/' || href.find('\0') != std::string::npos)
    return false;
  const size_t colon = href.find(':');
  const size_t slash = href.find('/');
  if (colon != std::string::npos && (slash == std::string::npos || colon < slash))
    return false;  // a scheme ("file:", "http:") or a drive letter
  size_t start = 0;
  while (start <= href.size())
  {
    size_t end = href.find('/', start);
    if (end == std::string::npos)
      end = href.size();
    const std::string part = href.substr(start, end - start);
    if (part == "..")
      return false;
    if (!part.empty() && part != ".")
      parts.push_back(part);
    start = end + 1;
  }
  return !parts.empty();
}

}  // namespace

bool DecodeSvgBase64(const char* text, size_t length, std::vector<uint8_t>& out)
{
  out.clear();
  out.reserve(length / 4 * 3);
  uint32_t buffer = 0;
  int bits = 0;
  for (size_t i = 0; i < length; ++i)
  {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f')
      continue;
    if (c == '=')
      break;
    const int v = Base64Value(c);
    if (v < 0)
      return false;
    buffer = (buffer << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8)
    {
      bits -= 8;
      out.push_back(static_cast<uint8_t>((buffer >> bits) & 0xFF));
    }
  }
  return true;
}

int ReadSvgImageFile(const std::string& folder, const std::string& href, std::vector<uint8_t>& bytes)
{
  std::vector<std::string> parts;
  if (folder.empty() || !SplitRelativePath(href, parts))
    return 3;
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() < 0)
    return 3;
  for (size_t i = 0; i + 1 < parts.size(); ++i)
  {
    const int next = ::openat(dir.Get(), parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0)
      return 3;
    dir.Reset(next);
  }
  FileDescriptor file(::openat(dir.Get(), parts.back().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0)
    return 3;
  struct stat st;
  if (::fstat(file.Get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
      static_cast<uint64_t>(st.st_size) > kDV_SvgMaxImageFileBytes)
    return 3;
  bytes.resize(static_cast<size_t>(st.st_size));
  size_t done = 0;
  while (done < bytes.size())
  {
    const ssize_t n = ::read(file.Get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    done += static_cast<size_t>(n);
  }
  bytes.resize(done);
  return 0;
}

namespace {

// The document of a data URL of an SVG document from `from` (after "data:image/svg+xml"): its
// parameters up to the comma, then base64 (";base64") or the text with its percent escapes.
int ReadSvgDataText(const std::string& href, size_t from, std::vector<uint8_t>& bytes)
{
  const size_t comma = href.find(',', from);
  if (comma == std::string::npos)
    return 6;
  const size_t base64 = href.find(";base64", from);
  if (base64 != std::string::npos && base64 < comma)
    return DecodeSvgBase64(href.c_str() + comma + 1, href.size() - comma - 1, bytes) ? 0 : 6;
  const auto hex = [](char c) -> int {
    return c >= '0' && c <= '9'   ? c - '0'
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                  : -1;
  };
  bytes.clear();
  for (size_t i = comma + 1; i < href.size(); ++i)
  {
    if (href[i] == '%' && i + 2 < href.size() && hex(href[i + 1]) >= 0 && hex(href[i + 2]) >= 0)
    {
      bytes.push_back(static_cast<uint8_t>(hex(href[i + 1]) * 16 + hex(href[i + 2])));
      i += 2;
    }
    else
      bytes.push_back(static_cast<uint8_t>(href[i]));
  }
  return 0;
}

}  // namespace

int LoadSvgImageBytes(const std::string& folder, const std::string& href, std::vector<uint8_t>& bytes)
{
  const char* h = href.c_str();
  size_t prefix = 0;
  if (strncasecmp(h, "data:image/", 11) == 0)
    prefix = 11;
  else if (strncasecmp(h, "data:img/", 9) == 0)
    prefix = 9;
  if (prefix)
  {
    // An SVG document: base64 or as text.
    if (strncasecmp(h + prefix, "svg+xml", 7) == 0)
      return ReadSvgDataText(href, prefix + 7, bytes);
    static const char* const kTypes[] = {"jpeg;base64,", "png;base64,", "gif;base64,"};
    for (const char* type : kTypes)
    {
      const size_t n = std::strlen(type);
      if (strncasecmp(h + prefix, type, n) == 0)
        return DecodeSvgBase64(h + prefix + n, href.size() - prefix - n, bytes) ? 0 : 6;
    }
    return 6;
  }
  return ReadSvgImageFile(folder, href, bytes);
}

namespace {

bool IsGif(const std::vector<uint8_t>& b)
{
  return b.size() >= 10 && (std::memcmp(b.data(), "GIF87a", 6) == 0 || std::memcmp(b.data(), "GIF89a", 6) == 0);
}

}  // namespace

bool PeekSvgImageSize(const std::vector<uint8_t>& b, uint32_t& width, uint32_t& height)
{
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (b.size() >= 24 && std::memcmp(b.data(), kPng, 8) == 0)
  {
    width = (uint32_t(b[16]) << 24) | (uint32_t(b[17]) << 16) | (uint32_t(b[18]) << 8) | b[19];
    height = (uint32_t(b[20]) << 24) | (uint32_t(b[21]) << 16) | (uint32_t(b[22]) << 8) | b[23];
    return true;
  }
  if (IsGif(b))
  {
    // The logical screen: every frame is drawn on a canvas of that size.
    width = uint32_t(b[6]) | (uint32_t(b[7]) << 8);
    height = uint32_t(b[8]) | (uint32_t(b[9]) << 8);
    return true;
  }
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8)
    return false;
  // JPEG: walk the markers to the first frame header.
  size_t i = 2;
  while (i + 9 < b.size())
  {
    if (b[i] != 0xFF)
      return false;
    const uint8_t marker = b[i + 1];
    if (marker == 0xFF)
    {
      ++i;
      continue;
    }
    const size_t length = (size_t(b[i + 2]) << 8) | b[i + 3];
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
    {
      height = (uint32_t(b[i + 5]) << 8) | b[i + 6];
      width = (uint32_t(b[i + 7]) << 8) | b[i + 8];
      return true;
    }
    if (length < 2)
      return false;
    i += 2 + length;
  }
  return false;
}

int DecodeSvgImage(const std::vector<uint8_t>& bytes, std::vector<uint8_t>& pixels, uint32_t& width, uint32_t& height)
{
  uint32_t w = 0, h = 0;
  if (!PeekSvgImageSize(bytes, w, h) || w == 0 || h == 0 || uint64_t(w) * uint64_t(h) > kDV_SvgMaxImagePixels)
    return 6;
  CDV_Image image;
  bool ok;
  if (IsGif(bytes))
  {
    CDV_GifDecoder gif;
    ok = gif.DecodeMemory(bytes.data(), bytes.size(), image, 32);
  }
  else if (bytes[0] == 0x89)
  {
    CDV_ImagePng png;
    ok = png.LoadFromMemory(bytes.data(), bytes.size(), 32) && image.CopyFrom(png);
  }
  else
  {
    CDV_ImageJpg jpg;
    ok = jpg.LoadFromMemory(bytes.data(), bytes.size()) &&
         image.Create32(jpg.GetWidth(), jpg.GetHeight(), jpg.GetBitsPerPixel(), jpg.GetPixels());
  }
  if (!ok || image.GetBitsPerPixel() != 32 || image.GetWidth() <= 0 || image.GetHeight() <= 0)
    return 6;
  width = static_cast<uint32_t>(image.GetWidth());
  height = static_cast<uint32_t>(image.GetHeight());
  const size_t size = size_t(width) * height * 4;
  pixels.assign(image.GetPixels(), image.GetPixels() + size);
  return 0;
}
