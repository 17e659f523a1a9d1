/*
 * Builds a one-page PDF in two layers. Drawing calls append operators to a content string kept in
 * memory, while resource calls write numbered objects to the file at once and note a short name
 * for them. EndPage joins the two: it writes the content stream, then a page dictionary listing
 * the noted names. A byte counter that runs through all file writes supplies the object offsets,
 * from which Close makes the cross-reference table. The calls therefore run Open, BeginPage,
 * drawing and resources, EndPage, Close, and Open clears what the previous document left.
 */
#include "export/CDV_VrimPdfDocument.h"

#include <zlib.h>

#include <cmath>
#include <cstring>

#include "foundation/CDV_AsciiText.h"
#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Path.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImagePng.h"

namespace
{
// These two numbers are fixed because other objects refer to them before they are written. Open
// reserves their slots, so the numbers must fit the three entries it assigns.
constexpr int64_t kCatalogObject = 1;
constexpr int64_t kPagesObject = 2;
constexpr size_t kFlushSize = 1 << 16;

// Deflates bytes at zlib's fastest level (the slower levels gain little on drawing operators and
// cost several times the time on pictures); false on failure.
bool Deflate(const uint8_t* bytes, size_t length, std::vector<uint8_t>& out)
{
  // compressBound gives the worst case, so compress2 cannot run out of room. The size goes in as
  // the capacity and comes back as the packed length, to which the vector is then cut.
  uLongf size = compressBound(static_cast<uLong>(length));
  out.resize(size);
  if (compress2(out.data(), &size, bytes, static_cast<uLong>(length), Z_BEST_SPEED) != Z_OK)
    return false;
  out.resize(size);
  return true;
}

// A PDF name: regular characters as they stand, the others as #xx.
std::string PdfName(const std::string& text)
{
  static const char* const kHex = "0123456789ABCDEF";
  std::string out = "/";
  for (unsigned char ch : text)
  {
    // strchr also matches the string's terminator, so a zero byte needs its own test; it is
    // escaped by the range check below. '#' is in the list because it starts an escape: "Cut
    // Contour" becomes "/Cut#20Contour".
    const bool delimiter = std::strchr("()<>[]{}/%#", ch) != nullptr && ch != 0;
    if (ch < 0x21 || ch > 0x7E || delimiter)
    {
      out += '#';
      out += kHex[ch >> 4];
      out += kHex[ch & 15];
    }
    else
      out += static_cast<char>(ch);
  }
  return out;
}

std::string Ref(int64_t object)
{
  return std::to_string(object) + " 0 R";
}

void AppendRGB(std::string& out, const CDV_Color& color)
{
  out += '[';
  AppendPdfNumber(out, color.fRed);
  out += ' ';
  AppendPdfNumber(out, color.fGreen);
  out += ' ';
  AppendPdfNumber(out, color.fBlue);
  out += ']';
}

// What the header of a JPEG file says about its pixels.
struct JpegInfo
{
  int64_t width = 0;
  int64_t height = 0;
  int components = 0;
  int precision = 0;
  bool adobe = false;
};

// Walks the markers up to the start of the scan; every length is checked against the data.
bool ReadJpegInfo(const uint8_t* data, size_t length, JpegInfo& info)
{
  if (length < 4 || data[0] != 0xFF || data[1] != 0xD8)
    return false;
  size_t pos = 2;
  bool frame = false;
  // Four bytes must remain: the marker's two and the two of a segment length.
  while (pos + 4 <= length)
  {
    if (data[pos] != 0xFF)
      return false;
    uint8_t marker = data[pos + 1];
    if (marker == 0xFF)
    {
      ++pos;  // fill byte
      continue;
    }
    // From here pos stands on the length field, which counts its own two bytes. A length of 17
    // thus leaves a body of 15, and adding 17 to pos lands on the next marker.
    pos += 2;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
      continue;  // markers without a segment
    // End of image or start of scan: entropy-coded data follows a scan header, so walking by
    // segment lengths must stop here.
    if (marker == 0xD9 || marker == 0xDA)
      break;
    const size_t segment = (size_t(data[pos]) << 8) | data[pos + 1];
    if (segment < 2 || pos + segment > length)
      return false;
    const uint8_t* body = data + pos + 2;
    const size_t bodyLength = segment - 2;
    // Frame headers share the range C0 to CF with C4, C8 and CC, which are other segments and must
    // not be read as dimensions.
    const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (sof && !frame)
    {
      if (bodyLength < 6)
        return false;
      // Precision comes first, then height before width, both big-endian: the bytes 02 80 give 2 *
      // 256 + 128 = 640.
      info.precision = body[0];
      info.height = (int64_t(body[1]) << 8) | body[2];
      info.width = (int64_t(body[3]) << 8) | body[4];
      info.components = body[5];
      // The walk goes on after the frame header, since an Adobe segment may also come behind it.
      frame = true;
    }
    else if (marker == 0xEE && bodyLength >= 5 && std::memcmp(body, "Adobe", 5) == 0)
      info.adobe = true;
    pos += segment;
  }
  return frame && info.width > 0 && info.height > 0 && info.precision == 8 &&
         (info.components == 1 || info.components == 3 || info.components == 4);
}
}  // namespace

