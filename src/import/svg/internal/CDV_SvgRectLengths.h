// The kind-specific part of a rect element: x, y, width, height, rx and ry, in that order, with
// the axes horizontal, vertical, horizontal, vertical, horizontal, vertical.
#pragma once

#include "import/svg/CDV_SvgAttributes.h"

class CDV_SvgCallbacks;

using CDV_SvgRectLengths = CDV_SvgLength[6];

// Sets the six lengths to the plain number 0 with their axes. Answers 0.
int InitSvgRectLengths(CDV_SvgRectLengths& rect);
// Copies the six lengths unchanged. Answers 0.
int CopySvgRectLengths(CDV_SvgRectLengths& destination, const CDV_SvgRectLengths& source);
// Hands the six lengths, in order, to the consumer's rectangle callback. Answers 0.
int EmitSvgRect(const CDV_SvgRectLengths& rect, CDV_SvgCallbacks& consumer);
