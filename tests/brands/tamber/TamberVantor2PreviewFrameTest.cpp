// The Vantor 2's frame of the cut preview: the far-end pieces with the machine's own ends, the mat
// at the machine's near side. No family chooses it (the Vantor families show no machine), so it
// is laid out here over the plain pieces the preview tests write.
#include <gtest/gtest.h>

#include "CutPreviewFixture.h"
#include "brands/tamber/internal/CDV_VrimTamberVantor2PreviewFrame.h"
#include "document/objects/CDV_VrimObject.h"

namespace tamber_vantor2_preview_frame_test {

namespace {

using namespace cutpreviewtest;
using P = CDV_VrimControlCutPreview_Pieces;

TEST_F(CutPreview, TheVantor2FramePutsTheMatAtTheMachinesNearSide)
{
  // Ends 1.5 x 5, beam 12 x 2, bottom plate 12 x 4; a mat 12 wide and 9 high.
  WritePieces("vantor2");
  m_Document.SetMatSize(12.0, 9.0);
  const struct
  {
    int32_t orientation;
    double left, top;            // the mat's place in the picture
    double beamLeft, beamTop;    // the beam's corner
    double rightLeft, rightTop;  // the right end's corner
    double machineWidth, depth;  // the ends' and beam's widths, the left end's height
  } cases[] = {
      // Vertical: the pieces stay at (0, 0); left extent = the left end's width + 2.5, top extent
      // = the beam's height.
      {kVrimOrientationVertical, 1.5 + 2.5, 2.0, 1.5, 0.0, 13.5, 0.0, 15.0, 5.0},
      // Horizontal: turned a quarter about their centre and moved to (0, 0); left extent = the
      // beam's height before the turn, top extent = beam width + right end's width - 2.5 - the
      // mat height (12 + 1.5 - 2.5 - 9); the turned ends 5 wide beside the turned beam 2 wide.
      {kVrimOrientationHorizontal, 2.0, 2.0, 3.0, 1.5, 0.0, 13.5, 12.0, 1.5},
  };
  for (const auto& c : cases)
  {
    m_Document.m_nOrientation = c.orientation;
    CDV_VrimControlCutPreview_Vantor2 frame;
    ASSERT_TRUE(frame.Layout(&m_Document, 9.0, 12.0));
    EXPECT_STREQ(frame.GetPrefix(), "vantor2");
    ASSERT_NE(frame.GetPiece(P::kPieceTop), nullptr);
    EXPECT_NEAR(frame.GetLeftExtent(), c.left, 1e-6) << c.orientation;
    EXPECT_NEAR(frame.GetTopExtent(), c.top, 1e-6) << c.orientation;
    EXPECT_NEAR(frame.GetPiece(P::kPieceTop)->GetLeft(), c.beamLeft, 1e-6) << c.orientation;
    EXPECT_NEAR(frame.GetPiece(P::kPieceTop)->GetTop(), c.beamTop, 1e-6) << c.orientation;
    EXPECT_NEAR(frame.GetPiece(P::kPieceRight)->GetLeft(), c.rightLeft, 1e-6) << c.orientation;
    EXPECT_NEAR(frame.GetPiece(P::kPieceRight)->GetTop(), c.rightTop, 1e-6) << c.orientation;
    EXPECT_NEAR(frame.GetMachineWidth(), c.machineWidth, 1e-6) << c.orientation;
    EXPECT_NEAR(frame.GetMachineDepth(), c.depth, 1e-6) << c.orientation;
  }
}

}  // namespace

}  // namespace tamber_vantor2_preview_frame_test
