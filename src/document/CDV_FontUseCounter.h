// How many text objects use each font name: the document's used-font list, the font counter of
// the object utilities and the fonts page of the project information window keep one.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class CDV_String;

// Font name (bytes, plain byte order) -> number of uses.
using CDV_FontUseMap = std::map<std::string, int64_t>;

class CDV_FontUseCounter
{
public:
    CDV_FontUseCounter() { Init(); }

    // Empty map, changed flag cleared.
    void Init();
    // Empties the map; sets the changed flag when it held any name.
    void Clear();
    // One more use of the font named by the record's name field (null: -1, nothing changed).
    // A new name enters with 1 and sets the changed flag. Answers the new count.
    int64_t AddFont(const CDV_String* fontName);
    // One use less. Null or an unknown name: -1, nothing changed. A count of 1 or less erases
    // the name, sets the changed flag and answers 0; otherwise the new count.
    int64_t RemoveFont(const CDV_String* fontName);

    // Reads and clears the changed flag in one step (for the owner).
    bool TakeChanged();

    CDV_FontUseMap m_Counts;
    uint8_t m_bChanged = 0;  // set when a name enters or leaves; cleared only by the owner
};

// Adds every count of the counter to the target's count of that name (absent names enter with
// 0 first). A null counter adds nothing.
void MergeFontCounts(CDV_FontUseMap& target, const CDV_FontUseCounter* counter);
