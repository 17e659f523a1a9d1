// The cut outline of a PNG picture: the picture's outline (its transparency) is traced and
// the trace imported as a shape, alone and filled black (a stamp) or grouped with the picture
// to print and cut.
//
// Tracing lives above the importers; the application hands its tracer over at start-up
// (SetImportBitmapTracer), tests hand over theirs. Without a tracer every import answers null.
#pragma once

#include <cstdint>
#include <functional>

#include "import/CDV_VrimObjectImporter.h"

class CDV_Image;
class CDV_TraceOptions;

// Traces a bitmap into an SVG file with the options; 0 when the file was written.
using FDV_ImportBitmapTracer = std::function<int64_t(const CDV_Image& bitmap, const CDV_Path& svgPath,
                                                     const CDV_TraceOptions& options)>;
// Sets the tracer of the importers (an empty one removes it). Call before imports start.
void SetImportBitmapTracer(FDV_ImportBitmapTracer tracer);
const FDV_ImportBitmapTracer& GetImportBitmapTracer();

// ImportFile flag: the picture to print and its outline to cut, as one group.
constexpr uint64_t kDV_PngCutPrintAndCut = 0x1000;
// The name of the trace file inside the import's own temporary folder.
inline constexpr const char* kDV_PngCutTraceFile = "tpng.svg";

class CDV_VrimObjectImporterPngCut : public CDV_VrimObjectImporter
{
public:
  CDV_VrimObjectImporterPngCut();
  ~CDV_VrimObjectImporterPngCut() override;

  // Loads the picture as an image object and traces its outline (a picture without
  // transparency traces its brightness: dark parts are inside). Without 0x1000 the answer is the
  // outline filled and stroked black, named like the picture; with 0x1000 a group named like the
  // picture holding the picture ("Print") and the outline without fill or stroke ("Cut"). Either
  // records `path` as its source. Null when the picture does not load, the trace fails or its
  // file does not import. Each import writes its trace into a fresh folder of its own.
  CDV_VrimObject* ImportFile(const CDV_Path& path, uint64_t flags) override;
};

// The grey 24-bit bitmap a picture is traced from: for a 32-bit picture each pixel becomes
// 255 - alpha, for a 24-bit one its luminance (0.299 R + 0.587 G + 0.114 B, rounded). False for
// other depths or no pixels.
bool MakePngCutTraceBitmap(const CDV_Image& picture, CDV_Image& grey);
