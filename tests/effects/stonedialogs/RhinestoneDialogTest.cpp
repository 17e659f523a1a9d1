// The rhinestone window and its fill-mode panes over their layouts: values shown in the document
// unit, fields corrected when their editing ends, previews, one undo step for OK, Cancel giving
// the objects back, and a refusal when there is no stone picture.
#include <gtest/gtest.h>

#include <QtWidgets/QLabel>

#include <cmath>
#include <map>
#include <string>

#include "UtilityDialogTestSupport.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/fills/CDV_VrimRhinestoneHooks.h"
#include "document/selection/CDV_VrimSelectionServices.h"
#include "document/fills/CDV_VrimStoneTemplates.h"
#include "effects/CDV_VrimObjectRhinestone.h"
#include "effects/CDV_VrimRhinestoneDialog.h"
#include "effects/CDV_VrimRhinestoneFill.h"
#include "document/fills/CDV_VrimLineFill.h"
#include "effects/CDV_VrimStyleWindows.h"
#include "ui/native/CDVNS_VrimStyleWindowControllers.h"
#include "ui/CDVNS_Dialog_Impl.h"

namespace rhinestone_dialog_test {

namespace {

// Gives the field's text as a std::string. GetBuffer can return null, and a std::string must not
// be built from null, so null becomes the empty string.
std::string FieldText(CDV_ControlEditBox& field)
{
    CDV_String text;
    field.GetTextString(text);
    const char* bytes = text.GetBuffer();
    return bytes ? bytes : "";
}

std::string LabelText(const char* tag)
{
    auto* label = utiltest::Find<QLabel>(tag);
    return label ? label->text().toStdString() : "<none>";
}

// Builds a square of 96 units, one inch a side, to serve as the stone. The bounds are recomputed
// because the path was added directly to the shape's own path list.
CDV_VrimObject* StonePicture()
{
    auto* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{0.0, 0.0, 96.0, 96.0});
    shape->RecomputeBoundsFromPaths();
    shape->SetName("Stone Sq");
    return shape;
}

// A preference store over a map of numbers.
class StoneKeyStore : public CDV_VrimFxSettingsStore
{
public:
    // A key that is not in the map gives the caller's default. Since every kind of value is kept
    // as a double, a bool is true for anything but 0.0, and a number stored through one setter can
    // be read through another getter.
    bool GetBool(const char* key, bool defaultValue) const override
    {
        auto it = m_values.find(key);
        return it == m_values.end() ? defaultValue : it->second != 0.0;
    }
    int64_t GetInteger(const char* key, int64_t defaultValue) const override
    {
        auto it = m_values.find(key);
        return it == m_values.end() ? defaultValue : static_cast<int64_t>(it->second);
    }
    double GetDouble(const char* key, double defaultValue) const override
    {
        auto it = m_values.find(key);
        return it == m_values.end() ? defaultValue : it->second;
    }
    void SetBool(const char* key, bool value) override { m_values[key] = value ? 1.0 : 0.0; }
    void SetDouble(const char* key, double value) override { m_values[key] = value; }
    void SetInteger(const char* key, int64_t value) override { m_values[key] = static_cast<double>(value); }

    // Public so that a test can count the keys written and plant values that the windows
    // themselves would not write.
    std::map<std::string, double> m_values;
};

}  // namespace

