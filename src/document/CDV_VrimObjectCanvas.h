// The canvas (kind 22): an ordinary group that carries a mat or canvas template (the template
// file it was made from and the template record of the canvas library) and can place and size
// itself from that record.
#pragma once

#include <cstdint>

#include "document/CDV_VrimObjectGroup.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"

// The canvas template record of the canvas library: the placement and appearance a canvas takes.
// Copied by value.
struct CDV_VrimCanvasTemplate
{
    double m_dX = 0.0;  // document units
    double m_dY = 0.0;
    double m_dWidth = 0.0;
    double m_dHeight = 0.0;
    double m_dRotation = 0.0;  // degrees
    uint8_t m_bKeepAspect = 0;
    uint8_t m_bFill = 0;  // 1: fill with the colour
    CDV_Color m_clrFill;
};

class CDV_VrimObjectCanvas : public CDV_VrimObjectGroup
{
public:
    CDV_VrimObjectCanvas();
    ~CDV_VrimObjectCanvas() override;

    CDV_VrimObject* NewInstance() override;

    // Places, sizes, rotates and fills the canvas from the record (a rotation applied earlier is
    // undone first, so applying a record twice rotates once); true.
    bool ApplyTemplate(const CDV_VrimCanvasTemplate& record);
    void SetTemplatePath(const CDV_Path& path);
    const CDV_Path& GetTemplatePath() const { return m_pathTemplate; }
    const CDV_VrimCanvasTemplate& GetTemplate() const { return m_template; }
    double GetAppliedRotation() const { return m_dAppliedRotation; }

    CDV_Path m_pathTemplate;  // the template file the canvas was made from ("srcpath")
    CDV_VrimCanvasTemplate m_template;  // the record last applied
    double m_dAppliedRotation = 0.0;  // degrees, the rotation ApplyTemplate put on the canvas
};
