// A PNG picture dropped on the mat or the library's PNG cut entries: its cut outline is traced
// from the picture's transparency and imported as a shape, alone (first byte even) or grouped
// with the picture to print and cut (odd). The rest is the picture file; the program's own
// tracer and SVG importer run as they do at start-up, writing into a private temporary folder.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzInputFile.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "import/CDV_VrimImporters.h"
#include "import/CDV_VrimObjectImporterPngCut.h"
#include "import/svg/CDV_SvgImporterSetup.h"
#include "trace/CDV_TraceBitmap.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  UsePrivateFuzzTempRoot("pngcut");
  InstallVrimImporters();
  InstallSvgImporter();
  SetImportBitmapTracer([](const CDV_Image& bitmap, const CDV_Path& svgPath, const CDV_TraceOptions& options) {
    CDV_TraceBitmap tracer;
    return tracer.Trace(bitmap, svgPath, options);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 1)
    return 0;
  FuzzInputFile file(data + 1, size - 1);
  if (file.Path().empty())
    return 0;
  CDV_VrimObjectImporterPngCut importer;
  std::unique_ptr<CDV_VrimObject> outline(
      importer.ImportFile(CDV_Path(file.Path()), (data[0] & 1) != 0 ? kDV_PngCutPrintAndCut : 0));
  return 0;
}
