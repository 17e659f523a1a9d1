// Version 6: gradient and pattern fills, the rhinestone, lattice, line-fill, pierce and
// material-preset records, and the template data-source binding of an object.

#include <algorithm>
#include <cctype>
#include <string>

#include "document/CDV_VrimCutMaterialPreset.h"
#include "document/fills/CDV_VrimFillSettings.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "projectfile/internal/CDV_VrimJurnOldInternal.h"
#include "projectfile/CDV_VrimJurnV5.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "projectfile/internal/CDV_VrimJurnV6Objects.h"
#include "projectfile/internal/CDV_VrimJurnV6ObjectsInternal.h"

using namespace VrimJurnObj;

namespace
{
// The word tables here are indexed by the stored code, so the position of a word is the file
// format: inserting or reordering entries changes what existing projects mean. Code 1 here is
// "fl", for example. FindWord gets no length, so the closing nullptr must stay, while the counts
// given to WordOf leave it out and must grow with the table.
const char* const kLineFillKinds[] = {"c", "fl", "fr", "l", "r", nullptr};
// Origin codes 1 to 4; code 0 (box centre) has no word.
const char* const kLineFillOrigins[] = {"", "tl", "tr", "bl", "br", nullptr};
const char* const kPatternSources[] = {"library", "file", "vrimpat", nullptr};
const char* const kOffsetTypes[] = {"none", "row", "column", nullptr};
const char* const kAdjustTypes[] = {"mp", "m", "p", nullptr};
const char* const kFillPatterns[] = {"cn", "fdl", "fdr", "gr", "ln", "ry", nullptr};
// The empty word at index 0 keeps code and index equal, so "tl" is 1 and "br" is 4. ReadRhinestone
// refuses an index whose word is empty, so an empty "org" cannot reset the origin to 0.
const char* const kCorners[] = {"", "tl", "tr", "bl", "br", nullptr};
// Index 0, "n", is also the fallback: ReadTemplateBinding turns an unknown word into 0 instead of
// keeping the former type.
const char* const kWidthTypes[] = {"n", "k", "m", "s", nullptr};
// These two matrix tables have no closing nullptr, since they are walked by loops of exactly nine
// and must not be passed to FindWord. The "g" prefix of the second set keeps both matrices apart
// within one element.
const char* const kMatrixNames[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
const char* const kGradientMatrixNames[] = {"ga", "gb", "gc", "gd", "ge", "gf", "gg", "gh", "gi"};

// The two coordinates are read independently, so an element that carries only one of them changes
// only that half of the point.
void ReadPointAttrs(const CDV_XmlAttributeList& list, const char* x, const char* y, CDV_Point& p)
{
    GetDouble(list, x, p.x);
    GetDouble(list, y, p.y);
}

// The three forms of one gradient point: defining, base ("a") and shown ("d").
struct PointNames
{
    const char* x[3];
    const char* y[3];
};
// The row is the "which" and the column the "form" of GradientPoint, and both functions must agree
// on that order. Rows 0 and 1 are the two points, rows 2 and 3 the two radius points.
const PointNames kPointNames[4] = {
    {{"x1", "x1a", "x1d"}, {"y1", "y1a", "y1d"}},
    {{"x2", "x2a", "x2d"}, {"y2", "y2a", "y2d"}},
    {{"rx1", "rx1a", "rx1d"}, {"ry1", "ry1a", "ry1d"}},
    {{"rx2", "rx2a", "rx2d"}, {"ry2", "ry2a", "ry2d"}},
};

// Maps a row and column of kPointNames to the field behind it, for writer and reader alike. The
// low bit of "which" picks the element and "which" below 2 picks the point arrays over the radius
// arrays. For which = 3 and form = 2 the index is 1 and the result is m_ptDrawRadius[1], which is
// stored as "rx2d" and "ry2d". The pointer refers into g, so it must not outlive it, and neither
// argument is range checked.
CDV_Point* GradientPoint(CDV_VrimGradient& g, int which, int form)
{
    const int index = which & 1;
    if (which < 2) {
        CDV_Point* sets[3] = {g.m_ptOrigin, g.m_ptBase, g.m_ptDraw};
        return &sets[form][index];
    }
    CDV_Point* sets[3] = {g.m_ptOriginRadius, g.m_ptBaseRadius, g.m_ptDrawRadius};
    return &sets[form][index];
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// "gradient_fill"

void CDV_VrimJurnV6::WriteGradientFill(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    VrimJurnWriteGradientElement(object, w, true);
}

// Shared body behind WriteGradientFill. With handleCopies all 12 points are written; without it
// the base and shown forms of the two radius points are left out, which leaves 8. An object
// without a gradient writes nothing.
void VrimJurnWriteGradientElement(CDV_VrimObject* object, CDV_XmlWriter& w, bool handleCopies)
{
    CDV_VrimGradient* g = object->m_pGradient;
    if (!g)
        return;
    // The quote of "type" is left open on purpose: each Next call ends the running value and
    // starts the next attribute, and the quote after the matrices closes the last one. Anything
    // added in between has to follow the same pattern or the element becomes malformed.
    w.WriteString("<gradient_fill type=\"");
    // A kind other than 0 or 1 is written as an empty word, which the reader matches with neither
    // "l" nor "r" and so leaves the kind of its target alone.
    w.WriteString(g->m_nKind == 0 ? "l" : g->m_nKind == 1 ? "r" : "");
    for (int which = 0; which < 4; ++which)
        for (int form = 0; form < 3; ++form) {
            if (which >= 2 && form > 0 && !handleCopies)
                continue;
            const CDV_Point* p = GradientPoint(*g, which, form);
            Next(w, kPointNames[which].x[form]);
            w.WriteDouble(p->x);
            Next(w, kPointNames[which].y[form]);
            w.WriteDouble(p->y);
        }
    for (int i = 0; i < 9; ++i) {
        Next(w, kMatrixNames[i]);
        w.WriteDouble(g->m_matTransform[i]);
    }
    for (int i = 0; i < 9; ++i) {
        Next(w, kGradientMatrixNames[i]);
        w.WriteDouble(g->m_matGradient[i]);
    }
    w.WriteString("\" >\n");
    // Stops are written in list order and the reader adds them in document order. The opacity goes
    // out as its own "a" attribute beside the packed colour.
    for (const CDV_VrimGradientStop* stop : g->m_vStops) {
        CDV_Color colour;
        colour.Assign(stop->m_color);
        w.WriteString("<stop o=\"").WriteFloat(stop->m_fOffset);
        w.WriteString("\" c=\"").WriteUInt32(colour.ToARGB());
        w.WriteString("\" a=\"").WriteFloat(stop->m_fOpacity).WriteString("\" />\n");
    }
    w.WriteString("</gradient_fill>\n");
}

bool CDV_VrimJurnV6::ReadGradientFill(CDV_VrimGradient* g, const CDV_XmlNode& node)
{
    return VrimJurnReadGradientElement(g, node, true);
}

// Fills g in place and must be given a valid gradient. The handleCopies value should match the one
// used for writing: without it the radius copies "rx1a" to "ry2d" are not looked at, and g keeps
// whatever it held there.
bool VrimJurnReadGradientElement(CDV_VrimGradient* g, const CDV_XmlNode& node, bool handleCopies)
{
    CDV_XmlAttributeList list;
    node.GetAttributes(list);
    std::string type;
    if (GetText(list, "type", type)) {
        if (type == "l")
            g->m_nKind = 0;
        else if (type == "r")
            g->m_nKind = 1;
    }
    // The condition is the exact opposite of the skip in the writer, so both sides cover the same
    // set of points.
    for (int which = 0; which < 4; ++which)
        for (int form = 0; form < 3; ++form)
            if (which < 2 || form == 0 || handleCopies)
                ReadPointAttrs(list, kPointNames[which].x[form], kPointNames[which].y[form],
                           *GradientPoint(*g, which, form));
    for (int i = 0; i < 9; ++i) {
        GetDouble(list, kMatrixNames[i], g->m_matTransform[i]);
        GetDouble(list, kGradientMatrixNames[i], g->m_matGradient[i]);
    }
    // The old stops have to go before the children are read, because SetStop is called once per
    // "stop" child and the former stops would otherwise mix with those of the file. An element
    // without stops therefore leaves the list empty.
    g->ClearStops();
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        if (name != "stop")
            return;
        CDV_XmlAttributeList stopList;
        child.GetAttributes(stopList);
        // These values stand for a stop with missing attributes: offset 0, full opacity and,
        // through the colour set below, the value 0.
        double offset = 0.0, opacity = 1.0, packed = 0.0;
        GetDouble(stopList, "o", offset);
        GetDouble(stopList, "a", opacity);
        CDV_Color colour;
        colour.SetFromRgbValue(0);
        // The packed colour can use all 32 bits, up to 4294967295, which is beyond a signed 32-bit
        // integer but exact in a double. The casts then bring it back to an unsigned 32-bit value.
        if (GetDouble(stopList, "c", packed))
            colour.SetFromRgbValue(static_cast<uint32_t>(static_cast<uint64_t>(packed)));
        g->SetStop(colour, static_cast<float>(offset), static_cast<float>(opacity));
    });
    return true;
}

// ---------------------------------------------------------------------------------------------
// "pattern_fill": the record belongs to the pattern library; its attributes go through the hooks.

void CDV_VrimJurnV6::WritePatternFill(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    // The flag chooses between two ways to keep the picture: by reference, with the paths of the
    // files, or with the picture bytes inside the element.
    const bool refer = (m_context.m_nWriteFlags & kVrimJurnWriteReferData) != 0;
    // Version 5 is a class derived from this one and runs this same method, so the type of the
    // running object decides whether "pan_x" and "pan_y" are written. ReadPatternFill makes the
    // same test.
    const bool version5 = dynamic_cast<const CDV_VrimJurnV5*>(this) != nullptr;
    VrimJurnWritePatternElement(object, w, !version5, refer);
}

// Collects the record into plain values through the getPattern hook, then writes them as one
// element. With refer the element names the imported, thumbnail and temporary files; without it,
// it carries the data type and the bytes. If no hook is installed, the default values are written.
void VrimJurnWritePatternElement(CDV_VrimObject* object, CDV_XmlWriter& w, bool pan, bool refer)
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    const CDV_VrimPatternFill* record = nullptr;
    // GetPatternFillInto reports failure by a nonzero result, so a true value here means that
    // there is no record to write.
    if (!object->Rare().m_pPatternFill || object->GetPatternFillInto(record) || !record)
        return;
    CDV_VrimJurnPatternValues v;
    // This must be set before the hook is called, since it tells the hook whether the picture
    // bytes are wanted.
    v.withData = !refer;
    if (hooks.getPattern)
        hooks.getPattern(*record, v);
    auto path = [&](const char* name, const std::string& value) {
        Attr(w, name);
        w.WritePath(CDV_Path(value.c_str()));
        AttrEnd(w);
    };
    w.WriteString("<pattern_fill");
    path("img_src2", v.source);
    if (refer) {
        path("img_srci", v.imported);
        path("thumb_src", v.thumbnail);
        path("img_src_tmp", v.imageFile);
    }
    AttrWord(w, "src_type", WordOf(kPatternSources, 3, v.sourceType));
    if (pan) {
        AttrDouble(w, "pan_x", v.panX);
        AttrDouble(w, "pan_y", v.panY);
    }
    AttrDouble(w, "origin_x", v.originX);
    AttrDouble(w, "origin_y", v.originY);
    AttrDouble(w, "width", v.width);
    AttrDouble(w, "height", v.height);
    AttrWord(w, "offset_type", WordOf(kOffsetTypes, 3, v.offsetType));
    AttrDouble(w, "offset", v.offset);
    AttrDouble(w, "rotate", v.rotate);
    AttrDouble(w, "skew", v.skew);
    AttrBool(w, "transform_sync", v.transformSync);
    AttrBool(w, "mirror_h", v.mirrorH);
    AttrBool(w, "mirror_v", v.mirrorV);
    AttrDouble(w, "img_w", v.imageWidth);
    AttrDouble(w, "img_h", v.imageHeight);
    AttrInt(w, "img_dpix", v.dpiX);
    AttrInt(w, "img_dpiy", v.dpiY);
    AttrStoredData(w, v);
    if (!refer) {
        // Type 1 is "jpg" and every other value is written as "png", which the reader turns into
        // 2.
        AttrWord(w, "img_data_type", v.dataType == 1 ? "jpg" : "png");
        // Without bytes both the size and the data attribute are left out, so no empty picture is
        // stored.
        if (!v.data.empty()) {
            AttrUInt(w, "img_data_sz", v.data.size());
            Attr(w, "img_data");
            w.WriteBase64(v.data.data(), v.data.size());
            AttrEnd(w);
        }
    }
    w.WriteString(" />\n");
}

