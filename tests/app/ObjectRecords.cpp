/*
 * Turns an object, a page or a whole document into a flat list of keyed fields, and compares two
 * such lists field by field. A record starts in ObjectRecord, PageRecord or DocumentRecord, which
 * hand one Writer down through the page, its objects, their attached objects and their children.
 * The Writer holds the state these functions share: the output record and a dotted key prefix that
 * grows and shrinks with the nesting. Keys therefore spell the path to a value, as in
 * "page0.root.child1.strokeWidth", and Differences pairs fields by key, not by their place in the
 * list.
 */
#include "ObjectRecords.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <typeinfo>

#include "document/CDV_VrimCutMaterialPreset.h"
#include "document/CDV_VrimDocument.h"
#include "document/fills/CDV_VrimFillSettings.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/CDV_VrimGuideline.h"
#include "document/fills/CDV_VrimLineFill.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/fills/CDV_VrimObjectPattern.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "document/CDV_VrimPen.h"
#include "document/fills/CDV_VrimStoneTemplates.h"
#include "document/CDV_VrimTileSet.h"
#include "effects/CDV_VrimObjectRhinestone.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "online/CDV_VrimTemplateDataSource.h"
#include "online/CDV_VrimTemplateDataSourceUtils.h"
#include "geometry/CDV_VrimSubpath.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "image/CDV_Image.h"

