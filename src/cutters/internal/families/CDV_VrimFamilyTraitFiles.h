// The registration of the traits records each family file fills (`InstallCutterFamilyTraits` calls
// them all). A family file declares its function here and registers its codes' records in it.
#pragma once

#include "cutters/CDV_VrimFamilyTraits.h"

void Register2StampFamilyTraits();
void RegisterAnaGraphFamilyTraits();
void RegisterApdFamilyTraits();
void RegisterArcSignFamilyTraits();
void RegisterArtCreationFamilyTraits();
void RegisterArtSignFamilyTraits();
void RegisterArthurFamilyTraits();
void RegisterAsc365FamilyTraits();
void RegisterBdfToFlyCutFamilyTraits();
void RegisterBrenFamilyTraits();
void RegisterFocusBindingFamilyTraits();
void RegisterGalaxyToKingCutFamilyTraits();
void RegisterGerberFamilyTraits();
void RegisterGraphtecFamilyTraits();
void RegisterHoustonInstrumentFamilyTraits();
void RegisterIrvaniFamilyTraits();
void RegisterJanomeFamilyTraits();
void RegisterLiyuFamilyTraits();
void RegisterMoMoFamilyTraits();
void RegisterPCutToMorvikFamilyTraits();
void RegisterRefineToUKCutterFamilyTraits();
void RegisterSecaboSeikiFamilyTraits();
void RegisterSskFamilyTraits();
void RegisterStmRoboticsFamilyTraits();
void RegisterTransmaxFamilyTraits();
void RegisterUncarriedFamilyTraits();
void RegisterVicSignFamilyTraits();
void RegisterVinylExpressFamilyTraits();
void RegisterVinylSystemsFamilyTraits();
void RegisterWorkhorseFamilyTraits();
void RegisterXyronFamilyTraits();
void RegisterYingHeFamilyTraits();
void RegisterYowFamilyTraits();
