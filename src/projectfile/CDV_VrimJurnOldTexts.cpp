// Versions 2 to 4: the "glyph", text-group and "group_path" elements. Three element forms exist:
// the version-2 form (read by version 2 and by version 3 in mode 0, written by version 2), the
// version-3 form and the version-4 form. The classes of texts and glyphs belong to the text
// library; their own values go through the project-file hooks, as in version 6.

#include "projectfile/internal/CDV_VrimJurnOldTexts.h"

#include <cstring>
#include <string>

#include "document/CDV_VrimHighlightBox.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectTextOnPath.h"
#include "document/CDV_VrimTextHooks.h"
#include "projectfile/internal/CDV_VrimJurnOldForms.h"
#include "projectfile/CDV_VrimJurnV3.h"
#include "projectfile/internal/CDV_VrimJurnV6Objects.h"
#include "projectfile/internal/CDV_VrimJurnV6ObjectsInternal.h"

using namespace VrimJurnObj;

namespace
{
// The position of a word is the glyph type it stands for: "h" is 0, "v" is 1 and "p" is 2.
// Reordering the list would change the meaning of existing files. The closing null marks the end,
// because FindWord gets no length.
const char* const kGlyphTypesOlder[] = {"h", "v", "p", nullptr};
const char* const kJustifyOlder[] = {"l", "c", "r", nullptr};
// The position is the arch direction, and the same list serves writing and reading, so both stay
// in step.
const char* const kArchTypes[] = {"ob", "ib", "c", nullptr};

// "justx" and "justy" close the number list; only the version-4 form has them.
bool NumberInForm(const VrimJurnGlyphNumber& n, int form)
{
    // strcmp gives 0 for equal names, so the older forms accept a number only if it is neither of
    // the two. In the version-3 form "justx" gives false and is skipped both on writing and on
    // reading.
    return form == kVrimJurnForm4 || (std::strcmp(n.name, "justx") != 0 && std::strcmp(n.name, "justy") != 0);
}

const char* TextElementName(int mode, int form)
{
    // Any mode without a case of its own is written as a straight text.
    switch (mode)
    {
    case 1: return "group_text_vert";
    case 2: return "group_text_path";
    // Arched texts exist from version 4 on; earlier forms keep them as straight texts.
    case 3: return form == kVrimJurnForm4 ? "group_text_arch" : "group_text";
    default: return "group_text";
    }
}

const char* OutlineElement(int form)
{
    // Glyphs and highlight boxes both look for their outline under this name, so the version-3 and
    // version-4 forms share one spelling.
    return form == kVrimJurnForm2 ? "outlines" : "path_list";
}

std::string LibraryName(CDV_VrimObject* object)
{
    // A std::string must not be built from a null pointer, so a null buffer becomes an empty name.
    // The callers test for that with empty().
    return object->m_strSourceName.GetBuffer() ? object->m_strSourceName.GetBuffer() : "";
}

// The glyph's own font record set to the system font of the name.
void SetSystemFont(CDV_VrimObject* glyph, const std::string& name)
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    // An empty name leaves the glyph's present font alone.
    if (!hooks.setFont || name.empty())
        return;
    // The present record is fetched first, so that only the source and the name change and the
    // other font values survive setFont.
    CDV_VrimJurnFontValues font;
    if (hooks.getFont)
        hooks.getFont(glyph, font);
    font.source = 1;
    font.name = name;
    hooks.setFont(glyph, font);
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// The shared element code

void VrimJurnOldIO::WriteChild(CDV_VrimObject* child, CDV_XmlWriter& w) const
{
    // Members written in the version-3 form go through WriteObject3. The cast is needed because
    // jurn is held by a more general type; if it yields null, the common WriteObject below is
    // used.
    if (form == kVrimJurnForm3)
        if (auto* v3 = dynamic_cast<CDV_VrimJurnV3*>(&jurn))
        {
            v3->WriteObject3(child, w);
            return;
        }
    jurn.WriteObject(child, w);
}

// Writes the effect elements that the form knows, in a fixed order. Text groups pass false for
// withFills and so get no fill elements of their own, while glyphs pass true.
void VrimJurnOldIO::WriteEffects(CDV_VrimObject* object, CDV_XmlWriter& w, bool withFills) const
{
    jurn.WriteObjectRhinestone(object, w);
    jurn.WriteLattice(object, w);
    if (form == kVrimJurnForm4)
    {
        jurn.WriteLineFill(object, w);
        jurn.WritePierce(object, w);
    }
    if (withFills)
    {
        jurn.WritePatternFill(object, w);
        if (form != kVrimJurnForm2)
            jurn.WriteGradientFill(object, w);
    }
}

bool VrimJurnOldIO::ReadEffect(CDV_VrimObject* object, const std::string& name, const CDV_XmlNode& child) const
{
    // A name that the form does not have is refused before the shared reader sees it. For example,
    // "pierce" is known only in the version-4 form, while "gradient_fill" is known in the
    // version-3 and version-4 forms.
    const bool known = name == "rhinestone" || name == "lattice" || name == "pattern_fill" ||
                       (form == kVrimJurnForm4 && (name == "linefill" || name == "pierce")) ||
                       (form != kVrimJurnForm2 && name == "gradient_fill");
    return known && VrimJurnReadEffectChild(jurn, object, name, child);
}

// The start tag stays open from the first WriteString until CloseStartTag, so every attribute has
// to be written in between and every child element after it.
void VrimJurnOldIO::WriteGlyph(CDV_VrimObject* glyph, CDV_XmlWriter& w) const
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    w.WriteString("<glyph ");
    jurn.WriteObjectAttributes(glyph, w);
    // Without the getGlyph hook the defaults of this record are written.
    CDV_VrimJurnGlyphValues gv;
    if (hooks.getGlyph)
        hooks.getGlyph(glyph, gv);
    // The glyph's own attributes continue the chained common set.
    Next(w, "glyph_id");
    w.WriteUInt64(gv.character);
    if (form != kVrimJurnForm2)
    {
        Next(w, "line");
        w.WriteInt64(gv.line);
    }
    // The table supplies both the attribute name and the member to write. ReadGlyph walks the same
    // table, so a number added there is written and read alike.
    for (const VrimJurnGlyphNumber& n : kVrimJurnGlyphNumbers)
    {
        if (!NumberInForm(n, form))
            continue;
        Next(w, n.name);
        w.WriteDouble(gv.*n.field);
    }
    Next(w, "glyph_type");
    // The fourth word, type 3, is offered only in the version-4 form; the older forms have three.
    w.WriteString(WordOf(kGlyphTypes, form == kVrimJurnForm4 ? 4 : 3, gv.glyphType));
    CloseStartTag(w);
    // The font must come before the path list: ReadGlyph sets a system font from the library name
    // if it meets the outline before any font element.
    jurn.WriteFont(glyph, w);
    WriteMatrixElement(w, "transform_glypho", gv.glyphMatrix);
    // The arc matrix is stored only for glyphs of type 3, the type that exists in the version-4
    // form alone.
    if (form == kVrimJurnForm4 && gv.glyphType == 3)
        WriteMatrixElement(w, "transform_pathr", gv.arcMatrix);
    jurn.WriteTransform(glyph, w);
    jurn.WritePathList(glyph, w);
    WriteEffects(glyph, w, true);
    // The highlight box is nested in the glyph with its own attributes, matrix and outline.
    // Without the hook or without a box the element is left out.
    if (CDV_VrimObject* box = hooks.getHiliteBox ? hooks.getHiliteBox(glyph) : nullptr)
    {
        w.WriteString("<hilite_box ");
        jurn.WriteObjectAttributes(box, w);
        CloseStartTag(w);
        jurn.WriteTransform(box, w);
        jurn.WritePathList(box, w);
        w.WriteString("</hilite_box>\n");
    }
    w.WriteString("</glyph>\n");
}

