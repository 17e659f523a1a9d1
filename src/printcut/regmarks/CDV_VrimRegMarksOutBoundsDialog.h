// The warning shown before printing when the registration marks do not fit the paper: OK
// prints anyway, Cancel prints nothing. Its window comes from the layout named like the
// controller class.
#pragma once

#include <cstdint>

#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

inline constexpr const char* kDV_RegMarksOutBoundsControllerClass = "CDVNS_VrimWarnRegMarksOutBoundsWindowController";
constexpr int64_t kDV_RegMarksOutBoundsDialogId = 2940;

class CDV_VrimRegMarksOutBoundsDialog : public CDV_Dialog
{
public:
    // Ends the dialog with "ok  " (print) or "not!" (do not print); other commands are ignored.
    int64_t OnCommand(int64_t id, int64_t* result) override;
};

// Declares the controller class as a window controller served by its layout; whether the
// declaration was made.
bool DeclareRegMarksOutBoundsWindowController();

// Shows the warning modally (over the parent window, may be null); true when the user chose to
// print anyway.
bool ConfirmPrintWithMarksOutOfBounds(void* parent);
