/*
 * Sets up the cut preview frames and registers the factory that picks one by sub-model. Two of
 * them mostly pass options to their base classes, while the engraver frame sizes and places its
 * own pieces around the work area. Its Layout remembers the document so that FitToWorkArea can
 * repeat the placing later.
 */
#include "brands/vzk/internal/CDV_VrimVzkPreviewFrames.h"

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"

CDV_VrimControlCutPreview_Vzk::CDV_VrimControlCutPreview_Vzk() : CDV_VrimControlCutPreview_Hpgl("vzk", false, true)
{
  m_bRightAtTop = true;
  m_dButtonsGap = 1.5;
  m_eOver = OverForm::Translucent;
  m_dBeamOpacity = 0.4;
}

bool CDV_VrimControlCutPreview_Vzk::LoadParts(CDV_VrimDocument* document)
{
  return LoadMemberParts(document);
}

CDV_VrimControlCutPreview_IDrell::CDV_VrimControlCutPreview_IDrell()
    : CDV_VrimControlCutPreview_Beam("idrell", false, false)
{
}

double CDV_VrimControlCutPreview_IDrell::GetVerticalLeftExtent(double, double)
{
  return LeftEnd() + 1.0;
}

// ---------------------------------------------------------------------------------------------
// Engraver
// ---------------------------------------------------------------------------------------------

CDV_VrimControlCutPreview_VzkEngraver::CDV_VrimControlCutPreview_VzkEngraver()
    : CDV_VrimControlCutPreview_Pieces("vzkengraver", false, true)
{
  m_eOver = OverForm::Current;
}

bool CDV_VrimControlCutPreview_VzkEngraver::Layout(CDV_VrimDocument* document, double matHeight, double matWidth)
{
  m_pDocument = document;
  SetMatExtents(document, matHeight, matWidth);
  LoadPieces();
  PlaceEngraverPieces(document);
  return true;
}

void CDV_VrimControlCutPreview_VzkEngraver::FitToWorkArea()
{
  // Before the first Layout there is no document to place for.
  if (m_pDocument == nullptr)
    return;
  // Loaded again first, because the placing stretches the pieces and, on a horizontal document,
  // turns them.
  LoadPieces();
  PlaceEngraverPieces(m_pDocument);
}

void CDV_VrimControlCutPreview_VzkEngraver::PlaceEngraverPieces(CDV_VrimDocument* document)
{
  // Without a current cutter the frame is built around a 1 x 1 area.
  double a = 1.0, b = 1.0;
  if (CDV_VrimCutter* cutter = GetCurrentCutter())
    cutter->GetScale(a, b);
  const double leftEnd = LeftEnd();
  // The beam spans the area, a margin of 1 and both ends: a = 12 with ends 2 and 3 wide gives 18.
  StretchPiece(kPieceTop, a + 1.0 + Width(kPieceLeft) + Width(kPieceRight));
  m_dLeftExtent = Width(kPieceLeft);
  m_dTopExtent = Height(kPieceTop);
  for (Piece end : {kPieceLeft, kPieceRight})
  {
    if (m_pPieces[end])
    {
      m_pPieces[end]->SetKeepAspectRatio(false, false);
      m_pPieces[end]->SetHeight(b + 2.0);
    }
  }
  const double beamBottom = Top(kPieceTop) + Height(kPieceTop);
  MovePieceTop(kPieceLeft, beamBottom);
  if (m_pPieces[kPieceBottom])
  {
    m_pPieces[kPieceBottom]->SetKeepAspectRatio(false, false);
    m_pPieces[kPieceBottom]->SetWidth(a + 1.0);
    m_pPieces[kPieceBottom]->SetHeight(b + 2.0);
  }
  MovePiece(kPieceBottom, leftEnd, beamBottom);
  // The right end is placed against the bottom piece, and the buttons against the right end, so
  // sizes and positions must be settled in this order.
  MovePiece(kPieceRight, Left(kPieceBottom) + Width(kPieceBottom), Top(kPieceLeft));
  // Centred across the right end and 4.0 above its lower edge.
  MovePiece(kPieceButtons, Left(kPieceRight) + (Width(kPieceRight) - Width(kPieceButtons)) / 2.0,
            Top(kPieceRight) + Height(kPieceRight) - Height(kPieceButtons) - 4.0);
  const auto five = {kPieceLeft, kPieceRight, kPieceTop, kPieceBottom, kPieceButtons};
  // The extents set earlier stand when there is no document or its orientation is neither of these
  // two.
  if (document != nullptr && document->m_nOrientation == kVrimOrientationVertical)
  {
    MovePiecesTo(five, 0.0, 0.0);
    m_dLeftExtent = Width(kPieceLeft) + 0.5;
    m_dTopExtent = Height(kPieceTop) + 0.5;
  }
  else if (document != nullptr && document->m_nOrientation == kVrimOrientationHorizontal)
  {
    // Read before the turn, which swaps widths and heights; the beam's height becomes the extent
    // on the left.
    const double topHeightBefore = Height(kPieceTop), rightWidthBefore = Width(kPieceRight);
    double matW = 0.0, matH = 0.0;
    document->GetMatSize(&matW, &matH);
    TurnPieces(five);
    MovePiecesTo(five, 0.0, 0.0);
    m_dLeftExtent = topHeightBefore + 0.5;
    // With a right end 3 wide, a = 12 and a mat height of 12 this gives 3 + 12 + 1 - 0.5 - 12 =
    // 3.5.
    m_dTopExtent = rightWidthBefore + a + 1.0 - 0.5 - matH;
  }
}

void RegisterVzkPreviewFrames()
{
  RegisterCutPreviewFrame(EDV_VrimPreviewFrame::VzkBySubModel,
                          [](int64_t subModel) -> CDV_VrimControlCutPreview_Cutter* {
                            // Sub-model 25 gets the beam frame and any other number the general
                            // one, so the factory doesn't return null for an unknown sub-model.
                            if (subModel == 25)
                              return new CDV_VrimControlCutPreview_IDrell;
                            return new CDV_VrimControlCutPreview_Vzk;
                          });
}