void AppendPdfNumber(std::string& out, double value)
{
  double rounded = std::round(value * 10000.0) / 10000.0;
  // Catches tiny values and negative zero: -0.00004 rounds to -0.0, which equals 0.0 and is
  // written "0" without a sign.
  if (rounded == 0.0)
  {
    out += '0';
    return;
  }
  if (std::fabs(rounded) >= 1e15)
    rounded = rounded < 0 ? -1e15 : 1e15;
  // Four decimals without the zeros that end them ("0.5", "12", "0"); the number writer writes
  // no infinity and no NaN.
  std::string text = DoubleToFixedText(rounded, 4);
  size_t end = text.size();
  // The decimal point stops the loop, so zeros of the whole part stay: "100.0000" shrinks to
  // "100." and then to "100", while "0.5000" gives "0.5".
  while (end > 0 && text[end - 1] == '0')
    --end;
  if (end > 0 && text[end - 1] == '.')
    --end;
  text.resize(end);
  out += text;
}

CDV_VrimPdfShading::~CDV_VrimPdfShading()
{
  for (CDV_VrimPdfGradientStop* stop : m_vStops)
    delete stop;
}

// The new stop belongs to the shading, whose destructor deletes it. Add stops by rising position:
// DefineShading keeps their order and lifts a position that falls below the one before.
void CDV_VrimPdfShading::AddStop(double position, const CDV_Color& color, double opacity)
{
  auto* stop = new CDV_VrimPdfGradientStop();
  stop->m_dPosition = position;
  stop->m_color = color;
  stop->m_dOpacity = opacity;
  m_vStops.push_back(stop);
}

CDV_VrimPdfDocument::CDV_VrimPdfDocument() = default;

CDV_VrimPdfDocument::~CDV_VrimPdfDocument()
{
  if (IsOpen())
    Close();
}

// Clears everything tied to one file, the opacity map included: its names refer to objects of the
// old file. The page size stays until BeginPage sets it.
void CDV_VrimPdfDocument::Reset()
{
  m_strBuffer.clear();
  m_nWritten = 0;
  m_vOffsets.clear();
  m_bPageOpen = false;
  m_bPageWritten = false;
  m_nPageObject = 0;
  m_strContent.clear();
  m_strPageContent.clear();
  m_bSoftMaskOpen = false;
  m_vColorSpaces.clear();
  m_vShadings.clear();
  m_vXObjects.clear();
  m_vGraphicStates.clear();
  m_mapOpacity.clear();
  m_nShadingCount = 0;
}

