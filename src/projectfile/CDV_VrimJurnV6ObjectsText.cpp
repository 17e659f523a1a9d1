// Version 6: the text, glyph, highlight-box, text-on-path, font and image elements. The classes
// of texts, glyphs and images belong to other libraries: their own attributes and children go
// through the project-file hooks, the common parts (attribute set, transform, outline, effect
// records, child objects) are written and read here.

#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>

#include "document/CDV_VrimHighlightBox.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectTextOnPath.h"
#include "document/CDV_VrimTextHooks.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "projectfile/internal/CDV_VrimJurnV6Objects.h"
#include "projectfile/internal/CDV_VrimJurnV6ObjectsInternal.h"

using namespace VrimJurnObj;

// The mode drives the text code here: it selects the element name, mode 3 adds the arch
// attributes, mode 0 gets line numbers on reading, and mode 2 may stay empty. Without the hook a
// text counts as mode 0, a straight text.
int VrimJurnObj::TextMode(CDV_VrimObject* text)
{
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    return hooks.getTextMode ? hooks.getTextMode(text) : 0;
}

namespace
{

// The index is the stored value: justify 2 is written as "r", and FindWord turns "r" back into 2.
// Reordering the words would change the meaning of existing files. The closing null ends the
// FindWord loop and is not part of the count of 4 given to WordOf.
const char* const kJustify[] = {"l", "c", "r", "f", nullptr};
const char* const kFixedModes[] = {"n", "f", "p", nullptr};

// WriteText writes no mode attribute itself, so the mode is carried by this name. An unknown mode
// is written as a straight text.
const char* TextElementName(int mode)
{
    switch (mode) {
    case 1: return "group_text_vert";
    case 2: return "group_text_path";
    case 3: return "group_text_arch";
    default: return "group_text";
    }
}

// Both arrays must hold nine doubles and must not overlap.
void CopyMatrix(const double from[9], double to[9])
{
    std::memcpy(to, from, sizeof(double) * 9);
}

// A missing hook counts as success, so a false result comes from an installed hook. ReadText gives
// up on false, while ReadGlyph ignores it.
bool ReadPart(CDV_VrimJurnElementPart& part, CDV_VrimJurn& jurn, CDV_VrimObject* object, const CDV_XmlNode& node,
              const CDV_XmlAttributeList& list)
{
    return part.readAttributes ? part.readAttributes(jurn, object, node, list) : true;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Locations named by a project file

bool VrimJurnResolveProjectRelative(const CDV_Path& projectFile, const char* relative, CDV_Path& out)
{
    // Cleared first, so that a false result leaves the caller with an empty path and not an
    // earlier one.
    out.SetPath("");
    if (!relative || !*relative)
        return false;
    const std::filesystem::path rel(relative);
    if (rel.is_absolute())
        return false;
    // A ".." is refused wherever it stands, even where it would cancel out: "a/../b.png" fails
    // although it normalises to "b.png".
    for (const auto& part : rel)
        if (part == "..")
            return false;
    const std::string file = projectFile.GetPathString();
    if (file.empty())
        return false;
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    // Worked out on the text of the paths, so the file need not exist; ReadImage tests that later.
    // With the project file "/p/job" and relative "img/a.png", joined is "/p/img/a.png" and back
    // is "img/a.png". A relative of "." leads to the folder itself and is refused below.
    const std::filesystem::path joined = (folder / rel).lexically_normal();
    const std::filesystem::path back = joined.lexically_relative(folder);
    if (back.empty() || back == "." || *back.begin() == "..")
        return false;
    out.SetPath(joined.string());
    return true;
}

bool VrimJurnIsProgramTempFile(const char* location)
{
    if (!location || !*location)
        return false;
    // The probe serves to learn the temporary folder: its parent path is all that is used.
    CDV_Path probe;
    if (!probe.SetInTempFolder("probe", 1))
        return false;
    const std::filesystem::path folder = std::filesystem::path(probe.GetPathString()).parent_path();
    // Normalised before the comparison, so a location with ".." inside is judged by where it ends
    // up. A relative location is refused, as it cannot be compared with the absolute temporary
    // folder.
    const std::filesystem::path file = std::filesystem::path(location).lexically_normal();
    if (!file.is_absolute())
        return false;
    const std::filesystem::path back = file.lexically_relative(folder);
    // With the folder "/tmp/app", "/tmp/app/x/a.png" gives "x/a.png" and counts as inside,
    // "/tmp/b.png" gives "../b.png" and does not. A result of "." is the folder itself, which is
    // no file.
    return !back.empty() && *back.begin() != ".." && back != ".";
}

// Chooses the file an image may refer to instead of carrying its bytes: the stored location unless
// it is a temporary file, then the source if that is an existing regular file outside the
// temporary folder. An empty result makes WriteImage embed the picture. The stored location is
// returned without testing that it exists.
std::string VrimJurnImageReferenceFile(const CDV_VrimJurnImageValues& v)
{
    if (!v.mayReferTo || v.stored.empty())
        return std::string();
    if (!VrimJurnIsProgramTempFile(v.stored.c_str()))
        return v.stored;
    // With an error code the file test returns false on failure and does not throw.
    std::error_code error;
    if (!v.source.empty() && !VrimJurnIsProgramTempFile(v.source.c_str()) &&
        std::filesystem::is_regular_file(v.source, error))
        return v.source;
    return std::string();
}

// ---------------------------------------------------------------------------------------------
// "font"

void CDV_VrimJurnV6::WriteFont(CDV_VrimObject* glyph, CDV_XmlWriter& w)
{
    VrimJurnWriteFontElement(glyph, w);
}

void VrimJurnWriteFontElement(CDV_VrimObject* glyph, CDV_XmlWriter& w)
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    CDV_VrimJurnFontValues v;
    if (hooks.getFont)
        hooks.getFont(glyph, v);
    static const char* const sources[] = {"", "sys", "file", "digi"};
    // The range test guards the table index. Source 0 and values outside 1 to 3 are written as an
    // empty src, which VrimJurnReadFontSource treats as no statement at all.
    w.WriteString("<font src=\"").WriteString(v.source >= 1 && v.source <= 3 ? sources[v.source] : "");
    w.WriteString("\" name=\"").WriteEscapedText(v.name.c_str(), true);
    w.WriteString("\" bold=\"").WriteBool(v.bold);
    w.WriteString("\" italic=\"").WriteBool(v.italic).WriteString("\" >\n</font>\n");
}

// Inverse of the table in VrimJurnWriteFontElement; the two must change together. A missing or
// unknown word leaves the source as the caller passed it, so ReadFont keeps the glyph's present
// one.
void VrimJurnReadFontSource(const CDV_XmlAttributeList& list, int& source)
{
    std::string text;
    if (!GetText(list, "src", text))
        return;
    if (text == "sys")
        source = 1;
    else if (text == "file")
        source = 2;
    else if (text == "digi")
        source = 3;
}

// Starts from the glyph's present font, so a missing src, bold or italic keeps its value. The name
// is the exception: it is chosen anew on each call, and a missing name attribute leads to the
// fallbacks.
bool CDV_VrimJurnV6::ReadFont(CDV_VrimObject* glyph, const CDV_XmlNode& node)
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    CDV_VrimJurnFontValues v;
    if (hooks.getFont)
        hooks.getFont(glyph, v);
    CDV_XmlAttributeList list;
    node.GetAttributes(list);
    VrimJurnReadFontSource(list, v.source);
    std::string name;
    GetText(list, "name", name);
    // An installed font always: the name read, "Arial", "Helvetica", then the default sans-serif.
    auto installed = [&](const std::string& candidate) {
        // Without the isFontInstalled hook every candidate fails, and the default font is taken.
        return !candidate.empty() && hooks.isFontInstalled && hooks.isFontInstalled(candidate);
    };
    if (installed(name))
        v.name = name;
    else if (installed("Arial"))
        v.name = "Arial";
    else if (installed("Helvetica"))
        v.name = "Helvetica";
    else {
        // The default name is not tested for being installed; the fixed name below it ensures that
        // the font name is never empty.
        v.name = hooks.defaultFontName ? hooks.defaultFontName() : std::string();
        if (v.name.empty())
            v.name = "DejaVu Sans";
    }
    GetBool(list, "bold", v.bold);
    GetBool(list, "italic", v.italic);
    if (hooks.setFont)
        hooks.setFont(glyph, v);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Texts

void CDV_VrimJurnV6::WriteText(CDV_VrimObject* text, CDV_XmlWriter& w)
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    // Kept for the end tag as well, so that both tags carry the same name.
    const char* name = TextElementName(TextMode(text));
    w.WriteString("<").WriteString(name).WriteString(" ");
    WriteObjectAttributes(text, w);
    CDV_VrimJurnTextValues tv;
    if (hooks.getText)
        hooks.getText(text, tv);
    // Next first closes the quote of the previous value and then opens its own, so the values here
    // are written bare and the last quote is still open when the hook and CloseStartTag take over.
    // Mixing in the Attr helpers, which write whole pairs, would break the quoting.
    Next(w, "justify");
    // A value outside 0 to 3 gives an empty word, which ReadText does not find in the table and
    // therefore ignores.
    w.WriteString(WordOf(kJustify, 4, tv.justify));
    Next(w, "lspace");
    w.WriteDouble(tv.lineSpacing);
    if (TextMode(text) == 3) {
        Next(w, "arch_tp");
        w.WriteString(VrimJurnArchDirectionWord(tv.archDirection));
        Next(w, "arch_radius");
        w.WriteDouble(tv.archRadius);
        Next(w, "arch_angle");
        w.WriteDouble(tv.archAngle);
    }
    if (hooks.text.writeAttributes)
        hooks.text.writeAttributes(*this, text, w);
    CloseStartTag(w);
    WriteTransform(text, w);
    VrimJurnWriteEffects(*this, text, w, false);
    WriteTemplateBinding(text, w);
    WriteGleamrunFile(text, w);
    if (hooks.text.writeChildren)
        hooks.text.writeChildren(*this, text, w);
    // The child order is significant: ReadText adds the glyphs in the order of the file and counts
    // the lines from it.
    for (int64_t i = 0; i < text->GetChildCount(); ++i)
        WriteObject(text->GetChild(i), w);
    w.WriteString("</").WriteString(name).WriteString(">\n");
}

