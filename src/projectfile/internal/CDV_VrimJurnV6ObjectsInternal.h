// Small helpers shared by the element readers and writers of versions 5 to 7.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/CDV_String.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"

class CDV_VrimObject;

namespace VrimJurnObj
{
inline constexpr double kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
inline constexpr const char* kGlyphTypes[] = {"h", "v", "p", "a", nullptr};

// The text object's kind (0 straight, 1 vertical, 2 on a path, 3 arched), as the text library reports it.
int TextMode(CDV_VrimObject* text);

// `" name="` (the chained attribute form).
inline void Next(CDV_XmlWriter& w, const char* name)
{
    CDV_VrimJurnChainAttribute(w, name);
}

// ` name="value"` for the empty record elements.
inline void Attr(CDV_XmlWriter& w, const char* name)
{
    w.WriteString(" ").WriteString(name).WriteString("=\"");
}
inline void AttrEnd(CDV_XmlWriter& w)
{
    w.WriteString("\"");
}
// One whole ` name="value"` pair of each value kind.
inline void AttrDouble(CDV_XmlWriter& w, const char* name, double value)
{
    Attr(w, name);
    w.WriteDouble(value);
    AttrEnd(w);
}
inline void AttrBool(CDV_XmlWriter& w, const char* name, bool value)
{
    Attr(w, name);
    w.WriteBool(value);
    AttrEnd(w);
}
inline void AttrInt(CDV_XmlWriter& w, const char* name, int64_t value)
{
    Attr(w, name);
    w.WriteInt64(value);
    AttrEnd(w);
}
inline void AttrUInt(CDV_XmlWriter& w, const char* name, uint64_t value)
{
    Attr(w, name);
    w.WriteUInt64(value);
    AttrEnd(w);
}
// A word written as it is (table words, fixed values).
inline void AttrWord(CDV_XmlWriter& w, const char* name, const char* word)
{
    Attr(w, name);
    w.WriteString(word);
    AttrEnd(w);
}
// A free text, escaped for an attribute value.
inline void AttrText(CDV_XmlWriter& w, const char* name, const char* text)
{
    Attr(w, name);
    w.WriteEscapedText(text, true);
    AttrEnd(w);
}

// `" >` and the line end after a chained attribute set.
inline void CloseStartTag(CDV_XmlWriter& w)
{
    w.WriteString("\" >\n");
}

// The value of an attribute, when present.
inline bool Get(const CDV_XmlAttributeList& list, const char* name, CDV_XmlNode& node)
{
    return list.GetAttribute(name, node);
}

inline bool GetText(const CDV_XmlAttributeList& list, const char* name, std::string& out)
{
    CDV_XmlNode node;
    if (!list.GetAttribute(name, node))
        return false;
    out = node.GetStdStringValue();
    return true;
}

inline bool GetDouble(const CDV_XmlAttributeList& list, const char* name, double& out)
{
    CDV_XmlNode node;
    if (!list.GetAttribute(name, node))
        return false;
    out = node.GetDoubleValue(0.0);
    return true;
}

inline bool GetInt(const CDV_XmlAttributeList& list, const char* name, int64_t& out)
{
    CDV_XmlNode node;
    if (!list.GetAttribute(name, node))
        return false;
    out = node.GetIntValue(0);
    return true;
}

inline bool GetUInt(const CDV_XmlAttributeList& list, const char* name, uint64_t& out)
{
    CDV_XmlNode node;
    if (!list.GetAttribute(name, node))
        return false;
    out = node.GetUIntValue(0);
    return true;
}

// An integer attribute into a double (picture sizes are taken as whole numbers).
inline bool GetIntAsDouble(const CDV_XmlAttributeList& list, const char* name, double& out)
{
    int64_t number = 0;
    if (!GetInt(list, name, number))
        return false;
    out = static_cast<double>(number);
    return true;
}

inline bool GetBool(const CDV_XmlAttributeList& list, const char* name, bool& out)
{
    CDV_XmlNode node;
    if (!list.GetAttribute(name, node))
        return false;
    out = node.GetBoolValue(false);
    return true;
}

// The bytes of a base64 attribute; `out` is left as it was when the value decodes to nothing.
inline bool GetBytes(const CDV_XmlAttributeList& list, const char* name, std::vector<uint8_t>& out)
{
    CDV_XmlNode node;
    if (!list.GetAttribute(name, node))
        return false;
    size_t length = 0;
    uint8_t* bytes = node.GetBinaryValue(&length);
    if (bytes)
        out.assign(bytes, bytes + length);
    delete[] bytes;
    return true;
}

// "img_data_id", "img_data_id2", "img_th_w" and "img_th_h" (images and pattern fills): the
// picture as kept in the document's data store, and the size of its thumbnail.
template <class Values>
void AttrStoredData(CDV_XmlWriter& w, const Values& v)
{
    AttrUInt(w, "img_data_id", v.dataId);
    AttrUInt(w, "img_data_id2", v.dataId2);
    AttrInt(w, "img_th_w", v.thumbWidth);
    AttrInt(w, "img_th_h", v.thumbHeight);
}
template <class Values>
void GetStoredData(const CDV_XmlAttributeList& list, Values& v)
{
    GetUInt(list, "img_data_id", v.dataId);
    GetUInt(list, "img_data_id2", v.dataId2);
    uint64_t size = 0;
    if (GetUInt(list, "img_th_w", size))
        v.thumbWidth = static_cast<int64_t>(size);
    if (GetUInt(list, "img_th_h", size))
        v.thumbHeight = static_cast<int64_t>(size);
}

// The values of a rhinestone record through the hooks (the defaults without a record or hook).
inline CDV_VrimJurnRhinestoneValues RhinestoneValuesOf(const CDV_VrimRhinestoneSettings* settings)
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    CDV_VrimJurnRhinestoneValues v;
    if (settings && hooks.getRhinestone)
        hooks.getRhinestone(*settings, v);
    return v;
}

