// The monogram generator.

#include "text/CDV_VrimMonogram.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectCopy.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/CDV_VrimObjectGroupText.h"
#include "text/internal/CDV_VrimObjectGroupTextVertical.h"
#include "text/CDV_VrimTextServices.h"

namespace {

// Two scales meet in this code: the four-number boxes (minimum x, minimum y, maximum x, maximum y)
// are in design units, while sizes and positions set on objects are in inches. A box from 96 to
// 288 is therefore 2 inches wide and starts at 1.
constexpr double kMonogramUnitsPerInch = 96.0;
// Start value of the running minimums, meant to lie above real letter sizes so that the first
// fitted letter replaces it.
constexpr double kNoSize = 9999999.0;

// One single-letter placeholder code: the letter it takes, its class and its alignments.
struct TDV_LetterCode
{
    const char* code;
    // Zero-based index into the settings' letters, so "L3" reads entry 2.
    int letter;
    // Chooses the counter the letter raises: true for the width-matched letters, false for the
    // height-matched ones.
    bool widthMatched;
    // Both alignments use 0 for the box's minimum edge, 1 for centred and 2 for its maximum edge,
    // as FitMonogramLetter reads them. "L1L" with 2 and 1 thus ends at the maximum x and is
    // centred in y.
    int horizontal;
    int vertical;
};

constexpr TDV_LetterCode kLetterCodes[] = {
    {"L1", 0, false, 1, 1}, {"L1L", 0, false, 2, 1}, {"L1T", 0, true, 1, 2}, {"L2", 1, false, 1, 1},
    {"L2R", 1, false, 0, 1}, {"L2B", 1, true, 1, 0}, {"L3", 2, false, 1, 1}, {"L4", 3, false, 1, 1},
};

// One letter-group code: how many letters, vertical or not, a larger middle letter or not.
struct TDV_GroupCode
{
    const char* code;
    int letters;
    bool vertical;
    bool bigMiddle;
};

constexpr TDV_GroupCode kGroupCodes[] = {
    {"LG2", 2, false, false}, {"LG2V", 2, true, false}, {"LG3", 3, false, false}, {"LG3V", 3, true, false},
    {"LG3M", 3, false, true}, {"LG4", 4, false, false}, {"LG4V", 4, true, false},
};

// The whole name has to match, including case, so "L1T" is not taken for "L1". A null object
// matches nothing.
bool IsNamed(const CDV_VrimObject* object, const char* name)
{
    return object && std::strcmp(object->m_strName.GetBuffer(), name) == 0;
}

const TDV_LetterCode* FindLetterCode(const CDV_VrimObject* object)
{
    for (const TDV_LetterCode& code : kLetterCodes)
        if (IsNamed(object, code.code))
            return &code;
    return nullptr;
}

const TDV_GroupCode* FindGroupCode(const CDV_VrimObject* object)
{
    for (const TDV_GroupCode& code : kGroupCodes)
        if (IsNamed(object, code.code))
            return &code;
    return nullptr;
}

void BoxOf(CDV_VrimObject* object, double box[4])
{
    const CDV_Box2d& b = object->GetBounds();
    box[0] = b.minX;
    box[1] = b.minY;
    box[2] = b.maxX;
    box[3] = b.maxY;
}

// The direct children, copied so that the tree can change while they are visited.
std::vector<CDV_VrimObject*> ChildrenOf(CDV_VrimObject* object)
{
    std::vector<CDV_VrimObject*> children;
    for (int64_t i = 0; i < object->GetChildCount(); ++i)
        children.push_back(object->GetChild(i));
    return children;
}

// Works in inches and measures the object as it is now, so it has to follow a resize. An object 2
// wide centred on 5 is placed at 4.
void CentreOn(CDV_VrimObject* object, double cx, double cy)
{
    double w = 0, h = 0;
    object->GetSize(&w, &h);
    object->SetPosition(cx - w / 2.0, cy - h / 2.0);
}

// Sizes a text object of letters into the box as the letter groups do (step 4), centred on it.
void FitTextIntoBox(CDV_VrimObjectGroupText* text, const double box[4], double w, double h)
{
    const double bw = (box[2] - box[0]) / kMonogramUnitsPerInch;
    const double bh = (box[3] - box[1]) / kMonogramUnitsPerInch;
    // The width the text would have at the box's full height. For w 3 and h 1 in a box of 2 by 1
    // inches it is 3, more than the box, so the width becomes the limit. A height of 0 falls back
    // to the box's width to avoid the division.
    const double rw = h > 0 ? w * bh / h : bw;
    if (rw > bw)
        text->SetSize(bw, rw);  // the keep-proportions flag lets the height follow the width
    else
        text->SetSize(rw, bh);
    CentreOn(text, (box[0] + box[2]) / 2.0 / kMonogramUnitsPerInch, (box[1] + box[3]) / 2.0 / kMonogramUnitsPerInch);
}

// Adds the letters to the text object as typed glyphs; a letter that cannot be made is left out.
void AddLetters(CDV_VrimObjectGroupText* text, const CDV_VrimMonogramSettings& settings, int first, int count,
                bool bigMiddle, bool stretch)
{
    for (int i = first; i < first + count; ++i) {
        // The index counts from the first letter of the settings, so the enlarged one is the
        // second letter of the monogram.
        const bool middle = bigMiddle && i == 1;
        // Asks for a glyph rather than a shape, because GroupMonogramLetters later skips children
        // that are not glyphs.
        CDV_VrimObject* letter =
            MakeMonogramLetter(settings.m_nLetters[i], settings, false, middle ? settings.m_dMiddleLetterSize : 1.0);
        if (!letter)
            continue;
        if (stretch)
            StretchMonogramLetter(letter, settings);
        text->AddChild(letter);
        // Done after AddChild, when the glyph already belongs to the text object.
        if (count == 3)
            if (auto* glyph = dynamic_cast<CDV_VrimObjectGlyph*>(letter))
                text->ApplyRequestedSize(glyph);
    }
}

// A letter group for the placeholder (step 1 to 5 of the letter groups); null without letters.
CDV_VrimObject* BuildLetterGroup(const TDV_GroupCode& code, const double box[4], const CDV_VrimMonogramSettings& settings)
{
    // The text object serves for layout alone: GroupMonogramLetters makes separate shapes from its
    // glyphs, and the text object is destroyed on return.
    std::unique_ptr<CDV_VrimObjectGroupText> text(code.vertical ? new CDV_VrimObjectGroupTextVertical
                                                                : new CDV_VrimObjectGroupText);
    AddLetters(text.get(), settings, 0, code.letters, code.bigMiddle, false);
    if (text->GetChildCount() == 0)
        return nullptr;
    double w = 0, h = 0;
    text->GetSize(&w, &h);
    // The proportions are unlocked so that the height can change alone, then locked again because
    // FitTextIntoBox counts on the lock. A factor of 1.5 makes a text of 3 by 1 into 3 by 1.5; w
    // and h keep the earlier 3 and 1.
    if (settings.m_dCharHeight != 1.0) {
        text->SetKeepAspectRatio(false, false);
        text->SetSize(w, h * settings.m_dCharHeight);
        text->SetKeepAspectRatio(true, false);
    }
    FitTextIntoBox(text.get(), box, w, h);
    return GroupMonogramLetters(text.get(), box, code.bigMiddle ? 3 : 1);
}

// Splits the placeholder down the middle: letters one and two are stacked in the first half and
// letter three fills the second. A letter that cannot be made leaves its place empty, and the
// placeholder goes in either case.
void BuildV2H1(CDV_VrimMonogramBuildState& state, CDV_VrimObject* text, CDV_VrimObject* placeholder,
               const double box[4], const CDV_VrimMonogramSettings& settings)
{
    state.m_vToRemove.push_back(placeholder);
    // A box from 0 to 192 gives the halves 0 to 96 and 96 to 192.
    const double xm = (box[0] + box[2]) / 2.0;
    const double left[4] = {box[0], box[1], xm, box[3]};
    const double right[4] = {xm, box[1], box[2], box[3]};
    std::unique_ptr<CDV_VrimObjectGroupText> column(new CDV_VrimObjectGroupTextVertical);
    AddLetters(column.get(), settings, 0, 2, false, true);
    if (column->GetChildCount() > 0) {
        double w = 0, h = 0;
        column->GetSize(&w, &h);
        FitTextIntoBox(column.get(), left, w, h);
        if (CDV_VrimObject* group = GroupMonogramLetters(column.get(), left, 1))
            text->AddChild(group);
    }
    if (CDV_VrimObject* third = MakeMonogramLetter(settings.m_nLetters[2], settings, true, 1.0)) {
        StretchMonogramLetter(third, settings);
        // Fitted unmatched, to its own half, yet its final size still enters the smallest sizes in
        // the state and can affect letters matched after it.
        FitMonogramLetter(state, third, right, 1, 1, false);
        text->AddChild(third);
    }
}

// A copy of the entry's design (the caller's), or null when there is none.
CDV_VrimObject* CloneDesign(CDV_VrimMonogramSource* entry, void* loadContext)
{
    CDV_VrimObject* design = entry ? entry->GetDesign(loadContext) : nullptr;
    return design ? design->Clone(kVrimCloneGeometry, 0xFFFF) : nullptr;
}

}  // namespace

