// Small stand-ins for the object classes of the libraries above the project-file library
// (texts, glyphs, images, the generators' records, pattern fills), as in the project-file tests,
// so that every element reader of the project-file library runs in the fuzz targets.
#pragma once

#include <string>

#include "document/fills/CDV_VrimFillSettings.h"
#include "document/objects/CDV_VrimGrouping.h"
#include "document/fills/CDV_VrimLineFill.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/selection/CDV_VrimSelection.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "projectfile/CDV_VrimJurnV7.h"

// Each record here keeps the values handed to its set hook, and the matching get hook returns them
// unchanged, with no layout, decoding or generation in between. InstallJurnFuzzHooks fills two
// shared tables: the project-file hooks make records and move values in and out, while the object
// hooks copy records and report a text's mode. Nearly all hooks downcast without a check, so a
// record passed to them must come from a maker or copier in this header. Install before reading,
// since the makers take effect only once assigned.
struct FuzzText : CDV_VrimObjectGroup
{
    explicit FuzzText(int mode) : m_nMode(mode) { m_nKind = kVrimKindText; }
    CDV_VrimJurnTextValues values;
    // Fixed by the element name when the object is made, 0 to 3; setText replaces only the values
    // and leaves it alone.
    int m_nMode;
};
struct FuzzGlyph : CDV_VrimObjectShape
{
    FuzzGlyph() { m_nKind = kVrimKindGlyph; }
    CDV_VrimJurnGlyphValues values;
    // Kept apart from the glyph values, so setGlyph and setFont can run in either order without
    // overwriting each other.
    CDV_VrimJurnFontValues font;
};
struct FuzzImage : CDV_VrimObjectShape
{
    FuzzImage() { m_nKind = kVrimKindImage; }
    CDV_VrimJurnImageValues values;
};
struct FuzzRhinestone : CDV_VrimRhinestoneSettings
{
    CDV_VrimJurnRhinestoneValues values;
};
struct FuzzLattice : CDV_VrimLatticeSettings
{
    CDV_VrimJurnLatticeValues values;
};
struct FuzzPierce : CDV_VrimPierceSettings
{
    CDV_VrimJurnPierceValues values;
};
// A pattern-fill record: the values themselves behind the opaque record type.
struct FuzzPattern
{
    // Reached only by casting the opaque pointer back to FuzzPattern; the memory holds no real
    // CDV_VrimPatternFill, so none of that type's members may be used on it.
    CDV_VrimJurnPatternValues values;
};

