// The DXF import window over its shipped layout with an importer that answers a 10 x 5 inch
// drawing: the two choices and their stored codes, the preview and its size texts, the scaled
// placement through the owner, and the failures.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/FakeEditingHost.h"
#include "UiTestSupport.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_Sleeper.h"
#include "import/dxf/CDV_VrimImportDxfDialog.h"
#include "import/dxf/CDV_VrimObjectImporterDxf.h"
#include "import/dxf/DxfFixtures.h"
#include "ui/CDV_DialogWorkerThread.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimObjectPreview.h"

namespace import_dxf_dialog_test {

namespace {

// What the importers of one test saw.
struct ImportLog
{
  struct Call
  {
    uint64_t flags;
    int units;
    bool locked;
    bool onMainThread;
  };
  std::vector<Call> calls;
  bool fail = false;
  std::thread::id mainThread = std::this_thread::get_id();
};

// Answers a group holding one 10 x 5 inch rectangle with a stroke 2 wide.
class FakeDxfImporter : public CDV_VrimObjectImporterDxf
{
public:
  explicit FakeDxfImporter(ImportLog* log) : m_pLog(log) {}
  CDV_VrimObject* ImportFile(const CDV_Path&, uint64_t flags) override
  {
    m_pLog->calls.push_back({flags, m_nUnits, m_bUnitsLocked, std::this_thread::get_id() == m_pLog->mainThread});
    if (m_pLog->fail)
      return nullptr;
    auto* group = new CDV_VrimObjectGroup();
    auto* shape = new CDV_VrimObjectShape();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 100, 50});
    shape->RecomputeBoundsFromPaths();
    shape->SetStrokeWidth(2.0);
    group->AddChild(shape);
    group->RecomputeBoundsFromChildren();
    group->SetSize(10.0, 5.0);
    return group;
  }

private:
  ImportLog* m_pLog;
};

class TestDialog : public CDV_VrimImportDxfDialog
{
public:
  TestDialog(CDV_VrimImportDxfOwner* owner, ImportLog* log)
      : CDV_VrimImportDxfDialog(owner, CDV_Path("/drawings/part.dxf"), 1), m_pLog(log)
  {
  }
  std::unique_ptr<CDV_VrimObjectImporterDxf> CreateImporter() override
  {
    return std::make_unique<FakeDxfImporter>(m_pLog);
  }

private:
  ImportLog* m_pLog;
};

class FakeOwner : public CDV_VrimImportDxfOwner, public vrimtest::FakeEditingHost
{
public:
  // The window's group is kept here instead of on a page.
  bool AddObjectToPage(CDV_VrimObject* group, uint32_t flags) override
  {
    m_Flags.push_back(flags);
    if (!m_bAccept)
    {
      delete group;
      return false;
    }
    m_Placed.reset(group);
    return true;
  }
  void RedrawMat(int64_t mode) override { m_Calls.push_back("mat " + std::to_string(mode)); }
  void RefreshPanels(int64_t mode) override { m_Calls.push_back("panels " + std::to_string(mode)); }
  void OnDialogEnded(int64_t code) override { m_Calls.push_back("ended " + std::to_string(code)); }
  void* GetWindow() override { return nullptr; }

  bool m_bAccept = true;
  std::vector<int64_t> m_Flags;
  std::unique_ptr<CDV_VrimObject> m_Placed;
  std::vector<std::string> m_Calls;
};

using uitest::Click;
using uitest::Find;