// Gives the number of letters the settings must supply for the code, not how many the placeholder
// shows: "L3" draws one letter but needs three entries. Null and unknown codes give 0.
int64_t MonogramSlotsOfCode(const char* code)
{
    if (!code)
        return 0;
    static const struct
    {
        const char* code;
        int64_t slots;
    } kSlots[] = {{"L1", 1},   {"L1L", 1},  {"L1T", 1},  {"L2", 2},   {"L2R", 2},  {"L2B", 2},
                  {"L3", 3},   {"L4", 4},   {"LG2", 2},  {"LG2V", 2}, {"LG3", 3},  {"LG3V", 3},
                  {"LG3M", 3}, {"LG4", 4},  {"LG4V", 4}, {"V2H1", 3}};
    for (const auto& s : kSlots)
        if (std::strcmp(s.code, code) == 0)
            return s.slots;
    return 0;
}

// Takes the maximum, not the sum, because placeholders share the same letters: "L1", "L2" and
// "LG3" together need 3. Nested children are not searched, and a null design needs 0.
int64_t CountMonogramLetterSlots(CDV_VrimObject* design)
{
    int64_t slots = 0;
    if (design)
        for (CDV_VrimObject* child : ChildrenOf(design))
            slots = std::max(slots, MonogramSlotsOfCode(child->m_strName.GetBuffer()));
    return slots;
}

