// The Brother machines' device: each job saved as an FCM file through the export hook, the
// port's command frame, and the brand's registration.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "cutcommands/CDV_VrimGenericCommands.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "devices/protocols/ExportHookTestSupport.h"
#include "brands/brother/CDV_VrimBrotherBrand.h"
#include "brands/brother/internal/CDV_VrimDeviceBrother.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "devices/protocols/CDV_VrimJobExportHook.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "geometry/CDV_VrimSubpath.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "cutters/CDV_VrimMatBrands.h"

namespace brother_device_tests {

using namespace devtest;

namespace {

// A Brother device whose generic builder yields scripted records, on the capture port.
class ScriptedBrother : public CDV_VrimDeviceBrother
{
public:
  // Puts the capture port in the device's place for a port, so what is sent can be read back.
  explicit ScriptedBrother(CDV_VrimCutter* cutter)
  {
    m_pCutter = cutter;
    m_pPort = &m_Capture;
  }
  // The capture port is a member of this class and is destroyed before the base class destructors
  // run. The device is therefore closed while the port still exists, and the pointer is cleared so
  // that the base is left without a dangling one.
  ~ScriptedBrother() override
  {
    CDV_VrimDeviceHpgl::Close();
    m_pPort = nullptr;
  }
  // Takes the place of the real building from a document. The builder is created once and reused,
  // and its list is emptied at each call, so a second job on the same device sends its own records
  // and not the first job's as well.
  int64_t BuildCmds(CDV_VrimDocument*, CDV_VrimProgress*) override
  {
    if (!m_pBuilder)
      m_pBuilder = CreateCommandBuilder();
    // The cast is unchecked and relies on CreateCommandBuilder giving this device a generic
    // builder.
    auto* builder = static_cast<CDV_VrimGenericCommandBuilder*>(m_pBuilder);
    builder->m_List.Clear();
    if (m_Script)
      m_Script(builder->m_List);
    return 0;
  }
  CapturePort m_Capture;
  std::function<void(CDV_VrimGenericCommandList&)> m_Script;
};

// A cut path of one straight line. Both ends are stored twice, as a subpath and as a list of
// points, and the two have to agree.
CDV_VrimGenericCommandCutPath* Path(double x0, double y0, double x1, double y1)
{
  auto* path = new CDV_VrimGenericCommandCutPath;
  path->m_pSubpath = std::make_unique<CDV_VrimSubpath>();
  path->m_pSubpath->MoveTo(x0, y0);
  path->m_pSubpath->LineTo(x1, y1);
  path->m_vPoints = {{x0, y0, 0, 0}, {x1, y1, 0, 0}};
  return path;
}

// The setting most tests share: a run with a recording export hook and an output file. The fixture
// is declared before the device because the device's initializer takes the address of its cutter.
struct BrotherRun
{
  RunFixture f;
  RecordingExportHook hook;
  ScriptedBrother device{&f.m_Cutter};
  RecordingProgress progress;

