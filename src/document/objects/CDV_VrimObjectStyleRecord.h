// The object style record: a complete fill and stroke appearance apart from any object (the
// current style that new objects take). Here are its fields and the operations the objects'
// ApplyObjectStyle and StoreObjectStyle need.
#pragma once

#include <cstdint>

#include "foundation/CDV_Color.h"

class CDV_VrimGradient;
class CDV_VrimObject;
class CDV_VrimPatternFill;
class CDV_VrimPen;

class CDV_VrimObjectStyle
{
public:
    // A black fill and stroke, a gradient from black to white, no pen, no pattern fill.
    CDV_VrimObjectStyle();
    ~CDV_VrimObjectStyle();
    CDV_VrimObjectStyle(const CDV_VrimObjectStyle&) = delete;
    CDV_VrimObjectStyle& operator=(const CDV_VrimObjectStyle&) = delete;

    // Fill type, colour and opacity of the object; with type 3 its gradient, with type 2 its
    // pattern fill.
    void CopyFillFrom(CDV_VrimObject* object);
    // Stroke type, colour, opacity, width, cap, join and miter of the object; with type 2 its pen.
    void CopyStrokeFrom(CDV_VrimObject* object);
    // A copy of the pattern fill when one is given and can be copied; otherwise none is held.
    void SetPatternFill(const CDV_VrimPatternFill* fill);
    // A copy of the given gradient; null changes nothing.
    void SetGradient(const CDV_VrimGradient* gradient);
    // A copy of the pen, or none for null.
    void SetPen(const CDV_VrimPen* pen);

    int32_t m_nStyle = 0;
    int32_t m_nShadowType = 2;
    int32_t m_nCutDrawType = 0;
    int32_t m_nFillType = 1;
    CDV_Color m_clrFill;
    double m_dFillAlpha = 1.0;
    CDV_VrimPatternFill* m_pPatternFill = nullptr;  // owned
    CDV_VrimGradient* m_pGradient = nullptr;  // owned
    int32_t m_nStrokeType = 1;
    CDV_Color m_clrStroke;
    double m_dStrokeAlpha = 1.0;
    CDV_VrimPen* m_pPen = nullptr;  // owned
    double m_dStrokeWidth = 1.0;
    int32_t m_nStrokeCap = 0;
    int32_t m_nStrokeJoin = 0;
    double m_dStrokeMiter = 10.0;
};
