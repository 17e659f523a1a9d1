// The registration of the traits records each family file fills (`InstallCutterFamilyTraits` calls
// them all). A family file declares its function here and registers its codes' records in it.
#pragma once

#include "cutters/CDV_VrimFamilyTraits.h"

void Register2StampFamilyTraits();
void RegisterAmCoZaFamilyTraits();
void RegisterAnaGraphFamilyTraits();
void RegisterApdFamilyTraits();
void RegisterArcSignFamilyTraits();
void RegisterArtCreationFamilyTraits();
void RegisterArtSignFamilyTraits();
void RegisterArthurFamilyTraits();
void RegisterAsc365FamilyTraits();
void RegisterBdfToFlyCutFamilyTraits();
void RegisterBrenFamilyTraits();
void RegisterCopamFamilyTraits();
void RegisterFocusBindingFamilyTraits();
void RegisterGalaxyToKingCutFamilyTraits();
void RegisterGaldorFamilyTraits();
void RegisterGerberFamilyTraits();
void RegisterGraphtecFamilyTraits();
void RegisterHoustonInstrumentFamilyTraits();
void RegisterIrvaniFamilyTraits();
void RegisterJanomeFamilyTraits();
void RegisterLikCutFamilyTraits();
void RegisterLiyuFamilyTraits();
void RegisterMoMoFamilyTraits();
void RegisterPCutToMorvikFamilyTraits();
void RegisterRefineToUKCutterFamilyTraits();
void RegisterSagaFamilyTraits();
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