// The attributes both forms share (from "origin_x" on; "pan_x" and "pan_y" when asked).
static void ReadPatternPlacement(const CDV_XmlAttributeList& list, CDV_VrimJurnPatternValues& v, bool pan)
{
    if (pan) {
        GetDouble(list, "pan_x", v.panX);
        GetDouble(list, "pan_y", v.panY);
    }
    GetDouble(list, "origin_x", v.originX);
    GetDouble(list, "origin_y", v.originY);
    GetDouble(list, "width", v.width);
    GetDouble(list, "height", v.height);
    GetDouble(list, "rotate", v.rotate);
    GetDouble(list, "skew", v.skew);
    std::string word;
    if (GetText(list, "offset_type", word)) {
        // The word is lowered before the lookup because the table holds lower-case words only:
        // "Row" becomes "row" and gives 1. An unknown word keeps the former type.
        for (char& c : word)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const int type = FindWord(kOffsetTypes, word);
        if (type >= 0)
            v.offsetType = type;
    }
    GetDouble(list, "offset", v.offset);
    GetBool(list, "transform_sync", v.transformSync);
    GetBool(list, "mirror_h", v.mirrorH);
    GetBool(list, "mirror_v", v.mirrorV);
}

// "img_w" and "img_h" as whole numbers: the leading integer, or (throughDouble) any number form
// taken through a double, so that "1.23457e+06" gives 1234570.
static void ReadPictureSize(const CDV_XmlAttributeList& list, CDV_VrimJurnPatternValues& v, bool throughDouble)
{
    if (!throughDouble) {
        GetIntAsDouble(list, "img_w", v.imageWidth);
        GetIntAsDouble(list, "img_h", v.imageHeight);
        return;
    }
    // The value is assigned only after a successful read, so the size set by the caller survives a
    // missing attribute. In the older form that size is 1 by 1.
    int64_t number = 0;
    if (VrimJurnOldGetInt(list, "img_w", number))
        v.imageWidth = static_cast<double>(number);
    if (VrimJurnOldGetInt(list, "img_h", number))
        v.imageHeight = static_cast<double>(number);
}

