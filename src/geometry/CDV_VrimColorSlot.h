// A colour that nearly every record leaves at one default, an opaque RGB colour given as a
// packed 0x00BBGGRR value (see CDV_Color::SetFromRgbValue); storage only for other colours.
#pragma once

#include <cstdint>

#include "foundation/CDV_Color.h"
#include "geometry/internal/CDV_VrimValueSlot.h"

template <uint32_t Rgb>
struct CDV_VrimColorDefault
{
    static const CDV_Color& Value()
    {
        static const CDV_Color color = [] {
            CDV_Color made;
            made.SetFromRgbValue(Rgb);
            return made;
        }();
        return color;
    }
    // Every component, alpha and model equal (the colour's own comparison skips the components
    // of the other model).
    static bool IsDefault(const CDV_Color& c)
    {
        const CDV_Color& d = Value();
        return c.fRed == d.fRed && c.fGreen == d.fGreen && c.fBlue == d.fBlue && c.fCyan == d.fCyan &&
               c.fMagenta == d.fMagenta && c.fYellow == d.fYellow && c.fBlack == d.fBlack &&
               c.fAlpha == d.fAlpha && c.nColorMode == d.nColorMode;
    }
};

template <uint32_t Rgb>
using CDV_VrimColorSlot = CDV_VrimValueSlot<CDV_Color, CDV_VrimColorDefault<Rgb>>;
