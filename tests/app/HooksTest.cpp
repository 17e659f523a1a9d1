#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/CDV_VrimHookGlue.h"
#include "cutters/CDV_VrimCutter.h"
#include "devices/gpgl/CDV_VrimDeviceGraphtec.h"
#include "devices/gpgl/CDV_VrimDeviceSilhouetteCameo.h"
#include "devices/protocols/CDV_VrimDeviceCotek.h"
#include "document/CDV_VrimObjectImage.h"
#include "foundation/CDV_Path.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimJurn.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "support/TestSupport.h"
#include "trace/image/CDV_Image.h"
#include "trace/image/CDV_ImagePng.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "workspace/CDV_VrimToolUI.h"
#include "workspace/CDV_VrimToolUI_Text.h"

// Every hook field of the libraries below the application, and whether it is empty (generated
// from the hook headers: HookFieldList.cpp).
std::vector<std::pair<std::string, bool>> ListHookFields();

namespace hooks_test {

namespace {

// Hooks whose owner is not part of the program yet. Each later part removes its entries when it
// fills them.
const std::set<std::string>& WaitingForTheirOwner()
{
  static const std::set<std::string> s_waiting = {
    // JurnObjectHooks: single stones and stone path fills, pattern-fill records of the reader and template data sources (online services) are not built yet.
    "JurnObjectHooks.getSingleStone", "JurnObjectHooks.setSingleStone",
    "JurnObjectHooks.getStonePathFill", "JurnObjectHooks.setStonePathFill",
    "JurnObjectHooks.newPatternFill", "JurnObjectHooks.deletePatternFill", "JurnObjectHooks.getPattern",
    "JurnObjectHooks.setPattern",
    // FolderHooks: content folders of the design library are not built yet.
    "FolderHooks.copyExtension",
    // TilingHooks: the chop utility of the object utilities is not built yet (tile pages crop
    // through the job list's crop hook meanwhile).
    "TilingHooks.chopPageToRect",
    // DocumentHooks: fill rebuilding (generators) and tools are not built yet.
    "DocumentHooks.rebuildFills", "DocumentHooks.getTargetContainer",
  };
  return s_waiting;
}

// The real start-up wiring ran in main(): every hook that has an owner is set.
TEST(HooksTest, EveryHookWithAnOwnerIsSet)
{
  std::vector<std::string> empty;
  size_t checked = 0;
  for (const auto& [name, isEmpty] : ListHookFields())
  {
    ++checked;
    if (isEmpty && WaitingForTheirOwner().count(name) == 0)
      empty.push_back(name);
  }
  EXPECT_GT(checked, 100u);
  EXPECT_EQ(empty, std::vector<std::string>{});
  // The waiting list names only hooks that are still empty: a part that fills one takes it off.
  std::vector<std::string> filledWhileWaiting;
  for (const auto& [name, isEmpty] : ListHookFields())
    if (!isEmpty && WaitingForTheirOwner().count(name) != 0)
      filledWhileWaiting.push_back(name);
  EXPECT_EQ(filledWhileWaiting, std::vector<std::string>{});
  for (const char* filled : {"DocumentHooks.cloneObject", "JurnObjectHooks.getImage", "JurnObjectHooks.setImage",
                             "JurnObjectHooks.loadImage", "JurnObjectHooks.newObjectForElement",
                             "JurnObjectHooks.isFontInstalled", "JurnObjectHooks.defaultFontName",
                             "DocumentHooks.releaseFonts", "DocumentHooks.newFontList", "DocumentHooks.deleteFontList"})
    EXPECT_EQ(WaitingForTheirOwner().count(filled), 0u) << filled;
}

TEST(HooksTest, RegistriesAreFilled)
{
  for (int version : {5, 6, 7})
  {
    CDV_VrimJurn* jurn = MakeJurnVersion(version);
    EXPECT_NE(jurn, nullptr) << version;
    delete jurn;
  }
  CDV_ControllerKind kind;
  for (const char* name : {"CDVNS_VrimObjectMoveWindowController", "CDVNS_VrimWelcomeWindowController",
                           "CDVNS_VrimRecoveredDocsWindowController", "CDVNS_VrimNewProjectWindowController",
                           "CDVNS_VrimTemplateWindowController", "CDVNS_VrimTemplateSectionCsvViewController",
                           "CDVNS_VrimTemplatePreviewSettingsWindowController"})
    EXPECT_TRUE(FindDeclaredControllerClass(name, kind)) << name;
  // The publish and share windows with their pages, made by class name.
  for (const char* name : {"CDVNS_VrimPublishWindowController", "CDVNS_VrimPublishInfoViewController",
                           "CDVNS_VrimPublishImagesViewController", "CDVNS_VrimPublishInstructionsViewController",
                           "CDVNS_VrimPublishExtraNameWindowController", "CDVNS_VrimShareProjectWindowController",
                           "CDVNS_VrimShareProjectInfoViewController", "CDVNS_VrimShareProjectImagesViewController",
                           "CDVNS_VrimShareProjectHelpViewController"})
    EXPECT_TRUE(FindDeclaredControllerClass(name, kind)) << name;
  // The editing tools of the mat: the node tool, the pen and the shape tools.
  for (int32_t tool : {kDV_ToolArrowNode, kDV_ToolDraw, kDV_ToolShapeRect, kDV_ToolShapeCircle, kDV_ToolShapeArrow,
                       kDV_ToolShapeTriangle, kDV_ToolShapeRectRounded, kDV_ToolShapePolygon})
  {
    std::unique_ptr<CDV_VrimToolUI> made = MakeToolOfKind(nullptr, tool);
    ASSERT_NE(made, nullptr) << tool;
    EXPECT_EQ(made->GetKind(), tool);
  }
  std::unique_ptr<CDV_VrimToolUI> text = MakeToolOfKind(nullptr, kDV_ToolText);
  EXPECT_NE(dynamic_cast<CDV_VrimToolUI_Text*>(text.get()), nullptr);
}

TEST(HooksTest, TheGpglAndProtocolDevicesAreMadeByTheirClassNames)
{
  std::unique_ptr<CDV_VrimDevice> cameo(CreateDeviceOfClass("CDV_VrimDeviceSilhouetteCameo", nullptr));
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceSilhouetteCameo*>(cameo.get()), nullptr);
  std::unique_ptr<CDV_VrimDevice> silhouette(CreateDeviceOfClass("CDV_VrimDeviceSilhouette", nullptr));
  ASSERT_NE(dynamic_cast<CDV_VrimDeviceSilhouette*>(silhouette.get()), nullptr);
  EXPECT_EQ(dynamic_cast<CDV_VrimDeviceSilhouetteCameo*>(silhouette.get()), nullptr);
  std::unique_ptr<CDV_VrimDevice> graphtec(CreateDeviceOfClass("CDV_VrimDeviceGraphtec", nullptr));
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceGraphtec*>(graphtec.get()), nullptr);
  std::unique_ptr<CDV_VrimDevice> cotek(CreateDeviceOfClass("CDV_VrimDeviceCotek", nullptr));
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceCotek*>(cotek.get()), nullptr);
}