// "thumb_src", "img_src_tmp" and "src_type" (both forms). Only files of the program's temporary
// folder are taken, so that a project file never names a file the program would later delete.
static void ReadPatternFiles(const CDV_XmlAttributeList& list, CDV_VrimJurnPatternValues& v)
{
    std::string text;
    if (GetText(list, "thumb_src", text) && VrimJurnIsProgramTempFile(text.c_str()))
        v.thumbnail = text;
    if (GetText(list, "img_src_tmp", text) && VrimJurnIsProgramTempFile(text.c_str()))
        v.imageFile = text;
    if (GetText(list, "src_type", text)) {
        const int type = FindWord(kPatternSources, text);
        if (type >= 0)
            v.sourceType = type;
    }
}

// Chooses between the two stored forms by the mere presence of "img_src": the older form has it,
// while the current writer uses "img_src2". Failure to get the attributes is also recorded in the
// context as a body error, not just returned.
bool CDV_VrimJurnV6::ReadPatternFill(CDV_VrimPatternFill* fill, const CDV_XmlNode& node)
{
    CDV_XmlAttributeList list;
    if (!node.GetAttributes(list)) {
        m_context.m_nBodyError = 1;
        return false;
    }
    CDV_XmlNode probe;
    if (list.GetAttribute("img_src", probe))
        return ReadPatternFillRaw(fill, node);
    return VrimJurnReadPatternElement(fill, node, dynamic_cast<const CDV_VrimJurnV5*>(this) == nullptr, false);
}

