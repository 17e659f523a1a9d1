// Design files written the way Import Shapes writes them: an SVG file becomes an item of the
// publish collection and is written into a library folder as a design of the program. The
// fixture gives the publish items the vector import and the object copy the application gives
// them at start-up.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "import/CDV_VrimObjectImporter.h"
#include "import/svg/CDV_SvgImporterSetup.h"
#include "library/CDV_VrimPublishDataItems.h"
#include "online/CDV_VrimPublishItem.h"
#include "online/CDV_VrimPublishObjectPreview.h"
#include "support/TestSupport.h"

namespace importedshapes {

// A red rose, 100 mm square, that fills the whole width and the middle half of the height.
inline const char kRose[] =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100mm\" height=\"100mm\" viewBox=\"0 0 100 100\">"
    "<path d=\"M10 50 Q50 0 90 50 Q50 100 10 50 Z\" fill=\"#c03\"/></svg>";
// Its fill as 0xRRGGBB.
inline constexpr uint32_t kRoseRed = 0xCC0033;

inline CDV_VrimObject* ImportVector(const CDV_Path& path)
{
  const char* kind = PublishVectorImporterKind(path);
  if (!*kind)
    return nullptr;
  int64_t error = 0;
  return RunObjectImporter(kind, path, 0, 0, error);
}

inline CDV_VrimObject* CopyObject(CDV_VrimObject* object)
{
  CDV_VrimObject* copy = object ? object->Clone(1, 0xFFFF) : nullptr;
  static const double kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  if (copy)
    copy->Transform(kIdentity, 0);
  return copy;
}

class ImportedShapes : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InstallSvgImporter();
    m_saved = GetPublishHooks();
    CDV_VrimPublishHooks hooks = m_saved;
    hooks.importVector = &ImportVector;
    hooks.copyObject = &CopyObject;
    SetPublishHooks(hooks);
  }
  void TearDown() override { SetPublishHooks(m_saved); }

  // Writes `svg` as "<title>.svg" in `dir` and imports it into `folder` under the category
  // "Flowers"; the written file's path, empty on failure.
  static std::string ImportShape(const vrimtest::TempDir& dir, const std::string& title, const char* svg,
                                 const std::string& folder)
  {
    const std::string source = dir.File(title + ".svg");
    if (!vrimtest::WriteBytes(source, svg))
      return "";
    CDV_VrimPublishDataItems items;
    const int64_t index = items.MakeItemFromFile(source);
    if (index < 0)
      return "";
    items.SelectItems({index});
    items.SetCategory("Flowers");
    int64_t problem = 0;
    if (!items.Write(folder, 16, {}, nullptr, problem))
      return "";
    return items.GetTargetFile(index, folder);
  }

  CDV_VrimPublishHooks m_saved;
};

}  // namespace importedshapes
