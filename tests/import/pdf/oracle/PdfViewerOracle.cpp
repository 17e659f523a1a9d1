/*
 * Scores the PDF importer against pdftocairo's picture of a page. Each comparison renders a PDF to
 * PNG in a temporary directory, imports the page and hands both to CompareImportWithRenderer; the
 * result carries the scores, or the reason there are none. To compare filled areas the caller
 * names a second PDF to render, and the cut lines are taken from that picture. WriteTextAsClipCopy
 * can make such a PDF: it expands the file with qpdf, has TextAsClip rewrite the content streams,
 * then mends the lengths and the cross-reference table to fit the moved bytes.
 */
#include "PdfViewerOracle.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "import/pdf/CDV_VrimObjectImporterPdf.h"
#include "support/RunCommand.h"
#include "support/TestSupport.h"
#include "support/oracle/OracleImportCompare.h"
#include "support/oracle/OracleRenderers.h"

namespace pdfviewer {

namespace {

bool IsWhite(char c)
{
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\0';
}

// A delimiter ends the word before it without any white space, so "g/F1" reads as g and /F1.
bool IsDelimiter(char c)
{
  return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' || c == '/' ||
         c == '%';
}

bool IsNumber(const std::string& token)
{
  if (token.empty())
    return false;
  for (char c : token)
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '+')
      return false;
  return true;
}

// The end of the item that starts at `at` (a string, a hex string, a comment, a name or a word).
size_t ItemEnd(const std::string& s, size_t at)
{
  const char c = s[at];
  if (c == '(')
  {
    // Parentheses nest in a PDF string and a backslash hides the next character: "(a\)b(c))" ends
    // after its ninth character, not at the first ")". An unclosed string runs to the end of the
    // data.
    int depth = 0;
    for (size_t i = at; i < s.size(); ++i)
    {
      if (s[i] == '\\')
        ++i;
      else if (s[i] == '(')
        ++depth;
      else if (s[i] == ')' && --depth == 0)
        return i + 1;
    }
    return s.size();
  }
  if (c == '<' && at + 1 < s.size() && s[at + 1] != '<')
  {
    const size_t close = s.find('>', at);
    return close == std::string::npos ? s.size() : close + 1;
  }
  if (c == '<' || c == '>')
    return at + (at + 1 < s.size() && s[at + 1] == c ? 2 : 1);
  if (c == '%')
  {
    const size_t eol = s.find_first_of("\r\n", at);
    return eol == std::string::npos ? s.size() : eol;
  }
  if (c == '[' || c == ']' || c == '{' || c == '}' || c == ')')
    return at + 1;
  // The first character is taken untested: for a name it is "/", itself a delimiter, and stopping
  // on it would keep the loop in TextAsClip from moving on.
  size_t i = at + 1;
  while (i < s.size() && !IsWhite(s[i]) && !IsDelimiter(s[i]))
    ++i;
  return i;
}

// The content streams of a QDF file: the page contents (marked by qpdf's comments) and the
// streams of form XObjects, as (start, end) of their data.
std::vector<std::pair<size_t, size_t>> ContentStreams(const std::string& qdf)
{
  std::vector<std::pair<size_t, size_t>> out;
  for (size_t at = qdf.find(" obj\n"); at != std::string::npos; at = qdf.find(" obj\n", at + 1))
  {
    const size_t next = qdf.find("endobj", at);
    const size_t stream = qdf.find("\nstream\n", at);
    // A stream found past the next endobj belongs to a later object, so this one has none.
    if (stream == std::string::npos || next == std::string::npos || stream > next)
      continue;
    const std::string dictionary = qdf.substr(at, stream - at);
    // The nearest comment before the header counts only if no endobj lies between them; otherwise
    // it belongs to an earlier object.
    const size_t comment = qdf.rfind("%% ", at);
    const bool pageContents = comment != std::string::npos && qdf.compare(comment, 16, "%% Contents for ") == 0 &&
                              qdf.find("endobj", comment) > at;
    const bool form = dictionary.find("/Subtype /Form") != std::string::npos;
    if (!pageContents && !form)
      continue;
    const size_t end = qdf.find("endstream", stream);
    if (end == std::string::npos)
      continue;
    out.emplace_back(stream + 8, end);
  }
  return out;
}

}  // namespace

