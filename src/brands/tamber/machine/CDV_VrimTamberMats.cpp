/*
 * Registers the colours and text insets of two mat logos, which differ just in their label.
 */
#include "brands/tamber/internal/CDV_VrimTamberMats.h"

SDV_BrandMat TamberVantorMat(const char* label)
{
  SDV_BrandMat mat{label,    0x9EBBE7, 0x4068A3, 0xE1E1E1, 0xA4A4A4, 0x4068A3, 0x4068A3, 0x000000, kMarksTwoInchArrows,
                   0x4068A3, 0xFFF8DB, 0xF2F5F1};
  mat.bodyRadius = 45.0;
  mat.textInsetX = 15;
  mat.textInsetY = 4;
  return mat;
}

bool RegisterTamberMats()
{
  static const SDV_BrandMat vantor = TamberVantorMat("Tamber vantor");
  static const SDV_BrandMat vantor2 = TamberVantorMat("Tamber vantor 2");
  const bool first = RegisterMatBrandColours(kVrimTamberVantorMatLogo, vantor);
  // The second registration stands left of && so that it runs even when the first one failed.
  return RegisterMatBrandColours(kVrimTamberVantor2MatLogo, vantor2) && first;
}
