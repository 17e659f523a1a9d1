// Text operations of the selection: finding the texts among the selected objects, changing a
// text attribute of all of them (one undo item per text), the arched-text and path-offset
// settings, and the justification.
#include "document/selection/CDV_VrimSelection.h"

#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/selection/CDV_VrimSelectionTextHooks.h"
#include "document/CDV_VrimTextHooks.h"
#include "document/CDV_VrimTextJustification.h"

// Finds the texts among the listed objects and reads or changes them through two registries of
// hooks, the one returned here and the one behind GetTextHooks. A method walks m_vecObjects,
// resolves entries to texts, adds an undo item if it was given an action, and then calls the hook.
// TextOf and PairText look at a listed object itself, while CollectFrom also goes down into
// containers, so the choice of helper decides whether texts inside groups take part. Hooks may be
// empty, so each is tested before it is called.
CDV_VrimSelectionTextOperations& GetSelectionTextOperations()
{
    static CDV_VrimSelectionTextOperations operations;
    return operations;
}

namespace {

constexpr int kModeStraight = 0;
constexpr int kModeVertical = 1;
constexpr int kModeArched = 3;

// The default radius of the arch text tool (inches).
constexpr double kDefaultArchToolRadius = 3.0;

// Without the getTextMode hook every text counts as straight, so the arch methods find nothing and
// a collection with only the vertical or arched bit stays empty.
int TextMode(const CDV_VrimObject* text)
{
    const CDV_VrimObjectHooks& hooks = GetObjectHooks();
    return hooks.getTextMode ? hooks.getTextMode(text) : kModeStraight;
}

// The text of a text-on-path pair, or null.
CDV_VrimObject* PairText(CDV_VrimObject* object)
{
    // The IsText test comes first so that a text is never asked for a pair. The second argument is
    // null because only the text half is wanted, not its partner.
    CDV_VrimObject* text = nullptr;
    if (object && !object->IsText() && object->GetTextOnPathPair(&text, nullptr))
        return text;
    return nullptr;
}

// A listed text itself, or the text of a listed pair; null otherwise.
CDV_VrimObject* TextOf(CDV_VrimObject* object)
{
    if (!object)
        return nullptr;
    if (object->IsText())
        return object;
    return PairText(object);
}

// A null action means the change is made without undo. AddItem takes over the new item, either
// storing it or deleting it when the action cannot hold items, so nothing is freed here.
void AddEditTextItem(CDV_UndoAction* action, CDV_VrimObject* text)
{
    if (action)
        action->AddItem(new CDV_UndoActionItem_Vrim_EditText(text));
}

void AddArchItem(CDV_UndoAction* action, CDV_VrimObject* text)
{
    if (action)
        action->AddItem(new CDV_UndoActionItem_Vrim_EditTextArchProperties(text));
}

// Walks depth first and appends matches in child order. A text whose mode is none of 0, 1 and 3
// matches no mask bit and is dropped. For a group holding a straight text and a text-on-path pair,
// a mask with only the straight bit yields the first text alone.
void CollectFrom(CDV_VrimObject* object, int mask, std::vector<CDV_VrimObject*>& out)
{
    if (!object)
        return;
    if (object->IsText()) {
        const int mode = TextMode(object);
        if ((mode == kModeStraight && (mask & CDV_VrimSelection::kTextMaskStraight)) ||
            (mode == kModeVertical && (mask & CDV_VrimSelection::kTextMaskVertical)) ||
            (mode == kModeArched && (mask & CDV_VrimSelection::kTextMaskArched)))
            out.push_back(object);
        // A text ends the walk whether or not it matched, because its children are its glyphs and
        // not further texts.
        return;
    }
    // A pair is judged by the on-path bit alone; the mode of its text is not consulted. It returns
    // even when the bit is missing, otherwise the loop below would reach the same text as a child
    // and could collect it as a straight one.
    if (CDV_VrimObject* text = PairText(object)) {
        if (mask & CDV_VrimSelection::kTextMaskOnPath)
            out.push_back(text);
        return;
    }
    for (int64_t i = 0; i < object->GetChildCount(); ++i)
        CollectFrom(object->GetChild(i), mask, out);
}

}  // namespace