// Saves one settings object twice, once per key set, then loads a mixed store back through the
// shared last settings. The two stores are kept apart so that the counts, 13 and 12 keys, show
// exactly what each kind of save writes.
TEST(RhinestoneKeys, TheWindowsKeepTheirValuesUnderTheirKeys)
{
    CDV_VrimRhinestoneSettings s;
    s.m_dStoneSize = 4.0;
    s.m_dSpacing = 1.5;
    s.m_dRowSpacing = -2.0;
    s.m_bAdjustSpacing = true;
    s.m_nAdjustMode = 2;
    s.m_nFillAdjustPercent = 40;
    s.m_dOuterExtent = 2.5;
    s.m_nOuterFrame = 1;
    StoneKeyStore store;
    // The last argument chooses the key set: false writes the keys of the rhinestone window, true
    // those of the scatter window. The absent keys are checked as well, so neither save may spill
    // into the other's keys.
    SaveRhinestoneKeys(&store, s, false);
    EXPECT_EQ(store.m_values.size(), 13u);
    EXPECT_EQ(store.m_values["rstone_sz"], 4.0);
    // A negative row spacing is written as it is, without being raised to zero.
    EXPECT_EQ(store.m_values["rstone_ol_sp"], -2.0);
    EXPECT_EQ(store.m_values["rstone_auto_adj_typ"], 2.0);
    EXPECT_EQ(store.m_values["rstone_auto_adj_th_F"], 40.0);
    EXPECT_EQ(store.m_values.count("rstone_scatter_length_S"), 0u);
    StoneKeyStore scatter;
    SaveRhinestoneKeys(&scatter, s, true);
    EXPECT_EQ(scatter.m_values.size(), 12u);
    EXPECT_EQ(scatter.m_values["rstone_scatter_length_S"], 2.5);
    EXPECT_EQ(scatter.m_values["rstone_scatter_typ_S"], 1.0);
    EXPECT_EQ(scatter.m_values.count("rstone_sz"), 0u);

    // Reading back: stored values win, a code that names no entry and sizes below the smallest
    // stone are brought into range.
    store.m_values["rstone_sp"] = 0.0;
    store.m_values["rstone_sz_F"] = 0.001;
    store.m_values["rstone_auto_adj_typ_F"] = 7.0;
    // The scatter store is emptied and given a single key before it is merged. All the other
    // scatter keys are therefore missing when the store is loaded, and loading has to cope with
    // that.
    scatter.m_values.clear();
    scatter.m_values["rstone_scatter_decay_typ_S"] = 1.0;
    for (const auto& [key, value] : scatter.m_values)
        store.m_values[key] = value;
    // The last settings are shared by the whole program. They are reset first so that what is read
    // below comes from the store and not from an earlier test.
    LastRhinestoneSettings() = CDV_VrimRhinestoneSettings();
    LoadRhinestoneKeys(&store);
    // This is a reference to the shared settings, not a copy, so the checks have to come before
    // the reset at the end of the test.
    const CDV_VrimRhinestoneSettings& read = LastRhinestoneSettings();
    EXPECT_EQ(read.m_dStoneSize, 4.0);
    // A spacing of zero is a valid stored value and must not be mistaken for a missing key or
    // raised. The stone size of 0.001 does become 0.5, and the adjust code 7 falls back to 0.
    EXPECT_EQ(read.m_dSpacing, 0.0);
    EXPECT_EQ(read.m_dFillStoneSize, 0.5);
    EXPECT_EQ(read.m_nAdjustMode, 2);
    EXPECT_EQ(read.m_nFillAdjustMode, 0);
    EXPECT_EQ(read.m_nOuterScatter, 1);
    EXPECT_TRUE(read.m_bAdjustSpacing);
    LastRhinestoneSettings() = CDV_VrimRhinestoneSettings();
}

// Sets up a page with a star, the rhinestone hooks and window controllers, and one stone picture.
// Hooks, services, templates and last settings are global, so SetUp copies or clears them and
// TearDown puts them back; otherwise one test would change the next.
class StoneWindowFixture : public utiltest::PageFixture
{
protected:
    void SetUp() override
    {
        utiltest::PageFixture::SetUp();
        // The three tables are copied before the Install calls below, which may write to them.
        // Copying later would save the installed entries and TearDown would restore those.
        m_savedHooks = GetObjectHooks();
        m_savedServices = GetSelectionServices();
        m_savedLineHooks = GetLineFillHooks();
        InstallRhinestoneSettingsHooks();
        InstallRhinestoneObjectHooks();
        InstallRhinestoneFillHooks();
        InstallStyleWindowControllers();
        DeclareStyleWindowControllers();
        DeclareRhinestoneWindowControllers();
        ClearStoneTemplates();
        // The flag is read here, so a derived fixture has to set it before it calls this SetUp.
        if (m_bWithPicture)
            AddStoneTemplate(RegisterStoneTemplates(nullptr), new CDV_VrimStoneTemplate(StonePicture()));
        LastRhinestoneSettings() = CDV_VrimRhinestoneSettings();
    }
    void TearDown() override
    {
        // After an OK the last settings hold a stone template. They are reset before the templates
        // are cleared so that they do not go on pointing at an entry of the emptied list.
        LastRhinestoneSettings() = CDV_VrimRhinestoneSettings();
        ClearStoneTemplates();
        GetObjectHooks() = m_savedHooks;
        GetSelectionServices() = m_savedServices;
        GetLineFillHooks() = m_savedLineHooks;
        utiltest::PageFixture::TearDown();
    }
    // Looks the star up by its id on each call instead of keeping a pointer, so the checks after
    // Cancel or OK see the object that is on the page at that moment.
    CDV_VrimObject* Star() const { return m_pPage->FindObjectById(m_nStarId); }
    CDV_VrimSelection* Selection() const { return m_pPage->GetSelection(); }

