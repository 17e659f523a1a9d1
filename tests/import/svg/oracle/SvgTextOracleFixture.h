// What the Inkscape comparisons of SVG text share: a document of the given size around a body,
// and a fixture that imports at the program's default resolution with texts laid out as the
// program lays them, and draws an import filled, as the mat fills it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"
#include "import/svg/SvgTextLayoutScope.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "support/TestSupport.h"
#include "support/oracle/OracleCompare.h"

namespace vrimoracle {

inline std::string SvgTextDocument(int width, int height, const std::string& body)
{
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
         "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
         std::to_string(width) + "\" height=\"" + std::to_string(height) + "\">\n" + body + "\n</svg>\n";
}

template <class File>
class SvgTextOracleFixture : public testing::TestWithParam<File>
{
protected:
  // The program's default resolution.
  SvgTextLayoutScope m_layout{static_cast<double>(CDV_VrimApplicationSettings().GetSvgDpi())};

  // The import of the SVG text drawn filled at `pixelsPerInch` into a picture of the given size.
  SDV_OracleRaster ImportedPicture(const std::string& svg, const std::string& name, double pixelsPerInch, int64_t width,
                                   int64_t height)
  {
    const std::string file = m_dir.File(name + ".svg");
    EXPECT_TRUE(vrimtest::WriteBytes(file, svg));
    CDV_VrimObjectImporterSvg importer;
    std::unique_ptr<CDV_VrimObject> imported(importer.ImportFile(CDV_Path(file), kDV_SvgImportKeepPosition));
    EXPECT_NE(imported, nullptr) << name;
    SDV_OracleView view;
    view.pixelsPerInch = pixelsPerInch;
    return imported ? DrawObjectPicture(imported.get(), EDV_OraclePicture::kFill, view, width, height)
                    : SDV_OracleRaster();
  }

  vrimtest::TempDir m_dir;
};

}  // namespace vrimoracle