bool VrimJurnOldIO::ReadGlyph(CDV_VrimObject* glyph, const CDV_XmlNode& node) const
{
    if (!glyph)
        return false;
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    CDV_XmlAttributeList list;
    if (node.GetAttributes(list))
        jurn.ReadObjectAttributes(glyph, node, list);
    // Taken after the common attributes, so that a source name set by them is the one used below.
    const std::string library = LibraryName(glyph);
    // Versions 3 (in both forms) and 4 list the fonts the glyphs need.
    if (jurn.GetFileVersion() != 2)
    {
        CDV_VrimJurnFontValues font;
        if (hooks.getFont)
            hooks.getFont(glyph, font);
        // The name is reported only when the font record has none and the library name is not
        // empty.
        if (font.name.empty() && !library.empty())
            context.AddFontName(library.c_str());
    }
    // A name of 10 characters is kept, one of 11 is cleared.
    if (form == kVrimJurnForm4 && glyph->m_strName.GetLength() > 10)
        glyph->SetName("");

    // Reading starts from the glyph's present values, so an attribute missing from the element
    // leaves its value as it was, apart from "em".
    CDV_VrimJurnGlyphValues gv;
    if (hooks.getGlyph)
        hooks.getGlyph(glyph, gv);
    int64_t number = 0;
    // The character is held in 16 bits, so only the low 16 bits of the number count: 65 stays 65,
    // and 65601 (65536 + 65) also becomes 65.
    if (GetInt(list, "glyph_id", number))
        gv.character = static_cast<uint16_t>(number);
    // In the version-4 form the written line number is not read back; ReadTextGroup numbers the
    // glyphs of straight texts itself.
    if (form == kVrimJurnForm3 && GetInt(list, "line", number))
        gv.line = number;
    // The default for "em" is set just before its own lookup, so a missing attribute gives 1024
    // instead of the earlier value. The entry is recognised by its member pointer, not by its
    // name.
    for (const VrimJurnGlyphNumber& n : kVrimJurnGlyphNumbers)
    {
        // A glyph without "em" has 1024 units to the em.
        if (n.field == &CDV_VrimJurnGlyphValues::em)
            gv.em = 1024;
        if (NumberInForm(n, form))
            GetDouble(list, n.name, gv.*n.field);
    }
    gv.emBoxRead = true;
    std::string word;
    if (GetText(list, "glyph_type", word))
    {
        const int type = FindWord(form == kVrimJurnForm4 ? kGlyphTypes : kGlyphTypesOlder, word);
        // An unknown word keeps the earlier type.
        if (type >= 0)
            gv.glyphType = type;
    }
    // The values must be stored before the child elements are read. ReadGlyphMatrix fetches the
    // record, changes one matrix and stores it again; storing this copy afterwards would undo the
    // matrices it had read.
    if (hooks.setGlyph)
        hooks.setGlyph(glyph, gv);

    // Remembers whether a font element has come before the outline, which makes the order of the
    // child elements matter.
    bool fontSeen = false;
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        if (name == "font")
        {
            // The version-3 form names the font by the glyph's library name unless the element
            // names one.
            if (form == kVrimJurnForm3 && hooks.setFont && !library.empty())
            {
                // The library name goes in first and ReadFont runs after it, so a name given by
                // the element wins.
                CDV_VrimJurnFontValues font;
                if (hooks.getFont)
                    hooks.getFont(glyph, font);
                font.name = library;
                hooks.setFont(glyph, font);
            }
            jurn.ReadFont(glyph, child);
            fontSeen = true;
        }
        else if (name == OutlineElement(form))
        {
            // An outline without a preceding font gets the system font of the library name; with
            // an empty library name SetSystemFont does nothing.
            if (!fontSeen)
                SetSystemFont(glyph, library);
            jurn.ReadPathList(glyph, child);
        }
        else if (name == "transform_glypho")
            jurn.ReadGlyphBaseTransform(glyph, child);
        else if (name == "transform_pathr" && form != kVrimJurnForm2)
            jurn.ReadGlyphTransform(glyph, child);
        else if (name == "transform")
            jurn.ReadTransform(glyph, child);
        else if (name == "hilite_box")
        {
            // If the glyph has no box, or the box is of another class, the element is skipped and
            // the glyph is still read.
            CDV_VrimObject* box = hooks.getHiliteBox ? hooks.getHiliteBox(glyph) : nullptr;
            if (auto* hilite = dynamic_cast<CDV_VrimObjectHiliteBox*>(box))
                jurn.ReadHiliteBox(hilite, child);
        }
        else
            ReadEffect(glyph, name, child);
    });

    // A glyph on a path of the oldest form shows its base matrix.
    if (form == kVrimJurnForm2 && hooks.getGlyph)
    {
        // The record is fetched anew because a "transform_glypho" child may have changed the
        // matrix since gv was stored. For type 2 this matrix then replaces whatever a "transform"
        // child had set.
        CDV_VrimJurnGlyphValues now;
        hooks.getGlyph(glyph, now);
        if (now.glyphType == 2)
            glyph->m_mtxTransform.Set(now.glyphMatrix);
    }
    // This comes after the child elements and the replacement above, so that SetMatrix gets the
    // final matrix. The box then takes over the rotation centre the glyph has after that call.
    glyph->SetMatrix(glyph->GetMatrix(), 0);
    if (CDV_VrimObject* box = hooks.getHiliteBox ? hooks.getHiliteBox(glyph) : nullptr)
        box->m_ptRotationCenter = glyph->m_ptRotationCenter;
    glyph->SetStyle(glyph->m_nStyle, true);
    // Rhinestones are rebuilt only once outline, matrix and style are in place. The version-2 form
    // leaves this step out.
    if (form != kVrimJurnForm2 && glyph->Rare().m_pRhinestoneSettings)
        glyph->RebuildRhinestone();
    // The text library's closing hook comes last, when the glyph is complete.
    if (hooks.glyph.finishRead)
        hooks.glyph.finishRead(jurn, glyph);
    return true;
}