void Choose(int64_t tag, int index)
{
  auto* combo = Find<QComboBox>(tag);
  ASSERT_NE(combo, nullptr);
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

std::string Label(int64_t tag)
{
  auto* label = Find<QLabel>(tag);
  return label ? label->text().toStdString() : "<missing>";
}

class ImportDxfDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    RegisterObjectPreviewPeers();
    DeclareImportDxfWindow();
    SetDialogWorkerSleeper(&m_sleeper);
    m_pPrevious = &GetDesktopServices();
    SetDesktopServices(&m_alerts);
    ApplicationSettings().SetCode("import_dxf_units", 0);
    ApplicationSettings().SetCode("import_dxf_scale", 4);
  }
  void TearDown() override
  {
    SetDesktopServices(m_pPrevious);
    SetDialogWorkerSleeper(nullptr);
    ForgetNativeControllerClass(kDV_ImportDxfControllerClass);
    uitest::Flush();
  }

  int64_t Run(const std::function<void(TestDialog&)>& action)
  {
    TestDialog dialog(&m_owner, &m_log);
    return uitest::RunDoModal(dialog, kDV_ImportDxfControllerClass, [&] {
      action(dialog);
      if (!dialog.IsEnded())
        Click(kDV_EndCancel);
    });
  }

  CDV_VirtualSleeper m_sleeper;
  CDV_HeadlessDesktopServices m_alerts;
  CDV_DesktopServices* m_pPrevious = nullptr;
  ImportLog m_log;
  FakeOwner m_owner;
};

// The window opens with the drawing in its preview and its size (it opened blank): the preview
// is read on the main thread as the window opens.
TEST_F(ImportDxfDialogTest, ListsTheChoicesAndOpensWithThePreview)
{
  std::vector<std::string> units, scales;
  std::string size = "?", scaled = "?";
  bool autoPreview = false;
  bool previewed = false;
  Run([&](TestDialog&) {
    auto* unitList = Find<QComboBox>(kDV_ImportDxfUnitsTag);
    auto* scaleList = Find<QComboBox>(kDV_ImportDxfScaleTag);
    ASSERT_TRUE(unitList && scaleList);
    for (int i = 0; i < unitList->count(); ++i)
      units.push_back(unitList->itemText(i).toStdString());
    for (int i = 0; i < scaleList->count(); ++i)
      scales.push_back(scaleList->itemText(i).toStdString());
    EXPECT_EQ(unitList->currentIndex(), 0);
    EXPECT_EQ(scaleList->currentIndex(), 4);
    size = Label(kDV_ImportDxfSizeTag);
    scaled = Label(kDV_ImportDxfScaledSizeTag);
    autoPreview = Find<QCheckBox>(kDV_ImportDxfAutoPreviewTag)->isChecked();
  });
  previewed = m_log.calls.size() == 1;
  EXPECT_EQ(units, (std::vector<std::string>{"Automatic", "English (1 unit = 1 inch)", "Metric (1 unit = 1 mm)"}));
  EXPECT_EQ(scales, (std::vector<std::string>{"10:1", "8:1", "4:1", "2:1", "1:1", "1:2", "1:4", "1:8", "1:10"}));
  EXPECT_EQ(size, "10.00 x 5.00 \" (254.00 x 127.00 mm)");
  EXPECT_EQ(scaled, "10.00 x 5.00 \" (254.00 x 127.00 mm)");
  EXPECT_TRUE(autoPreview);
  ASSERT_TRUE(previewed);
  EXPECT_EQ(m_log.calls[0].flags, 128u);
  EXPECT_FALSE(m_log.calls[0].locked);
  EXPECT_TRUE(m_log.calls[0].onMainThread);
  // Cancel: the mat view and the panels are refreshed and the owner told.
  EXPECT_EQ(m_owner.m_Calls, (std::vector<std::string>{"mat 0", "panels 0", "ended " + std::to_string(kDV_EndCancel)}));
}

