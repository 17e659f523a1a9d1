/*
 * Runs the trace dialog against a fake host and a fake tracer and checks the size, position,
 * grouping and flags of what comes out. SetSource gives the dialog pixel sizes and a resolution,
 * TraceWorkingImage turns the tracer's pixel square into an object in design units, 96 to the
 * inch, AccumulateResult gathers it and PlaceResult hands the whole to the host. The tests steer a
 * run through the host's options and the dialog's edit state, so both have to be set before the
 * trace.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "effects/CDV_VrimObjectUtilsOffset.h"
#include "foundation/CDV_String.h"
#include "trace/CDV_VrimAutotrace4Dialog.h"
#include "trace/CDV_VrimAutotraceHost.h"
#include "image/CDV_Image.h"
#include "image/CDV_TraceOptions.h"
#include "trace/AutotraceTestFakes.h"

namespace autotrace_placement_test {

namespace
{

using autotracetest::FakeHost;
using autotracetest::FakeTracer;
using autotracetest::NewSquare;

// Replaces the two virtual hooks that would show a message or read a picture file, so a test can
// check what the dialog asked for.
class RecordingDialog : public CDV_VrimAutotrace4Dialog
{
public:
  using CDV_VrimAutotrace4Dialog::CDV_VrimAutotrace4Dialog;
  std::vector<std::pair<int, int>> m_Messages;
  // Picture copies for the include-image option: small squares instead of the source file.
  bool m_bFakeImages = false;
  std::vector<bool> m_ImageCrops;

protected:
  void ShowTraceMessage(int titleId, int textId) override { m_Messages.emplace_back(titleId, textId); }
  CDV_VrimObject* LoadSourceImageObject(bool cropping) override
  {
    if (!m_bFakeImages)
      return CDV_VrimAutotrace4Dialog::LoadSourceImageObject(cropping);
    // Only faked copies are recorded, so the list holds one crop flag for each picture copy made
    // while m_bFakeImages is on.
    m_ImageCrops.push_back(cropping);
    return NewSquare(5.0);
  }
};

struct PlacementFixture : ::testing::Test
{
  // The working image is a mere 2 x 2 pixels because FakeTracer never looks at its size: the
  // traced side comes from m_dSide alone.
  void SetUp() override
  {
    std::vector<uint8_t> pixels(4, 0);
    working.Create(2, 2, 8, pixels.data(), true);
    dialog.SetWorkingImage(&working);
    host.m_Options.resamplePercent = 100;
  }

  double Width(CDV_VrimObject* o)
  {
    const CDV_Box2d& b = o->GetBounds();
    return b.maxX - b.minX;
  }

  // The dialog is given the addresses of the image, host and tracer, so it is declared last and
  // therefore destroyed first.
  CDV_Image working;
  FakeHost host;
  FakeTracer tracer;
  RecordingDialog dialog{&host, &tracer};
};

TEST_F(PlacementFixture, ThreeHundredDpiAtFullSizeMakesThreeHundredPixelsOneInch)
{
  dialog.SetSource(1, 300, 300, 300, 300);
  CDV_VrimObject* result = dialog.TraceWorkingImage();
  ASSERT_NE(result, nullptr);
  // The tracer's square is 300 pixels wide: 300 / 300 dpi is one inch, which is 96 units.
  EXPECT_NEAR(Width(result), 96.0, 1e-9);
  EXPECT_EQ(tracer.m_nSingle, 1);
  // A result that was not passed to AccumulateResult still belongs to the caller.
  delete result;
}

TEST_F(PlacementFixture, DoubledResampleOnHundredFiftyDpiKeepsThePhysicalSize)
{
  host.m_Options.resamplePercent = 200;
  tracer.m_dSide = 600.0;  // the working image is twice as large
  dialog.SetSource(1, 300, 300, 150, 150);
  CDV_VrimObject* result = dialog.TraceWorkingImage();
  ASSERT_NE(result, nullptr);
  // The 600 traced pixels count at 150 dpi times the factor 2, so 600 / 300 * 96 = 192; without
  // the factor the width would be 384.
  EXPECT_NEAR(Width(result), 192.0, 1e-9);  // 300 pixels at 150 dpi: two inches
  delete result;
}

TEST_F(PlacementFixture, ResultMovesOverTheTracedImageAndByTheCropCorner)
{
  CDV_VrimObjectShape* image = NewSquare(10.0);
  image->SetPosition(1.0, 2.0);
  dialog.SetSource(2, 300, 300, 300, 300);
  // The traced image stays the test's own object; the dialog only takes its position from it, and
  // the test deletes it at the end.
  dialog.SetTracedImageObject(image);
  dialog.EditState().m_nCropLeft = 30;
  dialog.EditState().m_nCropTop = 60;
  dialog.EditState().m_nCropRight = 150;
  dialog.EditState().m_nCropBottom = 300;
  ASSERT_TRUE(dialog.IsCropping());
  CDV_VrimObject* result = dialog.TraceWorkingImage();
  ASSERT_NE(result, nullptr);
  // The tracer receives the crop in source pixels, in the order left, top, right, bottom.
  EXPECT_EQ(tracer.m_Crop, (std::vector<int64_t>{30, 60, 150, 300}));
  double x = 0.0, y = 0.0;
  result->GetPosition(&x, &y);
  // The crop corner (30, 60) at 300 dpi is (0.1, 0.2) inches, added to the image's position (1,
  // 2).
  EXPECT_NEAR(x, 1.1, 1e-9);
  EXPECT_NEAR(y, 2.2, 1e-9);
  delete result;
  delete image;
}

TEST_F(PlacementFixture, PreviewRunMovesByTheCropInPixelUnitsOnly)
{
  // With runFlag set the result is not scaled by the resolution: the square stays 300 wide, and
  // the crop corner is divided by 96 rather than by 300, so 48 gives 0.5 and 96 gives 1.0.
  host.m_Options.runFlag = true;
  dialog.SetSource(1, 300, 300, 300, 300);
  dialog.EditState().m_nCropLeft = 48;
  dialog.EditState().m_nCropTop = 96;
  dialog.EditState().m_nCropRight = 100;
  dialog.EditState().m_nCropBottom = 200;
  CDV_VrimObject* result = dialog.TraceWorkingImage();
  ASSERT_NE(result, nullptr);
  EXPECT_NEAR(Width(result), 300.0, 1e-9);
  double x = 0.0, y = 0.0;
  result->GetPosition(&x, &y);
  EXPECT_NEAR(x, 0.5, 1e-9);
  EXPECT_NEAR(y, 1.0, 1e-9);
  delete result;
}

TEST_F(PlacementFixture, InsetOffsetKindTwoUsesRoundCornersAndNegativeDistance)
{
  host.m_Options.auxMode = 2;
  host.m_Options.auxFlag = true;
  host.m_Options.auxDistance = 0.1;
  host.m_Options.auxValue = -3.0;
  PathOffsetParams params;
  // The distance goes from inches to units, 0.1 * 96 = 9.6, and auxFlag makes it negative. An
  // auxValue of -3 arrives as a miter limit of 0.
  dialog.MakeOffsetParams(params);
  EXPECT_EQ(params.m_nCornerStyle, 1);
  EXPECT_DOUBLE_EQ(params.m_dDistance, -9.6);
  EXPECT_DOUBLE_EQ(params.m_dMiterLimit, 0.0);
  host.m_Options.auxMode = 3;
  // The same params object is filled again, so each call has to overwrite what the previous one
  // left. The corner styles for auxMode 1, 2 and 3 are 2, 1 and 0.
  dialog.MakeOffsetParams(params);
  EXPECT_EQ(params.m_nCornerStyle, 0);
  host.m_Options.auxMode = 1;
  host.m_Options.auxFlag = false;
  dialog.MakeOffsetParams(params);
  EXPECT_EQ(params.m_nCornerStyle, 2);
  EXPECT_DOUBLE_EQ(params.m_dDistance, 9.6);
}

TEST_F(PlacementFixture, FailedTraceKeepsItsCodeAndNothingIsAccumulated)
{
  // Any code other than 0 makes FakeTracer answer a null object, and the dialog keeps the code for
  // GetTraceResult.
  tracer.m_nCode = -1;
  dialog.SetSource(1, 300, 300, 72, 72);
  EXPECT_EQ(dialog.TraceWorkingImage(), nullptr);
  EXPECT_EQ(dialog.GetTraceResult(), -1);
  EXPECT_FALSE(dialog.AccumulateResult(nullptr));
  // One message pair in all is expected after both the failed trace and the refused null result.
  EXPECT_EQ(dialog.m_Messages, (std::vector<std::pair<int, int>>{{10000, 3020}}));
  // With nothing accumulated PlaceResult returns false and does not reach the host.
  EXPECT_FALSE(dialog.PlaceResult());
  EXPECT_TRUE(host.m_placed.empty());
}

TEST_F(PlacementFixture, SecondTraceJoinsTheFirstInOneGroupPlacedOnce)
{
  dialog.SetSource(1, 300, 300, 72, 72);
  dialog.SetSourcePath(CDV_Path("/tmp/pictures/cat.png"));
  ASSERT_TRUE(dialog.AccumulateResult(dialog.TraceWorkingImage()));
  // The count is raised by hand between the two traces, as AccumulateResult is called directly
  // here.
  dialog.SetTraceCount(1);
  ASSERT_TRUE(dialog.AccumulateResult(dialog.TraceWorkingImage()));
  CDV_VrimObject* accumulated = dialog.GetAccumulated();
  ASSERT_NE(accumulated, nullptr);
  EXPECT_TRUE(accumulated->IsContainerKind());
  // Without groupWithSource both squares are direct children of one group; compare the nested
  // groups in the test with included images.
  EXPECT_EQ(accumulated->GetChildCount(), 2);
  ASSERT_TRUE(dialog.PlaceResult());
  ASSERT_EQ(host.m_placed.size(), 1u);
  EXPECT_EQ(host.m_placed[0], accumulated);
  EXPECT_EQ(host.m_placedFlags[0], 0x12u);
  // The placed object is named after the last part of the source path, and its tag stays 0 because
  // the source was not marked as background.
  EXPECT_STREQ(accumulated->m_strName.GetBuffer(), "cat.png");
  EXPECT_EQ(accumulated->Rare().m_nUserTag, 0);
  // Placing lets go of the pointer, so the same object cannot be placed a second time.
  EXPECT_EQ(dialog.GetAccumulated(), nullptr);
}

TEST_F(PlacementFixture, ColourLayersPlaceWithoutTheSelectFlagAndBackgroundIsMarked)
{
  host.m_Options.traceMode = 1;
  host.m_Options.auxMode = 2;  // ignored by the colour-layer mode
  dialog.SetSource(2, 300, 300, 300, 300);
  dialog.SetSourceIsBackground(true);
  CDV_VrimObject* result = dialog.TraceWorkingImage();
  ASSERT_NE(result, nullptr);
  // Trace mode 1 is routed to TraceLayers instead of TraceSingle, with the same scaling from
  // pixels to units.
  EXPECT_EQ(tracer.m_nLayers, 1);
  EXPECT_NEAR(Width(result), 96.0, 1e-9);
  ASSERT_TRUE(dialog.AccumulateResult(result));
  ASSERT_TRUE(dialog.PlaceResult());
  ASSERT_EQ(host.m_placed.size(), 1u);
  EXPECT_EQ(host.m_placedFlags[0], 0x10u);
  // A single trace is not wrapped in a group, so the tag can be read from the traced object itself
  // after placing.
  EXPECT_EQ(result->Rare().m_nUserTag, 1);
}

// GetBuffer may be null for a name, and a std::string must not be built from a null pointer, hence
// the empty text.
std::string Name(const CDV_VrimObject* o)
{
  return o->m_strName.GetBuffer() ? o->m_strName.GetBuffer() : "";
}

// The text is copied into the returned string before the local CDV_String goes away. An id that
// cannot be loaded gives an empty string.
std::string StringText(int id)
{
  CDV_String text;
  return text.LoadString(id) ? text.GetBuffer() : "";
}

TEST_F(PlacementFixture, IncludedImageGroupsEachCroppedTraceWithItsOwnCopy)
{
  host.m_Options.groupWithSource = true;
  dialog.m_bFakeImages = true;
  dialog.SetSource(1, 300, 300, 72, 72);
  CDV_VrimAutotrace4EditState& edit = dialog.EditState();
  edit.m_nCropLeft = 10, edit.m_nCropTop = 20, edit.m_nCropRight = 110, edit.m_nCropBottom = 70;
  CDV_VrimObject* first = dialog.TraceWorkingImage();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(dialog.AccumulateResult(first));
  CDV_VrimObject* group = dialog.GetAccumulated();
  // The picture copy is child 0 and the trace child 1.
  ASSERT_EQ(group->GetChildCount(), 2);
  EXPECT_EQ(Name(group->GetChild(0)), "Image");
  // Ties the literal used above to the string table, so a changed entry 1148 fails here and not
  // only in the name check.
  EXPECT_EQ(StringText(1148), "Image");
  EXPECT_EQ(group->GetChild(1), first);
  EXPECT_EQ(Name(first), StringText(1060));
  EXPECT_EQ(Name(first), "Cut");
  EXPECT_EQ(first->m_nFillType, 0);
  EXPECT_EQ(first->m_nCutDrawType, 3);

  dialog.SetTraceCount(1);
  CDV_VrimObject* second = dialog.TraceWorkingImage();
  ASSERT_TRUE(dialog.AccumulateResult(second));
  // The root has to be fetched again: the second trace puts the first group and its own group
  // under a new common parent.
  group = dialog.GetAccumulated();
  ASSERT_EQ(group->GetChildCount(), 2);  // each trace in a group of its own
  ASSERT_EQ(group->GetChild(0)->GetChildCount(), 2);
  EXPECT_EQ(group->GetChild(0)->GetChild(1), first);
  ASSERT_EQ(group->GetChild(1)->GetChildCount(), 2);
  EXPECT_EQ(group->GetChild(1)->GetChild(1), second);
  EXPECT_EQ(second->m_nCutDrawType, 3);
  EXPECT_EQ(dialog.m_ImageCrops, (std::vector<bool>{true, true}));
}

}  // namespace

}  // namespace autotrace_placement_test
