// Small helpers shared by the version-6 object element files.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "foundation/CDV_String.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"

namespace VrimJurnObj
{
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

inline bool GetBool(const CDV_XmlAttributeList& list, const char* name, bool& out)
{
    CDV_XmlNode node;
    if (!list.GetAttribute(name, node))
        return false;
    out = node.GetBoolValue(false);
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

inline std::string NameOf(const CDV_XmlNode& node)
{
    CDV_String s;
    if (!node.GetName(s))
        return std::string();
    return std::string(s.GetBuffer() ? s.GetBuffer() : "");
}
}  // namespace VrimJurnObj