// Reads the current form as load, overlay and store: the hook gives the present values of the
// record, the attributes replace those they name, and setPattern hands the whole set back. No
// member of the journal class is used, so the caller has to record a failure itself.
bool VrimJurnReadPatternElement(CDV_VrimPatternFill* fill, const CDV_XmlNode& node, bool pan, bool sizesThroughDouble)
{
    CDV_XmlAttributeList list;
    if (!node.GetAttributes(list))
        return false;
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    CDV_VrimJurnPatternValues v;
    if (hooks.getPattern)
        hooks.getPattern(*fill, v);
    std::string text;
    // The order matters. "img_src2" first sets both names, and "img_srci" then replaces the
    // imported one. Elements written with embedded data have no "img_srci", so there both names
    // are the same.
    if (GetText(list, "img_src2", text))
        v.source = v.imported = text;
    if (GetText(list, "img_srci", text))
        v.imported = text;
    ReadPatternFiles(list, v);
    ReadPictureSize(list, v, sizesThroughDouble);
    GetInt(list, "img_dpix", v.dpiX);
    GetInt(list, "img_dpiy", v.dpiY);
    // The type of the former picture must not carry over to the new one, so it is reset to 2, png,
    // before the attribute is looked at.
    v.dataType = 2;
    if (GetText(list, "img_data_type", text)) {
        if (text == "jpg")
            v.dataType = 1;
        else if (text == "png")
            v.dataType = 2;
    }
    GetStoredData(list, v);
    GetBytes(list, "img_data", v.data);
    ReadPatternPlacement(list, v, pan);
    if (hooks.setPattern)
        hooks.setPattern(v, *fill);
    return true;
}

// Wraps the shared reader of the older form and adds the body error to the context when that
// reader fails. Sizes are read here as leading integers, not through a double.
bool CDV_VrimJurnV6::ReadPatternFillRaw(CDV_VrimPatternFill* fill, const CDV_XmlNode& node)
{
    if (!VrimJurnReadPatternRawElement(fill, node, false)) {
        m_context.m_nBodyError = 1;
        return false;
    }
    return true;
}

// Reads the older form, marked by "img_src". It follows the same load, overlay and store steps as
// VrimJurnReadPatternElement, but presets the picture fields first, so that values of the former
// record do not pass for values of this one.
bool VrimJurnReadPatternRawElement(CDV_VrimPatternFill* fill, const CDV_XmlNode& node, bool sizesThroughDouble)
{
    CDV_XmlAttributeList list;
    if (!node.GetAttributes(list))
        return false;
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    CDV_VrimJurnPatternValues v;
    if (hooks.getPattern)
        hooks.getPattern(*fill, v);
    // Tells the setPattern hook that the values come from the older form, in which the bit depth
    // is read and the resolution and data type are fixed.
    v.olderForm = true;
    std::string text;
    if (GetText(list, "img_src", text))
        v.source = v.imported = text;
    ReadPatternFiles(list, v);
    // The size has to be preset before ReadPictureSize runs, which only replaces what the element
    // holds. A picture without "img_w" and "img_h" ends up 1 by 1.
    v.imageWidth = v.imageHeight = 1.0;
    ReadPictureSize(list, v, sizesThroughDouble);
    v.bitsPerPixel = 1;
    // The depth is read by the same kind of number reader as the sizes, so a number written in
    // exponent form is accepted for all three or for none.
    if (sizesThroughDouble)
        VrimJurnOldGetInt(list, "img_d", v.bitsPerPixel);
    else
        GetInt(list, "img_d", v.bitsPerPixel);
    // Resolution and data type are not looked up in this form: 72 dpi and type 2, png, apply
    // whatever the element says.
    v.dpiX = v.dpiY = 72;
    v.dataType = 2;
    GetBytes(list, "img_data", v.data);
    // Pan is not read for this form, so the values that came from the hook stay.
    ReadPatternPlacement(list, v, false);
    if (hooks.setPattern)
        hooks.setPattern(v, *fill);
    return true;
}

