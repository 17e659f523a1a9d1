// The generator windows' host in the tests (QR code, bar code, puzzle): what the window places
// and says.
#pragma once

#include <string>
#include <vector>

#include "document/CDV_VrimPage.h"
#include "effects/CDV_VrimPuzzleGeneratorDialog.h"
#include "support/FakeEditingHost.h"

namespace gentest {

// The shared editing fake over a page of its own (which takes the placed objects), with the mat
// size, the units and the error texts of the generator windows.
class FakeHost : public vrimtest::FakeEditingHost, public CDV_VrimGeneratorHost
{
public:
  FakeHost() : vrimtest::FakeEditingHost(nullptr, &m_page) {}
  bool GetOrientedMatSize(double& w, double& h) override
  {
    w = width;
    h = height;
    return true;
  }
  int GetDocumentUnits() override { return units; }
  void ShowErrorText(const char* text) override { errors.emplace_back(text); }

  double width = 12.0;
  double height = 12.0;
  int units = 0;
  std::vector<std::string> errors;
  CDV_VrimPage m_page{nullptr};
};

}  // namespace gentest
