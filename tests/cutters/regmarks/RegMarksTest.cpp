#include <gtest/gtest.h>

#include <memory>

#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"

namespace reg_marks_test {

TEST(CutCorrection, ResetRestoresIdentityAndClearsTheFourMarkData)
{
  SetCutCalibrationTransform(0.5, 0.25, 2.0, 3.0, 90.0, 1.0, 2.0);
  const CDV_VrimCutPoint expected[4] = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
  const CDV_VrimCutPoint measured[4] = {{1.1, 1}, {2.1, 1}, {2.1, 2}, {1.1, 2}};
  SetCutCalibrationQuad(expected, measured);
  EXPECT_EQ(CutPlacementTransform().m_dRotation, 90.0);
  EXPECT_FALSE(PerspectiveCorrection().IsEmpty());
  EXPECT_EQ(PerspectiveCorrection().m_ptMeasured[3].x, 1.1);

  SetPageRotation(90, 12.0, 24.0);
  ResetCutCalibrationTransform();
  const CDV_VrimCutPlacementTransform& t = CutPlacementTransform();
  EXPECT_EQ(t.m_dOffsetX, 0.0);
  EXPECT_EQ(t.m_dOffsetY, 0.0);
  EXPECT_EQ(t.m_dScaleX, 1.0);
  EXPECT_EQ(t.m_dScaleY, 1.0);
  EXPECT_EQ(t.m_dRotation, 0.0);
  EXPECT_EQ(t.m_dCenterX, 0.0);
  EXPECT_TRUE(PerspectiveCorrection().IsEmpty());
  EXPECT_EQ(GetPageRotation().m_nRotation, 90);  // the reset leaves the page rotation
  ResetPageRotation();
}

TEST(CutCorrection, PageRotationStartsAtSixBySixInches)
{
  ResetPageRotation();
  EXPECT_EQ(GetPageRotation().m_nRotation, 0);
  EXPECT_EQ(GetPageRotation().m_dWidth, 6.0);
  EXPECT_EQ(GetPageRotation().m_dHeight, 6.0);
  SetCutMatTransform(90, 12.0, 24.0);
  EXPECT_EQ(GetPageRotation().m_dWidth, 12.0);
  EXPECT_EQ(GetPageRotation().m_dHeight, 24.0);
  ResetPageRotation();
}

TEST(CutCorrection, RotatePointForPage)
{
  struct Case
  {
    int64_t rotation;
    double x, y, ex, ey;
  };
  const Case cases[] = {
      {0, 10, 20, 10, 20},       {90, 0, 0, 0, 2304},     {90, 10, 20, 20, 2294},
      {180, 10, 20, 1142, 2284}, {-90, 10, 20, 1132, 10},
  };
  for (const Case& c : cases)
  {
    SetPageRotation(c.rotation, 12.0, 24.0);
    double x = c.x, y = c.y;
    RotatePointForPage(x, y);
    EXPECT_DOUBLE_EQ(x, c.ex) << c.rotation;
    EXPECT_DOUBLE_EQ(y, c.ey) << c.rotation;
  }
  ResetPageRotation();
}

namespace {
class FakeMarks : public CDV_VrimRegMarksBase
{
public:
  using CDV_VrimRegMarksBase::CDV_VrimRegMarksBase;
  void SetDefaults() override
  {
    CDV_VrimRegMarksBase::SetDefaults();
    SetMarkType(13);
  }
};
}  // namespace

TEST(RegMarksRegistry, CreatesRegisteredClassesOnly)
{
  ClearRegMarksClasses();
  EXPECT_FALSE(HasRegMarksClass(EDV_VrimRegMarksClass::Terrak));
  EXPECT_EQ(CreateRegMarks(EDV_VrimRegMarksClass::Terrak, nullptr), nullptr);
  RegisterRegMarksClass(EDV_VrimRegMarksClass::Terrak, [](CDV_VrimCutter* cutter) { return new FakeMarks(cutter); });
  EXPECT_TRUE(HasRegMarksClass(EDV_VrimRegMarksClass::Terrak));
  CDV_VrimCutter* owner = reinterpret_cast<CDV_VrimCutter*>(0x10);
  CDV_VrimRegMarksBase* marks = CreateRegMarks(EDV_VrimRegMarksClass::Terrak, owner);
  ASSERT_NE(marks, nullptr);
  EXPECT_EQ(marks->GetCutter(), owner);
  EXPECT_EQ(marks->GetMarkType(), 0);
  marks->SetDefaults();
  EXPECT_EQ(marks->GetMarkType(), 13);
  EXPECT_EQ(marks->GetSize(), 20.0);
  EXPECT_EQ(marks->GetThickness(), 0.25);
  delete marks;
  // The registration of one class fills no other, nor the count past the last constant.
  for (EDV_VrimRegMarksClass other : {EDV_VrimRegMarksClass::Standard, EDV_VrimRegMarksClass::TerrakPrinter,
                                      EDV_VrimRegMarksClass::AutoScanPazzles, EDV_VrimRegMarksClass::Count})
  {
    EXPECT_FALSE(HasRegMarksClass(other)) << static_cast<int>(other);
    EXPECT_EQ(CreateRegMarks(other, owner), nullptr) << static_cast<int>(other);
  }
  RegisterRegMarksClass(EDV_VrimRegMarksClass::Count, [](CDV_VrimCutter* cutter) { return new FakeMarks(cutter); });
  EXPECT_FALSE(HasRegMarksClass(EDV_VrimRegMarksClass::Count));
  RegisterRegMarksClass(EDV_VrimRegMarksClass::Terrak, nullptr);
  EXPECT_FALSE(HasRegMarksClass(EDV_VrimRegMarksClass::Terrak));
  EXPECT_EQ(CreateRegMarks(EDV_VrimRegMarksClass::Terrak, owner), nullptr);
}

TEST(RegMarksRegistry, ClearingEmptiesEveryRegistration)
{
  RegisterRegMarksClassOf<FakeMarks>(EDV_VrimRegMarksClass::Standard);
  RegisterRegMarksClassOf<FakeMarks>(EDV_VrimRegMarksClass::AutoScanPazzles);
  std::unique_ptr<CDV_VrimRegMarksBase> made(CreateRegMarks(EDV_VrimRegMarksClass::AutoScanPazzles, nullptr));
  EXPECT_NE(dynamic_cast<FakeMarks*>(made.get()), nullptr);
  ClearRegMarksClasses();
  EXPECT_FALSE(HasRegMarksClass(EDV_VrimRegMarksClass::Standard));
  EXPECT_FALSE(HasRegMarksClass(EDV_VrimRegMarksClass::AutoScanPazzles));
}

}  // namespace reg_marks_test
