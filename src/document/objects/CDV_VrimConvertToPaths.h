// Convert to paths: objects become plain outline shapes in place. Every text glyph becomes a shape
// holding the glyph's outline, a stroke with a custom dash pattern becomes the dashed outline
// itself, a generated rhinestone fill becomes folders of stone shapes, and groups, folders and
// text-on-path groups are rebuilt around the converted pieces.
//
// The utility follows the interface of the object utilities (inputs added with AddInput or
// AddInputs, then Apply) but lives with the object model, below the utility library.
//
// Convert flags: 0x1 makes text conversions produce folders instead of ordinary groups (the
// ungroup operations use it; the convert command, the distort tool, publishing and the mirror
// use 0).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class CDV_VrimObject;

class CDV_VrimObjectUtilsPath
{
public:
    CDV_VrimObjectUtilsPath();
    virtual ~CDV_VrimObjectUtilsPath();
    CDV_VrimObjectUtilsPath(const CDV_VrimObjectUtilsPath&) = delete;
    CDV_VrimObjectUtilsPath& operator=(const CDV_VrimObjectUtilsPath&) = delete;

    // ---- Inputs (flags: bit 0 visible objects only, bit 1 unlocked objects only) ----
    // Appends the object (a folder too) when it counts at least one acceptable object (folders
    // are looked through); answers that count.
    int64_t AddInput(CDV_VrimObject* object, int flags);
    void AddInputs(const std::vector<CDV_VrimObject*>& objects, int flags);

    // ---- Conversion ----
    // Bakes the group transforms of every input's top-level ancestor into the leaves, then
    // converts every input that still exists; true.
    bool Apply(int flags);
    // Converts one object and its subtree in place; true when it was replaced (or needs no
    // replacement), false when it stays (no conversion, no parent, or the parent refused).
    bool ConvertObject(CDV_VrimObject* object, int flags);
    // A new ordinary group (resp. folder) with the container's names and state, into which all
    // its children move, first child first.
    CDV_VrimObject* ConvertGroup(CDV_VrimObject* group);
    CDV_VrimObject* ConvertFolder(CDV_VrimObject* folder);
    // A new shape holding the object's outline (its dashes when it has a custom dash stroke).
    CDV_VrimObject* ConvertShape(CDV_VrimObject* object);
    // A new group (a folder with flag 0x1) holding one outline shape per glyph of the text.
    CDV_VrimObject* ConvertTextGlyphs(CDV_VrimObject* text, int flags);
    // The glyph shapes of the text member of a text-on-path group (the path is not kept); null
    // without a text member.
    CDV_VrimObject* ConvertTextPathGroup(CDV_VrimObject* group, int flags);
    // The generated rhinestone parts become a folder of two folders of stone shapes in the
    // object's place; true.
    bool ConvertRhinestone(CDV_VrimObject* object);
    // A new folder with one shape per subpath of the object's own path list.
    CDV_VrimObject* SubpathsToShapes(CDV_VrimObject* source);

    std::vector<CDV_VrimObject*> m_vecInputs;  // not owned
    // The objects that replaced their sources, in the order of the replacements (nested results
    // first, the outer result after its children); they belong to the document.
    std::vector<CDV_VrimObject*> m_vecConverted;

private:
    // Replaces the object in its parent; on success records the new object and destroys the old
    // one (and remembers what was destroyed); otherwise destroys the new one. Answers success.
    bool ReplaceAndRecord(CDV_VrimObject* object, CDV_VrimObject* replacement);
    void RememberDestroyed(CDV_VrimObject* object);
    int64_t CountAcceptable(CDV_VrimObject* object, int flags);

    std::vector<const CDV_VrimObject*> m_vecDestroyed;  // addresses of destroyed objects (never read)
};

// Services of the generators the conversion needs.
struct CDV_VrimConvertHooks
{
    // The generated part (0 the stones shown in the owner's stroke colour, 1 those in its fill
    // colour) of a rhinestone object, or null when it is missing. Without the entry the
    // rhinestone object's first and second children stand for the parts.
    std::function<CDV_VrimObject*(CDV_VrimObject* rhinestone, int part)> getRhinestonePart;
};

CDV_VrimConvertHooks& GetConvertHooks();