// ---------------------------------------------------------------------------------------------
// "rhinestone", "lattice", "pierce": records of the generators, through the hooks

void CDV_VrimJurnV6::WriteObjectRhinestone(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    if (object->Rare().m_pRhinestoneSettings)
        WriteRhinestone(object->Rare().m_pRhinestoneSettings, w);
}

// Takes the settings as plain values and writes every attribute, whatever "outline" or "fill"
// says, so the settings of a switched-off part survive saving. The names ending in "_f" are the
// fill counterparts of the outline attributes.
void CDV_VrimJurnV6::WriteRhinestone(const CDV_VrimRhinestoneSettings* settings, CDV_XmlWriter& w)
{
    const CDV_VrimJurnRhinestoneValues v = RhinestoneValuesOf(settings);
    w.WriteString("<rhinestone");
    AttrText(w, "name", v.name.c_str());
    AttrBool(w, "outline", v.outline);
    AttrDouble(w, "sizemm", v.sizeMm);
    AttrDouble(w, "spacingmm", v.spacingMm);
    AttrBool(w, "aa", v.autoAdjust);
    AttrBool(w, "corner", v.corner);
    AttrWord(w, "aast", WordOf(kAdjustTypes, 3, v.autoAdjustType));
    AttrInt(w, "aat", v.autoAdjustThreshold);
    AttrInt(w, "out_sz", v.outlineSize);
    AttrDouble(w, "out_szmm", v.outlineSizeMm);
    AttrBool(w, "fill", v.fill);
    AttrDouble(w, "sizemm_f", v.fillSizeMm);
    AttrDouble(w, "spacingmm_f", v.fillSpacingMm);
    AttrBool(w, "aa_f", v.fillAutoAdjust);
    AttrBool(w, "corner_f", v.fillCorner);
    AttrWord(w, "aast_f", WordOf(kAdjustTypes, 3, v.fillAutoAdjustType));
    AttrInt(w, "aat_f", v.fillAutoAdjustThreshold);
    AttrWord(w, "fill_pat", WordOf(kFillPatterns, 6, v.fillPattern));
    AttrBool(w, "stag", v.staggered);
    AttrInt(w, "ang_f", v.fillAngle);
    AttrDouble(w, "fade_l", v.fadeLength);
    AttrDouble(w, "fade_gap1", v.fadeGap);
    AttrInt(w, "fade_a", v.fadeAngle);
    // Origins 1 to 4 have a corner word. Any other value gives an empty word, and the range test
    // also keeps the table access within bounds.
    AttrWord(w, "org", v.origin >= 1 && v.origin <= 4 ? kCorners[v.origin] : "");
    AttrDouble(w, "orgx", v.originX);
    AttrDouble(w, "orgy", v.originY);
    w.WriteString(" />\n");
}

// Starts from the present settings, replaces what the element names and stores the result through
// the hook. It returns true on every path, and null settings are allowed: the values are then read
// and dropped.
bool CDV_VrimJurnV6::ReadRhinestone(CDV_VrimRhinestoneSettings* settings, const CDV_XmlNode& node)
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    CDV_VrimJurnRhinestoneValues v = RhinestoneValuesOf(settings);
    CDV_XmlAttributeList list;
    node.GetAttributes(list);
    // Both exits go through this one step, so that values gathered before an early return are
    // stored too.
    auto finish = [&] {
        if (settings && hooks.setRhinestone)
            hooks.setRhinestone(v, *settings);
        return true;
    };
    // The stone name is the condition for the rest: when GetStoneName fails, none of the
    // attributes below are read and the other settings keep their values.
    if (!GetStoneName(list, v))
        return finish();
    auto boolean = [&](const char* name, bool& field) { GetBool(list, name, field); };
    auto word = [&](const char* name, const char* const* table, int& field) {
        std::string value;
        if (GetText(list, name, value)) {
            const int index = FindWord(table, value);
            // Two cases leave the field alone: a word that is not in the table, with a negative
            // index, and the empty word of kCorners. The sign test must come first, as it guards
            // the table access.
            if (index >= 0 && table[index][0])
                field = index;
        }
    };
    boolean("outline", v.outline);
    GetDouble(list, "sizemm", v.sizeMm);
    GetDouble(list, "spacingmm", v.spacingMm);
    boolean("aa", v.autoAdjust);
    boolean("corner", v.corner);
    word("aast", kAdjustTypes, v.autoAdjustType);
    GetInt(list, "aat", v.autoAdjustThreshold);
    GetInt(list, "out_sz", v.outlineSize);
    GetDouble(list, "out_szmm", v.outlineSizeMm);
    boolean("fill", v.fill);
    GetDouble(list, "sizemm_f", v.fillSizeMm);
    GetDouble(list, "spacingmm_f", v.fillSpacingMm);
    boolean("aa_f", v.fillAutoAdjust);
    boolean("corner_f", v.fillCorner);
    word("aast_f", kAdjustTypes, v.fillAutoAdjustType);
    GetInt(list, "aat_f", v.fillAutoAdjustThreshold);
    word("fill_pat", kFillPatterns, v.fillPattern);
    boolean("stag", v.staggered);
    GetInt(list, "ang_f", v.fillAngle);
    GetDouble(list, "fade_l", v.fadeLength);
    GetDouble(list, "fade_gap1", v.fadeGap);
    GetInt(list, "fade_a", v.fadeAngle);
    word("org", kCorners, v.origin);
    GetDouble(list, "orgx", v.originX);
    GetDouble(list, "orgy", v.originY);
    return finish();
}

