// The Pelliton brand's models of the driver window (USB Driver... in the application menu): its
// registration adds them and its edition's shorter list, with their driver numbers, installers and kernel drivers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brands/BrandDriverModelsTestSupport.h"
#include "brands/pelliton/CDV_VrimPellitonBrand.h"

namespace pelliton_driver_models_test {

TEST(PellitonDriverModels, TheBrandRegistersItsModels)
{
  brandtest::ExpectBrandRegistersDriverModels(&RegisterPellitonBrand,
                                              {{4, "Pelliton", "InstallCH341Driver.app", "ch341"}});
}

// The Pelliton edition (the install descriptor's "pelliton" bundle) lists only the Pelliton and
// the Strandel models once the brand registered; the default edition lists every model.
TEST(PellitonDriverModels, ThePellitonEditionListsThePellitonAndTheStrandel)
{
  ClearDriverModels();
  ASSERT_TRUE(RegisterPellitonBrand());
  RegisterDriverModel({1, "Another", "Another.app", "usb"});
  std::vector<std::string> rows;
  for (const TDV_DriverModelRow& row : BuildDriverModelRows(kVrimPellitonEdition))
    rows.push_back(row.m_Text + " (" + std::to_string(row.m_nKind) + ")");
  EXPECT_EQ(rows, (std::vector<std::string>{"<Choose Model> (0)", "Pelliton (4)", "Strandel (7)"}));
  EXPECT_EQ(BuildDriverModelRows(0).size(), 4u);
  ClearDriverModels();
}

}  // namespace pelliton_driver_models_test
