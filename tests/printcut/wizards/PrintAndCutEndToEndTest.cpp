// Print and cut from the wizard to the bytes of the cut: the design is printed (through the
// workspace), a Terrak cutter on the capture port searches the marks and a scripted sensing
// machine answers with the marks shifted by (0.1, -0.2) inches, turned by 1 degree and scaled by
// 1.01; the auto-scan mark set computes the correction, and every point the port takes for the
// cut then has passed that transform. A run that measured nothing cuts the design unchanged.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "devices/families/FamilyTestSupport.h"
#include "WizardTestSupport.h"
#include "brands/CDV_VrimBrands.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "devices/families/CDV_VrimFourMarkExchange.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Sleeper.h"
#include "printcut/regmarks/CDV_VrimRegMarks.h"
#include "printcut/wizards/CDV_VrimHpglAutoPrint2CutDialog.h"

namespace print_and_cut_end_to_end_test {

namespace {

constexpr double kUnits = 1016.0;
constexpr double kPi = 3.14159265358979323846;

struct Point
{
  double x, y;
};

// The sheet as it lies in the cutter: shifted, turned about the marks' centre and scaled.
Point Misplace(Point p, Point centre)
{
  const double a = 1.0 * kPi / 180.0, s = 1.01;
  const double ex = (p.x - centre.x) * s, ey = (p.y - centre.y) * s;
  return {ex * std::cos(a) + ey * std::sin(a) + centre.x + 0.1 * kUnits,
          -ex * std::sin(a) + ey * std::cos(a) + centre.y - 0.2 * kUnits};
}

// The points the port took: every "x,y" pair of the stream, in order.
std::vector<Point> PortPoints(const std::string& stream)
{
  std::vector<Point> points;
  const std::regex pair("(-?[0-9]+),(-?[0-9]+)");
  for (auto it = std::sregex_iterator(stream.begin(), stream.end(), pair); it != std::sregex_iterator(); ++it)
    points.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  return points;
}

class SensorCutter : public devtest::TestCutter
{
public:
  SensorCutter() : m_Marks(this) {}
  CDV_VrimRegMarksBase* GetRegMarks() override { return &m_Marks; }
  int32_t GetCompanyId() override { return 49; }
  CDV_VrimRegMarks_AutoScan m_Marks;
};

// The automatic wizard whose wait window is closed by the user with Done.
class DoneWizard : public CDV_VrimHpglAutoPrint2CutDialog
{
public:
  using CDV_VrimHpglAutoPrint2CutDialog::CDV_VrimHpglAutoPrint2CutDialog;
  int64_t RunScanMarksWindow() override { return kDV_EndOK; }
};

class PrintAndCut : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SetSleeper(&m_Clock);
    ResetCutCalibrationTransform();
    m_Port.m_bOpen = true;
    // The Terrak device and its four-mark exchange, as start-up registers them.
    RegisterVrimBrands();
    m_pDevice = devtest::MakeDevice("CDV_VrimDeviceTerrak", &m_Cutter, m_Port);
    ASSERT_NE(m_pDevice, nullptr);
    m_pDevice->m_pDocument = &m_Run.m_Document;
    m_Run.m_Document.m_nMaterialWidth = 10000;
    m_Run.m_Document.m_nMaterialHeight = 12000;
    m_Run.m_Document.m_nOrientation = kVrimOrientationHorizontal;
    m_Cutter.m_Marks.SetMarkType(3);
    m_Cutter.m_Marks.SetScanMode(0);
    for (int i = 0; i < 4; ++i)
      m_Cutter.m_Marks.SetExpectedMark(i + 1, kExpected[i].x, kExpected[i].y);
  }
  void TearDown() override
  {
    SetFourMarkExchange(nullptr);
    ResetCutCalibrationTransform();
    SetSleeper(nullptr);
  }

