// The confirmation window shown before a connection test ("CDVNS_VrimTestConnectionWindowController",
// dialog id 2938): it ends with OK (the caller then runs the test) or with cancel (no test).
#pragma once

#include <cstdint>

#include "ui/CDV_Dialog.h"

class CDV_VrimTestConnectionDialog : public CDV_Dialog
{
public:
  CDV_VrimTestConnectionDialog() = default;
  // OK ends with OK, cancel with "not!".
  int64_t OnCommand(int64_t id, int64_t* result) override { return HandleOkCancel(id); }
};
