// Services the object model needs from code that lives above it (text layout, selections, the
// path objects that text follows). The libraries that provide them fill this registry at
// start-up; tests fill it with fakes. An empty entry means "not available": the callers then
// behave as if the service answered nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class CDV_BitReader;
class CDV_BitStream;
class CDV_DrawContext;
class CDV_SvgObject;
class CDV_SvgSink;
class CDV_SvgWriteOptions;
class CDV_SvgWriter;
class CDV_VrimObject;
class CDV_VrimPatternFill;
class CDV_VrimSelection;
struct CDV_VrimLatticeSettings;
struct CDV_VrimLineFillSettings;
struct CDV_VrimPierceSettings;
struct CDV_VrimRhinestoneSettings;
struct CDV_VrimSvgPathStep;
struct DV_RECT;

struct CDV_VrimObjectHooks
{
    // Layout mode of a text object (kind 8): 0 horizontal, 1 vertical, 2 on a path, 3 arched.
    std::function<int(const CDV_VrimObject* text)> getTextMode;

    // Adds an object to a selection and marks it selected (extend as the tools pass it).
    std::function<void(CDV_VrimSelection* selection, CDV_VrimObject* object, bool extend)> addToSelection;

    // A new path object built from the given source object (its outline as a path the text can
    // follow); null when none can be made. The caller owns the result. Filled at start with the
    // object model's own CDV_VrimObjectPath.
    std::function<CDV_VrimObject*(CDV_VrimObject* source)> newPathObject;

    // Rebuilds the path that the text member of a text-on-path group (kind 17) follows from the
    // group's path member.
    std::function<void(CDV_VrimObject* textOnPathGroup)> relinkTextOnPath;

    // Lays out again the text of a text-on-path group (or the text itself) after the path it
    // follows changed.
    std::function<void(CDV_VrimObject* textGroup)> relayoutTextOnPath;

    // ---- Objects of classes that live elsewhere ----
    // A new empty object of the kind (folder 16, image 13, text 8, text-on-path group 17,
    // clipping group 19, canvas 22 ...), or null when the kind is not known there. The binary
    // record readers and NewShapeFromPaths ask it first.
    std::function<CDV_VrimObject*(int kind)> newObjectOfKind;

    // ---- The offset utility ----
    // A new object whose paths surround the object's GetPathList(4) at the distance (internal
    // units) with the corner style (0 straight, 1 rounded, 2 pointed with the miter limit); null
    // when nothing can be made. The caller owns it.
    std::function<CDV_VrimObject*(CDV_VrimObject* source, double distance, int cornerStyle, double miterLimit)>
        offsetOutline;

    // ---- Generated fills (the generators set the fill owner of what they make) ----
    // Copies of settings records; without an entry the copy is a default record of the base type.
    std::function<CDV_VrimRhinestoneSettings*(const CDV_VrimRhinestoneSettings& settings)> copyRhinestoneSettings;
    std::function<CDV_VrimLatticeSettings*(const CDV_VrimLatticeSettings& settings)> copyLatticeSettings;
    std::function<CDV_VrimLineFillSettings*(const CDV_VrimLineFillSettings& settings)> copyLineFillSettings;
    std::function<CDV_VrimPierceSettings*(const CDV_VrimPierceSettings& settings)> copyPierceSettings;
    // A rhinestone object of the owner: built from the settings (null when that fails), or
    // empty when settings is null (it rebuilds itself through its RebuildRhinestone).
    std::function<CDV_VrimObject*(CDV_VrimObject* owner, const CDV_VrimRhinestoneSettings* settings)>
        newRhinestoneObject;
    std::function<CDV_VrimObject*(CDV_VrimObject* owner, const CDV_VrimLatticeSettings& settings)> newLatticeObject;
    // The line-fill generator's group of hatch lines (the reference object may be null).
    std::function<CDV_VrimObject*(CDV_VrimObject* owner, const CDV_VrimLineFillSettings& settings,
                                  CDV_VrimObject* reference)>
        newLineFillObject;
    // Whether a line fill keeps the owner's outline in the cut.
    std::function<bool(const CDV_VrimLineFillSettings& settings)> lineFillKeepsOutline;
    std::function<CDV_VrimObject*(CDV_VrimObject* owner, const CDV_VrimPierceSettings& settings)> newPierceObject;

    // ---- Pattern fills ----
    // A pattern-fill object of the owner initialised from the settings.
    std::function<CDV_VrimObject*(CDV_VrimObject* owner, const CDV_VrimPatternFill& settings)> newPatternObject;
    // The settings record of a pattern-fill object (null when it has none).
    std::function<const CDV_VrimPatternFill*(CDV_VrimObject* patternObject)> getPatternFill;
    // The two content ids a pattern fill carries.
    std::function<void(const CDV_VrimPatternFill& settings, uint32_t& idA, uint32_t& idB)> getPatternFillIds;
    // A copy (null when the settings' picture file is missing); released with deletePatternFill.
    std::function<CDV_VrimPatternFill*(const CDV_VrimPatternFill& settings)> copyPatternFill;
    std::function<void(CDV_VrimPatternFill* settings)> deletePatternFill;
    // Whether two pattern fills differ (without it two distinct records differ).
    std::function<bool(const CDV_VrimPatternFill& a, const CDV_VrimPatternFill& b)> patternFillsDiffer;
    // The binary block of a pattern fill in an object record; the reader answers a new record
    // (null when the block is bad). Without the reader a record with a pattern fill is refused.
    std::function<void(const CDV_VrimPatternFill& settings, CDV_BitStream& stream)> writePatternFillBinary;
    std::function<CDV_VrimPatternFill*(CDV_BitReader& reader)> readPatternFillBinary;

    // ---- Output ----
    // Draws objects fitted and centred into a rectangle of a preview (the main window's path
    // preview); without it the object draws itself fitted.
    std::function<void(CDV_DrawContext* ctx, const std::vector<CDV_VrimObject*>& objects, const DV_RECT& rect,
                       uint32_t options)>
        drawPathPreview;
    // A new SVG path element stroked in the colour (0xFFBBGGRR) with no fill and the even-odd
    // rule, holding the steps; the caller owns it.
    std::function<CDV_SvgObject*(uint32_t strokeArgb, const std::vector<CDV_VrimSvgPathStep>& steps)> newSvgPath;
    // The mode of the SVG writer's options (1: welded objects are written by their weld result).
    std::function<int(const CDV_SvgWriteOptions* options)> getSvgWriteMode;
    // Writes the element and deletes it.
    std::function<void(CDV_SvgWriter* writer, CDV_SvgObject* object)> emitSvgObject;
    // Hands the element to a sink, which takes it.
    std::function<void(CDV_SvgSink* sink, CDV_SvgObject* object)> sinkSvgObject;
};

// The one registry of the process.
CDV_VrimObjectHooks& GetObjectHooks();