bool CDV_VrimJurnV6::ReadText(CDV_VrimObject* text, const CDV_XmlNode& node)
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    CDV_VrimTextHooks& textHooks = GetTextHooks();
    // The mode comes from the object and not from the element name, so the caller must have
    // created the text in its mode before this call.
    const int mode = TextMode(text);
    CDV_XmlAttributeList list;
    if (node.GetAttributes(list)) {
        ReadObjectAttributes(text, node, list);
        // Filled with the present values, changed by the attributes found and handed back in one
        // setText call, so absent attributes and unknown words change nothing.
        CDV_VrimJurnTextValues tv;
        if (hooks.getText)
            hooks.getText(text, tv);
        std::string word;
        if (GetText(list, "justify", word)) {
            const int justify = FindWord(kJustify, word);
            if (justify >= 0)
                tv.justify = justify;
        }
        GetDouble(list, "lspace", tv.lineSpacing);
        if (mode == 3) {
            if (GetText(list, "arch_tp", word)) {
                const int direction = VrimJurnParseArchDirection(*this, word);
                if (direction >= 0)
                    tv.archDirection = direction;
            }
            GetDouble(list, "arch_radius", tv.archRadius);
            GetDouble(list, "arch_angle", tv.archAngle);
        }
        if (hooks.setText)
            hooks.setText(text, tv);
        // Runs after setText, so the hook meets a text that already has the values above. Its
        // failure ends the read before any child is looked at.
        if (!ReadPart(hooks.text, *this, text, node, list))
            return false;
    }
    // The transform is gathered here, not in the text, and is set once the glyphs are in and
    // finishRead has run. Identity stands for an element without a "transform" child.
    double local[9];
    CopyMatrix(kIdentity, local);
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        if (name == "glyph") {
            CDV_VrimObject* glyph = VrimJurnNewObjectForElement("glyph");
            // Until it is inserted the glyph belongs to this function, so a failed one is deleted
            // here. The return leaves just the lambda, and the next child is still read.
            if (!ReadGlyph(glyph, child)) {
                delete glyph;
                return;
            }
            if (textHooks.insertGlyph)
                textHooks.insertGlyph(text, glyph);
            else
                text->AddChild(glyph);
        } else if (name == "transform") {
            ReadMatrix(local, child);
        } else if (VrimJurnReadVersionChild(*this, text, name, child)) {
        } else if (VrimJurnReadEffectChild(*this, text, name, child)) {
            // Rhinestone, lattice, line-fill and pierce records of a text are kept as well.
        } else if (hooks.text.readChild) {
            // Last in the chain, so the hook sees the children that none of the readers above has
            // claimed. Those readers do their work inside the conditions, which is why a branch
            // may be empty.
            hooks.text.readChild(*this, text, CDV_String(name.c_str()), child);
        }
    });
    // Numbers the lines of a straight text from 1, replacing what the glyphs read as "line". A
    // line feed (character 10) belongs to the line it ends: "A", line feed, "B" get 1, 1, 2.
    if (mode == 0 && hooks.setGlyphLine) {
        int64_t line = 1;
        for (int64_t i = 0; i < text->GetChildCount(); ++i) {
            CDV_VrimObject* glyph = text->GetChild(i);
            hooks.setGlyphLine(glyph, line);
            if (textHooks.getGlyphCharacter && textHooks.getGlyphCharacter(glyph) == 10)
                ++line;
        }
    }
    // A text left without glyphs is reported as failed. Exempt are texts on a path (mode 2) and an
    // undo replay, where an empty text is accepted.
    if (mode != 2 && text->GetChildCount() == 0 && !(m_context.m_nReadFlags & kVrimJurnReadUndoReplay))
        return false;
    if (hooks.text.finishRead)
        hooks.text.finishRead(*this, text);
    // Must come before ReapplyTransform, which runs on the text's own matrix, and after
    // finishRead, which still sees the matrix the text had before.
    text->m_mtxTransform.Set(local);
    // The glyphs of a straight or vertical text show under the text's transform, as they did when
    // it was written (texts on a path and arched texts place their glyphs themselves).
    if (mode < 2 && std::memcmp(local, kIdentity, sizeof(local)) != 0)
        text->ReapplyTransform(0);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Glyphs and their highlight boxes

