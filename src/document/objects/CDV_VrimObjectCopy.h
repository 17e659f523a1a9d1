// Flag bits of object copying: the attribute groups of CDV_VrimObject::CopyAttributesTo and the
// options of CDV_VrimObject::Clone.
#pragma once

// Attribute groups (any combination).
enum : int
{
    kVrimCopyStroke = 0x1,  // type, colour, pen, width, opacity, cap, join, miter, custom stroke
    kVrimCopyFill = 0x2,  // type, colour, gradient, opacity, pattern-fill object
    kVrimCopyRhinestone = 0x4,
    kVrimCopyLattice = 0x8,
    kVrimCopyNames = 0x10,  // source name, then display name
    kVrimCopyShadow = 0x20,  // shadow size and type
    kVrimCopyStyle = 0x40,  // normal, shadow, blackout ...
    kVrimCopyState = 0x100,  // visible, locked, layer colour (and a container's expanded flag)
    kVrimCopyLineFill = 0x400,
    kVrimCopyPierce = 0x800,
    kVrimCopyPreset = 0x1000,  // cut material preset
    kVrimCopyDataSource = 0x2000,
};

// Clone options.
enum : int
{
    kVrimCloneGeometry = 0x1,  // paths, transform and cached rectangles
    kVrimCloneKeepId = 0x2,
};
