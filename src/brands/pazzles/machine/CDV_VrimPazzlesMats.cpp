/*
 * Registers one set of colours for each of the two mat logos and reports whether both were
 * accepted.
 */
#include "brands/pazzles/internal/CDV_VrimPazzlesMats.h"

#include "cutters/CDV_VrimMatBrands.h"

bool RegisterPazzlesMats()
{
  static const SDV_BrandMat pazzles{"Pazzles", 0xE6E6E6, 0x99CFDB, 0x99CFDB,          0xB4B4B4,
                                    0x99CFDB,  0x99CFDB, 0x99CFDB, kMarksSmallArrows, 0x99CFDB};
  static const SDV_BrandMat vue{"Pazzles Vue", 0xE6E6E6, 0x99CFDB, 0x99CFDB,          0xB4B4B4,
                                0x99CFDB,      0x99CFDB, 0x99CFDB, kMarksSmallArrows, 0x99CFDB};
  const bool first = RegisterMatBrandColours(kVrimPazzlesMatLogo, pazzles);
  // The call stands before && so that the Vue's colours are registered even when the first call
  // returned false.
  return RegisterMatBrandColours(kVrimPazzlesVueMatLogo, vue) && first;
}
