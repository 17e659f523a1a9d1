// The distortion effect windows over their layouts: the fields, refused values, linked fields
// and OK applying the effect.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "FakeFxWorkspace.h"
#include "FxTestSupport.h"
#include "UiTestSupport.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoFile.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/internal/fx/CDV_VrimFxArch.h"
#include "effects/fx/CDV_VrimFxBarrelDistortion.h"
#include "effects/internal/fx/CDV_VrimFxBridgeWarp.h"
#include "effects/internal/fx/CDV_VrimFxBulge.h"
#include "effects/internal/fx/CDV_VrimFxDialog_Arch.h"
#include "effects/fx/CDV_VrimFxDialog_BarrelDistortion.h"
#include "effects/internal/fx/CDV_VrimFxDialog_BridgeWarp.h"
#include "effects/internal/fx/CDV_VrimFxDialog_Bulge.h"
#include "effects/internal/fx/CDV_VrimFxDialog_RandomEdge.h"
#include "effects/fx/CDV_VrimFxDialog_SphericalMap.h"
#include "effects/internal/fx/CDV_VrimFxDialog_Wave.h"
#include "effects/internal/fx/CDV_VrimFxRandomEdge.h"
#include "effects/fx/CDV_VrimFxSphericalMap.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"

namespace fx_distortion_dialog_test {

namespace {

// A workspace without a document: overlays on one page, automatic preview off, and, once given a
// folder, undo actions that write their snapshot files there.
using PageOnlyWorkspace = fxtest::PageOnlyFxWorkspace;

// Undo files that hold no elements: enough for an action to write its snapshot files.
class EmptyUndoIO : public CDV_UndoElementIO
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

class FxDistortionDialogTest : public ::testing::Test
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

    // Windows of the commandless kinds open under their test layouts.
    int64_t Run(CDV_VrimFxDialog& dialog, const std::function<void()>& action)
    {
        return uitest::RunDoModal(dialog, GetFxLayoutName(dialog.GetFxKind()), action);
    }

    vrimtest::TempDir m_dir;
    vrimtest::ScopedEnv m_cache{"XDG_CACHE_HOME", m_dir.File("cache")};
    CDV_VrimPage m_page{nullptr};
    CDV_VrimSelection m_selection{nullptr};
    PageOnlyWorkspace m_workspace{&m_page};
};

TEST_F(FxDistortionDialogTest, EveryKindHasItsDialogAndLayout)
{
    struct Row
    {
        int32_t kind;
        const char* layout;
    };
    const Row rows[] = {{2, "IDD_TOOLS_FX_ARCH"},
                        {3, "CDVNS_VrimFxBarrelDistortionWindowController"},
                        {4, "CDVNS_VrimFxBridgeWarpWindowController"},
                        {5, "CDVNS_VrimFxBulgeWindowController"},
                        {12, "CDVNS_VrimFxRandomEdgeWindowController"},
                        {15, "CDVNS_VrimFxSphericalMapWindowController"},
                        {18, "CDVNS_VrimFxWaveWindowController"}};
    for (const Row& row : rows) {
        std::unique_ptr<CDV_VrimFxDialog> dialog(NewFxDialog(row.kind, &m_workspace, &m_selection));
        ASSERT_NE(dialog, nullptr) << row.kind;
        EXPECT_EQ(dialog->GetFxKind(), row.kind);
        EXPECT_STREQ(GetFxLayoutName(row.kind), row.layout);
    }
}

TEST_F(FxDistortionDialogTest, WaveOkReplacesTheLineByOneSinePeriod)
{
    CDV_VrimObjectShape* line = Select(fxtest::NewLine(0.0, 100.0, 960.0, 100.0));
    const int64_t id = line->m_nId;
    CDV_VrimFxDialog_Wave dialog(&m_workspace, &m_selection);
    std::string cycles, amplitude;
    bool refused = false;
    const int64_t code = Run(dialog, [&] {
        cycles = Shown("eCyc");
        amplitude = Shown("eAmp");
        dialog.m_editCycles.SetText("-1", false);
        refused = !dialog.ControlsToData();
        dialog.m_editCycles.SetText("0.1", false);
        ASSERT_TRUE(Click("bUpd"));
        EXPECT_EQ(m_page.GetOverlay().GetEntries(2).size(), 1u);
        ASSERT_TRUE(Click("ok  "));
    });
    EXPECT_EQ(code, kDV_EndOK);
    EXPECT_EQ(cycles, "0.1");
    EXPECT_EQ(amplitude, "0.2");
    EXPECT_TRUE(refused);
    ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 1);
    CDV_VrimObject* result = m_page.GetRoot()->GetChild(0);
    EXPECT_EQ(result->m_nId, id);
    // The refitted curves stay within 0.2 of the crests.
    const CDV_Box2d box = result->GetBounds();
    EXPECT_NEAR(box.minY, 100.0 - 19.2, 0.25);
    EXPECT_NEAR(box.maxY, 100.0 + 19.2, 0.25);
}

