// The cut windows of the cutter families: the family table of the cut-window factory, the
// general pane each family window hosts, and the Silhouette window's calibrate button.
#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>

#include <memory>
#include <string>
#include <typeinfo>

#include "CutWindowTestSupport.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/settings/internal/CDV_VrimCutFamily2Dialogs.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane_General4_Ecraft.h"
#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane_General4_KnkForce.h"
#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane_General4_KnkOrbit.h"
#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane_General_Silhouette4.h"
#include "cutjob/devicedialogs/CDV_VrimDeviceDialogsSetup.h"
#include "support/CutWindowClassNames.h"
#include "support/TypeName.h"

namespace family_cut_dialogs_test {

using namespace cuttest;

namespace {

using Expect = EDV_VrimCutWindow;

bool IsOfKind(CDV_VrimCutSettings2Dialog* dialog, Expect kind)
{
  const char* name = vrimtest::CutWindowClassName(kind);
  if (dialog == nullptr || name == nullptr)
    return dialog == nullptr && name == nullptr;
  return vrimtest::TypeName(typeid(*dialog)) == name;
}

}  // namespace

TEST(FamilyCutDialogTable, FamilyCodesChooseTheWindowClass)
{
  const struct
  {
    int32_t family;
    Expect kind;
  } cases[] = {
      {27, Expect::None},        {29, Expect::None},        {40, Expect::None},
      {41, Expect::None},        {47, Expect::None},        {106, Expect::None},
      {118, Expect::None},       {119, Expect::None},       {120, Expect::None},
      {143, Expect::None},       {0, Expect::None},         {kVrimFamilyLastCode + 1, Expect::None},
      {-1, Expect::None},        {-107, Expect::None},      {141, Expect::Settings},
      {1, Expect::Settings},     {147, Expect::Settings},   {64, Expect::Settings},
      {33, Expect::Ecraft},      {42, Expect::Roland},      {100, Expect::Roland},
      {46, Expect::Graphtec},    {124, Expect::Graphtec},   {65, Expect::KnkForce},
      {66, Expect::KnkOrbit},    {107, Expect::Silhouette}, {111, Expect::Silhouette},
      {115, Expect::Silhouette}, {116, Expect::Settings},
  };
  RecordingRunner runner(nullptr);
  for (const auto& c : cases)
  {
    CDV_VrimCutDialogRequest request;
    request.m_nFamily = c.family;
    request.m_pRunner = &runner;
    std::unique_ptr<CDV_VrimCutSettings2Dialog> dialog(CreateFamilyCutDialog(request));
    EXPECT_TRUE(IsOfKind(dialog.get(), c.kind)) << c.family;
    if (dialog)
    {
      EXPECT_EQ(dialog->GetCutRunner(), &runner) << c.family;
    }
  }
}

class FamilyCutWindow : public CutWindowFixture
{
};

TEST_F(FamilyCutWindow, SilhouetteCalibrateEndsTheWindowWithItsCode)
{
  auto window = MakeWindow<CDV_VrimCutSilhouette2Dialog>(m_Cutter);
  bool shown = false;
  const int64_t code = Run(*window, [&] {
    shown = !Button("bCal")->isHidden();
    Button("bCal")->click();
  });
  EXPECT_TRUE(shown);
  EXPECT_EQ(Code(code), "bCal");
  EXPECT_NE(dynamic_cast<CDV_VrimCutSettings2Pane_General_Silhouette4*>(window->GetGeneralPane()), nullptr);
  // Unknown codes stay unhandled; the plain window's codes keep their handling.
  int64_t result = 0;
  EXPECT_EQ(window->OnCommand(DV_FourCC("xyzw"), &result), 0);
}

TEST_F(FamilyCutWindow, FamilyWindowsHostTheirGeneralPanes)
{
  struct Case
  {
    const char* name;
    std::function<std::unique_ptr<CDV_VrimCutSettings2Dialog>()> make;
    std::function<bool(CDV_Dialog*)> isPane;
    const char* listTag;  // a list of the family pane, its entry count and first entry
    int entries;
    const char* first;
  };
  const Case cases[] = {
      {"ecraft", [&] { return std::unique_ptr<CDV_VrimCutSettings2Dialog>(MakeWindow<CDV_VrimCutEcraft2Dialog>(m_Cutter)); },
       [](CDV_Dialog* p) { return dynamic_cast<CDV_VrimCutSettings2Pane_General4_Ecraft*>(p) != nullptr; }, "mCdm", 3, "Normal"},
      {"orbit", [&] { return std::unique_ptr<CDV_VrimCutSettings2Dialog>(MakeWindow<CDV_VrimCutKnkOrbit2Dialog>(m_Cutter)); },
       [](CDV_Dialog* p) { return dynamic_cast<CDV_VrimCutSettings2Pane_General4_KnkOrbit*>(p) != nullptr; }, "mOrb", 3, "None"},
      {"force", [&] { return std::unique_ptr<CDV_VrimCutSettings2Dialog>(MakeWindow<CDV_VrimCutKnkForce2Dialog>(m_Cutter)); },
       [](CDV_Dialog* p) { return dynamic_cast<CDV_VrimCutSettings2Pane_General4_KnkForce*>(p) != nullptr; }, nullptr, 0, nullptr},
  };
  for (const Case& c : cases)
  {
    auto window = c.make();
    int entries = -1;
    std::string controller, first;
    const int64_t code = Run(*window, [&] {
      if (CDV_Dialog* pane = window->GetGeneralPane())
        if (CDVNS_ControllerBase* native = pane->GetNativeControllerOf())
          controller = native->GetClassName().toStdString();
      if (c.listTag != nullptr)
        if (auto* list = qobject_cast<QComboBox*>(Tagged(c.listTag)))
        {
          entries = list->count();
          first = list->itemText(0).toStdString();
        }
      Button("not!")->click();
    });
    EXPECT_EQ(Code(code), "not!") << c.name;
    EXPECT_TRUE(c.isPane(window->GetGeneralPane())) << c.name;
    if (c.listTag != nullptr)
    {
      EXPECT_EQ(entries, c.entries) << c.name;
      EXPECT_EQ(first, c.first) << c.name;
    }
    EXPECT_NE(controller.find("CDVNS_VrimCutSettingsPane_GeneralViewController_"), std::string::npos) << c.name;
  }
}

TEST_F(FamilyCutWindow, ToolButtonsOpenTheirDeviceWindowsAndTheCutGoesOn)
{
  ASSERT_TRUE(InstallCutDeviceDialogs());
  const struct
  {
    int32_t family;
    uint64_t wordA;
    const char* button;
    const char* window;
  } cases[] = {
      {65, 0, "bTlr", "CDVNS_VrimHpglReplaceToolWindowController"},
      {64, 0x20000000, "bOrg", "CDVNS_VrimHpglSetOriginWindowController"},
  };
  for (const auto& c : cases)
  {
    m_Cutter.m_nCompanyId = c.family;
    m_Cutter.m_Settings.m_nCapabilities = c.wordA;
    RecordingRunner runner(&m_Workspace);
    runner.m_bPassOn = true;
    bool toolWindow = false;
    const std::string button = c.button, window = c.window;
    WhenShown(kVrimCutSettingsWindowClass, [&, button, window] {
      WhenShown(window.c_str(), [&] {
        toolWindow = true;
        // After the tool window the cut goes on with a fresh cut window.
        WhenShown(kVrimCutSettingsWindowClass, [] { Button("not!")->click(); });
        Button("not!")->click();
      });
      Button(button.c_str())->click();
    });
    runner.StartCutCommand(&m_Cutter, 0);
    EXPECT_TRUE(toolWindow) << c.button;
    std::vector<std::string> codes;
    for (int64_t code : runner.m_vCodes)
      codes.push_back(Code(code));
    EXPECT_EQ(codes, (std::vector<std::string>{c.button, "not!"})) << c.button;
  }
}

}  // namespace family_cut_dialogs_test
