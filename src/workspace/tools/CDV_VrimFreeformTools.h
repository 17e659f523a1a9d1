// Start-up of the hand, knife, eyedropper, replace-colour, star, spiral, freehand, eraser and
// brush tools: their tool classes, and the replace-colour tool's link to the replace-colour
// section of its main window's footer.
#pragma once

void RegisterFreeformTools();
