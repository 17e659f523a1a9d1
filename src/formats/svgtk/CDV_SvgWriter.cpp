/*
 * Turns a run of `<<` calls into an SVG document. Each operator converts its value to text and
 * ends in Put, which sends the bytes to the buffer of the open file, else to the memory text, else
 * nowhere. Open and Close frame a file document with its start and end, while a memory writer has
 * to call those two steps itself. The writer also keeps what spans several elements: the gradients
 * with their numbers and the ids of the groups now open.
 */
#include "formats/svgtk/CDV_SvgWriter.h"

#include <cmath>
#include <cstring>
#include <sys/stat.h>

#include "formats/svgtk/CDV_SvgGradient.h"
#include "formats/svgtk/CDV_SvgHeader.h"
#include "formats/svgtk/internal/CDV_SvgObj.h"
#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

namespace {

// Text collected before it goes to the file.
constexpr size_t kFlushSize = 64 * 1024;

// Units outside 1 to 3 count as pixels. WriteDocumentStart tests the same range to choose whole
// numbers, so a new unit has to be added in both places.
const char* UnitSuffix(int32_t unit)
{
  switch (unit) {
  case 1:
    return "in";
  case 2:
    return "cm";
  case 3:
    return "mm";
  default:
    return "px";
  }
}

}  // namespace

CDV_SvgWriter::CDV_SvgWriter() : m_pMemory(nullptr), m_bReplace(true), m_nNextGradient(1) {}

CDV_SvgWriter::CDV_SvgWriter(std::string& memory)
    : m_pMemory(&memory), m_bReplace(true), m_nNextGradient(1)
{
}

CDV_SvgWriter::~CDV_SvgWriter()
{
  Close();
  for (svgtk::CDV_SvgGradient* gradient : m_Gradients)
    delete gradient;
}

void CDV_SvgWriter::RegisterGradient(svgtk::CDV_SvgGradient* gradient)
{
  if (!gradient)
    return;
  // A gradient registered again gets a new number but no second entry, since the destructor
  // deletes each entry and would otherwise delete it twice.
  gradient->m_nNumber = m_nNextGradient++;
  for (svgtk::CDV_SvgGradient* known : m_Gradients)
    if (known == gradient)
      return;
  m_Gradients.push_back(gradient);
}

std::string CDV_SvgWriter::OpenGroup(const std::string& id)
{
  auto taken = [this](const std::string& name) {
    for (const std::string& open : m_OpenGroups)
      if (open == name)
        return true;
    return false;
  };
  std::string unique = id;
  // With "a" and "a_1" open, a request for "a" tries both and returns "a_2".
  for (int n = 1; taken(unique); ++n)
    unique = id + "_" + Int64ToText(n);
  m_OpenGroups.push_back(unique);
  return unique;
}

// The ids form a stack, so groups have to be closed in the reverse order of opening. Once closed,
// an id is free again and a sibling group may reuse it.
void CDV_SvgWriter::CloseGroup()
{
  if (!m_OpenGroups.empty())
    m_OpenGroups.pop_back();
}

bool CDV_SvgWriter::Open(const CDV_Path& target, svgtk::CDV_SvgHeader* header, bool replace)
{
  // Runs before the checks, so an Open that fails still ends the previous document and leaves no
  // file open.
  Close();
  std::string path = target.GetPathString();
  if (path.empty())
    return false;
  struct stat info;
  // lstat does not follow links, so a symbolic link counts as an existing file even when its
  // target is missing.
  if (!replace && lstat(path.c_str(), &info) == 0)
    return false;
  auto file = std::make_unique<CDV_FileReplacement>();
  if (!file->Begin(path))
    return false;
  // Has to be set before WriteDocumentStart, because Put chooses its target by this pointer.
  m_pFile = std::move(file);
  m_bReplace = replace;
  m_buffer.clear();
  m_nNextGradient = 1;
  m_OpenGroups.clear();
  WriteDocumentStart(header);
  return true;
}

bool CDV_SvgWriter::Close()
{
  if (!m_pFile)
    return true;
  // The end tag passes through the buffer like any other text, so it must be written before Flush,
  // and Flush must run before Commit puts the file in place.
  WriteDocumentEnd();
  Flush();
  bool ok = m_pFile->Commit(m_bReplace);
  m_pFile.reset();
  m_buffer.clear();
  return ok;
}

