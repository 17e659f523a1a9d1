#include "document/CDV_VrimCurrentStyle.h"

#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectStyleRecord.h"
#include "document/fills/CDV_VrimPatternFill.h"

CDV_VrimObjectStyle& GetCurrentStyle()
{
  // A pattern fill of the style hands its stored copy back to the pattern registry when the
  // style goes at exit: the registry is made first, so that it goes after the style.
  static CDV_TempFileRegistry& patterns = CDV_VrimPatternFill::GetRegistry();
  static CDV_VrimObjectStyle style;
  (void)patterns;
  return style;
}

void ResetObjectStyle(CDV_VrimObjectStyle& style)
{
  style.m_nStyle = 0;
  style.m_nShadowType = 2;
  style.m_nCutDrawType = 0;
  style.m_nFillType = 1;
  style.m_clrFill = CDV_Color();
  style.m_dFillAlpha = 1.0;
  style.SetPatternFill(nullptr);
  if (style.m_pGradient)
  {
    CDV_Color black, white;
    white.SetFromRgbValue(0xFFFFFF);
    style.m_pGradient->InitTwoStops(black, white, 1.0f, 1.0f);
  }
  style.m_nStrokeType = 1;
  style.m_clrStroke = CDV_Color();
  style.m_dStrokeAlpha = 1.0;
  style.SetPen(nullptr);
  style.m_dStrokeWidth = 1.0;
  style.m_nStrokeCap = 0;
  style.m_nStrokeJoin = 0;
  style.m_dStrokeMiter = 10.0;
}

void ApplyStrokeStyleTo(const CDV_VrimObjectStyle& style, CDV_VrimObject* object)
{
  if (!object)
    return;
  object->SetStrokeColor(style.m_clrStroke);
  object->SetStrokeType(style.m_nStrokeType);
  object->SetStrokeAlpha(style.m_dStrokeAlpha);
  object->SetStrokeWidth(style.m_dStrokeWidth);
  object->SetStrokeCap(style.m_nStrokeCap);
  object->SetStrokeJoin(style.m_nStrokeJoin);
  object->SetStrokeMiter(style.m_dStrokeMiter);
  if (style.m_nStrokeType == 2 && style.m_pPen)
    object->SetStrokePen(style.m_pPen);
}

void ApplyFillStyleTo(const CDV_VrimObjectStyle& style, CDV_VrimObject* object)
{
  if (!object)
    return;
  object->SetFillColor(style.m_clrFill);
  object->SetFillType(style.m_nFillType);
  object->SetFillAlpha(style.m_dFillAlpha);
  if (style.m_nFillType == 3 && style.m_pGradient)
    object->SetGradient(style.m_pGradient, &object->GetBoundsInternal());
  else if (style.m_nFillType == 2 && style.m_pPatternFill)
    object->SetPatternFill(style.m_pPatternFill);
}

void ApplyObjectStyleTo(const CDV_VrimObjectStyle& style, CDV_VrimObject* object)
{
  ApplyStrokeStyleTo(style, object);
  ApplyFillStyleTo(style, object);
}
