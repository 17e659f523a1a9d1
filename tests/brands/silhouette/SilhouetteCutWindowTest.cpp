// The Silhouette cut window in the cut settings window, offscreen over the shipped layouts: its
// calibrate button, which ends the window with its code, and its general pane, which switches the
// sub-model only for the family with sub-models to choose from; and the window the runner makes
// for the Silhouette families once the brand registered it.
#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>

#include <memory>
#include <string>
#include <typeinfo>

#include "CutWindowTestSupport.h"
#include "brands/silhouette/internal/CDV_VrimCutSettings2Pane_General_Silhouette4.h"
#include "brands/silhouette/CDV_VrimSilhouetteBrand.h"
#include "brands/silhouette/internal/CDV_VrimSilhouetteCutDialog.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "support/ScopedFamilyTraits.h"
#include "support/TypeName.h"

namespace silhouette_cut_window_test {

using namespace cuttest;

namespace {

constexpr uint64_t kWordASubModel = 0x1;

// A window whose general pane is the variant, shown from the variant's layout.
template <class Pane>
class VariantWindow : public CDV_VrimCutSettings2Dialog
{
public:
  using CDV_VrimCutSettings2Dialog::CDV_VrimCutSettings2Dialog;
  CDV_VrimCutSettings2Pane_General4* CreateGeneralPane() override { return new Pane(this, GetDocument(), GetDevice()); }
  bool CreateGeneralPaneView() override
  {
    return GetGeneralPane()->CreateChildFromNib(GetAppInstance(), m_pView, kVrimCutPaneContainerTag, nullptr, this,
                                                kVrimCutPaneGeneralId, false);
  }
  const char* m_pView = kVrimCutPaneGeneralClass;
};

using CutSettingsPanes = CutWindowFixture;
using FamilyCutWindow = CutWindowFixture;

// The class of the dialog ("" for none).
std::string ClassOf(CDV_Dialog* dialog)
{
  return dialog != nullptr ? vrimtest::TypeName(typeid(*dialog)) : std::string();
}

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

TEST_F(CutSettingsPanes, OnlyTheSilhouetteFamilyWithSubModelsSwitchesThem)
{
  m_Cutter.m_vecSubModelNames.push_back(new CDV_String("Model 2"));
  m_Cutter.m_Settings.m_nCapabilities = kWordASubModel;
  for (const auto& [family, expected] : {std::pair<int32_t, int64_t>{108, 0}, {109, 1}})
  {
    m_Cutter.m_nCompanyId = family;
    m_Cutter.SetSubModelIndex(0);
    auto window = MakeWindow<VariantWindow<CDV_VrimCutSettings2Pane_General_Silhouette4>>(m_Cutter);
    int64_t during = -1;
    Run(*window, [&] {
      auto* model = qobject_cast<QComboBox*>(Tagged("mMod"));
      model->setCurrentIndex(1);
      emit model->activated(1);
      during = m_Cutter.GetDeviceModelIndex();
      Button("not!")->click();
    });
    EXPECT_EQ(during, expected) << family;
    EXPECT_EQ(m_Cutter.GetDeviceModelIndex(), 0) << family;  // Cancel went back
  }
}

// The runner's cut window of the Silhouette families is the brand's window only once the brand
// registered it; the plain families keep the common window.
TEST(SilhouetteCutWindows, TheBrandRegistersTheWindowOfItsFamilies)
{
  const std::pair<int32_t, std::string> cases[] = {
      {kVrimFamilySilhouette, "CDV_VrimCutSilhouette2Dialog"},
      {kVrimFamilySilhouetteCameo4, "CDV_VrimCutSilhouette2Dialog"},
      {115, "CDV_VrimCutSilhouette2Dialog"},
      {vrimtest::kTestFamilyCode, "CDV_VrimCutSettings2Dialog"},
  };
  // A plain family's record, which names no window of its own.
  const vrimtest::ScopedFamilyTraits plain(vrimtest::kTestFamilyCode, {});
  RecordingRunner runner(nullptr);
  ClearCutWindows();
  RegisterCutSettingsDialogs();
  for (const auto& [family, expected] : cases)
  {
    CDV_VrimCutDialogRequest request;
    request.m_nFamily = family;
    request.m_pRunner = &runner;
    std::unique_ptr<CDV_Dialog> dialog(FindCutWindow(CDV_VrimCutDialogKind::Cut, family).m_Factory(request));
    EXPECT_NE(ClassOf(dialog.get()), "CDV_VrimCutSilhouette2Dialog") << family;
  }
  ASSERT_TRUE(RegisterSilhouetteBrand());
  for (const auto& [family, expected] : cases)
  {
    CDV_VrimCutDialogRequest request;
    request.m_nFamily = family;
    request.m_pRunner = &runner;
    const SDV_VrimCutWindow window = FindCutWindow(CDV_VrimCutDialogKind::Cut, family);
    ASSERT_TRUE(window.m_Factory) << family;
    EXPECT_STREQ(window.m_pszLayout, "CDVNS_VrimCutSettingsWindowController") << family;
    EXPECT_EQ(window.m_nDialogId, 2914) << family;
    std::unique_ptr<CDV_Dialog> dialog(window.m_Factory(request));
    EXPECT_EQ(ClassOf(dialog.get()), expected) << family;
    if (auto* cut = dynamic_cast<CDV_VrimCutSettings2Dialog*>(dialog.get()))
    {
      EXPECT_EQ(cut->GetCutRunner(), &runner) << family;
    }
  }
  ClearCutWindows();
}

}  // namespace

}  // namespace silhouette_cut_window_test
