#include "import/CDV_VrimImportFailure.h"

#include <expat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_Resources.h"
#include "document/CDV_SvgPushParser.h"
#include "document/objects/CDV_VrimObjectImageHooks.h"
#include "foundation/CDV_String.h"
#include "image/CDV_Image.h"
#include "import/CDV_MediaImporter.h"
#include "import/CDV_VrimObjectImporter.h"

namespace {

// Message ids: the whole message, then its reasons.
constexpr int kImportFailed = 10530;         // The file "%s" could not be imported: %s.
constexpr int kReasonMissing = 10531;        // it does not exist
constexpr int kReasonUnreadable = 10532;     // it could not be read (%s)
constexpr int kReasonEmpty = 10533;          // it is empty
constexpr int kReasonNotXml = 10534;         // it is not an SVG file (its content is not XML text)
constexpr int kReasonNotSvg = 10535;         // it is not an SVG file (its root element is "%s")
constexpr int kReasonDamaged = 10536;        // it is damaged at line %s, column %s (%s)
constexpr int kReasonPassword = 10537;       // it is protected by a password
constexpr int kReasonNothing = 10538;        // it holds nothing that can be imported
constexpr int kReasonUnsupported = 10539;    // the %s importer cannot read its content
constexpr int kReasonNotPlaced = 10540;      // its content could not be placed on the page
constexpr int kReasonNoImporter = 10541;     // files of the kind %s cannot be imported
constexpr int kImportedWithout = 10552;      // The file "%s" was imported without %s.
constexpr int kReasonOutOfRange = 10562;     // its coordinates are out of range (...)
constexpr int kReasonEntityBomb = 10573;     // its entity declarations expand to many times its size ...
constexpr int kReasonNotPdf = 10571;         // it is not a PDF file (...)
constexpr int kReasonNotDxf = 10572;         // it is not a DXF drawing: its line %s reads "%s", ...
constexpr int kReasonNotDxfData = 10575;     // it is not a DXF drawing: its line %s holds what is no text, ...
constexpr int kReasonPictureTooLarge = 10574;  // its picture of %s × %s pixels is larger than the program opens ...
constexpr int kReasonPictureShort = 10565;     // it is damaged: its picture of %s × %s pixels needs more data ...

constexpr size_t kChunk = 64 * 1024;

// The localised text of the id with each "%s" replaced by the next argument, in turn.
std::string Fill(int id, const std::vector<std::string>& arguments = {})
{
  return FillLocalizedString(id, arguments);
}

bool IsSvgFilter(const std::string& filter)
{
  return filter == "*.svg";
}

// The first element's name, or why the bytes are no XML: for SVG files.
struct SDV_SvgSniff
{
  std::string root;
};

void XMLCALL SniffStart(void* data, const XML_Char* name, const XML_Char**)
{
  auto* sniff = static_cast<SDV_SvgSniff*>(data);
  if (sniff->root.empty() && name)
    sniff->root = name;
}

struct SDV_ParserFree
{
  void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};
struct SDV_FileClose
{
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Whether the first bytes can begin XML text: after a byte order mark and white space, "<".
bool LooksLikeXml(const char* bytes, size_t length)
{
  if (std::memchr(bytes, '\0', length))
    return false;
  size_t at = length >= 3 && std::memcmp(bytes, "\xEF\xBB\xBF", 3) == 0 ? 3 : 0;
  while (at < length && (bytes[at] == ' ' || bytes[at] == '\t' || bytes[at] == '\r' || bytes[at] == '\n'))
    ++at;
  return at < length && bytes[at] == '<';
}

// The reason an SVG file gave nothing, or empty when its XML is sound and its root is "svg".
std::string SvgReason(std::FILE* file)
{
  std::unique_ptr<XML_ParserStruct, SDV_ParserFree> parser(XML_ParserCreateNS(nullptr, ' '));
  if (!parser)
    return std::string();
  // Held to the reading's bound on entities, which a bomb breaches here too.
  LimitSvgEntityExpansion(parser.get());
  SDV_SvgSniff sniff;
  XML_SetUserData(parser.get(), &sniff);
  XML_SetStartElementHandler(parser.get(), SniffStart);
  std::vector<char> buffer(kChunk);
  bool first = true;
  for (;;)
  {
    const size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
    const bool last = got < buffer.size();
    if (first)
    {
      first = false;
      if (!LooksLikeXml(buffer.data(), got))
        return Fill(kReasonNotXml);
    }
    if (XML_Parse(parser.get(), buffer.data(), static_cast<int>(got), last ? 1 : 0) == XML_STATUS_ERROR)
    {
      if (XML_GetErrorCode(parser.get()) == XML_ERROR_AMPLIFICATION_LIMIT_BREACH)
        return Fill(kReasonEntityBomb);
      const XML_LChar* message = XML_ErrorString(XML_GetErrorCode(parser.get()));
      return Fill(kReasonDamaged, {std::to_string(XML_GetCurrentLineNumber(parser.get())),
                                   std::to_string(XML_GetCurrentColumnNumber(parser.get()) + 1),
                                   message ? message : ""});
    }
    if (last)
      break;
  }
  // Namespaced names arrive as "uri local"; the local name decides.
  const size_t space = sniff.root.rfind(' ');
  const std::string local = space == std::string::npos ? sniff.root : sniff.root.substr(space + 1);
  if (local != "svg")
    return Fill(kReasonNotSvg, {local});
  return std::string();
}

// The first bytes of the file (at most `size`), the file read from its start.
std::string FileStart(std::FILE* file, size_t size)
{
  std::string bytes(size, '\0');
  std::rewind(file);
  bytes.resize(std::fread(bytes.data(), 1, size, file));
  return bytes;
}

// Whether the file is a PDF file: "%PDF-" within its first 1024 bytes (where readers look for it).
bool LooksLikePdf(std::FILE* file)
{
  return FileStart(file, 1024).find("%PDF-") != std::string::npos;
}

// Why the file is no DXF drawing, in the words of its first line that is not blank; empty when it
// begins as one: the binary form's first 22 bytes, or a first line that holds only a number (the
// first group's code) after a byte order mark and blank lines.
std::string DxfRefusal(std::FILE* file)
{
  const std::string start = FileStart(file, 256);
  if (start.rfind(std::string("AutoCAD Binary DXF\r\n\x1a\0", 22), 0) == 0)
    return std::string();
  size_t at = start.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
  int line = 1;
  while (at < start.size() && (start[at] == ' ' || start[at] == '\t' || start[at] == '\r' || start[at] == '\n'))
    line += start[at++] == '\n' ? 1 : 0;
  const size_t first = at;
  size_t digits = 0;
  while (at < start.size() && std::isdigit(static_cast<unsigned char>(start[at])))
    ++at, ++digits;
  while (at < start.size() && (start[at] == ' ' || start[at] == '\t' || start[at] == '\r'))
    ++at;
  if (digits > 0 && digits <= 4 && at < start.size() && start[at] == '\n')
    return std::string();
  // The line as the user would see it in a text editor: its first 40 bytes (not cutting a
  // character in two), or that it holds what is no text.
  std::string words = start.substr(first, start.find('\n', first) - first);
  if (!words.empty() && words.back() == '\r')
    words.pop_back();
  const bool text = std::none_of(words.begin(), words.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && byte != '\t') || byte == 0x7F;
  });
  if (!text)
    return Fill(kReasonNotDxfData, {std::to_string(line)});
  constexpr size_t kShown = 40;
  if (words.size() > kShown)
  {
    size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(words[cut]) & 0xC0) == 0x80)
      --cut;
    while (cut > 0 && (words[cut - 1] == ' ' || words[cut - 1] == '\t'))
      --cut;
    words = words.substr(0, cut) + "\u2026";
  }
  return Fill(kReasonNotDxf, {std::to_string(line), words});
}

