// The title crawl effect: tilts the selection back into the page like a title receding into the
// distance. Each horizontal line is scaled about the selection's vertical centre line by
// D / (D + dy), D = tan(angle) · eye height, dy the line's distance below the centre line.
#pragma once

#include "effects/internal/fx/CDV_VrimFx.h"
#include "effects/fx/CDV_VrimFxDialog.h"
#include "effects/internal/fx/CDV_VrimTranslateCurve.h"
#include "ui/CDV_ControlEditBox.h"

class CDV_VrimFxTitleCrawlSettings : public CDV_VrimFxSettings
{
public:
    // Folded into (-360, 360) as repeated turns would (370 gives 10, -360 gives 0); a value that
    // is not finite is refused.
    bool SetAngle(double degrees);
    // Inches above 0; anything else is refused.
    bool SetHeight(double inches);

    double m_dAngle = -45.0;
    double m_dHeight = 3.0;
};

class CDV_VrimTranslateCurve_StarWars : public CDV_VrimTranslateCurve
{
public:
    ~CDV_VrimTranslateCurve_StarWars() override;
    // A point on the horizon line (D + dy = 0) has no image.
    bool MapPoint(double& outX, double& outY, double x, double y) override;
    // D in path units.
    double GetEyeDistance() const;

    double m_dAngle = -40.0;
    double m_dHeight = 3.0;
};

class CDV_VrimFxTitleCrawl : public CDV_VrimFx
{
public:
    ~CDV_VrimFxTitleCrawl() override;
    bool Calculate() override;
    // Whether the settings can be applied to the selection: the tangent of the angle is not near
    // 0 (everything would collapse onto the centre) and the horizon line, where the mapping has
    // no image, lies outside the selection's bounds.
    bool AreSettingsUsable();

    CDV_VrimFxTitleCrawlSettings m_settings;
    CDV_VrimTranslateCurve_StarWars m_mapper;
};

class CDV_VrimFxDialog_TitleCrawl : public CDV_VrimFxDialog
{
public:
    CDV_VrimFxDialog_TitleCrawl(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    int64_t OnEditEnd(int64_t id) override;
    void OnUnitsChanged(int64_t unit) override;

    CDV_VrimFxTitleCrawl* GetTitleCrawl() const { return static_cast<CDV_VrimFxTitleCrawl*>(m_pFx); }

    CDV_ControlEditBox m_editAngle;
    CDV_ControlEditBox m_editHeight;

private:
    void ShowHeight();
};