// Works on leaf objects rather than listed ones, so the count must be exactly one. For a pair the
// two children are searched, since the text may be either of them.
CDV_VrimObject* CDV_VrimSelection::GetSingleText()
{
    CDV_VrimObject* last = nullptr;
    if (CountLeafObjects(&last) != 1 || !last)
        return nullptr;
    if (last->IsText())
        return last;
    if (last->m_nKind == kVrimKindTextOnPath && last->GetChildCount() == 2) {
        for (int64_t i = 0; i < 2; ++i)
            if (CDV_VrimObject* child = last->GetChild(i); child && child->IsText())
                return child;
    }
    return nullptr;
}

// An empty selection answers false instead of counting as "all texts". A group answers false too,
// even if it holds nothing but texts, because TextOf does not look inside it.
bool CDV_VrimSelection::AllObjectsAreTexts()
{
    if (m_vecObjects.empty())
        return false;
    for (CDV_VrimObject* object : m_vecObjects)
        if (!TextOf(object))
            return false;
    return true;
}

// A plain text in the list makes this false, as PairText accepts pairs only; an empty selection is
// false as well.
bool CDV_VrimSelection::AllTextOnPath()
{
    if (m_vecObjects.empty())
        return false;
    for (CDV_VrimObject* object : m_vecObjects)
        if (!PairText(object))
            return false;
    return true;
}

// Earlier contents of out are discarded. The order is that of the selection, then of the children
// within each container, and the pointers stay owned by the document's objects.
int64_t CDV_VrimSelection::CollectTexts(std::vector<CDV_VrimObject*>& out, int mask)
{
    out.clear();
    for (CDV_VrimObject* object : m_vecObjects)
        CollectFrom(object, mask, out);
    return static_cast<int64_t>(out.size());
}

// Reaches listed texts and the texts of listed pairs; texts inside a group keep their flag.
void CDV_VrimSelection::ClearTextCharacterSelection()
{
    const CDV_VrimSelectionTextOperations& ops = GetSelectionTextOperations();
    for (CDV_VrimObject* object : m_vecObjects)
        if (CDV_VrimObject* text = TextOf(object); text && ops.setCharacterSelectionFlag)
            ops.setCharacterSelectionFlag(text, false);
}

// ---- Text attributes ----

namespace {

// Shared body of the numeric attribute setters below. The undo item is added before the hook runs,
// so it is built while the text still has its old value. The attribute name goes to the hook
// unchanged and must be one it knows. The result is true even if no listed object was a text, so
// callers cannot read it as "something changed".
bool SetGlyphValueOnTexts(const std::vector<CDV_VrimObject*>& objects, const char* attribute, bool all,
                          CDV_UndoAction* action, double value)
{
    const CDV_VrimSelectionTextOperations& ops = GetSelectionTextOperations();
    for (CDV_VrimObject* object : objects) {
        CDV_VrimObject* text = TextOf(object);
        if (!text)
            continue;
        AddEditTextItem(action, text);
        if (ops.setGlyphValue)
            ops.setGlyphValue(text, attribute, all, value);
    }
    return true;
}

}  // namespace

// The text of a pair is switched straight to the new mode. For mode 2 the hook is called twice on
// a listed text, with 0 and then 2, but once on the text of a pair; for mode 0 one call is enough
// in both cases.
bool CDV_VrimSelection::SetTextSizeMode(int mode, bool all, CDV_UndoAction* action)
{
    const CDV_VrimSelectionTextOperations& ops = GetSelectionTextOperations();
    for (CDV_VrimObject* object : m_vecObjects) {
        CDV_VrimObject* text = TextOf(object);
        if (!text)
            continue;
        // A listed text goes back to mode 0 first, so that the new mode starts from plain sizes.
        if (text == object && mode != 0 && ops.setSizeMode)
            ops.setSizeMode(text, 0, all);
        AddEditTextItem(action, text);
        if (ops.setSizeMode)
            ops.setSizeMode(text, mode, all);
    }
    return true;
}

