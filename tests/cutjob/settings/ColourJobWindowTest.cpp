// The colour-job window with the material controls: the pen of a tool change, the colour swatch,
// the groups the job's flags choose, and the job's cutting values edited on copies that go back
// into the job only when it is cut.
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

#include "CutWindowTestSupport.h"
#include "cutjob/runner/CDV_VrimCutRunnerSetup.h"
#include "cutjob/settings/internal/CDV_VrimCutColorJobDialog4.h"
#include "document/CDV_VrimPen.h"
#include "foundation/CDV_String.h"

namespace colour_job_window_test {

namespace {

using namespace cuttest;
using uitest::IsNotHidden;

// Each test puts jobs into m_Jobs, has MakeWindow build the window through the registered factory,
// and shows it with RunWindow. The tagged controls are looked up in the innermost modal window, so
// a test reads them inside the action, stores what it saw in locals, ends the window by clicking a
// button, and compares afterwards. Window and test share the fixture's cutter, device, document
// and job list by pointer, which is how a test sees what the window changed.
class ColourJobWindow : public CutWindowFixture
{
protected:
  void SetUp() override
  {
    CutWindowFixture::SetUp();
    // MakeWindow depends on this registration: without a factory for the cutter's family it
    // returns null.
    ASSERT_TRUE(InstallCutRunnerWindows());
    // Set before CreateDevice, so the device is made from a cutter that already has both
    // capabilities.
    m_Cutter.m_Settings.m_nCapabilities = kVrimCapA_Speed | kVrimCapA_Pressure;
    m_pDevice.reset(m_Cutter.CreateDevice());
  }
  // A job of the list with the flags, named, holding the page's square.
  CDV_VrimCutJob* AddJob(uint64_t flags, const char* name)
  {
    auto* job = new CDV_VrimCutJob(0);
    job->m_nFlags = flags;
    job->m_strName.Assign(name);
    job->m_Color = CDV_Color(1.0, 0.0, 0.0);
    // Both tools start as copies of the cutter's tool 0, so a new job's speed equals that of the
    // settings until one of them is edited.
    job->GetToolData(0).CopyFrom(*m_Cutter.m_Settings.GetCutTool(0));
    job->GetToolData(1).CopyFrom(*m_Cutter.m_Settings.GetCutTool(0));
    m_Jobs.AddJob(job);
    return job;
  }
  int64_t RunWindow(CDV_VrimCutColorJobDialog& window, const std::function<void()>& action)
  {
    // DoModal blocks, so the action runs while the window is open; the result is the code the
    // window ended with, which the tests turn back into a button's tag with Code().
    return uitest::RunModal(
        [&] { return window.DoModal(GetAppInstance(), kVrimColourJobWindowClass, nullptr, kVrimColourJobDialogId, nullptr); },
        action);
  }
  static std::string StringOf(int id)
  {
    CDV_String text;
    text.LoadString(id);
    // A std::string must not be built from a null pointer, so a missing buffer becomes an empty
    // text.
    return text.GetBuffer() ? text.GetBuffer() : "";
  }
  // The colour-job window registered for the cutter's family, made as the runner makes it.
  CDV_VrimCutColorJobDialog* MakeWindow(int64_t index)
  {
    const SDV_VrimCutWindow registered = FindCutWindow(CDV_VrimCutDialogKind::ColourJob, m_Cutter.m_nCompanyId);
    if (!registered.m_Factory)
      return nullptr;
    CDV_VrimCutDialogRequest request;
    request.m_nFamily = m_Cutter.m_nCompanyId;
    request.m_pCutter = &m_Cutter;
    request.m_pDevice = m_pDevice.get();
    request.m_pDocument = &m_Workspace.m_Document;
    request.m_pJobList = &m_Jobs;
    request.m_nJobIndex = index;
    // The caller owns the window; the tests hold it in a unique_ptr. The cast gives null when the
    // factory made a window of another class.
    return dynamic_cast<CDV_VrimCutColorJobDialog*>(registered.m_Factory(request));
  }
  // The layout the runner shows the family's colour-job window in.
  static std::string LayoutOf(int32_t family)
  {
    const char* layout = FindCutWindow(CDV_VrimCutDialogKind::ColourJob, family).m_pszLayout;
    return layout != nullptr ? layout : "";
  }
};

TEST_F(ColourJobWindow, StartUpRegistersTheWindowWithMaterialControls)
{
  AddJob(JOB_COLOR, "A");
  std::unique_ptr<CDV_VrimCutColorJobDialog> window(MakeWindow(0));
  // The other tests static_cast to this class without a check, so this is where the concrete type
  // is proved.
  EXPECT_NE(dynamic_cast<CDV_VrimCutColorJobDialog4*>(window.get()), nullptr);
  EXPECT_EQ(LayoutOf(m_Cutter.m_nCompanyId), "CDVNS_VrimCutColorJobWindowController");
  EXPECT_EQ(FindCutWindow(CDV_VrimCutDialogKind::ColourJob, m_Cutter.m_nCompanyId).m_nDialogId, 2918);
}

TEST_F(ColourJobWindow, AToolChangeShowsThePenAndTitlesTheCutButton)
{
  CDV_VrimCutJob* job = AddJob(JOB_COLOR, "Pens");
  CDV_VrimPen pen;
  pen.m_strName.Assign("Fine 0.3");
  pen.m_strSetName.Assign("Studio");
  job->SetPen(&pen);
  AddJob(JOB_COLOR, "Next");
  std::unique_ptr<CDV_VrimCutColorJobDialog> window(MakeWindow(0));
  std::string penName, cutTitle, number;
  bool colour = false, penShown = false;
  const int64_t code = RunWindow(*window, [&] {
    // A label that is not found gives an empty text, so the comparison after the run fails instead
    // of a null pointer being used here.
    penName = Tagged("sPCn") ? qobject_cast<QLabel*>(Tagged("sPCn"))->text().toStdString() : "";
    cutTitle = Button("bCut") ? Button("bCut")->text().toStdString() : "";
    colour = IsNotHidden("sCol") && IsNotHidden("uCol");
    penShown = IsNotHidden("uPCl") && IsNotHidden("sPCl") && IsNotHidden("sPCn");
    Button("bCut")->click();
  });
  EXPECT_EQ(Code(code), "bCut");
  EXPECT_EQ(penName, "Fine 0.3 / Studio");
  EXPECT_EQ(cutTitle, StringOf(kVrimStringToolChangeJob));
  // If both ids gave the same text, for example an empty one, the title check above would prove
  // nothing.
  EXPECT_NE(StringOf(kVrimStringToolChangeJob), StringOf(kVrimStringCutJob));
  EXPECT_TRUE(colour);
  EXPECT_TRUE(penShown);
  EXPECT_EQ(static_cast<CDV_VrimCutColorJobDialog4*>(window.get())->GetPenNameText(), "Fine 0.3 / Studio");
}

TEST_F(ColourJobWindow, AJobWithoutColourOrPenShowsNeither)
{
  AddJob(0, "");
  std::unique_ptr<CDV_VrimCutColorJobDialog> window(MakeWindow(0));
  // Both start as true, the failing value, so the test cannot pass unless the action has run.
  bool colour = true, pen = true;
  std::string cutTitle;
  const int64_t code = RunWindow(*window, [&] {
    colour = IsNotHidden("sCol") || IsNotHidden("uCol");
    pen = IsNotHidden("uPCl") || IsNotHidden("sPCl") || IsNotHidden("sPCn");
    cutTitle = Button("bCut")->text().toStdString();
    Button("bStp")->click();
  });
  EXPECT_EQ(Code(code), "bStp");
  EXPECT_FALSE(colour);
  EXPECT_FALSE(pen);
  EXPECT_EQ(cutTitle, StringOf(kVrimStringCutJob));
  // The job was added with an empty name, which the title replaces with this text.
  EXPECT_EQ(window->GetJobTitleText(), "<Default>");
}

TEST_F(ColourJobWindow, TheJobFlagsChooseTheVisibleGroups)
{
  // The two groups vary independently: JOB_DUAL_TOOL alone hides both, and adding JOB_CHAINED
  // brings back the tools but not the values.
  const struct
  {
    uint64_t flags;
    bool values, tools;
  } cases[] = {{JOB_COLOR, true, false}, {JOB_DUAL_TOOL, false, false}, {JOB_MATERIAL, true, true},
               {0x4, true, true},        {JOB_CHAINED | JOB_DUAL_TOOL, false, true}};
  for (const auto& c : cases)
  {
    // Emptying the list puts the new job at index 0, the one MakeWindow(0) asks for. The previous
    // round's window is already destroyed by then.
    m_Jobs.DeleteJobs();
    AddJob(c.flags, "J");
    std::unique_ptr<CDV_VrimCutColorJobDialog> window(MakeWindow(0));
    bool slider = false, tools = false;
    RunWindow(*window, [&] {
      slider = IsNotHidden("slSp");
      tools = IsNotHidden("mTol");
      Button("bSkp")->click();
    });
    auto* four = static_cast<CDV_VrimCutColorJobDialog4*>(window.get());
    EXPECT_EQ(four->IsValueGroupShown(), c.values) << c.flags;
    EXPECT_EQ(four->IsToolGroupShown(), c.tools) << c.flags;
    // The window's own answer and the real visibility of the controls are compared separately, so
    // the two cannot drift apart unnoticed.
    EXPECT_EQ(slider, c.values) << c.flags;
    EXPECT_EQ(tools, c.tools) << c.flags;
  }
}

TEST_F(ColourJobWindow, EditedValuesGoIntoTheJobOnlyWhenItIsCut)
{
  // The same edit is made twice and only the closing button differs: bSkp must leave the job's
  // speed alone, bCut must write the edited one.
  for (const char* end : {"bSkp", "bCut"})
  {
    m_Jobs.DeleteJobs();
    CDV_VrimCutJob* job = AddJob(JOB_COLOR, "J");
    const int64_t before = job->GetToolData(0).m_nSpeed;
    std::unique_ptr<CDV_VrimCutColorJobDialog> window(MakeWindow(0));
    auto* four = static_cast<CDV_VrimCutColorJobDialog4*>(window.get());
    int64_t edited = before;
    const int64_t code = RunWindow(*window, [&] {
      auto* slider = qobject_cast<QSlider*>(Tagged("slSp"));
      ASSERT_NE(slider, nullptr);
      // Jumping to the end of the range where the slider is not standing changes its value
      // wherever it started.
      slider->setValue(slider->value() == slider->maximum() ? slider->minimum() : slider->maximum());
      // The qualified name calls the material controls' own handler directly, bypassing any
      // override in the window class.
      four->CDV_VrimCutSettingsMaterialControls4::OnCommand(kVrimTagSpeedSlider);
      edited = four->GetEditedTool(0)->m_nSpeed;
      Button(end)->click();
    });
    EXPECT_EQ(Code(code), end);
    // Without a real change the check below would hold for both buttons and tell nothing.
    ASSERT_NE(edited, before) << end;
    EXPECT_EQ(job->GetToolData(0).m_nSpeed, std::string(end) == "bCut" ? edited : before) << end;
  }
}

TEST_F(ColourJobWindow, AJobOfSeveralPresetsKeepsItsToolsAndPutsTheSettingsBack)
{
  CDV_VrimCutJob* job = AddJob(JOB_MATERIAL, "Presets");
  const int64_t before = job->GetToolData(0).m_nSpeed;
  const int64_t settingsBefore = m_Cutter.m_Settings.GetCutTool(0)->m_nSpeed;
  std::unique_ptr<CDV_VrimCutColorJobDialog> window(MakeWindow(0));
  auto* four = static_cast<CDV_VrimCutColorJobDialog4*>(window.get());
  bool kept = true;
  RunWindow(*window, [&] {
    kept = four->IsSettingsKept();
    // Changes the cutter's settings behind the open window; closing it must undo these 7 units.
    m_Cutter.m_Settings.GetCutTool(0)->m_nSpeed = settingsBefore + 7;
    auto* slider = qobject_cast<QSlider*>(Tagged("slSp"));
    ASSERT_NE(slider, nullptr);
    slider->setValue(slider->value() == slider->maximum() ? slider->minimum() : slider->maximum());
    four->CDV_VrimCutSettingsMaterialControls4::OnCommand(kVrimTagSpeedSlider);
    Button("bCut")->click();
  });
  EXPECT_FALSE(kept);
  // Unlike the JOB_COLOR job in the test before, this one keeps its speed although the slider was
  // moved and the window ended with bCut.
  EXPECT_EQ(job->GetToolData(0).m_nSpeed, before);
  EXPECT_EQ(m_Cutter.m_Settings.GetCutTool(0)->m_nSpeed, settingsBefore);
}

}  // namespace

}  // namespace colour_job_window_test
