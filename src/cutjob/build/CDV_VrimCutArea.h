// Whether a design fits the part of the mat the cutter can cut. The cut crops what lies beyond
// the cut area's edges (the collector of the cut jobs crops to it), so the cut windows ask the
// user before anything leaves for the cutter.
#pragma once

class CDV_VrimDocument;
class CDV_VrimPage;

// How far the design reaches past each edge of the document's cut area as the design lies on the
// mat (inches; 0 where it stays inside), and that area.
struct CDV_VrimCutAreaOverhang
{
  double m_dLeft = 0.0;
  double m_dTop = 0.0;
  double m_dRight = 0.0;
  double m_dBottom = 0.0;
  double m_dArea[4] = {0.0, 0.0, 0.0, 0.0};  // left, top, right, bottom

  bool Any() const { return m_dLeft > 0.0 || m_dTop > 0.0 || m_dRight > 0.0 || m_dBottom > 0.0; }
};

// The page's cuttable objects (only the selected ones when `selectionOnly`) against the cut
// area. Less than a thousandth of an inch past an edge counts as inside. False without a
// document, a page or anything to cut.
bool FindCutAreaOverhang(CDV_VrimDocument* document, CDV_VrimPage* page, bool selectionOnly,
                         CDV_VrimCutAreaOverhang& out);