bool CDV_VrimSelection::SetTextSize(bool all, CDV_UndoAction* action, double size)
{
    return SetGlyphValueOnTexts(m_vecObjects, "font_size", all, action, size);
}

bool CDV_VrimSelection::SetTextWidth(bool all, CDV_UndoAction* action, double width)
{
    return SetGlyphValueOnTexts(m_vecObjects, "font_width", all, action, width);
}

bool CDV_VrimSelection::SetTextTracking(bool all, CDV_UndoAction* action, double tracking)
{
    return SetGlyphValueOnTexts(m_vecObjects, "font_tracking", all, action, tracking);
}

bool CDV_VrimSelection::SetTextVerticalOffset(bool all, CDV_UndoAction* action, double offset)
{
    return SetGlyphValueOnTexts(m_vecObjects, "font_voffset", all, action, offset);
}

bool CDV_VrimSelection::SetTextRotate(bool all, CDV_UndoAction* action, double angle)
{
    return SetGlyphValueOnTexts(m_vecObjects, "font_rotate", all, action, angle);
}

bool CDV_VrimSelection::SetTextSkew(bool all, CDV_UndoAction* action, double angle)
{
    return SetGlyphValueOnTexts(m_vecObjects, "font_skew", all, action, angle);
}

// The type travels through the same double channel as the sizes and angles; a 32-bit int converts
// to double without loss.
bool CDV_VrimSelection::SetTextRotateType(int type, bool all, CDV_UndoAction* action)
{
    return SetGlyphValueOnTexts(m_vecObjects, "rotate_type", all, action, static_cast<double>(type));
}

// Spacing belongs to the whole text, hence no flag for the character range. Unlike the glyph
// attributes it is applied only to texts listed themselves, and the text of a pair is passed over.
bool CDV_VrimSelection::SetTextLineSpacing(CDV_UndoAction* action, double spacing)
{
    const CDV_VrimSelectionTextOperations& ops = GetSelectionTextOperations();
    for (CDV_VrimObject* object : m_vecObjects) {
        if (!object || !object->IsText())
            continue;
        AddEditTextItem(action, object);
        if (ops.setLineSpacing)
            ops.setLineSpacing(object, spacing);
    }
    return true;
}

// ---- Arched texts and text on a path ----

namespace {

// Takes listed texts only, not those inside groups or pairs. The list is complete before a setter
// runs, so laying a text out again cannot change which texts the loop visits.
std::vector<CDV_VrimObject*> ArchedTexts(const std::vector<CDV_VrimObject*>& objects)
{
    std::vector<CDV_VrimObject*> texts;
    for (CDV_VrimObject* object : objects)
        if (object && object->IsText() && TextMode(object) == kModeArched)
            texts.push_back(object);
    return texts;
}

CDV_VrimObject* FirstArchedText(const std::vector<CDV_VrimObject*>& objects)
{
    for (CDV_VrimObject* object : objects)
        if (object && object->IsText() && TextMode(object) == kModeArched)
            return object;
    return nullptr;
}

CDV_VrimObject* FirstPairText(const std::vector<CDV_VrimObject*>& objects)
{
    for (CDV_VrimObject* object : objects)
        if (CDV_VrimObject* text = PairText(object))
            return text;
    return nullptr;
}

// Undo item, then the setter, for every arched text; false at the first that refuses.
bool SetArchValue(const std::vector<CDV_VrimObject*>& objects, CDV_UndoAction* action,
                  const std::function<bool(CDV_VrimObject* text, double value)>& setter, double value)
{
    // Texts handled before a refusal keep their new value. With three arched texts of which the
    // second refuses, the first is changed, the third is untouched and the answer is false. With
    // no arched text the loop does not run and the answer is true, even without a setter.
    for (CDV_VrimObject* text : ArchedTexts(objects)) {
        AddArchItem(action, text);
        if (!setter || !setter(text, value))
            return false;
    }
    return true;
}

}  // namespace

