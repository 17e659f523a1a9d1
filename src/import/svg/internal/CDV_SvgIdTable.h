// The ids of one parsed document: one entry per distinct id (the document's one copy of the id
// and the element it finds), in blocks that never move, found through a flat open-addressing
// index. Drawings carry an id on nearly every element: a node-based map scattered its nodes
// through the heap among the elements, and its lookups, growth and release cost a fifth of the
// whole import.
#pragma once

#include "import/svg/CDV_SvgElement.h"

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

class SvgIdTable
{
public:
    // The entry of the id, null when the id was never met.
    CDV_SvgIdEntry* Find(std::string_view id) const;
    // The entry of the id, made (finding no element) at its first use.
    CDV_SvgIdEntry* Intern(std::string_view id);
    size_t size() const { return m_entries.size(); }

private:
    struct Slot
    {
        uint32_t hash = 0;
        uint32_t entry = 0;  // index + 1 into m_entries; 0 for an empty slot
    };
    static uint32_t Hash(std::string_view id);
    // The slot holding the id, or the empty slot where it belongs.
    size_t Probe(std::string_view id, uint32_t hash) const;
    void Grow();

    std::deque<CDV_SvgIdEntry> m_entries;
    std::vector<Slot> m_slots;
};
