// Rhinestone, lattice, line-fill and pierce records and the pattern and gradient fills of
// versions 2 to 4. Version 2 has no gradient, only version 4 has line fills and pierce settings
// (the others keep the base operations). The elements are the version-6 ones where they agree.

#include <cstdint>
#include <string>

#include "document/CDV_VrimFillSettings.h"
#include "document/CDV_VrimObject.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "projectfile/CDV_VrimJurnOldInternal.h"
#include "projectfile/CDV_VrimJurnOldPaths.h"
#include "projectfile/CDV_VrimJurnV2.h"
#include "projectfile/CDV_VrimJurnV3.h"
#include "projectfile/CDV_VrimJurnV4.h"
#include "projectfile/CDV_VrimJurnV6Objects.h"
#include "projectfile/CDV_VrimJurnV6ObjectsInternal.h"

using namespace VrimJurnObj;

namespace
{
// "rhinestone" with the stone shape's name, the stone size and spacing and the fill flag.
void WriteOldRhinestone(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    if (!object->Rare().m_pRhinestoneSettings)
        return;
    const CDV_VrimJurnRhinestoneValues v = RhinestoneValuesOf(object->Rare().m_pRhinestoneSettings);
    w.WriteString("<rhinestone");
    AttrText(w, "name", v.name.c_str());
    AttrDouble(w, "sizemm", v.sizeMm);
    AttrDouble(w, "spacingmm", v.spacingMm);
    AttrBool(w, "fill", v.fill);
    w.WriteString(" />\n");
}

// A name no stone shape has gives the list's first shape; with an empty list the other values
// stay as the record was made; without a stone-shape list the name is ignored.
bool ReadOldRhinestone(CDV_VrimRhinestoneSettings* settings, const CDV_XmlNode& node)
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    CDV_VrimJurnRhinestoneValues v = RhinestoneValuesOf(settings);
    CDV_XmlAttributeList list;
    node.GetAttributes(list);
    std::string name;
    bool readRest = true;
    if (GetText(list, "name", name) && hooks.findStone)
    {
        std::string shape;
        if (hooks.findStone(name, shape) == 0)
            readRest = false;
        else
            v.name = shape;
    }
    if (readRest)
    {
        GetDouble(list, "sizemm", v.sizeMm);
        GetDouble(list, "spacingmm", v.spacingMm);
        GetBool(list, "fill", v.fill);
    }
    if (settings && hooks.setRhinestone)
        hooks.setRhinestone(v, *settings);
    return true;
}

// The pattern element without "pan_x", "pan_y" or file locations.
void WriteOldPattern(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    VrimJurnWritePatternElement(object, w, false, false);
}

// Either form of "pattern_fill"; false without attributes (version 4 then marks the read).
template <class Jurn>
bool ReadOldPattern(Jurn& jurn, CDV_VrimPatternFill* fill, const CDV_XmlNode& node, int64_t* failure)
{
    CDV_XmlAttributeList list;
    if (!VrimJurnOldGetAttributes(node, list))
    {
        if (failure)
            *failure = 1;
        return false;
    }
    CDV_XmlNode probe;
    if (list.GetAttribute("img_src", probe))
        return jurn.ReadPatternFillRaw(fill, node);
    return VrimJurnReadPatternElement(fill, node, false, true);
}

// The largest picture the older pattern form may describe (4096 x 4096 pixels): its pixels are
// allocated from the stated size whatever the data holds.
constexpr int64_t kOlderPatternMaxPixels = int64_t(1) << 24;

// The older form; a stated size that is not positive or exceeds the cap is refused (no pattern)
// before anything is allocated for it.
bool ReadOldPatternRaw(CDV_VrimPatternFill* fill, const CDV_XmlNode& node, int64_t* failure)
{
    CDV_XmlAttributeList list;
    if (!VrimJurnOldGetAttributes(node, list))
    {
        if (failure)
            *failure = 1;
        return false;
    }
    int64_t width = 1, height = 1;
    VrimJurnOldGetInt(list, "img_w", width);
    VrimJurnOldGetInt(list, "img_h", height);
    if (width <= 0 || height <= 0 || width > kOlderPatternMaxPixels || height > kOlderPatternMaxPixels ||
        width * height > kOlderPatternMaxPixels)
        return false;
    return VrimJurnReadPatternRawElement(fill, node, true);
}
}  // namespace

// ---- Version 2 ----

void CDV_VrimJurnV2::WriteObjectRhinestone(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    WriteOldRhinestone(object, w);
}

bool CDV_VrimJurnV2::ReadRhinestone(CDV_VrimRhinestoneSettings* settings, const CDV_XmlNode& node)
{
    return ReadOldRhinestone(settings, node);
}

void CDV_VrimJurnV2::WriteLattice(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    VrimJurnWriteLatticeElement(object, w);
}

