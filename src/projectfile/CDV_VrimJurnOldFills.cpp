// Rhinestone, lattice, line-fill and pierce records and the pattern and gradient fills of
// versions 2 to 4, once for the three; version 2 has no gradient (its form has no later
// elements), only version 4 has line fills and pierce settings. The elements are the version-6
// ones where they agree.

#include <cstdint>
#include <string>

#include "document/fills/CDV_VrimFillSettings.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "projectfile/internal/CDV_VrimJurnOldInternal.h"
#include "projectfile/internal/CDV_VrimJurnOldPaths.h"
#include "projectfile/CDV_VrimJurnV4.h"
#include "projectfile/internal/CDV_VrimJurnV6Objects.h"
#include "projectfile/internal/CDV_VrimJurnV6ObjectsInternal.h"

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

// ---- The three versions ----

void CDV_VrimJurnOld::WriteObjectRhinestone(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    WriteOldRhinestone(object, w);
}

bool CDV_VrimJurnOld::ReadRhinestone(CDV_VrimRhinestoneSettings* settings, const CDV_XmlNode& node)
{
    return ReadOldRhinestone(settings, node);
}

void CDV_VrimJurnOld::WriteLattice(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    VrimJurnWriteLatticeElement(object, w);
}

bool CDV_VrimJurnOld::ReadLattice(CDV_VrimLatticeSettings* settings, const CDV_XmlNode& node)
{
    return VrimJurnReadLatticeElement(settings, node, false);
}

void CDV_VrimJurnOld::WritePatternFill(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    WriteOldPattern(object, w);
}

bool CDV_VrimJurnOld::ReadPatternFill(CDV_VrimPatternFill* fill, const CDV_XmlNode& node)
{
    return ReadOldPattern(*this, fill, node, GetForm().patternFailures ? &m_nReadFailure : nullptr);
}

bool CDV_VrimJurnOld::ReadPatternFillRaw(CDV_VrimPatternFill* fill, const CDV_XmlNode& node)
{
    return ReadOldPatternRaw(fill, node, GetForm().patternFailures ? &m_nReadFailure : nullptr);
}

void CDV_VrimJurnOld::WriteGradientFill(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    if (GetForm().laterElements)
        VrimJurnWriteGradientElement(object, w, GetForm().gradientCopies);
}

bool CDV_VrimJurnOld::ReadGradientFill(CDV_VrimGradient* gradient, const CDV_XmlNode& node)
{
    return GetForm().laterElements && VrimJurnReadGradientElement(gradient, node, GetForm().gradientCopies);
}

// ---- Version 4 alone: line fills and pierce settings ----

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
