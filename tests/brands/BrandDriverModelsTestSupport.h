// The check that a brand's registration adds its models to the driver window's list.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "devices/windows/CDV_VrimDeviceWindows.h"

namespace brandtest {

struct DriverModelCase
{
  int kind;
  const char* text;
  const char* installer;
  const char* kernelDriver;
};

// The rows the driver window lists as "text (driver number)".
inline std::vector<std::string> ShownDriverRows()
{
  std::vector<std::string> rows;
  for (const TDV_DriverModelRow& row : BuildDriverModelRows(0))
    rows.push_back(row.m_Text + " (" + std::to_string(row.m_nKind) + ")");
  return rows;
}

// No driver number of the cases has a model before the brand registers; afterwards the window
// lists exactly the cases' models beside the built-in ones, in driver-number order, each with
// its installer and kernel driver. The registered models are forgotten again.
inline void ExpectBrandRegistersDriverModels(bool (*registerBrand)(), std::initializer_list<DriverModelCase> cases)
{
  ClearDriverModels();
  const std::vector<std::string> builtIn = ShownDriverRows();
  for (const DriverModelCase& c : cases)
    EXPECT_EQ(GetKernelDriverName(c.kind), nullptr) << c.text;
  registerBrand();
  std::vector<std::string> added;
  for (const std::string& row : ShownDriverRows())
    if (std::find(builtIn.begin(), builtIn.end(), row) == builtIn.end())
      added.push_back(row);
  std::vector<std::string> expected;
  for (const DriverModelCase& c : cases)
  {
    expected.push_back(std::string(c.text) + " (" + std::to_string(c.kind) + ")");
    const char* installer = GetDriverInstallerName(c.kind);
    const char* kernelDriver = GetKernelDriverName(c.kind);
    EXPECT_EQ(std::string(installer ? installer : "(none)"), c.installer) << c.text;
    EXPECT_EQ(std::string(kernelDriver ? kernelDriver : "(none)"), c.kernelDriver) << c.text;
  }
  EXPECT_EQ(added, expected);
  ClearDriverModels();
}

}  // namespace brandtest
