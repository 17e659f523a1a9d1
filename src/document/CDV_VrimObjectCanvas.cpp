/*
 * Applies a template record to a canvas: it takes off the rotation an earlier record left, sets
 * size, position and fill, and remembers the new rotation for the next call to undo.
 */
#include "document/CDV_VrimObjectCanvas.h"

CDV_VrimObjectCanvas::CDV_VrimObjectCanvas()
{
    m_nKind = kVrimKindCanvas;
}

CDV_VrimObjectCanvas::~CDV_VrimObjectCanvas() = default;

CDV_VrimObject* CDV_VrimObjectCanvas::NewInstance()
{
    return new CDV_VrimObjectCanvas();
}

bool CDV_VrimObjectCanvas::ApplyTemplate(const CDV_VrimCanvasTemplate& record)
{
    m_template = record;
    // After a record of 30 degrees, one of 45 first turns the canvas by -30, so it ends at 45 and
    // not 75.
    if (m_dAppliedRotation != 0.0) {
        RotateAboutCenter(-m_dAppliedRotation);
        m_dAppliedRotation = 0.0;
    }
    SetKeepAspectRatio(record.m_bKeepAspect != 0, false);
    SetSize(record.m_dWidth, record.m_dHeight);
    SetPosition(record.m_dX, record.m_dY);
    if (record.m_dRotation != 0.0) {
        RotateAboutCenter(record.m_dRotation);
        m_dAppliedRotation = record.m_dRotation;
    }
    if (record.m_bFill == 1) {
        SetFillType(1);
        SetFillColor(record.m_clrFill);
    } else {
        SetFillType(0);
    }
    return true;
}

void CDV_VrimObjectCanvas::SetTemplatePath(const CDV_Path& path)
{
    m_pathTemplate = path;
}
