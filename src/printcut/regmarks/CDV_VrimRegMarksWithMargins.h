// The base of the printed mark sets that keep four page margins, for the brands' sets that build
// on it, and the marked area's frame their marks are placed on.
#pragma once

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

class CDV_DrawContext;
class CDV_XmlNode;
class CDV_XmlWriter;

// The rectangle of a marked area before its pads and the pads, signed (an inward pad is
// negative), in internal units.
struct SDV_VrimMarkFrame
{
  double L, T, R, B;
  double pL, pT, pR, pB;
};

// The sets keep their margins in the settings element "regmarks_silhouette" (show, margin_l,
// margin_r, margin_t, margin_b, size, thick), whichever brand's set it is.
class CDV_VrimRegMarksWithMargins : public CDV_VrimRegMarksBase
{
public:
  explicit CDV_VrimRegMarksWithMargins(CDV_VrimCutter* cutter = nullptr);

  bool SetSize(double mm) override;
  bool SetThick(double mm) override;
  bool SetMarginLeft(double inches) override;
  bool SetMarginRight(double inches) override;
  bool SetMarginTop(double inches) override;
  bool SetMarginBottom(double inches) override;
  // The four corner marks that exist (TL, TR, BR, BL), no labels.
  void DrawOnMat(CDV_DrawContext* ctx) override;
  void DrawForExport(CDV_DrawContext* ctx) override;

  // Absent attributes leave their fields; no range check.
  virtual bool ReadSettingsElement(const CDV_XmlNode& element);
  virtual bool WriteSettingsElement(CDV_XmlWriter& writer);

protected:
  // The marked area of the rule on the page and its frame; false when there is none.
  bool ComputeMarkFrame(CDV_VrimDocument* document, CDV_VrimPage* page, const CDV_VrimMarkedAreaRule& rule,
                        CDV_VrimMarkedArea& area, SDV_VrimMarkFrame& frame);
  // The lowest margin the setters take (inches).
  double m_dMarginLow = -1.0;
};