inline void InstallJurnFuzzHooks()
{
    InstallSelectionHooks();
    InstallLineFillHooks();
    InstallGroupingHooks();
    InstallJurnVersions5And7();

    // A reference, so that the assignments change the shared table; a copy would be lost on
    // return.
    CDV_VrimJurnObjectHooks& h = GetJurnObjectHooks();
    // The four text elements share one class and differ only in mode: "group_text_arch" gives a
    // FuzzText with mode 3. The name must not be null, because a std::string is built from it.
    h.newObjectForElement = [](const char* element) -> CDV_VrimObject* {
        const std::string name(element);
        if (name == "group_text")
            return new FuzzText(0);
        if (name == "group_text_vert")
            return new FuzzText(1);
        if (name == "group_text_path")
            return new FuzzText(2);
        if (name == "group_text_arch")
            return new FuzzText(3);
        if (name == "glyph")
            return new FuzzGlyph();
        if (name == "image")
            return new FuzzImage();
        // Any other element name gets no object from this hook.
        return nullptr;
    };
    h.getText = [](CDV_VrimObject* o, CDV_VrimJurnTextValues& v) { v = static_cast<FuzzText*>(o)->values; };
    h.setText = [](CDV_VrimObject* o, const CDV_VrimJurnTextValues& v) { static_cast<FuzzText*>(o)->values = v; };
    h.getGlyph = [](CDV_VrimObject* o, CDV_VrimJurnGlyphValues& v) { v = static_cast<FuzzGlyph*>(o)->values; };
    h.setGlyph = [](CDV_VrimObject* o, const CDV_VrimJurnGlyphValues& v) { static_cast<FuzzGlyph*>(o)->values = v; };
    // The font hooks cast to FuzzGlyph, so they accept glyph objects only; FuzzText has no font
    // member.
    h.getFont = [](CDV_VrimObject* o, CDV_VrimJurnFontValues& v) { v = static_cast<FuzzGlyph*>(o)->font; };
    h.setFont = [](CDV_VrimObject* o, const CDV_VrimJurnFontValues& v) { static_cast<FuzzGlyph*>(o)->font = v; };
    // Exactly one name counts as installed, which makes the answer independent of the machine's
    // fonts.
    h.isFontInstalled = [](const std::string& name) { return name == "DejaVu Sans"; };
    h.getImage = [](CDV_VrimObject* o, CDV_VrimJurnImageValues& v) { v = static_cast<FuzzImage*>(o)->values; };
    h.setImage = [](CDV_VrimObject* o, const CDV_VrimJurnImageValues& v) { static_cast<FuzzImage*>(o)->values = v; };
    h.loadImage = [](CDV_VrimObject*, const CDV_VrimJurnImageValues& v, int place, const CDV_Path&) {
        // Nothing is decoded: place 1 with at least one data byte succeeds, while place 1 with
        // empty data, or any other place, fails.
        return place == 1 && !v.data.empty();
    };
    h.makePlaceholder = [](CDV_VrimObject*, const CDV_VrimJurnImageValues&) {};
    h.newRhinestone = [] { return static_cast<CDV_VrimRhinestoneSettings*>(new FuzzRhinestone()); };
    h.getRhinestone = [](const CDV_VrimRhinestoneSettings& r, CDV_VrimJurnRhinestoneValues& v) {
        v = static_cast<const FuzzRhinestone&>(r).values;
    };
    h.setRhinestone = [](const CDV_VrimJurnRhinestoneValues& v, CDV_VrimRhinestoneSettings& r) {
        static_cast<FuzzRhinestone&>(r).values = v;
    };
    h.findStone = [](const std::string& name, std::string& shape) {
        // "Heart" yields shape "Heart" and result 1; every other name, even an empty one, yields
        // "Round" and 2.
        shape = name == "Heart" ? name : "Round";
        return name == "Heart" ? 1 : 2;
    };
    h.newLattice = [] { return static_cast<CDV_VrimLatticeSettings*>(new FuzzLattice()); };
    h.getLattice = [](const CDV_VrimLatticeSettings& r, CDV_VrimJurnLatticeValues& v) {
        v = static_cast<const FuzzLattice&>(r).values;
    };
    h.setLattice = [](const CDV_VrimJurnLatticeValues& v, CDV_VrimLatticeSettings& r) {
        static_cast<FuzzLattice&>(r).values = v;
    };
    h.newPierce = [] { return static_cast<CDV_VrimPierceSettings*>(new FuzzPierce()); };
    h.getPierce = [](const CDV_VrimPierceSettings& r, CDV_VrimJurnPierceValues& v) {
        v = static_cast<const FuzzPierce&>(r).values;
    };
    h.setPierce = [](const CDV_VrimJurnPierceValues& v, CDV_VrimPierceSettings& r) {
        static_cast<FuzzPierce&>(r).values = v;
    };
    h.newPatternFill = [] { return reinterpret_cast<CDV_VrimPatternFill*>(new FuzzPattern()); };
    // Must cast back to FuzzPattern before deleting, to match the type that newPatternFill
    // allocated.
    h.deletePatternFill = [](CDV_VrimPatternFill* r) { delete reinterpret_cast<FuzzPattern*>(r); };
    h.getPattern = [](const CDV_VrimPatternFill& r, CDV_VrimJurnPatternValues& v) {
        v = reinterpret_cast<const FuzzPattern&>(r).values;
    };
    h.setPattern = [](const CDV_VrimJurnPatternValues& v, CDV_VrimPatternFill& r) {
        reinterpret_cast<FuzzPattern&>(r).values = v;
        return true;
    };

    CDV_VrimObjectHooks& oh = GetObjectHooks();
    oh.getTextMode = [](const CDV_VrimObject* text) {
        // The one checked cast: a null or non-text object gives mode 0, the same answer as a plain
        // "group_text".
        auto* t = dynamic_cast<const FuzzText*>(text);
        return t ? t->m_nMode : 0;
    };
    // The copiers build the derived type, so the stored values travel along and the copy can again
    // be cast by the get and set hooks.
    oh.copyRhinestoneSettings = [](const CDV_VrimRhinestoneSettings& r) -> CDV_VrimRhinestoneSettings* {
        return new FuzzRhinestone(static_cast<const FuzzRhinestone&>(r));
    };
    oh.copyLatticeSettings = [](const CDV_VrimLatticeSettings& r) -> CDV_VrimLatticeSettings* {
        return new FuzzLattice(static_cast<const FuzzLattice&>(r));
    };
    oh.copyPierceSettings = [](const CDV_VrimPierceSettings& r) -> CDV_VrimPierceSettings* {
        return new FuzzPierce(static_cast<const FuzzPierce&>(r));
    };
    // Ignores both arguments and returns a new empty shape, so the opaque pattern record is never
    // looked into.
    oh.newPatternObject = [](CDV_VrimObject*, const CDV_VrimPatternFill&) -> CDV_VrimObject* {
        return new CDV_VrimObjectShape();
    };
}
