/*
 * Turns values into XML text and sends it to a file or to a string in memory. Almost every write
 * method formats its value and ends in WriteString, which hands the bytes to PutBytes; the file
 * writer collects them in m_buffer, and the memory writer overrides PutBytes to append to m_data.
 * Writing counts only between Open and Close. A failed write does not stop the caller: it sets
 * m_bFailed, which stays set until the next Open, and Close then aborts the file replacement and
 * answers false.
 */
#include "foundation/CDV_XmlWriter.h"

#include "foundation/CDV_Color.h"
#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace
{

// Bytes collected before they are written to the file.
constexpr size_t kFlushThreshold = 64 * 1024;

// Without question marks this is the start tag of an element named xml, so it needs
// kElementClosing at the end; the declaration form below needs no closing tag.
const char kElementHeader[] = "<xml version=\"1.0\" encoding=\"UTF-8\">\n";
const char kDeclarationHeader[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";
const char kElementClosing[] = "\n</xml>\n";

// Decodes one UTF-8 character at `p` (at most `left` bytes). Answers the number of bytes of a
// valid sequence and its code point, or 0 for an invalid sequence (overlong forms, surrogates,
// values beyond U+10FFFF, truncated sequences).
size_t DecodeUtf8(const unsigned char* p, size_t left, uint32_t& codePoint)
{
  // Reads p[0] unchecked, so `left` must be at least 1. For E2 82 AC the lead gives 2, the next
  // byte makes it 0x82 and the last one 0x20AC, the euro sign.
  const unsigned char lead = p[0];
  size_t length;
  uint32_t value;
  uint32_t minimum;
  if (lead >= 0xC2 && lead <= 0xDF)
  {
    length = 2;
    value = lead & 0x1F;
    minimum = 0x80;
  }
  else if (lead >= 0xE0 && lead <= 0xEF)
  {
    length = 3;
    value = lead & 0x0F;
    minimum = 0x800;
  }
  else if (lead >= 0xF0 && lead <= 0xF4)
  {
    length = 4;
    value = lead & 0x07;
    minimum = 0x10000;
  }
  else
  {
    return 0;
  }
  if (left < length)
    return 0;
  for (size_t i = 1; i < length; ++i)
  {
    if ((p[i] & 0xC0) != 0x80)
      return 0;
    value = (value << 6) | (p[i] & 0x3F);
  }
  // The minimum catches overlong forms: E0 80 80 decodes to 0, below 0x800. ED A0 80 gives the
  // surrogate 0xD800, and F4 90 80 80 gives 0x110000; both are refused too.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    return 0;
  codePoint = value;
  return length;
}

void AppendCharacterReference(std::string& out, uint32_t codePoint)
{
  char reference[16];
  snprintf(reference, sizeof(reference), "&#x%02x;", static_cast<unsigned>(codePoint));
  out += reference;
}

void AppendEscaped(std::string& out, const char* text, bool keepUtf8)
{
  static const char kReplacement[] = "\xEF\xBF\xBD";   // U+FFFD
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  size_t left = strlen(text);
  while (left > 0)
  {
    const unsigned char c = *p;
    if (c < 0x80)
    {
      switch (c)
      {
        // Tab and line breaks are written as references because an XML parser turns the bare
        // characters in an attribute value into spaces; as references they survive reading.
        case '\t': out += "&#x09;"; break;
        case '\n': out += "&#x0a;"; break;
        case '\r': out += "&#x0d;"; break;
        case '"': out += "&quot;"; break;
        case '&': out += "&amp;"; break;
        case '\'': out += "&apos;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default:
          if (c >= 0x20)
            out += static_cast<char>(c);
          // XML 1.0 does not allow these characters, not even as references.
          break;   // other control bytes are dropped
      }
      ++p;
      --left;
      continue;
    }
    uint32_t codePoint = 0;
    size_t length = DecodeUtf8(p, left, codePoint);
    const bool valid = length != 0 && codePoint != 0xFFFE && codePoint != 0xFFFF;
    // An invalid sequence is skipped one byte at a time, so that a good character behind it is not
    // lost: E2 41 gives one replacement character and then "A". U+FFFE and U+FFFF decode properly
    // but are not XML characters, so their three bytes give a single replacement.
    if (length == 0)
      length = 1;
    if (!valid)
      codePoint = 0xFFFD;
    // With keepUtf8 off the output is pure ASCII: C3 A9 becomes "&#xe9;".
    if (!keepUtf8)
      AppendCharacterReference(out, codePoint);
    else if (valid)
      out.append(reinterpret_cast<const char*>(p), length);
    else
      out += kReplacement;
    p += length;
    left -= length;
  }
}

// The file that writing to `path` should replace: the target of a symbolic link, so that the
// link itself survives; the path itself otherwise.
std::string ResolveTarget(const char* path)
{
  struct stat st;
  if (lstat(path, &st) == 0 && S_ISLNK(st.st_mode))
  {
    if (char* real = realpath(path, nullptr))
    {
      std::string target = real;
      free(real);
      return target;
    }
  }
  return path;
}

}  // namespace

void InitFileTypeInfo(CDV_FileTypeInfo& info)
{
  info.m_nFileType = kDV_UnknownFileTypeCode;
  info.m_nCreator = kDV_UnknownFileTypeCode;
  info.m_fScale = 1.0;
  info.m_nFlags = 0;
  info.m_bRelativePaths = false;
  info.m_bDeclarationForm = false;
  info.m_bHeader = true;
}

CDV_XmlWriter::CDV_XmlWriter()
  : m_bReplace(false), m_bOpen(false), m_bFailed(false)
{
  InitFileTypeInfo(m_options);
}

CDV_XmlWriter::~CDV_XmlWriter()
{
  // The result of this Close is lost, so a caller that must know whether the file was written has
  // to call Close itself.
  if (m_bOpen)
    Close();
}

bool CDV_XmlWriter::Open(const char* path, const CDV_FileTypeInfo& options, bool replace)
{
  if (m_bOpen || !path || !*path)
    return false;

  const std::string target = ResolveTarget(path);
  struct stat st;
  // A directory is refused in either case, an existing file only when `replace` is false; the
  // noted error code tells the two apart.
  if (stat(target.c_str(), &st) == 0 && (S_ISDIR(st.st_mode) || !replace))
  {
    CDV_FileWriteFailure::Note(S_ISDIR(st.st_mode) ? EISDIR : EEXIST);
    return false;
  }

  auto file = std::make_unique<CDV_FileReplacement>();
  if (!file->Begin(target))
    return false;
  // The members change only after Begin has succeeded, so a failed Open leaves the writer closed
  // and ready for another try.
  m_pFile = std::move(file);
  m_filePath = target;
  m_bReplace = replace;
  m_bFailed = false;
  m_buffer.clear();
  // One block's room from the start: collecting never reallocates before a flush.
  m_buffer.reserve(kFlushThreshold);
  BeginDocument(options);
  return true;
}

bool CDV_XmlWriter::Open(const CDV_Path& path, const CDV_FileTypeInfo& options, bool replace)
{
  const std::string text = path.GetPathString();
  return Open(text.c_str(), options, replace);
}

void CDV_XmlWriter::SetFlushToDisk(bool flush)
{
  // The setting goes to the current file object, which Open creates and Close destroys, so it has
  // to be made again after each Open.
  if (m_pFile)
    m_pFile->SetFlushToDisk(flush);
}

void CDV_XmlWriter::BeginDocument(const CDV_FileTypeInfo& options)
{
  m_options = options;
  // Must be set before the header is written, since WriteString ignores text while the writer is
  // closed.
  m_bOpen = true;
  m_bFailed = false;
  if (m_options.m_bHeader)
    WriteString(m_options.m_bDeclarationForm ? kDeclarationHeader : kElementHeader);
}

void CDV_XmlWriter::WriteClosingText()
{
  if (m_options.m_bHeader && !m_options.m_bDeclarationForm)
    WriteString(kElementClosing);
  else
    WriteString("\n");
}

bool CDV_XmlWriter::Close()
{
  if (!m_bOpen)
    return false;
  // The closing text has to come before m_bOpen is cleared, or WriteString would drop it.
  WriteClosingText();
  m_bOpen = false;
  if (!m_pFile)
    return !m_bFailed;   // a destination without a file

  // After an earlier failure the rest is not even flushed: the text has a gap, so the replacement
  // is aborted instead of committed.
  bool ok = !m_bFailed && FlushBuffer();
  if (ok)
    ok = m_pFile->Commit(m_bReplace);
  else
    m_pFile->Abort();
  if (!ok)
    m_bFailed = true;
  m_pFile.reset();
  m_buffer.clear();
  m_buffer.shrink_to_fit();
  return ok;
}

bool CDV_XmlWriter::PutBytes(const char* bytes, size_t length)
{
  if (!m_pFile)
    return false;
  m_buffer.append(bytes, length);
  // A piece is appended whole before the size is checked: 65,530 bytes plus a piece of 10 are
  // written together as 65,540.
  if (m_buffer.size() >= kFlushThreshold)
    return FlushBuffer();
  return true;
}

bool CDV_XmlWriter::FlushBuffer()
{
  if (m_buffer.empty())
    return true;
  const bool ok = m_pFile && m_pFile->Write(m_buffer.data(), m_buffer.size());
  // Cleared after a failure as well, so later pieces do not pile up; m_bFailed remembers that
  // bytes are missing.
  m_buffer.clear();
  if (!ok)
    m_bFailed = true;
  return ok;
}

CDV_XmlWriter& CDV_XmlWriter::WriteString(const char* text)
{
  if (!m_bOpen || !text || !*text)
    return *this;
  // Only this class's own file collection has a file: it is called directly, so the many small
  // pieces of a large file cost no virtual call each.
  const size_t length = strlen(text);
  if (!(m_pFile ? CDV_XmlWriter::PutBytes(text, length) : PutBytes(text, length)))
    m_bFailed = true;
  return *this;
}

CDV_XmlWriter& CDV_XmlWriter::WriteEscapedText(const char* text, bool keepUtf8)
{
  if (!m_bOpen || !text)
    return *this;
  std::string escaped;
  escaped.reserve(strlen(text) + 16);
  AppendEscaped(escaped, text, keepUtf8);
  return WriteString(escaped.c_str());
}

CDV_XmlWriter& CDV_XmlWriter::WriteEscapedString(const CDV_String& text, int mode)
{
  // Any mode other than 0 keeps UTF-8 characters as they are; 0 writes them as numeric references.
  return WriteEscapedText(text.GetBuffer(), mode != 0);
}

CDV_XmlWriter& CDV_XmlWriter::WriteInt64(int64_t value)
{
  return WriteString(Int64ToText(value).c_str());
}

CDV_XmlWriter& CDV_XmlWriter::WriteUInt64(uint64_t value)
{
  return WriteString(UInt64ToText(value).c_str());
}

CDV_XmlWriter& CDV_XmlWriter::WriteUInt32(uint32_t value)
{
  return WriteUInt64(value);
}

CDV_XmlWriter& CDV_XmlWriter::WriteUShort(uint16_t value)
{
  return WriteUInt64(value);
}

CDV_XmlWriter& CDV_XmlWriter::WriteDouble(double value)
{
  char text[kDV_DoubleTextBufferSize];
  const size_t length = DoubleToTextBuffer(value, 6, text);
  // The length is already known, so the bytes go straight to PutBytes; the m_bOpen check and the
  // failure flag of WriteString are therefore repeated here.
  if (m_bOpen && length > 0 && !(m_pFile ? CDV_XmlWriter::PutBytes(text, length) : PutBytes(text, length)))
    m_bFailed = true;
  return *this;
}

CDV_XmlWriter& CDV_XmlWriter::WriteFloat(float value)
{
  return WriteString(FloatToText(value).c_str());
}

CDV_XmlWriter& CDV_XmlWriter::WriteBool(bool value)
{
  return WriteString(value ? "true" : "false");
}

size_t CDV_XmlWriter::WriteBase64(const void* bytes, size_t length)
{
  if (!m_bOpen || length == 0)
    return 0;
  const std::string text = Base64EncodeToString(bytes, length);
  if (text.empty())
    return 0;
  WriteString(text.c_str());
  // The answer counts the characters of the encoded text, not the bytes passed in. A failed write
  // shows only in the result of Close.
  return text.size();
}

CDV_XmlWriter& CDV_XmlWriter::WritePath(const CDV_Path& path)
{
  std::string text = path.GetPathString();
  if (m_options.m_bRelativePaths && !text.empty() && !m_filePath.empty())
  {
    // The comparison works on the text of the paths alone, without looking at the disk. With the
    // document at /a/b/doc.xml, /a/c/p.png becomes ../c/p.png. The result is empty when no
    // relative form exists, as between an absolute and a relative path, and the path is then
    // written unchanged. The base is the folder of the resolved target, not that of a symbolic
    // link.
    const std::filesystem::path base = std::filesystem::path(m_filePath).parent_path();
    const std::filesystem::path relative = std::filesystem::path(text).lexically_relative(base);
    if (!relative.empty())
      text = relative.string();
  }
  return WriteEscapedText(text.c_str(), true);
}

CDV_XmlWriter& CDV_XmlWriter::WriteColor(const CDV_Color& colour)
{
  std::string text;
  // Every model other than CMYK is written as RGB. Alpha is not part of either form.
  if (colour.nColorMode == kDV_ColorModelCMYK)
  {
    text = "cmyk;" + DoubleToFixedText(colour.fCyan, 4) + ";" + DoubleToFixedText(colour.fMagenta, 4) +
           ";" + DoubleToFixedText(colour.fYellow, 4) + ";" + DoubleToFixedText(colour.fBlack, 4);
  }
  else
  {
    text = "rgb;" + DoubleToFixedText(colour.fRed, 4) + ";" + DoubleToFixedText(colour.fGreen, 4) +
           ";" + DoubleToFixedText(colour.fBlue, 4);
  }
  return WriteString(text.c_str());
}

// ---------------------------------------------------------------------------------------------
// CDV_XmlWriterMemory
// ---------------------------------------------------------------------------------------------

CDV_XmlWriterMemory::CDV_XmlWriterMemory() = default;

CDV_XmlWriterMemory::~CDV_XmlWriterMemory()
{
  // The closing text goes into this object's buffer while it still exists.
  if (IsOpen())
    Close();
}

bool CDV_XmlWriterMemory::Open(const CDV_FileTypeInfo& options)
{
  if (IsOpen())
    return false;
  // The text is cleared here and not in Close, so a finished document stays in m_data until the
  // next Open.
  m_data.clear();
  BeginDocument(options);
  return true;
}

bool CDV_XmlWriterMemory::Close()
{
  return CDV_XmlWriter::Close();
}

bool CDV_XmlWriterMemory::PutBytes(const char* bytes, size_t length)
{
  try
  {
    m_data.append(bytes, length);
  }
  catch (const std::exception&)
  {
    // A failed append leaves the string as it was; the false answer makes the write method set
    // m_bFailed, and Close reports it.
    return false;
  }
  return true;
}