TEST_F(FxDistortionDialogTest, BarrelRefusesAStrengthBeyondAHundred)
{
    Select(fxtest::NewBox(0.0, 0.0, 192.0, 192.0));
    CDV_VrimFxDialog_BarrelDistortion dialog(&m_workspace, &m_selection);
    std::string first, afterRefusal;
    bool stillOpen = false;
    const int64_t code = Run(dialog, [&] {
        first = Shown("eThr");
        dialog.m_editThreshold.SetText("150", false);
        ASSERT_TRUE(Click("ok  "));
        stillOpen = uitest::ModalWindow() != nullptr;
        dialog.OnEditEnd(uitest::TagOf("eThr"));
        afterRefusal = Shown("eThr");
        dialog.m_editThreshold.SetText("100", false);
        ASSERT_TRUE(Click("ok  "));
    });
    EXPECT_EQ(code, kDV_EndOK);
    EXPECT_EQ(first, "10");
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(afterRefusal, "10");
    ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 1);
    EXPECT_STREQ(m_page.GetRoot()->GetChild(0)->m_strName.GetBuffer(), "<barreldistort>");
}

TEST_F(FxDistortionDialogTest, BulgeLinkedBottomFollowsTheTopAndIsGreyed)
{
    Select(fxtest::NewBox(0.0, 0.0, 192.0, 192.0));
    CDV_VrimFxDialog_Bulge dialog(&m_workspace, &m_selection);
    std::string bottom, bottomCurve, freed;
    bool enabledBefore = false, enabledLinked = true, enabledFreed = false;
    int items = 0;
    Run(dialog, [&] {
        items = Find<QComboBox>("mTop")->count();
        enabledBefore = Find<QLineEdit>("eBof")->isEnabled();
        dialog.m_comboTopBottom.SetCurSel(2);
        dialog.OnCommand(uitest::TagOf("mTop"), nullptr);
        enabledLinked = Find<QLineEdit>("eBof")->isEnabled();
        dialog.m_editTopOffset.SetText("1", false);
        dialog.OnEditEnd(uitest::TagOf("eTof"));
        dialog.m_editTopCurve.SetText("150", false);
        dialog.OnEditEnd(uitest::TagOf("eTan"));
        bottom = Shown("eBof");
        bottomCurve = Shown("eBan");
        dialog.m_comboTopBottom.SetCurSel(0);
        dialog.OnCommand(uitest::TagOf("mTop"), nullptr);
        enabledFreed = Find<QLineEdit>("eBof")->isEnabled();
        freed = Shown("eBof");
        ASSERT_TRUE(Click("not!"));
    });
    EXPECT_EQ(items, 3);
    EXPECT_TRUE(enabledBefore);
    EXPECT_FALSE(enabledLinked);
    EXPECT_EQ(bottom, "1.0");
    EXPECT_EQ(bottomCurve, "100");
    EXPECT_TRUE(enabledFreed);
    EXPECT_EQ(freed, "1.0");
    EXPECT_EQ(dialog.GetBulge()->m_settings.m_dBottomOffset, 1.0);
    // Cancel left the square alone.
    ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 1);
}

TEST_F(FxDistortionDialogTest, BridgeWarpStartsAtTheSelectionSizeAndSyncsTheBottomBend)
{
    Select(fxtest::NewBox(0.0, 0.0, 288.0, 96.0));
    CDV_VrimFxDialog_BridgeWarp dialog(&m_workspace, &m_selection);
    std::string width, height, afterZero, bottom, straightBottom;
    Run(dialog, [&] {
        width = Shown("eScx");
        height = Shown("eScy");
        dialog.m_editWidth.SetText("0", false);
        dialog.OnEditEnd(uitest::TagOf("eScx"));
        afterZero = Shown("eScx");
        dialog.m_editTopYOffset.SetText("0.5", false);
        dialog.OnEditEnd(uitest::TagOf("eTof"));
        dialog.m_checkSyncOffsets.SetCheck(true);
        dialog.OnCommand(uitest::TagOf("cSyc"), nullptr);
        bottom = Shown("eBof");
        dialog.m_checkStraight.SetCheck(true);
        dialog.OnCommand(uitest::TagOf("cStr"), nullptr);
        dialog.m_editTopYOffset.SetText("0.25", false);
        dialog.OnEditEnd(uitest::TagOf("eTof"));
        straightBottom = Shown("eBof");
        ASSERT_TRUE(Click("not!"));
    });
    EXPECT_EQ(width, "3.00");
    EXPECT_EQ(height, "1.00");
    EXPECT_EQ(afterZero, "3.00");
    // The circle through the top guide has its centre 192 below; the bottom corners lie
    // 173.07 from it, so the bottom middle is 18.93 from the top: a bend of 0.80 inch.
    EXPECT_EQ(bottom, "0.80");
    EXPECT_EQ(straightBottom, "0.25");
}