// Why a picture file was refused for the picture its header claims, read again through the
// program's picture decoding (which refuses it before allocating anything); empty when it was not.
std::string PictureReason(const CDV_Path& path, const std::string& kind)
{
  static const char* const kPictureKinds[] = {"BMP", "GIF", "JPG", "JPEG", "PNG", "TIF", "TIFF"};
  const auto& hooks = GetImageHooks();
  if (!hooks.decodeImageFile ||
      std::find(std::begin(kPictureKinds), std::end(kPictureKinds), kind) == std::end(kPictureKinds))
    return std::string();
  CDV_Image probe;
  if (hooks.decodeImageFile(path, probe))
    return std::string();
  const SDV_PictureRefusal& refusal = probe.m_Refusal;
  const std::vector<std::string> size = {std::to_string(refusal.m_nWidth), std::to_string(refusal.m_nHeight)};
  switch (refusal.m_eWhy)
  {
    case EDV_PictureRefusal::LargerThanOpened:
      return Fill(kReasonPictureTooLarge, {size[0], size[1], std::to_string(kDV_MaxMediaPixels / 1000000)});
    case EDV_PictureRefusal::MoreThanItsDataHolds: return Fill(kReasonPictureShort, size);
    case EDV_PictureRefusal::None: break;
  }
  return std::string();
}