TEST_F(ImportDxfDialogTest, UnitsChangeRebuildsThePreviewAndScaleOnlyTheTexts)
{
  std::string size, scaledAtOne, scaledAtHalf;
  size_t importsAfterUnits = 0, importsAfterScale = 0, importsAfterSameUnits = 0;
  Run([&](TestDialog& dialog) {
    Choose(kDV_ImportDxfUnitsTag, 2);
    importsAfterUnits = m_log.calls.size();
    size = Label(kDV_ImportDxfSizeTag);
    scaledAtOne = Label(kDV_ImportDxfScaledSizeTag);
    Choose(kDV_ImportDxfScaleTag, 5);
    scaledAtHalf = Label(kDV_ImportDxfScaledSizeTag);
    importsAfterScale = m_log.calls.size();
    Choose(kDV_ImportDxfUnitsTag, 2);
    importsAfterSameUnits = m_log.calls.size();
    EXPECT_NE(dialog.m_pPreviewObject, nullptr);
    EXPECT_EQ(dialog.m_Preview.GetObject(), dialog.m_pPreviewObject);
  });
  // The preview of the opening, then the one of the new units.
  EXPECT_EQ(importsAfterUnits, 2u);
  EXPECT_EQ(importsAfterScale, 2u);
  EXPECT_EQ(importsAfterSameUnits, 2u);
  ASSERT_EQ(m_log.calls.size(), 2u);
  EXPECT_EQ(m_log.calls[1].flags, 128u);
  EXPECT_EQ(m_log.calls[1].units, 4);
  EXPECT_TRUE(m_log.calls[1].locked);
  EXPECT_FALSE(m_log.calls[1].onMainThread);
  EXPECT_EQ(size, "10.00 x 5.00 \" (254.00 x 127.00 mm)");
  EXPECT_EQ(scaledAtOne, "10.00 x 5.00 \" (254.00 x 127.00 mm)");
  EXPECT_EQ(scaledAtHalf, "20.00 x 10.00 \" (508.00 x 254.00 mm)");
  // The choices are stored as their codes and shown again next time.
  EXPECT_EQ(ApplicationSettings().GetCodeText("import_dxf_units"), "m");
  EXPECT_EQ(ApplicationSettings().GetCodeText("import_dxf_scale"), "1_2");
  std::string unitsShown, scaleShown;
  Run([&](TestDialog&) {
    unitsShown = Find<QComboBox>(kDV_ImportDxfUnitsTag)->currentText().toStdString();
    scaleShown = Find<QComboBox>(kDV_ImportDxfScaleTag)->currentText().toStdString();
  });
  EXPECT_EQ(unitsShown, "Metric (1 unit = 1 mm)");
  EXPECT_EQ(scaleShown, "1:2");
}

// Switched off and on again, the preview box builds the preview again on the worker.
TEST_F(ImportDxfDialogTest, AutoPreviewBuildsThePreview)
{
  std::string size;
  size_t importsWhenOff = 0;
  Run([&](TestDialog& dialog) {
    Find<QCheckBox>(kDV_ImportDxfAutoPreviewTag)->click();
    EXPECT_FALSE(dialog.m_bAutoPreview);
    importsWhenOff = m_log.calls.size();
    Find<QCheckBox>(kDV_ImportDxfAutoPreviewTag)->click();
    EXPECT_TRUE(dialog.m_bAutoPreview);
    size = Label(kDV_ImportDxfSizeTag);
  });
  EXPECT_EQ(importsWhenOff, 1u);
  ASSERT_EQ(m_log.calls.size(), 2u);
  EXPECT_EQ(m_log.calls[1].flags, 128u);
  EXPECT_FALSE(m_log.calls[1].locked);
  EXPECT_FALSE(m_log.calls[1].onMainThread);
  EXPECT_EQ(size, "10.00 x 5.00 \" (254.00 x 127.00 mm)");
}

struct ScaleCase
{
  int choice;
  double factor;
};