// Replaces one of the glyph's two matrices by fetching the whole record, reading into the chosen
// matrix and storing the record again. The other matrix and the numbers pass through unchanged as
// long as the getGlyph hook is set.
bool VrimJurnOldIO::ReadGlyphMatrix(CDV_VrimObject* glyph, const CDV_XmlNode& node, bool arc) const
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    CDV_VrimJurnGlyphValues gv;
    if (hooks.getGlyph)
        hooks.getGlyph(glyph, gv);
    ReadMatrixPlain(arc ? gv.arcMatrix : gv.glyphMatrix, node);
    if (hooks.setGlyph)
        hooks.setGlyph(glyph, gv);
    // The text library also gets the element under its file name, after the matrix has been
    // stored.
    if (hooks.glyph.readChild)
        hooks.glyph.readChild(jurn, glyph, CDV_String(arc ? "transform_pathr" : "transform_glypho"), node);
    return true;
}

bool VrimJurnOldIO::ReadHiliteBox(CDV_VrimObjectHiliteBox* box, const CDV_XmlNode& node) const
{
    // A missing box counts as success here, unlike a missing glyph in ReadGlyph.
    if (!box)
        return true;
    CDV_XmlAttributeList list;
    if (node.GetAttributes(list))
        jurn.ReadObjectAttributes(box, node, list);
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        if (name == OutlineElement(form))
            jurn.ReadPathList(box, child);
        else if (name == "transform")
            jurn.ReadTransform(box, child);
    });
    // The corners are linked again only after the path list has been read, since reading it may
    // replace the points; the matrix follows.
    box->RelinkCorners();
    box->SetMatrix(box->GetMatrix(), 0);
    return true;
}