// "PLT" from "*.plt"; without a filter, from the file's extension.
std::string KindOfFilter(const std::string& filter, const CDV_Path& path)
{
  std::string kind = filter.rfind("*.", 0) == 0 ? filter.substr(2) : filter;
  if (kind.empty() || kind == "*")
  {
    const std::string name = path.GetFileName();
    const size_t dot = name.rfind('.');
    kind = dot == std::string::npos ? std::string() : name.substr(dot + 1);
  }
  for (char& c : kind)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return kind;
}

std::string Reason(const CDV_Path& path, const std::string& filter, int64_t error, bool read, bool supported)
{
  namespace fs = std::filesystem;
  const std::string name = path.GetPathString();
  std::error_code failure;
  if (!fs::exists(name, failure))
    return Fill(kReasonMissing);
  if (fs::is_directory(name, failure))
    return Fill(kReasonUnreadable, {std::strerror(EISDIR)});
  errno = 0;
  std::unique_ptr<std::FILE, SDV_FileClose> file(std::fopen(name.c_str(), "rb"));
  if (!file)
    return Fill(kReasonUnreadable, {std::strerror(errno ? errno : EIO)});
  if (fs::file_size(name, failure) == 0 && !failure)
    return Fill(kReasonEmpty);
  if (error == kDV_ImportErrorNeedsPassword)
    return Fill(kReasonPassword);
  if (error == kDV_ImportErrorNothingToImport)
    return Fill(kReasonNothing);
  if (error == kDV_ImportErrorOutOfRange)
    return Fill(kReasonOutOfRange);
  if (error == kDV_ImportErrorEntityBomb)
    return Fill(kReasonEntityBomb);
  if (read)
    return Fill(kReasonNotPlaced);
  if (IsSvgFilter(filter))
  {
    const std::string svg = SvgReason(file.get());
    if (!svg.empty())
      return svg;
    return Fill(kReasonNothing);
  }
  const std::string kind = KindOfFilter(filter, path);
  if (!supported)
    return Fill(kReasonNoImporter, {kind});
  if (const std::string picture = PictureReason(path, kind); !picture.empty())
    return picture;
  // Bytes that are not of the file's kind at all are told so, not as a content the importer
  // cannot read.
  if (kind == "PDF" && !LooksLikePdf(file.get()))
    return Fill(kReasonNotPdf);
  if (kind == "DXF")
    if (const std::string dxf = DxfRefusal(file.get()); !dxf.empty())
      return dxf;
  return Fill(kReasonUnsupported, {kind});
}

}  // namespace

std::string DescribeImportLeftOut(const CDV_Path& path, const std::vector<std::string>& leftOut)
{
  if (leftOut.empty())
    return std::string();
  std::string list;
  for (size_t i = 0; i < leftOut.size(); ++i)
    list += (i ? ", " : "") + leftOut[i];
  return Fill(kImportedWithout, {path.GetFileName(), list});
}

std::string DescribeImportFailure(const CDV_Path& path, const std::string& filter, int64_t error, bool read,
                                  bool supported)
{
  return Fill(kImportFailed, {path.GetFileName(), Reason(path, filter, error, read, supported)});
}