bool CDV_VrimPdfDocument::Open(const CDV_Path& path)
{
  if (IsOpen())
    Close();
  Reset();
  auto file = std::make_unique<CDV_FileReplacement>();
  // On failure m_pFile stays null, so IsOpen is false and the document remains empty.
  if (!file->Begin(path.GetPathString()))
    return false;
  // The file must be in place before the first Write, because WriteBytes drops its input without
  // one. The header's second line holds bytes above 127, the usual hint that a PDF is binary.
  m_pFile = std::move(file);
  Write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
  // Entry 0 is the head of the free list in the cross-reference table. With three entries present,
  // the first NewObject returns 3.
  m_vOffsets.assign(3, 0);  // 1 the catalog, 2 the page tree: written at the end
  return true;
}

// Reserves a number without writing anything, so an object can be referred to before its body
// exists, as the page is. The offset stays 0 until BeginObject sets it.
int64_t CDV_VrimPdfDocument::NewObject()
{
  m_vOffsets.push_back(0);
  return static_cast<int64_t>(m_vOffsets.size()) - 1;
}

// Call it right before the object's body: the offset is the current end of the file. Right after
// Open that is 15, the length of the header. Objects cannot nest, so finish one with endobj before
// beginning the next.
void CDV_VrimPdfDocument::BeginObject(int64_t number)
{
  m_vOffsets[static_cast<size_t>(number)] = m_nWritten;
  Write(std::to_string(number) + " 0 obj\n");
}

void CDV_VrimPdfDocument::Write(const std::string& text)
{
  WriteBytes(text.data(), text.size());
}

void CDV_VrimPdfDocument::Write(const char* text)
{
  WriteBytes(text, std::strlen(text));
}

void CDV_VrimPdfDocument::WriteBytes(const void* bytes, size_t length)
{
  if (!m_pFile)
    return;
  m_strBuffer.append(static_cast<const char*>(bytes), length);
  // Counts buffered bytes too, so offsets do not depend on when the buffer is flushed.
  m_nWritten += length;
  if (m_strBuffer.size() >= kFlushSize)
    Flush();
}

void CDV_VrimPdfDocument::Flush()
{
  if (m_pFile && !m_strBuffer.empty())
    m_pFile->Write(m_strBuffer.data(), m_strBuffer.size());
  m_strBuffer.clear();
}

// The dictionary text is empty or starts with a space, since it is put straight behind "<<". With
// a null filter the bytes are compressed here.
void CDV_VrimPdfDocument::WriteStreamObject(int64_t number, const std::string& dictionary,
                                            const uint8_t* bytes, size_t length, const char* filter)
{
  std::vector<uint8_t> packed;
  std::string head = "<<" + dictionary;
  if (filter)
    head += std::string(" /Filter /") + filter;
  else
  {
    // Packing comes before BeginObject, so a failure leaves no half-written object; the file is
    // marked as failed instead.
    if (!Deflate(bytes, length, packed))
    {
      if (m_pFile)
        m_pFile->SetFailed(ENOMEM);
      return;
    }
    bytes = packed.data();
    length = packed.size();
    head += " /Filter /FlateDecode";
  }
  // Length is that of the stored bytes, after compression. The newline before endstream is not
  // counted.
  head += " /Length " + std::to_string(length) + " >>\nstream\n";
  BeginObject(number);
  Write(head);
  WriteBytes(bytes, length);
  Write("\nendstream\nendobj\n");
}

// Reserves the page's number now and writes the object in EndPage. A second page is refused until
// the next Open, as Close lists a single kid.
bool CDV_VrimPdfDocument::BeginPage(double width, double height)
{
  if (!IsOpen() || m_bPageOpen || m_bPageWritten)
    return false;
  m_nPageObject = NewObject();
  m_dPageWidth = width;
  m_dPageHeight = height;
  m_strContent.clear();
  m_bPageOpen = true;
  return true;
}

namespace
{
void AppendResourceDictionary(std::string& out, const char* key,
                              const std::vector<std::pair<std::string, int64_t>>& list)
{
  // An empty category is left out. A list holding CS1 as object 5 gives " /ColorSpace << /CS1 5 0
  // R >>".
  if (list.empty())
    return;
  out += " /";
  out += key;
  out += " <<";
  for (const auto& [name, object] : list)
    out += " /" + name + " " + Ref(object);
  out += " >>";
}
}  // namespace