void CDV_VrimJurnV6::WriteGlyph(CDV_VrimObject* glyph, CDV_XmlWriter& w)
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    w.WriteString("<glyph ");
    WriteObjectAttributes(glyph, w);
    CDV_VrimJurnGlyphValues gv;
    if (hooks.getGlyph)
        hooks.getGlyph(glyph, gv);
    Next(w, "glyph_id");
    w.WriteUShort(gv.character);
    Next(w, "line");
    w.WriteInt64(gv.line);
    // One table of names and member pointers serves both WriteGlyph and ReadGlyph, so a number
    // added there is written and read without a change here.
    for (const VrimJurnGlyphNumber& number : kVrimJurnGlyphNumbers) {
        Next(w, number.name);
        w.WriteDouble(gv.*number.field);
    }
    Next(w, "fixsm");
    w.WriteString(WordOf(kFixedModes, 3, gv.fixedMode));
    Next(w, "fixsx");
    w.WriteDouble(gv.fixedScaleX);
    Next(w, "fixsy");
    w.WriteDouble(gv.fixedScaleY);
    Next(w, "fixty");
    w.WriteDouble(gv.fixedShiftY);
    Next(w, "glyph_type");
    w.WriteString(WordOf(kGlyphTypes, 4, gv.glyphType));
    if (hooks.glyph.writeAttributes)
        hooks.glyph.writeAttributes(*this, glyph, w);
    CloseStartTag(w);
    // The font has to precede the path list: ReadGlyph takes a path list with no font before it
    // for an older glyph and sets the font from the source name.
    WriteFont(glyph, w);
    WriteMatrixElement(w, "transform_glypho", gv.glyphMatrix);
    // The arc matrix is written for glyph type 3 alone, while the reader accepts it for any type.
    if (gv.glyphType == 3)
        WriteMatrixElement(w, "transform_pathr", gv.arcMatrix);
    if (hooks.glyph.writeChildren)
        hooks.glyph.writeChildren(*this, glyph, w);
    WriteTransform(glyph, w);
    WritePathList(glyph, w);
    VrimJurnWriteEffects(*this, glyph, w, true);
    WriteCutMaterialPreset(glyph, w);
    WriteGleamrunFile(glyph, w);
    // The box comes from the hook and is nested in the glyph element with the three parts that
    // ReadHiliteBox takes back: attributes, transform and path list. With no hook or no box the
    // element is left out.
    if (CDV_VrimObject* box = hooks.getHiliteBox ? hooks.getHiliteBox(glyph) : nullptr) {
        w.WriteString("<hilite_box ");
        WriteObjectAttributes(box, w);
        CloseStartTag(w);
        WriteTransform(box, w);
        WritePathList(box, w);
        w.WriteString("</hilite_box>\n");
    }
    w.WriteString("</glyph>\n");
}