    bool m_bWithPicture = true;
    CDV_VrimObjectHooks m_savedHooks;
    CDV_VrimSelectionServices m_savedServices;
    CDV_VrimLineFillHooks m_savedLineHooks;
};

using RhinestoneDialogTest = StoneWindowFixture;

// The result lies in 0 to 359: 725 - 720 gives 5 and 360 gives 0. The negative rows matter because
// the % operator keeps the sign in C++: -30 % 360 is -30, and one more turn has to be added to
// reach 330.
TEST(RhinestoneAngles, AnglesAreBroughtIntoOneTurn)
{
    const int64_t cases[][2] = {{-30, 330}, {725, 5}, {360, 0}, {-45, 315}, {0, 0}, {359, 359}, {-720, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(NormaliseStoneAngle(c[0]), c[1]) << c[0];
}

TEST_F(RhinestoneDialogTest, SpacingShowsInTheDocumentUnitAndSizesInMillimetres)
{
    const struct
    {
        int unit;
        const char* spacing;
        const char* rows;
    } cases[] = {{1, "2.000", "2.000"}, {0, "0.079", "0.079"}, {2, "0.200", "0.200"}};
    for (const auto& c : cases) {
        m_document.SetMatUnits(c.unit);
        // A new window is built for each unit, after the unit is set, so that its fields are
        // filled in that unit.
        CDV_VrimRhinestoneDialog dialog(&m_workspace, Selection());
        std::string spacing, rows, size, sizeRow, fillSpacing;
        // The body runs while the window is open and must end with a click that closes it. Field
        // texts are copied into locals here and compared after the window has gone.
        uitest::RunDoModal(dialog, kVrimRhinestoneWindowController, [&] {
            spacing = FieldText(dialog.m_editStoneSpacing);
            rows = FieldText(dialog.m_editRowSpacing);
            fillSpacing = FieldText(dialog.m_editFillSpacing);
            size = FieldText(dialog.m_editStoneSize);
            CDV_String title;
            // GetCurSel also hands back the row's title. It is compared with StoneSizeText(23), so
            // the list must start on the row that belongs to the size in the field.
            dialog.m_comboSize.GetCurSel(&title);
            sizeRow = title.GetBuffer() ? title.GetBuffer() : "";
            utiltest::Click("not!");
        });
        EXPECT_EQ(spacing, c.spacing) << c.unit;
        EXPECT_EQ(fillSpacing, c.spacing) << c.unit;
        EXPECT_EQ(rows, c.rows) << c.unit;
        EXPECT_EQ(size, "3.20") << c.unit;
        EXPECT_EQ(sizeRow, StoneSizeText(23)) << c.unit;
    }
}

// Drives the handlers by hand: a value is set on the control, then OnCommand or OnEditEnd is
// called with its tag, and the field is read again to see what the window made of it.
TEST_F(RhinestoneDialogTest, SizeRowsFillTheFieldAndFieldsAreCorrectedWhenEditingEnds)
{
    CDV_VrimRhinestoneDialog dialog(&m_workspace, Selection());
    std::string chosen, typed, rows, percent, spacing;
    int64_t rowAfterTyping = -1;
    uitest::RunDoModal(dialog, kVrimRhinestoneWindowController, [&] {
        dialog.m_comboSize.SetCurSel(21);
        // Setting the row is followed by its command, the step that carries the row's size into
        // the field: row 21 gives 2.90.
        dialog.OnCommand(kVrimStoneTagSizeList, nullptr);
        chosen = FieldText(dialog.m_editStoneSize);
        dialog.m_editStoneSize.SetText("3.25", false);
        dialog.OnEditEnd(kVrimStoneTagSize);
        typed = FieldText(dialog.m_editStoneSize);
        // A typed size of 3.25 does not move the list, which stays on row 21. The list and the
        // field may therefore disagree, and the field is the one that counts for the settings.
        rowAfterTyping = dialog.m_comboSize.GetCurSel();
        // The row count has a lower limit of 1, and the threshold below has an upper limit of 100,
        // so 0 and 250 are brought to the nearer limit when editing ends.
        dialog.m_editRows.SetText("0", false);
        dialog.OnEditEnd(kVrimStoneTagRows);
        rows = FieldText(dialog.m_editRows);
        dialog.m_editAutoAdjustSpacingThreshold.SetText("250", false);
        dialog.OnEditEnd(kVrimStoneTagAdjustPercent);
        percent = FieldText(dialog.m_editAutoAdjustSpacingThreshold);
        dialog.m_editStoneSpacing.SetText("0.5", false);
        dialog.OnEditEnd(kVrimStoneTagSpacing);
        spacing = FieldText(dialog.m_editStoneSpacing);
        utiltest::Click("not!");
    });
    EXPECT_EQ(chosen, "2.90");
    EXPECT_EQ(typed, "3.25");
    EXPECT_EQ(rowAfterTyping, 21);
    EXPECT_EQ(rows, "1");
    EXPECT_EQ(dialog.GetLiveSettings().m_nOutlineRows, 1);
    EXPECT_EQ(percent, "100");
    EXPECT_EQ(spacing, "0.500");
    // Spacing is kept in millimetres whatever the field shows: 0.5 inch x 25.4 = 12.7. The live
    // settings can still be read after the window has closed.
    EXPECT_DOUBLE_EQ(dialog.GetLiveSettings().m_dSpacing, 12.7);
    EXPECT_DOUBLE_EQ(dialog.GetLiveSettings().m_dStoneSize, 3.25);
}

// Two previews with different sizes come before Cancel, so giving the objects back must reach past
// the second preview to the state before the first.
TEST_F(RhinestoneDialogTest, CancelAfterTwoPreviewsGivesTheObjectsBack)
{
    CDV_VrimRhinestoneDialog dialog(&m_workspace, Selection());
    bool stonesDuringPreview = false;
    std::string outlineCount, fillCount;
    uitest::RunDoModal(dialog, kVrimRhinestoneWindowController, [&] {
        utiltest::Click("bPrv");
        // No OnEditEnd is sent after this text, so the second preview has to read the field
        // itself.
        dialog.m_editStoneSize.SetText("2.00", false);
        utiltest::Click("bPrv");
        // Read while the window is open, because Cancel takes the stones away again.
        stonesDuringPreview = Star()->GetRhinestoneFill() != nullptr;
        outlineCount = LabelText("sCnt");
        fillCount = LabelText("sCtF");
        utiltest::Click("not!");
    });
    EXPECT_EQ(dialog.GetPreviewCount(), 2);
    EXPECT_TRUE(stonesDuringPreview);
    // 1 x 0.5 inch: 288 units of outline at a pitch of (2 + 2) / 25.4 x 96 = 15.12 units hold 19
    // stones along the path; one of them would come closer than the clearance to a neighbour
    // across a corner and is left out.
    EXPECT_EQ(outlineCount, "18");
    EXPECT_EQ(fillCount, "0");
    EXPECT_EQ(dialog.GetEndCode(), kDV_EndCancel);
    // The star must still be on the page before it is asked for its stones; the test stops here
    // otherwise.
    ASSERT_NE(Star(), nullptr);
    EXPECT_EQ(Star()->GetRhinestoneFill(), nullptr);
    // Neither the previews nor Cancel may leave an undo step behind.
    EXPECT_EQ(m_workspace.m_nUndoAdded, 0);
}

// Covers both ways OK can follow a preview. With unchanged fields the previewed stones are kept
// and the apply count stays at 1; with a changed field OK applies again and the count becomes 2.
// Either way OK adds one undo step.
TEST_F(RhinestoneDialogTest, OkAfterAnUnchangedPreviewAppliesNothingAgainAndMakesOneStep)
{
    CDV_VrimRhinestoneDialog dialog(&m_workspace, Selection());
    uitest::RunDoModal(dialog, kVrimRhinestoneWindowController, [&] {
        utiltest::Click("bPrv");
        utiltest::Click("ok  ");
    });
    EXPECT_EQ(dialog.GetEndCode(), kDV_EndOK);
    EXPECT_EQ(dialog.GetApplyCount(), 1);
    EXPECT_EQ(m_workspace.m_nUndoAdded, 1);
    ASSERT_NE(Star()->GetRhinestoneFill(), nullptr);
    EXPECT_DOUBLE_EQ(Star()->GetRhinestoneFill()->m_dStoneSize, 3.2);
    // The next window starts from what OK confirmed.
    EXPECT_NE(LastRhinestoneSettings().m_pStoneTemplate, nullptr);

    // The star already carries stones from the first OK when this window opens, so it works on an
    // object that is not in its initial state.
    CDV_VrimRhinestoneDialog second(&m_workspace, Selection());
    uitest::RunDoModal(second, kVrimRhinestoneWindowController, [&] {
        utiltest::Click("bPrv");
        // Changed after the preview and without an end of editing, so OK itself has to notice the
        // difference from what was previewed.
        second.m_editStoneSize.SetText("4.00", false);
        utiltest::Click("ok  ");
    });
    // The field changed after the preview: OK applies once more.
    EXPECT_EQ(second.GetApplyCount(), 2);
    EXPECT_DOUBLE_EQ(Star()->GetRhinestoneFill()->m_dStoneSize, 4.0);
    // The apply count belongs to one dialog, but the undo counter belongs to the workspace and
    // keeps counting: one step from each of the two OKs.
    EXPECT_EQ(m_workspace.m_nUndoAdded, 2);
}

// The preview corrects the field itself, with no end of editing before it: 0.001 is raised to the
// smallest size, 0.5 mm, in the settings and in the text on screen, so both agree with what is
// laid out.
TEST_F(RhinestoneDialogTest, TinySizesAreRaisedBeforeAnyLayout)
{
    CDV_VrimRhinestoneDialog dialog(&m_workspace, Selection());
    std::string shown;
    uitest::RunDoModal(dialog, kVrimRhinestoneWindowController, [&] {
        dialog.m_editStoneSize.SetText("0.001", false);
        utiltest::Click("bPrv");
        shown = FieldText(dialog.m_editStoneSize);
        utiltest::Click("not!");
    });
    EXPECT_EQ(shown, "0.50");
    EXPECT_DOUBLE_EQ(dialog.GetLiveSettings().m_dStoneSize, 0.5);
}

TEST_F(RhinestoneDialogTest, APreviewThatReachesTheStoneCapSaysSo)
{
    // 10 inches square of 0.5 mm stones without spacing in lines: about 258,000 stones.
    const double k = g_dUnitsPerInch;
    // The star's outline is replaced by the large square. The bounds have to be recomputed after
    // the path list is edited directly.
    m_pStar->GetOwnPathList().Clear();
    m_pStar->GetOwnPathList().AddRectangle(CDV_Box2d{0.0, 0.0, 10.0 * k, 10.0 * k});
    m_pStar->RecomputeBoundsFromPaths();
    // These values have to be set before the dialog is built, because the window starts from the
    // last settings. The outline is off so that the stones come from the fill alone, and spacing
    // adjustment is off so that the pitch stays at 0.5 mm: 254 / 0.5 = 508 stones each way, 508 x
    // 508 = 258,064.
    LastRhinestoneSettings().m_bOutline = false;
    LastRhinestoneSettings().m_bFill = true;
    LastRhinestoneSettings().m_nFillMode = 4;
    LastRhinestoneSettings().m_dFillStoneSize = 0.5;
    LastRhinestoneSettings().m_dFillSpacing = 0.0;
    LastRhinestoneSettings().m_bFillAdjustSpacing = false;
    CDV_VrimRhinestoneDialog dialog(&m_workspace, Selection());
    std::string fillCount;
    size_t alerts = 0;
    uitest::RunDoModal(dialog, kVrimRhinestoneWindowController, [&] {
        utiltest::Click("bPrv");
        fillCount = LabelText("sCtF");
        // Counted before Cancel, so the one alert is known to come from the preview.
        alerts = m_services.GetAlerts().size();
        utiltest::Click("not!");
    });
    // The layout stops at the cap, and the label shows the stones that were really laid, not the
    // number the area would have taken.
    EXPECT_EQ(fillCount, std::to_string(CDV_VrimStoneSets::kMaxStones));
    EXPECT_EQ(alerts, 1u);
}

// Walks from the ray pane (5) to the grid pane (3) and the linear pane (4). The fill mode, the row
// of the list and the section index are the same number, which is what lets the test fetch a pane
// by its mode.
TEST_F(RhinestoneDialogTest, FillModesSwapThePanes)
{
    LastRhinestoneSettings().m_bFill = true;
    LastRhinestoneSettings().m_nFillMode = 5;
    // The ray pane shows an angle of 0 as 15, as checked below.
    LastRhinestoneSettings().m_nAngle = 0;
    CDV_VrimRhinestoneDialog dialog(&m_workspace, Selection());
    std::string rayAngle, gridAngle, linearShown;
    int64_t section = -1;
    bool rayShown = false, rayHidden = false;
    DV_RECT area{}, rayFrame{}, gridFrame{};
    uitest::RunDoModal(dialog, kVrimRhinestoneWindowController, [&] {
        // The cast is not checked at run time, so the index must match the pane's class. A change
        // in the order of the panes has to be followed in each of these casts.
        auto* ray = static_cast<CDV_VrimRhinestoneSectionUI_Ray*>(dialog.GetSection(5));
        rayAngle = FieldText(ray->m_editAngle);
        dialog.m_SectionView.GetFrame(area);
        rayFrame = FrameToRect(ray->GetPeer()->GetFrame());
        rayShown = ray->IsVisible();
        dialog.m_comboFillMode.SetCurSel(3);
        // The command after the new row is what swaps the panes: it hides the ray pane and makes
        // section 3 current.
        dialog.OnCommand(kVrimStoneTagFillMode, nullptr);
        section = dialog.GetSectionIndex();
        rayHidden = !ray->IsVisible();
        auto* grid = static_cast<CDV_VrimRhinestoneSectionUI_Grid*>(dialog.GetSection(3));
        gridFrame = FrameToRect(grid->GetPeer()->GetFrame());
        grid->m_editAngle.SetText("-45", false);
        // The grid pane corrects its angle when editing ends: -45 + 360 = 315. The linear pane
        // below treats the same event differently and leaves the typed 400 in the field.
        grid->OnEditEnd(kVrimStoneTagAngle);
        gridAngle = FieldText(grid->m_editAngle);
        dialog.m_comboFillMode.SetCurSel(4);
        dialog.OnCommand(kVrimStoneTagFillMode, nullptr);
        auto* linear = static_cast<CDV_VrimRhinestoneSectionUI_Linear*>(dialog.GetSection(4));
        linear->m_editAngle.SetText("400", false);
        linear->OnEditEnd(kVrimStoneTagAngle);
        linearShown = FieldText(linear->m_editAngle);
        // The preview makes the window collect the values of the current pane, so the live
        // settings can be checked after Cancel: 400 - 360 = 40.
        utiltest::Click("bPrv");
        utiltest::Click("not!");
    });
    EXPECT_EQ(rayAngle, "15");
    // Each pane lies over the window's pane area.
    EXPECT_EQ(rayFrame, area);
    EXPECT_EQ(gridFrame, area);
    EXPECT_EQ(section, 3);
    EXPECT_TRUE(rayShown);
    EXPECT_TRUE(rayHidden);
    EXPECT_EQ(gridAngle, "315");
    // Leaving the grid pane stored its angle; the linear pane keeps 400 on screen and saves 40.
    EXPECT_EQ(linearShown, "400");
    EXPECT_EQ(dialog.GetLiveSettings().m_nFillMode, 4);
    EXPECT_EQ(dialog.GetLiveSettings().m_nAngle, 40);
}

// Fill adjustment is switched on in the settings from the start, so the fill check box alone
// decides whether the mode list and the threshold field can be used.
TEST_F(RhinestoneDialogTest, TheFillGroupsAdjustControlsFollowTheFillCheckBox)
{
    LastRhinestoneSettings().m_bFill = false;
    LastRhinestoneSettings().m_bFillAdjustSpacing = true;
    CDV_VrimRhinestoneDialog dialog(&m_workspace, Selection());
    bool modeOff = false, limitOff = false, modeOn = false, limitOn = false;
    uitest::RunDoModal(dialog, kVrimRhinestoneWindowController, [&] {
        modeOff = !dialog.m_comboFillAdjust.IsEnabled();
        limitOff = !dialog.m_editFillAdjust.IsEnabled();
        dialog.m_checkFillShape.SetCheck(1);
        // Setting the check does the first half; the command is what makes the window bring the
        // dependent controls up to date.
        dialog.OnCommand(kVrimStoneTagFill, nullptr);
        modeOn = dialog.m_comboFillAdjust.IsEnabled();
        limitOn = dialog.m_editFillAdjust.IsEnabled();
        utiltest::Click("not!");
    });
    EXPECT_TRUE(modeOff);
    EXPECT_TRUE(limitOff);
    EXPECT_TRUE(modeOn);
    EXPECT_TRUE(limitOn);
}

// Lengths on the panes are kept in inches and shown in the document unit, here millimetres: an
// offset of 0.5 shows as 12.70. The fade panes are tried at both ends of their ranges, once
// through OnEditEnd and once through SaveSettings.
TEST_F(RhinestoneDialogTest, PanesCorrectFadesAndShowOffsetsInTheDocumentUnit)
{
    m_document.SetMatUnits(1);
    LastRhinestoneSettings().m_bFill = true;
    LastRhinestoneSettings().m_nFillMode = 5;
    LastRhinestoneSettings().m_nAngle = 30;
    LastRhinestoneSettings().m_dCentreX = 0.5;
    CDV_VrimRhinestoneDialog dialog(&m_workspace, Selection());
    std::string offsetShown, offsetTyped, linearLength, linearPercent, radialLength, radialPercent;
    // The panes save into these separate structures, so each result can be checked without the
    // window's live settings taking part.
    CDV_VrimRhinestoneSettings linearSaved, radialSaved, scatterSaved;
    // Starts as true, the opposite of what is expected, so the check cannot pass unless the body
    // has run as far as the comparison.
    bool scatterChanged = true;
    uitest::RunDoModal(dialog, kVrimRhinestoneWindowController, [&] {
        auto* ray = static_cast<CDV_VrimRhinestoneSectionUI_Ray*>(dialog.GetSection(5));
        offsetShown = FieldText(ray->m_editOriginX);
        ray->m_editOriginX.SetText("10", false);
        ray->OnEditEnd(kVrimStoneTagOriginX);
        offsetTyped = FieldText(ray->m_editOriginX);

        dialog.SelectSection(1);
        auto* linear = static_cast<CDV_VrimRhinestoneSectionUI_FadeLinear*>(dialog.GetSection(1));
        // A fade length of zero is not accepted; the smallest is 0.1 inch, which shows as 2.540
        // here and as 2.54 on the radial pane, where two decimals are used.
        linear->m_editFadeLength.SetText("0", false);
        linear->OnEditEnd(kVrimStoneTagFadeLength);
        linearLength = FieldText(linear->m_editFadeLength);
        linear->m_editFadePercent.SetText("0", false);
        linear->OnEditEnd(kVrimStoneTagFadePercent);
        linearPercent = FieldText(linear->m_editFadePercent);
        // Gap and percent are set without an end of editing, so SaveSettings has to correct them
        // itself: -3 becomes 0.1 inch and 250 becomes 100.
        linear->m_editFadeGap.SetText("-3", false);
        linear->m_editFadePercent.SetText("250", false);
        linear->SaveSettings(linearSaved);

        dialog.SelectSection(2);
        auto* radial = static_cast<CDV_VrimRhinestoneSectionUI_FadeRadial*>(dialog.GetSection(2));
        radial->m_editFadeLength.SetText("-1", false);
        radial->OnEditEnd(kVrimStoneTagFadeLength);
        radialLength = FieldText(radial->m_editFadeLength);
        // The limits are tried the other way round from the linear pane: the upper one when
        // editing ends, the lower one when saving, where 0 becomes 1.
        radial->m_editFadePercent.SetText("250", false);
        radial->OnEditEnd(kVrimStoneTagFadePercent);
        radialPercent = FieldText(radial->m_editFadePercent);
        radial->m_editFadeGap.SetText("0", false);
        radial->m_editFadePercent.SetText("0", false);
        radial->SaveSettings(radialSaved);

        dialog.SelectSection(6);
        // Copied before the pane touches the settings, as the reference for the comparison below.
        const CDV_VrimRhinestoneSettings before = scatterSaved;
        auto* scatter = static_cast<CDV_VrimRhinestoneSectionUI_InnerScatter*>(dialog.GetSection(6));
        scatter->m_editLength.SetText("7", false);
        // Loading and saving straight back must leave the settings as they were, whatever was
        // typed into the pane before the load.
        scatter->LoadSettings(scatterSaved);
        EXPECT_TRUE(scatter->SaveSettings(scatterSaved));
        scatterChanged = RhinestoneSettingsDiffer(before, scatterSaved);
        utiltest::Click("not!");
    });
    EXPECT_EQ(offsetShown, "12.70");
    EXPECT_EQ(offsetTyped, "10.00");
    // The 10 mm typed on the ray pane must outlast the switches to the other panes. It went
    // through a unit conversion, so it is compared with a small tolerance.
    EXPECT_NEAR(dialog.GetLiveSettings().m_dCentreX, 10.0 / 25.4, 1e-12);
    // 0.1 inch in millimetres.
    EXPECT_EQ(linearLength, "2.540");
    EXPECT_EQ(linearPercent, "1");
    EXPECT_DOUBLE_EQ(linearSaved.m_dFadeGap, 0.1);
    EXPECT_EQ(linearSaved.m_nFadePercent, 100);
    EXPECT_EQ(radialLength, "2.54");
    EXPECT_EQ(radialPercent, "100");
    EXPECT_DOUBLE_EQ(radialSaved.m_dFadeGap, 0.1);
    EXPECT_EQ(radialSaved.m_nFadePercent, 1);
    EXPECT_FALSE(scatterChanged);
}

class RhinestoneDialogWithoutPictures : public StoneWindowFixture
{
protected:
    void SetUp() override
    {
        // Has to come before the base SetUp, which reads the flag when it decides whether to add a
        // stone picture.
        m_bWithPicture = false;
        StoneWindowFixture::SetUp();
    }
};

// Without a picture both buttons refuse before anything is applied, so both counters stay at 0 and
// the star gets no stones. Each refusal shows its own alert, hence two.
TEST_F(RhinestoneDialogWithoutPictures, PreviewAndOkRefuseAndSayWhy)
{
    CDV_VrimRhinestoneDialog dialog(&m_workspace, Selection());
    bool openAfterOk = false;
    uitest::RunDoModal(dialog, kVrimRhinestoneWindowController, [&] {
        utiltest::Click("bPrv");
        utiltest::Click("ok  ");
        // Read between OK and Cancel: a refused OK must leave the window open, and Cancel is then
        // needed to end the modal run.
        openAfterOk = !dialog.IsEnded();
        utiltest::Click("not!");
    });
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(dialog.GetApplyCount(), 0);
    EXPECT_EQ(dialog.GetPreviewCount(), 0);
    EXPECT_EQ(Star()->GetRhinestoneFill(), nullptr);
    EXPECT_EQ(m_services.GetAlerts().size(), 2u);
}

}  // namespace rhinestone_dialog_test
