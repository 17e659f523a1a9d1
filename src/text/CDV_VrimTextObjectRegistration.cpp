// The text objects' entries in the hooks of the lower libraries. Entries that other classes of
// the text library share (the new object by kind or element) keep what was registered before
// for other kinds.
#include "text/CDV_VrimTextObjectRegistration.h"

#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "document/undo/CDV_UndoFile.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObjectCopy.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimObjectTextOnPath.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/selection/CDV_VrimSelectionTextHooks.h"
#include "document/CDV_VrimTextHooks.h"
#include "foundation/CDV_Thread.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/CDV_VrimObjectGroupText.h"
#include "text/CDV_VrimObjectGroupTextArch.h"
#include "text/CDV_VrimObjectGroupTextPath.h"
#include "text/CDV_VrimPlatformFont.h"
#include "text/internal/CDV_VrimObjectGroupTextVertical.h"
#include "text/internal/CDV_VrimTextLineLayout.h"
#include "text/CDV_VrimTextRegistration.h"
#include "text/CDV_VrimTextStyle.h"
#include "text/internal/CDV_VrimTextShaper.h"

namespace {

// Where the face draws its decoration lines (see NewVrimTextRunMeasured) at an em of `size`:
// the underline from its position and thickness, which FreeType gives as the line's middle; the
// strikeout from the OS/2 table; the overline at the ascender text layout takes (the typographic
// one where the font says to use it, else the horizontal header's). Lines a font does not give
// are drawn a twentieth of the em thick, the underline that far below the baseline, the
// strikeout at a third of the ascender.
void VrimDecorationLines(FT_Face face, double size, double* lines)
{
  // Font units are turned into output units by k, so an em of 2048 drawn at size 1024 gives k =
  // 0.5. A face that reports no em size is treated as having 1000 units per em, which also keeps
  // the division away from zero.
  const double em = face->units_per_EM > 0 ? face->units_per_EM : 1000.0;
  const double k = size / em;
  // FreeType returns null for a table the font does not have, and an OS/2 version of 0xFFFF also
  // stands for a missing table, so both are tested before an OS/2 field is read. The tables belong
  // to the face and are not freed here.
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
  double ascender = hhea && hhea->Ascender > 0 ? hhea->Ascender : face->ascender;
  // Bit 7 of fsSelection is the font's request to use its typographic metrics. The positive test
  // keeps the ascender found so far when the table holds no usable value.
  if (os2 && os2->version != 0xFFFF && (os2->fsSelection & (1 << 7)) && os2->sTypoAscender > 0)
    ascender = os2->sTypoAscender;
  if (!(ascender > 0))
    ascender = 0.8 * em;
  const double thickness = face->underline_thickness > 0 ? face->underline_thickness : em / 20;
  // Adding half the thickness to the middle gives the top edge. With position -100 and thickness
  // 50 in an em of 1000 the top is -75, and at size 20 the caller gets 1.5 for the top and 1 for
  // the thickness. Without a thickness from the font the top is set one line thickness below the
  // baseline.
  const double underlineTop = face->underline_thickness > 0 ? face->underline_position + thickness / 2 : -thickness;
  const bool strikeout = os2 && os2->version != 0xFFFF && os2->yStrikeoutSize > 0;
  // Font coordinates grow upwards and the results grow downwards, hence the minus signs on the
  // three positions and none on the two thicknesses. The caller's array must have room for five
  // values.
  lines[0] = -underlineTop * k;
  lines[1] = thickness * k;
  // The table's strikeout position is used as the top edge as it stands. The fallback adds half
  // the thickness, so that the middle of the line lies at a third of the ascender.
  lines[2] = -(strikeout ? os2->yStrikeoutPosition : ascender / 3 + thickness / 2) * k;
  lines[3] = (strikeout ? os2->yStrikeoutSize : thickness) * k;
  lines[4] = -ascender * k;
}

// The hooks hand over plain objects, so the entries below go through this cast and treat null as
// "not a text". The const overload does the same for readers.
CDV_VrimObjectGroupText* AsText(CDV_VrimObject* object)
{
  return VrimTextOf(object);
}

const CDV_VrimObjectGroupText* AsText(const CDV_VrimObject* object)
{
  return VrimTextOf(object);
}

CDV_VrimObjectGlyph* AsGlyph(CDV_VrimObject* object)
{
  return VrimGlyphOf(object);
}

// Transform flag that stores the product as the object's own transform.
constexpr int kStoreGlyphTransform = 4;

// The undo replay's delete flags: 1 the chosen range, 2 the glyph after the cursor.
constexpr int kUndoDeleteSelection = 1;

// ---- Project-file values ----

void GetTextValues(CDV_VrimObject* object, CDV_VrimJurnTextValues& values)
{
  // For an object that is not a text the values stay as the caller set them.
  if (CDV_VrimObjectGroupText* text = AsText(object))
  {
    values.justify = text->m_nAlignment;
    values.lineSpacing = text->m_dLineSpacing;
  }
}

void SetTextValues(CDV_VrimObject* object, const CDV_VrimJurnTextValues& values)
{
  if (CDV_VrimObjectGroupText* text = AsText(object))
  {
    // An alignment outside the known range is dropped and the text keeps the one it has, while the
    // line spacing is taken as given. Both are written straight to the members with no layout
    // call, in keeping with a text read from a file keeping its glyphs' places.
    if (values.justify >= kVrimTextAlignLeft && values.justify <= kVrimTextAlignFull)
      text->m_nAlignment = values.justify;
    text->m_dLineSpacing = values.lineSpacing;
  }
}

// ---- The selection's text commands ----

void SetGlyphValue(CDV_VrimObject* object, const char* attribute, bool all, double value)
{
  // Attribute names are compared exactly and an unknown name changes nothing. The value arrives as
  // a double for every attribute; for "rotate_type" the cast cuts the fraction, so 2.7 becomes 2.
  CDV_VrimObjectGroupText* text = AsText(object);
  if (!text || !attribute)
    return;
  const std::string name = attribute;
  if (name == "font_size")
    text->SetFontSize(0, all, value);
  else if (name == "font_width")
    text->SetFontWidth(0, all, value);
  else if (name == "font_tracking")
    text->SetTracking(all, value);
  else if (name == "font_voffset")
    text->SetVerticalOffset(all, value);
  else if (name == "font_rotate")
    text->SetRotation(all, value);
  else if (name == "font_skew")
    text->SetSkew(all, value);
  else if (name == "rotate_type")
    text->SetAngleLink(static_cast<int32_t>(value), all);
}

void RegisterSelectionOperations()
{
  // The table is shared and taken by reference, and each assignment replaces the entry that was
  // there. The entries capture nothing, so they stay valid after this function returns.
  CDV_VrimSelectionTextOperations& ops = GetSelectionTextOperations();
  ops.setCharacterSelectionFlag = [](CDV_VrimObject* object, bool flag) {
    if (CDV_VrimObjectGroupText* text = AsText(object))
      text->SetSelectionShown(flag);
  };
  ops.setSizeMode = [](CDV_VrimObject* object, int mode, bool all) {
    if (CDV_VrimObjectGroupText* text = AsText(object))
      text->SetSizeMode(mode, all);
  };
  ops.setGlyphValue = SetGlyphValue;
  ops.setLineSpacing = [](CDV_VrimObject* object, double spacing) {
    if (CDV_VrimObjectGroupText* text = AsText(object))
      text->SetLineSpacing(spacing);
  };
  ops.setJustify = [](CDV_VrimObject* object, int value) {
    if (CDV_VrimObjectGroupText* text = AsText(object))
      text->SetAlignment(value);
  };
  ops.setFont = [](CDV_VrimObject* object, const CDV_VrimFont& font, bool all) {
    if (CDV_VrimObjectGroupText* text = AsText(object))
      text->SetFont(font, nullptr, all);
  };
  // The two font entries pass the object on without asking whether it is a text, because the font
  // list works on the whole tree below it, which may hold texts deeper down.
  ops.releaseTextFonts = [](CDV_VrimFontList* fonts, CDV_VrimObject* object) {
    if (fonts)
      fonts->RemoveDocumentFontsOfTree(object);
  };
  ops.useTextFonts = [](CDV_VrimFontList* fonts, CDV_VrimObject* object) {
    if (fonts)
      fonts->AddDocumentFontsOfTree(object);
  };
  // An object that is not a text yields a default-constructed record, so the caller cannot tell
  // the two apart from the result.
  ops.getJustification = [](CDV_VrimObject* object) {
    CDV_VrimObjectGroupText* text = AsText(object);
    return text ? text->GetJustification() : CDV_VrimTextJustification();
  };
  ops.setJustification = [](CDV_VrimObject* object, const CDV_VrimTextJustification& record) {
    if (CDV_VrimObjectGroupText* text = AsText(object))
      text->SetJustification(record);
  };
  ops.clearStyleGlyphs = [](CDV_VrimTextStyle* style) {
    if (style)
      style->ClearGlyphs();
  };
  ops.addStyleGlyph = [](CDV_VrimTextStyle* style, CDV_VrimObject* glyph) {
    if (style && glyph)
      style->AddGlyph(glyph);
  };
  ops.computeStyle = [](CDV_VrimTextStyle* style) {
    if (style)
      style->Compute();
  };
  ops.collectStyle = [](CDV_VrimObject* object, CDV_VrimTextStyle* style) {
    if (CDV_VrimObjectGroupText* text = AsText(object); text && style)
      text->CollectStyle(*style);
  };
}

// The style's values from a glyph, and the paragraph values of the text that holds it.
bool ReadGlyphStyle(const CDV_VrimObject* object, CDV_VrimTextStyle& values)
{
  // The character values come from the glyph itself, the paragraph values from its parent. When
  // the parent is not a text the result is false although the glyph's values have already been
  // written, so a caller must not take false to mean that the record is unchanged.
  const CDV_VrimObjectGlyph* glyph = VrimGlyphOf(object);
  if (!glyph)
    return false;
  values.SetFont(glyph->GetFont());
  values.SetSize(glyph->m_dFontSize);
  values.SetTracking(glyph->m_dTracking);
  values.SetVerticalOffset(glyph->m_dVerticalOffset);
  values.SetFontWidth(glyph->m_dWidthFactor);
  values.SetRotation(glyph->m_dRotation);
  values.SetSkew(glyph->m_dSkew);
  values.SetAngleLink(glyph->m_nAngleLink);
  values.SetSizeMode(glyph->m_nSizeMode);
  const CDV_VrimObjectGroupText* text = VrimTextOf(glyph->GetParent());
  if (!text)
    return false;
  values.SetAlignment(text->m_nAlignment);
  values.SetLineSpacing(text->m_dLineSpacing);
  return true;
}

void RegisterUndoOperations()
{
  CDV_UndoTextOperations& ops = GetUndoTextOperations();
  ops.setCursor = [](CDV_VrimObject* object, int64_t index) {
    if (CDV_VrimObjectGroupText* text = AsText(object))
      text->SetCursor(index);
  };
  ops.deleteAtCursor = [](CDV_VrimObject* object, int flags) {
    CDV_VrimObjectGroupText* text = AsText(object);
    if (!text)
      return;
    // Equal ends mean that no range is chosen. With flag 1 alone there is then nothing to delete,
    // and the return keeps DeleteText from working at the bare cursor. With flags 3 the same empty
    // range goes on to DeleteText, and a range that is not empty goes on whatever the flags are.
    int64_t start = 0, end = 0;
    text->GetSelectionRange(&start, &end);
    if (start == end && (flags & kUndoDeleteSelection) && !(flags & 2))
      return;
    text->DeleteText(0, nullptr);
  };
  ops.addGlyph = [](CDV_VrimObject* object, CDV_VrimObject* glyph) {
    CDV_VrimObjectGroupText* text = AsText(object);
    CDV_VrimObjectGlyph* g = AsGlyph(glyph);
    if (!text || !g)
      return;
    // The glyph comes back to its index; the lines and places follow from it.
    text->RestoreGlyph(g);
  };
  ops.selectAllGlyphs = [](CDV_VrimObject* object) {
    if (CDV_VrimObjectGroupText* text = AsText(object))
      text->SelectAll();
  };
  ops.relayoutGlyphs = [](CDV_VrimObject* object) {
    if (CDV_VrimObjectGroupText* text = AsText(object))
      text->Relayout();
  };
  // Zero is returned for an object that is not a text, the same answer getTextMode gives in
  // RegisterTextObjectClasses.
  ops.getLayoutMode = [](CDV_VrimObject* object) {
    const CDV_VrimObjectGroupText* text = AsText(object);
    return text ? static_cast<int>(text->GetLayoutKind()) : 0;
  };
}

// ---- Fonts by name ----

std::string Trim(const std::string& s)
{
  // Spaces and both kinds of quotes are stripped in any mix from the two ends, so " 'Noto Sans' "
  // becomes "Noto Sans"; tabs and inner spaces stay. For a string of nothing but such characters a
  // reaches the end, the second loop stops at once and the result is empty.
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\'' || s[a] == '"'))
    ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\'' || s[b - 1] == '"'))
    --b;
  return s.substr(a, b - a);
}

