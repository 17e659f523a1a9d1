// A small PDF writer for the tests: numbered objects laid out with a cross-reference table,
// streams plain or deflated, and a one-page document around a content stream.
#pragma once

#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace pdftest {

inline std::string Deflate(const std::string& data)
{
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(&out[0]), &size, reinterpret_cast<const Bytef*>(data.data()),
            static_cast<uLong>(data.size()), 9);
  out.resize(size);
  return out;
}

// The bytes in ASCII85, ended by "~>".
inline std::string Ascii85(const std::string& bytes)
{
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 4)
  {
    uint32_t value = 0;
    const size_t n = bytes.size() - i < 4 ? bytes.size() - i : 4;
    for (size_t k = 0; k < 4; ++k)
      value = value * 256 + (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0);
    char digits[5];
    for (int k = 4; k >= 0; --k, value /= 85)
      digits[k] = static_cast<char>(value % 85 + 33);
    out.append(digits, n + 1);
  }
  return out + "~>";
}

class Writer
{
public:
  // Object n holds `body` (a dictionary, array, number ...).
  void Object(int n, const std::string& body) { m_objects[n] = body; }
  // Object n is a stream: `dictionary` without its closing ">>" gets /Length added.
  void Stream(int n, const std::string& dictionaryHead, const std::string& data, bool deflate = false)
  {
    const std::string bytes = deflate ? Deflate(data) : data;
    std::string dict = dictionaryHead + (deflate ? " /Filter /FlateDecode" : "") + " /Length " +
                       std::to_string(bytes.size()) + " >>";
    m_objects[n] = dict + "\nstream\n" + bytes + "\nendstream";
  }
  // More entries of the trailer dictionary (an /Encrypt and /ID, say).
  void Trailer(const std::string& entries) { m_strTrailer = entries; }
  // The file, object 1 being the catalog.
  std::string Build(const std::string& prefix = "") const
  {
    std::string out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::map<int, size_t> offsets;
    int last = 0;
    for (const auto& [n, body] : m_objects)
    {
      offsets[n] = out.size();
      out += std::to_string(n) + " 0 obj\n" + body + "\nendobj\n";
      last = n;
    }
    const size_t xref = out.size();
    out += "xref\n0 " + std::to_string(last + 1) + "\n0000000000 65535 f \n";
    for (int n = 1; n <= last; ++n)
    {
      char line[32];
      if (offsets.count(n))
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offsets[n]);
      else
        std::snprintf(line, sizeof line, "0000000000 65535 f \n");
      out += line;
    }
    out += "trailer\n<< /Size " + std::to_string(last + 1) + " /Root 1 0 R" +
           (m_strTrailer.empty() ? "" : " " + m_strTrailer) + " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return prefix + out;
  }

private:
  std::map<int, std::string> m_objects;
  std::string m_strTrailer;
};

// A one-page document: catalog 1, pages 2, page 3, contents 4; `resources` is the page's
// Resources dictionary, `extra` more page keys; further objects from 5 on are the caller's.
inline Writer OnePage(const std::string& content, const std::string& resources = "<< >>",
                      const std::string& mediaBox = "[0 0 200 100]", const std::string& extra = "",
                      bool deflate = false)
{
  Writer w;
  w.Object(1, "<< /Type /Catalog /Pages 2 0 R >>");
  w.Object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  w.Object(3, "<< /Type /Page /Parent 2 0 R /MediaBox " + mediaBox + " /Resources " + resources +
                  " /Contents 4 0 R " + extra + " >>");
  w.Stream(4, "<<", content, deflate);
  return w;
}

// The cell of a grid that an imported object stands in, counted along its rows from the top
// left: the import's left edge and top are the grid's (design units, 96 an inch, y downward),
// the cells `pitch` points apart, `columns` a row.
inline int GridCell(double minX, double maxY, double importMinX, double importMaxY, int columns, double pitch)
{
  const int column = static_cast<int>(std::lround((minX - importMinX) * 0.75 / pitch));
  const int row = static_cast<int>(std::lround((importMaxY - maxY) * 0.75 / pitch));
  return row * columns + column;
}

}  // namespace pdftest

#include <podofo/podofo.h>

#include <memory>

namespace pdftest {

// A document loaded from the writer's bytes (the bytes are kept with it).
struct Loaded
{
  explicit Loaded(const Writer& w) : bytes(w.Build())
  {
    document.LoadFromBuffer(bytes.data(), static_cast<long>(bytes.size()));
  }
  PoDoFo::PdfObject* Object(int n) { return document.GetObjects().GetObject(PoDoFo::PdfReference(n, 0)); }
  PoDoFo::PdfVecObjects* Objects() { return &document.GetObjects(); }

  std::string bytes;
  PoDoFo::PdfMemDocument document;
};

// A writer holding only the given objects (a catalog at 1 with no pages).
inline Writer Objects(const std::map<int, std::string>& objects)
{
  Writer w;
  w.Object(1, "<< /Type /Catalog >>");
  for (const auto& [n, body] : objects)
    w.Object(n, body);
  return w;
}

}  // namespace pdftest
