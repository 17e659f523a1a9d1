// The mark-set classes that the KNK Force to Pazzles records ask the registry for.
#pragma once

#include <string>
#include <vector>

namespace cuttertest {

// Being inline, the function can be included by several test sources that then share one list. The
// reference stays valid after the call because the list is static.
inline const std::vector<std::string>& KnkToPazzlesMarkClasses()
{
    // Built on the first call. The names are plain strings, so a misspelt one still compiles.
    static const std::vector<std::string> classes = {
        "CDV_VrimRegMarks",
        "CDV_VrimRegMarksKnkForce",
        "CDV_VrimRegMarks_AutoScanKnkForce",
        "CDV_VrimRegMarks_KnkOrbit",
        "CDV_VrimRegMarks_AutoScanZumbra",
        "CDV_VrimRegMarks_AutoScanZumbra4",
        "CDV_VrimRegMarks_AutoScanZumbraiDrell",
        "CDV_VrimRegMarksSkyCut",
        "CDV_VrimRegMarks_AutoScanLumaTip3",
        "CDV_VrimRegMarks_Tessun",
        "CDV_VrimRegMarks_AutoScanMimaki",
        "CDV_VrimRegMarks_AutoScanMutoh",
        "CDV_VrimRegMarks_AutoScanPazzles",
        "CDV_VrimRegMarks_AutoScanVzk",
        "CDV_VrimRegMarks_AutoScanVzk2",
    };
    return classes;
}

}  // namespace cuttertest
