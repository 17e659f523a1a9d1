// The Creation PCut, Plotter Generic, Polaris, Strandel, Rabbit, Ramtin and Morvik families.
#pragma once

#include <memory>

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_PCut : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_PCut();
};

// The HP-GL and DMPL generic plotters. The display name member is the localised family name,
// while the preferences file keeps the base-language name so that a change of the interface
// language keeps the family's settings; lists show "Plotter Generic". The model list reads
// "HPGL" and "DMPL", and these are the names the model is saved and chosen by.
class CDV_VrimCutter_PlotterGeneric : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_PlotterGeneric();

    void FillModelDropList(CDV_ControlDropList* list) override;
    // Exactly "HPGL" (0) or "DMPL" (1); any other name changes nothing and answers false.
    bool SelectSubModelByName(const char* name) override;
    // The model list's entry of the current index ("HPGL" for any index but 1).
    void GetModelName(CDV_String& out) override;
};

class CDV_VrimCutter_Polaris : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Polaris();
};

class CDV_VrimCutter_Strandel : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Strandel();
};

class CDV_VrimCutter_Rabbit : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Rabbit();
};

// Three machine sizes ("UK360", "UK720", "UK1350") on one record; the chosen index reaches the
// device. The record has no mark set of its own: the family keeps a standard one.
class CDV_VrimCutter_Ramtin : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Ramtin();
    ~CDV_VrimCutter_Ramtin() override;

    void FillModelDropList(CDV_ControlDropList* list) override;
    // Exactly one of the three names (index 0 to 2); any other name answers false.
    bool SelectSubModelByName(const char* name) override;
    // The size's name for indexes 0 to 2, so that the per-cutter file chooses it again; empty
    // for any other index.
    void GetModelName(CDV_String& out) override;
    CDV_VrimRegMarksBase* GetRegMarks() override;

private:
    std::unique_ptr<CDV_VrimRegMarksBase> m_pMarks;
};

class CDV_VrimCutter_Morvik : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Morvik();
};