void VrimJurnOldIO::WriteTextGroup(CDV_VrimObject* text, CDV_XmlWriter& w) const
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    // The mode selects the element name and, in the version-4 form, the extra attributes. The same
    // name pointer closes the element at the end, so the two tags agree.
    const int mode = TextMode(text);
    const char* name = TextElementName(mode, form);
    w.WriteString("<").WriteString(name).WriteString(" ");
    jurn.WriteObjectAttributes(text, w);
    if (form == kVrimJurnForm4)
    {
        // Justification, line spacing and the arch values are written only in the version-4 form.
        // An arched text saved in an older form therefore loses its radius, angle and direction.
        CDV_VrimJurnTextValues tv;
        if (hooks.getText)
            hooks.getText(text, tv);
        Next(w, "justify");
        w.WriteString(WordOf(kJustifyOlder, 3, tv.justify));
        Next(w, "lspace");
        w.WriteDouble(tv.lineSpacing);
        if (mode == 3)
        {
            Next(w, "arch_tp");
            w.WriteString(WordOf(kArchTypes, 3, tv.archDirection));
            Next(w, "arch_radius");
            w.WriteDouble(tv.archRadius);
            Next(w, "arch_angle");
            w.WriteDouble(tv.archAngle);
        }
    }
    CloseStartTag(w);
    jurn.WriteTransform(text, w);
    WriteEffects(text, w, false);
    // The glyphs, also those of a text on a path that is not bound yet.
    auto writeMember = [&](CDV_VrimObject* child) {
        // Glyphs go straight to WriteGlyph. Other members take WriteChild, which picks the
        // version-3 object writer when that form is in use.
        if (child->m_nKind == kVrimKindGlyph)
            jurn.WriteGlyph(child, w);
        else
            WriteChild(child, w);
    };
    for (int64_t i = 0; i < text->GetChildCount(); ++i)
        writeMember(text->GetChild(i));
    // Staged glyphs are not children of the text yet, so without this loop an unbound text on a
    // path would be written without them.
    for (CDV_VrimObject* glyph : VrimJurnStagedGlyphs(text))
        writeMember(glyph);
    w.WriteString("</").WriteString(name).WriteString(">\n");
}

