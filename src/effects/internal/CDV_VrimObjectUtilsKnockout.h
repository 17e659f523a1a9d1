// Knockout: the front-most object is cut out of the objects behind it, with an optional gap, so
// that the parts can be cut from different materials and laid together.
#pragma once

#include "effects/CDV_VrimObjectUtilsBase.h"

struct CDV_VrimKnockoutSettings
{
    // Inches: above 0 widens the hole cut into the objects behind, below 0 shrinks the front
    // piece, 0 cuts edge to edge.
    double m_dGap = 0.0;
};

class CDV_VrimObjectUtilsKnockout : public CDV_VrimObjectUtilsBase
{
public:
    CDV_VrimObjectUtilsKnockout() = default;
    ~CDV_VrimObjectUtilsKnockout() override;

    // A new folder "<Knockout>" (no parent; the inputs are not changed) holding a group "Back"
    // for each object behind the front one and a group "Front"; null with fewer than two
    // inputs. Sorts m_Inputs back to front.
    CDV_VrimObject* Knockout(const CDV_VrimKnockoutSettings& settings);
};

constexpr const char* kKnockoutFolderName = "<Knockout>";
constexpr const char* kKnockoutBackName = "Back";
constexpr const char* kKnockoutFrontName = "Front";
