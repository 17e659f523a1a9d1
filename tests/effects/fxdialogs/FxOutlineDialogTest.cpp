// The round corners and wrap windows over their layouts: stored starting values, refused
// values, the size modes and OK.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "FakeFxWorkspace.h"
#include "FxTestSupport.h"
#include "UiTestSupport.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "document/undo/CDV_UndoFile.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/internal/fx/CDV_VrimFxDialog_Rays.h"
#include "effects/internal/fx/CDV_VrimFxDialog_RoundCorners.h"
#include "effects/internal/fx/CDV_VrimFxDialog_TunaCan.h"
#include "effects/fx/CDV_VrimFxExtrudeDialog.h"
#include "effects/CDV_VrimBitmapTraceHook.h"
#include "image/CDV_Image.h"
#include "effects/fx/CDV_VrimFxDialog_Wrapper.h"
#include "effects/fx/CDV_VrimFxRays.h"
#include "effects/internal/fx/CDV_VrimFxShadowDialogs.h"
#include "effects/fx/CDV_VrimFxShadows.h"
#include "effects/fx/CDV_VrimFxRoundCorners.h"
#include "effects/internal/fx/CDV_VrimFxTunaCan.h"
#include "effects/fx/CDV_VrimFxWrapper.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"

namespace fx_outline_dialog_test {

namespace {

// Preferences held in memory.
class MemorySettings : public CDV_VrimFxSettingsStore
{
public:
  bool GetBool(const char* key, bool d) const override
  {
    auto it = m_values.find(key);
    return it == m_values.end() ? d : it->second != 0.0;
  }
  int64_t GetInteger(const char* key, int64_t d) const override
  {
    auto it = m_values.find(key);
    return it == m_values.end() ? d : static_cast<int64_t>(it->second);
  }
  void SetBool(const char* key, bool value) override { m_values[key] = value ? 1.0 : 0.0; }
  double GetDouble(const char* key, double d) const override
  {
    auto it = m_values.find(key);
    return it == m_values.end() ? d : it->second;
  }
  void SetDouble(const char* key, double value) override { m_values[key] = value; }

  std::map<std::string, double> m_values;
};

class OutlineWorkspace : public fxtest::PageOnlyFxWorkspace
{
public:
  explicit OutlineWorkspace(CDV_VrimPage* page) : PageOnlyFxWorkspace(page) { m_pSettings = &m_settings; }

  MemorySettings m_settings;
};

// Undo files without elements: enough for an action to write its snapshot files.
class NoElementsIO : public CDV_UndoElementIO
{
public:
  bool WritePage(CDV_XmlWriter&, CDV_VrimPage*) override { return true; }
  bool ReadPage(const CDV_XmlNode&, CDV_VrimPage*) override { return true; }
  bool WriteObject(CDV_XmlWriter&, CDV_VrimObject*) override { return true; }
  CDV_VrimObject* ReadObjectElement(const CDV_XmlNode&, CDV_VrimPage*) override { return nullptr; }
  void WriteLayerAttributes(CDV_XmlWriter&, CDV_VrimObject*) override {}
  void ReadLayerAttributes(const CDV_XmlAttributeList&, CDV_VrimObject*) override {}
  bool ReadObject(const CDV_XmlNode&, CDV_VrimObject*) override { return true; }
  void WriteObjectAttributes(CDV_XmlWriter&, CDV_VrimObject*) override {}
  void ReadObjectAttributes(const CDV_XmlAttributeList&, CDV_VrimObject*) override {}
  void WriteFillElements(CDV_XmlWriter&, CDV_VrimObject*) override {}
  void ReadFillElement(const CDV_XmlNode&, CDV_VrimObject*) override {}
  bool WriteGlyph(CDV_XmlWriter&, CDV_VrimObject*) override { return true; }
  CDV_VrimObject* ReadGlyph(const CDV_XmlNode&) override { return nullptr; }
};

using uitest::Click;
using uitest::Find;
using uitest::Shown;

class FxOutlineDialogTest : public ::testing::Test
{
protected:
  void SetUp() override { InstallFxDialogs(); }
  void TearDown() override
  {
    for (int kind = 1; kind <= 21; ++kind)
      if (const char* name = GetFxLayoutName(kind))
        ForgetNativeControllerClass(name);
    uitest::Flush();
  }