// The stone shape a rhinestone element names, looked up through the hooks. False when a name is
// given and no stone shape answers to it: the later attributes then keep their defaults.
inline bool GetStoneName(const CDV_XmlAttributeList& list, CDV_VrimJurnRhinestoneValues& v)
{
    std::string text;
    if (!GetText(list, "name", text))
        return true;
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    std::string shape;
    if (!hooks.findStone || hooks.findStone(text, shape) == 0)
        return false;
    v.name = shape;
    return true;
}

// Index of the word in a null-terminated table (exact comparison); -1 when none matches.
inline int FindWord(const char* const* table, const std::string& word)
{
    for (int i = 0; table[i]; ++i)
        if (word == table[i])
            return i;
    return -1;
}

// The word of a value, or "" outside the table of count entries.
inline const char* WordOf(const char* const* table, int count, int64_t value)
{
    return (value >= 0 && value < count) ? table[value] : "";
}

// The same for a table of `count` entries that may hold gaps (null entries).
inline int FindWordIn(const char* const* table, int count, const std::string& word)
{
    for (int i = 0; i < count; ++i)
        if (table[i] && word == table[i])
            return i;
    return -1;
}
inline const char* WordIn(const char* const* table, int count, int64_t index)
{
    return (index >= 0 && index < count && table[index]) ? table[index] : "";
}

// The number attributes of a "glyph" element in written order, with the value each fills.
struct VrimJurnGlyphNumber
{
    const char* name;
    double CDV_VrimJurnGlyphValues::*field;
};
inline const VrimJurnGlyphNumber kVrimJurnGlyphNumbers[] = {
    {"ascent", &CDV_VrimJurnGlyphValues::ascent},
    {"descent", &CDV_VrimJurnGlyphValues::descent},
    {"leading", &CDV_VrimJurnGlyphValues::leading},
    {"left_bearing", &CDV_VrimJurnGlyphValues::leftBearing},
    {"right_bearing", &CDV_VrimJurnGlyphValues::rightBearing},
    {"advance_width", &CDV_VrimJurnGlyphValues::advanceWidth},
    {"font_size", &CDV_VrimJurnGlyphValues::fontSize},
    {"font_tracking", &CDV_VrimJurnGlyphValues::tracking},
    {"font_voffset", &CDV_VrimJurnGlyphValues::verticalOffset},
    {"font_width", &CDV_VrimJurnGlyphValues::widthFactor},
    {"font_rotate", &CDV_VrimJurnGlyphValues::rotate},
    {"font_skew", &CDV_VrimJurnGlyphValues::skew},
    {"em", &CDV_VrimJurnGlyphValues::em},
    {"em_xmin", &CDV_VrimJurnGlyphValues::emXMin},
    {"em_xmax", &CDV_VrimJurnGlyphValues::emXMax},
    {"em_ymin", &CDV_VrimJurnGlyphValues::emYMin},
    {"em_ymax", &CDV_VrimJurnGlyphValues::emYMax},
    {"justx", &CDV_VrimJurnGlyphValues::justX},
    {"justy", &CDV_VrimJurnGlyphValues::justY},
};

// A matrix element in the form of "transform": nine attributes "a" to "i" in row order.
inline void WriteMatrixElement(CDV_XmlWriter& w, const char* name, const double m[9])
{
    static const char* const names[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
    w.WriteString("<").WriteString(name);
    for (int i = 0; i < 9; ++i)
        AttrDouble(w, names[i], m[i]);
    w.WriteString(" />\n");
}

// "a" to "i" into the matrix; missing entries are kept.
inline void ReadMatrixPlain(double m[9], const CDV_XmlNode& node)
{
    static const char* const names[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
    CDV_XmlAttributeList list;
    node.GetAttributes(list);
    for (int i = 0; i < 9; ++i)
        GetDouble(list, names[i], m[i]);
}

inline std::string NameOf(const CDV_XmlNode& node)
{
    std::string name;
    node.GetName(name);
    return name;
}

// Calls visit(name, child) for each child element of the node, in document order.
template <class Visit>
void ForEachChildElement(const CDV_XmlNode& node, Visit&& visit)
{
    CDV_XmlNodeList children;
    node.GetChildren(children);
    CDV_XmlNode child;
    for (int i = 0; children.GetItem(i, child); ++i)
        visit(NameOf(child), child);
}
}  // namespace VrimJurnObj
