// The SVG importer over text from outside: flags from the first byte, a one-font stand-in for
// text runs.
#include <cstddef>
#include <cstdint>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"

#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size == 0)
    return 0;
  static const bool installed = [] {
    SetSvgTextRunBuilder([](const char* utf8, const SDV_SvgFontFace&, double fontSize) -> CDV_VrimObject* {
      CDV_VrimObject* shape = CDV_VrimObjectShape::Create();
      shape->GetOwnPathList().MoveTo(2, 0, 0);
      shape->GetOwnPathList().LineTo(static_cast<double>(std::strlen(utf8)), fontSize);
      shape->GetOwnPathList().EndSubpath(0);
      return shape;
    });
    return true;
  }();
  (void)installed;
  static const uint64_t kFlags[] = {0x08, 0x20, 0x40, 0x200, 0x400, 0x2000};
  uint64_t flags = 0;
  for (int i = 0; i < 6; ++i)
    if (data[0] & (1u << i))
      flags |= kFlags[i];
  CDV_VrimObjectImporterSvg importer;
  std::unique_ptr<CDV_VrimObject> result(
      importer.ImportFromMemory(reinterpret_cast<const char*>(data + 1), size - 1, flags));
  std::unique_ptr<CDV_VrimObject> marks(importer.GetRegMarks());
  return 0;
}
