#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "GpglTestSupport.h"
#include "cutcommands/CDV_VrimCutJobToolData.h"
#include "cutcommands/CDV_VrimGraphtecCommandBuilder.h"
#include "devices/gpgl/CDV_VrimDeviceGraphtec.h"
#include "document/ObjectTestShapes.h"

namespace graphtec_device_tests {

using namespace gpgltest;

namespace {

// A Graphtec device whose builder receives the square, on the capture port.
class ScriptedGraphtec : public CDV_VrimDeviceGraphtec
{
public:
  explicit ScriptedGraphtec(CDV_VrimCutter* cutter) : m_Tool(cutter->GetCurrentSettings())
  {
    m_pCutter = cutter;
    m_pPort = &m_Capture;
    m_Tool.m_Record.m_nSpeed = 7;
    m_Tool.m_Record.m_nPressure = 22;
  }
  ~ScriptedGraphtec() override
  {
    CDV_VrimDeviceGraphtec::Close();
    m_pPort = nullptr;
  }
  void Build(CDV_VrimProgress* progress)
  {
    CDV_VrimGraphtecCommandBuilder* builder = EnsureBuilder();
    builder->Begin();
    builder->SetToolData(&m_Tool);
    Square(*builder);
    if (progress)
      progress->SetProgressRange(0, builder->GetCommandCount());
  }
  devtest::CapturePort m_Capture;
  CDV_VrimCutJobToolData m_Tool;
};

// SendJob builds through the sorter; these tests drive the device from a filled builder.
class GraphtecRun : public ::testing::Test
{
protected:
  GraphtecRun() : m_Device(&m_Run.m_Cutter)
  {
    m_Run.m_Document.SetMatSize(12.0, 12.0);
    m_Run.m_Cutter.m_nSubModelIndex = 0;
    settings().m_nUnitsPerInchX = 508;
    settings().m_nAfterCut = 0;
    m_Device.m_pDocument = &m_Run.m_Document;
    m_Device.m_pProgress = &m_Progress;
    m_Device.ComputeMatAndMarks(nullptr);
    m_Device.Build(&m_Progress);
    m_Device.m_nSpeed = 7;
    m_Device.m_nForce = 22;
  }
  devtest::TestSettings& settings() { return m_Run.m_Cutter.m_Settings; }
  std::string Send()
  {
    m_bResult = m_Device.SendCommands(&m_Progress);
    return m_Device.m_Capture.Taken();
  }