bool CDV_VrimPdfDocument::EndPage()
{
  if (!IsOpen() || !m_bPageOpen)
    return false;
  // An open mask must end first: until then m_strContent holds the mask's operators and the page's
  // own are set aside. Ending it also adds a graphics state, which has to be listed below.
  if (m_bSoftMaskOpen)
    EndSoftMask();
  const int64_t contents = NewObject();
  // The content goes out as its own object before the page object begins, as the two may not
  // overlap in the file.
  WriteStreamObject(contents, "", reinterpret_cast<const uint8_t*>(m_strContent.data()),
                    m_strContent.size(), nullptr);
  std::string page = "<< /Type /Page /Parent " + Ref(kPagesObject) + " /MediaBox [0 0 ";
  AppendPdfNumber(page, m_dPageWidth);
  page += ' ';
  AppendPdfNumber(page, m_dPageHeight);
  page += "] /Resources <<";
  AppendResourceDictionary(page, "ColorSpace", m_vColorSpaces);
  AppendResourceDictionary(page, "ExtGState", m_vGraphicStates);
  AppendResourceDictionary(page, "Shading", m_vShadings);
  AppendResourceDictionary(page, "XObject", m_vXObjects);
  page += " >> /Contents " + Ref(contents) + " >>\nendobj\n";
  BeginObject(m_nPageObject);
  Write(page);
  m_bPageOpen = false;
  m_bPageWritten = true;
  return true;
}

// Writes the page tree and the catalog last, when the page is known, then the table of offsets. No
// object may be added once the table is begun.
bool CDV_VrimPdfDocument::Close()
{
  if (!IsOpen())
    return false;
  if (m_bPageOpen)
    EndPage();
  BeginObject(kPagesObject);
  if (m_bPageWritten)
    Write("<< /Type /Pages /Kids [" + Ref(m_nPageObject) + "] /Count 1 >>\nendobj\n");
  else
    Write("<< /Type /Pages /Kids [] /Count 0 >>\nendobj\n");
  BeginObject(kCatalogObject);
  Write("<< /Type /Catalog /Pages " + Ref(kPagesObject) + " >>\nendobj\n");
  // Taken before the table is written, as startxref must give the position of the word "xref".
  const uint64_t xref = m_nWritten;
  std::string table = "xref\n0 " + std::to_string(m_vOffsets.size()) + "\n0000000000 65535 f \n";
  char line[24];
  for (size_t i = 1; i < m_vOffsets.size(); ++i)
  {
    // Table entries are 20 bytes wide, the line end included, so readers can jump to one by
    // number. Offset 15 gives "0000000015 00000 n " and a newline.
    std::snprintf(line, sizeof(line), "%010llu 00000 n \n", static_cast<unsigned long long>(m_vOffsets[i]));
    table += line;
    if (table.size() >= kFlushSize)
    {
      Write(table);
      table.clear();
    }
  }
  table += "trailer\n<< /Size " + std::to_string(m_vOffsets.size()) + " /Root " + Ref(kCatalogObject) +
           " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  Write(table);
  // Hands the rest of the buffer to the file; Commit would otherwise put a file without its end in
  // place.
  Flush();
  const bool ok = m_pFile->Commit(true);
  // Released whether or not Commit succeeded, so IsOpen turns false and a second Close returns
  // false.
  m_pFile.reset();
  return ok;
}

// ---------------------------------------------------------------------- content operators

void CDV_VrimPdfDocument::Op(const char* op)
{
  m_strContent += op;
  m_strContent += '\n';
}

// The space behind each number also parts the last operand from the operator that Op adds.
void CDV_VrimPdfDocument::Numbers(const double* values, int count)
{
  for (int i = 0; i < count; ++i)
  {
    AppendPdfNumber(m_strContent, values[i]);
    m_strContent += ' ';
  }
}

