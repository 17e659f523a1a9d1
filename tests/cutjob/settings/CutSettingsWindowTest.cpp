// The cut settings window offscreen: the shipped layouts load with the five tabs and the
// preview, the buttons follow the capability words, the end codes reach the runner (the close
// button included), the length check, a refusing pane, and Cancel putting everything back.
#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSlider>
#include <QtWidgets/QTabWidget>

#include <memory>
#include <string>
#include <vector>

#include "CutWindowTestSupport.h"
#include "support/RegisteredFamily.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "cutjob/settings/CDV_VrimCutSettings2Pane_General4.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutjob/settings/CDV_VrimCutterSaveCutDialog.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "ui/CDV_DialogTimer.h"
#include "ui/native/CDVNS_VrimObjectPreview.h"

namespace cut_settings_window_test {

using namespace cuttest;

namespace {

constexpr uint64_t kWordASave = 0x200000;
constexpr uint64_t kWordAOrigin = 0x20000000;
constexpr uint64_t kWordAPrintAndCut = 0x2000;
constexpr uint64_t kWordBNoCut = 0x80;

// Marks whose building is counted.
class CountingMarks : public CDV_VrimRegMarksBase
{
public:
  using CDV_VrimRegMarksBase::CDV_VrimRegMarksBase;
  bool BuildMarks(CDV_VrimDocument*, CDV_VrimPage*) override
  {
    ++m_nBuilds;
    SetRebuildMarks(false);
    return true;
  }
  int m_nBuilds = 0;
};

// The record of a sub-model, with counted marks.
class MarkedSettings : public CDV_VrimCutterSettings
{
public:
  MarkedSettings(CDV_VrimCutter* cutter, const char* name) : CDV_VrimCutterSettings(cutter, name), m_Marks(cutter)
  {
    m_ToolData.RebuildToolData();
    m_Marks.SetRebuildMarks(false);
  }
  CDV_VrimRegMarksBase* GetRegMarks() override { return &m_Marks; }
  int64_t GetRegMarkMode() override { return 1; }
  CountingMarks m_Marks;
};

// A cutter of two sub-models.
class TwoModelCutter : public CaptureCutter
{
public:
  TwoModelCutter() : m_First(this, "Model"), m_Second(this, "Model 2")
  {
    m_vecSubModelNames.push_back(new CDV_String("Model 2"));
  }
  CDV_VrimCutterSettings* GetCurrentSettings() override
  {
    return GetDeviceModelIndex() == 1 ? &m_Second : &m_First;
  }
  MarkedSettings m_First;
  MarkedSettings m_Second;
};

// A general pane that refuses its values.
class RefusingPane : public CDV_VrimCutSettings2Pane_General4
{
public:
  using CDV_VrimCutSettings2Pane_General4::CDV_VrimCutSettings2Pane_General4;
  bool ControlsToData() override
  {
    ++m_nAsked;
    return false;
  }
  int m_nAsked = 0;
};

class RefusingDialog : public CDV_VrimCutSettings2Dialog
{
public:
  using CDV_VrimCutSettings2Dialog::CDV_VrimCutSettings2Dialog;
  CDV_VrimCutSettings2Pane_General4* CreateGeneralPane() override
  {
    m_pRefusing = new RefusingPane(this, GetDocument(), GetDevice());
    return m_pRefusing;
  }
  RefusingPane* m_pRefusing = nullptr;
};

// The AM.CO.ZA family as its brand registers it, with its real model list, its device sending to
// the capture port while the object lives.
class AmCoZaOnCapturePort
{
public:
  AmCoZaOnCapturePort()
  {
    RegisterDeviceClass(EDV_VrimDeviceClass::AmCoZa, [this](CDV_VrimCutter* cutter) -> CDV_VrimDevice* {
      return new CaptureDevice(cutter, &m_vWrites);
    });
  }
  ~AmCoZaOnCapturePort() { RegisterDeviceClass(EDV_VrimDeviceClass::AmCoZa, {}); }
  AmCoZaOnCapturePort(const AmCoZaOnCapturePort&) = delete;
  AmCoZaOnCapturePort& operator=(const AmCoZaOnCapturePort&) = delete;

