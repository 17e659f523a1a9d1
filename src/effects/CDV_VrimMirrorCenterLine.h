// The symmetrical mirror's optional centre line: the stretches of the axis that lie inside a
// result outline. The weeding box computes exactly that for a weed line, and it sits above this
// library, so the application installs a builder here at start-up.
#pragma once

class CDV_VrimObject;
class CDV_VrimObjectShape;

// A new shape holding the stretches of a line inside the object's outlines (horizontal at y =
// `position` inches, else vertical at x = `position` inches); null when there are none.
using TDV_VrimMirrorCenterLineBuilder = CDV_VrimObjectShape* (*)(CDV_VrimObject* outline, bool horizontal,
                                                                  double position);

// Installs the builder (null removes it); without one no centre line is made.
void SetVrimMirrorCenterLineBuilder(TDV_VrimMirrorCenterLineBuilder builder);
TDV_VrimMirrorCenterLineBuilder GetVrimMirrorCenterLineBuilder();