// The caller owns the result and has to expect null, be it for a missing font, a refused character
// or a glyph that cannot be built.
CDV_VrimObject* MakeMonogramLetter(uint32_t letter, const CDV_VrimMonogramSettings& settings, bool asShape, double size)
{
    // Glyphs hold one UTF-16 unit: letters outside the basic plane and surrogates cannot be made.
    if (!settings.m_pFont || letter == 0 || letter > 0xFFFF || (letter >= 0xD800 && letter <= 0xDFFF) || letter == 10)
        return nullptr;
    auto* glyph = new CDV_VrimObjectGlyph;
    CDV_VrimGlyphParams params;
    params.m_nCharacter = static_cast<uint16_t>(letter);
    params.m_pFont = const_cast<CDV_VrimFont*>(settings.m_pFont);
    params.m_dSize = size;
    params.m_dWidthFactor = settings.m_dCharWidth;
    params.m_dTracking = settings.m_dTracking;
    if (!glyph->SetGlyph(params)) {
        delete glyph;
        return nullptr;
    }
    // As a shape, the letter is a new object made from the glyph's paths, which is why the glyph
    // can be deleted afterwards.
    if (!asShape)
        return glyph;
    CDV_VrimObject* shape = glyph->NewShapeFromPaths(0, 0);
    delete glyph;
    return shape;
}

void StretchMonogramLetter(CDV_VrimObject* letter, const CDV_VrimMonogramSettings& settings)
{
    if (!letter || (settings.m_dCharWidth == 1.0 && settings.m_dCharHeight == 1.0))
        return;
    const double h = letter->GetHeight();
    // Unlocked so that width and height can be set independently, and locked again for the fitting
    // that follows.
    letter->SetKeepAspectRatio(false, false);
    letter->SetSize(settings.m_dCharWidth * h, settings.m_dCharHeight * h);
    letter->SetKeepAspectRatio(true, false);
}

