// The laser-offset editors of the Tamber Vantor generations: lx and ly within -2000..2000
// device units, stored in the settings and in the devices' laser offset; Set defaults shows the
// model's default offset.
#pragma once

#include <cstdint>

#include "brands/terrak/windows/CDV_VrimTerrakAutoMarkCalibrateEditDialog.h"

class CDV_VrimTamberVantor1CalibrateEditDialog : public CDV_VrimTerrakAutoMarkCalibrateEditDialog
{
public:
  using CDV_VrimTerrakAutoMarkCalibrateEditDialog::CDV_VrimTerrakAutoMarkCalibrateEditDialog;
  // "intro_gazelle.html" for company 38, else "intro.html", in "Hints/vantor/CalibrateEdit".
  void ShowHint() override;
  void StoreValues(int64_t x, int64_t y) override;
  void OnDefaults() override;

protected:
  int64_t GetRange() const override;
};

class CDV_VrimTamberVantor2CalibrateEditDialog : public CDV_VrimTamberVantor1CalibrateEditDialog
{
public:
  using CDV_VrimTamberVantor1CalibrateEditDialog::CDV_VrimTamberVantor1CalibrateEditDialog;
  void ShowHint() override;
};