// Paints text through a clip: mode 7 adds the glyphs to the clip without painting, ET puts the
// clip in force, and a huge black rectangle then shows through the glyphs. "BT 0 Tr (A) Tj ET"
// becomes "q BT 7 Tr 7 Tr (A) Tj ET 0 g -100000 -100000 200000 200000 re f Q".
std::string TextAsClip(const std::string& content)
{
  std::string out;
  size_t lastNumber = std::string::npos;
  for (size_t at = 0; at < content.size();)
  {
    if (IsWhite(content[at]))
    {
      out += content[at++];
      continue;
    }
    const size_t end = ItemEnd(content, at);
    const std::string item = content.substr(at, end - at);
    at = end;
    // The q opened here is closed by the Q written for ET, so the clip and the black fill end with
    // the text; otherwise later drawing would be clipped to the glyphs.
    if (item == "BT")
      out += "q BT 7 Tr";
    else if (item == "ET")
      out += "ET 0 g -100000 -100000 200000 200000 re f Q";
    else if (item == "Tr" && lastNumber != std::string::npos)
    {
      // lastNumber is an offset into out, not content, as the two drift apart once text is
      // rewritten. White space leaves it standing and any other item clears it, so the number
      // replaced is Tr's own operand.
      const size_t numberEnd = out.find_first_of(" \t\r\n", lastNumber);
      out.replace(lastNumber, numberEnd - lastNumber, "7");
      out += item;
    }
    else if (item == "ID")
    {
      // Inline image data runs to the EI after white space.
      size_t ei = content.find("EI", at);
      // Image bytes may hold "(" or "EI" by chance, so they are copied unread up to an EI with
      // white space before it and white space or the end of the data after it.
      while (ei != std::string::npos &&
             !(IsWhite(content[ei - 1]) && (ei + 2 >= content.size() || IsWhite(content[ei + 2]))))
        ei = content.find("EI", ei + 1);
      const size_t stop = ei == std::string::npos ? content.size() : ei + 2;
      out += item + content.substr(at, stop - at);
      at = stop;
    }
    else
      out += item;
    lastNumber = IsNumber(item) ? out.size() - item.size() : std::string::npos;
  }
  return out;
}

bool WriteTextAsClipCopy(const std::string& pdf, const std::string& out, std::string& error)
{
  const std::string qdf = out + ".qdf";
  // Object streams are turned off so that each object has its own "n 0 obj" header and the file a
  // plain cross-reference table; the searches below depend on both.
  if (vrimtest::RunCommand({"qpdf", "--qdf", "--object-streams=disable", pdf, qdf}) != 0)
  {
    error = "qpdf --qdf failed on " + pdf;
    return false;
  }
  std::string text = vrimtest::ReadBytes(qdf);
  const auto streams = ContentStreams(text);
  // From the last stream back, so that the earlier offsets hold; each stream's length object
  // follows it in the QDF form.
  for (auto it = streams.rbegin(); it != streams.rend(); ++it)
  {
    const std::string data = TextAsClip(text.substr(it->first, it->second - it->first)) + "\n";
    const size_t head = text.rfind(" obj\n", it->first);
    const size_t key = text.find("/Length ", head);
    if (key != std::string::npos && key < it->first)
    {
      // The length is a reference: for "/Length 7 0 R" the number is 7 and the value stands after
      // "\n7 0 obj\n". It lies behind the stream, so changing it first leaves the stream's offsets
      // true.
      const int number = std::atoi(text.c_str() + key + 8);
      const std::string marker = "\n" + std::to_string(number) + " 0 obj\n";
      const size_t object = text.find(marker, it->second);
      if (object != std::string::npos)
      {
        const size_t value = object + marker.size();
        const size_t valueEnd = text.find('\n', value);
        text.replace(value, valueEnd - value, std::to_string(data.size()));
      }
    }
    text.replace(it->first, it->second - it->first, data);
  }
  // The cross-reference table again, from where the objects now stand.
  const size_t xref = text.rfind("\nxref\n");
  const size_t trailer = text.find("trailer", xref);
  const size_t startxref = text.find("startxref", trailer);
  if (xref == std::string::npos || trailer == std::string::npos || startxref == std::string::npos)
  {
    error = "no cross-reference table in the QDF form";
    return false;
  }
  std::vector<size_t> offsets;
  for (size_t at = text.find(" 0 obj\n"); at != std::string::npos && at < xref; at = text.find(" 0 obj\n", at + 1))
  {
    size_t begin = at;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(text[begin - 1])))
      --begin;
    const size_t number = static_cast<size_t>(std::atoi(text.c_str() + begin));
    // Numbers without an object keep offset 0, which no object can have since the file starts with
    // its header; they become free entries below.
    if (offsets.size() <= number)
      offsets.resize(number + 1, 0);
    offsets[number] = begin;
  }
  std::string table = "xref\n0 " + std::to_string(offsets.size()) + "\n0000000000 65535 f \n";
  for (size_t n = 1; n < offsets.size(); ++n)
  {
    // A table entry must be exactly 20 bytes: 10 digits, a space, 5 digits, a space, the letter,
    // then a space and a newline.
    char line[32];
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", offsets[n]);
    table += offsets[n] ? line : "0000000000 65535 f \n";
  }
  const std::string tail = text.substr(trailer, startxref - trailer);
  // xref is the newline before the keyword, so + 1 keeps that newline and gives startxref the
  // offset of the word itself.
  const std::string fixed =
      text.substr(0, xref + 1) + table + tail + "startxref\n" + std::to_string(xref + 1) + "\n%%EOF\n";
  if (!vrimtest::WriteBytes(out, fixed))
  {
    error = "cannot write " + out;
    return false;
  }
  return true;
}

