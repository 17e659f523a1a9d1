// The cut-order settings of a document: the order in which a job's paths go to the cutter.
// New documents copy the process-wide defaults, which the application settings keep.
#pragma once

#include <cstdint>

// Preference keys of the defaults.
constexpr const char* kVrimCutSortKeyOrder = "cutsort_sort";
constexpr const char* kVrimCutSortKeyBandInches = "cutsort_min_roll_inch";
constexpr const char* kVrimCutSortKeyKeepCompound = "cusort_keep_cpth";
constexpr const char* kVrimCutSortKeyInnerFirst = "cutsort_inner";
constexpr const char* kVrimCutSortKeyMinimizeRoller = "cutsort_min_roll";
constexpr const char* kVrimCutSortKeyStep = "cutsort_step";

// Order types.
enum : int32_t
{
    kVrimCutOrderClosestToOrigin = 0,
    kVrimCutOrderFarthestFromOrigin = 1,
    kVrimCutOrderBackToFront = 2,
    kVrimCutOrderFrontToBack = 3,
};

struct CDV_VrimCutOrderSettings
{
    int32_t m_nOrderType = kVrimCutOrderClosestToOrigin;
    double m_dBandWidth = 3.0;  // inches
    uint8_t m_bKeepCompoundPaths = 0;
    uint8_t m_bInnerFirst = 1;
    uint8_t m_bMinimizeRoller = 1;
    uint8_t m_bStep = 0;
    uint8_t m_bPerObjectPresets = 0;  // set by whoever builds the jobs; not stored
    uint8_t m_bFurther = 0;  // not stored

    // The stored word of an order type ("co", "fo", "bf", "fb"); "co" for an unknown type.
    static const char* OrderTypeWord(int32_t type);
    // The order type of a stored word; false (type untouched) for an unknown word.
    static bool ParseOrderType(const char* word, int32_t& type);
};

// The defaults that new documents take.
CDV_VrimCutOrderSettings& GetDefaultCutOrderSettings();

// The name the cut dialogs use for the record.
using CutOrderSettings = CDV_VrimCutOrderSettings;
