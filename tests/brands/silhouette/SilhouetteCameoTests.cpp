/*
 * Checks what the later Silhouette machines send for a test cut, a registration mark search and a
 * job header, against scripted answers and captured writes. The fixture gives the device a mark
 * origin and area, from which the expected search positions follow. A search first reads a
 * readiness answer unless the head was placed by hand, then a result, so the scripted answers must
 * be queued in that order.
 */
#include <gtest/gtest.h>

#include "SilhouetteTestSupport.h"
#include "brands/silhouette/machine/CDV_VrimDeviceSilhouetteCameo.h"

namespace silhouette_cameo_tests {

using namespace gpgltest;

namespace {

class CameoTest : public ::testing::Test
{
protected:
  // Four different values make an exchanged axis or length show up in the expected commands, which
  // put the vertical value first.
  CameoTest() : m_Device(&m_Run.m_Cutter)
  {
    m_Device.m_nMarkOriginX = 1000;
    m_Device.m_nMarkOriginY = 2000;
    m_Device.m_nMarkAreaWidth = 3000;
    m_Device.m_nMarkAreaHeight = 4000;
  }
  // The writes that carry a search (the status queries left out).
  std::vector<std::string> Searches() const
  {
    std::vector<std::string> out;
    for (const std::string& w : m_Device.m_Capture.m_vWrites)
      if (w != "\x1b\x05")
        out.push_back(w);
    return out;
  }

  // Declared before the device, which is built on this fixture's cutter and must be destroyed
  // first.
  devtest::RunFixture m_Run;
  ScriptedGpgl<CDV_VrimDeviceSilhouetteCameo> m_Device;
};

TEST_F(CameoTest, TestCutIsATriangle)
{
  ASSERT_TRUE(m_Device.Connect(&m_Run.m_Document, nullptr));
  m_Device.SetSpeed(5);
  m_Device.SetForce(15);
  EXPECT_TRUE(m_Device.TestCut());
  // Speed 5 and force 15 come back as "!5,0" and "FX15,0". From 0,0 the three points of the D
  // record lead back to 0,0 and close the triangle.
  EXPECT_EQ(m_Device.m_Capture.Taken(), Etx({"FC18", "!5,0", "FX15,0", "FJ", "TB50,0", "L0", "M0,0"}) +
                                            "D100,100,200,0,0,0" + ETX + Etx({"H", "FJ"}));
}

TEST_F(CameoTest, LaterCameoSearchesAutomatically)
{
  m_Device.m_Port.m_nCameoGeneration = 2;
  m_Device.m_Capture.ScriptRead("0\x03");  // the readiness check
  m_Device.m_Capture.ScriptRead("1111000\x03");
  EXPECT_FALSE(m_Device.ReadRegistrationMarks(2));
  // The search window starts 100 units before the mark origin: 2000 - 100 = 1900 and 1000 - 100 =
  // 900.
  EXPECT_EQ(Searches().front(), Etx({"FN0", "TB50,0", "TB99", "TB52,2", "TB51,400", "TB53,20", "TB55,1",
                                     "TB123,4000,3000,1900,900", "TB99"}));
  m_Device.m_Capture.m_vWrites.clear();
  m_Device.m_Capture.ScriptRead("0\x03");
  m_Device.m_Capture.ScriptRead("1 0\x03");
  EXPECT_TRUE(m_Device.ReadRegistrationMarks(6));
  EXPECT_EQ(Searches().front().substr(0, 5), "TB99\x03");
}

TEST_F(CameoTest, FirstCameoRetriesInTheTableOrderAndStopsAtSuccess)
{
  m_Device.m_Port.m_nCameoGeneration = 1;
  // Readiness, failure at the first mark; readiness, retry 1 fails; readiness, retry 2 succeeds.
  for (const char* answer : {"0\x03", "1 \x03", "0\x03", "1 \x03", "0\x03", "0 \x03"})
    m_Device.m_Capture.ScriptRead(answer);
  EXPECT_TRUE(m_Device.ReadRegistrationMarks(6));
  const std::vector<std::string> searches = Searches();
  ASSERT_EQ(searches.size(), 3u);
  const std::string common = Etx({"TB99", "TB51,400", "TB52,2", "TB53,10", "TB54,0,0", "TB55,1"});
  // The head starts 100 units inside the origin, at 2100,1100. Each retry moves the second value
  // on by 50, and the speed command goes out with the first search alone.
  EXPECT_EQ(searches[0], Etx({"FN0", "!10,0"}) + common + Etx({"M2100,1100", "TB23,4000,3000"}));
  EXPECT_EQ(searches[1], Etx({"FN0"}) + common + Etx({"M2100,1150", "TB23,4000,3000"}));
  EXPECT_EQ(searches[2], Etx({"FN0"}) + common + Etx({"M2100,1200", "TB23,4000,3000"}));
}

TEST_F(CameoTest, HandPlacedHeadSearchesWithoutMoveOrRetry)
{
  m_Device.m_Capture.ScriptRead("1 \x03");
  // Flag 1 leaves out the M command. One failed answer ends the search, so no further reads are
  // scripted.
  EXPECT_FALSE(m_Device.ReadRegistrationMarks(1 | 2));
  const std::vector<std::string> searches = Searches();
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_EQ(searches[0], Etx({"FN0", "!10,0", "TB99", "TB51,400", "TB52,2", "TB53,10", "TB54,0,0", "TB55,1",
                              "TB23,4000,3000"}));
}

TEST(PortraitTest, HeaderAndCarrierOffset)
{
  devtest::RunFixture run;
  run.m_Document.SetMatSize(8.5, 12.0);
  run.m_Cutter.m_Settings.m_nAfterCut = 0;
  ScriptedGpgl<CDV_VrimDeviceSilhouettePortrait> device(&run.m_Cutter);
  device.m_bCarrier = true;
  device.m_Script = [](CDV_VrimCommandBuilderBase& b) {
    b.Move(0, 0);
    b.CutLine(0, 0, 10, 20);
  };
  ASSERT_TRUE(device.SendJob(run.Run(), nullptr));
  const std::string header =
      Etx({"FN0", "FC18", "TB50,0", "\\30,0", "Z4287,5892", "FX22,0", "!7,0", "L0"});
  // The carrier adds 40 to the first coordinate. The line to x 10, y 20 is written y first, as 20
  // + 40 = 60 and 10.
  const std::string expect = header + Etx({"L0", "M40,0"}) + "D60,10" + Etx({"SO0"});
  // Compares just the beginning of the output, so the trailer is left out of this test.
  EXPECT_EQ(device.m_Capture.Taken().substr(0, expect.size()), expect);
}

}  // namespace

}  // namespace silhouette_cameo_tests
