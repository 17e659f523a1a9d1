// The stone count table: stones per colour (packed 0xFFBBGGRR, as CDV_Color::ToARGB gives it)
// and per stone diameter in millimetres, both ordered ascending.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class CDV_Color;

using CDV_VrimStoneCountTable = std::map<uint32_t, std::map<double, int64_t>>;

// Adds count stones of the colour and diameter (an entry is made also for a count of 0).
void AddStoneCount(CDV_VrimStoneCountTable& table, const CDV_Color& colour, double diameterMm, int64_t count);
void AddStoneCount(CDV_VrimStoneCountTable& table, uint32_t colourKey, double diameterMm, int64_t count);
// Adds every entry of from into into (counts of equal colour and diameter are summed).
void MergeStoneCounts(CDV_VrimStoneCountTable& into, const CDV_VrimStoneCountTable& from);
int64_t TotalStoneCount(const CDV_VrimStoneCountTable& table);
// "FF 00 00": red, green and blue bytes of a colour key (alpha left out).
std::string StoneColourText(uint32_t colourKey);
// "3.20 mm".
std::string StoneDiameterText(double diameterMm);
