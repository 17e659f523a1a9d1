/*
 * Arranges the pictures of the machine around the mat. Layout loads the pieces, places the beam
 * and lines the other pieces up with its edges, then sets the left and top extents; a horizontal
 * document turns the whole arrangement.
 */
#include "brands/pazzles/internal/CDV_VrimPazzlesPreviewFrame.h"

#include "cutters/CDV_VrimFamilyTraits.h"
#include "document/CDV_VrimDocument.h"

CDV_VrimControlCutPreview_Pazzles::CDV_VrimControlCutPreview_Pazzles()
    : CDV_VrimControlCutPreview_Beam("pazzles", true, true)
{
}

bool CDV_VrimControlCutPreview_Pazzles::Layout(CDV_VrimDocument* document, double matHeight, double matWidth)
{
  SetMatExtents(document, matHeight, matWidth);
  LoadPieces();
  // Read before any turning, because the horizontal case needs these unturned sizes with their
  // roles swapped.
  const double leftWidthBefore = Width(kPieceLeft), topHeightBefore = Height(kPieceTop);
  m_dLeftExtent = leftWidthBefore;
  m_dTopExtent = topHeightBefore;
  const double leftEnd = LeftEnd();
  MovePieceLeft(kPieceTop, leftEnd);
  const double rightEdge = Left(kPieceTop) + Width(kPieceTop);
  MovePieceLeft(kPieceRight, rightEdge);
  const double beamBottom = Top(kPieceTop) + Height(kPieceTop);
  MovePiece(kPieceBlade, rightEdge - Width(kPieceBlade), beamBottom);
  // Centred on the beam's height: a beam at 10 with height 60 and a panel of height 20 give 10 +
  // 30 - 10 = 30.
  MovePiece(kPieceButtons, rightEdge - Width(kPieceButtons),
            Top(kPieceTop) + Height(kPieceTop) / 2.0 - Height(kPieceButtons) / 2.0);
  MovePiece(kPieceBottom, leftEnd, beamBottom);
  if (document != nullptr && document->m_nOrientation == kVrimOrientationVertical)
    m_dLeftExtent = rightEdge - m_dMatExtentX - Width(kPieceBlade);
  else if (document != nullptr && document->m_nOrientation == kVrimOrientationHorizontal)
  {
    const auto all = {kPieceLeft, kPieceRight, kPieceTop, kPieceBottom, kPieceBlade, kPieceButtons};
    TurnPieces(all);
    MovePiecesTo(all, 0.0, 0.0);
    m_dLeftExtent = topHeightBefore;
    // Read after TurnPieces, so this is the blade carriage's height as turned.
    m_dTopExtent = leftWidthBefore + Height(kPieceBlade);
  }
  return true;
}

void RegisterPazzlesPreviewFrame()
{
  RegisterCutPreviewFrame(EDV_VrimPreviewFrame::Pazzles, [](int64_t) -> CDV_VrimControlCutPreview_Cutter* {
    return new CDV_VrimControlCutPreview_Pazzles;
  });
}