TEST_F(FxDistortionDialogTest, ArchOpensUnderItsLayoutAndRefusesAZeroWidth)
{
    Select(fxtest::NewLine(96.0, 192.0, 288.0, 192.0));
    CDV_VrimFxDialog_Arch dialog(&m_workspace, &m_selection);
    std::string width, height;
    int positions = 0, alignments = 0;
    bool stillOpen = false;
    const int64_t code = uitest::RunDoModal(dialog, GetFxControllerName(kVrimFxKindArch), [&] {
        width = Shown("eXdi");
        height = Shown("eYdi");
        positions = Find<QComboBox>("mPos")->count();
        alignments = Find<QComboBox>("mAli")->count();
        dialog.m_editWidth.SetText("0", false);
        ASSERT_TRUE(Click("ok  "));
        stillOpen = uitest::ModalWindow() != nullptr;
        dialog.m_editWidth.SetText("3", false);
        dialog.m_comboPosition.SetCurSel(3);
        ASSERT_TRUE(Click("ok  "));
    });
    EXPECT_EQ(code, kDV_EndOK);
    EXPECT_EQ(width, "3.000");
    EXPECT_EQ(height, "2.000");
    EXPECT_EQ(positions, 4);
    EXPECT_EQ(alignments, 2);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(dialog.GetArch()->m_settings.m_nArchPosition, 3);
    ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 1);
    EXPECT_EQ(m_page.GetRoot()->GetChild(0)->GetChildCount(), 1);
}

TEST_F(FxDistortionDialogTest, RandomEdgeRefusesAZeroStep)
{
    Select(fxtest::NewBox(0.0, 0.0, 96.0, 96.0));
    CDV_VrimFxDialog_RandomEdge dialog(&m_workspace, &m_selection);
    std::string maximum, afterZero;
    bool refused = false;
    Run(dialog, [&] {
        maximum = Shown("eMax");
        dialog.m_editFrequency.SetText("0", false);
        dialog.OnEditEnd(uitest::TagOf("eFrq"));
        afterZero = Shown("eFrq");
        dialog.m_editFrequency.SetText("0", false);
        refused = !dialog.ControlsToData();
        dialog.m_editMaximum.SetText("0", false);
        dialog.OnEditEnd(uitest::TagOf("eMax"));
        ASSERT_TRUE(Click("not!"));
    });
    EXPECT_EQ(maximum, "0.10");
    EXPECT_EQ(afterZero, "0.10");
    EXPECT_TRUE(refused);
    EXPECT_EQ(dialog.GetRandomEdge()->m_settings.m_dMaximum, 0.0);
    EXPECT_EQ(dialog.GetRandomEdge()->m_settings.m_dFrequency, 0.1);
}

TEST_F(FxDistortionDialogTest, SphericalMapRadiusStartsAtHalfTheLargerSideAndOkWritesTheAfterSnapshot)
{
    Select(fxtest::NewBox(0.0, 0.0, 192.0, 96.0));
    m_workspace.m_undoFolder = m_dir.File("undo");
    std::filesystem::create_directories(m_workspace.m_undoFolder);
    SetUndoElementIOFactory([](CDV_VrimDocument*, bool) -> CDV_UndoElementIO* { return new EmptyUndoIO(); });
    CDV_VrimFxDialog_SphericalMap dialog(&m_workspace, &m_selection);
    ASSERT_NE(dialog.GetUndoAction(), nullptr);
    const CDV_Path afterFile = dialog.GetUndoAction()->GetAfterFile();
    std::string radius, afterZero, rotation;
    bool afterWrittenEarly = true;
    const int64_t code = Run(dialog, [&] {
        afterWrittenEarly = afterFile.FileExists();
        radius = Shown("eRad");
        rotation = Shown("eRty");
        dialog.m_editRadius.SetText("0", false);
        dialog.OnEditEnd(uitest::TagOf("eRad"));
        afterZero = Shown("eRad");
        dialog.m_editRotateY.SetText("180", false);
        ASSERT_TRUE(Click("ok  "));
    });
    EXPECT_EQ(code, kDV_EndOK);
    // OK records the pages after the change, so Redo has something to restore.
    EXPECT_FALSE(afterWrittenEarly);
    ASSERT_NE(m_workspace.LastAdded(), nullptr);
    EXPECT_TRUE(afterFile.FileExists());
    SetUndoElementIOFactory(nullptr);
    EXPECT_EQ(radius, "1.000");
    EXPECT_EQ(rotation, "0");
    EXPECT_EQ(afterZero, "1.000");
    EXPECT_EQ(dialog.GetSphere()->m_settings.m_nRotateY, 180);
    // Turned half round with the back hidden: the shape stays in place, empty.
    ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 1);
    EXPECT_EQ(m_page.GetRoot()->GetChild(0)->GetOwnPathList().GetSubpathCount(), 0);
}

}  // namespace

}  // namespace fx_distortion_dialog_test
