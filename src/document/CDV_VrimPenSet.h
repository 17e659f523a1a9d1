// Pen sets: named sets of pens read from and saved to pen files (".pens", XML), the list of sets
// with its lookups, and the registry that keeps at most one list per owner (null is the global
// list that the workspace fills at start-up from the built-in "Pens" folder and the user's folder).
//
// Pen file:
//   <xml version="1.0" encoding="UTF-8">
//   <pen_set name="Standard" lock="false" >
//   <pen r="0" g="0" b="0" name="Black" />
//   </pen_set>
//
//   </xml>
#pragma once

#include <cstdint>
#include <vector>

#include "document/CDV_VrimPen.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

class CDV_Color;
class CDV_XmlNode;

// Distance of two colours for the pen lookups: |Δred| + |Δgreen| + |Δblue| over the bytes of
// their packed forms.
int64_t PenColorDistance(const CDV_Color& a, const CDV_Color& b);

// The set counter: the id the last created set took (the first set gets 1).
extern int64_t g_nLastPenSetId;

class CDV_VrimPenSet
{
public:
    // No name, no pens, the next set id, unlocked, no file.
    CDV_VrimPenSet();
    // Deletes the pens.
    ~CDV_VrimPenSet();
    CDV_VrimPenSet(const CDV_VrimPenSet&) = delete;
    CDV_VrimPenSet& operator=(const CDV_VrimPenSet&) = delete;

    // Reads every "pen_set" child of the file's top element into this set; the file location is
    // remembered. False when the file cannot be read or parsed.
    bool LoadFile(const CDV_Path& path);
    // "name" and "lock" when present, then every "pen" child as a new pen.
    void ReadXml(const CDV_XmlNode& node);
    // Writes the set to the path (which becomes the set's file), or to the set's file for null.
    // The file is replaced only once it is complete. False when it cannot be written.
    bool SaveFile(const CDV_Path* path);

    // Takes the pen over; its set id and set name become the set's. False for null.
    bool AddPen(CDV_VrimPen* pen);
    void SetName(const char* name);
    // Deletes the pen with that id; false when the set has none.
    bool RemovePen(int64_t penId);
    void ClearPens();
    CDV_VrimPen* GetPen(int64_t index) const;
    int64_t IndexOf(const CDV_VrimPen* pen) const;
    int64_t GetPenCount() const { return static_cast<int64_t>(m_vecPens.size()); }
    // The first pen of that colour whose name is equal with case.
    CDV_VrimPen* FindPen(const CDV_Color& color, const char* name) const;
    // The pen of the nearest colour (ties keep the earlier pen), with its distance; null and
    // 9999999 for an empty set.
    CDV_VrimPen* FindNearestPen(const CDV_Color& color, int64_t* distance) const;
    // True when no pen's name equals the name without regard to case.
    bool IsNameFree(const char* name) const;

    CDV_String m_strName;
    std::vector<CDV_VrimPen*> m_vecPens;  // owned, in file order
    int64_t m_nSetId = 0;
    int32_t m_bLocked = 0;
    CDV_Path m_pathFile;
};

class CDV_VrimPenSetList
{
public:
    // An empty list for the owner key; its folder starts as "vrimpen" in the program's temporary
    // folder.
    explicit CDV_VrimPenSetList(const void* owner);
    // Deletes the sets (and their pens).
    ~CDV_VrimPenSetList();
    CDV_VrimPenSetList(const CDV_VrimPenSetList&) = delete;
    CDV_VrimPenSetList& operator=(const CDV_VrimPenSetList&) = delete;

    // Deletes every set; no default set afterwards.
    void Clear();
    void SetFolder(const CDV_Path& path);
    // Loads every file of the folder whose extension is "pens" in any letter case, in listing
    // order; a set named "Standard" (with case) becomes the default, a later one replacing an
    // earlier one. Files that cannot be read are skipped. Always true.
    bool LoadFolder(const CDV_Path& path);
    // Appends and takes the set over; false for null.
    bool AddSet(CDV_VrimPenSet* set);
    // Deletes the set with that id; afterwards the first remaining set (if any) is the default.
    bool RemoveSet(int64_t setId);
    CDV_VrimPenSet* FindSetById(int64_t setId, int64_t* index) const;
    // The first set named setName (with case) decides: its pen of that colour and name, or null.
    CDV_VrimPen* FindPen(const CDV_Color& color, const char* penName, const char* setName) const;
    // The default set's nearest pen, however far; without one, the nearest pen of all sets.
    CDV_VrimPen* FindNearestPen(const CDV_Color& color, int64_t* distance) const;
    // The default set's first pen, else the first pen of the first set that has one.
    CDV_VrimPen* GetFirstPen() const;
    // Adds a copy of a pen that no set holds to the default set (an "<Other>" set is made when
    // there is no default set); the caller's pen takes the copy's pen id and set id.
    bool AddOtherPen(CDV_VrimPen& pen);

    std::vector<CDV_VrimPenSet*> m_vecSets;  // owned, in load order
    CDV_VrimPenSet* m_pDefaultSet = nullptr;
    const void* m_pOwner = nullptr;
    CDV_Path m_pathFolder;
};

// The registry of pen-set lists, one at most per owner key.
// A new list for the owner, or null when the owner has one.
CDV_VrimPenSetList* CreatePenSetList(const void* owner);
CDV_VrimPenSetList* FindPenSetByOwner(const void* owner);
bool DestroyPenSetList(const void* owner);
void DestroyAllPenSetLists();
