// The text-on-path group (kind 17): an ordinary group meant to hold exactly two children, a text
// in on-path layout and the shape whose outline the text follows. The path member carries the
// geometry; the text is laid out again along it. The link itself lives on the members (the shape
// owns a path object, the text points at it and reads its start offset); the group keeps the two
// together and binds them again when it is read or copied.
#pragma once

#include "document/objects/CDV_VrimObjectGroup.h"

// The display name of a new text-on-path group.
inline constexpr const char* kVrimTextPathGroupName = "<Text Path>";

class CDV_VrimObjectGroupPath : public CDV_VrimObjectGroup
{
public:
    CDV_VrimObjectGroupPath();
    ~CDV_VrimObjectGroupPath() override;

    // ---- Overrides, in the order of the object table ----
    // A copy of the pair: the path member and the text cloned, the text bound to a new path
    // object of the path clone at the same start offset; null when the group is not a
    // text-on-path pair.
    CDV_VrimObject* Clone(int cloneFlags, int attributeFlags) override;
    CDV_VrimObject* NewInstance() override;
    // P = T·N goes to the path member, then to the text (with flag 0x4 the text's own matrix is
    // reset instead: it is laid out anew along the moved path); only with exactly two children.
    // The group's matrices are reset in every case.
    void ApplyMatrix(const double N[9], int flags) override;
    // The children in list order without visibility test or clipping: the text with the
    // caller's flags, any other member as an outline without fill.
    int Draw(CDV_DrawContext* ctx, uint32_t flags, const CDV_Color* fillColor, const CDV_Color* strokeColor) override;
    // The matrix saved by SaveTransformState goes to the children and becomes the group's again.
    void RestoreTransformState() override;
    // The first two children take the group's matrix into their own; the group's becomes the
    // identity.
    void OnTransformDistributed() override;

    // ---- Operation of its own ----
    // Binds the text to the path member's path object (made when missing), sets the start offset
    // (ignored when negative) and lays the glyphs along the path. False when the group is not
    // made of one text and one other object, or the path member cannot serve as a path.
    bool RebindText(double offset);

    // The text of a container of exactly two children (the first of kind 8), else null.
    static CDV_VrimObject* GetTextMember(CDV_VrimObject* container);
    // The other member of a container of exactly two children (the first not of kind 8), else
    // null.
    static CDV_VrimObject* GetPathMember(CDV_VrimObject* container);

    double m_dStartLength = 0.0;  // start offset as read from a project file ("start_length")
};