// Sizes the letter and then aligns it in the box. An unmatched letter takes the box's full height:
// 1 by 2 in a box of 2 by 2 inches becomes 1 by 2, and a letter that would be too wide is cut back
// to the box's width. A matched letter takes the smallest height or width found so far, provided
// that at least two letters of that sort were counted; otherwise it asks for the whole box.
void FitMonogramLetter(CDV_VrimMonogramBuildState& state, CDV_VrimObject* letter, const double box[4], int horizontal,
                       int vertical, bool matched)
{
    if (!letter)
        return;
    const double bw = (box[2] - box[0]) / kMonogramUnitsPerInch;
    const double bh = (box[3] - box[1]) / kMonogramUnitsPerInch;
    double w = 0, h = 0;
    letter->GetSize(&w, &h);
    double rw = bw, rh = bh;
    if (!matched) {
        rh = bh;
        rw = h > 0 ? bh * w / h : bw;
        if (rw > bw)
            rw = bw;
    } else if (state.m_nHeightMatched >= 2) {
        rh = state.m_dSmallestHeight;
        rw = h > 0 ? w * rh / h : bw;
        if (rw > bw)
            rw = bw;
    } else if (state.m_nWidthMatched >= 2) {
        rw = state.m_dSmallestWidth;
        rh = w > 0 ? h * rw / w : bh;
    }
    letter->SetSize(rw, rh);
    double fw = 0, fh = 0;
    // Read back because locked proportions can yield a size other than the one requested; the
    // minimums and the alignment need the real one.
    letter->GetSize(&fw, &fh);
    state.m_dSmallestWidth = std::min(state.m_dSmallestWidth, fw);
    state.m_dSmallestHeight = std::min(state.m_dSmallestHeight, fh);

    const double l = box[0] / kMonogramUnitsPerInch, t = box[1] / kMonogramUnitsPerInch;
    const double r = box[2] / kMonogramUnitsPerInch, b = box[3] / kMonogramUnitsPerInch;
    // Example for centring: a box from 1 to 3 inches and a letter 1 wide give 1.5. An alignment
    // outside 0 to 2 puts the letter at 0.
    const double x = horizontal == 0 ? l : horizontal == 1 ? (l + r) / 2.0 - fw / 2.0 : horizontal == 2 ? r - fw : 0.0;
    const double y = vertical == 0 ? t : vertical == 1 ? (t + b) / 2.0 - fh / 2.0 : vertical == 2 ? b - fh : 0.0;
    letter->SetPosition(x, y);
}