void CDV_VrimJurnV6::WriteLattice(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    VrimJurnWriteLatticeElement(object, w);
}

void VrimJurnWriteLatticeElement(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    if (object->Rare().m_pLatticeSettings)
        WriteLatticeSettings(*object->Rare().m_pLatticeSettings, w);
}

// Entry for callers that hold lattice settings without an object or a journal. It accepts the line
// word in either case.
bool ReadLatticeSettings(CDV_VrimLatticeSettings& settings, const CDV_XmlNode& node)
{
    return VrimJurnReadLatticeElement(&settings, node, true);
}

void WriteLatticeSettings(const CDV_VrimLatticeSettings& settings, CDV_XmlWriter& w)
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    CDV_VrimJurnLatticeValues v;
    if (hooks.getLattice)
        hooks.getLattice(settings, v);
    w.WriteString("<lattice");
    // The lines value is a set of two bits, 1 for horizontal and 2 for vertical bars. Both bits
    // give "a", so the test for 3 must come first, or a full lattice would be written as "h". With
    // neither bit set the word is empty, and the reader then keeps its former value.
    AttrWord(w, "line", (v.lines & 3) == 3 ? "a" : (v.lines & 1) ? "h" : (v.lines & 2) ? "v" : "");
    AttrDouble(w, "w", v.width);
    AttrDouble(w, "g", v.gap);
    AttrDouble(w, "a", v.angle);
    AttrDouble(w, "r", v.rotation);
    AttrBool(w, "i", v.invert);
    w.WriteString(" />\n");
}

bool CDV_VrimJurnV6::ReadLattice(CDV_VrimLatticeSettings* settings, const CDV_XmlNode& node)
{
    return VrimJurnReadLatticeElement(settings, node, true);
}

// Overlays the attributes on the present settings and stores them through the hook. Null settings
// are tolerated: the element is read into defaults and the result is dropped, still with true as
// the answer.
bool VrimJurnReadLatticeElement(CDV_VrimLatticeSettings* settings, const CDV_XmlNode& node, bool anyCase)
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    CDV_VrimJurnLatticeValues v;
    if (settings && hooks.getLattice)
        hooks.getLattice(*settings, v);
    CDV_XmlAttributeList list;
    node.GetAttributes(list);
    std::string line;
    if (GetText(list, "line", line)) {
        // With anyCase "H" also gives horizontal bars.
        if (anyCase && line.size() == 1)
            line[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(line[0])));
        // The words map back to the bits used by WriteLatticeSettings: "a" is 1 + 2 = 3. Any other
        // word leaves the bars as they were.
        if (line == "a")
            v.lines = 3;
        else if (line == "h")
            v.lines = 1;
        else if (line == "v")
            v.lines = 2;
    }
    GetDouble(list, "w", v.width);
    GetDouble(list, "g", v.gap);
    GetDouble(list, "a", v.angle);
    GetDouble(list, "r", v.rotation);
    GetBool(list, "i", v.invert);
    if (settings && hooks.setLattice)
        hooks.setLattice(v, *settings);
    return true;
}

void CDV_VrimJurnV6::WritePierce(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    VrimJurnWritePierceElement(object, w);
}

// Writes a single attribute, the step between points. When no hook is installed the default step
// is written, but an object without pierce settings gets no element at all.
void VrimJurnWritePierceElement(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    if (!object->Rare().m_pPierceSettings)
        return;
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    CDV_VrimJurnPierceValues v;
    if (hooks.getPierce)
        hooks.getPierce(*object->Rare().m_pPierceSettings, v);
    w.WriteString("<pierce");
    AttrDouble(w, "s", v.step);
    w.WriteString(" />\n");
}

bool CDV_VrimJurnV6::ReadPierce(CDV_VrimPierceSettings* settings, const CDV_XmlNode& node)
{
    return VrimJurnReadPierceElement(settings, node);
}