bool VrimJurnOldIO::ReadTextGroup(CDV_VrimObject* text, const CDV_XmlNode& node) const
{
    if (!text)
        return false;
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    CDV_VrimTextHooks& textHooks = GetTextHooks();
    // The mode comes from the object and not from the element name, so the caller must have
    // created the text in the right mode beforehand.
    const int mode = TextMode(text);
    CDV_XmlAttributeList list;
    if (node.GetAttributes(list))
    {
        jurn.ReadObjectAttributes(text, node, list);
        if (form == kVrimJurnForm4)
        {
            CDV_VrimJurnTextValues tv;
            if (hooks.getText)
                hooks.getText(text, tv);
            std::string word;
            // A word missing from the list leaves the earlier justification; the arch direction
            // below follows the same rule.
            if (GetText(list, "justify", word) && FindWord(kJustifyOlder, word) >= 0)
                tv.justify = FindWord(kJustifyOlder, word);
            GetDouble(list, "lspace", tv.lineSpacing);
            if (mode == 3)
            {
                if (GetText(list, "arch_tp", word) && FindWord(kArchTypes, word) >= 0)
                    tv.archDirection = FindWord(kArchTypes, word);
                GetDouble(list, "arch_radius", tv.archRadius);
                GetDouble(list, "arch_angle", tv.archAngle);
            }
            if (hooks.setText)
                hooks.setText(text, tv);
        }
    }
    // In the version-4 form the matrix is collected here and set on the text only near the end,
    // after the arc layout. Starting from the identity means that a text without a "transform"
    // element ends with the identity.
    double local[9];
    std::memcpy(local, kIdentity, sizeof local);
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        if (name == "glyph")
        {
            CDV_VrimObject* glyph = VrimJurnNewObjectForElement("glyph");
            // A glyph that cannot be read is deleted and the loop goes on, so one bad glyph does
            // not fail the text unless no glyph is left.
            if (!jurn.ReadGlyph(glyph, child))
            {
                delete glyph;
                return;
            }
            // Glyphs of a text on a path wait until the path group binds the text.
            if (mode == 2 && textHooks.stageGlyph && textHooks.stageGlyph(text, glyph))
                return;
            // For the other modes the text library inserts the glyph. If its hook is missing or
            // refuses, the glyph becomes an ordinary child instead, so it is not lost.
            if (mode != 2 && textHooks.insertGlyph && textHooks.insertGlyph(text, glyph))
                return;
            text->AddChild(glyph);
        }
        else if (name == "transform")
        {
            if (form == kVrimJurnForm4)
                jurn.ReadMatrix(local, child);
            else
                jurn.ReadTransform(text, child);
        }
    });
    if (form == kVrimJurnForm4 && mode == 0 && hooks.setGlyphLine)
    {
        // Lines count from 1, and character 10 still belongs to the line it ends. For the glyphs
        // A, 10, B the line numbers are 1, 1 and 2.
        int64_t line = 1;
        for (int64_t i = 0; i < text->GetChildCount(); ++i)
        {
            CDV_VrimObject* glyph = text->GetChild(i);
            hooks.setGlyphLine(glyph, line);
            if (textHooks.getGlyphCharacter && textHooks.getGlyphCharacter(glyph) == 10)
                ++line;
        }
    }
    // A text without glyphs is a failed read. Mode 2 is exempt because its glyphs may be waiting
    // outside the child list, and an undo replay may restore an empty text. The version-4 form
    // also records the failure in readFailure.
    if (mode != 2 && text->GetChildCount() == 0 && !(context.m_nReadFlags & kVrimJurnReadUndoReplay))
    {
        if (form == kVrimJurnForm4)
            readFailure = 1;
        return false;
    }
    // The layout runs before the stored matrix is set, so it works without that matrix.
    if (form == kVrimJurnForm4 && mode == 3 && textHooks.layoutAlongArc)
        textHooks.layoutAlongArc(text);
    if (form == kVrimJurnForm4)
        text->m_mtxTransform.Set(local);
    if (hooks.text.finishRead)
        hooks.text.finishRead(jurn, text);
    return true;
}

