/*
 * Supplies the SetDefaults values and the line and preset extras for models with a paper preset
 * list.
 */
#include "cutters/models/CDV_VrimPaperPresetRecords.h"

namespace {

TDV_VrimModelExtras PaperPresetExtras(bool penIsDraw)
{
  TDV_VrimModelExtras extras;
  // In the first row true marks the manager's default; in the pen row false, true means not the
  // default but with a pen holder, whichever type penIsDraw selects.
  extras.presets = {
      {"Copy Paper", 2, 2, 0, true},
      {"Construction Paper", 2, 4},
      {"Cardstock", 1, 5},
      {"Vellum", 2, 3},
      {"Vinyl", 2, 2},
      {"Pen", 2, 2, penIsDraw ? 1 : 0, false, true},
  };
  extras.dataAndStopBitsOnly = true;
  extras.readTimeout = 500;
  extras.writeTimeout = 0;
  extras.further3 = 500;
  return extras;
}

}  // namespace

TDV_VrimHpglDefaults VrimPaperPresetDefaults()
{
  TDV_VrimHpglDefaults d;
  d.laserX = 750, d.laserY = 500;
  d.units = 1000;
  d.kinds = kVrimConnUsb | kVrimConnPrinter;
  // The packed word is not written whole: the extras set its data and stop bits.
  d.format = -1;
  d.flow = 0;
  return d;
}

const TDV_VrimModelExtras& VrimPaperPresetExtras(bool penIsDraw)
{
  // Both variants are built on the first call and live until the program ends, which matters
  // because TDV_VrimListedModel keeps only a pointer to its extras.
  static const TDV_VrimModelExtras cutPen = PaperPresetExtras(false);
  static const TDV_VrimModelExtras drawPen = PaperPresetExtras(true);
  return penIsDraw ? drawPen : cutPen;
}