  // The machine's answer to the search: records 1 to 4 are the top-right, top-left, bottom-left
  // and bottom-right marks, counted from the far edge of the 10-inch material.
  std::string MachineReply() const
  {
    const Point centre{3000, 2500};
    const int corner[4] = {1, 0, 2, 3};
    std::string reply;
    for (int record = 0; record < 4; ++record)
    {
      const Point m = Misplace(kExpected[corner[record]], centre);
      reply += "!" + std::to_string(record + 1) + ":" + std::to_string(std::lround(10160 - m.x)) + "," +
               std::to_string(std::lround(m.y)) + ";";
    }
    return reply + "!OK;";
  }

  // TL, TR, BL, BR in device units.
  const Point kExpected[4] = {{1000, 1000}, {5000, 1000}, {1000, 4000}, {5000, 4000}};
  CDV_VirtualSleeper m_Clock;
  wiztest::WizardRun m_Run;
  SensorCutter m_Cutter;
  devtest::CapturePort m_Port;
  std::unique_ptr<CDV_VrimDeviceHpgl> m_pDevice;
};

TEST_F(PrintAndCut, MeasuredMarksCorrectEveryCutPoint)
{
  DoneWizard wizard(&m_Run.m_Workspace, &m_Run.m_Document, nullptr, m_pDevice.get(), &m_Run.m_Record);
  wizard.OnInitDialog();
  wizard.OnCommand(kVrimTagPrint, nullptr);
  EXPECT_EQ(m_Run.m_Workspace.m_nPrints, 1);
  wizard.OnCommand(kVrimTagNext, nullptr);
  ASSERT_EQ(wizard.GetPage(), 1);
  m_Port.ScriptRead(MachineReply());
  wizard.OnCommand(kVrimTagNext, nullptr);
  ASSERT_EQ(wizard.GetPage(), 2) << m_Port.Taken();
  // The search went to the machine with the expected marks.
  EXPECT_NE(m_Port.Taken().find("!1:"), std::string::npos) << m_Port.Taken();
  wizard.OnCommand(kVrimTagNext, nullptr);
  ASSERT_EQ(wizard.GetEndCode(), kDV_EndOK);

  const CDV_VrimCutPlacementTransform& t = CutPlacementTransform();
  EXPECT_NEAR(t.m_dScaleX, 1.01, 0.001);
  EXPECT_NEAR(t.m_dScaleY, 1.01, 0.001);
  // Each point of a design inside the marks lands where the misplaced sheet has it: the marks'
  // measured positions are what the transform makes of their expected ones.
  for (int i = 0; i < 4; ++i)
  {
    double dx = 0, dy = 0;
    const CDV_VrimCutPoint& measured = m_Cutter.m_Marks.GetMeasured(i);
    m_Cutter.TransformToDevice(kExpected[i].x / kUnits * 96.0, kExpected[i].y / kUnits * 96.0, dx, dy);
    EXPECT_NEAR(dx, measured.x, 2.0) << i;
    EXPECT_NEAR(dy, measured.y, 2.0) << i;
  }
  // Points of the design between the marks follow the sheet as well.
  for (const Point& p : {Point{3000, 2500}, Point{2000, 3500}, Point{4500, 1200}})
  {
    double dx = 0, dy = 0;
    m_Cutter.TransformToDevice(p.x / kUnits * 96.0, p.y / kUnits * 96.0, dx, dy);
    const Point sheet = Misplace(p, {3000, 2500});
    EXPECT_NEAR(dx, sheet.x, 2.0) << p.x << "," << p.y;
    EXPECT_NEAR(dy, sheet.y, 2.0) << p.x << "," << p.y;
  }
}

TEST_F(PrintAndCut, UnmeasuredRunCutsUnchanged)
{
  for (const Point& p : {Point{0, 0}, Point{1016, 2032}, Point{5000, 4000}})
  {
    double dx = 0, dy = 0;
    m_Cutter.TransformToDevice(p.x / kUnits * 96.0, p.y / kUnits * 96.0, dx, dy);
    EXPECT_DOUBLE_EQ(dx, p.x);
    EXPECT_DOUBLE_EQ(dy, p.y);
  }
}

}  // namespace

