// The object style record.
#include "document/objects/CDV_VrimObjectStyleRecord.h"

#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/CDV_VrimPen.h"

CDV_VrimObjectStyle::CDV_VrimObjectStyle()
{
    // The record holds a gradient from the start, so SetGradient normally copies into it. Only
    // white is set explicitly; the first stop relies on the colour's default value.
    m_pGradient = new CDV_VrimGradient();
    CDV_Color black, white;
    white.SetFromRgbValue(0xFFFFFF);
    m_pGradient->InitTwoStops(black, white, 1.0f, 1.0f);
}

CDV_VrimObjectStyle::~CDV_VrimObjectStyle()
{
    // The pattern fill is released through its hook, while the pen and gradient are deleted
    // directly.
    SetPatternFill(nullptr);
    delete m_pPen;
    delete m_pGradient;
}

void CDV_VrimObjectStyle::CopyFillFrom(CDV_VrimObject* object)
{
    if (!object)
        return;
    int type = 0;
    object->GetFillType(type);
    m_nFillType = type;
    object->GetFillColor(m_clrFill);
    object->GetFillAlpha(m_dFillAlpha);
    // Other fill types leave the gradient and pattern fill already in the record untouched. For
    // type 3 a null gradient also changes nothing, whereas for type 2 a null pattern fill clears
    // the held one.
    if (type == 3) {
        CDV_VrimGradient* gradient = nullptr;
        object->GetGradient(gradient);
        SetGradient(gradient);
    } else if (type == 2) {
        const CDV_VrimPatternFill* fill = nullptr;
        object->GetPatternFillInto(fill);
        SetPatternFill(fill);
    }
}

void CDV_VrimObjectStyle::CopyStrokeFrom(CDV_VrimObject* object)
{
    if (!object)
        return;
    // One local serves several getters, so each result is stored before the next call overwrites
    // it.
    int value = 0;
    object->GetStrokeType(value);
    m_nStrokeType = value;
    object->GetStrokeColor(m_clrStroke);
    object->GetStrokeAlpha(m_dStrokeAlpha);
    object->GetStrokeWidth(m_dStrokeWidth);
    object->GetStrokeCap(value);
    m_nStrokeCap = value;
    object->GetStrokeJoin(value);
    m_nStrokeJoin = value;
    object->GetStrokeMiter(m_dStrokeMiter);
    // With any other stroke type the record keeps the pen it had.
    if (m_nStrokeType == 2) {
        CDV_VrimPen* pen = nullptr;
        object->GetStrokePen(pen);
        SetPen(pen);
    }
}

void CDV_VrimObjectStyle::SetPatternFill(const CDV_VrimPatternFill* fill)
{
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    if (m_pPatternFill && hooks.deletePatternFill)
        hooks.deletePatternFill(m_pPatternFill);
    // Cleared before the copy, so a null argument or an absent copy hook leaves no pointer to the
    // released fill.
    m_pPatternFill = nullptr;
    if (fill && hooks.copyPatternFill)
        m_pPatternFill = hooks.copyPatternFill(*fill);
}

void CDV_VrimObjectStyle::SetGradient(const CDV_VrimGradient* gradient)
{
    // Null and the record's own gradient are both ignored; the second avoids copying an object
    // onto itself.
    if (!gradient || gradient == m_pGradient)
        return;
    if (!m_pGradient)
        m_pGradient = new CDV_VrimGradient();
    m_pGradient->CopyFrom(*gradient);
}

void CDV_VrimObjectStyle::SetPen(const CDV_VrimPen* pen)
{
    // Passing the held pen must return here, because the next step deletes it before the copy
    // would be made.
    if (pen == m_pPen)
        return;
    delete m_pPen;
    m_pPen = pen ? new CDV_VrimPen(*pen) : nullptr;
}
