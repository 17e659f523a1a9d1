// The shadow effects: the cast shadow (the shapes standing on the selection's bottom edge, lit by
// a point light, thrown onto the ground in perspective) and the drop shadow (the united outline
// shifted, optionally with a gap kept round the shapes). Each makes one new object "Shadow"
// beside the originals, which stay unchanged.
#pragma once

#include <cstdint>

#include "effects/internal/fx/CDV_VrimFx.h"
#include "effects/internal/fx/CDV_VrimTranslateCurve.h"
#include "foundation/CDV_Color.h"

class CDV_VrimObject;

// Both shadows start grey (0.5, 0.5, 0.5).
CDV_Color DefaultFxShadowColor();

class CDV_VrimFxCastShadowSettings : public CDV_VrimFxSettings
{
public:
    ~CDV_VrimFxCastShadowSettings() override = default;

    double m_dLightX = 2.0;  // inches from the selection's centre
    double m_dLightY = 2.0;  // inches above the selection's top
    double m_dLightZ = 2.0;  // inches from the drawing plane; its sign chooses the direction
    double m_dViewX = 0.0;  // kept, not used by the mapping
    double m_dViewY = 1.0;  // kept, not used by the mapping
    double m_dViewZ = 2.0;  // inches: the viewer's distance for the ground's perspective
    uint8_t m_bRemoveForeground = 1;
    CDV_Color m_color = DefaultFxShadowColor();
    uint8_t m_bPreviewOnly = 0;
};

class CDV_VrimTranslateCurve_CastShadow : public CDV_VrimTranslateCurve
{
public:
    ~CDV_VrimTranslateCurve_CastShadow() override = default;
    // False for a point level with the light (its ray never reaches the ground) and for a ground
    // point at the viewer's plane; curves are never split.
    bool MapPoint(double& outX, double& outY, double x, double y) override;

    const CDV_VrimFxCastShadowSettings* m_pSettings = nullptr;  // not owned
};

class CDV_VrimFxCastShadow : public CDV_VrimFx
{
public:
    ~CDV_VrimFxCastShadow() override;
    // The inputs, then the foreground (their union, or a copy of the one input). Whether a
    // foreground exists.
    bool SetInput(CDV_VrimSelection* selection, int flags) override;
    bool Calculate() override;
    // The shadows of the shapes one by one, filled with the shadow colour.
    CDV_VrimObjectGroup* BuildPreview(int copyFlags) override;
    // The dialog inserts the result itself.
    bool Apply() override;

    // The finished shadow (the caller's): the shadows united, minus the foreground when asked
    // for, filled with the shadow colour; null when the union yields nothing.
    CDV_VrimObject* BuildResult();

    CDV_VrimFxCastShadowSettings m_settings;
    CDV_VrimTranslateCurve_CastShadow m_mapper;
    CDV_VrimObject* m_pForeground = nullptr;  // owned
};

class CDV_VrimFxDropShadowSettings : public CDV_VrimFxSettings
{
public:
    ~CDV_VrimFxDropShadowSettings() override = default;

    double m_dOffsetX = 0.1;  // inches
    double m_dOffsetY = 0.1;
    double m_dInset = 0.0;  // inches; 0 or less: no gap
    CDV_Color m_color = DefaultFxShadowColor();
    uint8_t m_bRemoveForeground = 0;
    uint8_t m_bPreviewOnly = 0;
};

class CDV_VrimFxDropShadow : public CDV_VrimFx
{
public:
    ~CDV_VrimFxDropShadow() override;
    bool SetInput(CDV_VrimSelection* selection, int flags) override;
    // Rebuilds the result; whether a foreground exists.
    bool Calculate() override;
    // No plain group: the preview is the effect's own result (GetResult).
    CDV_VrimObjectGroup* BuildPreview(int copyFlags) override;
    bool Apply() override;

    CDV_VrimObject* GetResult() const { return m_pResult; }
    // Gives up the result: the caller owns it from then on.
    CDV_VrimObject* ReleaseResult();

    CDV_VrimObject* m_pResult = nullptr;  // owned
    CDV_VrimObject* m_pInsetOutline = nullptr;  // owned, kept between calculations
    CDV_VrimObject* m_pForeground = nullptr;  // owned
    CDV_VrimFxDropShadowSettings m_settings;
    double m_dLastInset = 0.0;
};
