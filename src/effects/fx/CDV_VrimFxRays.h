// The rays effect: the selected shapes cut into two-coloured pieces along concentric rings
// ("Circle"), parallel stripes ("Lines") or wedges round a point ("Radial"). The pieces are
// sorted into the folders "Color 1" and "Color 2" of a folder "Rays".
#pragma once

#include <cstdint>

#include "effects/internal/fx/CDV_VrimFx.h"
#include "foundation/CDV_Color.h"

class CDV_VrimObject;
class CDV_VrimObjectGroupFolder;

// Kinds and origins of the pattern.
enum : int64_t
{
    kVrimRaysCircle = 0,
    kVrimRaysLines = 1,
    kVrimRaysRadial = 2,
};
enum : int64_t
{
    kVrimRaysOriginCentre = 0,
    kVrimRaysOriginTopLeft = 1,
    kVrimRaysOriginTopRight = 2,
    kVrimRaysOriginBottomLeft = 3,
    kVrimRaysOriginBottomRight = 4,
};
// The most wedges a pattern has (the count field's range).
constexpr int64_t kVrimRaysMaxCount = 200;
// The most rings or stripes one pattern is cut into; wider selections get wider pieces counted
// against this limit by the width refusal below.
constexpr int64_t kVrimRaysMaxPieces = 20000;

class CDV_VrimFxRaysSettings : public CDV_VrimFxSettings
{
public:
    CDV_VrimFxRaysSettings();
    ~CDV_VrimFxRaysSettings() override = default;

    // The remainder of the division by 360 with the sign of the value (725 → 5, −400 → −40).
    bool SetAngle(int64_t degrees);
    // Refused when 0 or less or beyond kVrimRaysMaxCount.
    bool SetCount(int64_t count);
    // Inches; refused when 0 or less or not finite.
    bool SetWidth(double width);

    int64_t m_nKind = kVrimRaysRadial;
    int64_t m_nCount = 10;
    int64_t m_nAngle = 0;
    CDV_Color m_color1;
    CDV_Color m_color2;
    double m_dWidth = 0.25;
    double m_dUnused1 = 0.0;
    double m_dUnused2 = 0.0;
    int64_t m_nOrigin = kVrimRaysOriginCentre;
    double m_dOriginX = 0.0;
    double m_dOriginY = 0.0;
    uint8_t m_bInd = 0;
    uint8_t m_bKeepOriginals = 0;
};

class CDV_VrimFxRays : public CDV_VrimFx
{
public:
    CDV_VrimFxRays() = default;
    ~CDV_VrimFxRays() override;
    bool Calculate() override;
    bool RefitResults() override;
    // No plain group: the preview is the effect's own folder, GetResult (see ReleaseResult).
    CDV_VrimObjectGroup* BuildPreview(int copyFlags) override;
    // Hands the folder to the page in place of the inputs (which stay with keep originals).
    bool Apply() override;

    virtual void BuildCircles();
    virtual void BuildLines();
    virtual void BuildRadial();

    // The pattern origin (inches).
    void GetOrigin(double& x, double& y) const;
    // Gives up the folder: the caller owns it from then on.
    CDV_VrimObjectGroupFolder* ReleaseResult();
    CDV_VrimObjectGroupFolder* GetResult() const { return m_pResult; }

    CDV_VrimFxRaysSettings m_settings;

private:
    // A new "Rays" folder with its two colour folders.
    void StartResult();
    // Cuts every input with the pattern shape (deleted here) as piece k.
    void CutWith(CDV_VrimObject* pattern, int64_t k, int minPoints);

    CDV_VrimObjectGroupFolder* m_pResult = nullptr;  // owned
};