// Turns the glyphs of a laid-out text into free shapes in a new group owned by the caller; the
// text's own children stay where they are. Mode 3 additionally places three letters symmetrically
// about the box's centre.
CDV_VrimObjectGroup* GroupMonogramLetters(CDV_VrimObjectGroupText* text, const double box[4], int mode)
{
    if (!text)
        return nullptr;
    double gx = 0, gy = 0, gw = 0, gh = 0;
    text->GetPosition(&gx, &gy);
    text->GetSize(&gw, &gh);
    const bool vertical = text->GetLayoutKind() == 1;
    auto* group = new CDV_VrimObjectGroup;
    std::vector<CDV_VrimObject*> shapes;
    for (CDV_VrimObject* child : ChildrenOf(text)) {
        if (!dynamic_cast<CDV_VrimObjectGlyph*>(child))
            continue;
        CDV_VrimObject* shape = child->NewShapeFromPaths(0, 0);
        if (!shape)
            continue;
        double x = 0, y = 0, w = 0, h = 0;
        shape->GetPosition(&x, &y);
        shape->GetSize(&w, &h);
        // The position along the text's direction is kept, and the shape is centred across it:
        // letters of a column share a middle x, letters of a row a middle y. Narrow and wide, or
        // low and high, letters thus line up.
        if (vertical)
            shape->SetPosition(gx + gw / 2.0 - w / 2.0, y);
        else
            shape->SetPosition(x, gy + gh / 2.0 - h / 2.0);
        group->AddChild(shape);
        shapes.push_back(shape);
    }
    // If a letter could not be made there are fewer than three shapes, and the plain placement
    // stands.
    if (mode == 3 && shapes.size() == 3) {
        CDV_VrimObject* L = shapes[0];
        CDV_VrimObject* M = shapes[1];
        CDV_VrimObject* R = shapes[2];
        const double wL = L->GetWidth(), wM = M->GetWidth(), wR = R->GetWidth();
        // The gap is measured between the middle letter and the wider outer one, then used on both
        // sides.
        const double gap = wL < wR ? R->GetLeft() - (M->GetLeft() + wM) : M->GetLeft() - (L->GetLeft() + wL);
        // Both outer letters get a slot as wide as the wider one and sit in its middle, which
        // keeps the middle letter on the box's centre. With widths 1, 2 and 1.4, gap 0.1 and
        // centre 5, the slot is 1.4 and the letters start at 2.7, 4 and 6.1.
        const double slot = std::max(wL, wR);
        const double c = (box[0] + box[2]) / 2.0 / kMonogramUnitsPerInch;
        double x = 0, y = 0;
        M->GetPosition(&x, &y);
        M->SetPosition(c - wM / 2.0, y);
        L->GetPosition(&x, &y);
        L->SetPosition(c - wM / 2.0 - gap - slot / 2.0 - wL / 2.0, y);
        R->GetPosition(&x, &y);
        R->SetPosition(c + wM / 2.0 + gap + slot / 2.0 - wR / 2.0, y);
        // The letters have just moved, so the bounds are renewed before the group is measured
        // below.
        group->RefreshBounds();
        const double total = 2.0 * (slot + gap) + wM;
        const double bw = (box[2] - box[0]) / kMonogramUnitsPerInch;
        // The group loses the excess in width and moves by half of it, so its centre stays: a
        // total of 5 in a box of 4.5 shrinks by 0.5 and shifts by 0.25.
        if (total > bw) {
            const double excess = total - bw;
            double h = 0;
            double w = 0;
            group->GetSize(&w, &h);
            group->SetSize(w - excess, h);
            group->GetPosition(&x, &y);
            group->SetPosition(x + excess / 2.0, y);
        }
    }
    group->RefreshBounds();
    return group;
}

void CollectStrokedOutlines(CDV_VrimObject* object, std::vector<CDV_VrimObject*>& out)
{
    if (!object)
        return;
    for (CDV_VrimObject* child : ChildrenOf(object))
        CollectStrokedOutlines(child, out);
    // The test comes after the recursion, so containers and "TEXT" objects are left out themselves
    // while their descendants are still examined.
    if (object->IsContainerKind() || IsNamed(object, "TEXT"))
        return;
    int stroke = 0, fill = 0;
    object->GetStrokeType(stroke);
    object->GetFillType(fill);
    if (stroke == 1 && fill == 0)
        out.push_back(object);
}

void OutlineFrameStrokes(CDV_VrimObject* frame, double thickness)
{
    std::vector<CDV_VrimObject*> outlines;
    // The list is complete before the first object is changed, so changes the service makes to the
    // tree cannot disturb the walk.
    CollectStrokedOutlines(frame, outlines);
    const auto& outline = GetTextServices().outlineStroke;
    for (CDV_VrimObject* object : outlines) {
        double width = 0;
        object->GetStrokeWidth(width);
        const double scaled = width * thickness;
        // A product of 0 or less leaves the stroke's width as it was. The outlining step is
        // optional: without the service the object keeps its stroke at the new width.
        if (scaled > 0)
            object->SetStrokeWidth(scaled);
        if (outline)
            outline(object);
    }
}