bool CDV_VrimJurnV2::ReadLattice(CDV_VrimLatticeSettings* settings, const CDV_XmlNode& node)
{
    return VrimJurnReadLatticeElement(settings, node, false);
}

void CDV_VrimJurnV2::WritePatternFill(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    WriteOldPattern(object, w);
}

bool CDV_VrimJurnV2::ReadPatternFill(CDV_VrimPatternFill* fill, const CDV_XmlNode& node)
{
    return ReadOldPattern(*this, fill, node, nullptr);
}

bool CDV_VrimJurnV2::ReadPatternFillRaw(CDV_VrimPatternFill* fill, const CDV_XmlNode& node)
{
    return ReadOldPatternRaw(fill, node, nullptr);
}

// ---- Version 3 ----

void CDV_VrimJurnV3::WriteObjectRhinestone(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    WriteOldRhinestone(object, w);
}

bool CDV_VrimJurnV3::ReadRhinestone(CDV_VrimRhinestoneSettings* settings, const CDV_XmlNode& node)
{
    return ReadOldRhinestone(settings, node);
}

void CDV_VrimJurnV3::WriteLattice(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    VrimJurnWriteLatticeElement(object, w);
}

bool CDV_VrimJurnV3::ReadLattice(CDV_VrimLatticeSettings* settings, const CDV_XmlNode& node)
{
    return VrimJurnReadLatticeElement(settings, node, false);
}

void CDV_VrimJurnV3::WritePatternFill(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    WriteOldPattern(object, w);
}

bool CDV_VrimJurnV3::ReadPatternFill(CDV_VrimPatternFill* fill, const CDV_XmlNode& node)
{
    return ReadOldPattern(*this, fill, node, nullptr);
}

bool CDV_VrimJurnV3::ReadPatternFillRaw(CDV_VrimPatternFill* fill, const CDV_XmlNode& node)
{
    return ReadOldPatternRaw(fill, node, nullptr);
}

void CDV_VrimJurnV3::WriteGradientFill(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    VrimJurnWriteGradientElement(object, w, false);
}

bool CDV_VrimJurnV3::ReadGradientFill(CDV_VrimGradient* gradient, const CDV_XmlNode& node)
{
    return VrimJurnReadGradientElement(gradient, node, false);
}

// ---- Version 4 ----

void CDV_VrimJurnV4::WriteObjectRhinestone(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    WriteOldRhinestone(object, w);
}

bool CDV_VrimJurnV4::ReadRhinestone(CDV_VrimRhinestoneSettings* settings, const CDV_XmlNode& node)
{
    return ReadOldRhinestone(settings, node);
}

void CDV_VrimJurnV4::WriteLattice(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    VrimJurnWriteLatticeElement(object, w);
}

bool CDV_VrimJurnV4::ReadLattice(CDV_VrimLatticeSettings* settings, const CDV_XmlNode& node)
{
    return VrimJurnReadLatticeElement(settings, node, false);
}

void CDV_VrimJurnV4::WriteLineFill(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    const CDV_VrimLineFillSettings* settings = object->Rare().m_pLineFillSettings;
    if (!settings)
        return;
    w.WriteString("<linefill");
    VrimJurnWriteLineFillBasics(w, *settings);
    w.WriteString(" />\n");
}

bool CDV_VrimJurnV4::ReadLineFill(CDV_VrimLineFillSettings* settings, const CDV_XmlNode& node)
{
    CDV_XmlAttributeList list;
    node.GetAttributes(list);
    VrimJurnReadLineFillBasics(list, *settings);
    return true;
}

void CDV_VrimJurnV4::WritePierce(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    VrimJurnWritePierceElement(object, w);
}

bool CDV_VrimJurnV4::ReadPierce(CDV_VrimPierceSettings* settings, const CDV_XmlNode& node)
{
    return VrimJurnReadPierceElement(settings, node);
}

void CDV_VrimJurnV4::WritePatternFill(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    WriteOldPattern(object, w);
}

bool CDV_VrimJurnV4::ReadPatternFill(CDV_VrimPatternFill* fill, const CDV_XmlNode& node)
{
    return ReadOldPattern(*this, fill, node, &m_nReadFailure);
}

bool CDV_VrimJurnV4::ReadPatternFillRaw(CDV_VrimPatternFill* fill, const CDV_XmlNode& node)
{
    return ReadOldPatternRaw(fill, node, &m_nReadFailure);
}

void CDV_VrimJurnV4::WriteGradientFill(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    VrimJurnWriteGradientElement(object, w, true);
}

bool CDV_VrimJurnV4::ReadGradientFill(CDV_VrimGradient* gradient, const CDV_XmlNode& node)
{
    return VrimJurnReadGradientElement(gradient, node, true);
}