  devtest::RunFixture m_Run;
  devtest::RecordingProgress m_Progress;
  ScriptedGraphtec m_Device;
  bool m_bResult = false;
};

const std::string kClassicHeader = std::string(1, ETX) +
                                   Etx({"FC18", "TB99", "FM1", "TB50,0", "FO6096", "&100,100,100", "\\29,29",
                                        "Z6065,5892", "FX22,0", "!7,0", "L0"});
const std::string kClassicSquare = Etx({"L0", "M0,0"}) + "D0,100,100,100,100,0,0,0";
const std::string kClassicTrailer = std::string(1, ETX) + Etx({"&1,1,1", "TB50,0", "FO0.H"}) + ETX;

TEST_F(GraphtecRun, ClassicDialectHeaderSquareAndTrailer)
{
  EXPECT_EQ(Send(), kClassicHeader + kClassicSquare + kClassicTrailer);
  EXPECT_TRUE(m_bResult);
  EXPECT_EQ(m_Device.m_Capture.m_vWrites.size(), 1u);
  EXPECT_EQ(m_Progress.m_nSteps, 5);
}

TEST_F(GraphtecRun, AWholeMatRecordCutsOverTheWholeMat)
{
  settings().m_bCutAreaIsWholeMat = true;
  const std::string bytes = Send();
  EXPECT_NE(bytes.find(Etx({"&100,100,100", "\\0,0", "Z6096,6096"})), std::string::npos) << bytes;
}

TEST_F(GraphtecRun, HpglWritesEveryPenMoveAlone)
{
  settings().m_nCommandLanguage = kVrimCommandLanguageHpgl;
  settings().m_bUseSoftwareSpeed = true;
  Send();
  EXPECT_EQ(m_Device.m_Capture.m_vWrites,
            (std::vector<std::string>{"IN;LT;SP1;", "FC18;", "VS7;FS22;PA;", "PU0,0;", "PD0,100;", "PD100,100;",
                                      "PD100,0;", "PD0,0;"}));
}

TEST_F(GraphtecRun, TheRecordsNoFc18SwitchLeavesTheOffsetCommandOut)
{
  settings().m_bNoFc18 = true;
  EXPECT_EQ(Send().substr(0, 6), std::string(1, ETX) + "TB99" + ETX);
  settings().m_nCommandLanguage = kVrimCommandLanguageHpgl;
  m_Device.m_Capture.m_vWrites.clear();
  Send();
  ASSERT_GE(m_Device.m_Capture.m_vWrites.size(), 2u);
  EXPECT_EQ(m_Device.m_Capture.m_vWrites[0], "IN;LT;SP1;");
  EXPECT_EQ(m_Device.m_Capture.m_vWrites[1], "PU0,0;");
}

TEST_F(GraphtecRun, PrefixedGpglHeaderPointsAndAfterCutMoves)
{
  m_Device.m_bPrefixedGpgl = true;
  settings().m_bUseSoftwareSpeed = true;
  const std::string start = Etx({"TC1,70", "TC29,0", "TC3,22"}) + "&100,100,100,^0,0,\\0,0,";
  const std::string points = Etx({"M0,0", "D0,100", "D100,100", "D100,0", "D0,0"});
  const std::string end = std::string("\x1b.C10:", 6) + Etx({"L0"});
  struct Case
  {
    int32_t action;
    std::string tail;
  } cases[] = {{0, ""}, {1, Etx({"M0,0"})}, {2, Etx({"M608,0"})}};
  for (const Case& c : cases)
  {
    settings().m_nAfterCut = c.action;
    settings().m_dAfterCutAdvance = 1.0;
    settings().m_nUnitsPerInchY = 508;
    m_Device.m_Capture.m_vWrites.clear();
    m_Device.m_Capture.m_vTaken.clear();
    EXPECT_EQ(Send(), start + points + end + c.tail) << c.action;
  }
}

TEST_F(GraphtecRun, CancelStopsBetweenRecords)
{
  m_Progress.m_bCancelled = true;
  const std::string bytes = Send();
  EXPECT_TRUE(m_bResult);
  EXPECT_EQ(m_Device.m_nLastError, 6u);
  EXPECT_EQ(m_Progress.m_nSteps, 0);
  EXPECT_EQ(bytes.find("FO0.H"), std::string::npos);
}

TEST_F(GraphtecRun, ShortWriteEndsTheRun)
{
  settings().m_nCommandLanguage = kVrimCommandLanguageHpgl;
  m_Device.m_Capture.m_nTakeMax = 3;
  Send();
  EXPECT_FALSE(m_bResult);
  EXPECT_EQ(m_Device.m_nLastError, 19u);
  // The header's two writes, no point.
  EXPECT_EQ(m_Device.m_Capture.m_vWrites, (std::vector<std::string>{"IN;LT;SP1;", "FC18;"}));
}

TEST_F(GraphtecRun, MarkSearchSizesFromTheStep)
{
  settings().m_Marks.SetSize(5.0);
  settings().m_Marks.SetThickness(0.5);
  settings().m_Marks.SetMarkedArea(1.0, 2.0, 3.0, 6.0);
  m_Run.m_Document.m_nOrientation = kVrimOrientationHorizontal;
  settings().m_nCommandLanguage = kVrimCommandLanguageHpgl;
  EXPECT_TRUE(m_Device.SearchMarks(&m_Run.m_Document));
  EXPECT_EQ(m_Device.m_Capture.Taken(), "TB99;TB57,1,1;TB59,0,0;TB50,0;TB51,100;TB52,2;TB53,10;TB54,0,0;TB55,1;"
                                        "TB24,1016,2032;TB99;");
  settings().m_nCommandLanguage = 0;
  m_Device.m_Capture.m_vWrites.clear();
  m_Device.m_Capture.m_vTaken.clear();
  EXPECT_TRUE(m_Device.SearchMarks(&m_Run.m_Document));
  EXPECT_EQ(m_Device.m_Capture.Taken(), "");
}

TEST_F(GraphtecRun, PrefixedMarkWaitReadsTheAnswers)
{
  m_Device.m_bPrefixedGpgl = true;
  // Busy, found, then idle after busy.
  m_Device.m_Capture.ScriptRead(" 8\x03");
  m_Device.m_Capture.ScriptRead(" 2\x03");
  m_Device.m_Capture.ScriptRead(" 0\x03");
  EXPECT_TRUE(m_Device.WaitForMarkResult());
  EXPECT_EQ(m_Device.m_Capture.m_vWrites,
            (std::vector<std::string>{std::string("\x1b.C1:"), std::string("\x1b.C11:"), std::string("\x1b.C1:")}));
  // A silent machine ends the wait with failure.
  m_Device.m_Capture.m_vWrites.clear();
  EXPECT_FALSE(m_Device.WaitForMarkResult());
}

// SendJob with its own build: the run's job (one of the job list's) holds a 1-inch square at
// (1, 1) inch.
class GraphtecJob : public ::testing::Test
{
protected:
  GraphtecJob() : m_Device(&m_Run.m_Cutter)
  {
    m_Run.m_Document.SetMatSize(12.0, 12.0);
    m_Run.m_Cutter.m_Settings.m_nUnitsPerInchX = 508;
    m_Run.m_Cutter.m_Settings.m_nUnitsPerInchY = 508;
    m_pSquare.reset(vrimtest::NewRect(1, 1, 1, 1));
    m_pJob = new CDV_VrimCutJob(0);
    m_pJob->m_vObjects.push_back(m_pSquare.get());
    m_Run.m_JobList.AddJob(m_pJob);
    m_Run.m_Cutter.m_Settings.m_pRunJob = m_pJob;
  }
  std::unique_ptr<CDV_VrimObject> m_pSquare;
  devtest::RunFixture m_Run;
  CDV_VrimCutJob* m_pJob = nullptr;  // the job list's
  devtest::RecordingProgress m_Progress;
  ScriptedGraphtec m_Device;
};

TEST_F(GraphtecJob, ErrorPathsOfTheRun)
{
  m_Run.m_Cutter.m_Settings.m_bHasMarks = false;
  EXPECT_FALSE(m_Device.SendJob(m_Run.Run(), &m_Progress));
  EXPECT_EQ(m_Device.m_nLastError, 1u);
  m_Run.m_Cutter.m_Settings.m_bHasMarks = true;
  m_Device.m_Capture.m_bFind = false;
  EXPECT_FALSE(m_Device.SendJob(m_Run.Run(), &m_Progress));
  EXPECT_EQ(m_Device.m_nLastError, 19u);
  m_Device.m_Capture.m_bFind = true;
  m_Device.m_Capture.m_bOpenOk = false;
  EXPECT_FALSE(m_Device.SendJob(m_Run.Run(), &m_Progress));
  EXPECT_EQ(m_Device.m_nLastError, 19u);
  EXPECT_EQ(m_Device.m_Capture.Taken(), "");
}

// The run sends the job's square in the dialect of the line.
TEST_F(GraphtecJob, TheRunSendsTheJobsShape)
{
  m_Run.m_Cutter.m_Settings.m_nCommandLanguage = kVrimCommandLanguageGpgl;
  EXPECT_TRUE(m_Device.SendJob(m_Run.Run(), &m_Progress));
  EXPECT_EQ(m_Device.m_nPathsBuilt, 1);
  const std::string bytes = m_Device.m_Capture.Taken();
  EXPECT_EQ(bytes, "&100,100,100,^0,0,\\0,0," + Etx({"M508,508", "D508,1016", "D1016,1016", "D1016,508", "D508,508"}) +
                       std::string("\x1b.C10:", 6) + Etx({"L0", "M0,0"}));
}

// Where the job cuts a stand-in of an object (its part inside a tile), the stand-in is what the
// machine gets, with the job's tool: here a half-inch square at (1, 1) for the inch square.
TEST_F(GraphtecJob, TheRunCutsTheJobsStandInOfAnObject)
{
  m_Run.m_Cutter.m_Settings.m_nCommandLanguage = kVrimCommandLanguageGpgl;
  m_pSquare->SetCopyFor(vrimtest::NewRect(1, 1, 0.5, 0.5), m_pJob);
  EXPECT_TRUE(m_Device.SendJob(m_Run.Run(), &m_Progress));
  EXPECT_EQ(m_Device.m_nPathsBuilt, 1);
  EXPECT_EQ(m_Device.m_Capture.Taken(), "&100,100,100,^0,0,\\0,0," +
                                            Etx({"M508,508", "D508,762", "D762,762", "D762,508", "D508,508"}) +
                                            std::string("\x1b.C10:", 6) + Etx({"L0", "M0,0"}));
}

// A run whose build holds no path (nothing of the job reaches the builder) sends the machine
// nothing, not its header and trailer alone, and says there is nothing to cut (code 22).
TEST_F(GraphtecJob, ARunWithoutAPathSendsNothingAndSaysSo)
{
  m_Run.m_Cutter.m_Settings.m_nCommandLanguage = kVrimCommandLanguageGpgl;
  m_pJob->m_vObjects.clear();
  EXPECT_FALSE(m_Device.SendJob(m_Run.Run(), &m_Progress));
  EXPECT_EQ(m_Device.m_nPathsBuilt, 0);
  EXPECT_EQ(m_Device.m_nLastError, 22u);
  EXPECT_EQ(m_Device.m_Capture.Taken(), "");
  // Into a file neither: no file is left.
  CDV_Path location(m_Run.m_Dir.File("empty.txt"));
  m_Device.SetOutputFile(&location);
  EXPECT_FALSE(m_Device.SendJob(m_Run.Run(), &m_Progress));
  EXPECT_EQ(m_Device.m_nLastError, 22u);
  EXPECT_FALSE(std::filesystem::exists(m_Run.m_Dir.File("empty.plt")));
}

TEST_F(GraphtecJob, FindDeviceChoosesThePrefixedDialectForGpgl)
{
  m_Run.m_Cutter.m_Settings.m_nCommandLanguage = kVrimCommandLanguageGpgl;
  EXPECT_TRUE(m_Device.FindDevice());
  EXPECT_TRUE(m_Device.m_bPrefixedGpgl);
  m_Run.m_Cutter.m_Settings.m_nCommandLanguage = 0;
  EXPECT_TRUE(m_Device.FindDevice());
  EXPECT_FALSE(m_Device.m_bPrefixedGpgl);
}

TEST_F(GraphtecJob, SaveToFileWritesTheClassicDialectAndNothingToTheMachine)
{
  m_Run.m_Cutter.m_Settings.m_nCommandLanguage = kVrimCommandLanguageGpgl;
  m_Device.m_bPrefixedGpgl = true;
  CDV_Path location(m_Run.m_Dir.File("job.txt"));
  m_Device.SetOutputFile(&location);
  EXPECT_TRUE(m_Device.SendJob(m_Run.Run(), &m_Progress));
  const std::string bytes = vrimtest::ReadBytes(m_Run.m_Dir.File("job.plt"));
  EXPECT_EQ(bytes.substr(0, 6), std::string(1, ETX) + "FC18" + ETX);
  EXPECT_NE(bytes.find("FO0.H"), std::string::npos);
  EXPECT_EQ(m_Device.m_Capture.Taken(), "");
  EXPECT_EQ(m_Device.m_Capture.m_nFinds, 0);
}

TEST_F(GraphtecJob, JogsAndTestCut)
{
  m_Device.JogYMinus(0);
  m_Device.StopMoving();
  EXPECT_EQ(m_Device.m_nJogCount, 1);
  EXPECT_EQ(m_Device.m_Capture.Taken(), std::string("\x1b\0\x04\x1b\x05" "FG\x03\x1b\0\0\x1b\x05" "FG\x03", 16));
  m_Device.m_bPortOpen = true;
  m_Device.m_Capture.m_vWrites.clear();
  m_Device.TestCut();
  EXPECT_EQ(m_Device.m_Capture.m_vWrites, (std::vector<std::string>{Etx({"!5,0"}), Etx({"FX15,0"}), Etx({"FH"})}));
}

TEST_F(GraphtecJob, ConnectionTestInEachDialect)
{
  CDV_VrimCutterSettings& settings = m_Run.m_Cutter.m_Settings;
  const std::string prefixEnd("\x1b.C10:", 6);
  struct Case
  {
    int32_t language;
    std::string expect;
  } cases[] = {
      {kVrimCommandLanguageHpgl, "IN;LT;SP1;FC18;PU2032,0;PU0,0;"},
      {kVrimCommandLanguageGpgl, "&100,100,100,^0,0,\\0,0," + Etx({"M2032,0", "M0,0"}) + prefixEnd + Etx({"L0"})},
  };
  for (const Case& c : cases)
  {
    settings.m_nCommandLanguage = c.language;
    m_Device.m_Capture.m_vWrites.clear();
    m_Device.m_Capture.m_vTaken.clear();
    EXPECT_TRUE(m_Device.TestConnection(&m_Run.m_Document)) << c.language;
    EXPECT_EQ(m_Device.m_Capture.Taken(), c.expect) << c.language;
  }
  m_Device.m_Capture.m_bFind = false;
  EXPECT_FALSE(m_Device.TestConnection(&m_Run.m_Document));
  EXPECT_EQ(m_Device.m_nLastError, 19u);
}

// A print-and-cut origin with fixed job bounds (left 100, top 200, right 1100, bottom 2200).
class BoundedGraphtec : public ScriptedGraphtec
{
public:
  using ScriptedGraphtec::ScriptedGraphtec;
  void GetJobBounds(TDV_DeviceRect& out) override { out = {100.0, 200.0, 1100.0, 2200.0}; }
};

TEST(GraphtecPrintAndCut, OriginComesFromTheMeasuredCornerAndTheMarkOffset)
{
  struct Case
  {
    int32_t orientation;
    double markOffset;
    int64_t x, y;
  } cases[] = {
      // 12 x 12 in mat at 508 units an inch: 6096 units a side.
      {kVrimOrientationHorizontal, 0.25, -200 + 127, -(6096 - 1100) + 127},
      {kVrimOrientationVertical, 0.25, -(6096 - 1100) + 127, -(6096 - 2200) + 127},
      {kVrimOrientationHorizontal, 0.5, -200 + 254, -(6096 - 1100) + 254},
  };
  for (const Case& c : cases)
  {
    devtest::RunFixture run;
    run.m_Document.SetMatSize(12.0, 12.0);
    run.m_Document.m_nOrientation = c.orientation;
    run.m_Cutter.m_Settings.m_nUnitsPerInchX = 508;
    CDV_VrimRegMarksBase* marks = run.m_Cutter.m_Settings.GetRegMarks();
    ASSERT_NE(marks, nullptr);
    ASSERT_TRUE(marks->SetOffset(c.markOffset));
    BoundedGraphtec device(&run.m_Cutter);
    device.m_pDocument = &run.m_Document;
    device.SetUseRegMarks(true);
    device.ComputeOrigin();
    EXPECT_EQ(device.m_nOriginX, c.x) << c.orientation << " " << c.markOffset;
    EXPECT_EQ(device.m_nOriginY, c.y) << c.orientation << " " << c.markOffset;
  }
}

TEST(GraphtecConnect, OpensThePortWithTheMatInMachineUnitsOrSaysNotFound)
{
  for (const bool found : {true, false})
  {
    devtest::RunFixture run;
    run.m_Document.SetMatSize(12.0, 24.0);
    run.m_Cutter.m_Settings.m_nUnitsPerInchX = 508;
    ScriptedGraphtec device(&run.m_Cutter);
    device.m_Capture.m_bFind = found;
    EXPECT_EQ(device.Connect(&run.m_Document, nullptr), found);
    if (found)
    {
      EXPECT_EQ(device.m_nLastError, 0u);
      EXPECT_EQ(device.m_Capture.m_nOpens, 1);
      EXPECT_TRUE(device.m_bPortOpen);
      // The 12 x 24 in mat at 508 units an inch.
      EXPECT_EQ(std::min(device.m_nMatHeight, device.m_nMatWidth), 6096);
      EXPECT_EQ(std::max(device.m_nMatHeight, device.m_nMatWidth), 12192);
      // A second call finds the port open and does nothing more.
      EXPECT_TRUE(device.Connect(&run.m_Document, nullptr));
      EXPECT_EQ(device.m_Capture.m_nOpens, 1);
    }
    else
    {
      EXPECT_EQ(device.m_nLastError, static_cast<uint64_t>(kVrimDeviceNotFound));
      EXPECT_EQ(device.m_Capture.m_nOpens, 0);
    }
  }
}

}  // namespace

}  // namespace graphtec_device_tests
