// The page-content interpreter over one content stream from outside, run on a fixed page whose
// resources hold colour spaces, an image, a pattern name, a shading, ExtGStates and a form.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <podofo/podofo.h>

#include "document/objects/CDV_VrimObject.h"
#include "import/pdf/CDV_VrimObjectImporterPdf.h"

namespace {

// The fixed document; object 4 is the content stream, replaced by the input.
std::string Document(const std::string& content)
{
  // Position in this array is the object number: the first string becomes object 1, the last
  // object 12. The "n 0 R" references inside the strings count on that, so a new entry goes at the
  // end or the references after it must be renumbered. The empty fourth string only holds the
  // place of the content stream.
  const std::string objects[] = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Contents 4 0 R /Resources << "
      "/ColorSpace << /CS0 5 0 R /CS1 6 0 R /CS2 7 0 R >> /XObject << /Im0 8 0 R /Fm0 9 0 R >> "
      "/ExtGState << /GS0 10 0 R /GS1 << /CA 0.5 >> >> /Pattern << /P0 11 0 R >> "
      "/Shading << /Sh0 12 0 R >> >> >>",
      "",
      "[/Indexed /DeviceRGB 1 <FF000000FF00>]",
      "[/Separation /Spot /DeviceCMYK << /FunctionType 2 /C0 [0 0 0 0] /C1 [0 1 0 0] /N 1 >>]",
      "[/DeviceN [/Cyan /C=10 /Black] /DeviceCMYK 5 0 R]",
      "<< /Subtype /Image /Width 2 /Height 2 /ColorSpace /DeviceGray /BitsPerComponent 8 /Length 4 >>\nstream\nabcd\nendstream",
      "<< /Subtype /Form /BBox [0 0 10 10] /Matrix [2 0 0 2 0 0] /Length 14 >>\nstream\n0 0 5 5 re f Q\nendstream",
      "<< /Type /ExtGState /CA 0.5 /ca 0.25 /BM /Multiply >>",
      "<< /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 10 10] /XStep 10 /YStep 10 /Length 11 >>\nstream\n0 0 5 5 re f\nendstream",
      "<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 1 0] /Function << /FunctionType 2 /C0 [0 0 0] /C1 [1 1 1] /N 1 >> >>",
  };
  std::string out = "%PDF-1.4\n";
  std::vector<size_t> offsets;
  int n = 1;
  for (const std::string& body : objects)
  {
    // Taken before the object is appended, so it points at the "n 0 obj" line. The first offset is
    // 9, the length of the header line.
    offsets.push_back(out.size());
    // The declared length is the exact byte count of the input, so NUL bytes or the word
    // "endstream" inside it do not change what is declared. The line break before the closing
    // keyword is not counted.
    const std::string text = n == 4 ? "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content +
                                          "\nendstream"
                                    : body;
    out += std::to_string(n) + " 0 obj\n" + text + "\nendobj\n";
    ++n;
  }
  const size_t xref = out.size();
  // After the loop n is 13: entries 0 to 12, with object 0 as the free entry every table starts
  // with. The trailer's /Size uses the same number.
  out += "xref\n0 " + std::to_string(n) + "\n0000000000 65535 f \n";
  for (size_t offset : offsets)
  {
    // A table entry must be exactly 20 bytes, which the padded offset and the space before the
    // line break give. Even a 20-digit offset would need only 31 bytes with the terminator.
    char line[32];
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
    out += line;
  }
  out += "trailer\n<< /Size " + std::to_string(n) + " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  CDV_VrimObjectImporterPdf importer;
  // The limits must be set before the import starts, so that a long or looping content stream ends
  // early.
  importer.m_limits.m_nMaxOperators = 100000;
  importer.m_limits.m_nMaxImagePixels = 1000000;
  importer.m_limits.m_dSeconds = 5.0;
  std::unique_ptr<CDV_VrimObject> group(
      importer.ImportFromMemory(Document(std::string(reinterpret_cast<const char*>(data), size)), 0, 0));
  return 0;
}
