// The SVG/PDF export options window: the resolution list with its plain labels, units that hide
// the list, the compatible form that forces 72 dpi, the optional check boxes, the remembered
// values it writes and the export it makes when confirmed with a target.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>

#include "ExportWindowsTestSupport.h"
#include "export/CDV_VrimExportImageOptionsDialog.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace export_options_window_test {

namespace {

using namespace exporttest;

// Runs the dialog modally against a FakeHost, works its Qt controls from inside the modal loop,
// and afterwards compares the dialog's settings with the keys the host remembers. A test builds
// its input with Settings and hands Run a lambda that reads and clicks controls and leaves what it
// saw in locals. Controls go by four-character ids, so the trailing blanks of "ok  " count; "not!"
// cancels. The option flags decide which boxes appear: 4 selection, 8 transparent background, 16
// the compatible form, 32 spot colour. Export tests also need a recorder installed before the
// window is confirmed.
class ExportOptionsWindowTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(DeclareExportImageOptionsWindowController()); }
  void TearDown() override
  {
    ForgetNativeControllerClass(kVrimExportImageOptionsControllerClass);
    uitest::Flush();
  }

  // Returns the code the modal loop ended with, such as kDV_EndOK. The action runs while the
  // window is up, and its last click has to close the window, or DoModal does not return.
  int64_t Run(CDV_VrimExportImageOptionsDialog& dialog, const std::function<void()>& action)
  {
    return uitest::RunModal(
        [&] {
          return dialog.DoModal(GetAppInstance(), kVrimExportImageOptionsControllerClass, nullptr,
                                kVrimExportOptionsDialogId, nullptr);
        },
        action);
  }

  FakeHost m_host;
};

// Flags add up as bits: 23 is 16 + 4 + 2 + 1 and 39 is 32 + 4 + 2 + 1, so neither offers the
// transparent background of bit 8.
CDV_VrimExportImageSettings Settings(int64_t flags, int64_t dpi)
{
  CDV_VrimExportImageSettings settings;
  settings.m_nOptionFlags = flags;
  settings.m_nResolution = dpi;
  settings.m_bFinalDrawing = 1;
  return settings;
}