  // The job name and the chosen file together give the expected output: "a.fcm" and "Job1" become
  // "a_Job1.fcm".
  BrotherRun()
  {
    f.m_Job.m_strName = "Job1";
    CDV_Path out(f.m_Dir.File("a.fcm").c_str());
    device.SetOutputFile(&out);
  }
};

// Of several jobs saved at once, the runner names each job's file beside the chosen one: the
// device writes each job to the file it was handed for it, without adding the job's name again.
TEST(Brother, EachJobOfARunGoesToTheFileTheRunnerNamedForIt)
{
  BrotherRun r;
  const CDV_Path chosen(r.f.m_Dir.File("a.fcm").c_str());
  r.f.m_JobList.SetOutputPath(&chosen);
  // The device has to see the list that holds the chosen path, since that is how a run of several
  // jobs differs from a single one.
  r.device.m_pJobList = &r.f.m_JobList;
  r.device.m_Script = [](CDV_VrimGenericCommandList& list) { list.Add(Path(0, 0, 100, 0)); };
  for (const char* name : {"a_J1 Tile 1.fcm", "a_J2 Tile 2.fcm"})
  {
    const CDV_Path file(r.f.m_Dir.File(name).c_str());
    // Replaces the a.fcm set by BrotherRun with the file meant for this job.
    r.device.SetOutputFile(&file);
    ASSERT_TRUE(r.device.SendJob(r.f.Run(), &r.progress)) << name;
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(r.f.m_Dir.Path()))
    if (entry.path().extension() == ".fcm")
      names.push_back(entry.path().filename().string());
  // A directory iterator gives no set order, so the names are sorted before the comparison.
  // Comparing the whole list also rules out an extra a.fcm or a name with "Job1" added.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a_J1 Tile 1.fcm", "a_J2 Tile 2.fcm"}));
}

TEST(Brother, TwoPathsGoToFileNamedAfterJob)
{
  BrotherRun r;
  r.device.m_Script = [](CDV_VrimGenericCommandList& list) {
    list.Add(Path(0, 0, 100, 0));
    list.Add(Path(0, 100, 100, 100));
  };
  ASSERT_TRUE(r.device.SendJob(r.f.Run(), &r.progress));
  EXPECT_EQ(r.hook.m_nFcm, 1);
  // One entry per path in each list: action 0 is a cut, and every path holds a single subpath.
  EXPECT_EQ(r.hook.m_vActions, (std::vector<int>{0, 0}));
  EXPECT_EQ(r.hook.m_vSubpaths, (std::vector<int64_t>{1, 1}));
  EXPECT_EQ(ReadAll(r.f.m_Dir.File("a_Job1.fcm")), "FCM-BYTES");
  // The name that would result from adding the job's name without first removing the extension.
  EXPECT_FALSE(std::filesystem::exists(r.f.m_Dir.File("a.fcmJob1.fcm")));
  // File mode: saving status and no port opened.
  EXPECT_EQ(r.progress.Statuses(), (std::vector<int64_t>{1000, 1244}));
  EXPECT_EQ(r.device.m_Capture.m_nOpens, 0);
  // Only the frame reaches the port: the header, then the footer of the after-cut step.
  const std::string sent = r.device.m_Capture.Taken();
  // Both paths run to x = 100, so that number in the sent text would mean that path data had
  // reached the port.
  EXPECT_EQ(sent.find("100"), std::string::npos) << sent;
}

// Three paths go in and two come out. The first follows the draw action and is exported with 1,
// the one between the blackout marks is dropped, and the last follows the cut action and is
// exported with 0.
TEST(Brother, DrawActionAndBlackout)
{
  BrotherRun r;
  r.device.SetHonourBlackout(true);
  r.device.m_Script = [](CDV_VrimGenericCommandList& list) {
    list.Add(new CDV_VrimGenericCommandCutActionDraw);
    list.Add(Path(0, 0, 100, 0));
    list.Add(new CDV_VrimGenericCommandCutBeginBlackout);
    list.Add(Path(0, 50, 100, 50));
    list.Add(new CDV_VrimGenericCommandCutEndBlackout);
    list.Add(new CDV_VrimGenericCommandCutActionCut);
    list.Add(Path(0, 100, 100, 100));
  };
  ASSERT_TRUE(r.device.SendJob(r.f.Run(), nullptr));
  EXPECT_EQ(r.hook.m_vActions, (std::vector<int>{1, 0}));
}

TEST(Brother, FailedExportFailsRunAndWritesNothing)
{
  BrotherRun r;
  r.hook.m_bOk = false;
  r.device.m_Script = [](CDV_VrimGenericCommandList& list) { list.Add(Path(0, 0, 100, 0)); };
  EXPECT_FALSE(r.device.SendJob(r.f.Run(), nullptr));
  // The hook was asked once, so the failure comes from its answer and not from an earlier step.
  EXPECT_EQ(r.hook.m_nFcm, 1);
  EXPECT_TRUE(std::filesystem::is_empty(r.f.m_Dir.Path()) || !std::filesystem::exists(r.f.m_Dir.File("a_Job1.fcm")));
}

TEST(Brother, NoExportHookFailsRun)
{
  // Built by hand, because BrotherRun would bring a recording hook with it.
  RunFixture f;
  ScriptedBrother device(&f.m_Cutter);
  CDV_Path out(f.m_Dir.File("a.fcm").c_str());
  device.SetOutputFile(&out);
  device.m_Script = [](CDV_VrimGenericCommandList& list) { list.Add(Path(0, 0, 100, 0)); };
  EXPECT_FALSE(device.SendJob(f.Run(), nullptr));
  EXPECT_FALSE(std::filesystem::exists(f.m_Dir.File("a.fcm")));
}

// Without SetOutputFile the device works through its port. The hook is present, so a count of 0
// shows that it wasn't asked.
TEST(Brother, PortModeSkipsGroupAndOpensPort)
{
  RunFixture f;
  RecordingExportHook hook;
  ScriptedBrother device(&f.m_Cutter);
  RecordingProgress progress;
  device.m_Script = [](CDV_VrimGenericCommandList& list) { list.Add(Path(0, 0, 100, 0)); };
  ASSERT_TRUE(device.SendJob(f.Run(), &progress));
  EXPECT_EQ(hook.m_nFcm, 0);
  EXPECT_EQ(device.GetOutputGroup(), nullptr);
  EXPECT_EQ(device.m_Capture.m_nOpens, 1);
  // The second status is 1003, where a run saved to a file reports 1244.
  EXPECT_EQ(progress.Statuses(), (std::vector<int64_t>{1000, 1003}));
  const std::string sent = device.m_Capture.Taken();
  // rfind with position 0 can match at the start alone, so this tests that the text begins with
  // the header.
  EXPECT_EQ(sent.rfind(";:H A L0 ECN U;", 0), 0u) << sent;
}

// The capture port is told not to be found, which fails the job and leaves 19 as the last error.
TEST(Brother, PortNotFoundIs19)
{
  RunFixture f;
  ScriptedBrother device(&f.m_Cutter);
  device.m_Capture.m_bFind = false;
  EXPECT_FALSE(device.SendJob(f.Run(), nullptr));
  EXPECT_EQ(device.m_nLastError, 19u);
}

TEST(Brother, TransferTuningAndFooter)
{
  // A plain device, with neither cutter nor port: the tuning values come from its constructor, and
  // the footer goes into the command text without being sent.
  CDV_VrimDeviceBrother device;
  EXPECT_EQ(device.m_nPacketSize, 64);
  EXPECT_EQ(device.m_nPacketPauseMs, 20u);
  EXPECT_TRUE(device.HasStatusChannel());
  device.AppendFooter();
  EXPECT_EQ(device.m_strCommands.str(), " U @;");
}

// The mat view draws the Brother mat for its number from the brand's registration: the light
// blue body, the black grid lines and numbers, the inch arrow with the right corner triangle.
TEST(Brother, TheBrandRegistersTheBrotherMat)
{
  ASSERT_TRUE(RegisterBrotherBrand());
  const SDV_BrandMat* mat = FindRegisteredBrandMat(kVrimBrotherMatLogo);
  ASSERT_NE(mat, nullptr);
  EXPECT_STREQ(mat->label, "Brother");
  EXPECT_EQ(mat->body, 0x7AC1F8u);
  EXPECT_EQ(mat->arrow, 0x000000u);
  EXPECT_EQ(mat->gridMinor, 0xE6E6E6u);
  EXPECT_EQ(mat->gridMajor, 0xB4B4B4u);
  EXPECT_EQ(mat->ticks, 0x000000u);
  EXPECT_EQ(mat->brandText, 0x000000u);
  EXPECT_EQ(mat->numbers, 0x000000u);
  EXPECT_EQ(mat->marks, kMarksInchArrowRightCorner);
  EXPECT_EQ(mat->markColor, 0x000000u);
  // Pins the constant, as the label lookup below uses the plain number.
  EXPECT_EQ(kVrimBrotherMatLogo, 12);
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(12), "Brother");
}

// The brand registers the device under the constant the Brother rows make.
TEST(Brother, TheBrandRegistersTheDevice)
{
  // Starts from an empty registry, so the null answer below doesn't depend on which tests ran
  // earlier.
  ClearDeviceClasses();
  EXPECT_EQ(std::unique_ptr<CDV_VrimDevice>(CreateDeviceOfClass(EDV_VrimDeviceClass::Brother, nullptr)), nullptr);
  ASSERT_TRUE(RegisterBrotherBrand());
  std::unique_ptr<CDV_VrimDevice> brother(CreateDeviceOfClass(EDV_VrimDeviceClass::Brother, nullptr));
  // A dynamic_cast of a null pointer gives null, so this one check covers both a missing device
  // and one of another class.
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceBrother*>(brother.get()), nullptr);
  ClearDeviceClasses();
}

}  // namespace

}  // namespace brother_device_tests