void CDV_VrimPdfDocument::SaveState() { Op("q"); }
void CDV_VrimPdfDocument::RestoreState() { Op("Q"); }
void CDV_VrimPdfDocument::FillAndStroke() { Op("B*"); }
// The star selects the even-odd rule: an inner contour becomes a hole whatever its direction.
void CDV_VrimPdfDocument::Fill() { Op("f*"); }
void CDV_VrimPdfDocument::Stroke() { Op("S"); }
void CDV_VrimPdfDocument::EndPath() { Op("n"); }
void CDV_VrimPdfDocument::ClosePath() { Op("h"); }

void CDV_VrimPdfDocument::ClipToPath(bool evenOdd)
{
  Op(evenOdd ? "W*" : "W");
  // W only marks the path for clipping; a path-ending operator makes it take effect, and n does so
  // without painting.
  Op("n");
}

void CDV_VrimPdfDocument::SetLineWidth(double width)
{
  Numbers(&width, 1);
  Op("w");
}

void CDV_VrimPdfDocument::SetStrokeRGB(const CDV_Color& color)
{
  const double rgb[3] = {color.fRed, color.fGreen, color.fBlue};
  Numbers(rgb, 3);
  Op("RG");
}

void CDV_VrimPdfDocument::SetFillRGB(const CDV_Color& color)
{
  const double rgb[3] = {color.fRed, color.fGreen, color.fBlue};
  Numbers(rgb, 3);
  Op("rg");
}

// The name is one from the page's resources, such as "CS1". CS also sets the colour to the space's
// initial value, full tint for a separation, so no tint operator follows.
void CDV_VrimPdfDocument::SetStrokeColorSpace(const char* name)
{
  m_strContent += PdfName(name ? name : "");
  m_strContent += ' ';
  Op("CS");
}

void CDV_VrimPdfDocument::SetOpacity(const char* key, double alpha)
{
  // This must come before the clamp: std::max(0.0, NaN) returns 0.0, which would make the drawing
  // invisible instead of opaque.
  if (!std::isfinite(alpha))
    alpha = 1.0;
  alpha = std::min(1.0, std::max(0.0, alpha));
  // One graphics state per distinct value, keyed as it is written.
  std::string text;
  AppendPdfNumber(text, alpha);
  // Reading the text back makes values that print alike share a state: 0.33333 and 0.333341 both
  // give 0.3333. The key's first letter, 'C' or 'c', keeps stroke and fill apart.
  const double value = std::strtod(text.c_str(), nullptr);
  const auto key2 = std::make_pair(key[0], value);
  auto found = m_mapOpacity.find(key2);
  if (found == m_mapOpacity.end())
  {
    // Writing an object in the middle of a page is fine, because the page's content is still in
    // memory and not in the file.
    const int64_t object = NewObject();
    BeginObject(object);
    Write(std::string("<< /Type /ExtGState /") + key + " " + text + " >>\nendobj\n");
    found = m_mapOpacity.emplace(key2, AddResource(m_vGraphicStates, "GS", object)).first;
  }
  m_strContent += '/';
  m_strContent += found->second;
  m_strContent += ' ';
  Op("gs");
}

void CDV_VrimPdfDocument::SetStrokeOpacity(double alpha) { SetOpacity("CA", alpha); }
void CDV_VrimPdfDocument::SetFillOpacity(double alpha) { SetOpacity("ca", alpha); }

void CDV_VrimPdfDocument::MoveTo(double x, double y)
{
  const double p[2] = {x, y};
  Numbers(p, 2);
  Op("m");
}

void CDV_VrimPdfDocument::LineTo(double x, double y)
{
  const double p[2] = {x, y};
  Numbers(p, 2);
  Op("l");
}

void CDV_VrimPdfDocument::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
  const double p[6] = {x1, y1, x2, y2, x3, y3};
  Numbers(p, 6);
  Op("c");
}

void CDV_VrimPdfDocument::FillShadingInPath(const char* name, const double matrix[6])
{
  // The clip is set before q, so the closing Q does not lift it. A caller that goes on to paint
  // elsewhere needs its own SaveState and RestoreState around this call.
  ClipToPath();
  SaveState();
  Numbers(matrix, 6);
  Op("cm");
  m_strContent += PdfName(name ? name : "");
  m_strContent += ' ';
  Op("sh");
  RestoreState();
}