TEST(HooksTest, AProjectImageBecomesAnImageObject)
{
  CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
  ASSERT_TRUE(hooks.newObjectForElement);
  CDV_VrimObject* object = hooks.newObjectForElement("image");
  auto* image = dynamic_cast<CDV_VrimObjectImage*>(object);
  ASSERT_NE(image, nullptr);
  std::unique_ptr<CDV_VrimObject> glyph(hooks.newObjectForElement("glyph"));
  ASSERT_NE(glyph, nullptr);
  EXPECT_EQ(glyph->m_nKind, kVrimKindGlyph);

  vrimtest::TempDir folder;
  const uint8_t pixels[4 * 6] = {0};
  CDV_ImagePng png;
  ASSERT_TRUE(png.Create32(3, 2, 32, pixels));
  const CDV_Path file(folder.File("pic.png"));
  ASSERT_TRUE(png.SaveFile(file));
  CDV_VrimJurnImageValues values;
  values.width = 3;
  values.height = 2;
  values.dpiX = values.dpiY = 96;
  hooks.setImage(image, values);
  EXPECT_EQ(image->m_nDpiX, 96);
  ASSERT_TRUE(hooks.loadImage(image, values, 3, file));
  CDV_VrimJurnImageValues back;
  hooks.getImage(image, back);
  EXPECT_DOUBLE_EQ(back.width, 3.0);
  EXPECT_DOUBLE_EQ(back.height, 2.0);
  EXPECT_FALSE(back.stored.empty());

  // The embedded bytes of a project.
  size_t length = 0;
  uint8_t* bytes = file.ReadFile(&length);
  ASSERT_NE(bytes, nullptr);
  values.data.assign(bytes, bytes + length);
  delete[] bytes;
  auto* second = dynamic_cast<CDV_VrimObjectImage*>(hooks.newObjectForElement("image"));
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(hooks.loadImage(second, values, 1, CDV_Path()));
  EXPECT_DOUBLE_EQ(second->m_dImageWidth, 3.0);
  delete second;
  delete image;
}

}  // namespace

}  // namespace hooks_test
