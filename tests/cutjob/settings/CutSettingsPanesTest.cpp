// The general pane's own behaviour inside the cut settings window: the test cut of the family
// whose runner cuts it and the held buttons while the connection test runs. (A brand's own
// variants are in the brands' tests.)
#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>

#include <memory>
#include <string>

#include "CutWindowTestSupport.h"
#include "cutjob/settings/CDV_VrimCutSettings2Pane_General4.h"
#include "support/ScopedFamilyTraits.h"

namespace cut_settings_panes_test {

using namespace cuttest;

namespace {

constexpr uint64_t kWordASubModel = 0x1;
constexpr uint64_t kWordATestCut = 0x100000;

// A window whose general pane is the variant, shown from the variant's layout.
template <class Pane>
class VariantWindow : public CDV_VrimCutSettings2Dialog
{
public:
  using CDV_VrimCutSettings2Dialog::CDV_VrimCutSettings2Dialog;
  CDV_VrimCutSettings2Pane_General4* CreateGeneralPane() override
  {
    return new Pane(this, GetDocument(), GetDevice());
  }
  bool CreateGeneralPaneView() override
  {
    return GetGeneralPane()->CreateChildFromNib(GetAppInstance(), m_pView, kVrimCutPaneContainerTag, nullptr, this,
                                                kVrimCutPaneGeneralId, false);
  }
  const char* m_pView = kVrimCutPaneGeneralClass;
};

using CutSettingsPanes = CutWindowFixture;

TEST_F(CutSettingsPanes, TestCutOfTheRunnersFamilyEndsTheWindow)
{
  // A brand's family whose record ends the cut window for the test cut (registered at start-up;
  // here under a code of the test's own).
  const vrimtest::ScopedFamilyTraits registered(vrimtest::kTestFamilyCode, {.m_bTestCutEndsCutWindow = true});
  m_Cutter.m_nCompanyId = vrimtest::kTestFamilyCode;
  m_Cutter.m_Settings.m_nCapabilities = kWordATestCut;
  auto window = MakeWindow(m_Cutter);
  const int64_t code = Run(*window, [] { Button("bTct")->click(); });
  EXPECT_EQ(Code(code), "bTct");
}

TEST_F(CutSettingsPanes, RunningConnectionTestHoldsTheButtonsThatEndTheWindow)
{
  auto window = MakeWindow(m_Cutter);
  bool cutWhileHeld = true, cancelWhileHeld = true, openAfterClose = false, cutAfter = false;
  const int64_t code = Run(*window, [&] {
    window->GetGeneralPane()->OnTestConnectionRunning(true);
    cutWhileHeld = Button("bCut")->isEnabled();
    cancelWhileHeld = Button("not!")->isEnabled();
    // Neither the close button nor a late Cancel ends the window while the test runs.
    uitest::ModalWindow()->close();
    window->OnCommand(kDV_EndCancel, nullptr);
    openAfterClose = GetInnermostModalController() != nullptr && !window->IsEnded();
    window->GetGeneralPane()->OnTestConnectionRunning(false);
    cutAfter = Button("bCut")->isEnabled();
    Button("not!")->click();
  });
  EXPECT_FALSE(cutWhileHeld);
  EXPECT_FALSE(cancelWhileHeld);
  EXPECT_TRUE(openAfterClose);
  EXPECT_TRUE(cutAfter);
  EXPECT_EQ(Code(code), "not!");
}

}  // namespace

namespace {

// A window that records the area test's question and answers it.
class AreaTestWindow : public CDV_VrimCutSettings2Dialog
{
public:
  using CDV_VrimCutSettings2Dialog::CDV_VrimCutSettings2Dialog;
  int64_t AskAreaTest(const char* unit, double width, double height) override
  {
    m_strUnit = unit;
    m_dWidth = width;
    m_dHeight = height;
    return kDV_EndCancel;
  }
  std::string m_strUnit;
  double m_dWidth = 0.0, m_dHeight = 0.0;
};

TEST_F(CutSettingsPanes, AreaTestAsksInTheDocumentsUnit)
{
  struct Case
  {
    int32_t units;
    const char* unit;
    double size;
  };
  m_Cutter.m_Settings.m_nCapabilitiesEx = 0x800;
  for (const Case& c : {Case{kVrimUnitsInches, "inch", 1.0}, Case{kVrimUnitsMillimetres, "mm", 25.4},
                        Case{kVrimUnitsCentimetres, "cm", 2.54}})
  {
    m_Workspace.m_Document.m_nMatUnits = c.units;
    auto window = MakeWindow<AreaTestWindow>(m_Cutter);
    bool shown = false;
    Run(*window, [&] {
      shown = !Button("bArT")->isHidden();
      Button("bArT")->click();
      Button("not!")->click();
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(window->m_strUnit, c.unit);
    EXPECT_DOUBLE_EQ(window->m_dWidth, c.size);
    EXPECT_DOUBLE_EQ(window->m_dHeight, c.size);
  }
}

}  // namespace

namespace {

TEST_F(CutSettingsPanes, PreviewLeavesOutWhatTheBladeDoesNotCut)
{
  auto* drawn = vrimtest::NewRect(3, 1, 1, 1);
  drawn->m_nCutDrawType = 1;  // drawn with a pen
  m_Workspace.m_Document.GetCurrentPage()->AddObject(drawn, 0, nullptr);
  for (bool prompt : {false, true})
  {
    m_Cutter.m_Settings.m_ToolData.GetActiveTool(0)->m_bBladePrompt = prompt;
    auto window = MakeWindow(m_Cutter);
    size_t shown = 0;
    Run(*window, [&] {
      shown = window->GetPreviewData()->GetObjects().size();
      Button("not!")->click();
    });
    // The blade alone leaves the drawn square out; asking for the pen shows both.
    EXPECT_EQ(shown, prompt ? 2u : 1u) << prompt;
  }
}

}  // namespace

}  // namespace cut_settings_panes_test