// An image fills the unit square, so the matrix gives both size and place: 200 0 0 100 50 50 draws
// it 200 by 100 points with its lower left corner at (50, 50).
void CDV_VrimPdfDocument::DrawXObject(const char* name, const double matrix[6])
{
  SaveState();
  Numbers(matrix, 6);
  Op("cm");
  m_strContent += PdfName(name ? name : "");
  m_strContent += ' ';
  Op("Do");
  RestoreState();
}

void CDV_VrimPdfDocument::SetGraphicsState(const std::string& name)
{
  m_strContent += PdfName(name);
  m_strContent += ' ';
  Op("gs");
}

bool CDV_VrimPdfDocument::BeginSoftMask()
{
  if (!IsOpen() || !m_bPageOpen || m_bSoftMaskOpen)
    return false;
  // Sets the page's operators aside, so the same drawing methods now build the mask.
  m_strPageContent.swap(m_strContent);
  m_strContent.clear();
  m_bSoftMaskOpen = true;
  return true;
}

std::string CDV_VrimPdfDocument::EndSoftMask()
{
  if (!m_bSoftMaskOpen)
    return std::string();
  m_bSoftMaskOpen = false;
  std::string mask;
  // After the two swaps mask has the mask's operators, m_strContent the page's again, and
  // m_strPageContent is empty for the next mask.
  mask.swap(m_strContent);
  m_strContent.swap(m_strPageContent);
  // The group's backdrop is black: what the mask does not draw hides.
  std::string form = " /Type /XObject /Subtype /Form /BBox [0 0 ";
  AppendPdfNumber(form, m_dPageWidth);
  form += ' ';
  AppendPdfNumber(form, m_dPageHeight);
  form += "] /Group << /Type /Group /S /Transparency /CS /DeviceRGB >>";
  // The group is written in full before the state that refers to it. The state has no effect until
  // SetGraphicsState names it in the content.
  const int64_t group = NewObject();
  WriteStreamObject(group, form, reinterpret_cast<const uint8_t*>(mask.data()), mask.size(), nullptr);
  const int64_t state = NewObject();
  BeginObject(state);
  Write("<< /Type /ExtGState /SMask << /Type /Mask /S /Luminosity /G " + Ref(group) + " >> >>\nendobj\n");
  return AddResource(m_vGraphicStates, "GS", state);
}

// ---------------------------------------------------------------------- resources

std::string CDV_VrimPdfDocument::AddResource(std::vector<std::pair<std::string, int64_t>>& list,
                                             const char* prefix, int64_t object)
{
  // The number comes from the list's length, so names stay unique as long as entries are not
  // removed and a list keeps one prefix. Opacity and mask states share "GS" for this reason.
  std::string name = prefix + std::to_string(list.size() + 1);
  list.emplace_back(name, object);
  return name;
}

bool CDV_VrimPdfDocument::DefineSpotColor(const CDV_VrimPdfSpotColor& spot)
{
  if (!IsOpen() || spot.m_nType != 3 || spot.m_nTintType != 3)
    return false;
  std::string text = "[/Separation " + PdfName(spot.m_strName);
  if (spot.m_nAlternate == 3)
    text += " /DeviceCMYK";
  // The function maps the tint to inks in a straight line: 0 gives no ink, 1 the full colour, and
  // with magenta 1 a tint of 0.5 gives magenta 0.5.
  text += " << /C0 [0 0 0 0] /C1 [";
  const double cmyk[4] = {spot.m_color.fCyan, spot.m_color.fMagenta, spot.m_color.fYellow,
                          spot.m_color.fBlack};
  for (int i = 0; i < 4; ++i)
  {
    if (i)
      text += ' ';
    AppendPdfNumber(text, cmyk[i]);
  }
  text += "] /Domain [0 1] /FunctionType 2 /N 1 /Range [0 1 0 1 0 1 0 1] >>]\nendobj\n";
  const int64_t object = NewObject();
  BeginObject(object);
  Write(text);
  AddResource(m_vColorSpaces, "CS", object);
  return true;
}