std::u16string Utf8ToUtf16(const char* text)
{
  // Each lead byte gives its payload bits and the number of bytes to follow. E2 82 AC starts as 2
  // with two more bytes, becomes 0x82 and then 0x20AC, the euro sign. A null pointer gives an
  // empty string.
  std::u16string out;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (p && *p)
  {
    uint32_t c = *p;
    int extra = 0;
    if (c >= 0xF0)
    {
      c &= 0x07;
      extra = 3;
    }
    else if (c >= 0xE0)
    {
      c &= 0x0F;
      extra = 2;
    }
    else if (c >= 0xC0)
    {
      c &= 0x1F;
      extra = 1;
    }
    ++p;
    // The loop ends at the first byte that is not a continuation byte. A sequence cut short
    // therefore neither swallows the next character nor runs past the terminating zero.
    for (int i = 0; i < extra && *p && (*p & 0xC0) == 0x80; ++i, ++p)
      c = (c << 6) | (*p & 0x3F);
    if (c >= 0x10000)
    {
      // Codes above the 16-bit range become a surrogate pair: 0x1F600 less 0x10000 is 0xF600,
      // which gives 0xD83D and 0xDE00. NewVrimTextInFont then sees two units for one character.
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
    else
    {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

// The first font of fontconfig's fallback list for the font (its family, weight and slant) whose
// characters include the code; the answers are kept by font name and code.
bool FindVrimFallbackFont(const CDV_VrimFont& font, uint32_t code, CDV_VrimFont& out)
{
  // The map lives as long as the program and is shared by all callers. The lock is held during the
  // fontconfig search too, so two threads asking for the same character do not both search.
  static std::mutex mutex;
  static std::map<std::pair<std::string, uint32_t>, std::string> found;
  const char* name = font.GetName().GetBuffer();
  // Weight and slant are part of the key because they change the order of the fallback list: a
  // bold italic "Sans" is kept as "Sans/b/i", apart from plain "Sans".
  const std::pair<std::string, uint32_t> key(
      (name ? name : "") + std::string(font.IsBold() ? "/b" : "") + (font.IsItalic() ? "/i" : ""), code);
  std::string family;
  {
    std::lock_guard<std::mutex> lock(mutex);
    auto it = found.find(key);
    if (it != found.end())
    {
      family = it->second;
    }
    else
    {
      FcPattern* pattern = FcPatternCreate();
      if (name && *name)
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
      FcPatternAddInteger(pattern, FC_WEIGHT, font.IsBold() ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
      FcPatternAddInteger(pattern, FC_SLANT, font.IsItalic() ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
      // fontconfig expects the configuration's rules and then the defaults to be applied to a
      // pattern before it is sorted. Without them aliases and generic family names would not be
      // resolved.
      FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
      FcDefaultSubstitute(pattern);
      FcResult result = FcResultNoMatch;
      if (FcFontSet* set = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result))
      {
        // The loop ends as soon as a family is found, so the list's order of preference decides.
        // The name is copied into a std::string because fontconfig's own string goes away with the
        // font set.
        for (int i = 0; i < set->nfont && family.empty(); ++i)
        {
          FcCharSet* characters = nullptr;
          FcChar8* value = nullptr;
          if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &characters) == FcResultMatch &&
              FcCharSetHasChar(characters, code) &&
              FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &value) == FcResultMatch && value)
            family = reinterpret_cast<const char*>(value);
        }
        FcFontSetDestroy(set);
      }
      FcPatternDestroy(pattern);
      // An empty answer is stored as well, so a character that no font holds costs one search and
      // not one for every glyph.
      found[key] = family;
    }
  }
  // The font is built outside the lock, on each call; the cache holds just the family name.
  // Failure covers both an empty answer and a family that MakeVrimFontNamed does not accept.
  if (family.empty() || !MakeVrimFontNamed(family, out))
    return false;
  if (font.IsBold())
    out.SetBold(true);
  if (font.IsItalic())
    out.SetItalic(true);
  return true;
}

CDV_VrimObjectGlyph* NewGlyph(uint16_t code, const CDV_VrimFont& font, const CDV_VrimTextStyle* style, double size,
                              int type)
{
  // Without a style the spacing, offset, rotation and similar values stay at the defaults of the
  // parameter record; NewVrimTextInFont builds its glyphs this way. The glyph returned belongs to
  // the caller.
  CDV_VrimGlyphParams params;
  params.m_nCharacter = code;
  params.m_pFont = const_cast<CDV_VrimFont*>(&font);
  params.m_dSize = size;
  params.m_nGlyphType = type;
  if (style)
  {
    params.m_dWidthFactor = style->GetFontWidth();
    params.m_dTracking = style->GetTracking();
    params.m_dVerticalOffset = style->GetVerticalOffset();
    params.m_dRotation = style->GetRotation();
    params.m_dSkew = style->GetSkew();
    params.m_nAngleLink = style->GetAngleLink();
    params.m_nSizeMode = style->GetSizeMode();
  }
  auto* glyph = new CDV_VrimObjectGlyph();
  if (!glyph->SetGlyph(params))
  {
    delete glyph;
    return nullptr;
  }
  // A character the font lacks comes from the first font of fontconfig's fallback list that
  // holds it, as the renderers draw it.
  CDV_VrimFont fallback;
  // Half of a surrogate pair is no character by itself, so looking it up in fallback fonts would
  // be pointless; such a unit keeps the glyph of the requested font.
  if (glyph->IsCharacterMissing() && (code < 0xD800 || code > 0xDFFF) && FindVrimFallbackFont(font, code, fallback))
  {
    params.m_pFont = &fallback;
    auto* other = new CDV_VrimObjectGlyph();
    // The fallback is tried on a second glyph object. If it fails or lacks the character too, the
    // first glyph is still there to be returned, so a missing character does not by itself lead to
    // null.
    if (other->SetGlyph(params) && !other->IsCharacterMissing())
    {
      delete glyph;
      return other;
    }
    delete other;
  }
  return glyph;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

bool MakeVrimFontNamed(const std::string& name, CDV_VrimFont& font)
{
  // An empty name or one that is not installed leaves the caller's font untouched.
  if (name.empty() || !IsVrimFontInstalled(name))
    return false;
  // The font list's record is preferred and copied, so later changes to the result, such as the
  // bold and italic switches in FindVrimFallbackFont, do not reach the list.
  if (CDV_VrimFontList* fonts = CDV_VrimFont::GetCurrentFontList())
    if (CDV_VrimFont* listed = fonts->FindFont(CDV_String(name.c_str()), kVrimFontListAll))
    {
      font = *listed;
      return true;
    }
  return font.SetSystemFontByName(name.c_str());
}

CDV_VrimObject* NewVrimGlyphInCurrentStyle(uint32_t code, int direction)
{
  CDV_VrimTextStyle& style = CDV_VrimCurrentTextStyle();
  // This is a copy, so putting in the default font for a style that has none (kind 0) does not
  // alter the current style.
  CDV_VrimFont font = style.GetFont();
  if (font.GetKind() == 0)
    font.SetDefaultSystemFont();
  // A direction that matches none of the three tests gives a horizontal glyph. The type chosen
  // here later decides in AddVrimGlyphToPage which class of text is created.
  int type = kVrimGlyphHorizontal;
  if (direction == kVrimTextLayoutVertical)
    type = kVrimGlyphVertical;
  else if (direction == kVrimTextLayoutOnPath)
    type = kVrimGlyphOnPath;
  else if (direction == kVrimTextLayoutArched)
    type = kVrimGlyphArched;
  return NewGlyph(static_cast<uint16_t>(code), font, &style, style.GetSize(), type);
}

namespace {

// A glyph of the on-path kind typed while one shape of a single outline is selected: the text
// starts along a copy of that shape, the two grouped in the shape's stead (the shape goes into
// the undo action as deleted). False, changing nothing, when the selection holds no such shape.
bool StartTextOnSelectedShape(CDV_VrimPage* page, CDV_VrimObjectGlyph* glyph, int flags, CDV_UndoAction* action)
{
  CDV_VrimSelection* selection = page->GetSelection();
  if (!selection || selection->GetCount() != 1)
    return false;
  CDV_VrimObject* shape = selection->GetObjects()[0];
  // Texts, existing text-on-path groups and shapes with several outlines are refused, since the
  // text needs one outline to run along. The caller then starts a straight text.
  if (!shape || shape->IsText() || shape->m_nKind == kVrimKindTextOnPath || !shape->HasSingleSubpath())
    return false;
  CDV_VrimObject* carrier = shape->Clone(kVrimCloneGeometry, 0xFFFF);
  if (!carrier)
    return false;
  // The text can be bound only to a path object, so the copy is first asked for one. A copy that
  // cannot supply it leaves guide null and ends in the clean-up below.
  auto* guide =
      carrier->EnsurePathObject(false) ? dynamic_cast<CDV_VrimObjectPath*>(carrier->Rare().m_pPathObject) : nullptr;
  auto* text = new CDV_VrimObjectGroupTextPath();
  // The order of the tests matters: the text is bound to the path before the glyph is typed, and
  // neither happens without a guide.
  if (!guide || !text->BindToPath(guide) || !text->TypeGlyph(glyph, nullptr))
  {
    // The glyph is detached before the text is deleted, because after false the caller goes on to
    // use that same glyph for a straight text.
    text->RemoveAllChildren(false);
    delete text;
    delete carrier;
    return false;
  }
  text->ApplyRequestedSize(glyph);
  text->UpdateNameFromContent();
  text->SetSelectionShown(true);
  auto* group = new CDV_VrimObjectGroupPath();
  // The group takes over both the text and the copied shape, so from here on neither is deleted
  // separately.
  group->AddChild(text);
  group->AddChild(carrier);
  group->m_clrLayer = shape->m_clrLayer;
  group->SetName(kVrimTextPathGroupName);
  // The selection is emptied while the shape still exists, so it does not go on holding an object
  // that is being deleted.
  page->DeselectAll();
  page->DeleteObject(shape, nullptr, action);
  if (!page->AddObject(group, flags, action))
  {
    delete group;
    return false;
  }
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  if (hooks.selectObject)
    hooks.selectObject(selection, group);
  return true;
}

}  // namespace

bool AddVrimGlyphToPage(CDV_VrimPage* page, CDV_VrimObject* object, int flags, CDV_UndoAction* action)
{
  CDV_VrimObjectGlyph* glyph = AsGlyph(object);
  if (!page || !glyph)
    return false;
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  CDV_VrimSelection* selection = page->GetSelection();
  if (CDV_VrimObjectGroupText* text = AsText(page->GetSelectedText()); text && text->CanEdit())
  {
    // Typing into the selected text comes first: a new text is made only when no editable text is
    // selected. If the text refuses the glyph, the function returns before any undo item or name
    // change.
    if (!text->TypeGlyph(glyph, action))
      return false;
    text->ApplyRequestedSize(glyph);
    if (action)
      action->AddItem(new CDV_UndoActionItem_Vrim_AddGlyph(glyph));
    text->UpdateNameFromContent();
    return true;
  }
  // Where the placing put the glyph's drawn corner, for a text that starts there.
  const CDV_Box2d placed = glyph->GetBounds();
  CDV_VrimObjectGroupText* text = nullptr;
  if (glyph->m_nGlyphType == kVrimGlyphVertical)
    text = new CDV_VrimObjectGroupTextVertical();
  else if (glyph->m_nGlyphType == kVrimGlyphArched)
    // A new arched text takes the type and radius last chosen in the arched-text tool.
    text = new CDV_VrimObjectGroupTextArch(CDV_VrimObjectGroupTextArch::GetToolArchType(),
                                           CDV_VrimObjectGroupTextArch::GetToolRadius());
  else
  {
    // Text on a path starts on the selected shape; without one a glyph of that kind starts
    // a straight text.
    if (glyph->m_nGlyphType == kVrimGlyphOnPath)
    {
      if (StartTextOnSelectedShape(page, glyph, flags, action))
        return true;
      glyph->m_nGlyphType = kVrimGlyphHorizontal;
    }
    text = new CDV_VrimObjectGroupText();
  }
  // The text tool's texts are shaped as they are typed.
  text->m_bShapeRuns = true;
  // No undo action is passed here, because the text is not on the page yet. The action goes to
  // AddObject below, which receives the finished text as a whole.
  text->TypeGlyph(glyph, nullptr);
  text->ApplyRequestedSize(glyph);
  text->UpdateNameFromContent();
  text->SetSelectionShown(true);
  if (flags & kVrimAddAtItsPlace)
  {
    // The text's drawn corner goes where the glyph's was.
    text->RefreshBounds();
    const CDV_Box2d laid = text->GetBounds();
    // Bounds are in internal units while Translate takes inches, hence the division: a gap of one
    // and a half times the units per inch becomes a move of 1.5. The bounds are refreshed before
    // they are read, since typing has just changed the text, and again after the move.
    const double unit = GetUnitsPerInch();
    text->Translate(kStoreGlyphTransform, (placed.minX - laid.minX) / unit, (placed.minY - laid.minY) / unit);
    text->RefreshBounds();
  }
  // A new text starts at the document's text anchor: its first baseline begins there.
  else if (CDV_VrimDocument* document = page->GetDocument())
  {
    // The anchor goes to Translate without a division, as it is already in the unit Translate
    // takes. An anchor of 0, 0 needs no move.
    double x = 0.0, y = 0.0;
    document->GetTextAnchor(&x, &y);
    if (x != 0.0 || y != 0.0)
      text->Translate(kStoreGlyphTransform, x, y);
  }
  if (!page->AddObject(text, flags, action))
  {
    // The children are detached before the text is deleted, so that the glyph the caller passed in
    // is not destroyed along with a text that could not be added.
    text->RemoveAllChildren(false);
    delete text;
    return false;
  }
  // The old selection is cleared before the new text is selected, which leaves the text as the one
  // selected object, so the next glyph typed finds it through GetSelectedText. Either hook may be
  // unset and is then skipped.
  if (selection && hooks.deselectAll)
    hooks.deselectAll(selection);
  if (selection && hooks.selectObject)
    hooks.selectObject(selection, text);
  return true;
}

bool MakeVrimFontForFace(const std::string& families, const SDV_VrimRunFace& face, CDV_VrimFont& font)
{
  // A font of the program's own list that the system does not have (a font file the user
  // added) by one of the names.
  if (CDV_VrimFontList* fonts = CDV_VrimFont::GetCurrentFontList())
  {
    size_t start = 0;
    // The comparison includes the end of the string, so a trailing comma yields one last empty
    // name, which is skipped. For "Foo, 'Bar Baz'" the first round takes "Foo" up to the comma at
    // 3, and the second starts at 4 and trims to "Bar Baz".
    while (start <= families.size())
    {
      const size_t comma = families.find(',', start);
      const std::string family =
          Trim(families.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      // Names are tried in list order. A name that the system has installed is passed over here
      // even when the list knows it, and is left to the match below, which can choose a face by
      // its exact weight.
      if (CDV_VrimFont* listed =
              family.empty() ? nullptr : fonts->FindFont(CDV_String(family.c_str()), kVrimFontListAll);
          listed && listed->GetKind() != kVrimFontKindSystem && !IsSystemFontInstalled(family))
      {
        font = *listed;
        font.SetBold(face.weight >= 600);
        font.SetItalic(face.slant != 0);
        return true;
      }
      if (comma == std::string::npos)
        break;
      start = comma + 1;
    }
  }
  // Weight and slant have already gone into this match, so they are not set on the font again. The
  // PostScript name is preferred because it names one particular face; the display name stands in
  // when it is empty.
  CDV_VrimSystemFontInfo matched;
  if (!MatchSystemFace(families, face.weight, face.slant, matched))
    return false;
  return font.SetSystemFontByName(
      (matched.postScriptName.empty() ? matched.GetDisplayName() : matched.postScriptName).c_str());
}

CDV_VrimObject* NewVrimTextRun(const char* utf8, const std::string& families, const SDV_VrimRunFace& face, double size,
                               double letterSpacing)
{
  // Written as a negated comparison, the test also turns away a size that is not a number.
  if (!utf8 || !(size > 0.0))
    return nullptr;
  CDV_VrimFont font;
  if (!MakeVrimFontForFace(families, face, font))
    font.SetDefaultSystemFont();
  // Internal units count 96 to the inch and NewVrimTextInFont works in inches: a size of 48
  // becomes 0.5 and a letter spacing of 9.6 becomes 0.1.
  return NewVrimTextInFont(utf8, font, size / 96.0, letterSpacing / 96.0);
}

CDV_VrimObject* NewVrimTextRunMeasured(const char* utf8, const std::string& families, int weight, int slant,
                                       double size, double& advance, double& ascent, double* descent,
                                       double letterSpacing, double* upright, double* emAscent, double* lines)
{
  // These outputs are cleared before anything can fail, so they read zero when no run is built.
  // The other optional outputs are not cleared; a caller that needs a known value must set it
  // beforehand.
  advance = ascent = 0.0;
  if (descent)
    *descent = 0.0;
  CDV_VrimObject* run = NewVrimTextRun(utf8, families, SDV_VrimRunFace{weight, slant}, size, letterSpacing);
  if (CDV_VrimObjectGroupText* text = AsText(run))
  {
    // The layout is in inches, so each measure is multiplied back into internal units. The first
    // line is asked for as number 1.
    advance = text->GetTotalAdvance() * g_dUnitsPerInch;
    CDV_VrimTextLineMetrics line;
    if (text->GetLineMetrics(1, line))
    {
      ascent = line.m_dAscent * g_dUnitsPerInch;
      if (descent)
        *descent = line.m_dDescent * g_dUnitsPerInch;
    }
  }
  // These measures use the face of the first glyph, which may be a fallback font when the
  // requested one lacks that character.
  if (CDV_VrimObjectGroupText* text = AsText(run); text && emAscent && text->GetChildCount() > 0)
    text->GetGlyphAt(0)->UseShapingFace([&](FT_Face face) {
      // Ascender and descender come from the same source, not mixed. Descenders are negative below
      // the baseline, hence the minus sign: 800 and -200 give 800 / (800 + 200) = 0.8.
      const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
      const double above = os2 && os2->sTypoAscender > 0 ? os2->sTypoAscender : face->ascender;
      const double below = os2 && os2->sTypoAscender > 0 ? -os2->sTypoDescender : -face->descender;
      if (above > 0 && below >= 0)
        *emAscent = above / (above + below);
    });
  if (CDV_VrimObjectGroupText* text = AsText(run); text && lines && text->GetChildCount() > 0)
  {
    CDV_VrimObjectGlyph* first = text->GetGlyphAt(0);
    // The glyph's size is turned into internal units here; the division by the em happens inside
    // VrimDecorationLines.
    const double k = first->m_dFontSize * g_dUnitsPerInch;
    first->UseShapingFace([&](FT_Face face) { VrimDecorationLines(face, k, lines); });
  }
  if (CDV_VrimObjectGroupText* text = AsText(run); text && upright && text->GetChildCount() > 0)
  {
    CDV_VrimObjectGlyph* first = text->GetGlyphAt(0);
    // shaped starts as false and the em as zero, so the caller's values stay as they are if the
    // face is not supplied or shaping fails.
    double x = 0.0, y = 0.0, down = 0.0, unitsPerEm = 0.0;
    bool shaped = false;
    first->UseShapingFace([&](FT_Face face) {
      unitsPerEm = face->units_per_EM;
      shaped = VrimShapeUpright(face, static_cast<char16_t>(first->GetCharacter()), x, y, down);
    });
    if (shaped && unitsPerEm > 0.0)
    {
      // The shaper's values are in font units. For an em of 1000 and a size of 20, k is 0.02, and
      // an advance down of 1000 becomes 20. The caller's array needs room for three values.
      const double k = first->m_dFontSize * g_dUnitsPerInch / unitsPerEm;
      upright[0] = x * k;
      upright[1] = y * k;
      upright[2] = down * k;
    }
  }
  return run;
}

CDV_VrimObject* NewVrimTextInFont(const char* utf8, const CDV_VrimFont& font, double size, double letterSpacing)
{
  if (!utf8 || !(size > 0.0))
    return nullptr;
  auto* text = new CDV_VrimObjectGroupText();
  // An infinite or undefined spacing would spoil every position after the first glyph, so it is
  // replaced by zero.
  text->m_dLetterSpacing = std::isfinite(letterSpacing) ? letterSpacing : 0.0;
  for (char16_t c : Utf8ToUtf16(utf8))
  {
    // A long text is laid out a glyph at a time: a stopped import (Cancel) stops it here too.
    if (IsWorkCancelled())
    {
      delete text;
      return nullptr;
    }
    CDV_VrimObjectGlyph* glyph = NewGlyph(c, font, nullptr, size, kVrimGlyphHorizontal);
    // One character that cannot be built does not end the run; the next follows directly after the
    // last glyph that was.
    if (!glyph)
      continue;
    // The glyph joins the text first and gets its requested size afterwards, the same order
    // AddVrimGlyphToPage uses.
    text->TypeGlyph(glyph, nullptr);
    text->ApplyRequestedSize(glyph);
  }
  if (text->GetChildCount() == 0)
  {
    delete text;
    return nullptr;
  }
  // Shaped once, when every character is in.
  text->m_bShapeRuns = true;
  text->LayOutAgain();
  // The finished text has its cursor at the start, unlike a text read from a project file, whose
  // cursor is put after the last glyph.
  text->SetCursor(0);
  text->UpdateNameFromContent();
  return text;
}

void RegisterTextObjectClasses()
{
  CDV_VrimObjectHooks& objects = GetObjectHooks();
  objects.getTextMode = [](const CDV_VrimObject* object) {
    const CDV_VrimObjectGroupText* text = AsText(object);
    return text ? static_cast<int>(text->GetLayoutKind()) : 0;
  };
  // The earlier entry is copied before the slot is overwritten, and the new one captures that
  // copy. Reading the slot at call time instead would make the function call itself without end.
  auto kindBefore = objects.newObjectOfKind;
  objects.newObjectOfKind = [kindBefore](int kind) -> CDV_VrimObject* {
    if (kind == kVrimKindText)
      return new CDV_VrimObjectGroupText();
    return kindBefore ? kindBefore(kind) : nullptr;
  };

  CDV_VrimJurnObjectHooks& jurn = GetJurnObjectHooks();
  // The same chaining applies to element names, which must match exactly. A null element falls
  // through to the earlier entry, or to null when there was none.
  auto elementBefore = jurn.newObjectForElement;
  jurn.newObjectForElement = [elementBefore](const char* element) -> CDV_VrimObject* {
    if (element && std::strcmp(element, "group_text") == 0)
      return new CDV_VrimObjectGroupText();
    if (element && std::strcmp(element, "group_text_vert") == 0)
      return new CDV_VrimObjectGroupTextVertical();
    return elementBefore ? elementBefore(element) : nullptr;
  };
  jurn.getText = GetTextValues;
  jurn.setText = SetTextValues;
  // A text read from a file keeps its glyphs' places; the cursor ends after the last glyph.
  jurn.text.finishRead = [](CDV_VrimJurn&, CDV_VrimObject* object) {
    if (CDV_VrimObjectGroupText* text = AsText(object))
      text->SetCursor(text->GetChildCount());
  };

  CDV_VrimTextHooks& textHooks = GetTextHooks();
  textHooks.insertGlyph = [](CDV_VrimObject* object, CDV_VrimObject* glyph) {
    CDV_VrimObjectGroupText* text = AsText(object);
    CDV_VrimObjectGlyph* g = AsGlyph(glyph);
    if (!text || !g)
      return false;
    // Moving the cursor to the end makes this an append, wherever the cursor stood before.
    text->SetCursor(text->GetChildCount());
    return text->InsertGlyph(g);
  };
  textHooks.preparePiece = [](CDV_VrimObject* source, CDV_VrimObject* piece) {
    CDV_VrimObjectGroupText* from = AsText(source);
    CDV_VrimObjectGroupText* to = AsText(piece);
    if (!from || !to)
      return;
    // The piece takes the source's origin so that both measure from the same point. Setting cursor
    // and anchor to the same index leaves the piece without a chosen range.
    to->m_dOriginX = from->m_dOriginX;
    to->m_dOriginY = from->m_dOriginY;
    to->m_nCursor = to->m_nAnchor = 0;
  };
  textHooks.relayout = [](CDV_VrimObject* object) {
    if (CDV_VrimObjectGroupText* text = AsText(object))
      text->Relayout();
  };
  textHooks.removeGlyphRange = [](CDV_VrimObject* object, int64_t first, int64_t end, int) -> int64_t {
    CDV_VrimObjectGroupText* text = AsText(object);
    if (!text)
      return 0;
    // The end is a position between glyphs and is cut to the glyph count. In a text of five
    // glyphs, 3 to 10 becomes 3 to 5 and covers the glyphs at 3 and 4. The text's own selection is
    // overwritten by this.
    text->SetSelection(first, std::min<int64_t>(end, text->GetChildCount()));
    return text->DeleteText(0, nullptr);
  };

  CDV_VrimDocumentHooks& document = GetDocumentHooks();
  document.addGlyph = AddVrimGlyphToPage;
  document.relayoutText = [](CDV_VrimObject* object, int, CDV_UndoAction* action) {
    CDV_VrimObjectGroupText* text = AsText(object);
    if (!text)
      return false;
    // The undo item is made from the text before the new layout is computed; made afterwards, it
    // would see the text already changed.
    if (action)
      action->AddItem(new CDV_UndoActionItem_Vrim_EditText(text));
    text->LayOutAgain();
    return true;
  };
  // This entry is filled only when nobody has set it, whereas addGlyph and relayoutText replace
  // what was there.
  if (!document.getSingleText)
    document.getSingleText = [](CDV_VrimSelection* selection) -> CDV_VrimObject* {
      return selection ? selection->GetSingleText() : nullptr;
    };

  RegisterSelectionOperations();
  RegisterUndoOperations();
  GetTextStyleHooks().readGlyph = ReadGlyphStyle;
}
