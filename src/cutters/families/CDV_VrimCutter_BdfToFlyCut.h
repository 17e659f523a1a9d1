// The families from BDF to FlyCut that are values only: each answers its row (code, names,
// device class, corner, mat logo, ranges) and its records in the order of its model list.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

#define VRIM_ROW_FAMILY(Name)          \
    class Name : public CDV_VrimTableCutter \
    {                                  \
    public:                            \
        Name();                        \
    };

VRIM_ROW_FAMILY(CDV_VrimCutter_Bdf)
VRIM_ROW_FAMILY(CDV_VrimCutter_Blacksail)
VRIM_ROW_FAMILY(CDV_VrimCutter_Boyi)
VRIM_ROW_FAMILY(CDV_VrimCutter_Bridge)
VRIM_ROW_FAMILY(CDV_VrimCutter_Calortrans)
VRIM_ROW_FAMILY(CDV_VrimCutter_CutOk)
VRIM_ROW_FAMILY(CDV_VrimCutter_Cuyi)
VRIM_ROW_FAMILY(CDV_VrimCutter_Dgi)
VRIM_ROW_FAMILY(CDV_VrimCutter_Dika)
VRIM_ROW_FAMILY(CDV_VrimCutter_Dragon)
VRIM_ROW_FAMILY(CDV_VrimCutter_EastSign)
VRIM_ROW_FAMILY(CDV_VrimCutter_ECut)
VRIM_ROW_FAMILY(CDV_VrimCutter_FlyCut)

#undef VRIM_ROW_FAMILY
