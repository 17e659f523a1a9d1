// The Vinyl Express "Panther": a Vzk machine sold under the Vinyl Express name. The family is the
// Vzk family with its model list reduced to one record "Panther" (a Karvex II record), fixed at
// the Vzk index 11 ("Karvex II") whose limits, texts and model number it uses. Any name chosen
// sets index 11 again; an index set directly is kept and then chooses the Vzk limits of that
// index, while the record cut and edited stays "Panther".
#pragma once

#include <memory>

#include "brands/vzk/internal/CDV_VrimCutter_Vzk.h"

class CDV_VrimCutter_VinylExpressPanther : public CDV_VrimCutter_Vzk
{
public:
    CDV_VrimCutter_VinylExpressPanther();
    ~CDV_VrimCutter_VinylExpressPanther() override;

    CDV_VrimCutterSettings* GetCurrentSettings() override;
    bool SelectSubModelByName(const char* name) override;
    int GetMatLogoKind() override { return 107; }

private:
    std::unique_ptr<CDV_VrimCutterSettings> m_pPanther;
};
