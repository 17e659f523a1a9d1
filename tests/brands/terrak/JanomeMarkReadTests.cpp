// The Janome device's four-mark search and read through the Terrak exchange the brand installs:
// the marks listed by orientation, the reply stored by corner, the failures, a line break in a
// later read, and the clock that ends a silent machine's read.
#include <gtest/gtest.h>

#include <string>

#include "brands/terrak/machine/CDV_VrimTerrakFourMarkExchange.h"
#include "devices/tessun/JanomeFixture.h"

namespace janome_mark_read_tests {

using namespace devtest;

namespace {

constexpr const char* kReply = "!1:100,200;!2:300,400;!3:500,600;!4:700,800;!OK;";

// The Janome device's fixture with the Terrak exchange installed.
struct TerrakJanomeFixture : JanomeFixture
{
  TerrakJanomeFixture() { InstallTerrakFourMarkExchange(); }
  ~TerrakJanomeFixture() { SetFourMarkExchange(nullptr); }
};

}  // namespace

TEST(JanomeMarkRead, SearchListsTheMarksByOrientation)
{
  TerrakJanomeFixture t;
  t.marks().SetExpectedMark(1, 1000, 1000);
  t.marks().SetExpectedMark(2, 9000, 1000);
  t.marks().SetExpectedMark(3, 1000, 7000);
  t.marks().SetExpectedMark(4, 9000, 7000);
  EXPECT_TRUE(t.device.SearchMarks(&t.marks()));
  t.f.m_Document.m_nOrientation = kVrimOrientationVertical;
  EXPECT_TRUE(t.device.SearchMarks(&t.marks()));
  EXPECT_EQ(t.device.m_Capture.Taken(),
            ":TB;SN1,1;!1:0,0;!2:8000,0;!3:0,6000;!4:8000,6000;"
            ":TB;SN1,1;!1:0,0;!2:6000,0;!3:0,8000;!4:6000,8000;");
}

TEST(JanomeMarkRead, ReadStoresFourMarks)
{
  TerrakJanomeFixture t;
  t.device.m_Capture.ScriptRead(kReply);
  ASSERT_TRUE(t.device.ReadMarks(&t.marks()));
  EXPECT_EQ(t.device.m_Capture.m_vWrites.front(), ":OZ;");
  // Far corner (12192, 10160): token 1 is mark 2, token 2 mark 1, token 3 mark 3, token 4 mark 4.
  const double expected[4][2] = {{10160 - 300, 400}, {10160 - 100, 200}, {10160 - 500, 600}, {10160 - 700, 800}};
  for (int corner = 0; corner < 4; ++corner)
  {
    EXPECT_EQ(t.marks().GetMeasured(corner).x, expected[corner][0]) << corner;
    EXPECT_EQ(t.marks().GetMeasured(corner).y, expected[corner][1]) << corner;
  }
}

TEST(JanomeMarkRead, ReadFailures)
{
  const struct
  {
    std::string reply;
  } cases[] = {
      {std::string(kReply) + "\r\n"},  // the line break joins the status token
      {"!1:100,200;!2:300,400;@"},
      {"!1:100,200;!2:300,400;!3:500,600;!4:700,800;!NO;"},
      {"!1:" + std::string(70, '1') + ";!2:1,1;!3:1,1;!4:1,1;!OK;"},  // token over the bound
  };
  for (const auto& c : cases)
  {
    TerrakJanomeFixture t;
    t.device.m_Capture.ScriptRead(c.reply);
    EXPECT_FALSE(t.device.ReadMarks(&t.marks())) << c.reply;
  }
}

TEST(JanomeMarkRead, LineBreakInALaterReadIsNotPartOfTheReply)
{
  TerrakJanomeFixture t;
  t.device.m_Capture.ScriptRead("!1:100,200;!2:300,400;!3:500,");
  t.device.m_Capture.ScriptRead("600;!4:700,800;!OK;");
  t.device.m_Capture.ScriptRead("\r\n");
  EXPECT_TRUE(t.device.ReadMarks(&t.marks()));
  EXPECT_EQ(t.marks().GetMeasured(3).x, 10160 - 700);
  EXPECT_EQ(t.marks().GetMeasured(3).y, 800);
}

TEST(JanomeMarkRead, SilentMachineEndsTheReadByTheClock)
{
  TerrakJanomeFixture t;
  EXPECT_FALSE(t.device.ReadMarks(&t.marks()));
  EXPECT_GE(t.f.m_Clock.NowMs(), CDV_VrimTerrakFourMarkExchange::kFirstByteLimitMs);
}

}  // namespace janome_mark_read_tests
