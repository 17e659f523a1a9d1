/*
 * Converts rhinestone settings to and from the project file's value struct and answers stone-name
 * lookups for the hook table. The record points to its stone template while the values carry only
 * the template's name, so reading has to search the template list and needs a fallback. The two
 * conversions mirror each other field by field; a field added to one must be added to the other or
 * it is lost between saving and loading.
 */
#include "projectfile/CDV_VrimJurnRhinestoneHooks.h"

#include "document/fills/CDV_VrimFillSettings.h"
#include "document/fills/CDV_VrimStoneTemplates.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"

void RhinestoneValuesFromSettings(const CDV_VrimRhinestoneSettings& r, CDV_VrimJurnRhinestoneValues& v)
{
    // A record without a template gives an empty name, which RhinestoneSettingsFromValues takes as
    // "keep the present template".
    v.name = r.m_pStoneTemplate ? r.m_pStoneTemplate->GetName() : std::string();
    v.outline = r.m_bOutline;
    v.sizeMm = r.m_dStoneSize;
    v.spacingMm = r.m_dSpacing;
    v.autoAdjust = r.m_bAdjustSpacing;
    v.corner = r.m_bCornerStones;
    v.autoAdjustType = r.m_nAdjustMode;
    v.autoAdjustThreshold = r.m_nAdjustPercent;
    v.outlineSize = r.m_nOutlineRows;
    v.outlineSizeMm = r.m_dRowSpacing;
    v.fill = r.m_bFill;
    v.fillSizeMm = r.m_dFillStoneSize;
    v.fillSpacingMm = r.m_dFillSpacing;
    v.fillAutoAdjust = r.m_bFillAdjustSpacing;
    v.fillCorner = r.m_bFillCornerStones;
    v.fillAutoAdjustType = r.m_nFillAdjustMode;
    v.fillAutoAdjustThreshold = r.m_nFillAdjustPercent;
    v.fillPattern = r.m_nFillMode;
    v.staggered = r.m_bStagger;
    v.fillAngle = r.m_nAngle;
    v.fadeLength = r.m_dFadeLength;
    v.fadeGap = r.m_dFadeGap;
    // fadeAngle carries m_nFadePercent, whatever its name suggests; the reading side makes the
    // same pairing, and both must change together.
    v.fadeAngle = r.m_nFadePercent;
    v.origin = static_cast<int>(r.m_nCentreMode);
    v.originX = r.m_dCentreX;
    v.originY = r.m_dCentreY;
}

// The fields are copied unchecked and brought into range by the last call, so a new field has to
// be assigned before that call.
void RhinestoneSettingsFromValues(const CDV_VrimJurnRhinestoneValues& v, CDV_VrimRhinestoneSettings& r)
{
    CDV_VrimStoneTemplateList* list = FindStoneTemplates(nullptr);
    // With an empty name or no list the record keeps the template it had; for one made by
    // newRhinestone that is the list's default.
    if (!v.name.empty() && list)
    {
        CDV_VrimStoneTemplate* entry = FindStoneTemplateByName(list, v.name);
        // An unknown name gives the list's default, which can itself be null.
        r.m_pStoneTemplate = entry ? entry : list->m_pDefault;
    }
    r.m_bOutline = v.outline;
    r.m_dStoneSize = v.sizeMm;
    r.m_dSpacing = v.spacingMm;
    r.m_bAdjustSpacing = v.autoAdjust;
    r.m_bCornerStones = v.corner;
    r.m_nAdjustMode = v.autoAdjustType;
    r.m_nAdjustPercent = v.autoAdjustThreshold;
    r.m_nOutlineRows = v.outlineSize;
    r.m_dRowSpacing = v.outlineSizeMm;
    r.m_bFill = v.fill;
    r.m_dFillStoneSize = v.fillSizeMm;
    r.m_dFillSpacing = v.fillSpacingMm;
    r.m_bFillAdjustSpacing = v.fillAutoAdjust;
    r.m_bFillCornerStones = v.fillCorner;
    r.m_nFillAdjustMode = v.fillAutoAdjustType;
    r.m_nFillAdjustPercent = v.fillAutoAdjustThreshold;
    r.m_nFillMode = v.fillPattern;
    r.m_bStagger = v.staggered;
    r.m_nAngle = v.fillAngle;
    r.m_dFadeLength = v.fadeLength;
    r.m_dFadeGap = v.fadeGap;
    r.m_nFadePercent = v.fadeAngle;
    r.m_nCentreMode = v.origin;
    r.m_dCentreX = v.originX;
    r.m_dCentreY = v.originY;
    // A file is outside input: nothing out of range reaches a layout.
    ClampRhinestoneSettings(r);
}

void InstallJurnRhinestoneHooks()
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    // The caller gets the bare pointer. The template is preset here because setRhinestone leaves
    // it alone when the element names no stone.
    hooks.newRhinestone = []() -> CDV_VrimRhinestoneSettings* {
        auto* record = new CDV_VrimRhinestoneSettings();
        if (CDV_VrimStoneTemplateList* list = FindStoneTemplates(nullptr))
            record->m_pStoneTemplate = list->m_pDefault;
        return record;
    };
    hooks.getRhinestone = &RhinestoneValuesFromSettings;
    hooks.setRhinestone = &RhinestoneSettingsFromValues;
    // Changes just the two switches; the other settings stay and no clamping runs.
    hooks.setRhinestoneOutlineFill = [](CDV_VrimRhinestoneSettings& record, bool outline, bool fill) {
        record.m_bOutline = outline;
        record.m_bFill = fill;
    };
    // Returns 0 without templates, leaving shape untouched, 1 when the name is found and 2 when
    // another stone stands in for it. With 2, shape holds the substitute's name, so the caller can
    // tell the two apart.
    hooks.findStone = [](const std::string& name, std::string& shape) -> int {
        CDV_VrimStoneTemplateList* list = FindStoneTemplates(nullptr);
        if (!list || list->m_vEntries.empty())
            return 0;
        if (CDV_VrimStoneTemplate* entry = FindStoneTemplateByName(list, name))
        {
            shape = entry->GetName();
            return 1;
        }
        // front() is valid here because an empty list has already returned 0.
        CDV_VrimStoneTemplate* fallback = list->m_pDefault ? list->m_pDefault : list->m_vEntries.front();
        shape = fallback->GetName();
        return 2;
    };
}
