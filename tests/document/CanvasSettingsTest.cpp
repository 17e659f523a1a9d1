#include "document/CDV_VrimCanvasSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "document/objects/CDV_VrimObjectCanvas.h"

namespace canvas_settings_test {

TEST(CanvasSettings, StartsWithTheDefaults)
{
  CDV_VrimCanvasSettings s;
  EXPECT_EQ(s.m_dWidth, 1.0);
  EXPECT_EQ(s.m_dHeight, 1.0);
  EXPECT_EQ(s.m_dAngle, 0.0);
  EXPECT_EQ(s.m_nSource, kDV_CanvasSourceLibrary);
  EXPECT_TRUE(s.m_bUseFillColor);
  EXPECT_FALSE(s.m_bKeepRatio);
  double r = 0, g = 0, b = 0;
  s.m_FillColor.GetRGB(r, g, b);
  EXPECT_EQ(r, 0.9);
  EXPECT_EQ(g, 0.9);
  EXPECT_EQ(b, 0.9);
  EXPECT_EQ(s.GetChanges(false), 0u);
}

TEST(CanvasSettings, TypedWidthsBelowOneTenthAreRefused)
{
  const double inf = std::numeric_limits<double>::infinity();
  struct Case
  {
    double width;
    bool taken;
    double stored;
    uint64_t changes;
  };
  const Case cases[] = {
      {0.05, false, 1.0, 0}, {0.1, true, 0.1, 1},  {1.0, true, 1.0, 0},
      {inf, false, 1.0, 0},  {NAN, false, 1.0, 0}, {-2.0, false, 1.0, 0},
  };
  for (const Case& c : cases)
  {
    CDV_VrimCanvasSettings s;
    EXPECT_EQ(s.SetWidth(c.width), c.taken) << c.width;
    EXPECT_EQ(s.m_dWidth, c.stored) << c.width;
    EXPECT_EQ(s.GetChanges(false), c.changes) << c.width;
    CDV_VrimCanvasSettings h;
    EXPECT_EQ(h.SetHeight(c.width), c.taken) << c.width;
    EXPECT_EQ(h.m_dHeight, c.stored) << c.width;
  }
}

TEST(CanvasSettings, KeepRatioScalesTheOtherSideWithOneChange)
{
  CDV_VrimCanvasSettings s;
  ASSERT_TRUE(s.SetSize(4.0, 2.0));
  s.SetKeepRatio(true);
  s.ClearChanges();
  EXPECT_TRUE(s.SetWidth(8.0));
  EXPECT_EQ(s.m_dWidth, 8.0);
  EXPECT_EQ(s.m_dHeight, 4.0);
  EXPECT_EQ(s.GetChanges(true), 1u);
  EXPECT_TRUE(s.SetHeight(2.0));
  EXPECT_EQ(s.m_dWidth, 4.0);
  EXPECT_EQ(s.m_dHeight, 2.0);
  EXPECT_EQ(s.GetChanges(true), 1u);
  EXPECT_EQ(s.GetChanges(false), 0u);
}

TEST(CanvasSettings, SetSizeCountsDifferencesAndClearsTheFlips)
{
  CDV_VrimCanvasSettings s;
  s.SetFlipHorizontal(true);
  s.SetFlipVertical(true);
  s.ClearChanges();
  EXPECT_TRUE(s.SetSize(1.0, 1.0));
  EXPECT_EQ(s.GetChanges(true), 0u);
  EXPECT_FALSE(s.m_bFlipHorizontal);
  EXPECT_FALSE(s.m_bFlipVertical);
  s.SetKeepRatio(true);
  s.ClearChanges();
  EXPECT_TRUE(s.SetSize(0.05, 3.0));  // no typed limit, no ratio
  EXPECT_EQ(s.m_dWidth, 0.05);
  EXPECT_EQ(s.m_dHeight, 3.0);
  EXPECT_EQ(s.GetChanges(true), 2u);
  EXPECT_FALSE(s.SetSize(0.0, 3.0));
  EXPECT_FALSE(s.SetSize(NAN, 3.0));
  EXPECT_EQ(s.m_dWidth, 0.05);
  EXPECT_EQ(s.GetChanges(true), 0u);
}

TEST(CanvasSettings, AnglesAreBroughtIntoOneTurnAndNonsenseIsRefused)
{
  const double inf = std::numeric_limits<double>::infinity();
  struct Case
  {
    double angle;
    bool taken;
    double stored;
  };
  const Case cases[] = {
      {-30.0, true, 330.0}, {360.0, true, 0.0},  {720.0, true, 0.0},     {359.5, true, 359.5},
      {-720.5, true, 359.5}, {-1e-20, true, 0.0}, {1e300, false, 10.0}, {inf, false, 10.0},
      {-inf, false, 10.0},  {NAN, false, 10.0},
  };
  for (const Case& c : cases)
  {
    CDV_VrimCanvasSettings s;
    s.m_dAngle = 10.0;
    EXPECT_EQ(s.SetAngle(c.angle), c.taken) << c.angle;
    EXPECT_EQ(s.m_dAngle, c.stored) << c.angle;
  }
  CDV_VrimCanvasSettings s;
  s.SetAngle(45.0);
  s.ClearChanges();
  s.SetAngle(405.0);
  EXPECT_EQ(s.GetChanges(false), 0u);
}

TEST(CanvasSettings, CopyCountsOneAndKeepsKeepRatio)
{
  CDV_VrimCanvasSettings a;
  CDV_VrimCanvasSettings b;
  b.SetKeepRatio(true);
  b.ClearChanges();
  b.CopyFrom(a);
  EXPECT_EQ(b.GetChanges(false), 1u);
  EXPECT_TRUE(b.m_bKeepRatio);
  EXPECT_TRUE(a == b);

  a.m_strViewName.Assign("Side");
  a.m_strSizeName.Assign("9");
  a.SetSize(8.0, 11.0);
  a.SetSource(kDV_CanvasSourceFile);
  a.SetFlipVertical(true);
  a.SetFillColor(CDV_Color(0.1, 0.2, 0.3));
  a.m_nId = 7;
  EXPECT_FALSE(a == b);
  b.CopyFrom(a);
  EXPECT_TRUE(a == b);
  EXPECT_EQ(b.m_dHeight, 11.0);
  b.m_strViewName.Assign("side");
  EXPECT_FALSE(a == b);  // names compare with case
}

TEST(CanvasSettings, SettersCountOnlyRealChanges)
{
  CDV_VrimCanvasSettings s;
  s.SetX(0.0);
  s.SetY(0.0);
  s.SetUseFillColor(true);
  s.SetSource(kDV_CanvasSourceLibrary);
  s.SetFillColor(CDV_Color(0.9, 0.9, 0.9));
  EXPECT_EQ(s.GetChanges(false), 0u);
  s.SetX(2.0);
  s.SetY(3.0);
  s.SetUseFillColor(false);
  s.SetFillColor(CDV_Color(0.5, 0.9, 0.9));
  EXPECT_EQ(s.GetChanges(false), 4u);
  EXPECT_FALSE(s.SetX(NAN));
  EXPECT_EQ(s.m_dX, 2.0);
  EXPECT_EQ(s.GetChanges(false), 4u);
}

TEST(CanvasSettings, AppliedSettingsStayWithTheCanvasAndItsCopies)
{
  CDV_VrimObjectCanvas canvas;
  CDV_VrimCanvasSettings record;
  record.SetSize(3.0, 2.0);
  record.SetAngle(30.0);
  record.m_strViewName.Assign("Top");
  record.m_nId = 12;
  canvas.ApplyCanvasSettings(record);
  EXPECT_TRUE(canvas.GetCanvasSettings() == record);
  std::unique_ptr<CDV_VrimObject> copy(canvas.Clone(0, 0));
  auto* other = dynamic_cast<CDV_VrimObjectCanvas*>(copy.get());
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(other->GetCanvasSettings() == record);
  EXPECT_EQ(other->GetAppliedRotation(), 30.0);
}

}  // namespace canvas_settings_test
