// The cartridge data block of the oldest project files ("duvuvi_data"): the mat of a
// cartridge-based cutter (12 x 6, 12 x 12 or 24 x 12 inches), its cut area and the groups of
// cartridge objects it holds. Reading the block also publishes the cut area to the cartridge
// object model, which uses it when it places objects for the cutter.
#pragma once

#include <cstdint>
#include <vector>

class CDV_DuvuviObject;
class CDV_XmlNode;

// Makes an empty cartridge group that reads a "group_data" element (ReadXml) and adds its
// document objects to a container (ExportToDocument). The library that has the cartridge group
// class installs it; without one no group is read.
using FDV_DuvuviGroupMaker = CDV_DuvuviObject* (*)();
void SetDuvuviGroupMaker(FDV_DuvuviGroupMaker maker);
FDV_DuvuviGroupMaker GetDuvuviGroupMaker();

class CDV_DuvuviMatData
{
public:
    CDV_DuvuviMatData();
    ~CDV_DuvuviMatData();
    CDV_DuvuviMatData(const CDV_DuvuviMatData&) = delete;
    CDV_DuvuviMatData& operator=(const CDV_DuvuviMatData&) = delete;

    // A 12 x 6 mat, its cut area published, no groups and no objects.
    void Reset();
    // Only 12 x 6, 12 x 12 and 24 x 12 are taken; the same mat again changes nothing.
    void SetMatSize(int64_t width, int64_t height);
    // Stores the point kept inside the cut area.
    void ClampInsertionPoint(double x, double y);
    // Fills the record from a "duvuvi_data" element; always true.
    bool Read(const CDV_XmlNode& node);

    int64_t m_nMatWidth = 12;
    int64_t m_nMatHeight = 6;
    double m_dInsertX = 0.286;
    double m_dInsertY = 0.25;
    double m_dLeftLimit = 0.286;
    double m_dRightLimit = 11.714;
    double m_dTopLimit = 0.25;
    double m_dBottomLimit = 4.75;
    std::vector<CDV_DuvuviObject*> m_vecGroups;        // owned, in file order
    std::vector<CDV_DuvuviObject*> m_vecOwnedObjects;  // owned working objects
    CDV_DuvuviObject* m_pExtraObject = nullptr;        // owned
    CDV_DuvuviObject* m_pCurrentObject = nullptr;      // not owned

private:
    void PublishCutArea();
    void ComputeLimits();
};
