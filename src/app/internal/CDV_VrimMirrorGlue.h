// The symmetrical mirror's centre line comes from the weeding box: the stretches of a weed line
// that lie inside the outline.
#pragma once

class CDV_VrimObject;
class CDV_VrimObjectShape;

// The stretches of the line (horizontal at y, else vertical at x; inches) inside the outline's
// shapes, as a new shape; null when there are none.
CDV_VrimObjectShape* BuildWeedBoxCenterLine(CDV_VrimObject* outline, bool horizontal, double position);
// Installs BuildWeedBoxCenterLine as the mirror's centre-line builder.
void InstallMirrorCenterLine();
