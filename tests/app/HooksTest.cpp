#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "AppLaunchFixture.h"
#include "app/internal/CDV_VrimHookGlue.h"
#include "brands/cotek/machine/CDV_VrimDeviceCotek.h"
#include "cutters/CDV_VrimCutter.h"
#include "devices/gpgl/CDV_VrimDeviceGraphtec.h"
#include "brands/silhouette/machine/CDV_VrimDeviceSilhouetteCameo.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "foundation/CDV_Path.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimJurn.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "support/DeviceClassNames.h"
#include "support/TestSupport.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImagePng.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "workspace/tools/CDV_VrimToolUI.h"
#include "workspace/tools/CDV_VrimToolUI_Text.h"

// Every hook field the libraries declare, and whether it is empty (made from the hook headers at
// build time: scripts/list_hook_fields.py).
std::vector<std::pair<std::string, bool>> ListHookFields();
// Every setter seam (Set*Factory, Set*Hook, Set*Hooks, Install*) the libraries declare, and whether
// the program's start-up calls it (made from the sources by the same script).
std::vector<std::pair<std::string, bool>> ListSetterSeams();

namespace hooks_test {

namespace {

// The hooks the running program leaves empty, each with why it does without.
const std::map<std::string, std::string>& LeftEmpty()
{
  const std::string part = "the version-6 element reader and writer handle every attribute and child of this "
                           "element themselves: the class adds none";
  const std::string sax = "set by each SVG parse for its own callbacks, not at start-up";
  static const std::map<std::string, std::string> s_empty = {
      {"JurnObjectHooks.text.writeAttributes", part},
      {"JurnObjectHooks.text.writeChildren", part},
      {"JurnObjectHooks.text.readAttributes", part},
      {"JurnObjectHooks.text.readChild", part},
      {"JurnObjectHooks.glyph.writeAttributes", part},
      {"JurnObjectHooks.glyph.writeChildren", part},
      {"JurnObjectHooks.glyph.readAttributes", part},
      {"JurnObjectHooks.glyph.readChild", part},
      {"JurnObjectHooks.image.writeAttributes", part},
      {"JurnObjectHooks.image.writeChildren", part},
      {"JurnObjectHooks.image.readAttributes", part},
      {"JurnObjectHooks.image.readChild", part},
      {"JurnObjectHooks.image.finishRead", part},
      {"SvgSaxHooks.m_pStartElement", sax},
      {"SvgSaxHooks.m_pEndElement", sax},
      {"SvgSaxHooks.m_pCharacterData", sax},
      {"SvgSaxHooks.m_pNewCdataStyleSheet", sax},
      {"SvgSaxHooks.m_pNewElementStyleSheet", sax},
  };
  return s_empty;
}

// The names, one an indented line each.
std::string Lines(const std::vector<std::string>& names)
{
  std::string text;
  for (const std::string& name : names)
    text += "\n  " + name;
  return text;
}

// The setter seams the program's start-up does not call, each with why it does without: the
// default it has without a call, or who fills it.
const std::map<std::string, std::string>& LeftUnset()
{
  static const std::map<std::string, std::string> s_unset = {
      {"InstallOverrideResourceModule",
       "optional: a folder of the user's own window layouts; without one every layout comes from the "
       "resources folder"},
      {"SetDnsServiceDiscoveryFactory", "working default: without a factory the avahi client browses"},
      {"SetExporterFactory", "working default: without a factory the built-in SVG, PDF, FCM and EPS exporters write"},
      {"SetLibraryFolderNameHook", "working default: without a hook the folder name window runs modally"},
      {"SetLibraryImportShapesHook", "working default: without a hook the import shapes window runs modally"},
      {"SetPageSetupPeerFactory", "working default: without a factory the program's page set-up panel is made"},
      {"SetPrintDialogPeerFactory", "working default: without a factory the program's print panel is made"},
      {"SetSvgSaxHooks", "working default: without hooks the plain style sheets; each SVG parse sets its own"},
      {"SetWorkspaceJobWorkerHook",
       "working default: without a hook a save, import or picture read runs straight on; tests hold the worker "
       "with it at a known point"},
  };
  return s_unset;
}

// Every setter seam is called by the program's start-up, or stands in the list with its reason;
// the list names only seams that are declared and still not called.
TEST(HooksTest, EverySetterSeamTheLibrariesDeclareIsCalledAtStartUp)
{
  std::vector<std::string> unset, calledThoughListed;
  std::map<std::string, bool> declared;
  for (const auto& [name, called] : ListSetterSeams())
  {
    declared[name] = called;
    const bool listed = LeftUnset().count(name) != 0;
    if (!called && !listed)
      unset.push_back(name);
    if (called && listed)
      calledThoughListed.push_back(name);
  }
  EXPECT_GT(declared.size(), 100u);
  // Seams the shell calls, and seams that the set-up functions the shell calls call in turn (the
  // trace hooks, the PostScript operators, the toolkit's file panels) are all found called.
  for (const char* name : {"SetWorkspaceShellHooks", "InstallAutoSave", "SetBitmapTraceHook",
                           "InstallPostscriptDeviceOperators", "SetFilePanelFactory"})
    EXPECT_TRUE(declared.count(name) != 0 && declared[name]) << name;
  EXPECT_TRUE(unset.empty()) << "not called at start-up:" << Lines(unset);
  EXPECT_TRUE(calledThoughListed.empty()) << "called at start-up, yet listed:" << Lines(calledThoughListed);
  for (const auto& [name, reason] : LeftUnset())
  {
    EXPECT_EQ(declared.count(name), 1u) << name;
    EXPECT_FALSE(reason.empty()) << name;
  }
}

// The real start-up wiring ran in main(), and the program was launched (some hooks are filled by
// the main window): every hook is filled but those the list names.
class LaunchedHooks : public apptest::LaunchFixture
{
};

TEST_F(LaunchedHooks, EveryHookTheLibrariesDeclareIsFilled)
{
  Launch();
  ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
  std::vector<std::string> empty, filledThoughListed;
  size_t checked = 0;
  for (const auto& [name, isEmpty] : ListHookFields())
  {
    ++checked;
    const bool listed = LeftEmpty().count(name) != 0;
    if (isEmpty && !listed)
      empty.push_back(name);
    if (!isEmpty && listed)
      filledThoughListed.push_back(name);
  }
  EXPECT_GT(checked, 250u);
  EXPECT_TRUE(empty.empty()) << "empty after start-up:" << Lines(empty);
  // The list names only hooks that are still empty: a change that fills one takes it off.
  EXPECT_TRUE(filledThoughListed.empty()) << "filled, yet listed as empty:" << Lines(filledThoughListed);
  // Every name of the list is a hook the libraries still declare, with its reason.
  std::set<std::string> declared;
  for (const auto& field : ListHookFields())
    declared.insert(field.first);
  for (const auto& [name, reason] : LeftEmpty())
  {
    EXPECT_EQ(declared.count(name), 1u) << name;
    EXPECT_FALSE(reason.empty()) << name;
  }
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

TEST(HooksTest, TheGpglAndProtocolDevicesAreMadeByTheirClassHooks)
{
  std::unique_ptr<CDV_VrimDevice> cameo(CreateDeviceOfClass(EDV_VrimDeviceClass::SilhouetteCameo, nullptr));
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceSilhouetteCameo*>(cameo.get()), nullptr);
  std::unique_ptr<CDV_VrimDevice> silhouette(CreateDeviceOfClass(EDV_VrimDeviceClass::Silhouette, nullptr));
  ASSERT_NE(dynamic_cast<CDV_VrimDeviceSilhouette*>(silhouette.get()), nullptr);
  EXPECT_EQ(dynamic_cast<CDV_VrimDeviceSilhouetteCameo*>(silhouette.get()), nullptr);
  std::unique_ptr<CDV_VrimDevice> graphtec(CreateDeviceOfClass(EDV_VrimDeviceClass::Graphtec, nullptr));
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceGraphtec*>(graphtec.get()), nullptr);
  std::unique_ptr<CDV_VrimDevice> cotek(CreateDeviceOfClass(EDV_VrimDeviceClass::Cotek, nullptr));
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceCotek*>(cotek.get()), nullptr);
}

// A family whose device the test makes through the hooks.
class DeviceFamily : public CDV_VrimCutter
{
public:
  int GetOriginCorner() override { return 3; }
  CDV_VrimDevice* CreateDevice() override { return nullptr; }
  CDV_VrimCutterSettings* GetCurrentSettings() override { return nullptr; }
};

// Start-up fills the hook of every device class the catalogue names, each with a device of the
// class its constant names.
TEST(HooksTest, EveryDeviceClassHookMakesADeviceOfItsClass)
{
  DeviceFamily cutter;
  for (const auto& [deviceClass, name] : vrimtest::kDeviceClassNames)
  {
    ASSERT_TRUE(HasDeviceClass(deviceClass)) << name;
    std::unique_ptr<CDV_VrimDevice> device(CreateDeviceOfClass(deviceClass, &cutter));
    ASSERT_NE(device, nullptr) << name;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> made(abi::__cxa_demangle(typeid(*device).name(), nullptr, nullptr, &status),
                                                std::free);
    ASSERT_EQ(status, 0) << name;
    EXPECT_STREQ(made.get(), name);
    EXPECT_EQ(device->m_pCutter, &cutter) << name;
  }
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