TEST_F(ExportOptionsWindowTest, AResolutionOutsideTheListShows72AndStoresIt)
{
  // A different remembered value beforehand shows that confirming overwrites the key with 72 and
  // does not just leave it.
  m_host.app.SetInt("export_dpi", 300);
  // 100 lies between the listed 96 and 150; it is not rounded to a neighbour but falls back to the
  // first entry, 72.
  CDV_VrimExportImageOptionsDialog dialog(&m_host, Settings(23, 100), nullptr);
  std::vector<std::string> items;
  int current = -1;
  const int64_t code = Run(dialog, [&] {
    QComboBox* combo = Find<QComboBox>("mDpi");
    if (combo != nullptr)
    {
      for (int i = 0; i < combo->count(); ++i)
        items.push_back(combo->itemText(i).toStdString());
      current = combo->currentIndex();
    }
    ClickOrFail("ok  ");
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(items, (std::vector<std::string>{"72 DPI", "90 DPI", "96 DPI", "150 DPI", "172 DPI", "300 DPI", "600 DPI"}));
  EXPECT_EQ(current, 0);
  EXPECT_EQ(dialog.GetSettings().m_nResolution, 72);
  EXPECT_EQ(m_host.app.GetInt("export_dpi"), 72);
}

TEST_F(ExportOptionsWindowTest, AListedResolutionIsSelectedAndAnotherChoiceStored)
{
  CDV_VrimExportImageOptionsDialog dialog(&m_host, Settings(23, 150), nullptr);
  int current = -1;
  Run(dialog, [&] {
    current = Find<QComboBox>("mDpi")->currentIndex();
    Choose("mDpi", 6);
    ClickOrFail("ok  ");
  });
  EXPECT_EQ(current, 3);
  EXPECT_EQ(dialog.GetSettings().m_nResolution, 600);
  EXPECT_EQ(m_host.app.GetInt("export_dpi"), 600);
}

TEST_F(ExportOptionsWindowTest, MillimetresHideTheResolutionListAndKeepTheResolution)
{
  m_host.units = true;
  CDV_VrimExportImageOptionsDialog dialog(&m_host, Settings(23, 300), nullptr);
  std::vector<std::string> units;
  // Each flag starts at the opposite of its expected value, so an action that did not run cannot
  // pass.
  bool listShownForPixels = false, labelShownForPixels = false, listShownForMm = true, labelShownForMm = true;
  int unitItem = -1;
  Run(dialog, [&] {
    QComboBox* combo = Find<QComboBox>("mUni");
    ASSERT_NE(combo, nullptr);
    for (int i = 0; i < combo->count(); ++i)
      units.push_back(combo->itemText(i).toStdString());
    unitItem = combo->currentIndex();
    listShownForPixels = IsShown("mDpi");
    labelShownForPixels = IsShown("sDpi");
    // The pixel state has to be read before this, as picking mm hides both the list and its label.
    Choose("mUni", 2);
    listShownForMm = IsShown("mDpi");
    labelShownForMm = IsShown("sDpi");
    ClickOrFail("ok  ");
  });
  EXPECT_EQ(units, (std::vector<std::string>{"cm", "inch", "mm", "pixels"}));
  EXPECT_EQ(unitItem, 3);
  EXPECT_TRUE(listShownForPixels);
  EXPECT_TRUE(labelShownForPixels);
  EXPECT_FALSE(listShownForMm);
  EXPECT_FALSE(labelShownForMm);
  // Units are stored one above their list position: mm is item 2 and comes back as 3.
  EXPECT_EQ(dialog.GetSettings().m_nUnits, 3);
  EXPECT_EQ(dialog.GetSettings().m_nResolution, 300);
}

TEST_F(ExportOptionsWindowTest, WithoutTheUnitsFlagTheUnitsControlsStayHidden)
{
  CDV_VrimExportImageSettings settings = Settings(23, 96);
  // With the controls hidden, a unit already in the settings has to pass through unchanged, and it
  // does not hide the resolution list.
  settings.m_nUnits = 2;
  CDV_VrimExportImageOptionsDialog dialog(&m_host, settings, nullptr);
  bool unitsShown = true, listShown = false;
  Run(dialog, [&] {
    unitsShown = IsShown("mUni") || IsShown("sUni");
    listShown = IsShown("mDpi");
    ClickOrFail("ok  ");
  });
  EXPECT_FALSE(unitsShown);
  EXPECT_TRUE(listShown);
  EXPECT_EQ(dialog.GetSettings().m_nUnits, 2);
  EXPECT_EQ(dialog.GetSettings().m_nResolution, 96);
}

TEST_F(ExportOptionsWindowTest, TheCompatibleFormForces72AndLocksTheList)
{
  // 300 would select item 5, yet the compatible form makes the window open at item 0 with the list
  // disabled.
  CDV_VrimExportImageSettings settings = Settings(23, 300);
  settings.m_bDesignSpaceCompatible = 1;
  CDV_VrimExportImageOptionsDialog dialog(&m_host, settings, nullptr);
  int loadedItem = -1;
  bool loadedEnabled = true, enabledWhenOff = false, enabledWhenOnAgain = true;
  int itemWhenOnAgain = -1;
  Run(dialog, [&] {
    QComboBox* list = Find<QComboBox>("mDpi");
    loadedItem = list->currentIndex();
    loadedEnabled = list->isEnabled();
    ClickOrFail("cDsp");
    enabledWhenOff = list->isEnabled();
    // While the form is off the list accepts 300; switching the form on again discards that choice
    // and returns to 72.
    Choose("mDpi", 5);
    ClickOrFail("cDsp");
    enabledWhenOnAgain = list->isEnabled();
    itemWhenOnAgain = list->currentIndex();
    ClickOrFail("ok  ");
  });
  EXPECT_EQ(loadedItem, 0);
  EXPECT_FALSE(loadedEnabled);
  EXPECT_TRUE(enabledWhenOff);
  EXPECT_FALSE(enabledWhenOnAgain);
  EXPECT_EQ(itemWhenOnAgain, 0);
  EXPECT_EQ(dialog.GetSettings().m_nResolution, 72);
  EXPECT_EQ(dialog.GetSettings().m_bDesignSpaceCompatible, 1);
  EXPECT_TRUE(m_host.app.GetBool("export_svg_ds"));
}

TEST_F(ExportOptionsWindowTest, OptionalBoxesFollowTheFlags)
{
  struct Case
  {
    int64_t flags;
    bool selection, transparent, designSpace, spotColor;
  };
  for (const Case& c : {Case{23, true, false, true, false}, Case{39, true, false, false, true},
                        Case{8, false, true, false, false}})
  {
    CDV_VrimExportImageOptionsDialog dialog(&m_host, Settings(c.flags, 72), nullptr);
    bool shown[4] = {};
    Run(dialog, [&] {
      shown[0] = IsShown("cSel");
      shown[1] = IsShown("cAbg");
      shown[2] = IsShown("cDsp");
      shown[3] = IsShown("cVsW");
      // Cancelling keeps the cases apart: they share m_host, and a confirmed window would write
      // its remembered keys.
      ClickOrFail("not!");
    });
    EXPECT_EQ(shown[0], c.selection) << c.flags;
    EXPECT_EQ(shown[1], c.transparent) << c.flags;
    EXPECT_EQ(shown[2], c.designSpace) << c.flags;
    EXPECT_EQ(shown[3], c.spotColor) << c.flags;
  }
}

TEST_F(ExportOptionsWindowTest, WithoutFlag8TheTransparentBackgroundIsLeftAlone)
{
  CDV_VrimExportImageSettings settings = Settings(23, 72);
  // Preset to 1 and not offered: a hidden box must not reset it, and the remembered key stays
  // unset too.
  settings.m_bTransparentBackground = 1;
  CDV_VrimExportImageOptionsDialog dialog(&m_host, settings, nullptr);
  Run(dialog, [&] { ClickOrFail("ok  "); });
  EXPECT_EQ(dialog.GetSettings().m_bTransparentBackground, 1);
  EXPECT_FALSE(m_host.app.GetBool("export_bg_transparent"));

  // With the flag the box sets it, but this window does not remember it.
  CDV_VrimExportImageOptionsDialog offered(&m_host, Settings(8, 72), nullptr);
  Run(offered, [&] {
    ClickOrFail("cAbg");
    ClickOrFail("ok  ");
  });
  EXPECT_EQ(offered.GetSettings().m_bTransparentBackground, 1);
  EXPECT_FALSE(m_host.app.GetBool("export_bg_transparent"));
}

TEST_F(ExportOptionsWindowTest, ConfirmedValuesReachTheRememberedKeys)
{
  // Offers the selection box, the compatible form and spot colour. The form is left off below,
  // since switching it on would force 72 and lose the 96 that is chosen.
  CDV_VrimExportImageOptionsDialog dialog(&m_host, Settings(4 | 16 | 32, 72), nullptr);
  Run(dialog, [&] {
    Choose("mDpi", 2);
    ClickOrFail("cRgm");
    ClickOrFail("cSel");
    ClickOrFail("cVsW");
    ClickOrFail("ok  ");
  });
  EXPECT_EQ(m_host.app.GetInt("export_dpi"), 96);
  EXPECT_TRUE(m_host.app.GetBool("export_reg_marks"));
  EXPECT_TRUE(m_host.app.GetBool("export_selection"));
  EXPECT_TRUE(m_host.app.GetBool("export_pdf_vw"));
  EXPECT_FALSE(m_host.app.GetBool("export_svg_ds"));
}

TEST_F(ExportOptionsWindowTest, CancelStoresNothing)
{
  m_host.app.SetInt("export_dpi", 150);
  CDV_VrimExportImageOptionsDialog dialog(&m_host, Settings(23, 150), nullptr);
  const int64_t code = Run(dialog, [&] {
    // 600 is picked and then dropped: neither the key nor the dialog's own settings may move from
    // 150.
    Choose("mDpi", 6);
    ClickOrFail("not!");
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(m_host.app.GetInt("export_dpi"), 150);
  EXPECT_EQ(dialog.GetSettings().m_nResolution, 150);
}

TEST_F(ExportOptionsWindowTest, ConfirmedWithATargetExportsThePage)
{
  RecordVectorExports recorder;
  // Two adjoining one-inch tiles. The page holds them in both cases, but they are handed over only
  // when bit 1 of the target's flags is set: 2 for the SVG, 0 for the PDF.
  m_host.page->m_tiles.AppendTile(0, 0, 96, 96, true);
  m_host.page->m_tiles.AppendTile(96, 0, 192, 96, true);
  struct Case
  {
    int64_t kind;
    uint64_t flags;
    EDV_VrimVectorExport expected;
    uint8_t tiled;
    size_t tiles;
  };
  for (const Case& c : {Case{kVrimExportTargetSvg, 1, EDV_VrimVectorExport::Svg, 1, 2},
                        Case{kVrimExportTargetPdf, 0, EDV_VrimVectorExport::Pdf, 0, 0}})
  {
    // The recorder outlives the pass and its lists only grow, so without a reset the second case
    // would count 2 exports.
    recorder.handed = Handed();
    CDV_VrimExportTarget target;
    target.m_nKind = c.kind;
    target.m_nFlags = c.flags;
    target.m_Path = CDV_Path("/tmp/out.file");
    CDV_VrimExportImageSettings settings = Settings(39, 300);
    settings.m_bSpotColor = 1;
    CDV_VrimExportImageOptionsDialog dialog(&m_host, settings, &target);
    Run(dialog, [&] { ClickOrFail("ok  "); });
    ASSERT_EQ(recorder.handed.kinds.size(), 1u) << c.kind;
    EXPECT_EQ(recorder.handed.kinds[0], c.expected);
    EXPECT_EQ(recorder.handed.paths[0], "/tmp/out.file");
    EXPECT_EQ(recorder.handed.dpi, 300.0);
    EXPECT_EQ(recorder.handed.tiled, c.tiled);
    EXPECT_EQ(recorder.handed.tileCount, c.tiles);
    EXPECT_TRUE(dialog.GetExportResult());
  }
  // Cancelled, nothing is written.
  recorder.handed = Handed();
  CDV_VrimExportTarget target;
  CDV_VrimExportImageOptionsDialog dialog(&m_host, Settings(23, 72), &target);
  Run(dialog, [&] { ClickOrFail("not!"); });
  EXPECT_TRUE(recorder.handed.kinds.empty());
}

// With registration marks the host is asked whether they fit the page first; without its yes
// nothing is written and the window stays open for another choice.
TEST_F(ExportOptionsWindowTest, MarksThatDoNotFitThePageAreAskedAboutBeforeWriting)
{
  RecordVectorExports recorder;
  for (bool fit : {false, true})
  {
    recorder.handed = Handed();
    m_host.marksFit = fit;
    m_host.marksAsked = 0;
    CDV_VrimExportTarget target;
    target.m_nKind = kVrimExportTargetPdf;
    target.m_Path = CDV_Path("/tmp/out.pdf");
    CDV_VrimExportImageSettings settings = Settings(39, 300);
    settings.m_bRegMarks = 1;
    CDV_VrimExportImageOptionsDialog dialog(&m_host, settings, &target);
    bool stayed = false;
    Run(dialog, [&] {
      ClickOrFail("ok  ");
      // Noted before the cancel click below, which would end the window as well.
      stayed = !dialog.IsEnded();
      if (stayed)
        ClickOrFail("not!");
    });
    // The question comes once per confirmation, whatever the answer; only a yes lets the exporter
    // run.
    EXPECT_EQ(m_host.marksAsked, 1) << fit;
    EXPECT_EQ(stayed, !fit);
    EXPECT_EQ(recorder.handed.kinds.size(), fit ? 1u : 0u);
  }
  // Without marks nothing is asked.
  m_host.marksAsked = 0;
  CDV_VrimExportTarget target;
  target.m_nKind = kVrimExportTargetPdf;
  target.m_Path = CDV_Path("/tmp/out.pdf");
  CDV_VrimExportImageOptionsDialog dialog(&m_host, Settings(39, 300), &target);
  Run(dialog, [&] { ClickOrFail("ok  "); });
  // marksFit is still true from the last pass, so the count, not the export, shows that the
  // question was skipped.
  EXPECT_EQ(m_host.marksAsked, 0);
}

}  // namespace

}  // namespace export_options_window_test