void VrimJurnOldIO::WritePathGroup(CDV_VrimObject* group, CDV_XmlWriter& w) const
{
    w.WriteString("<group_path ");
    jurn.WriteObjectAttributes(group, w);
    CDV_VrimObject* path = VrimJurnPathMember(group);
    // The start length is written only if the path has a path object to measure along. A non-null
    // path also implies exactly two children, so the loop below finds the other one.
    if (path && path->Rare().m_pPathObject)
    {
        CDV_VrimObject* text = nullptr;
        for (int64_t i = 0; i < group->GetChildCount(); ++i)
            if (group->GetChild(i) != path)
                text = group->GetChild(i);
        CDV_VrimTextHooks& textHooks = GetTextHooks();
        double start = 0.0;
        // The offset held by the text is preferred; the group's own value serves when there is no
        // such hook, and 0 when there is neither.
        if (text && textHooks.getPathOffset)
            start = textHooks.getPathOffset(text);
        else if (auto* g = dynamic_cast<CDV_VrimObjectGroupPath*>(group))
            start = g->m_dStartLength;
        Next(w, "start_length");
        w.WriteDouble(start);
    }
    CloseStartTag(w);
    jurn.WriteTransform(group, w);
    w.WriteString("<objects>\n");
    for (int64_t i = 0; i < group->GetChildCount(); ++i)
        WriteChild(group->GetChild(i), w);
    w.WriteString("</objects>\n");
    w.WriteString("</group_path>\n");
}

bool VrimJurnOldIO::ReadPathGroup(CDV_VrimObject* group, const CDV_XmlNode& node) const
{
    if (!group)
        return false;
    // Old member ids are dropped, since the members are read here as whole objects.
    if (auto* g = dynamic_cast<CDV_VrimObjectGroup*>(group))
        g->m_vecMemberIds.clear();
    CDV_XmlAttributeList list;
    double start = 0.0;
    if (node.GetAttributes(list))
    {
        jurn.ReadObjectAttributes(group, node, list);
        GetDouble(list, "start_length", start);
    }
    // The group's matrix is kept aside while the members are read and bound, so that the binding
    // runs with an identity group matrix. It is put back at the end; without a "transform" element
    // the group ends with the identity.
    double kept[9];
    std::memcpy(kept, kIdentity, sizeof kept);
    bool failed = false;
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        // The callback cannot stop the loop, so after a failure the remaining elements are passed
        // over.
        if (failed)
            return;
        if (name == "transform")
        {
            jurn.ReadTransform(group, child);
            std::memcpy(kept, group->m_mtxTransform, sizeof kept);
            group->m_mtxTransform.Set(kIdentity);
        }
        else if (name == "objects")
        {
            CDV_VrimObject* text = nullptr;
            CDV_VrimObject* path = nullptr;
            ForEachChildElement(child, [&](const std::string& itemName, const CDV_XmlNode& item) {
                if (failed)
                    return;
                CDV_VrimObject* object = jurn.ReadObjectElement(CDV_String(itemName.c_str()), item);
                if (!object)
                {
                    // One unreadable member fails the whole group; the text or path read before it
                    // is deleted below.
                    failed = true;
                    return;
                }
                if (object->m_nKind == kVrimKindText)
                {
                    object->m_mtxTransform.Set(kIdentity);
                    // If there is more than one text, the last one wins and the earlier one is
                    // deleted. The same holds for paths, and deleting null on the first pass does
                    // nothing.
                    delete text;
                    text = object;
                }
                else
                {
                    object->ApplyMatrix(kIdentity, 4);
                    delete path;
                    path = object;
                }
            });
            // Both members are needed, and the path is added before the text. With only one of
            // them it is deleted and the group stays without new members, yet the read still
            // succeeds.
            if (!failed && text && path)
            {
                context.MatchPendingSelection(path);
                context.MatchPendingSelection(text);
                group->AddChild(path);
                group->AddChild(text);
            }
            else
            {
                delete text;
                delete path;
            }
        }
    });
    if (failed)
        return false;
    if (auto* g = dynamic_cast<CDV_VrimObjectGroupPath*>(group))
        g->m_dStartLength = start;
    // The result is not used: a group that cannot be bound is still accepted.
    VrimJurnBindTextToPath(group, start);
    group->m_mtxTransform.Set(kept);
    return true;
}

// Reads only the group's own values and the ids of its members; it neither looks up nor adds the
// members. Ids are appended in element order without clearing the list, and the new group passes
// to the caller.
CDV_VrimObject* VrimJurnOldIO::ReadPathGroupRefs(std::vector<int64_t>& ids, const CDV_XmlNode& node) const
{
    auto* group = new CDV_VrimObjectGroupPath();
    CDV_XmlAttributeList list;
    if (node.GetAttributes(list))
        GetDouble(list, "start_length", group->m_dStartLength);
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        if (name == "transform")
            jurn.ReadTransform(group, child);
        else if (name == "obj" || name == "obj_group")
        {
            CDV_XmlAttributeList attributes;
            int64_t id = 0;
            // An element without a readable id is left out and does not fail the group.
            if (child.GetAttributes(attributes) && VrimJurnGetWholeNumber(attributes, "id", id))
                ids.push_back(id);
        }
    });
    return group;
}