// The first arched text in selection order speaks for all. The fallback 0 is also a real arch
// type, so a caller cannot tell "no arched text" from type 0 by this value.
int CDV_VrimSelection::GetArchType()
{
    const CDV_VrimSelectionTextOperations& ops = GetSelectionTextOperations();
    CDV_VrimObject* text = FirstArchedText(m_vecObjects);
    return text && ops.getArchType ? ops.getArchType(text) : 0;
}

// The type and mode hooks report no result, so unlike the angle and radius setters this never
// stops early and always answers true.
bool CDV_VrimSelection::SetArchType(int type, CDV_UndoAction* action)
{
    const CDV_VrimSelectionTextOperations& ops = GetSelectionTextOperations();
    for (CDV_VrimObject* text : ArchedTexts(m_vecObjects)) {
        AddArchItem(action, text);
        if (ops.setArchType)
            ops.setArchType(text, type);
    }
    return true;
}

bool CDV_VrimSelection::SetArchMode(int value, CDV_UndoAction* action)
{
    const CDV_VrimSelectionTextOperations& ops = GetSelectionTextOperations();
    for (CDV_VrimObject* text : ArchedTexts(m_vecObjects)) {
        AddArchItem(action, text);
        if (ops.setArchMode)
            ops.setArchMode(text, value);
    }
    return true;
}

double CDV_VrimSelection::GetArchAngle()
{
    const CDV_VrimSelectionTextOperations& ops = GetSelectionTextOperations();
    CDV_VrimObject* text = FirstArchedText(m_vecObjects);
    return text && ops.getArchAngle ? ops.getArchAngle(text) : 0.0;
}

bool CDV_VrimSelection::SetArchAngle(CDV_UndoAction* action, double angle)
{
    return SetArchValue(m_vecObjects, action, GetSelectionTextOperations().setArchAngle, angle);
}

// An arched text answers with its own radius, or 0.0 if that hook is empty. Only when no arched
// text is listed does the tool's radius count, and 3.0 stands in if that hook is empty too. The
// text's radius is read through GetTextHooks, while SetArchRadius writes through the selection's
// own registry.
double CDV_VrimSelection::GetArchRadius()
{
    if (CDV_VrimObject* text = FirstArchedText(m_vecObjects)) {
        const CDV_VrimTextHooks& hooks = GetTextHooks();
        return hooks.getArchRadius ? hooks.getArchRadius(text) : 0.0;
    }
    const CDV_VrimSelectionTextOperations& ops = GetSelectionTextOperations();
    return ops.getArchToolRadius ? ops.getArchToolRadius() : kDefaultArchToolRadius;
}

bool CDV_VrimSelection::SetArchRadius(CDV_UndoAction* action, double radius)
{
    return SetArchValue(m_vecObjects, action, GetSelectionTextOperations().setArchRadius, radius);
}

double CDV_VrimSelection::GetTextPathOffset()
{
    CDV_VrimObject* text = FirstPairText(m_vecObjects);
    const CDV_VrimTextHooks& hooks = GetTextHooks();
    return text && hooks.getPathOffset ? hooks.getPathOffset(text) : 0.0;
}

// Changes only the first pair in selection order, the same one GetTextPathOffset reads. An offset
// of 0 is accepted and a negative one is refused.
bool CDV_VrimSelection::SetTextPathOffset(CDV_UndoAction* action, double offset)
{
    CDV_VrimObject* text = FirstPairText(m_vecObjects);
    if (!text)
        return false;
    AddEditTextItem(action, text);
    if (offset < 0.0)
        return false;
    const CDV_VrimTextHooks& hooks = GetTextHooks();
    return hooks.setPathOffset ? hooks.setPathOffset(text, offset) : false;
}

// Goes through CollectTexts, so it also reaches texts inside groups; vertical texts and texts on a
// path are left out. It takes no action and adds no undo item.
bool CDV_VrimSelection::SetTextJustify(int value)
{
    const CDV_VrimSelectionTextOperations& ops = GetSelectionTextOperations();
    std::vector<CDV_VrimObject*> texts;
    CollectTexts(texts, kTextMaskStraight | kTextMaskArched);
    for (CDV_VrimObject* text : texts)
        if (ops.setJustify)
            ops.setJustify(text, value);
    return true;
}

