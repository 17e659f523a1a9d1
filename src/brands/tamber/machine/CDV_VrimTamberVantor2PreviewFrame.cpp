/*
 * Sets the extents of a machine preview around the mat, with one rule for the vertical and one for
 * the horizontal layout.
 */
#include "brands/tamber/internal/CDV_VrimTamberVantor2PreviewFrame.h"

namespace {

// How far the mat lies inside the machine's near side (inches).
constexpr double kVantor2MatInset = 2.5;

}  // namespace

CDV_VrimControlCutPreview_Vantor2::CDV_VrimControlCutPreview_Vantor2()
    : CDV_VrimControlCutPreview_FarEnd("vantor2", 1.0)
{
  m_eOver = OverForm::Current;
}

void CDV_VrimControlCutPreview_Vantor2::PlaceForVertical(double, double, double)
{
  MoveAssemblyTo(0.0, 0.0);
  m_dLeftExtent = Width(kPieceLeft) + kVantor2MatInset;
  m_dTopExtent = Height(kPieceTop);
}

void CDV_VrimControlCutPreview_Vantor2::PlaceForHorizontal(const SDV_SizesBeforeTurn& before, double, double matHeight)
{
  MoveAssemblyTo(0.0, 0.0);
  m_dLeftExtent = before.topHeight;
  // With a top width of 20, a right width of 4 and a mat height of 12 this gives 20 + 4 - 2.5 - 12
  // = 9.5.
  m_dTopExtent = before.topWidth + before.rightWidth - kVantor2MatInset - matHeight;
}
