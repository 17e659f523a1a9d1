#include "import/pdf/CDV_PdfStreams.h"

#include <podofo/podofo.h>

#include <cmath>
#include <limits>

#include "import/pdf/CDV_PDFParser.h"

using namespace PoDoFo;

namespace {

// Collects decoded bytes and refuses to grow past its cap.
class CappedOutputStream : public PdfOutputStream
{
public:
  CappedOutputStream(std::string& out, uint64_t cap) : m_out(out), m_nCap(cap) {}

  pdf_long Write(const char* buffer, pdf_long length) override
  {
    if (length < 0 || m_out.size() + static_cast<uint64_t>(length) > m_nCap)
    {
      m_bOver = true;
      PODOFO_RAISE_ERROR_INFO(ePdfError_OutOfMemory, "decoded stream too large");
    }
    m_out.append(buffer, static_cast<size_t>(length));
    return length;
  }
  void Close() override {}

  bool m_bOver = false;

private:
  std::string& m_out;
  uint64_t m_nCap;
};

}  // namespace

bool DecodePdfStream(PdfObject* object, std::string& out, uint64_t maxBytes, PdfPageInterpreter* interpreter,
                     bool keepPartial)
{
  out.clear();
  if (!object || !object->HasStream())
    return false;
  uint64_t cap = maxBytes;
  if (interpreter)
  {
    const uint64_t left = interpreter->m_limits.m_nMaxPageBytes > interpreter->m_nDecodedBytes
                              ? interpreter->m_limits.m_nMaxPageBytes - interpreter->m_nDecodedBytes
                              : 0;
    cap = std::min(cap, left);
  }
  CappedOutputStream sink(out, cap);
  bool ok = true;
  try
  {
    object->GetStream()->GetFilteredCopy(&sink);
  }
  catch (const PdfError&)
  {
    ok = false;
  }
  if (interpreter && !interpreter->ChargeDecodedBytes(out.size()))
    ok = false;
  if (!ok && !keepPartial)
    out.clear();
  return ok;
}

bool IsPdfNumber(const PdfVariant& value)
{
  return value.IsNumber() || value.IsReal();
}

double PdfReal(const PdfVariant& value, double fallback)
{
  if (value.IsReal())
  {
    const double d = value.GetReal();
    return std::isfinite(d) ? d : fallback;
  }
  if (value.IsNumber())
    return static_cast<double>(value.GetNumber());
  return fallback;
}

int64_t PdfWhole(const PdfVariant& value, int64_t fallback)
{
  if (value.IsNumber())
    return value.GetNumber();
  if (value.IsReal())
  {
    const double d = value.GetReal();
    if (!std::isfinite(d))
      return fallback;
    if (d <= -9.2e18)
      return std::numeric_limits<int64_t>::min();
    if (d >= 9.2e18)
      return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(std::floor(d));
  }
  return fallback;
}

PdfObject* ResolvePdfObject(PdfObject* object, PdfVecObjects* objects)
{
  if (object && object->IsReference())
    return objects ? objects->GetObject(object->GetReference()) : nullptr;
  return object;
}

PdfObject* PdfDictKey(PdfObject* dictionary, const char* key)
{
  return dictionary && dictionary->IsDictionary() ? dictionary->GetDictionary().GetKey(PdfName(key)) : nullptr;
}