void CDV_SvgWriter::WriteDocumentStart(svgtk::CDV_SvgHeader* header)
{
  // Takes the place of a null header, so the code below can read and write through the pointer in
  // both cases.
  svgtk::CDV_SvgHeader defaults;
  if (!header)
    header = &defaults;
  *this << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";
  if (!m_Comment.empty()) {
    // "--" may not appear inside a comment.
    std::string comment = m_Comment;
    // The search resumes at the same place, not behind the replacement, to catch a pair formed
    // with the next dash: "---" becomes "- --" and then "- - -".
    for (size_t at = comment.find("--"); at != std::string::npos; at = comment.find("--", at))
      comment.replace(at, 2, "- -");
    *this << "<!-- " << comment << " -->\n";
  }
  *this << "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
           "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n";
  *this << "<svg version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\"";
  if (!m_RootAttribute1.empty())
    *this << ' ' << m_RootAttribute1;
  if (!m_RootAttribute2.empty())
    *this << ' ' << m_RootAttribute2;

  const char* suffix = UnitSuffix(header->m_nUnit);
  bool pixels = header->m_nUnit < 1 || header->m_nUnit > 3;
  auto size = [&](const char* name, double value) {
    *this << ' ' << name << "=\"";
    // Pixel sizes are rounded to whole numbers, 99.6 to 100, while the other units keep their
    // fraction.
    if (pixels)
      *this << static_cast<int64_t>(value + 0.5);
    else
      *this << value;
    *this << suffix << '"';
  };
  int64_t flags = header->m_nFlags;
  if (flags & svgtk::CDV_SvgHeader::kWriteX)
    size("x", header->m_dX);
  if (flags & svgtk::CDV_SvgHeader::kWriteY)
    size("y", header->m_dY);
  // A zero width or height is left out even when its flag is set, whereas x and y are written at 0
  // too.
  if ((flags & svgtk::CDV_SvgHeader::kWriteWidth) && header->m_dWidth != 0)
    size("width", header->m_dWidth);
  if ((flags & svgtk::CDV_SvgHeader::kWriteHeight) && header->m_dHeight != 0)
    size("height", header->m_dHeight);

  double w = header->m_dWidth * header->m_dScale;
  double h = header->m_dHeight * header->m_dScale;
  // Hands the view box back through the caller's header with the fractions cut off, while the
  // attribute below carries the full product: width 105.5 at scale 1.5 stores 158 and writes
  // 158.25.
  if ((flags & svgtk::CDV_SvgHeader::kStoreViewBox) && w != 0 && h != 0) {
    header->m_dViewBoxX = 0;
    header->m_dViewBoxY = 0;
    header->m_dViewBoxWidth = std::trunc(w);
    header->m_dViewBoxHeight = std::trunc(h);
  }
  *this << " viewBox=\"0 0 " << w << ' ' << h << "\" xml:space=\"preserve\">\n";
  for (svgtk::CDV_SvgGradient* gradient : m_Gradients)
    gradient->Write(this);
}

void CDV_SvgWriter::WriteDocumentEnd()
{
  *this << "\n</svg>";
}

CDV_SvgWriter& CDV_SvgWriter::operator<<(const char* text)
{
  if (text)
    Put(text, strlen(text));
  return *this;
}

CDV_SvgWriter& CDV_SvgWriter::operator<<(const std::string& text)
{
  Put(text.data(), text.size());
  return *this;
}

CDV_SvgWriter& CDV_SvgWriter::operator<<(char c)
{
  Put(&c, 1);
  return *this;
}

CDV_SvgWriter& CDV_SvgWriter::operator<<(int32_t value)
{
  return *this << Int64ToText(value);
}

CDV_SvgWriter& CDV_SvgWriter::operator<<(int64_t value)
{
  return *this << Int64ToText(value);
}

CDV_SvgWriter& CDV_SvgWriter::operator<<(float value)
{
  return *this << FloatToText(value);
}

CDV_SvgWriter& CDV_SvgWriter::operator<<(double value)
{
  return *this << DoubleToText(value);
}

std::string CDV_SvgWriter::Escape(const std::string& text)
{
  // The file is declared UTF-8: bytes that are no valid UTF-8 become U+FFFD first.
  const std::string valid = MakeValidUtf8(text.data(), text.size());
  std::string out;
  out.reserve(valid.size());
  for (size_t i = 0; i < valid.size(); ++i) {
    const auto c = static_cast<unsigned char>(valid[i]);
    // U+FFFE and U+FFFF (EF BF BE, EF BF BF) are no XML characters.
    if (c == 0xEF && i + 2 < valid.size() && static_cast<unsigned char>(valid[i + 1]) == 0xBF &&
        (static_cast<unsigned char>(valid[i + 2]) & 0xFE) == 0xBE) {
      // The loop's own step skips the third byte. U+FFFD (EF BF BD), which the repair above puts
      // in, does not come here: BD masked with FE gives BC, not BE.
      i += 2;
      continue;
    }
    switch (c) {
    case '\n':
      out += "&#x0a;";
      break;
    case '\r':
      out += "&#x0d;";
      break;
    case '"':
      out += "&quot;";
      break;
    case '&':
      out += "&amp;";
      break;
    case '\'':
      out += "&apos;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    default:
      // XML allows no other control character, not even as a reference.
      if (c >= 0x20 || c == '\t')
        out += static_cast<char>(c);
      break;
    }
  }
  return out;
}

void CDV_SvgWriter::WriteEscaped(const char* text)
{
  if (text)
    *this << Escape(text);
}

void CDV_SvgWriter::Put(const char* bytes, size_t length)
{
  // An open file takes precedence over the memory text. A long text enters the buffer whole and is
  // then flushed at once, so the buffer may exceed kFlushSize for a moment.
  if (m_pFile) {
    m_buffer.append(bytes, length);
    if (m_buffer.size() >= kFlushSize)
      Flush();
  } else if (m_pMemory) {
    m_pMemory->append(bytes, length);
  }
}

void CDV_SvgWriter::Flush()
{
  if (m_pFile && !m_buffer.empty())
    m_pFile->Write(m_buffer.data(), m_buffer.size());
  m_buffer.clear();
}

// Ownership ends here even with a null writer: the element is then deleted unwritten. Callers must
// not use the pointer after a call without `keep`.
void EmitSvgObject(CDV_SvgWriter* writer, svgtk::CDV_SvgObj* element, bool keep)
{
  if (!element)
    return;
  if (writer)
    element->Write(writer);
  if (!keep)
    delete element;
}
