// A pen: a named drawing colour of a pen plotter or drawing tool. Objects with a pen stroke own a
// copy of one.
#pragma once

#include <cstdint>

#include "foundation/CDV_Color.h"
#include "foundation/CDV_String.h"

// ---- Added by the pen-set code (CDV_VrimPenSet.cpp) ----
class CDV_XmlNode;
class CDV_XmlWriter;
// ---- end of added block ----

class CDV_VrimPen
{
public:
    // Black, no names, the next pen id, set id 0.
    CDV_VrimPen();
    CDV_VrimPen(const CDV_VrimPen& other);
    CDV_VrimPen& operator=(const CDV_VrimPen& other);
    ~CDV_VrimPen() = default;

    // ---- Added by the pen-set code (implemented in CDV_VrimPenSet.cpp) ----
    // Equal when the colours are equal, the names and set names are equal with case and the pen
    // ids are equal; the set ids are not compared.
    bool operator==(const CDV_VrimPen& other) const;
    bool operator!=(const CDV_VrimPen& other) const { return !(*this == other); }
    void Set(const CDV_Color& color, const char* name);
    void SetName(const char* name);
    // "r", "g", "b" (each reduced to its low byte, a missing one 0) and "name" of a "pen" element.
    void ReadXml(const CDV_XmlNode& node);
    // One empty "pen" element with r, g, b and name, and a line feed.
    void WriteXml(CDV_XmlWriter& writer) const;
    // ---- end of added block ----

    int64_t m_nReserved = 0;
    CDV_Color m_clrPen;  // the pen's colour
    CDV_String m_strName;  // pen name
    CDV_String m_strSetName;  // name of the set the pen belongs to
    int64_t m_nPenId = 0;  // unique within a run (the first pen gets 1); copies keep it
    int64_t m_nSetId = 0;  // id of the owning set
};

// The pen counter: the id the last created pen took.
extern int64_t g_nLastPenId;
