// The PDF writer reads the frame header of every JPEG it embeds (size, components, Adobe
// marker); the pictures come from project files and imported photos. The PDF goes to a private
// temporary folder that is removed when the run ends.
#include <string>

#include "FuzzInputFile.h"
#include "export/CDV_VrimPdfDocument.h"
#include "foundation/CDV_Path.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string& folder = UsePrivateFuzzTempRoot("pdf-jpeg");
  if (folder.empty())
    return 0;
  static const std::string file = folder + "/embed.pdf";
  CDV_VrimPdfDocument pdf;
  if (!pdf.Open(CDV_Path(file)))
    return 0;
  pdf.BeginPage(10, 10);
  std::string name;
  if (pdf.CreateJpegXObject(data, size, name))
  {
    const double m[6] = {1, 0, 0, 1, 0, 0};
    pdf.DrawXObject(name.c_str(), m);
  }
  pdf.Close();
  return 0;
}