int64_t CDV_VrimSelection::SetTextFont(const CDV_VrimFont& font, CDV_VrimFontList* fonts, bool all,
                                       CDV_UndoAction* action)
{
    const CDV_VrimSelectionTextOperations& ops = GetSelectionTextOperations();
    int64_t handled = 0;
    for (CDV_VrimObject* object : m_vecObjects) {
        CDV_VrimObject* text = TextOf(object);
        if (!text)
            continue;
        AddEditTextItem(action, text);
        // Must come before setFont: the list has to give up the fonts the glyphs use now, and
        // after the change those could no longer be read from the text.
        if (fonts && ops.releaseTextFonts)
            ops.releaseTextFonts(fonts, text);
        if (ops.setFont)
            ops.setFont(text, font, all);
        // Takes the fonts up again from the changed glyphs. With a range only some glyphs have the
        // new font, so the whole text is counted again, matching the release above.
        if (fonts && ops.useTextFonts)
            ops.useTextFonts(fonts, text);
        ++handled;
    }
    return handled;
}

// Answers 0 when all straight texts share one record, 1 when there is none, and 2 when they
// differ. On 1, out is left as it was; on 2 it holds the record of the first text.
int CDV_VrimSelection::GetCommonJustification(CDV_VrimTextJustification& out)
{
    const CDV_VrimSelectionTextOperations& ops = GetSelectionTextOperations();
    std::vector<CDV_VrimObject*> texts;
    CollectTexts(texts, kTextMaskStraight);
    if (texts.empty())
        return 1;
    auto justificationOf = [&ops](CDV_VrimObject* text) {
        return ops.getJustification ? ops.getJustification(text) : CDV_VrimTextJustification();
    };
    out = justificationOf(texts.front());
    for (size_t i = 1; i < texts.size(); ++i)
        if (justificationOf(texts[i]) != out)
            return 2;
    return 0;
}

// Uses the same mask as GetCommonJustification, so exactly the texts compared there are written
// here.
bool CDV_VrimSelection::SetJustification(const CDV_VrimTextJustification& record)
{
    const CDV_VrimSelectionTextOperations& ops = GetSelectionTextOperations();
    std::vector<CDV_VrimObject*> texts;
    CollectTexts(texts, kTextMaskStraight);
    for (CDV_VrimObject* text : texts)
        if (ops.setJustification)
            ops.setJustification(text, record);
    return true;
}

void CDV_VrimSelection::CollectTextGlyphs(CDV_VrimTextStyle* style, bool all)
{
    const CDV_VrimSelectionTextOperations& ops = GetSelectionTextOperations();
    if (!style)
        return;
    // Runs before either branch so that glyphs of an earlier call do not mix with the new ones; an
    // empty selection therefore leaves the style without glyphs.
    if (ops.clearStyleGlyphs)
        ops.clearStyleGlyphs(style);
    // Only the first listed object is asked here. collectStyle derives the style's values itself,
    // which is why this branch returns before computeStyle.
    if (!all) {
        CDV_VrimObject* text = m_vecObjects.empty() ? nullptr : TextOf(m_vecObjects.front());
        if (text && ops.collectStyle)
            ops.collectStyle(text, style);
        return;
    }
    for (CDV_VrimObject* object : m_vecObjects) {
        CDV_VrimObject* text = TextOf(object);
        if (!text || !ops.addStyleGlyph)
            continue;
        // The children of a text are its glyphs. Those of all listed texts are gathered first, and
        // the values are derived once at the end, over the whole set.
        for (int64_t i = 0; i < text->GetChildCount(); ++i)
            if (CDV_VrimObject* glyph = text->GetChild(i))
                ops.addStyleGlyph(style, glyph);
    }
    if (ops.computeStyle)
        ops.computeStyle(style);
}