bool SDV_ViewerResult::Passes(bool fillsOnly) const
{
  // Here the cut line score does not count, but the size must still be right.
  if (fillsOnly)
    return scores.fillIoU >= vrimoracle::kOracleMinFillIoU && scores.sizeRight;
  return scores.Passes();
}

namespace {

// pdftocairo's picture of `pdf` as coverage into `out`; false (the result says why) when it fails.
bool PictureOf(const std::string& pdf, const std::string& png, vrimoracle::SDV_OracleRaster& out,
               SDV_ViewerResult& result)
{
  using namespace vrimoracle;
  const EDV_OracleRun run = RenderPdfToPng(pdf, png, kPixelsPerInch);
  if (run != EDV_OracleRun::kDone)
  {
    result.missing = run == EDV_OracleRun::kMissing;
    result.error = "pdftocairo failed on " + pdf;
    return false;
  }
  if (!LoadPngCoverage(png, EDV_OracleCoverage::kAlpha, out))
  {
    result.error = "the picture of " + pdf + " cannot be read";
    return false;
  }
  return true;
}

// The import of `pdf` scored against the renderer's filled picture (empty: none) and cut lines.
void ScoreImport(const std::string& pdf, const vrimoracle::SDV_OracleRaster& fill,
                 const vrimoracle::SDV_OracleRaster& cut, const std::string& name, SDV_ViewerResult& result)
{
  using namespace vrimoracle;
  CDV_VrimObjectImporterPdf importer;
  std::unique_ptr<CDV_VrimObject> design(importer.ImportPage(CDV_Path(pdf.c_str()), 0, 0));
  // Set before the null test, so that the importer's code is kept when there is no design too.
  result.importError = importer.m_nError;
  if (!design)
  {
    result.error = "the import gave nothing, error " + std::to_string(importer.m_nError);
    return;
  }
  result.scores = CompareImportWithRenderer(design.get(), fill, cut, kPixelsPerInch, name).scores;
  std::cout << name << ": " << result.scores.Describe() << "\n";
}

}  // namespace

SDV_ViewerResult CompareLinesWithPdftocairo(const std::string& pdf, const std::string& name)
{
  SDV_ViewerResult result;
  vrimtest::TempDir dir;
  vrimoracle::SDV_OracleRaster lines;
  if (PictureOf(pdf, dir.File("lines.png"), lines, result))
    ScoreImport(pdf, vrimoracle::SDV_OracleRaster(), lines, name, result);
  return result;
}

SDV_ViewerResult CompareWithPdftocairo(const std::string& pdf, const std::string& fillPdf, const std::string& name)
{
  using namespace vrimoracle;
  SDV_ViewerResult result;
  // The copies are made before rendering, so they are there to look at even when pdftocairo fails.
  if (const char* keep = std::getenv("VRIM_PDF_KEEP"))
  {
    vrimtest::WriteBytes(std::string(keep) + "/" + name + ".pdf", vrimtest::ReadBytes(pdf));
    vrimtest::WriteBytes(std::string(keep) + "/" + name + "-fill.pdf", vrimtest::ReadBytes(fillPdf));
  }
  vrimtest::TempDir dir;
  SDV_OracleRaster fill;
  if (!PictureOf(fillPdf, dir.File("fill.png"), fill, result))
    return result;
  ScoreImport(pdf, fill, OutlineOfFill(fill), name, result);
  return result;
}

bool RunPs2Pdf(const std::string& program, const std::string& pdf, const std::vector<std::string>& options)
{
  // The program stays beside the PDF under this name; the caller's options go before the two file
  // names.
  const std::string ps = pdf + ".ps";
  if (!vrimtest::WriteBytes(ps, program))
    return false;
  std::vector<std::string> args = {"ps2pdf"};
  args.insert(args.end(), options.begin(), options.end());
  args.push_back(ps);
  args.push_back(pdf);
  return vrimtest::RunCommand(args) == 0;
}

}  // namespace pdfviewer