TEST_F(ImportDxfDialogTest, ConfirmedImportIsScaledWithItsStrokesAndPlaced)
{
  const ScaleCase cases[] = {{3, 0.5}, {4, 1.0}, {5, 2.0}};
  for (const ScaleCase& c : cases) {
    m_owner = FakeOwner();
    m_log.calls.clear();
    ApplicationSettings().SetCode("import_dxf_units", 0);
    const int64_t code = Run([&](TestDialog&) {
      Choose(kDV_ImportDxfUnitsTag, 1);
      Choose(kDV_ImportDxfScaleTag, c.choice);
      ASSERT_TRUE(Click(kDV_EndOK));
    });
    EXPECT_EQ(code, kDV_EndOK);
    ASSERT_NE(m_owner.m_Placed, nullptr);
    EXPECT_EQ(m_owner.m_Flags, std::vector<int64_t>{0x50});
    double w = 0, h = 0;
    m_owner.m_Placed->GetSize(&w, &h);
    EXPECT_NEAR(w, 10.0 * c.factor, 1e-9) << c.choice;
    EXPECT_NEAR(h, 5.0 * c.factor, 1e-9) << c.choice;
    double stroke = 0;
    ASSERT_EQ(m_owner.m_Placed->GetChildCount(), 1);
    m_owner.m_Placed->GetChild(0)->GetStrokeWidth(stroke);
    EXPECT_NEAR(stroke, 2.0 * c.factor, 1e-9) << c.choice;
    // The preview of the opening, the one of the new units, then the import with flags 0 and
    // inches locked, the last two on the worker.
    ASSERT_EQ(m_log.calls.size(), 3u);
    EXPECT_EQ(m_log.calls[2].flags, 0u);
    EXPECT_EQ(m_log.calls[2].units, 1);
    EXPECT_TRUE(m_log.calls[2].locked);
    EXPECT_FALSE(m_log.calls[2].onMainThread);
    EXPECT_EQ(m_owner.m_Calls, (std::vector<std::string>{"panels 0", "ended " + std::to_string(kDV_EndOK)}));
  }
  EXPECT_TRUE(m_alerts.GetAlerts().empty());
}

TEST_F(ImportDxfDialogTest, FailedImportOrPlacementShowsTheMessageAndStaysOpen)
{
  for (bool importFails : {true, false}) {
    m_owner = FakeOwner();
    m_owner.m_bAccept = false;
    m_log.fail = importFails;
    const size_t before = m_alerts.GetAlerts().size();
    const int64_t code = Run([&](TestDialog&) { ASSERT_TRUE(Click(kDV_EndOK)); });
    EXPECT_EQ(code, kDV_EndCancel);
    ASSERT_EQ(m_alerts.GetAlerts().size(), before + 1);
    EXPECT_EQ(m_alerts.GetAlerts().back().title + "|" + m_alerts.GetAlerts().back().message,
              "Vrim|The file \"part.dxf\" could not be imported: it does not exist.");
    EXPECT_EQ(m_owner.m_Flags.size(), importFails ? 0u : 1u);
    EXPECT_EQ(m_owner.m_Placed, nullptr);
  }
}

// The window over the real importer: a 254 x 127 mm rectangle of four lines read as
// millimetres, shown at its size and placed at "2:1".
TEST_F(ImportDxfDialogTest, RealDrawingIsPreviewedAndPlacedAtItsScale)
{
  vrimtest::TempDir dir;
  dxftest::Groups lines;
  for (const dxftest::Groups& line : {dxftest::Line(0, 0, 254, 0), dxftest::Line(254, 0, 254, 127),
                                      dxftest::Line(254, 127, 0, 127), dxftest::Line(0, 127, 0, 0)})
    lines.insert(lines.end(), line.begin(), line.end());
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("frame.dxf"), dxftest::AsciiDrawing(lines, {{9, "$INSUNITS"}, {70, "1"}})));
  std::string size, scaled;
  CDV_VrimImportDxfDialog dialog(&m_owner, CDV_Path(dir.File("frame.dxf")));
  const int64_t code = uitest::RunDoModal(dialog, kDV_ImportDxfControllerClass, [&] {
    Choose(kDV_ImportDxfUnitsTag, 2);
    Choose(kDV_ImportDxfScaleTag, 3);
    size = Label(kDV_ImportDxfSizeTag);
    scaled = Label(kDV_ImportDxfScaledSizeTag);
    ASSERT_TRUE(Click(kDV_EndOK));
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(size, "10.00 x 5.00 \" (254.00 x 127.00 mm)");
  EXPECT_EQ(scaled, "5.00 x 2.50 \" (127.00 x 63.50 mm)");
  ASSERT_NE(m_owner.m_Placed, nullptr);
  double w = 0, h = 0;
  m_owner.m_Placed->GetSize(&w, &h);
  EXPECT_NEAR(w, 5.0, 1e-6);
  EXPECT_NEAR(h, 2.5, 1e-6);
}

}  // namespace

}  // namespace import_dxf_dialog_test