// ---------------------------------------------------------------------------------------------
// Binding a text to its path

CDV_VrimObject* VrimJurnPathMember(CDV_VrimObject* group)
{
    // Returns the first child that is not a text, and only in a group of exactly two. Two texts
    // give null.
    if (!group || group->GetChildCount() != 2)
        return nullptr;
    if (group->GetChild(0)->m_nKind != kVrimKindText)
        return group->GetChild(0);
    if (group->GetChild(1)->m_nKind != kVrimKindText)
        return group->GetChild(1);
    return nullptr;
}

std::vector<CDV_VrimObject*> VrimJurnStagedGlyphs(CDV_VrimObject* text)
{
    std::vector<CDV_VrimObject*> glyphs;
    CDV_VrimTextHooks& hooks = GetTextHooks();
    // A null text or a missing hook gives an empty list, so callers can loop over the result
    // without a test.
    if (text && hooks.getStagedGlyphs)
        hooks.getStagedGlyphs(text, glyphs);
    return glyphs;
}

bool VrimJurnBindTextToPath(CDV_VrimObject* group, double startLength)
{
    if (!group || group->GetChildCount() != 2)
        return false;
    CDV_VrimObject* a = group->GetChild(0);
    CDV_VrimObject* b = group->GetChild(1);
    const bool aText = a->m_nKind == kVrimKindText;
    const bool bText = b->m_nKind == kVrimKindText;
    // Equal flags mean two texts or two outlines; neither pair can be bound. For one text and one
    // outline, their order does not matter.
    if (aText == bText)
        return false;
    CDV_VrimObject* text = aText ? a : b;
    CDV_VrimObject* path = aText ? b : a;
    // Only an outline of one subpath can carry a text.
    if (!path->Rare().m_pPathObject && path->GetSubpathCount() == 1)
        path->EnsurePathObject(false);
    CDV_VrimTextHooks& hooks = GetTextHooks();
    if (path->Rare().m_pPathObject)
    {
        if (hooks.setPathObject)
            hooks.setPathObject(text, path->Rare().m_pPathObject);
        // A start length of 0 is set like any other, while a negative one leaves the text's offset
        // as it is.
        if (startLength >= 0.0 && hooks.setPathOffset)
            hooks.setPathOffset(text, startLength);
    }
    // The waiting glyphs join the text and it is laid out (along its path when it has one).
    if (hooks.rebuildOnPath)
        hooks.rebuildOnPath(text);
    else if (hooks.relayout)
        hooks.relayout(text);
    // True means that the pair was suitable. It is also returned when the outline got no path
    // object and the text was only laid out.
    return true;
}

// ---------------------------------------------------------------------------------------------
// The operations of the three versions, in each version's element form

void CDV_VrimJurnOld::WriteGlyph(CDV_VrimObject* glyph, CDV_XmlWriter& w)
{
    Io().WriteGlyph(glyph, w);
}
bool CDV_VrimJurnOld::ReadGlyph(CDV_VrimObject* glyph, const CDV_XmlNode& node)
{
    return Io().ReadGlyph(glyph, node);
}
bool CDV_VrimJurnOld::ReadGlyphBaseTransform(CDV_VrimObject* glyph, const CDV_XmlNode& node)
{
    return Io().ReadGlyphMatrix(glyph, node, false);
}
bool CDV_VrimJurnOld::ReadGlyphTransform(CDV_VrimObject* glyph, const CDV_XmlNode& node)
{
    // Without laterElements the second operand is not evaluated: the answer is false and the glyph
    // stays unchanged.
    return GetForm().laterElements && Io().ReadGlyphMatrix(glyph, node, true);
}
bool CDV_VrimJurnOld::ReadHiliteBox(CDV_VrimObjectHiliteBox* box, const CDV_XmlNode& node)
{
    return Io().ReadHiliteBox(box, node);
}
void CDV_VrimJurnOld::WriteTextGroup(CDV_VrimObject* text, CDV_XmlWriter& w)
{
    Io().WriteTextGroup(text, w);
}
bool CDV_VrimJurnOld::ReadTextGroup(CDV_VrimObject* text, const CDV_XmlNode& node)
{
    return Io().ReadTextGroup(text, node);
}
void CDV_VrimJurnOld::WritePathGroup(CDV_VrimObject* group, CDV_XmlWriter& w)
{
    // A version without these elements writes nothing for the group, its members included.
    if (GetForm().laterElements)
        Io().WritePathGroup(group, w);
}
bool CDV_VrimJurnOld::ReadPathGroup(CDV_VrimObject* group, const CDV_XmlNode& node)
{
    return GetForm().laterElements && Io().ReadPathGroup(group, node);
}
CDV_VrimObject* CDV_VrimJurnOld::ReadPathGroupRefs(std::vector<int64_t>& ids, const CDV_XmlNode& node)
{
    return Io().ReadPathGroupRefs(ids, node);
}