CDV_VrimObject* BuildMonogramFrame(CDV_VrimMonogramBuildState& state, CDV_VrimMonogramSettings& settings)
{
    CDV_VrimObject* frame = CloneDesign(settings.m_pFrameEntry, settings.m_pLoadContext);
    if (!frame)
        return nullptr;
    frame->SetKeepAspectRatio(false, false);
    frame->SetPosition(0, 0);
    // Measured before the resize, because the preview below needs the design's own proportions and
    // size.
    BoxOf(frame, state.m_FrameBox);
    frame->SetSize(settings.m_dWidth, settings.m_dHeight);
    frame->SetPosition(0, 0);
    // A preview keeps the design's longer side and takes the proportions from the settings, whose
    // width and height must not be 0 here. A design of 4 by 2 with settings of 3 by 3 becomes 4 by
    // 4.
    if (settings.m_bPreview == 1) {
        const double w0 = (state.m_FrameBox[2] - state.m_FrameBox[0]) / kMonogramUnitsPerInch;
        const double h0 = (state.m_FrameBox[3] - state.m_FrameBox[1]) / kMonogramUnitsPerInch;
        if (w0 > h0)
            frame->SetSize(w0, settings.m_dHeight * w0 / settings.m_dWidth);
        else
            frame->SetSize(settings.m_dWidth * h0 / settings.m_dHeight, h0);
        frame->SetPosition(0, 0);
    }
    // The text box is read after the frame has its final size, so the text is later fitted to the
    // scaled frame. The first "TEXT" child counts, and it stays in the frame until BuildMonogram
    // removes it.
    for (CDV_VrimObject* child : ChildrenOf(frame)) {
        if (IsNamed(child, "TEXT")) {
            BoxOf(child, state.m_TextBox);
            state.m_vToRemove.push_back(child);
            break;
        }
    }
    OutlineFrameStrokes(frame, settings.m_dFrameThickness);
    frame->SetFillColor(settings.m_FrameColor);
    return frame;
}

// Trial run: the letters are fitted and thrown away, and what remains are the counters and
// smallest sizes in the state. BuildMonogramText needs them up front, since the size of its first
// matched letter can depend on the last one.
void FitMonogramLetters(CDV_VrimMonogramBuildState& state, CDV_VrimObject* text, CDV_VrimMonogramSettings& settings)
{
    for (CDV_VrimObject* child : ChildrenOf(text)) {
        const TDV_LetterCode* code = FindLetterCode(child);
        if (!code)
            continue;
        std::unique_ptr<CDV_VrimObject> letter(MakeMonogramLetter(settings.m_nLetters[code->letter], settings, true, 1.0));
        if (!letter)
            continue;
        ++(code->widthMatched ? state.m_nWidthMatched : state.m_nHeightMatched);
        StretchMonogramLetter(letter.get(), settings);
        double box[4];
        BoxOf(child, box);
        FitMonogramLetter(state, letter.get(), box, code->horizontal, code->vertical, false);
    }
}

