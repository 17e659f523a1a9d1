// The canvas (kind 22): an ordinary group that carries a mat or canvas template (the template
// file it was made from and the canvas settings last applied) and can place and size itself from
// a settings record.
#pragma once

#include <cstdint>

#include "document/CDV_VrimCanvasSettings.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"

class CDV_VrimObjectCanvas : public CDV_VrimObjectGroup
{
public:
    CDV_VrimObjectCanvas();
    ~CDV_VrimObjectCanvas() override;

    CDV_VrimObject* NewInstance() override;
    // The group's copy, carrying the settings, the template path and the applied rotation.
    CDV_VrimObject* Clone(int cloneFlags, int attributeFlags) override;

    // Copies the record into the canvas's own, then places, sizes, rotates and fills the canvas
    // from it (a rotation applied earlier is undone first, so applying a record twice rotates
    // once). The flips are only remembered. True.
    bool ApplyCanvasSettings(const CDV_VrimCanvasSettings& record);
    void SetTemplatePath(const CDV_Path& path);
    // The template file the canvas was made from.
    void SetTemplateFile(const CDV_Path& path) { SetTemplatePath(path); }
    // Mirrors the canvas in place, left to right or top to bottom.
    void MirrorHorizontal() { FlipHorizontal(0, 0.0, 0.0); }
    void MirrorVertical() { FlipVertical(0, 0.0, 0.0); }
    const CDV_Path& GetTemplatePath() const { return m_pathTemplate; }
    const CDV_VrimCanvasSettings& GetCanvasSettings() const { return m_settings; }
    double GetAppliedRotation() const { return m_dAppliedRotation; }

    CDV_Path m_pathTemplate;  // the template file the canvas was made from ("srcpath")
    CDV_VrimCanvasSettings m_settings;  // the record last applied
    double m_dAppliedRotation = 0.0;  // degrees, the rotation ApplyCanvasSettings put on it
};