bool CDV_VrimJurnV6::ReadGlyph(CDV_VrimObject* glyph, const CDV_XmlNode& node)
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    CDV_XmlNode probe;
    CDV_XmlAttributeList list;
    if (node.GetAttributes(list)) {
        ReadObjectAttributes(glyph, node, list);
        if (glyph->m_strSourceName.GetLength() > 0)
            m_context.AddFontName(glyph->m_strSourceName.GetBuffer());
        // A name of length 10 is kept, one of 11 is cleared.
        if (glyph->m_strName.GetLength() > 10)
            glyph->SetName("");
        ReadPart(hooks.glyph, *this, glyph, node, list);
    }
    bool fontSeen = false;
    // Fetched after the attributes and the hook have been applied, so it includes their changes.
    // It goes back through setGlyph after the children, because two of them fill its matrices.
    CDV_VrimJurnGlyphValues gv;
    if (hooks.getGlyph)
        hooks.getGlyph(glyph, gv);
    int64_t character = 0;
    // The character is a 16-bit value; a larger number keeps its low 16 bits, so 65601 would
    // become 65.
    if (GetInt(list, "glyph_id", character))
        gv.character = static_cast<uint16_t>(character);
    for (const VrimJurnGlyphNumber& number : kVrimJurnGlyphNumbers) {
        // Set right before the attribute is read, so a present "em" replaces 1024 and whatever the
        // hook supplied does not survive.
        if (std::strcmp(number.name, "em") == 0)
            gv.em = 1024;  // a glyph without "em" gets 1024
        GetDouble(list, number.name, gv.*number.field);
        // The flag records that the attribute was present, which its value alone could not show,
        // since an absent one leaves the earlier number in place.
        if (std::strcmp(number.name, "em_ymax") == 0 && list.GetAttribute("em_ymax", probe))
            gv.emBoxRead = true;
    }
    std::string word;
    if (GetText(list, "fixsm", word)) {
        const int mode = FindWord(kFixedModes, word);
        if (mode >= 0)
            gv.fixedMode = mode;
        // The state becomes 4 whenever "fixsm" is present, even if its word is unknown and the
        // mode stays as it was.
        gv.fixedState = 4;
    }
    GetDouble(list, "fixsx", gv.fixedScaleX);
    GetDouble(list, "fixsy", gv.fixedScaleY);
    GetDouble(list, "fixty", gv.fixedShiftY);
    if (GetText(list, "glyph_type", word)) {
        const int type = FindWord(kGlyphTypes, word);
        if (type >= 0)
            gv.glyphType = type;
    }
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        if (name == "font") {
            fontSeen = true;
            ReadFont(glyph, child);
        } else if (name == "path_list") {
            // Applies when no "font" child has come before the path list, so the order of the
            // children matters. The font is set before the path list is read, and unlike in
            // ReadFont the name is not tested for being installed.
            if (!fontSeen && hooks.setFont && glyph->m_strSourceName.GetLength() > 0) {
                // Older glyphs name their system font by their source name only.
                CDV_VrimJurnFontValues font;
                if (hooks.getFont)
                    hooks.getFont(glyph, font);
                font.source = 1;
                font.name = glyph->m_strSourceName.GetBuffer();
                hooks.setFont(glyph, font);
            }
            ReadPathList(glyph, child);
        } else if (name == "transform_glypho") {
            // The matrix is used twice: stored in gv for setGlyph, and passed to the glyph hook
            // through ReadGlyphTransform. The arc matrix below goes the same two ways.
            ReadMatrixPlain(gv.glyphMatrix, child);
            ReadGlyphTransform(glyph, child);
        } else if (name == "transform_pathr") {
            ReadMatrixPlain(gv.arcMatrix, child);
            ReadArcTransform(glyph, child);
        } else if (name == "transform") {
            ReadTransform(glyph, child);
        } else if (name == "hilite_box") {
            // The element fills a box the glyph already has. Without one, or with one of another
            // class, the cast gives null and the element is skipped.
            CDV_VrimObject* box = hooks.getHiliteBox ? hooks.getHiliteBox(glyph) : nullptr;
            if (auto* hilite = dynamic_cast<CDV_VrimObjectHiliteBox*>(box))
                ReadHiliteBox(hilite, child);
        } else if (!VrimJurnReadEffectChild(*this, glyph, name, child) && hooks.glyph.readChild) {
            hooks.glyph.readChild(*this, glyph, CDV_String(name.c_str()), child);
        }
    });
    if (hooks.setGlyph)
        hooks.setGlyph(glyph, gv);
    // Matrix and style are passed back as the glyph now holds them, so this has to follow the
    // children, whose "transform" may have changed the matrix. The rhinestones are rebuilt after
    // both.
    glyph->SetMatrix(glyph->GetMatrix(), 0);
    glyph->SetStyle(glyph->m_nStyle, true);
    if (glyph->Rare().m_pRhinestoneSettings)
        glyph->RebuildRhinestone();
    if (hooks.glyph.finishRead)
        hooks.glyph.finishRead(*this, glyph);
    return true;
}

