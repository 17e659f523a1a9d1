// A stroke of a PostScript program keeps its line width in the object, in the document's units
// (96 per inch), as the page shows it: through the matrix in force when the path is stroked.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/objects/CDV_VrimObject.h"
#include "import/ps/CDV_VrimObjectImporterPs.h"
#include "support/TestSupport.h"

namespace ps_stroke_width_test {

namespace {

// The width of the first stroked object of the program's import.
double ImportedWidth(const std::string& program)
{
  vrimtest::TempDir dir;
  const std::string file = dir.File("lines.eps");
  EXPECT_TRUE(vrimtest::WriteBytes(
      file, "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 300 300\n%%EndComments\n" + program + "\nshowpage\n"));
  CDV_VrimObjectImporterPs importer;
  std::unique_ptr<CDV_VrimObject> group(importer.ImportFile(CDV_Path(file), 0));
  if (!group)
    return -1.0;
  std::vector<CDV_VrimObject*> pending{group.get()};
  while (!pending.empty())
  {
    CDV_VrimObject* object = pending.back();
    pending.pop_back();
    int stroked = 0;
    object->GetStrokeType(stroked);
    if (object->GetChildCount() == 0 && stroked == 1)
    {
      double width = 0.0;
      object->GetStrokeWidth(width);
      return width;
    }
    for (int64_t i = object->GetChildCount() - 1; i >= 0; --i)
      pending.push_back(object->GetChild(i));
  }
  return -1.0;
}

constexpr double kPoint = 96.0 / 72.0;  // document units per point

}  // namespace

TEST(PsStrokeWidth, TheLineWidthComesThroughTheMatrixInForce)
{
  struct Case
  {
    const char* what;
    const char* program;
    double width;
  };
  const Case cases[] = {
      {"points", "10 10 moveto 200 10 lineto 6 setlinewidth stroke", 6 * kPoint},
      {"a millimetre frame", "72 25.4 div dup scale 5 5 moveto 80 5 lineto 2 setlinewidth stroke", 2 * 96.0 / 25.4},
      {"scaled after the path", "10 10 moveto 100 10 lineto 3 3 scale 1.5 setlinewidth stroke", 4.5 * kPoint},
      {"a turned and scaled matrix",
       "100 100 translate 30 rotate 2 2 scale 0 0 moveto 50 0 lineto 1 setlinewidth stroke", 2 * kPoint},
      {"the default of one point", "10 10 moveto 200 10 lineto stroke", 1 * kPoint},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(ImportedWidth(c.program), c.width, 1e-9);
  }
}

}  // namespace ps_stroke_width_test
