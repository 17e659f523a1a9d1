#include "text/internal/CDV_VrimTextLayoutRegistration.h"

#include <cmath>
#include <cstring>

#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimObjectTextOnPath.h"
#include "document/selection/CDV_VrimSelectionTextHooks.h"
#include "document/CDV_VrimTextHooks.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/CDV_VrimObjectGroupTextArch.h"
#include "text/CDV_VrimObjectGroupTextPath.h"

namespace {

CDV_VrimObjectGroupTextPath* AsPathText(CDV_VrimObject* object)
{
    return dynamic_cast<CDV_VrimObjectGroupTextPath*>(object);
}

CDV_VrimObjectGroupTextArch* AsArchText(CDV_VrimObject* object)
{
    return dynamic_cast<CDV_VrimObjectGroupTextArch*>(object);
}

// The text of a text-on-path group, or the object itself when it is a text.
CDV_VrimObject* TextOfGroup(CDV_VrimObject* object)
{
    if (object && object->m_nKind == kVrimKindTextOnPath)
        return CDV_VrimObjectGroupPath::GetTextMember(object);
    return object;
}

void RegisterProjectFileEntries()
{
    CDV_VrimJurnObjectHooks& jurn = GetJurnObjectHooks();
    auto elementBefore = jurn.newObjectForElement;
    jurn.newObjectForElement = [elementBefore](const char* element) -> CDV_VrimObject* {
        if (element && std::strcmp(element, "group_text_path") == 0)
            return new CDV_VrimObjectGroupTextPath();
        if (element && std::strcmp(element, "group_text_arch") == 0)
            return new CDV_VrimObjectGroupTextArch(0, CDV_VrimObjectGroupTextArch::GetToolRadius());
        return elementBefore ? elementBefore(element) : nullptr;
    };
    auto getBefore = jurn.getText;
    jurn.getText = [getBefore](CDV_VrimObject* object, CDV_VrimJurnTextValues& values) {
        if (getBefore)
            getBefore(object, values);
        if (CDV_VrimObjectGroupTextArch* arch = AsArchText(object)) {
            values.archDirection = arch->GetArchType();
            values.archRadius = arch->GetRadius();
            values.archAngle = arch->GetAngle();
        }
    };
    auto setBefore = jurn.setText;
    jurn.setText = [setBefore](CDV_VrimObject* object, const CDV_VrimJurnTextValues& values) {
        if (setBefore)
            setBefore(object, values);
        if (CDV_VrimObjectGroupTextArch* arch = AsArchText(object)) {
            arch->SetArchType(values.archDirection, false);
            // A radius of 0 or less would divide the bend by nothing: the smallest radius the
            // arched-text tool offers stands in.
            if (!arch->SetRadius(false, values.archRadius))
                arch->SetRadius(false, kVrimArchMinimumRadius);
            arch->SetAngle(false, values.archAngle);
        }
    };
    auto finishBefore = jurn.text.finishRead;
    jurn.text.finishRead = [finishBefore](CDV_VrimJurn& reader, CDV_VrimObject* object) {
        if (finishBefore)
            finishBefore(reader, object);
        if (CDV_VrimObjectGroupTextArch* arch = AsArchText(object))
            arch->Bend();
    };
}

void RegisterPathEntries()
{
    CDV_VrimTextHooks& hooks = GetTextHooks();
    hooks.newPathText = []() -> CDV_VrimObject* { return new CDV_VrimObjectGroupTextPath(); };
    hooks.setPathObject = [](CDV_VrimObject* object, CDV_VrimObject* pathObject) {
        CDV_VrimObjectGroupTextPath* text = AsPathText(object);
        auto* guide = dynamic_cast<CDV_VrimObjectPath*>(pathObject);
        return text && guide && text->BindToPath(guide);
    };
    hooks.setPathOffset = [](CDV_VrimObject* object, double offset) {
        if (CDV_VrimObjectGroupTextPath* text = AsPathText(object))
            return text->SetPathOffset(offset);
        return offset >= 0.0;
    };
    hooks.getPathOffset = [](CDV_VrimObject* object) {
        CDV_VrimObjectGroupTextPath* text = AsPathText(object);
        return text ? text->GetPathOffset() : 0.0;
    };
    hooks.getGlyphPathOffset = [](CDV_VrimObject* object, int64_t index) {
        CDV_VrimObjectGroupTextPath* text = AsPathText(object);
        return text ? text->GetAdvanceLength(index) : 0.0;
    };
    hooks.rebuildOnPath = [](CDV_VrimObject* object) {
        if (CDV_VrimObjectGroupTextPath* text = AsPathText(object))
            text->AdoptPendingGlyphs();
        else if (CDV_VrimObjectGroupText* other = VrimTextOf(object))
            other->Relayout();
    };
    hooks.stageGlyph = [](CDV_VrimObject* object, CDV_VrimObject* glyph) {
        CDV_VrimObjectGroupTextPath* text = AsPathText(object);
        CDV_VrimObjectGlyph* g = VrimGlyphOf(glyph);
        if (!text || !g)
            return false;
        text->m_vecPendingGlyphs.push_back(g);
        return true;
    };
    hooks.getStagedGlyphs = [](CDV_VrimObject* object, std::vector<CDV_VrimObject*>& out) {
        if (CDV_VrimObjectGroupText* text = VrimTextOf(object))
            for (CDV_VrimObjectGlyph* glyph : text->m_vecPendingGlyphs)
                out.push_back(glyph);
    };

    CDV_VrimObjectHooks& objects = GetObjectHooks();
    objects.relinkTextOnPath = [](CDV_VrimObject* group) {
        CDV_VrimObject* text = CDV_VrimObjectGroupPath::GetTextMember(group);
        CDV_VrimObject* shape = CDV_VrimObjectGroupPath::GetPathMember(group);
        CDV_VrimObjectGroupTextPath* pathText = AsPathText(text);
        if (!pathText || !shape)
            return;
        auto* guide = dynamic_cast<CDV_VrimObjectPath*>(shape->Rare().m_pPathObject);
        if (!guide) {
            // The first guide of the shape takes the start length the text had.
            const double start = pathText->GetPathOffset();
            if (!shape->EnsurePathObject(false))
                return;
            guide = dynamic_cast<CDV_VrimObjectPath*>(shape->Rare().m_pPathObject);
            if (!guide)
                return;
            guide->SetTextOffset(start);
            pathText->BindToPath(guide);
            pathText->Relayout();
            return;
        }
        // A shape of several subpaths keeps the guide it had.
        if (!shape->HasSingleSubpath())
            return;
        pathText->BindToPath(guide);
        guide->SetSourceObject(shape);
    };
    objects.relayoutTextOnPath = [](CDV_VrimObject* object) {
        if (CDV_VrimObjectGroupText* text = VrimTextOf(TextOfGroup(object)))
            text->Relayout();
    };
}

void RegisterArchEntries()
{
    CDV_VrimTextHooks& hooks = GetTextHooks();
    hooks.getGlyphArcAngle = [](const CDV_VrimObject* object) {
        const CDV_VrimObjectGlyph* glyph = VrimGlyphOf(object);
        return glyph ? glyph->m_dPathAngle : 0.0;
    };
    hooks.getArchRadius = [](CDV_VrimObject* object) {
        CDV_VrimObjectGroupTextArch* text = AsArchText(object);
        return text ? text->GetRadius() : 0.0;
    };
    hooks.setArchStartAngle = [](CDV_VrimObject* object, double degrees, bool relayout) {
        if (CDV_VrimObjectGroupTextArch* text = AsArchText(object))
            text->SetAngle(relayout, degrees);
    };
    // The alignment of a text, stored without laying it out (the pieces a text is split into
    // start left-aligned and are bent once their glyphs are in).
    hooks.setLayoutValue = [](CDV_VrimObject* object, int value) {
        if (CDV_VrimObjectGroupText* text = VrimTextOf(object))
            text->m_nAlignment = value;
    };
    hooks.layoutAlongArc = [](CDV_VrimObject* object) {
        if (CDV_VrimObjectGroupTextArch* text = AsArchText(object))
            text->Bend();
    };

    CDV_VrimSelectionTextOperations& ops = GetSelectionTextOperations();
    ops.getArchType = [](CDV_VrimObject* object) {
        CDV_VrimObjectGroupTextArch* text = AsArchText(object);
        return text ? static_cast<int>(text->GetArchType()) : 0;
    };
    ops.setArchType = [](CDV_VrimObject* object, int type) {
        if (CDV_VrimObjectGroupTextArch* text = AsArchText(object))
            text->SetArchType(type, true);
    };
    ops.setArchMode = [](CDV_VrimObject* object, int value) {
        if (CDV_VrimObjectGroupTextArch* text = AsArchText(object))
            text->SetAlignment(value);
    };
    ops.getArchAngle = [](CDV_VrimObject* object) {
        CDV_VrimObjectGroupTextArch* text = AsArchText(object);
        return text ? text->GetAngle() : 0.0;
    };
    ops.setArchAngle = [](CDV_VrimObject* object, double angle) {
        CDV_VrimObjectGroupTextArch* text = AsArchText(object);
        return text && text->SetAngle(true, angle);
    };
    ops.setArchRadius = [](CDV_VrimObject* object, double radius) {
        CDV_VrimObjectGroupTextArch* text = AsArchText(object);
        if (!text || !text->SetRadius(true, radius))
            return false;
        CDV_VrimObjectGroupTextArch::SetToolRadius(radius);
        return true;
    };
    ops.applyArchProperties = [](CDV_VrimObject* object, double radius, double angle, int type) {
        CDV_VrimObjectGroupTextArch* text = AsArchText(object);
        if (!text)
            return;
        text->SetRadius(false, radius);
        text->SetAngle(false, angle);
        text->SetArchType(type, false);
        text->Bend();
    };
    ops.getArchToolRadius = [] { return CDV_VrimObjectGroupTextArch::GetToolRadius(); };
}

}  // namespace

void RegisterTextLayoutClasses()
{
    RegisterProjectFileEntries();
    RegisterPathEntries();
    RegisterArchEntries();
}