// Forwards the element to the glyph hook under a fixed name. The result is true with or without a
// hook, so it says nothing about whether the matrix was used.
bool CDV_VrimJurnV6::ReadGlyphTransform(CDV_VrimObject* glyph, const CDV_XmlNode& node)
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    if (hooks.glyph.readChild)
        hooks.glyph.readChild(*this, glyph, CDV_String("transform_glypho"), node);
    return true;
}

bool CDV_VrimJurnV6::ReadArcTransform(CDV_VrimObject* glyph, const CDV_XmlNode& node)
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    if (hooks.glyph.readChild)
        hooks.glyph.readChild(*this, glyph, CDV_String("transform_pathr"), node);
    return true;
}

bool CDV_VrimJurnV6::ReadHiliteBox(CDV_VrimObjectHiliteBox* box, const CDV_XmlNode& node)
{
    CDV_XmlAttributeList list;
    if (node.GetAttributes(list))
        ReadObjectAttributes(box, node, list);
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        if (name == "path_list")
            ReadPathList(box, child);
        else if (name == "transform")
            ReadTransform(box, child);
    });
    // The box finds its corners in the path list it read (its edges give the caret and hits).
    box->RelinkCorners();
    box->SetMatrix(box->GetMatrix(), 0);
    return true;
}

// ---------------------------------------------------------------------------------------------
// "group_path"