  CDV_VrimObjectShape* Select(CDV_VrimObjectShape* shape)
  {
    m_page.GetRoot()->AddChild(shape);
    m_selection.AddToList(shape, false);
    return shape;
  }

  int64_t Run(CDV_VrimFxDialog& dialog, const std::function<void()>& action)
  {
    return uitest::RunDoModal(dialog, GetFxLayoutName(dialog.GetFxKind()), action);
  }

  vrimtest::TempDir m_dir;
  vrimtest::ScopedEnv m_cache{"XDG_CACHE_HOME", m_dir.File("cache")};
  CDV_VrimPage m_page{nullptr};
  CDV_VrimSelection m_selection{nullptr};
  OutlineWorkspace m_workspace{&m_page};
};

TEST_F(FxOutlineDialogTest, KindsHaveTheirDialogsAndLayouts)
{
  struct Row
  {
    int32_t kind;
    const char* layout;
  };
  for (const Row& row :
       {Row{14, "CDVNS_VrimFxRoundCornersWindowController"}, Row{6, "CDVNS_VrimFxCastShadowWindowController"},
        Row{7, "CDVNS_VrimFxDropShadowWindowController"}, Row{13, "CDVNS_VrimFxRaysWindowController"},
        Row{17, "CDVNS_VrimFxTunaCanWindowController"}, Row{20, "CDVNS_VrimFxWrapperWindowController"}})
  {
    std::unique_ptr<CDV_VrimFxDialog> dialog(NewFxDialog(row.kind, &m_workspace, &m_selection));
    ASSERT_NE(dialog, nullptr) << row.kind;
    EXPECT_EQ(dialog->GetFxKind(), row.kind);
    EXPECT_STREQ(GetFxLayoutName(row.kind), row.layout);
  }
}

TEST_F(FxOutlineDialogTest, RoundCornersStartsFromTheStoredRadiusAndRefusesZero)
{
  Select(fxtest::NewBox(0.0, 0.0, 192.0, 192.0));
  m_workspace.m_settings.SetDouble("roundedcorner_radius", 0.25);
  CDV_VrimFxDialog_RoundCorners dialog(&m_workspace, &m_selection);
  std::string first, restored;
  int items = 0;
  int64_t style = -1;
  const int64_t code = Run(dialog, [&] {
    first = Shown("eRad");
    items = Find<QComboBox>("mCrn")->count();
    style = dialog.m_comboCornerStyle.GetCurSel();
    dialog.m_editRadius.SetText("0", false);
    EXPECT_EQ(dialog.OnEditEnd(uitest::TagOf("eRad")), 0);
    restored = Shown("eRad");
    dialog.m_editRadius.SetText("-1", false);
    ASSERT_TRUE(Click("ok  "));
    EXPECT_NE(uitest::ModalWindow(), nullptr);  // refused: still open
    dialog.m_editRadius.SetText("0.1", false);
    ASSERT_TRUE(Click("ok  "));
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(first, "0.250");
  EXPECT_EQ(restored, "0.25");
  EXPECT_EQ(items, 3);
  EXPECT_EQ(style, 1);
  // The radius is never written back.
  EXPECT_EQ(m_workspace.m_settings.GetDouble("roundedcorner_radius", 0.0), 0.25);
  ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 1);
  const CDV_VrimPathList& out = m_page.GetRoot()->GetChild(0)->GetOwnPathList();
  int cubics = 0;
  for (const CDV_VrimSubpath* s : out.m_vecSubpaths)
    for (size_t i = 0; i < s->m_vecPoints.size(); ++i)
      if (s->m_vecPoints[i]->IsControlPoint() && (i == 0 || !s->m_vecPoints[i - 1]->IsControlPoint()))
        ++cubics;
  EXPECT_EQ(cubics, 4);
}

TEST_F(FxOutlineDialogTest, WrapSizeModesConvertAndRefuseAShortSlant)
{
  Select(fxtest::NewBox(0.0, 0.0, 96.0, 48.0));
  CDV_VrimFxDialog_Wrapper dialog(&m_workspace, &m_selection);
  std::string top, asRadius, backToDiameter, yScale, circumference, vertical;
  bool shortSlantRefused = false;
  const int64_t code = Run(dialog, [&] {
    top = Shown("eDit");
    dialog.m_editTopDiameter.SetText("3", false);
    dialog.OnEditEnd(uitest::TagOf("eDit"));
    dialog.m_comboTopDiameter.SetCurSel(1);
    dialog.OnCommand(uitest::TagOf("mDit"), nullptr);
    asRadius = Shown("eDit");
    dialog.m_comboTopDiameter.SetCurSel(0);
    dialog.OnCommand(uitest::TagOf("mDit"), nullptr);
    backToDiameter = Shown("eDit");
    dialog.m_comboTopDiameter.SetCurSel(2);
    dialog.OnCommand(uitest::TagOf("mDit"), nullptr);
    dialog.m_editTopDiameter.SetText("10", false);
    dialog.OnEditEnd(uitest::TagOf("eDit"));
    dialog.m_comboTopDiameter.SetCurSel(0);
    dialog.OnCommand(uitest::TagOf("mDit"), nullptr);
    circumference = Shown("eDit");
    dialog.m_comboHeight.SetCurSel(1);
    dialog.OnCommand(uitest::TagOf("mHei"), nullptr);
    vertical = Shown("eHei");
    dialog.m_comboHeight.SetCurSel(0);
    dialog.OnCommand(uitest::TagOf("mHei"), nullptr);
    dialog.m_editXScale.SetText("80", false);
    dialog.OnEditEnd(uitest::TagOf("eScx"));
    yScale = Shown("eScy");
    // Slant 0.5 with diameters 3.183 and 1.5: shorter than half their difference.
    dialog.m_editHeight.SetText("0.5", false);
    shortSlantRefused = dialog.OnEditEnd(uitest::TagOf("eHei")) == 0;
    ASSERT_TRUE(Click("ok  "));
    EXPECT_NE(uitest::ModalWindow(), nullptr);
    dialog.m_editHeight.SetText("2.25", false);
    ASSERT_TRUE(Click("ok  "));
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(top, "2.250");
  EXPECT_EQ(asRadius, "1.500");
  EXPECT_EQ(backToDiameter, "3.000");
  EXPECT_EQ(circumference, "3.183");
  EXPECT_EQ(vertical, "2.087");  // sqrt(2.25^2 - ((1.5 - 3.183) / 2)^2)
  EXPECT_EQ(yScale, "80");
  EXPECT_TRUE(shortSlantRefused);
  // OK stored the nine values and made one wrapper group. Switching the list back took the
  // shown 3.183 as the diameter.
  const MemorySettings& s = m_workspace.m_settings;
  EXPECT_EQ(s.GetDouble("fx_wrapper_td", 0), 3.183);
  EXPECT_EQ(s.GetDouble("fx_wrapper_bd", 0), 1.5);
  EXPECT_EQ(s.GetDouble("fx_wrapper_sh", 0), 2.25);
  EXPECT_EQ(s.GetDouble("fx_wrapper_w", 0), 0.8);
  EXPECT_EQ(s.GetDouble("fx_wrapper_h", 0), 0.8);
  EXPECT_EQ(s.m_values.size(), 9u);
  ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 1);
  EXPECT_STREQ(m_page.GetRoot()->GetChild(0)->m_strName.GetBuffer(), "<wrapper>");
  // The next opening starts from the stored values.
  CDV_VrimFxWrapperSettings again;
  LoadFxWrapperSettings(&m_workspace.m_settings, again);
  EXPECT_EQ(again.m_dTopDiameter, 3.183);
  EXPECT_EQ(again.m_dStretchY, 0.8);
}

TEST_F(FxOutlineDialogTest, TunaCanStartsAtTheSelectionWidthAndFallsBackForNoWidth)
{
  struct Case
  {
    double width;  // units
    const char* shown;
  };
  for (const Case& c : {Case{96.0, "1.100"}, Case{0.0, "1.000"}})
  {
    CDV_VrimPage page{nullptr};
    CDV_VrimSelection selection{nullptr};
    OutlineWorkspace workspace{&page};
    CDV_VrimObjectShape* line = fxtest::NewLine(10.0, 0.0, 10.0 + c.width, 96.0);
    page.GetRoot()->AddChild(line);
    selection.AddToList(line, false);
    CDV_VrimFxDialog_TunaCan dialog(&workspace, &selection);
    std::string diameter, tilt;
    bool refused = false;
    const int64_t code = Run(dialog, [&] {
      diameter = Shown("eDia");
      tilt = Shown("eAng");
      dialog.m_editDiameter.SetText("0", false);
      refused = dialog.OnEditEnd(uitest::TagOf("eDia")) == 0;
      ASSERT_TRUE(Click("ok  "));
      EXPECT_NE(uitest::ModalWindow(), nullptr);
      ASSERT_TRUE(Click("not!"));
    });
    EXPECT_EQ(code, kDV_EndCancel);
    EXPECT_EQ(diameter, c.shown);
    EXPECT_EQ(tilt, "-10.0");
    EXPECT_TRUE(refused);
  }
}

TEST_F(FxOutlineDialogTest, RaysHidesUnusedFieldsRefusesNoCountAndKeepsOriginals)
{
  CDV_VrimObjectShape* shape = Select(fxtest::NewBox(0.0, 0.0, 96.0, 96.0));
  CDV_Color white;
  white.SetStandardColor(0);
  shape->SetFillColor(white);
  CDV_VrimFxDialog_Rays dialog(&m_workspace, &m_selection);
  struct Shown3
  {
    bool angle, count, width;
  };
  Shown3 radial{}, circle{}, lines{};
  bool countRefused = false, effectGaveUpPreview = false;
  size_t overlayEntries = 0;
  CDV_Color second;
  const int64_t code = Run(dialog, [&] {
    auto state = [] {
      return Shown3{!Find<QLineEdit>("eAng")->isHidden(), !Find<QLineEdit>("eTot")->isHidden(),
                    !Find<QLineEdit>("eWid")->isHidden()};
    };
    radial = state();
    dialog.m_comboKind.SetCurSel(0);
    dialog.OnCommand(uitest::TagOf("mRay"), nullptr);
    circle = state();
    dialog.m_comboKind.SetCurSel(1);
    dialog.OnCommand(uitest::TagOf("mRay"), nullptr);
    lines = state();
    dialog.m_comboKind.SetCurSel(2);
    dialog.OnCommand(uitest::TagOf("mRay"), nullptr);
    second = dialog.m_buttonColor2.GetColor();
    dialog.m_editCount.SetText("0", false);
    countRefused = dialog.OnEditEnd(uitest::TagOf("eTot")) == 0;
    ASSERT_TRUE(Click("ok  "));
    EXPECT_NE(uitest::ModalWindow(), nullptr);
    dialog.m_editCount.SetText("4", false);
    ASSERT_TRUE(Click("bUpd"));
    overlayEntries = m_page.GetOverlay().GetEntries(0).size();
    effectGaveUpPreview = dialog.GetRays()->GetResult() == nullptr;
    dialog.m_checkKeepOriginals.SetCheck(true);
    dialog.OnCommand(uitest::TagOf("cKpo"), nullptr);
    ASSERT_TRUE(Click("ok  "));
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_TRUE(radial.angle && radial.count && !radial.width);
  EXPECT_TRUE(!circle.angle && !circle.count && circle.width);
  EXPECT_TRUE(lines.angle && !lines.count && lines.width);
  EXPECT_FALSE(second != [] {
    CDV_Color black;
    black.SetStandardColor(1);
    return black;
  }());
  EXPECT_TRUE(countRefused);
  EXPECT_EQ(overlayEntries, 1u);
  EXPECT_TRUE(effectGaveUpPreview);
  ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 2);
  EXPECT_EQ(m_page.GetRoot()->GetChild(0), shape);
  CDV_VrimObject* rays = m_page.GetRoot()->GetChild(1);
  EXPECT_STREQ(rays->m_strName.GetBuffer(), "Rays");
  EXPECT_EQ(rays->GetChild(0)->GetChildCount(), 2);
  EXPECT_EQ(rays->GetChild(1)->GetChildCount(), 2);
}

class FxShadowDialogTest : public FxOutlineDialogTest
{
protected:
  void SetUp() override
  {
    FxOutlineDialogTest::SetUp();
    m_workspace.m_undoFolder = m_dir.File("undo");
    std::filesystem::create_directories(m_workspace.m_undoFolder);
    SetUndoElementIOFactory([](CDV_VrimDocument*, bool) -> CDV_UndoElementIO* { return new NoElementsIO(); });
  }
  void TearDown() override
  {
    SetUndoElementIOFactory(nullptr);
    FxOutlineDialogTest::TearDown();
  }
};

TEST_F(FxShadowDialogTest, DropShadowOkAddsOneShadowBesideTheShapeAsOneAddLayerItem)
{
  CDV_VrimObjectShape* shape = Select(fxtest::NewBox(96.0, 96.0, 192.0, 192.0));
  CDV_VrimFxDialog_DropShadow dialog(&m_workspace, &m_selection);
  std::string x, inset;
  bool previewOwnedByOverlay = false;
  const int64_t code = Run(dialog, [&] {
    x = Shown("eOfx");
    inset = Shown("eIns");
    ASSERT_TRUE(Click("bUpd"));
    previewOwnedByOverlay =
        m_page.GetOverlay().GetEntries(1).size() == 1 && dialog.GetDropShadow()->GetResult() == nullptr;
    ASSERT_TRUE(Click("ok  "));
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(x, "0.100");
  EXPECT_EQ(inset, "0.000");
  EXPECT_TRUE(previewOwnedByOverlay);
  ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 2);
  CDV_VrimObject* shadow = m_page.GetRoot()->GetChild(0);
  EXPECT_STREQ(shadow->m_strName.GetBuffer(), "Shadow");
  EXPECT_EQ(m_page.GetRoot()->GetChild(1), shape);
  // The step is its items alone (in its item file, or kept when they replay from memory): no
  // page snapshot.
  ASSERT_NE(m_workspace.LastAdded(), nullptr);
  EXPECT_TRUE(m_workspace.LastAdded()->GetItemFile().Exists() || !m_workspace.LastAdded()->GetKeptItems().empty());
  EXPECT_EQ(m_workspace.LastAdded()->m_nSnapshotFlags & kUndoPageSnapshot, 0u);
  EXPECT_FALSE(m_workspace.LastAdded()->GetBeforeFile().Exists());
}

TEST_F(FxShadowDialogTest, NothingMadeOrCancelLeavesNoUndoStep)
{
  Select(fxtest::NewBox(96.0, 96.0, 192.0, 192.0));
  {
    // Exactly under the shape with the foreground removed: nothing remains.
    CDV_VrimFxDialog_DropShadow dialog(&m_workspace, &m_selection);
    const int64_t code = Run(dialog, [&] {
      dialog.m_editXOffset.SetText("0", false);
      dialog.m_editYOffset.SetText("0", false);
      dialog.m_checkRemoveForeground.SetCheck(true);
      ASSERT_TRUE(Click("ok  "));
    });
    EXPECT_EQ(code, kDV_EndOK);
  }
  EXPECT_EQ(m_workspace.LastAdded(), nullptr);
  EXPECT_EQ(m_page.GetRoot()->GetChildCount(), 1);
  {
    CDV_VrimFxDialog_CastShadow dialog(&m_workspace, &m_selection);
    bool removeOn = false;
    const int64_t code = Run(dialog, [&] {
      removeOn = dialog.m_checkRemoveForeground.GetCheck() != 0;
      ASSERT_TRUE(Click("bUpd"));
      ASSERT_TRUE(Click("not!"));
    });
    EXPECT_EQ(code, kDV_EndCancel);
    EXPECT_TRUE(removeOn);
  }
  EXPECT_EQ(m_workspace.LastAdded(), nullptr);
  EXPECT_EQ(m_page.GetRoot()->GetChildCount(), 1);
  EXPECT_TRUE(m_page.GetOverlay().GetEntries(0).empty());
}

TEST_F(FxShadowDialogTest, CastShadowOkAddsTheShadowBesideTheShape)
{
  Select(fxtest::NewBox(96.0, 96.0, 192.0, 192.0));
  CDV_VrimFxDialog_CastShadow dialog(&m_workspace, &m_selection);
  bool viewHidden = false;
  const int64_t code = Run(dialog, [&] {
    viewHidden = Find<QLineEdit>("eOvx")->isHidden() && Find<QLineEdit>("eOvy")->isHidden();
    ASSERT_TRUE(Click("ok  "));
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_TRUE(viewHidden);
  ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 2);
  EXPECT_STREQ(m_page.GetRoot()->GetChild(0)->m_strName.GetBuffer(), "Shadow");
  ASSERT_NE(m_workspace.LastAdded(), nullptr);
  EXPECT_TRUE(m_workspace.LastAdded()->GetItemFile().Exists() || !m_workspace.LastAdded()->GetKeptItems().empty());
  EXPECT_FALSE(m_workspace.LastAdded()->GetBeforeFile().Exists());
}

// Stands in for the tracer: the box of the dark pixels.
CDV_VrimObject* DarkBox(const CDV_Image& picture, const CDV_VrimBitmapTraceParams& params)
{
  int64_t left = picture.GetWidth(), top = picture.GetHeight(), right = -1, bottom = -1;
  for (int64_t y = 0; y < picture.GetHeight(); ++y)
    for (int64_t x = 0; x < picture.GetWidth(); ++x)
      if (picture.GetPixelPtr(x, y)[1] < params.m_nThreshold)
      {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
      }
  return right < 0 ? nullptr : fxtest::NewBox(double(left), double(top), double(right), double(bottom));
}

TEST_F(FxShadowDialogTest, ExtrudePreviewsAtOnceAndOkAddsOneObjectAsOneUndoItem)
{
  SetBitmapTraceHook(&DarkBox);
  CDV_VrimObjectShape* shape = Select(fxtest::NewBox(96.0, 96.0, 192.0, 192.0));
  // The page reads the fixture's selection (and never deletes it); its own one (made when an
  // earlier test of the program installed the selection hooks) comes back for the page to delete.
  struct Lend
  {
    CDV_VrimPage& page;
    CDV_VrimSelection* own;
    ~Lend() { page.m_pSelection = own; }
  } lend{m_page, m_page.m_pSelection};
  m_page.m_pSelection = &m_selection;
  {
    // Cancel: nothing on the page, no step, no overlay.
    CDV_VrimFxExtrudeDialog dialog(&m_workspace, &m_page);
    size_t previews = 0;
    const int64_t code = uitest::RunDoModal(dialog, kVrimFxExtrudeController, [&] {
      previews = m_page.GetOverlay().GetEntries(1).size();
      ASSERT_TRUE(Click("not!"));
    });
    EXPECT_EQ(code, kDV_EndCancel);
    EXPECT_EQ(previews, 1u);
    EXPECT_TRUE(m_page.GetOverlay().GetEntries(1).empty());
    EXPECT_EQ(m_workspace.LastAdded(), nullptr);
    EXPECT_EQ(m_page.GetRoot()->GetChildCount(), 1);
  }
  CDV_VrimFxExtrudeDialog dialog(&m_workspace, &m_page);
  std::string depth, z;
  const int64_t code = uitest::RunDoModal(dialog, kVrimFxExtrudeController, [&] {
    depth = Shown("eDep");
    z = Shown("eAnz");
    dialog.m_checkRemoveForeground.SetCheck(true);
    ASSERT_TRUE(Click("ok  "));
  });
  SetBitmapTraceHook(nullptr);
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(depth, "0.500");
  EXPECT_EQ(z, "1.00");
  ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 2);
  CDV_VrimObject* solid = m_page.GetRoot()->GetChild(0);
  EXPECT_STREQ(solid->m_strName.GetBuffer(), "3D Extrude");
  EXPECT_EQ(m_page.GetRoot()->GetChild(1), shape);
  ASSERT_NE(m_workspace.LastAdded(), nullptr);
  EXPECT_TRUE(m_workspace.LastAdded()->GetItemFile().Exists() || !m_workspace.LastAdded()->GetKeptItems().empty());
  EXPECT_FALSE(m_workspace.LastAdded()->GetBeforeFile().Exists());
}

}  // namespace

}  // namespace fx_outline_dialog_test
