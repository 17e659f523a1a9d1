// What the pen colour window asks of the program, answered with the program's own windows: names
// through the rename window (checked by the pen window before it closes), colours through the
// colour picker, questions through a two-button message box, deleted set files into the trash.
#pragma once

#include <cstdint>
#include <string>

#include "effects/CDV_VrimPenColorDialog.h"
#include "foundation/CDV_String.h"

class CDV_VrimPenColorWindowServices : public CDV_VrimPenColorServices
{
public:
    // Runs the rename window over the pen window with the title, the prompt and the starting
    // name; the mode travels as the request's argument to the name check.
    bool AskName(CDV_VrimPenColorDialog& dialog, int titleId, int promptId, int mode, std::string& name) override;
    // Runs the colour picker starting at the colour; after OK the colour is the one picked.
    bool PickColor(CDV_Color& color) override;
    // OK and Cancel, warning look; true on OK.
    bool Confirm(int titleId, const std::string& message) override;

    // The rename window's check: the pen window (the context) judges the name in the mode (the
    // argument); a refusal shows its text under the title 10000 over the owner window.
    static bool ValidatePenName(const CDV_String& name, int64_t mode, void* ownerWindow, void* context);
};

// The services the workspace hands to every pen colour window it makes.
CDV_VrimPenColorServices* GetPenColorWindowServices();

// Offers the program's pen sets (the list without an owner) on the colour picker's swatch pane.
void InstallColorPickerPenSets();