// ---------------------------------------------------------------------------------------------
// Version 3: the version-2 form in mode 0, its own form in mode 1

void CDV_VrimJurnV3::WriteGlyph(CDV_VrimObject* glyph, CDV_XmlWriter& w)
{
    // Mode 0 asks for the version-2 form by name, because this class's default form is its own.
    // The readers and writers below choose in the same way.
    if (m_nMode == 1)
        WriteGlyph3(glyph, w);
    else
        Io(kVrimJurnForm2).WriteGlyph(glyph, w);
}
bool CDV_VrimJurnV3::ReadGlyph(CDV_VrimObject* glyph, const CDV_XmlNode& node)
{
    return m_nMode == 1 ? ReadGlyph3(glyph, node) : Io(kVrimJurnForm2).ReadGlyph(glyph, node);
}
bool CDV_VrimJurnV3::ReadHiliteBox(CDV_VrimObjectHiliteBox* box, const CDV_XmlNode& node)
{
    return m_nMode == 1 ? ReadHiliteBox3(box, node) : Io(kVrimJurnForm2).ReadHiliteBox(box, node);
}
void CDV_VrimJurnV3::WriteTextGroup(CDV_VrimObject* text, CDV_XmlWriter& w)
{
    if (m_nMode == 1)
        WriteTextGroup3(text, w);
    else
        Io(kVrimJurnForm2).WriteTextGroup(text, w);
}
bool CDV_VrimJurnV3::ReadTextGroup(CDV_VrimObject* text, const CDV_XmlNode& node)
{
    return m_nMode == 1 ? ReadTextGroup3(text, node) : Io(kVrimJurnForm2).ReadTextGroup(text, node);
}
void CDV_VrimJurnV3::WritePathGroup(CDV_VrimObject* group, CDV_XmlWriter& w)
{
    // The version-2 form has no path group element, so in mode 0 the group is left out.
    if (m_nMode == 1)
        WritePathGroup3(group, w);
}
bool CDV_VrimJurnV3::ReadPathGroup(CDV_VrimObject* group, const CDV_XmlNode& node)
{
    // The version-2 style set accepts the element without reading it.
    return m_nMode != 1 || ReadPathGroup3(group, node);
}
void CDV_VrimJurnV3::WriteGlyph3(CDV_VrimObject* glyph, CDV_XmlWriter& w)
{
    // The class name in front is essential. A plain WriteGlyph would call this class's own method,
    // which in mode 1 calls WriteGlyph3 again, without end. The other methods ending in 3 depend
    // on the same qualification.
    CDV_VrimJurnOld::WriteGlyph(glyph, w);
}
bool CDV_VrimJurnV3::ReadGlyph3(CDV_VrimObject* glyph, const CDV_XmlNode& node)
{
    return CDV_VrimJurnOld::ReadGlyph(glyph, node);
}
bool CDV_VrimJurnV3::ReadHiliteBox3(CDV_VrimObjectHiliteBox* box, const CDV_XmlNode& node)
{
    return CDV_VrimJurnOld::ReadHiliteBox(box, node);
}
void CDV_VrimJurnV3::WriteTextGroup3(CDV_VrimObject* text, CDV_XmlWriter& w)
{
    CDV_VrimJurnOld::WriteTextGroup(text, w);
}
bool CDV_VrimJurnV3::ReadTextGroup3(CDV_VrimObject* text, const CDV_XmlNode& node)
{
    return CDV_VrimJurnOld::ReadTextGroup(text, node);
}
void CDV_VrimJurnV3::WritePathGroup3(CDV_VrimObject* group, CDV_XmlWriter& w)
{
    CDV_VrimJurnOld::WritePathGroup(group, w);
}
bool CDV_VrimJurnV3::ReadPathGroup3(CDV_VrimObject* group, const CDV_XmlNode& node)
{
    // The base method still checks laterElements, so mode 1 alone is not enough to read the group.
    return CDV_VrimJurnOld::ReadPathGroup(group, node);
}
