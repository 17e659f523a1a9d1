// The PDF importer over a whole document from outside: loaded from memory, its first page
// imported with low limits (use -dict=fuzz/pdf.dict).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "document/objects/CDV_VrimObject.h"
#include "import/pdf/CDV_VrimObjectImporterPdf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  CDV_VrimObjectImporterPdf importer;
  importer.m_limits.m_nMaxStreamBytes = 4u << 20;
  importer.m_limits.m_nMaxPageBytes = 16u << 20;
  importer.m_limits.m_nMaxOperators = 100000;
  importer.m_limits.m_nMaxImagePixels = 1000000;
  importer.m_limits.m_dSeconds = 5.0;
  std::unique_ptr<CDV_VrimObject> group(
      importer.ImportFromMemory(std::string(reinterpret_cast<const char*>(data), size), 0, 0));
  return 0;
}
