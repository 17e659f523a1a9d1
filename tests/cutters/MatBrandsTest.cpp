// The brand mats a brand folder registers by mat logo number: one registration per number, of
// either kind; the same again is accepted, anything else refused, and the first one stays.
#include <gtest/gtest.h>

#include <string>

#include "cutters/CDV_VrimMatBrands.h"

namespace {

// Builds a new copy on each call, so a test can change one field without affecting the next case.
SDV_BrandMat TealMat()
{
  SDV_BrandMat mat{"Teal Brand", 0x123456, 0x99CFDB, 0x99CFDB,          0xB4B4B4,
                   0x99CFDB,     0x99CFDB, 0x99CFDB, kMarksSmallArrows, 0x99CFDB};
  mat.textInsetX = 30;
  mat.textInsetY = 12;
  return mat;
}

}  // namespace

// Number 240 is not released afterwards, so the other test uses 242.
TEST(MatBrands, ALabelTakesItsNumberOnceAndRefusesEveryOtherRegistration)
{
  ASSERT_TRUE(RegisterMatBrandLabel(240, "Grey Brand"));
  EXPECT_TRUE(RegisterMatBrandLabel(240, "Grey Brand"));
  EXPECT_FALSE(RegisterMatBrandLabel(240, "Other Brand"));
  EXPECT_FALSE(RegisterMatBrandColours(240, TealMat()));

  std::string label;
  ASSERT_TRUE(FindRegisteredMatLabel(240, label));
  EXPECT_EQ(label, "Grey Brand");
  EXPECT_EQ(FindRegisteredBrandMat(240), nullptr);
  // A lookup that finds nothing returns false and leaves the output string as it was, hence the
  // old label below.
  EXPECT_FALSE(FindRegisteredMatLabel(241, label));
  EXPECT_EQ(label, "Grey Brand");
}

TEST(MatBrands, AMatOfItsOwnIsAcceptedAgainOnlyWhenEveryFieldIsTheSame)
{
  // The second call passes a separate object with equal contents, so sameness is judged by value.
  ASSERT_TRUE(RegisterMatBrandColours(242, TealMat()));
  EXPECT_TRUE(RegisterMatBrandColours(242, TealMat()));
  EXPECT_FALSE(RegisterMatBrandLabel(242, "Teal Brand"));

  struct SDV_Case
  {
    const char* field;
    void (*change)(SDV_BrandMat&);
  };
  // Each entry changes one field by itself, so a comparison that skips that field accepts the mat
  // and fails under its name.
  const SDV_Case cases[] = {
      {"label", [](SDV_BrandMat& m) { m.label = "Teal Brand 2"; }},
      {"body", [](SDV_BrandMat& m) { m.body = 0x123457; }},
      {"marks", [](SDV_BrandMat& m) { m.marks = kMarksBlockArrow; }},
      {"background", [](SDV_BrandMat& m) { m.background = 0xFFFFFF; }},
      {"bodyRadius", [](SDV_BrandMat& m) { m.bodyRadius = 12.0; }},
      {"textInsetY", [](SDV_BrandMat& m) { m.textInsetY = 13; }},
      {"labelFromCutter", [](SDV_BrandMat& m) { m.labelFromCutter = true; }},
  };
  for (const SDV_Case& c : cases)
  {
    SDV_BrandMat other = TealMat();
    c.change(other);
    EXPECT_FALSE(RegisterMatBrandColours(242, other)) << c.field;
  }

  // After all the refusals the first mat must be intact, with body 0x123456 and not 0x123457.
  const SDV_BrandMat* found = FindRegisteredBrandMat(242);
  ASSERT_NE(found, nullptr);
  EXPECT_STREQ(found->label, "Teal Brand");
  EXPECT_EQ(found->body, 0x123456u);
  EXPECT_EQ(found->textInsetY, 12);
  EXPECT_FALSE(found->labelFromCutter);
  std::string label;
  EXPECT_FALSE(FindRegisteredMatLabel(242, label));
}