namespace records {

namespace {

// A null buffer becomes empty text, because building a std::string from a null pointer is
// undefined. A string never set and one set to nothing thus look the same in a record.
std::string Text(const CDV_String& text)
{
  return text.GetBuffer() ? text.GetBuffer() : "";
}

// Gives the readable form of the type's name. The demangler allocates its result with malloc,
// hence std::free as the deleter; if it fails, the raw name from type_info is used, so the field
// still has a value.
std::string ClassName(const void* object, const std::type_info& type)
{
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : type.name();
}

// A 64-bit FNV-1a digest of a byte block, as hexadecimal text.
std::string Digest(const uint8_t* bytes, size_t length)
{
  uint64_t hash = 1469598103934665603ull;
  // The exclusive or comes before the multiplication, so the order of the bytes counts and
  // swapping the two steps would change every digest. An empty block skips the loop and yields the
  // digits of the start value.
  for (size_t i = 0; i < length; ++i)
  {
    hash ^= bytes[i];
    hash *= 1099511628211ull;
  }
  char text[24];
  // Zero padding makes each digest 16 digits long, which with the terminator fits the 24 bytes.
  // The cast matches %llx on platforms where uint64_t is an unsigned long.
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// Appends fields to a record it doesn't own, so the record must outlive the Writer. Each key gets
// the current prefix at the moment it is written; a later change of prefix leaves the fields
// already written alone.
class Writer
{
public:
  explicit Writer(Record& out) : m_out(out) {}

  // Stores the value twice: as text with nine significant digits, for messages and the quick
  // comparison, and as the full double, for the comparison with a tolerance. A width of
  // 7.559055118110236 has the text "7.55905512", and 2.0 has the text "2".
  void Number(const std::string& key, double value)
  {
    char text[40];
    std::snprintf(text, sizeof text, "%.9g", value);
    m_out.push_back(Field{Key(key), text, true, value});
  }
  // Integers and flags go through double, which is exact up to 2 to the power of 53. Text of more
  // than nine digits takes the exponent form: 1234567890 is written as 1.23456789e+09.
  void Int(const std::string& key, int64_t value) { Number(key, static_cast<double>(value)); }
  // Marked as not a number, so Differences accepts only identical text, even where the word
  // happens to look like a number.
  void Word(const std::string& key, const std::string& value) { m_out.push_back(Field{Key(key), value, false, 0.0}); }
  void Color(const std::string& key, const CDV_Color& color)
  {
    Int(key + ".model", color.nColorMode);
    Number(key + ".red", color.fRed);
    Number(key + ".green", color.fGreen);
    Number(key + ".blue", color.fBlue);
    Number(key + ".alpha", color.fAlpha);
  }
  // Reads nine doubles from the pointer, so the caller must pass a full 3 by 3 matrix. The entries
  // get the letters a to i in storage order.
  void Matrix(const std::string& key, const double* m)
  {
    for (int i = 0; i < 9; ++i)
      Number(key + "." + static_cast<char>('a' + i), m[i]);
  }
  void Box(const std::string& key, const CDV_Box2d& box)
  {
    Number(key + ".left", box.minX);
    Number(key + ".top", box.minY);
    Number(key + ".right", box.maxX);
    Number(key + ".bottom", box.maxY);
  }

  // Fields written inside the block have the name as a prefix.
  class Scope
  {
  public:
    // Copies the old prefix before extending it, as the destructor must put back exactly that
    // text. Inside "page0", a scope named "root" makes the prefix "page0.root", and a field "kind"
    // written there is keyed "page0.root.kind".
    Scope(Writer& writer, const std::string& name) : m_writer(writer), m_saved(writer.m_prefix)
    {
      writer.m_prefix = writer.m_prefix.empty() ? name : writer.m_prefix + "." + name;
    }
    // Restores the prefix when the block ends, also on an early return. Scopes must end in the
    // reverse order of their making, which local variables guarantee; one kept longer than its
    // parent would bring back a stale prefix.
    ~Scope() { m_writer.m_prefix = m_saved; }

  private:
    Writer& m_writer;
    std::string m_saved;
  };

private:
  // The dot goes in only after a prefix that isn't empty, so a field at the top level has its bare
  // name.
  std::string Key(const std::string& name) const { return m_prefix.empty() ? name : m_prefix + "." + name; }

  Record& m_out;
  std::string m_prefix;
};

// Subpaths and points are keyed by position, for example "subpath0.p3.x". Inserting a point at the
// front shifts all those behind it, so a comparison then reports changes along the rest of the
// subpath, not one added point.
void WritePathList(Writer& w, const CDV_VrimPathList& list)
{
  w.Int("subpaths", list.GetSubpathCount());
  for (size_t s = 0; s < list.m_vecSubpaths.size(); ++s)
  {
    const CDV_VrimSubpath* subpath = list.m_vecSubpaths[s];
    Writer::Scope scope(w, "subpath" + std::to_string(s));
    w.Int("closed", subpath->m_bClosed ? 1 : 0);
    w.Int("pierce", subpath->m_bPierce ? 1 : 0);
    w.Int("points", subpath->GetPointCount());
    for (size_t p = 0; p < subpath->m_vecPoints.size(); ++p)
    {
      const CDV_VrimPathPoint* point = subpath->m_vecPoints[p];
      const std::string at = "p" + std::to_string(p);
      w.Int(at + ".type", point->m_nType);
      w.Int(at + ".node", point->m_nNodeType);
      w.Number(at + ".x", point->m_dX);
      w.Number(at + ".y", point->m_dY);
    }
  }
}

void WriteRhinestoneSettings(Writer& w, const CDV_VrimRhinestoneSettings& r)
{
  // Without a stone template the key is still written, with empty text. Choosing a template then
  // shows up as a changed value, not as a key found on one side only.
  w.Word("stone", r.m_pStoneTemplate ? r.m_pStoneTemplate->GetName() : std::string());
  w.Number("size", r.m_dStoneSize);
  w.Number("spacing", r.m_dSpacing);
  w.Int("adjustPercent", r.m_nAdjustPercent);
  w.Int("adjustMode", r.m_nAdjustMode);
  w.Int("fill", r.m_bFill);
  w.Int("adjust", r.m_bAdjustSpacing);
  w.Int("outline", r.m_bOutline);
  w.Int("fillMode", r.m_nFillMode);
  w.Number("fillSize", r.m_dFillStoneSize);
  w.Number("fillSpacing", r.m_dFillSpacing);
  w.Int("outlineRows", r.m_nOutlineRows);
  w.Number("rowSpacing", r.m_dRowSpacing);
  w.Number("fadeLength", r.m_dFadeLength);
  w.Number("fadeGap", r.m_dFadeGap);
  w.Int("fadePercent", r.m_nFadePercent);
  w.Int("stagger", r.m_bStagger);
  w.Int("centreMode", r.m_nCentreMode);
  w.Number("centreX", r.m_dCentreX);
  w.Number("centreY", r.m_dCentreY);
  w.Int("angle", r.m_nAngle);
  w.Int("corners", r.m_bCornerStones);
  w.Int("fillCorners", r.m_bFillCornerStones);
  w.Int("fillAdjust", r.m_bFillAdjustSpacing);
  w.Int("fillAdjustPercent", r.m_nFillAdjustPercent);
  w.Int("fillAdjustMode", r.m_nFillAdjustMode);
}

// Writes the three matrices and both pairs of points separately, so a change that touches just one
// of them can be seen. The stops are keyed by their place in the vector, so reordering them counts
// as a difference.
void WriteGradient(Writer& w, const CDV_VrimGradient& g)
{
  w.Int("kind", g.m_nKind);
  w.Matrix("transform", g.m_matTransform);
  w.Matrix("saved", g.m_matSavedTransform);
  w.Matrix("matrix", g.m_matGradient);
  for (int i = 0; i < 2; ++i)
  {
    w.Number("base" + std::to_string(i) + ".x", g.m_ptBase[i].x);
    w.Number("base" + std::to_string(i) + ".y", g.m_ptBase[i].y);
    w.Number("shown" + std::to_string(i) + ".x", g.m_ptDraw[i].x);
    w.Number("shown" + std::to_string(i) + ".y", g.m_ptDraw[i].y);
  }
  w.Int("stops", static_cast<int64_t>(g.m_vStops.size()));
  for (size_t i = 0; i < g.m_vStops.size(); ++i)
  {
    const std::string at = "stop" + std::to_string(i);
    w.Number(at + ".offset", g.m_vStops[i]->m_fOffset);
    w.Color(at + ".colour", g.m_vStops[i]->m_color);
    w.Number(at + ".opacity", g.m_vStops[i]->m_fOpacity);
  }
}

// The pattern's picture: its pixels as the stored copy holds them.
std::string PictureDigest(CDV_VrimPatternFill& fill)
{
  CDV_Image picture;
  // A pattern whose stored picture can't be loaded, or has no pixels, gets the word "none", which
  // no real picture yields since those begin with their size.
  if (!fill.LoadStoredImage(picture) || !picture.m_pPixels)
    return "none";
  // The size stands before the digest, so a message shows at once whether the dimensions or just
  // the pixels changed. A picture of 640 by 480 reads "640x480 " and then 16 digits.
  return std::to_string(picture.m_nWidth) + "x" + std::to_string(picture.m_nHeight) + " " +
         Digest(picture.m_pPixels, static_cast<size_t>(picture.m_nByteSize));
}

void WritePatternFill(Writer& w, CDV_VrimPatternFill& p)
{
  w.Word("source", p.m_pathSource.GetPathString());
  w.Int("sourceType", p.m_nSourceType);
  w.Number("panX", p.m_dPanX);
  w.Number("panY", p.m_dPanY);
  w.Number("originX", p.m_dOriginX);
  w.Number("originY", p.m_dOriginY);
  w.Number("width", p.m_dWidth);
  w.Number("height", p.m_dHeight);
  w.Number("rotate", p.m_dRotate);
  w.Number("skew", p.m_dSkew);
  w.Int("offsetType", p.m_nOffsetType);
  w.Number("offset", p.m_dOffset);
  w.Int("transformSync", p.m_bTransformSync);
  w.Int("mirrorH", p.m_bMirrorH);
  w.Int("mirrorV", p.m_bMirrorV);
  w.Number("imageWidth", p.m_dImageWidth);
  w.Number("imageHeight", p.m_dImageHeight);
  w.Int("dpiX", p.m_nDpiX);
  w.Int("dpiY", p.m_nDpiY);
  w.Word("picture", PictureDigest(p));
}

// Declared early because WriteAttached and WriteObject call each other. The default for
// `generated` belongs here alone; C++ doesn't allow the definition below to repeat it.
void WriteObject(Writer& w, CDV_VrimObject* o, bool generated = false);

// An object made from its owner's settings: it takes a new id whenever it is made again.
void WriteAttached(Writer& w, const char* name, CDV_VrimObject* attached)
{
  // An absent object writes nothing at all, so one that appears or vanishes between two records is
  // reported as keys found only after or only before.
  if (!attached)
    return;
  Writer::Scope scope(w, name);
  WriteObject(w, attached, true);
}

// Adds the values that depend on the object's class. Text, glyph and image values are fetched
// through hooks, and each hook is tested first because calling an empty one would fail; with a
// hook not set, its fields are simply left out of the record.
void WriteClassValues(Writer& w, CDV_VrimObject* o)
{
  CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
  if (o->m_nKind == kVrimKindText && hooks.getText)
  {
    CDV_VrimJurnTextValues v;
    hooks.getText(o, v);
    Writer::Scope scope(w, "text");
    w.Int("justify", v.justify);
    w.Number("lineSpacing", v.lineSpacing);
    w.Int("archDirection", v.archDirection);
    w.Number("archRadius", v.archRadius);
    w.Number("archAngle", v.archAngle);
  }
  if (o->m_nKind == kVrimKindGlyph && hooks.getGlyph)
  {
    CDV_VrimJurnGlyphValues v;
    hooks.getGlyph(o, v);
    Writer::Scope scope(w, "glyph");
    w.Int("character", v.character);
    w.Int("line", v.line);
    w.Number("fontSize", v.fontSize);
    w.Number("tracking", v.tracking);
    w.Number("verticalOffset", v.verticalOffset);
    w.Number("widthFactor", v.widthFactor);
    w.Number("rotate", v.rotate);
    w.Number("skew", v.skew);
    w.Number("advance", v.advanceWidth);
    w.Number("justX", v.justX);
    w.Number("justY", v.justY);
    w.Int("fixedMode", v.fixedMode);
    w.Int("glyphType", v.glyphType);
    w.Matrix("glyphMatrix", v.glyphMatrix);
    w.Matrix("arcMatrix", v.arcMatrix);
    // The font is asked for only inside the glyph block, so its keys read "glyph.font.name" and
    // the like, and an object of another kind has no font fields.
    if (hooks.getFont)
    {
      CDV_VrimJurnFontValues font;
      hooks.getFont(o, font);
      w.Int("font.source", font.source);
      w.Word("font.name", font.name);
      w.Int("font.bold", font.bold);
      w.Int("font.italic", font.italic);
    }
  }
  if (o->m_nKind == kVrimKindImage && hooks.getImage)
  {
    CDV_VrimJurnImageValues v;
    hooks.getImage(o, v);
    Writer::Scope scope(w, "image");
    w.Number("width", v.width);
    w.Number("height", v.height);
    w.Int("dpiX", v.dpiX);
    w.Int("dpiY", v.dpiY);
    w.Int("crop", v.hasCrop);
    w.Int("cropLeft", v.cropLeft);
    w.Int("cropTop", v.cropTop);
    w.Int("cropRight", v.cropRight);
    w.Int("cropBottom", v.cropBottom);
    // Records only whether a stored picture is named and its file exists, as 1 or 0. The path
    // itself stays out, so two records with pictures stored in different places still agree here.
    w.Int("hasPicture", !v.stored.empty() && CDV_Path(v.stored.c_str()).FileExists() ? 1 : 0);
  }
  // Chosen by the object's actual class and not by its kind, since the stone lists exist only in
  // that class.
  if (auto* stones = dynamic_cast<CDV_VrimObjectRhinestone*>(o))
  {
    Writer::Scope scope(w, "stones");
    w.Int("single", stones->IsSingleStone());
    w.Int("outline", stones->GetOutlineStoneCount());
    w.Int("fill", stones->GetFillStoneCount());
    // The first pass takes the outline stones and the second the fill stones. The letter keeps
    // their keys apart: "stones.o0.left" is the first outline stone and "stones.f0.left" the first
    // fill stone.
    for (int set = 0; set < 2; ++set)
    {
      const std::vector<CDV_VrimStoneBox>& boxes = set == 0 ? stones->OutlineStones() : stones->FillStones();
      for (size_t i = 0; i < boxes.size(); ++i)
      {
        const std::string at = (set == 0 ? "o" : "f") + std::to_string(i);
        w.Number(at + ".left", boxes[i].x0);
        w.Number(at + ".top", boxes[i].y0);
        w.Number(at + ".right", boxes[i].x1);
        w.Number(at + ".bottom", boxes[i].y1);
      }
    }
  }
}

// Writes one object and, by recursion, everything it owns. The recursion has no guard against
// loops, so attached objects and children must form a tree. The object must not be null, as typeid
// and the fields below read it directly.
void WriteObject(Writer& w, CDV_VrimObject* o, bool generated)
{
  // Written before the pattern case returns, so a pattern object is still identified by its class.
  // The typeid of the dereferenced pointer names the actual class, not the base.
  w.Word("class", ClassName(o, typeid(*o)));
  if (auto* pattern = dynamic_cast<CDV_VrimObjectPattern*>(o))
  {
    // The tile object takes its place from its owner whenever it is drawn: only its record counts.
    Writer::Scope scope(w, "pattern");
    // A pattern object's record ends here: its class and its fill, with no id, bounds, style or
    // children.
    WritePatternFill(w, pattern->m_fill);
    return;
  }
  w.Int("kind", o->m_nKind);
  if (!generated)
    w.Int("id", o->m_nId);
  w.Word("name", Text(o->m_strName));
  w.Word("sourceName", Text(o->m_strSourceName));
  // The content id lists are not kept by project files or undo steps: the program derives them
  // again from the fonts and patterns an object uses.
  w.Int("style", o->m_nStyle);
  w.Int("shadowType", o->m_nShadowType);
  w.Number("shadowSize", o->m_dShadowSize);
  w.Int("fillType", o->m_nFillType);
  w.Int("strokeType", o->m_nStrokeType);
  w.Int("cutAction", o->m_nCutDrawType);
  w.Color("fill", o->m_clrFill.Get());
  w.Color("stroke", o->m_clrStroke.Get());
  w.Number("fillAlpha", o->m_dFillAlpha);
  w.Number("strokeAlpha", o->m_dStrokeAlpha);
  w.Number("strokeWidth", o->m_dStrokeWidth);
  w.Int("strokeCap", o->m_nStrokeCap);
  w.Int("strokeJoin", o->m_nStrokeJoin);
  w.Number("strokeMiter", o->m_dStrokeMiter);
  w.Int("tool", o->m_nTool);
  w.Int("visible", o->m_bVisible);
  w.Int("locked", o->m_bLocked);
  w.Int("weld", o->m_bWeld);
  w.Int("expanded", o->m_bExpanded);
  w.Int("keepAspectRatio", o->m_bKeepAspectRatio);
  w.Int("permGroup", o->m_bPermGroup);
  w.Int("clip", o->m_nClip);
  w.Int("fillRule", o->m_nFillRule);
  w.Color("layerColour", o->m_clrLayer.Get());
  w.Int("printCutGroup", o->IsPrintCutGroup());
  w.Int("rotateType", o->GetRotateType());
  w.Matrix("transform", o->GetMatrix());
  w.Box("bounds", o->GetBoundsInternal());
  {
    // The inner block ends the scope as soon as the paths are written; without it the prefix
    // "paths" would also stick to the gradient and all the fields that follow.
    Writer::Scope scope(w, "paths");
    WritePathList(w, o->m_pathList);
  }
  if (o->m_pGradient)
  {
    Writer::Scope scope(w, "gradient");
    WriteGradient(w, *o->m_pGradient);
  }
  // The optional settings are held by pointer, and each group is written only where its pointer is
  // set. A setting switched on between two records therefore adds keys instead of changing values.
  const CDV_VrimObjectRareFields& rare = o->Rare();
  if (rare.m_pStrokePen)
  {
    w.Color("pen.colour", rare.m_pStrokePen->m_clrPen);
    w.Word("pen.name", Text(rare.m_pStrokePen->m_strName));
    w.Word("pen.set", Text(rare.m_pStrokePen->m_strSetName));
  }
  if (rare.m_pCustomStroke)
  {
    Writer::Scope scope(w, "dash");
    w.Int("count", rare.m_pCustomStroke->m_nCount);
    // Bounded both by the stored count and by the size of the array, so a count larger than the
    // array can't read past its end. The count field above still shows the number as stored.
    for (int64_t i = 0; i < rare.m_pCustomStroke->m_nCount && i < kVrimDashLengthCount; ++i)
      w.Number("length" + std::to_string(i), rare.m_pCustomStroke->m_dLengths[i]);
  }
  if (rare.m_pRhinestoneSettings)
  {
    Writer::Scope scope(w, "rhinestone");
    WriteRhinestoneSettings(w, *rare.m_pRhinestoneSettings);
  }
  if (rare.m_pLatticeSettings)
  {
    const CDV_VrimLatticeSettings& l = *rare.m_pLatticeSettings;
    Writer::Scope scope(w, "lattice");
    w.Int("lines", l.m_nLines);
    w.Number("width", l.m_dLineWidth);
    w.Number("gap", l.m_dGap);
    w.Number("angle", l.m_dAngle);
    w.Number("rotation", l.m_dRotation);
    w.Int("invert", l.m_bInvert);
  }
  if (rare.m_pLineFillSettings)
  {
    const CDV_VrimLineFillSettings& l = *rare.m_pLineFillSettings;
    Writer::Scope scope(w, "linefill");
    w.Int("kind", l.m_nKind);
    w.Number("angle", l.m_dAngle);
    w.Number("spacing", l.m_dSpacing);
    w.Int("hatch", l.m_nHatchCount);
    w.Number("ra", l.m_dRa);
    w.Number("fresnelStart", l.m_dFresnelStart);
    w.Number("fresnelGrowth", l.m_dFresnelGrowth);
    w.Number("fresnelExtent", l.m_dFresnelExtent);
    w.Int("alternate", l.m_bAlternate);
    w.Int("keepOutline", l.m_bKeepOutline);
    w.Int("origin", l.m_nOrigin);
    w.Number("originX", l.m_dOriginX);
    w.Number("originY", l.m_dOriginY);
  }
  if (rare.m_pPierceSettings)
    w.Number("pierce.step", rare.m_pPierceSettings->m_dSpacing);
  if (rare.m_pCutMaterialPreset)
  {
    Writer::Scope scope(w, "preset");
    w.Int("type", rare.m_pCutMaterialPreset->m_nType);
    w.Word("name", Text(rare.m_pCutMaterialPreset->m_strName));
    w.Int("builtIn", rare.m_pCutMaterialPreset->m_bBuiltIn);
  }
  // Written whether or not there is a source, unlike the other optional groups. Linking an object
  // to a source changes this field from 0 to 1 and adds the "dataSource." keys below.
  w.Int("dataSource", rare.m_pDataSource != nullptr);
  if (rare.m_pDataSource)
  {
    w.Word("dataSource.name", Text(rare.m_pDataSource->GetName()));
    w.Int("dataSource.use", rare.m_bDataSourceUse);
    w.Int("dataSource.useSize", rare.m_bDataSourceUseSize);
    w.Int("dataSource.widthType", rare.m_nDataSourceWidthType);
    w.Number("dataSource.width", rare.m_dDataSourceWidth);
    w.Int("dataSource.heightType", rare.m_nDataSourceHeightType);
    w.Number("dataSource.height", rare.m_dDataSourceHeight);
    w.Int("dataSource.wrap", rare.m_bDataSourceWrapText);
  }
  WriteClassValues(w, o);
  // The attached objects are written as generated, so making them anew with fresh ids is no
  // difference, while a change in their shape or colours is. Each has its own scope, so its fields
  // can't clash with the owner's fields of the same name.
  WriteAttached(w, "patternFill", rare.m_pPatternFill);
  WriteAttached(w, "styleOutline", rare.m_pStyleOutline);
  WriteAttached(w, "pathObject", rare.m_pPathObject);
  WriteAttached(w, "stoneObject", rare.m_pRhinestoneObject);
  WriteAttached(w, "latticeObject", rare.m_pLatticeObject);
  WriteAttached(w, "lineFillObject", rare.m_pLineFillObject);
  WriteAttached(w, "pierceObject", rare.m_pPierceObject);
  w.Int("children", o->GetChildCount());
  for (int64_t i = 0; i < o->GetChildCount(); ++i)
  {
    Writer::Scope scope(w, "child" + std::to_string(i));
    // The flag is handed on, so the children of a generated object leave out their ids too, while
    // those of an ordinary object keep theirs.
    WriteObject(w, o->GetChild(i), generated);
  }
}

// Writes the page's own settings first and its objects last. The page must not be null.
void WritePage(Writer& w, CDV_VrimPage* page)
{
  w.Int("id", page->GetId());
  w.Word("name", Text(page->m_strName));
  w.Color("colour", page->m_clrPage);
  w.Int("showCanvas", page->m_bShowCanvas);
  w.Int("showGuides", page->m_bShowGuides);
  w.Int("regMarkType", page->m_nRegMarkType);
  // The corners run clockwise from the top left, so reg0 is the top left, reg1 the top right, reg2
  // the bottom right and reg3 the bottom left.
  const CDV_Point* corners[] = {&page->m_ptRegTL, &page->m_ptRegTR, &page->m_ptRegBR, &page->m_ptRegBL};
  for (int i = 0; i < 4; ++i)
  {
    w.Number("reg" + std::to_string(i) + ".x", corners[i]->x);
    w.Number("reg" + std::to_string(i) + ".y", corners[i]->y);
  }
  w.Int("regUseSegX", page->m_bRegUseSegX);
  w.Int("regUseSegY", page->m_bRegUseSegY);
  w.Number("regSegX", page->m_dRegSegX);
  w.Number("regSegY", page->m_dRegSegY);
  if (CDV_VrimGuideSettings* guides = page->GetGuidelines())
  {
    Writer::Scope scope(w, "guides");
    w.Int("snap", guides->m_bSnapToGuides);
    w.Int("show", guides->m_bShowGuidelines);
    const CDV_VrimGuidelineSet& set = guides->m_guidelines;
    // One index runs through both lists, horizontal guides first. With two horizontal guides the
    // first vertical one is guide2, and adding a third horizontal guide makes it guide3.
    int index = 0;
    for (const std::vector<CDV_VrimGuideline*>* list : {&set.m_vecHorizontal, &set.m_vecVertical})
      for (const CDV_VrimGuideline* guide : *list)
      {
        Writer::Scope line(w, "guide" + std::to_string(index++));
        w.Int("orientation", guide->m_nOrientation);
        w.Number("x", guide->m_dX);
        w.Number("y", guide->m_dY);
        w.Number("angle", guide->m_dAngle);
        w.Color("colour", guide->m_clrColor);
        w.Word("name", Text(guide->m_strName));
        w.Int("locked", guide->m_bLocked);
        w.Int("visible", guide->m_bVisible);
      }
  }
  {
    const CDV_VrimTileSet& tiles = page->m_tiles;
    Writer::Scope scope(w, "tiles");
    w.Number("margin", tiles.m_dMargin);
    w.Int("colType", tiles.m_nColType);
    w.Int("rowType", tiles.m_nRowType);
    w.Int("colEven", tiles.m_nColEven);
    w.Int("rowEven", tiles.m_nRowEven);
    w.Number("colFixed", tiles.m_dColFixed);
    w.Number("rowFixed", tiles.m_dRowFixed);
    w.Number("colOverlap", tiles.m_dColOverlapInch);
    w.Number("rowOverlap", tiles.m_dRowOverlapInch);
    w.Int("colOverlapOn", tiles.m_bColOverlap);
    w.Int("rowOverlapOn", tiles.m_bRowOverlap);
    // The tiles below are keyed by index, so this count tells a changed tiling from tiles that
    // only moved or were switched off.
    w.Int("count", tiles.GetCount());
    for (int64_t i = 0; i < tiles.GetCount(); ++i)
    {
      const CDV_VrimTile* tile = tiles.GetTile(i);
      const std::string at = "tile" + std::to_string(i);
      w.Int(at + ".left", tile->m_nLeft);
      w.Int(at + ".top", tile->m_nTop);
      w.Int(at + ".right", tile->m_nRight);
      w.Int(at + ".bottom", tile->m_nBottom);
      w.Int(at + ".active", tile->m_bActive);
    }
  }
  if (page->m_pCanvas)
  {
    Writer::Scope scope(w, "canvas");
    WriteObject(w, page->m_pCanvas);
  }
  // This scope lasts to the end of the function, so anything written after it would be keyed under
  // "root". New page fields belong above it.
  Writer::Scope scope(w, "root");
  WriteObject(w, page->GetRoot());
}

}  // namespace

// Starts without a prefix, so the object's own fields have bare keys such as "strokeWidth", and
// its first child's begin with "child0.". A null object gives an empty record.
Record ObjectRecord(CDV_VrimObject* object)
{
  Record record;
  Writer w(record);
  if (object)
    WriteObject(w, object);
  return record;
}

// Keys start at the page, as in "root.kind", whereas DocumentRecord puts "page0." and so on before
// them. The records of the two functions therefore don't pair up in Differences. A null page gives
// an empty record.
Record PageRecord(CDV_VrimPage* page)
{
  Record record;
  Writer w(record);
  if (page)
    WritePage(w, page);
  return record;
}

Record DocumentRecord(CDV_VrimDocument* d)
{
  Record record;
  if (!d)
    return record;
  Writer w(record);
  {
    // Closed before the pages are written, so the settings are keyed "document.units" while the
    // pages stand beside them as "page0", not inside "document".
    Writer::Scope scope(w, "document");
    w.Int("matPreset", d->m_nMatSizePreset);
    w.Int("matWidth", d->m_nMatWidth);
    w.Int("matHeight", d->m_nMatHeight);
    w.Int("materialX", d->m_nMaterialX);
    w.Int("materialY", d->m_nMaterialY);
    w.Int("materialWidth", d->m_nMaterialWidth);
    w.Int("materialHeight", d->m_nMaterialHeight);
    w.Int("orientation", d->m_nOrientation);
    w.Int("units", d->m_nMatUnits);
    w.Int("tiling", d->m_bTiling);
    w.Number("tileLength", d->m_dTileLength);
    w.Int("segmentScan", d->m_bSegmentScan);
    w.Int("tool", d->m_toolData.GetKind());
    w.Int("pages", d->GetPageCount());
    // The call fills in both numbers, but just the current index is recorded from it; the page
    // count is already taken from GetPageCount.
    int64_t current = 0, count = 0;
    d->GetCurrentPageIndex(&current, &count);
    w.Int("currentPage", current);
    // A document with no list of sources writes no "sources" field, whereas an empty list writes a
    // count of 0, so the two cases differ in the record.
    if (CDV_VrimTemplateDataSourceList* sources = VrimTemplateSourcesOf(d))
    {
      w.Int("sources", static_cast<int64_t>(sources->m_vecSources.size()));
      for (size_t i = 0; i < sources->m_vecSources.size(); ++i)
      {
        CDV_VrimTemplateDataSource* source = sources->m_vecSources[i];
        Writer::Scope scope(w, "source" + std::to_string(i));
        w.Word("name", Text(source->GetName()));
        w.Int("kind", source->GetKind());
        w.Int("id", static_cast<int64_t>(source->GetIdentifier()));
        w.Int("autoIncrement", source->GetAutoIncrement());
        w.Int("step", static_cast<int64_t>(source->GetStep()));
        w.Int("position", source->GetPosition());
        CDV_String description, sample;
        source->GetDescription(description);
        source->GetSample(sample);
        w.Word("description", Text(description));
        w.Word("sample", Text(sample));
      }
    }
  }
  for (int64_t i = 0; i < d->GetPageCount(); ++i)
  {
    Writer::Scope scope(w, "page" + std::to_string(i));
    WritePage(w, d->m_vecPages[static_cast<size_t>(i)]);
  }
  return record;
}

// Lists the changed, vanished and added fields, in that order with the first two mixed as they
// stand in `before`. At most `limit` of them are spelled out and the rest are counted in one
// further line: five differences at a limit of 3 give three lines and "... and 2 more". The result
// is empty only if nothing differs, even at a limit of 0.
std::vector<std::string> Differences(const Record& before, const Record& after, size_t limit)
{
  // Points into `after`, which stays unchanged during the call, so no field is copied. Should a
  // key occur twice, the last one is the one compared.
  std::map<std::string, const Field*> later;
  for (const Field& field : after)
    later[field.key] = &field;
  std::vector<std::string> lines;
  size_t more = 0;
  auto add = [&](std::string line) {
    if (lines.size() < limit)
      lines.push_back(std::move(line));
    else
      ++more;
  };
  std::map<std::string, bool> seen;
  for (const Field& field : before)
  {
    seen[field.key] = true;
    auto it = later.find(field.key);
    if (it == later.end())
    {
      add("only before: " + field.key + " = " + field.text);
      continue;
    }
    const Field& other = *it->second;
    bool same = field.text == other.text;
    // The tolerance applies only where both sides are numbers. Where one side is a word, or both
    // are, different text is a difference.
    if (!same && field.number && other.number)
    {
      // A project file keeps six significant digits of a double, and of the point coordinates
      // with the offsets they carry (up to 16,384 units): a hundredth of a unit, and generated
      // objects laid over such points may move by a little more.
      const double scale = std::max({1.0, std::fabs(field.value), std::fabs(other.value)});
      // The fixed 0.05 rules up to a magnitude of 2500, where 2e-5 of the value reaches the same
      // size. So 1000 and 1000.04 count as equal, 1000 and 1000.06 do not, and at 100000 a gap of
      // up to 2 is accepted. Flags and small integers go through the same test, and a step from 0
      // to 1 is well beyond 0.05.
      same = std::fabs(field.value - other.value) <= std::max(2e-5 * scale, 0.05);
    }
    if (!same)
      add(field.key + ": " + field.text + " != " + other.text);
  }
  // The first loop could only meet keys present in `before`; this one catches those that exist in
  // `after` alone.
  for (const Field& field : after)
    if (seen.count(field.key) == 0)
      add("only after: " + field.key + " = " + field.text);
  if (more > 0)
    lines.push_back("... and " + std::to_string(more) + " more");
  return lines;
}

// Returns the text of the first field with the key, found by a search from the front. A missing
// key gives empty text, just as a word that is empty does, so this can't tell the two apart.
// Numbers come back as written, so 0.5 is "0.5" and a set flag is "1".
std::string ValueOf(const Record& record, const std::string& key)
{
  for (const Field& field : record)
    if (field.key == key)
      return field.text;
  return std::string();
}

}  // namespace records
