// How many objects bear each colour: an ordered map, ascending by key, from a colour packed as
// 0xFFBBGGRR (the colour counter's packing; the upper 32 bits stay zero) to its count. Colours
// that pack alike are one entry; alpha plays no part. Every entry counts at least 1.
//
// The colour counter fills one map per page; the project information window merges the page
// maps into one for the whole project.
#pragma once

#include <cstdint>
#include <map>

class CDV_Color;

class ColourCountMap : public std::map<uint64_t, int64_t>
{
public:
    // Packs the colour: a new key gets the count 1, a known one counts up by 1.
    void Add(const CDV_Color& colour);
    // Adds every entry of the other map (in ascending key order) to the entry of the same key,
    // inserting the entries that are new with the other map's count. A null or empty map changes
    // nothing; the other map is not changed.
    void Merge(const ColourCountMap* other);
    // The count of the packed key; 0 when it has no entry.
    int64_t CountOf(uint64_t key) const;
};