// Writes the colour functions, a function that stitches them together, and the shading that uses
// it, in that order. Stops at 0.2 and 0.8 give three functions and the bounds 0.2 and 0.8: first
// colour, blend, last colour.
int64_t CDV_VrimPdfDocument::DefineShading(const CDV_VrimPdfShading& shading)
{
  const size_t n = shading.m_vStops.size();
  if (!IsOpen() || n < 2)
    return 0;
  // n + 1 functions: constant first colour, one per pair of neighbouring stops, constant last.
  std::vector<int64_t> functions;
  auto writeFunction = [&](const CDV_Color& from, const CDV_Color& to) {
    const int64_t object = NewObject();
    std::string text = "<< /C0 ";
    AppendRGB(text, from);
    text += " /C1 ";
    AppendRGB(text, to);
    text += " /Domain [0 1] /FunctionType 2 /N 1 >>\nendobj\n";
    BeginObject(object);
    Write(text);
    functions.push_back(object);
  };
  writeFunction(shading.m_vStops.front()->m_color, shading.m_vStops.front()->m_color);
  for (size_t i = 1; i < n; ++i)
    writeFunction(shading.m_vStops[i - 1]->m_color, shading.m_vStops[i]->m_color);
  writeFunction(shading.m_vStops.back()->m_color, shading.m_vStops.back()->m_color);

  // The bounds must rise inside the domain.
  std::string text = "<< /Bounds [";
  double previous = 0.0;
  for (size_t i = 0; i < n; ++i)
  {
    double position = shading.m_vStops[i]->m_dPosition;
    // A position that is not finite takes the previous one. Positions of 0.5 and then 0.3 become
    // 0.5 and 0.5, so the bounds never fall.
    if (!std::isfinite(position))
      position = previous;
    position = std::min(1.0, std::max(previous, position));
    previous = position;
    if (i)
      text += ' ';
    AppendPdfNumber(text, position);
  }
  text += "] /Domain [0 1] /Encode [";
  // Each function gets the pair 0 1, which stretches its part of the domain over its full colour
  // range.
  for (size_t i = 0; i < functions.size(); ++i)
    text += i ? " 0 1" : "0 1";
  text += "] /FunctionType 3 /Functions [";
  for (size_t i = 0; i < functions.size(); ++i)
    text += (i ? " " : "") + Ref(functions[i]);
  text += "] >>\nendobj\n";
  const int64_t stitching = NewObject();
  BeginObject(stitching);
  Write(text);

  const bool radial = shading.m_nType == 3;
  const int64_t object = NewObject();
  BeginObject(object);
  // Radial coordinates run from a circle of radius 0 to one of radius 1 about the same centre.
  // Extending at both ends lets the end colours cover the rest of the clipped path.
  Write(std::string("<< /ShadingType ") + (radial ? "3" : "2") + " /AntiAlias " +
        (shading.m_bAntiAlias ? "true" : "false") + " /ColorSpace /DeviceRGB /Coords " +
        (radial ? "[0 0 0 0 0 1]" : "[0 0 1 0]") + " /Domain [0 1] /Extend [true true] /Function " +
        Ref(stitching) + " >>\nendobj\n");
  ++m_nShadingCount;
  // Here the name uses the counter that is returned, so the caller can form "SH" and the number
  // itself.
  m_vShadings.emplace_back("SH" + std::to_string(m_nShadingCount), object);
  return m_nShadingCount;
}

bool CDV_VrimPdfDocument::CreateImageXObject(const CDV_Path& file, std::string& name)
{
  if (!IsOpen())
    return false;
  const std::string ext = file.GetExtension();
  if (AsciiStrCaseCmp(ext.c_str(), "jpg") == 0 || AsciiStrCaseCmp(ext.c_str(), "jpeg") == 0)
  {
    size_t size = 0;
    // The array that ReadFile returns is owned here and freed on return, after its bytes have been
    // copied into the output buffer.
    std::unique_ptr<unsigned char[]> bytes(file.ReadFile(&size));
    return bytes && CreateJpegXObject(bytes.get(), size, name);
  }
  CDV_ImagePng png;
  return png.LoadFile(file) && CreateImageXObject(png, name);
}