void CDV_VrimJurnV6::WriteTextOnPath(CDV_VrimObject* group, CDV_XmlWriter& w)
{
    w.WriteString("<group_path ");
    WriteObjectAttributes(group, w);
    // The start length is written when the group holds exactly one text and one other object. With
    // two texts path stays null and the attribute is left out; ReadTextOnPath then starts from 0.
    if (group->GetChildCount() == 2) {
        CDV_VrimObject* text = nullptr;
        CDV_VrimObject* path = nullptr;
        for (int64_t i = 0; i < 2; ++i) {
            CDV_VrimObject* child = group->GetChild(i);
            (child->m_nKind == kVrimKindText ? text : path) = child;
        }
        if (text && path) {
            CDV_VrimTextHooks& textHooks = GetTextHooks();
            // The hook's offset takes precedence over the length stored in the group; 0 remains
            // when neither is available.
            double length = 0.0;
            if (textHooks.getPathOffset)
                length = textHooks.getPathOffset(text);
            else if (auto* g = dynamic_cast<CDV_VrimObjectGroupPath*>(group))
                length = g->m_dStartLength;
            Next(w, "start_length");
            w.WriteDouble(length);
        }
    }
    CloseStartTag(w);
    WriteTransform(group, w);
    VrimJurnWriteChildObjects(*this, group, w);
    w.WriteString("</group_path>\n");
}

bool CDV_VrimJurnV6::ReadTextOnPath(CDV_VrimObject* group, const CDV_XmlNode& node)
{
    CDV_XmlAttributeList list;
    double startLength = 0.0;
    if (node.GetAttributes(list)) {
        ReadObjectAttributes(group, node, list);
        GetDouble(list, "start_length", startLength);
    }
    // Holds the group's transform while the children are added and the text is bound to its path.
    // The group is set to identity when its transform is read, and gets the kept matrix back at
    // the very end.
    double kept[9];
    CopyMatrix(kIdentity, kept);
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        if (name == "transform") {
            ReadTransform(group, child);
            CopyMatrix(group->m_mtxTransform, kept);
            group->m_mtxTransform.Set(kIdentity);
        } else if (name == "objects") {
            CDV_VrimObject* text = nullptr;
            CDV_VrimObject* path = nullptr;
            bool textFirst = false;
            ForEachChildElement(child, [&](const std::string& itemName, const CDV_XmlNode& item) {
                CDV_VrimObject* object = ReadObjectElement(CDV_String(itemName.c_str()), item);
                if (!object)
                    return;
                // One text and one path are kept. A later object of the same kind replaces the
                // earlier one, which is deleted; on the first one the delete acts on null and does
                // nothing.
                if (object->m_nKind == kVrimKindText) {
                    object->m_mtxTransform.Set(kIdentity);
                    delete text;
                    text = object;
                    // True if no path has been read yet: text then path gives true, path then text
                    // gives false.
                    textFirst = path == nullptr;
                } else {
                    object->ApplyMatrix(kIdentity, 4);
                    delete path;
                    path = object;
                }
            });
            // The pair is accepted as a whole. Pending selections are matched once both exist, so
            // none is matched to an object that the other branch deletes.
            if (text && path) {
                m_context.MatchPendingSelection(path);
                m_context.MatchPendingSelection(text);
                // The two keep the order the file gives them: which lies on top stays so.
                group->AddChild(textFirst ? text : path);
                group->AddChild(textFirst ? path : text);
            } else {
                delete text;
                delete path;
            }
        }
    });
    if (auto* g = dynamic_cast<CDV_VrimObjectGroupPath*>(group)) {
        // Stored as well as applied, since WriteTextOnPath falls back on this field when there is
        // no offset hook. The binding needs both children, so it follows the loop.
        g->m_dStartLength = startLength;
        // The text follows its path again from the start length it was written with.
        g->RebindText(startLength);
    }
    group->m_mtxTransform.Set(kept);
    return true;
}

// ---------------------------------------------------------------------------------------------
// "image"

