// The KNK machines: the KNK family of six models, whose speed is shown in millimetres per second
// (the "MaxxAir" with a scale of its own, the "Zing" models as the plain level), the KNK Force
// with its one record outside the model list, and the KNK Zing Orbit.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Knk : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Knk();

    // "Groove-E", "Maxx", "XL" 1..19, "MaxxAir" 1..168, "Zing" 1..20, "Zing Air" 1..38; any
    // other index 1..19.
    void GetSpeedRange(int64_t& min, int64_t& max) override;
    // 1..160 for the "Zing" models, else 1..255.
    void GetForceRange(int64_t& min, int64_t& max) override;
    // "MaxxAir": v below 10, else 5v - 40; the others 50v.
    int64_t SpeedToDevice(int64_t value) override;
    // "MaxxAir": v below 10, else v / 5 + 8; the others v / 50.
    int64_t SpeedFromDevice(int64_t value) override;
    // The "Zing" models: the level itself; the others: the device speed with "mm/s".
    void FormatSpeed(int64_t value, CDV_String& out) override;

private:
    bool IsMaxxAir() const { return m_nSubModelIndex == 2; }
    bool IsZing() const { return m_nSubModelIndex == 4 || m_nSubModelIndex == 5; }
};

// The KNK Force keeps its one record without a name in the model list: its model name is empty,
// the list shows "Force" and selecting changes nothing.
class CDV_VrimCutter_KnkForce : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_KnkForce();

    void FillModelDropList(CDV_ControlDropList* list) override;
    void SetSubModelIndex(int64_t) override {}
    bool SelectSubModelByName(const char*) override { return true; }
    // Mat not rotated: (y, W x uiy - x); rotated: (H x uix - x, W x uiy - y).
    void FlipOrigin(double& x, double& y) override;
};

class CDV_VrimCutter_KnkOrbit : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_KnkOrbit();
};

// Registers the three families with the catalogue (their constructors) and their traits records
// under codes 64, 65 and 66; false when a code already holds another record.
bool RegisterKnkCatalogue();