bool CDV_VrimPdfDocument::CreateJpegXObject(const uint8_t* bytes, size_t length, std::string& name)
{
  JpegInfo info;
  // All checks come before NewObject, so a rejected picture reserves no number and leaves name as
  // it was.
  if (!IsOpen() || !bytes || !ReadJpegInfo(bytes, length, info))
    return false;
  std::string dictionary = " /Type /XObject /Subtype /Image /Width " + std::to_string(info.width) +
                           " /Height " + std::to_string(info.height) + " /ColorSpace /" +
                           (info.components == 1 ? "DeviceGray" : info.components == 3 ? "DeviceRGB" : "DeviceCMYK") +
                           " /BitsPerComponent 8";
  // Adobe's CMYK JPEGs store the inks inverted.
  if (info.components == 4 && info.adobe)
    dictionary += " /Decode [1 0 1 0 1 0 1 0]";
  const int64_t object = NewObject();
  WriteStreamObject(object, dictionary, bytes, length, "DCTDecode");
  name = AddResource(m_vXObjects, "Im", object);
  m_nLastImageWidth = info.width;
  m_nLastImageHeight = info.height;
  return true;
}

bool CDV_VrimPdfDocument::CreateImageXObject(const CDV_Image& picture, std::string& name)
{
  const int64_t w = picture.m_nWidth;
  const int64_t h = picture.m_nHeight;
  const int depth = picture.m_nBitsPerPixel;
  if (!IsOpen() || !picture.m_pPixels || w <= 0 || h <= 0 || (depth != 8 && depth != 24 && depth != 32))
    return false;
  const uint64_t count = uint64_t(w) * uint64_t(h);
  // Rows are read without padding between them, so 100 by 50 pixels at 32 bits need at least 20000
  // bytes.
  if (picture.m_nByteSize < count * uint64_t(depth / 8))
    return false;
  std::vector<uint8_t> rgb(count * 3);
  std::vector<uint8_t> alpha;
  if (depth == 32)
    alpha.resize(count);
  const uint8_t* src = picture.m_pPixels;
  const CDV_ImagePalette* palette = picture.m_pPalette;
  for (uint64_t i = 0; i < count; ++i)
  {
    uint8_t* dst = &rgb[i * 3];
    if (depth == 8)
    {
      const uint8_t v = src[i];
      // An index beyond the palette is not looked up; its value is used as a grey level, as
      // without a palette.
      if (palette && v < palette->size())
      {
        dst[0] = (*palette)[v].red;
        dst[1] = (*palette)[v].green;
        dst[2] = (*palette)[v].blue;
      }
      else
        dst[0] = dst[1] = dst[2] = v;
    }
    else
    {
      const uint8_t* p = src + i * (depth / 8);
      dst[0] = p[0];
      dst[1] = p[1];
      dst[2] = p[2];
      if (depth == 32)
        alpha[i] = p[3];
    }
  }
  const std::string size = " /Width " + std::to_string(w) + " /Height " + std::to_string(h);
  std::string dictionary = " /Type /XObject /Subtype /Image" + size + " /ColorSpace /DeviceRGB /BitsPerComponent 8";
  // Alpha is filled for 32-bit pictures only. The mask is a finished object before the image
  // begins, and its samples run from 0, transparent, to 255, opaque.
  if (!alpha.empty())
  {
    const int64_t mask = NewObject();
    WriteStreamObject(mask, " /Type /XObject /Subtype /Image" + size + " /ColorSpace /DeviceGray /BitsPerComponent 8",
                      alpha.data(), alpha.size(), nullptr);
    dictionary += " /SMask " + Ref(mask);
  }
  const int64_t object = NewObject();
  WriteStreamObject(object, dictionary, rgb.data(), rgb.size(), nullptr);
  name = AddResource(m_vXObjects, "Im", object);
  m_nLastImageWidth = w;
  m_nLastImageHeight = h;
  return true;
}