void CDV_VrimJurnV6::WriteImage(CDV_VrimObject* image, CDV_XmlWriter& w)
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    CDV_VrimJurnImageValues v;
    if (hooks.getImage)
        hooks.getImage(image, v);
    w.WriteString("<image");
    // These helpers write whole quoted pairs, unlike the chained Next form used for texts and
    // glyphs.
    AttrText(w, "img_src2", v.source.c_str());
    AttrText(w, "thumb_src", v.thumbnail.c_str());
    AttrText(w, "img_src_tmp", v.workingCopy.c_str());
    AttrDouble(w, "img_w", v.width);
    AttrDouble(w, "img_h", v.height);
    AttrInt(w, "img_dpix", v.dpiX);
    AttrInt(w, "img_dpiy", v.dpiY);
    // The four edges are written together, because ReadImage accepts a crop only when it finds all
    // four.
    if (v.hasCrop) {
        AttrInt(w, "img_cropl", v.cropLeft);
        AttrInt(w, "img_cropr", v.cropRight);
        AttrInt(w, "img_cropt", v.cropTop);
        AttrInt(w, "img_cropb", v.cropBottom);
    }
    const uint64_t context = m_context.m_nWriteFlags;
    // With this flag the element carries the stored data attributes in place of a relative file or
    // the picture bytes.
    if (context & kVrimJurnWriteReferData) {
        AttrStoredData(w, v);
    } else {
        AttrText(w, "img_data_type", v.dataType == 1 ? "jpg" : "png");
        std::string relative;
        const std::string referTo = (context & kVrimJurnWriteRelativeImages) ? VrimJurnImageReferenceFile(v) : "";
        if (!referTo.empty()) {
            const std::filesystem::path folder = std::filesystem::path(w.GetFilePath()).parent_path();
            // The relative path is empty when the two locations have no common root, such as
            // different drives. The picture is then embedded as if there were no file to refer to.
            relative = std::filesystem::path(referTo).lexically_relative(folder).string();
        }
        if (!relative.empty()) {
            AttrText(w, "rel", relative.c_str());
        } else {
            size_t length = 0;
            // The buffer belongs to this function and is released below. It is null without a
            // working copy; the size is then written as 0 and "img_data" is left out.
            uint8_t* bytes = v.workingCopy.empty() ? nullptr : CDV_Path(v.workingCopy.c_str()).ReadFile(&length);
            AttrInt(w, "img_data_sz", bytes ? static_cast<int64_t>(length) : 0);
            if (bytes) {
                Attr(w, "img_data");
                w.WriteBase64(bytes, length);
                AttrEnd(w);
            }
            delete[] bytes;
        }
    }
    WriteObjectAttributes(image, w);
    CloseStartTag(w);
    WriteTransform(image, w);
    WritePathList(image, w);
    WriteTemplateBinding(image, w);
    WriteGleamrunFile(image, w);
    if (hooks.image.writeChildren)
        hooks.image.writeChildren(*this, image, w);
    w.WriteString("</image>\n");
}

// The image values an element carries (shared by both forms).
static void ReadImageFiles(const CDV_XmlAttributeList& list, const char* sourceName, CDV_VrimJurnImageValues& v)
{
    std::string text;
    // Source and stored location start out equal. The attribute name is a parameter because the
    // two image forms use different ones; an absent attribute leaves both values alone.
    if (GetText(list, sourceName, text))
        v.source = v.stored = text;
    // Only the program's own temporary files are taken as working copy and thumbnail: a project
    // file never names a file that the program would later delete.
    if (GetText(list, "thumb_src", text) && VrimJurnIsProgramTempFile(text.c_str()))
        v.thumbnail = text;
    if (GetText(list, "img_src_tmp", text) && VrimJurnIsProgramTempFile(text.c_str()))
        v.workingCopy = text;
}

