/*
 * Lays out the five pieces that picture the Ecraft machine around the mat in the cut preview.
 * Layout first places them for an upright mat, each position depending on the pieces moved before
 * it, and then adjusts the extents or turns the whole set to suit the document's orientation. The
 * registration function supplies the factory that makes the frame.
 */
#include "brands/ecraft/internal/CDV_VrimEcraftPreviewFrame.h"

#include "cutters/CDV_VrimFamilyTraits.h"
#include "document/CDV_VrimDocument.h"

CDV_VrimControlCutPreview_Ecraft::CDV_VrimControlCutPreview_Ecraft()
    : CDV_VrimControlCutPreview_Pieces("ecraft", true, false)
{
  m_bTurned = 1;
  m_eOver = OverForm::SeeThroughBeamAndBlade;
}

bool CDV_VrimControlCutPreview_Ecraft::Layout(CDV_VrimDocument* document, double matHeight, double matWidth)
{
  SetMatExtents(document, matHeight, matWidth);
  LoadPieces();
  double x = 0.0, y = 0.0;
  if (document != nullptr)
    document->GetOrientedMatSize(&x, &y);
  // Only the mat's height is kept from the document; the beam length is fixed at 12.
  x = 12.0;
  m_dLeftExtent = Width(kPieceLeft);
  m_dTopExtent = Height(kPieceTop);
  StretchPiece(kPieceTop, x);
  StretchPiece(kPieceBottom, x);
  const double leftEnd = LeftEnd();
  MovePieceLeft(kPieceTop, leftEnd);
  const double rightEdge = Left(kPieceTop) + Width(kPieceTop);
  MovePieceLeft(kPieceRight, rightEdge);
  MovePiece(kPieceBlade, rightEdge - Width(kPieceBlade), Top(kPieceTop) + Height(kPieceTop));
  MovePiece(kPieceBottom, leftEnd, Top(kPieceTop));
  // Puts the blade's lower edge on the mat height: with y 12, beam 2 and blade 1, the beam starts
  // at 9 and the blade at 11.
  const double y0 = y - Height(kPieceTop) - Height(kPieceBlade);
  for (Piece piece : {kPieceLeft, kPieceRight, kPieceTop, kPieceBottom})
    MovePieceTop(piece, y0);
  MovePieceTop(kPieceBlade, Top(kPieceTop) + Height(kPieceTop));
  if (document != nullptr && document->m_nOrientation == kVrimOrientationVertical)
  {
    m_dLeftExtent = Width(kPieceLeft);
    m_dTopExtent = 0.0;
  }
  else if (document != nullptr && document->m_nOrientation == kVrimOrientationHorizontal)
  {
    // Measured before the turn, because the final move needs the upright heights.
    const double beamAndBlade = Height(kPieceTop) + Height(kPieceBlade);
    m_dLeftExtent = 0.0;
    m_dTopExtent = Width(kPieceRight) + Width(kPieceTop) - y;
    const auto five = {kPieceLeft, kPieceRight, kPieceTop, kPieceBottom, kPieceBlade};
    TurnPieces(five);
    MovePiecesTo(five, 12.0 - beamAndBlade, 0.0);
  }
  return true;
}

void RegisterEcraftPreviewFrame()
{
  RegisterCutPreviewFrame(EDV_VrimPreviewFrame::Ecraft, [](int64_t) -> CDV_VrimControlCutPreview_Cutter* {
    return new CDV_VrimControlCutPreview_Ecraft;
  });
}