namespace {

class PortCut : public PrintAndCut
{
protected:
  // Builds the page's jobs and sends them through the device; the points the port took.
  std::vector<Point> Cut()
  {
    CDV_VrimCutJobList jobs;
    m_Run.m_Workspace.PrepareCutJobs(&m_Cutter, &jobs);
    if (!m_Run.m_Workspace.BuildCutJobs(&jobs, m_Run.m_pPage, false) || jobs.GetJobCount() == 0)
      return {};
    m_Cutter.m_Settings.m_pRunDocument = &m_Run.m_Document;
    m_Cutter.m_Settings.m_pRunJob = jobs.GetJob(0);
    m_Cutter.m_Settings.m_pRunJobList = &jobs;
    devtest::ClearTaken(m_Port);
    m_pDevice->SendJob(&m_Cutter.m_Settings, nullptr);
    return PortPoints(m_Port.Taken());
  }
  void AddSquare()
  {
    auto* square = new CDV_VrimObject();
    square->m_nKind = kVrimKindShape;
    const double k = g_dUnitsPerInch;
    square->GetOwnPathList().AddRectangle(CDV_Box2d{2 * k, 1.5 * k, 4 * k, 3.5 * k});
    m_Run.m_pPage->AddObject(square, 0, nullptr);
  }
};

TEST_F(PortCut, EveryCutPointOnThePortHasPassedTheCorrection)
{
  // A plain square: no blade-offset loops, so both runs send its corners only.
  m_Cutter.m_Settings.GetCutTool(0)->m_dBladeOffset = 0.0;
  m_Cutter.m_Settings.GetCutTool(0)->m_dOvercut = 0.0;
  AddSquare();
  const std::vector<Point> plain = Cut();
  ASSERT_EQ(plain.size(), 6u) << m_Port.Taken();
  // Unmeasured, the square goes out where the design has it: 2 to 4 by 1.5 to 3.5 inches.
  EXPECT_NE(m_Port.Taken().find("U2032,1524;D4064,1524;D4064,3556;D2032,3556;D2032,1524;U0,0;"), std::string::npos)
      << m_Port.Taken();

  DoneWizard wizard(&m_Run.m_Workspace, &m_Run.m_Document, nullptr, m_pDevice.get(), &m_Run.m_Record);
  wizard.OnInitDialog();
  wizard.OnCommand(kVrimTagNext, nullptr);
  m_Port.ScriptRead(MachineReply());
  wizard.OnCommand(kVrimTagNext, nullptr);
  wizard.OnCommand(kVrimTagNext, nullptr);
  ASSERT_EQ(wizard.GetEndCode(), kDV_EndOK);
  const std::vector<Point> corrected = Cut();
  ASSERT_EQ(corrected.size(), plain.size()) << m_Port.Taken();

  // Each corner the port took in the plain run, put through the correction, is a corner the
  // port takes now (the corrected path may start at another corner, so each one is looked up).
  int moved = 0;
  for (const Point& p : plain)
  {
    if (p.x == 0 && p.y == 0)
      continue;  // the return home
    double tx = 0, ty = 0;
    m_Cutter.TransformToDevice(p.x / kUnits * 96.0, p.y / kUnits * 96.0, tx, ty);
    const Point want{tx, ty};
    bool found = false;
    for (const Point& c : corrected)
      found = found || (std::fabs(c.x - want.x) <= 1.0 && std::fabs(c.y - want.y) <= 1.0);
    EXPECT_TRUE(found) << p.x << "," << p.y << " -> " << want.x << "," << want.y << " in " << m_Port.Taken();
    moved += std::fabs(want.x - p.x) > 50 ? 1 : 0;
  }
  // The sheet lies 0.1 inch off at least: every corner moved.
  EXPECT_EQ(moved, 5);
}

}  // namespace

}  // namespace print_and_cut_end_to_end_test