// The check of the step comes after the read and before the store, so it covers the value from the
// file and equally the one already held by the settings when "s" is missing.
bool VrimJurnReadPierceElement(CDV_VrimPierceSettings* settings, const CDV_XmlNode& node)
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    CDV_VrimJurnPierceValues v;
    if (settings && hooks.getPierce)
        hooks.getPierce(*settings, v);
    CDV_XmlAttributeList list;
    node.GetAttributes(list);
    GetDouble(list, "s", v.step);
    // The file is outside input: a spacing of 0 or below (or not a number) would never end the
    // walk that lays the points, so the default stands in for it.
    v.step = CDV_VrimPierceSettings::UsableSpacingOr(v.step);
    if (settings && hooks.setPierce)
        hooks.setPierce(v, *settings);
    return true;
}

// ---------------------------------------------------------------------------------------------
// "linefill"

void VrimJurnWriteLineFillBasics(CDV_XmlWriter& w, const CDV_VrimLineFillSettings& s)
{
    AttrDouble(w, "s", s.m_dSpacing);
    AttrDouble(w, "a", s.m_dAngle);
    AttrInt(w, "h", s.m_nHatchCount);
    AttrBool(w, "k", s.m_bKeepOutline != 0);
    AttrBool(w, "d", s.m_bAlternate != 0);
}

// Counterpart of VrimJurnWriteLineFillBasics; a name added to one belongs in the other as well.
// The flags go through a local bool because the fields are set to 1 or 0, and only when the
// attribute could be read.
void VrimJurnReadLineFillBasics(const CDV_XmlAttributeList& list, CDV_VrimLineFillSettings& s)
{
    GetDouble(list, "s", s.m_dSpacing);
    GetDouble(list, "a", s.m_dAngle);
    GetInt(list, "h", s.m_nHatchCount);
    bool flag = false;
    if (GetBool(list, "k", flag))
        s.m_bKeepOutline = flag ? 1 : 0;
    if (GetBool(list, "d", flag))
        s.m_bAlternate = flag ? 1 : 0;
}

void CDV_VrimJurnV6::WriteLineFill(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    const CDV_VrimLineFillSettings* s = object->Rare().m_pLineFillSettings;
    if (!s)
        return;
    w.WriteString("<linefill");
    AttrWord(w, "t", WordOf(kLineFillKinds, 5, s->m_nKind));
    VrimJurnWriteLineFillBasics(w, *s);
    // Code 0 and values outside 1 to 4 become an empty word; the test also keeps the index inside
    // the table.
    AttrWord(w, "or", s->m_nOrigin >= 1 && s->m_nOrigin <= 4 ? kLineFillOrigins[s->m_nOrigin] : "");
    AttrDouble(w, "orx", s->m_dOriginX);
    AttrDouble(w, "ory", s->m_dOriginY);
    AttrDouble(w, "ra", s->m_dRa);
    AttrDouble(w, "fds", s->m_dFresnelStart);
    AttrDouble(w, "fda", s->m_dFresnelGrowth);
    AttrDouble(w, "fdl", s->m_dFresnelExtent);
    w.WriteString(" />\n");
}

// Works directly on the settings, without hooks or a null check, so s must be valid. Attributes
// that are missing or hold an unknown word leave their field unchanged.
bool CDV_VrimJurnV6::ReadLineFill(CDV_VrimLineFillSettings* s, const CDV_XmlNode& node)
{
    CDV_XmlAttributeList list;
    node.GetAttributes(list);
    std::string word;
    if (GetText(list, "t", word)) {
        const int kind = FindWord(kLineFillKinds, word);
        if (kind >= 0)
            s->m_nKind = kind;
    }
    VrimJurnReadLineFillBasics(list, *s);
    if (GetText(list, "or", word)) {
        const int origin = FindWord(kLineFillOrigins, word);
        // The limit is 1 and not 0, because an empty word can match the empty entry at index 0. So
        // a stored origin of 0 does not overwrite the one the settings already have.
        if (origin >= 1)
            s->m_nOrigin = origin;
    }
    GetDouble(list, "orx", s->m_dOriginX);
    GetDouble(list, "ory", s->m_dOriginY);
    GetDouble(list, "ra", s->m_dRa);
    GetDouble(list, "fds", s->m_dFresnelStart);
    int64_t growth = 0;
    if (GetInt(list, "fda", growth))
        s->m_dFresnelGrowth = static_cast<double>(growth);
    GetDouble(list, "fdl", s->m_dFresnelExtent);
    return true;
}

// ---------------------------------------------------------------------------------------------
// "cmpreset"

void CDV_VrimJurnV6::WriteCutMaterialPreset(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    const CDV_VrimCutMaterialPreset* preset = object->Rare().m_pCutMaterialPreset;
    if (!preset)
        return;
    w.WriteString("<cmpreset");
    // Types other than 0 and 1 are written as an empty word, which ReadCutMaterialPreset ignores,
    // so the type of the receiving preset stays.
    AttrWord(w, "t", preset->m_nType == 0 ? "c" : preset->m_nType == 1 ? "d" : "");
    AttrText(w, "n", preset->m_strName.GetBuffer());
    // Whether the preset is one of the cutter's built-in list or the user's own.
    AttrBool(w, "l", preset->m_bBuiltIn);
    w.WriteString(" />\n");
}