  const std::unique_ptr<CDV_VrimCutter> m_pFamily = vrimtest::RegisteredFamily("amcoza");
  std::vector<std::string> m_vWrites;
};

using CutSettingsWindow = CutWindowFixture;

TEST_F(CutSettingsWindow, LoadsWithTheGeneralTabThePreviewAndTheSpecialViews)
{
  auto window = MakeWindow(m_Cutter);
  std::string tabText, previewClass, scrollClass, boxTitle;
  int tabs = -1;
  bool previewInScroll = false, previewBound = false;
  const int64_t code = Run(*window, [&] {
    previewBound = window->GetPreview().GetNativeView() != nullptr;
    CDVNS_WindowController* controller = GetInnermostModalController();
    auto* tabView = qobject_cast<QTabWidget*>(controller->GetNativeControl(uitest::TagOf("tbCt")));
    if (tabView != nullptr)
    {
      tabs = tabView->count();
      tabText = tabView->tabText(0).toStdString();
    }
    QWidget* preview = controller->GetNativeControl(uitest::TagOf("uPrv"));
    QWidget* scroll = controller->GetNativeControl(uitest::TagOf("uPrs"));
    previewClass = preview ? preview->metaObject()->className() : "";
    scrollClass = scroll ? scroll->metaObject()->className() : "";
    previewInScroll = preview != nullptr && scroll != nullptr && scroll->isAncestorOf(preview);
    if (auto* box = qobject_cast<QGroupBox*>(Tagged("xCut")))
      boxTitle = box->title().toStdString();
    Button("not!")->click();
  });
  EXPECT_EQ(Code(code), "not!");
  EXPECT_EQ(tabs, 5);
  EXPECT_EQ(tabText, "General");
  EXPECT_EQ(previewClass, "CDVNS_VrimCutPreviewNSView");
  EXPECT_EQ(scrollClass, "CDVNS_NSScrollView");
  EXPECT_TRUE(previewInScroll);
  EXPECT_EQ(boxTitle, "Test Cutter");  // the general group titles its box with the cutter's name
  // General, layers, cut by colour, tiles and extras.
  std::vector<int64_t> ids;
  for (CDV_Dialog* pane : window->GetPanes())
    ids.push_back(pane->GetDialogId());
  EXPECT_EQ(ids, (std::vector<int64_t>{2915, 2239, 2916, 2961, 2917}));
  EXPECT_TRUE(previewBound);
  EXPECT_EQ(window->GetPreviewData()->GetObjects().size(), 1u);  // the page's rectangle
}

TEST_F(CutSettingsWindow, WordBWithoutCutHidesCutAndPrintAndCutStillEnds)
{
  m_Cutter.m_Settings.m_nCapabilities = kWordAPrintAndCut;
  m_Cutter.m_Settings.m_nCapabilitiesEx = kWordBNoCut;
  auto window = MakeWindow(m_Cutter);
  bool cutHidden = false, printShown = false;
  const int64_t code = Run(*window, [&] {
    cutHidden = Button("bCut")->isHidden();
    printShown = !Button("bPct")->isHidden();
    Button("bPct")->click();
  });
  EXPECT_TRUE(cutHidden);
  EXPECT_TRUE(printShown);
  EXPECT_EQ(Code(code), "bPct");
}

TEST_F(CutSettingsWindow, WithoutWordABitsSaveAndOriginStayUnbound)
{
  auto window = MakeWindow(m_Cutter);
  bool saveHidden = false, originHidden = false;
  const int64_t code = Run(*window, [&] {
    saveHidden = Button("bSav")->isHidden();
    originHidden = Button("bOrg")->isHidden();
    // Clicks on them change nothing: the window is still open afterwards.
    Button("bSav")->click();
    Button("bOrg")->click();
    Button("not!")->click();
  });
  EXPECT_EQ(Code(code), "not!");
  EXPECT_TRUE(saveHidden);
  EXPECT_TRUE(originHidden);
  EXPECT_EQ(window->m_buttonSave.GetNativeView(), nullptr);
  EXPECT_EQ(window->m_buttonSetOrigin.GetNativeView(), nullptr);
  EXPECT_EQ(window->GetJobBuildCount(), 0);
}

TEST_F(CutSettingsWindow, EndCodesReachTheRunner)
{
  struct Case
  {
    const char* button;  // null: the window's close button
    int64_t expected;
  };
  const Case cases[] = {{"bCut", kDV_EndOK}, {"bSav", DV_FourCC("bSav")}, {"bPct", DV_FourCC("bPct")},
                        {"bOrg", DV_FourCC("bOrg")}, {"not!", kDV_EndCancel}, {nullptr, kDV_EndCancel}};
  m_Cutter.m_Settings.m_nCapabilities = kWordASave | kWordAOrigin | kWordAPrintAndCut;
  for (const Case& c : cases)
  {
    RecordingRunner runner(&m_Workspace);
    const std::string button = c.button ? c.button : "";
    WhenShown(kVrimCutSettingsWindowClass, [button, this] {
      if (button.empty())
      {
        uitest::ModalWindow()->close();
        return;
      }
      if (button == "bSav")
        WhenShown(kVrimSaveCutWindowClass, [this] {
          auto* save = dynamic_cast<CDV_VrimCutterSaveCutDialog*>(GetInnermostModalController()->m_pCPPDlg);
          save->SetChosenFolder(CDV_Path(m_Dir.Str()));
          save->m_editName.SetText("design.plt", false);
          Button("ok  ")->click();
        });
      Button(button.c_str())->click();
    });
    runner.StartCutCommand(&m_Cutter, 0);
    EXPECT_EQ(runner.m_vCodes, (std::vector<int64_t>{c.expected})) << button;
    EXPECT_FALSE(m_Cutter.m_Settings.HasSaveState()) << button;
  }
}

TEST_F(CutSettingsWindow, DesignLongerThanTheCutterTakesIsRefusedAndTheWindowStays)
{
  m_Workspace.AddRect(1, 1, 1001, 1001);
  auto window = MakeWindow(m_Cutter);
  std::vector<std::string> messagesAtCut;
  const int64_t code = Run(*window, [&] {
    Button("bCut")->click();
    messagesAtCut = m_Workspace.m_vMessages;
    Button("not!")->click();
  });
  EXPECT_EQ(messagesAtCut, (std::vector<std::string>{"10001/3231 257"}));
  EXPECT_EQ(Code(code), "not!");
}

TEST_F(CutSettingsWindow, StoredCopiesCountOnlyWithCopiesOn)
{
  // Copies are off in every new window: a grid of 2000 rows left from before does not refuse a
  // one-inch design.
  m_Jobs.SetCopiesAlongHeight(2000);
  m_Jobs.SetCopiesAlongWidth(2000);
  auto window = MakeWindow(m_Cutter);
  const int64_t code = Run(*window, [&] { Button("bCut")->click(); });
  EXPECT_EQ(Code(code), "ok  ");
  EXPECT_TRUE(m_Workspace.m_vMessages.empty());
}

TEST_F(CutSettingsWindow, RefusingPaneStopsTheCutBeforeJobsAreBuilt)
{
  auto window = MakeWindow<RefusingDialog>(m_Cutter);
  int tabAtRefusal = -1;
  std::vector<std::string> messagesAtCut;
  const int64_t code = Run(*window, [&] {
    Button("bCut")->click();
    messagesAtCut = m_Workspace.m_vMessages;
    tabAtRefusal = static_cast<int>(window->GetTab().GetCurSel());
    Button("not!")->click();
  });
  EXPECT_EQ(window->m_pRefusing->m_nAsked, 1);
  EXPECT_EQ(window->GetJobBuildCount(), 0);
  EXPECT_EQ(messagesAtCut, (std::vector<std::string>{"10000/3990 257"}));
  EXPECT_EQ(tabAtRefusal, 0);
  EXPECT_EQ(Code(code), "not!");
}

TEST_F(CutSettingsWindow, CancelPutsBackSubModelPortAndToolValuesAndRebuildsTheMarksOnce)
{
  TwoModelCutter cutter;
  cutter.m_First.m_nCapabilities = 0x1 | 0x2 | 0x40 | 0x80000 | 0x2000000 | 0x4000000;
  cutter.m_Second.m_nCapabilities = cutter.m_First.m_nCapabilities;
  CDV_VrimCutterSettingsToolData* firstTool = cutter.m_First.GetCutTool(0);
  CDV_VrimCutterSettingsToolData* secondTool = cutter.m_Second.GetCutTool(0);
  ASSERT_NE(firstTool, nullptr);
  ASSERT_NE(secondTool, nullptr);
  const int64_t speed0 = firstTool->m_nSpeed, speed1 = secondTool->m_nSpeed;
  const int32_t connection0 = cutter.m_First.m_nLastConnection;
  const int32_t connection1 = cutter.m_Second.m_nLastConnection;
  auto window = MakeWindow(cutter);
  int64_t modelDuring = -1, speedDuring = -1;
  const int64_t code = Run(*window, [&] {
    auto* model = qobject_cast<QComboBox*>(Tagged("mMod"));
    model->setCurrentIndex(1);
    emit model->activated(1);
    modelDuring = cutter.GetDeviceModelIndex();
    auto* connection = qobject_cast<QComboBox*>(Tagged("mCnT"));
    if (connection->count() > 1)
    {
      connection->setCurrentIndex(connection->count() - 1);
      emit connection->activated(connection->count() - 1);
    }
    auto* speed = qobject_cast<QSlider*>(Tagged("slSp"));
    speed->setValue(speed->value() == speed->maximum() ? speed->minimum() : speed->maximum());
    speedDuring = cutter.m_Second.GetCutTool(0)->m_nSpeed;
    Button("not!")->click();
  });
  EXPECT_EQ(Code(code), "not!");
  EXPECT_EQ(modelDuring, 1);
  EXPECT_TRUE(m_Workspace.m_bMatGeometryChanged);  // the runner reads the mat again when told the end
  EXPECT_NE(speedDuring, speed1);  // the slider did change the second sub-model's tool
  EXPECT_EQ(cutter.GetDeviceModelIndex(), 0);
  EXPECT_EQ(firstTool->m_nSpeed, speed0);
  EXPECT_EQ(cutter.m_Second.GetCutTool(0)->m_nSpeed, speed1);
  EXPECT_EQ(cutter.m_First.m_nLastConnection, connection0);
  EXPECT_EQ(cutter.m_Second.m_nLastConnection, connection1);
  EXPECT_FALSE(cutter.m_First.HasSaveState());
  EXPECT_FALSE(cutter.m_Second.HasSaveState());
  // The page gets the marks of the sub-model returned to, once, and the mat is repainted.
  EXPECT_EQ(cutter.m_First.m_Marks.m_nBuilds, 1);
  EXPECT_EQ(cutter.m_Second.m_Marks.m_nBuilds, 0);
  EXPECT_EQ(m_Workspace.m_redraws.size(), 1u);
}

TEST_F(CutSettingsWindow, TheModelListShowsTheSubModelTheCutterHolds)
{
  // The second entry of the family's model list, as the cutter manager leaves it after Add.
  AmCoZaOnCapturePort capture;
  ASSERT_NE(capture.m_pFamily, nullptr);
  CDV_VrimCutter& cutter = *capture.m_pFamily;
  cutter.SetSubModelIndex(1);
  auto window = MakeWindow(cutter);
  std::string shown;
  int64_t during = -1;
  const int64_t code = Run(*window, [&] {
    shown = qobject_cast<QComboBox*>(Tagged("mMod"))->currentText().toStdString();
    during = cutter.GetCurrentSubModel();
    Button("not!")->click();
  });
  EXPECT_EQ(Code(code), "not!");
  EXPECT_EQ(shown, "AM-Generic HPGL");
  EXPECT_EQ(during, 1);
  EXPECT_EQ(cutter.GetCurrentSubModel(), 1);
}

// The generic HP-GL model of AM.CO.ZA as a new user meets it: the catalogue's material and blade
// presets are offered, and the rows of values this cutter has not (quality, blade depth) are not
// shown, empty, in the window; its passes row is, and so is the software speed box, since the
// model sends the speed and force it sets.
TEST_F(CutSettingsWindow, TheGenericHpglModelOffersItsPresetsAndShowsNoRowItHasNot)
{
  AmCoZaOnCapturePort capture;
  ASSERT_NE(capture.m_pFamily, nullptr);
  CDV_VrimCutter& cutter = *capture.m_pFamily;
  cutter.SetSubModelIndex(1);  // "AM-Generic HPGL" in the model list
  ASSERT_TRUE(cutter.LoadPresets(CDV_Path(m_Dir.Str()), true));
  auto window = MakeWindow(cutter);
  std::vector<std::string> materials, holders;
  std::vector<std::string> shown;
  const int64_t code = Run(*window, [&] {
    auto items = [](const char* letters) {
      std::vector<std::string> texts;
      if (auto* combo = qobject_cast<QComboBox*>(Tagged(letters)))
        for (int i = 0; i < combo->count(); ++i)
          texts.push_back(combo->itemText(i).toStdString());
      return texts;
    };
    materials = items("mMat");
    holders = items("mHol");
    QWidget* top = Tagged("xCut")->window();
    for (const char* letters : {"sQul", "mQul", "sBlD", "mBlD", "cFSp", "sMul", "mMul"})
      if (QWidget* control = Tagged(letters); control != nullptr && control->isVisibleTo(top))
        shown.push_back(letters);
    Button("not!")->click();
  });
  EXPECT_EQ(Code(code), "not!");
  EXPECT_EQ(materials,
            (std::vector<std::string>{"Cut", "Pen", "< Custom Cut Preset >", "< Custom Draw Preset >"}));
  EXPECT_EQ(holders, (std::vector<std::string>{"Blade (0.30 mm, 1.02 mm)", "Pen (0.00 mm, 0.00 mm)",
                                               "< Custom Cut Preset >"}));
  EXPECT_EQ(shown, (std::vector<std::string>{"cFSp", "sMul", "mMul"}));
}

// What the general pane shows of the model's speed and pressure: the model chosen, the "Use
// software speed & pressure" box (shown, ticked) and the speed and pressure sliders.
std::string SpeedControlsShown()
{
  QWidget* top = Tagged("xCut")->window();
  const auto shown = [top](const char* letters) {
    QWidget* control = Tagged(letters);
    return control != nullptr && control->isVisibleTo(top);
  };
  auto* box = qobject_cast<QAbstractButton*>(Tagged("cFSp"));
  return qobject_cast<QComboBox*>(Tagged("mMod"))->currentText().toStdString() + (shown("cFSp") ? " box" : "") +
         (shown("cFSp") && box != nullptr && box->isChecked() ? " ticked" : "") + (shown("slSp") ? " speed" : "") +
         (shown("slPr") ? " pressure" : "");
}

void ChooseModelEntry(int entry)
{
  auto* model = qobject_cast<QComboBox*>(Tagged("mMod"));
  model->setCurrentIndex(entry);
  emit model->activated(entry);
}

// The window shows the controls of what the model's stream carries, and a switch of the model in
// its list keeps what the user set: the generic DMPL model is sent no speed and no force, so it
// shows neither the "Use software speed & pressure" box nor the speed and pressure sliders; the
// generic HP-GL model shows the box and its sliders, and the box the user ticked there is still
// ticked after a switch to the DMPL model and back, and is what the HP-GL model keeps at Cut; in
// the window opened again on the DMPL model, the HP-GL model chosen shows the box as it was left.
TEST_F(CutSettingsWindow, AModelSwitchShowsTheNewModelsControlsAndKeepsWhatTheUserSet)
{
  AmCoZaOnCapturePort capture;
  ASSERT_NE(capture.m_pFamily, nullptr);
  CDV_VrimCutter& cutter = *capture.m_pFamily;
  cutter.SetSubModelIndex(1);  // "AM-Generic HPGL" in the model list, whose first entry is DMPL
  CDV_VrimCutterSettings* hpgl = cutter.GetCurrentSettings();
  hpgl->m_bUseSoftwareSpeed = false;
  auto window = MakeWindow(cutter);
  std::vector<std::string> looks;
  const int64_t code = Run(*window, [&] {
    looks.push_back(SpeedControlsShown());
    Button("cFSp")->click();
    looks.push_back(SpeedControlsShown());
    ChooseModelEntry(0);
    looks.push_back(SpeedControlsShown());
    ChooseModelEntry(1);
    looks.push_back(SpeedControlsShown());
    Button("bCut")->click();
  });
  EXPECT_EQ(Code(code), "ok  ");
  EXPECT_EQ(looks,
            (std::vector<std::string>{"AM-Generic HPGL box speed pressure", "AM-Generic HPGL box ticked speed pressure",
                                      "AM-Generic DMPL", "AM-Generic HPGL box ticked speed pressure"}));
  EXPECT_TRUE(hpgl->m_bUseSoftwareSpeed);

  cutter.SetSubModelIndex(0);
  looks.clear();
  auto again = MakeWindow(cutter);
  const int64_t second = Run(*again, [&] {
    looks.push_back(SpeedControlsShown());
    ChooseModelEntry(1);
    looks.push_back(SpeedControlsShown());
    Button("not!")->click();
  });
  EXPECT_EQ(Code(second), "not!");
  EXPECT_EQ(looks, (std::vector<std::string>{"AM-Generic DMPL", "AM-Generic HPGL box ticked speed pressure"}));
}

}  // namespace

}  // namespace cut_settings_window_test
