/*
 * Keeps a canvas group in step with a settings record. Applying a record stores it, then drives
 * the group's size, position, rotation and fill from it, while the applied angle is remembered so
 * the next record can undo it. Cloning carries record, template path and angle along.
 */
#include "document/objects/CDV_VrimObjectCanvas.h"

CDV_VrimObjectCanvas::CDV_VrimObjectCanvas()
{
    m_nKind = kVrimKindCanvas;
}

CDV_VrimObjectCanvas::~CDV_VrimObjectCanvas() = default;

CDV_VrimObject* CDV_VrimObjectCanvas::NewInstance()
{
    return new CDV_VrimObjectCanvas();
}

CDV_VrimObject* CDV_VrimObjectCanvas::Clone(int cloneFlags, int attributeFlags)
{
    CDV_VrimObject* copy = CDV_VrimObjectGroup::Clone(cloneFlags, attributeFlags);
    auto* canvas = dynamic_cast<CDV_VrimObjectCanvas*>(copy);
    if (canvas) {
        canvas->m_settings.CopyFrom(m_settings);
        canvas->m_settings.m_bKeepRatio = m_settings.m_bKeepRatio;
        // The copy starts with no changes marked, although CopyFrom has just filled its record.
        canvas->m_settings.ClearChanges();
        canvas->m_pathTemplate = m_pathTemplate;
        canvas->m_dAppliedRotation = m_dAppliedRotation;
    }
    return copy;
}

bool CDV_VrimObjectCanvas::ApplyCanvasSettings(const CDV_VrimCanvasSettings& record)
{
    m_settings.CopyFrom(record);
    // CopyFrom leaves keep-ratio alone; the canvas's own record must carry it to the project file.
    m_settings.m_bKeepRatio = record.m_bKeepRatio;
    // Size and position are set on the unrotated canvas. Going from 30 to 45 degrees turns it by
    // -30, then by 45, ending at 45 and not 75.
    if (m_dAppliedRotation != 0.0) {
        RotateAboutCenter(-m_dAppliedRotation);
        m_dAppliedRotation = 0.0;
    }
    SetKeepAspectRatio(record.m_bKeepRatio, false);
    SetSize(record.m_dWidth, record.m_dHeight);
    SetPosition(record.m_dX, record.m_dY);
    if (record.m_dAngle != 0.0) {
        RotateAboutCenter(record.m_dAngle);
        m_dAppliedRotation = record.m_dAngle;
    }
    if (record.m_bUseFillColor) {
        SetFillType(1);
        SetFillColor(record.m_FillColor);
    } else {
        SetFillType(0);
    }
    return true;
}

void CDV_VrimObjectCanvas::SetTemplatePath(const CDV_Path& path)
{
    m_pathTemplate = path;
}