bool CDV_VrimJurnV6::ReadCutMaterialPreset(CDV_VrimCutMaterialPreset* preset, const CDV_XmlNode& node)
{
    CDV_XmlAttributeList list;
    node.GetAttributes(list);
    std::string word;
    if (GetText(list, "t", word)) {
        if (word == "c")
            preset->m_nType = 0;
        else if (word == "d")
            preset->m_nType = 1;
    }
    if (GetText(list, "n", word))
        preset->m_strName.Assign(word.c_str());
    GetBool(list, "l", preset->m_bBuiltIn);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Template data sources

void CDV_VrimJurnV6::WriteTemplateDataSourceList(CDV_VrimDocument* document, CDV_XmlWriter& w)
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    if (hooks.writeSourceList)
        hooks.writeSourceList(*this, document, w);
}

bool CDV_VrimJurnV6::ReadTemplateDataSourceList(CDV_VrimDocument* document, const CDV_XmlNode& node)
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    // The tests rely on their order: hasSourceSet is called only after it is known to be
    // installed. False means that the list was not read, either for lack of a hook or because the
    // document has no source set.
    if (!hooks.readSourceList || !hooks.hasSourceSet || !hooks.hasSourceSet(document))
        return false;
    return hooks.readSourceList(*this, document, node);
}

// Stores the link to a data source by id and name, together with how the object uses it. The
// source's own content is not written here. An unbound object writes nothing, so its use and size
// settings are not saved either.
void CDV_VrimJurnV6::WriteTemplateBinding(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    CDV_VrimTemplateDataSource* source = nullptr;
    object->GetDataSource(source);
    if (!source)
        return;
    // If the hook is missing, the element is still written, with id 0 and an empty name.
    int64_t id = 0;
    CDV_String name;
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    if (hooks.getSourceIdAndName)
        hooks.getSourceIdAndName(source, id, name);
    uint8_t use = 0, useSize = 0, wrap = 0;
    int widthType = 0, heightType = 0;
    double width = 0.0, height = 0.0;
    object->GetDataSourceUse(use);
    object->GetDataSourceUseSize(useSize);
    object->GetDataSourceWrapText(wrap);
    object->GetDataSourceWidthType(widthType);
    object->GetDataSourceWidth(width);
    object->GetDataSourceHeightType(heightType);
    object->GetDataSourceHeight(height);
    w.WriteString("<template_dsrc");
    AttrInt(w, "i", id);
    AttrText(w, "n", name.GetBuffer());
    AttrBool(w, "u", use != 0);
    AttrBool(w, "usz", useSize != 0);
    // Wrapping is stored as true only for text objects; for other kinds the flag is written as
    // false even if it is set.
    AttrBool(w, "wrtx", object->m_nKind == kVrimKindText && wrap != 0);
    AttrWord(w, "wt", WordOf(kWidthTypes, 4, widthType));
    AttrDouble(w, "wi", width);
    AttrWord(w, "ht", WordOf(kWidthTypes, 4, heightType));
    AttrDouble(w, "hi", height);
    w.WriteString(" />\n");
}

// Restores the settings of the binding and then looks up the source by id and name in the
// document. The sources must therefore have been read before the objects that refer to them. The
// result is the bound source, or null when there is none.
CDV_VrimTemplateDataSource* CDV_VrimJurnV6::ReadTemplateBinding(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    CDV_VrimDocument* document = m_context.m_pDocument;
    // With no source set there is nothing to bind to: any former binding is cleared and the
    // element's other attributes are not applied.
    if (!hooks.hasSourceSet || !hooks.findSource || !hooks.hasSourceSet(document)) {
        object->SetDataSource(nullptr);
        return nullptr;
    }
    CDV_XmlAttributeList list;
    node.GetAttributes(list);
    uint64_t id = 0;
    GetUInt(list, "i", id);
    std::string name;
    GetText(list, "n", name);
    bool flag = false;
    if (GetBool(list, "u", flag))
        object->SetDataSourceUse(flag ? 1 : 0);
    if (GetBool(list, "usz", flag))
        object->SetDataSourceUseSize(flag ? 1 : 0);
    if (GetBool(list, "wrtx", flag))
        object->SetDataSourceWrapText(flag ? 1 : 0);
    std::string word;
    double number = 0.0;
    // FindWord gives a negative index for an unknown word, and std::max turns it into 0, the type
    // "n". A missing attribute is different: the setter is not called and the type stays as it
    // was. The height type below follows the same rule.
    if (GetText(list, "wt", word))
        object->SetDataSourceWidthType(std::max(0, FindWord(kWidthTypes, word)));
    if (GetDouble(list, "wi", number))
        object->SetDataSourceWidth(number);
    if (GetText(list, "ht", word))
        object->SetDataSourceHeightType(std::max(0, FindWord(kWidthTypes, word)));
    if (GetDouble(list, "hi", number))
        object->SetDataSourceHeight(number);
    // A lookup that finds nothing gives null, and passing it on clears the former binding. The use
    // and size settings applied above stay on the object in that case.
    CDV_VrimTemplateDataSource* source = hooks.findSource(document, static_cast<int64_t>(id), name.c_str());
    object->SetDataSource(source);
    return source;
}
