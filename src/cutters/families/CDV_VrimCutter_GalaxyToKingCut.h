// The families from Galaxy to KingCut whose rows say everything about them: Galaxy, Goldcut,
// HighLight, HP, Ioline, JiaChen, Jinka, Kasa and KingCut.
//
// Goldcut, Ioline, Jinka, Kasa and KingCut build a record of the brand first that no list shows
// and that answers every index past their models. HP builds "Latex 54 Plus" before "Latex 54
// Basic", yet lists "Latex 54 Basic" first and answers it for any index outside its three models.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Galaxy : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Galaxy();
};

class CDV_VrimCutter_Goldcut : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Goldcut();
};

class CDV_VrimCutter_HighLight : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_HighLight();
};

class CDV_VrimCutter_Hp : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Hp();
};

class CDV_VrimCutter_Ioline : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Ioline();
};

class CDV_VrimCutter_JiaChen : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_JiaChen();
};

class CDV_VrimCutter_Jinka : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Jinka();
};

class CDV_VrimCutter_Kasa : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Kasa();
};

class CDV_VrimCutter_KingCut : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_KingCut();
};