CDV_VrimObject* BuildMonogramText(CDV_VrimMonogramBuildState& state, CDV_VrimMonogramSettings& settings)
{
    CDV_VrimObject* text = CloneDesign(settings.m_pTextEntry, settings.m_pLoadContext);
    if (!text)
        return nullptr;
    text->SetPosition(0, 0);
    FitMonogramLetters(state, text, settings);

    // The loop runs over a copy of the child list, so letters added to the text on the way are not
    // visited.
    for (CDV_VrimObject* child : ChildrenOf(text)) {
        double box[4];
        BoxOf(child, box);
        if (const TDV_LetterCode* code = FindLetterCode(child)) {
            // Noted before the letter is made, so the placeholder disappears even when its letter
            // cannot be built.
            state.m_vToRemove.push_back(child);
            CDV_VrimObject* letter = MakeMonogramLetter(settings.m_nLetters[code->letter], settings, true, 1.0);
            if (!letter)
                continue;
            // The counters still hold the trial run's numbers, so a lone "L1" counts 2 here and
            // goes through height matching.
            ++(code->widthMatched ? state.m_nWidthMatched : state.m_nHeightMatched);
            StretchMonogramLetter(letter, settings);
            FitMonogramLetter(state, letter, box, code->horizontal, code->vertical, true);
            text->AddChild(letter);
        } else if (const TDV_GroupCode* group = FindGroupCode(child)) {
            if (CDV_VrimObject* letters = BuildLetterGroup(*group, box, settings))
                text->AddChild(letters);
            state.m_vToRemove.push_back(child);
        } else if (IsNamed(child, "V2H1")) {
            BuildV2H1(state, text, child, box, settings);
        } else if (IsNamed(child, "S1") || IsNamed(child, "S2") || IsNamed(child, "S3") || IsNamed(child, "S4")) {
            // These go at once, unlike the letter placeholders, and so no longer belong to the
            // text when its bounds are renewed below.
            text->RemoveChild(child, true, nullptr);
        }
    }
    // The letter placeholders are still children at this point, so the size measured next covers
    // the designed layout and not just the letters.
    text->RefreshBounds();

    // Into the frame's text box, keeping proportions.
    const double fw = (state.m_TextBox[2] - state.m_TextBox[0]) / kMonogramUnitsPerInch;
    const double fh = (state.m_TextBox[3] - state.m_TextBox[1]) / kMonogramUnitsPerInch;
    double tw = 0, th = 0;
    text->GetSize(&tw, &th);
    // With an empty text or an empty text box there is nothing to scale by, and the text keeps its
    // size.
    if (tw > 0 && th > 0 && fw > 0 && fh > 0) {
        // Fits by width first and switches to height if that is too tall: in a box of 2 by 2, a
        // text of 4 by 1 becomes 2 by 0.5, and one of 1 by 4 becomes 0.5 by 2.
        double nw = fw, nh = fw * th / tw;
        if (nh > fh) {
            nh = fh;
            nw = tw / th * fh;
        }
        text->SetSize(nw, nh);
    }
    CentreOn(text, (state.m_TextBox[0] + state.m_TextBox[2]) / 2.0 / kMonogramUnitsPerInch,
             (state.m_TextBox[1] + state.m_TextBox[3]) / 2.0 / kMonogramUnitsPerInch);

    // The user's stretch comes after the fit and may take the text beyond its box. The centre is
    // computed before the resize so that the text grows evenly: 2 by 1 with factors 1.5 and 1
    // becomes 3 by 1 and starts 0.5 earlier.
    if (settings.m_dTextWidth != 1.0 || settings.m_dTextHeight != 1.0) {
        double cx = 0, cy = 0, w = 0, h = 0;
        text->GetSize(&w, &h);
        double x = 0, y = 0;
        text->GetPosition(&x, &y);
        cx = x + w / 2.0;
        cy = y + h / 2.0;
        text->SetKeepAspectRatio(false, false);
        text->SetSize(w * settings.m_dTextWidth, h * settings.m_dTextHeight);
        CentreOn(text, cx, cy);
    }
    text->SetStrokeType(0);
    text->SetFillType(1);
    text->SetFillColor(settings.m_TextColor);
    return text;
}

// Returns a group owned by the caller, or null when neither entry is set. A design that cannot be
// loaded leaves its part out of the group. The frame has to be built first because it stores the
// text box that the text is fitted into.
CDV_VrimObjectGroup* BuildMonogram(CDV_VrimMonogramBuildState& state, CDV_VrimMonogramSettings& settings)
{
    if (!settings.m_pFrameEntry && !settings.m_pTextEntry)
        return nullptr;
    // Clears what an earlier build left in the state, since the fitting would otherwise match the
    // old letters. The text box is not reset: without a frame the caller's values apply.
    state.m_vToRemove.clear();
    state.m_dSmallestWidth = kNoSize;
    state.m_dSmallestHeight = kNoSize;
    state.m_nHeightMatched = 0;
    state.m_nWidthMatched = 0;
    auto* group = new CDV_VrimObjectGroup;
    if (settings.m_pFrameEntry)
        if (CDV_VrimObject* frame = BuildMonogramFrame(state, settings))
            group->AddChild(frame);
    if (settings.m_pTextEntry)
        if (CDV_VrimObject* text = BuildMonogramText(state, settings))
            group->AddChild(text);
    // Removal waits until both parts are finished, because the placeholders count in the text's
    // measurements until then. An object without a parent is passed over.
    for (CDV_VrimObject* object : state.m_vToRemove)
        if (CDV_VrimObject* parent = object->GetParent())
            parent->RemoveChild(object, true, nullptr);
    state.m_vToRemove.clear();
    // Renewed after the removal so that the group's bounds no longer include the placeholders.
    group->RefreshBounds();
    group->SetName("Monogram");
    return group;
}