bool CDV_VrimJurnV6::ReadImage(CDV_VrimObject* image, const CDV_XmlNode& node)
{
    CDV_XmlAttributeList list;
    node.GetAttributes(list);
    CDV_XmlNode probe;
    // The presence of "img_src" marks the raw form, even when its value is empty; the other form
    // uses "img_src2".
    if (list.GetAttribute("img_src", probe))
        return ReadRawImage(image, node);
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    CDV_VrimJurnImageValues v;
    if (hooks.getImage)
        hooks.getImage(image, v);
    ReadImageFiles(list, "img_src2", v);
    GetIntAsDouble(list, "img_w", v.width);
    GetIntAsDouble(list, "img_h", v.height);
    GetInt(list, "img_dpix", v.dpiX);
    GetInt(list, "img_dpiy", v.dpiY);
    // The slots are left, top, right, bottom, while the attributes are read left, right, top,
    // bottom, hence the indexes 0, 2, 1, 3. The chain stops at the first missing edge, and the
    // array is used only after all four were read.
    int64_t crop[4];
    if (GetInt(list, "img_cropl", crop[0]) && GetInt(list, "img_cropr", crop[2]) && GetInt(list, "img_cropt", crop[1]) &&
        GetInt(list, "img_cropb", crop[3])) {
        v.hasCrop = true;
        v.cropLeft = crop[0];
        v.cropTop = crop[1];
        v.cropRight = crop[2];
        v.cropBottom = crop[3];
    }
    // The data type: "jpg" exactly gives JPEG; otherwise the stored file's extension decides.
    v.dataType = 2;
    std::string type;
    const bool hasType = GetText(list, "img_data_type", type);
    std::string extension = std::filesystem::path(v.stored).extension().string();
    // Lower-cased so that "A.JPG" counts as JPEG. The cast to unsigned char is needed because
    // tolower is undefined for negative values other than EOF.
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Only ".jpg" matches: "a.jpeg" stays type 2 unless the type attribute is "jpg", while "a.jpg"
    // gives type 1 even when the attribute says "png".
    const bool jpegFile = extension == ".jpg";
    if (hasType && type == "jpg")
        v.dataType = 1;
    else if (jpegFile)
        v.dataType = 1;
    GetStoredData(list, v);
    CDV_Path relFile;
    std::string rel;
    // True means that the name resolves to a place within the project file's folder; whether the
    // file exists is tested when it is loaded.
    const bool hasRel = GetText(list, "rel", rel) && VrimJurnResolveProjectRelative(m_context.m_file, rel.c_str(), relFile);
    v.checkPng = HasVersion6Additions();
    if (hooks.setImage)
        hooks.setImage(image, v);

    // The picture, from the first place that has it.
    int place = 0;
    // The number tells the hook which place is being tried and matches the value of place. Without
    // the hook every attempt fails and the image ends as a placeholder.
    auto load = [&](int where, const CDV_Path& file) {
        return hooks.loadImage && hooks.loadImage(image, v, where, file);
    };
    GetBytes(list, "img_data", v.data);
    // Tried in order: embedded bytes, the project-relative file, the stored location, the working
    // copy. A place that exists but fails to load passes on to the next one.
    if (!v.data.empty() && load(1, CDV_Path()))
        place = 1;
    else if (hasRel && relFile.FileExists() && load(2, relFile))
        place = 2;
    else if (!v.stored.empty() && CDV_Path(v.stored.c_str()).FileExists() && load(3, CDV_Path(v.stored.c_str())))
        place = 3;
    else if (!v.workingCopy.empty() && CDV_Path(v.workingCopy.c_str()).FileExists() &&
             load(4, CDV_Path(v.workingCopy.c_str())))
        place = 4;
    if (!place) {
        // The missing picture is listed under its project-relative file name if it has one,
        // otherwise under that of the stored location.
        const std::string missing = hasRel ? relFile.GetFileName() : CDV_Path(v.stored.c_str()).GetFileName();
        m_context.AddMissingImage(missing.c_str(), image);
        if (hooks.makePlaceholder)
            hooks.makePlaceholder(image, v);
    }

    // Read after loading, so the object attributes in the file have the last word over what the
    // image hooks set.
    ReadObjectAttributes(image, node, list);
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        if (name == "path_list") {
            // A picture taken from the project-relative file (place 2) keeps the path it has by
            // now, and the written path list is skipped.
            if (place != 2)
                ReadPathList(image, child);
        } else if (name == "transform") {
            ReadTransform(image, child);
        } else if (VrimJurnReadVersionChild(*this, image, name, child)) {
        } else if (name == "template_dsrc" || name == "gleamrun_file") {
            // Of the effect records an image takes these two; other names go to the image hook.
            VrimJurnReadEffectChild(*this, image, name, child);
        } else if (hooks.image.readChild) {
            hooks.image.readChild(*this, image, CDV_String(name.c_str()), child);
        }
    });
    image->SetMatrix(image->GetMatrix(), 0);
    // The saved matrix is made equal to the final transform, so it has to follow the children and
    // SetMatrix.
    CopyMatrix(image->m_mtxTransform, image->m_mtxSaved.Edit());
    image->SetStyle(image->m_nStyle, true);
    if (hooks.image.finishRead)
        hooks.image.finishRead(*this, image);
    return true;
}

bool CDV_VrimJurnV6::ReadRawImage(CDV_VrimObject* image, const CDV_XmlNode& node)
{
    CDV_XmlAttributeList list;
    node.GetAttributes(list);
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    CDV_VrimJurnImageValues v;
    if (hooks.getImage)
        hooks.getImage(image, v);
    ReadImageFiles(list, "img_src", v);
    // A size of 1 by 1 replaces whatever the hook gave, so a missing width or height still leaves
    // a value for the placeholder. The resolution is fixed at 72 here and not read from the
    // element.
    v.width = v.height = 1.0;
    GetIntAsDouble(list, "img_w", v.width);
    GetIntAsDouble(list, "img_h", v.height);
    v.dpiX = v.dpiY = 72;
    v.dataType = 2;
    if (hooks.setImage)
        hooks.setImage(image, v);
    // Raw pixels: the image class takes them (or a blank picture of the size).
    GetBytes(list, "img_data", v.data);
    // Missing bytes, a missing hook and a failed load all end in the placeholder. Unlike
    // ReadImage, this form tries no files and reports no missing image.
    if (!(!v.data.empty() && hooks.loadImage && hooks.loadImage(image, v, 1, CDV_Path())) &&
        hooks.makePlaceholder)
        hooks.makePlaceholder(image, v);
    ReadObjectAttributes(image, node, list);
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        // The raw form names its path list "outlines"; children other than this and the transform
        // are ignored.
        if (name == "outlines")
            ReadPathList(image, child);
        else if (name == "transform")
            ReadTransform(image, child);
    });
    CopyMatrix(image->m_mtxTransform, image->m_mtxSaved.Edit());
    image->SetStyle(image->m_nStyle, true);
    if (hooks.image.finishRead)
        hooks.image.finishRead(*this, image);
    return true;
}
