// Putting the values of template data sources into their bound objects, and fitting the
// objects back into the boxes they had.
#include "online/internal/CDV_VrimTemplateFill.h"

#include <strings.h>

#include <cmath>
#include <cstring>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "foundation/CDV_Color.h"
#include "online/CDV_VrimTemplateDataSource.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/CDV_VrimObjectGroupText.h"

namespace
{

// The kind number that stands for text among the fill kinds.
constexpr int32_t kFillKindText = 8;
constexpr double kInternalUnitsPerInch = 96.0;

// The text object's glyph count in code units and whether it has any outline (a glyph that
// draws).
bool TextHasOutline(CDV_VrimObject* object)
{
    CDV_VrimObjectGroupText* text = VrimTextOf(object);
    if (!text)
        return false;
    for (int64_t i = 0; i < text->GetChildCount(); ++i)
    {
        CDV_VrimObjectGlyph* glyph = text->GetGlyphAt(i);
        if (glyph && !glyph->IsLineBreak() && glyph->m_nOutlineSteps > 0)
            return true;
    }
    return false;
}

// Gives the object's bounds in inches, from internal units at 96 to the inch: bounds running from
// 96 to 288 give x = 1 and w = 2. The outputs are written even when the answer is false, which
// means a maximum lies below its minimum.
bool BoxOf(CDV_VrimObject* object, double& x, double& y, double& w, double& h)
{
    const CDV_Box2d& box = object->GetBounds();
    x = box.minX / kInternalUnitsPerInch;
    y = box.minY / kInternalUnitsPerInch;
    w = (box.maxX - box.minX) / kInternalUnitsPerInch;
    h = (box.maxY - box.minY) / kInternalUnitsPerInch;
    return w >= 0 && h >= 0;
}

}  // namespace

void VrimTemplateParseColor(const char* value, CDV_Color& colour)
{
    colour = CDV_Color();
    colour.SetFromHexString(value ? value : "");
}

// Cuts the value at slashes, backslashes and commas, then lets each piece go to the parent, set a
// base folder or be appended. For "{project}/img/a.png" the location becomes the project's folder
// and then gains img and a.png. A null value gives an empty path.
CDV_Path VrimTemplateImagePath(const char* value, const CDV_Path& project)
{
    CDV_Path location;
    if (!value)
        return location;
    std::vector<std::string> parts;
    std::string part;
    for (const char* p = value;; ++p)
    {
        if (*p == 0 || *p == '/' || *p == ',' || *p == '\\')
        {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
            if (*p == 0)
                break;
        }
        else
            part.push_back(*p);
    }
    for (const std::string& item : parts)
    {
        if (item == ".")
            continue;
        if (item == "..")
        {
            location.GoToParent();
            continue;
        }
        // A braced piece is a placeholder, matched without regard to letter case. One that fits no
        // branch below is dropped and does not become a folder name.
        if (item.size() >= 3 && item.front() == '{' && item.back() == '}')
        {
            const std::string inner = item.substr(1, item.size() - 2);
            if (strcasecmp(inner.c_str(), "home") == 0)
                location.SetToSpecialFolder(kDV_FolderHome, kDV_UserDomain);
            else if (strcasecmp(inner.c_str(), "documents") == 0)
                location.SetToSpecialFolder(kDV_FolderDocuments, kDV_UserDomain);
            else if (strcasecmp(inner.c_str(), "desktop") == 0)
                location.SetToDesktop();
            else if (strcasecmp(inner.c_str(), "project") == 0)
                project.GetFolder(location);
            else if (strcasecmp(inner.c_str(), "drive") == 0)
                location.SetPath("/");
            else if (inner.size() > 6 && strncasecmp(inner.c_str(), "drive-", 6) == 0)
            {
                // A volume name that is not one plain component ("..") names nothing.
                const std::string volume = inner.substr(6);
                if (volume == "." || volume == "..")
                    location = CDV_Path();
                else
                    location.SetToVolume(volume.c_str());
            }
            else if (strncasecmp(inner.c_str(), "drive", 5) == 0)
                location.AppendComponent(item.c_str());
            continue;
        }
        location.AppendComponent(item.c_str());
    }
    return location;
}

// Decodes UTF-8 into one 16-bit unit per character, so that a unit's index is also a glyph index
// in SetObjectText. The bytes C3 A9 give (3 << 6) | 0x29 = 0xE9. A character above 0xFFFF does not
// fit and becomes 0xFFFD, not a surrogate pair.
std::vector<uint16_t> VrimTemplateCodeUnits(const char* text)
{
    std::vector<uint16_t> out;
    if (!text)
        return out;
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    while (*s)
    {
        const unsigned char c = *s;
        uint32_t cp = 0xFFFD;
        size_t n = 1;
        if (c < 0x80)
            cp = c;
        else
        {
            // The lead byte fixes the sequence length; 0 marks a byte that cannot start one. n
            // then stays 1, so a bad byte costs one 0xFFFD and decoding resumes at the next byte.
            size_t need = (c >= 0xC2 && c <= 0xDF) ? 2 : (c >= 0xE0 && c <= 0xEF) ? 3 : (c >= 0xF0 && c <= 0xF4) ? 4 : 0;
            bool ok = need > 0;
            // The closing zero is not a continuation byte, so a sequence cut short by the end of
            // the text stops here and is not read past it.
            for (size_t i = 1; ok && i < need; ++i)
                ok = (s[i] & 0xC0) == 0x80;
            if (ok)
            {
                cp = need == 2 ? (c & 0x1Fu) : need == 3 ? (c & 0x0Fu) : (c & 0x07u);
                for (size_t i = 1; i < need; ++i)
                    cp = (cp << 6) | (s[i] & 0x3Fu);
                // Overlong forms and surrogates are replaced, but their whole length is skipped:
                // E0 80 80 decodes to 0, below 0x800, and gives a single 0xFFFD for three bytes.
                const uint32_t least = need == 2 ? 0x80 : need == 3 ? 0x800 : 0x10000;
                if (cp < least || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
                    cp = 0xFFFD;
                n = need;
            }
        }
        out.push_back(cp > 0xFFFF ? 0xFFFD : static_cast<uint16_t>(cp));
        s += n;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// The base operations

void CDV_VrimTemplateDataSource::RecordBoxBeforeUse(CDV_VrimObject* object)
{
    // Must run before the value goes in, because FitObject measures the new box against this one.
    BoxOf(object, m_dBoxX, m_dBoxY, m_dBoxWidth, m_dBoxHeight);
    m_dReferenceLength = VrimTextOf(object) ? m_dBoxWidth : 0;
}

// Rewrites the text glyph by glyph so that a new character takes over the style of the one it
// replaces. Turning AB12 into AB3 leaves A and B alone, swaps the 1 for a 3 in the same style and
// then deletes the 2. Text that cannot be edited stays unchanged.
void CDV_VrimTemplateDataSource::SetObjectText(CDV_VrimObject* object, const CDV_String& value)
{
    CDV_VrimObjectGroupText* text = VrimTextOf(object);
    if (!text || !text->CanEdit())
        return;
    const std::vector<uint16_t> units = VrimTemplateCodeUnits(value.GetBuffer());
    double oldLeft = 0, oldTop = 0, oldWidth = 0, oldHeight = 0;
    BoxOf(object, oldLeft, oldTop, oldWidth, oldHeight);
    int32_t alignment = 0;
    text->GetAlignment(alignment);

    CDV_VrimObjectGlyph* previous = nullptr;
    for (size_t i = 0; i < units.size(); ++i)
    {
        const auto index = static_cast<int64_t>(i);
        CDV_VrimObjectGlyph* current = text->GetGlyphAt(index);
        // A position past the old end has no glyph of its own and borrows the style of the last
        // one kept or typed.
        CDV_VrimObjectGlyph* style = current ? current : previous;
        if (!style)
            break;  // an empty text has no style to build glyphs with
        if (current && current->m_nCharacter == units[i])
        {
            previous = current;
            continue;
        }
        auto* glyph = new CDV_VrimObjectGlyph;
        CDV_VrimGlyphParams params;
        params.m_nCharacter = units[i];
        params.m_pFont = &style->GetFont();
        params.m_dSize = style->m_dFontSize;
        params.m_nGlyphType = style->m_nGlyphType;
        params.m_dWidthFactor = style->m_dWidthFactor;
        params.m_dTracking = style->m_dTracking;
        params.m_dVerticalOffset = style->m_dVerticalOffset;
        params.m_dRotation = style->m_dRotation;
        params.m_dSkew = style->m_dSkew;
        params.m_nAngleLink = style->m_nAngleLink;
        params.m_nSizeMode = style->m_nSizeMode;
        if (!glyph->SetGlyph(params))
        {
            delete glyph;
            continue;
        }
        // Everything needed from style has to be read by here: where current exists, style is the
        // same glyph, and the deletion below takes it out of the text.
        glyph->m_clrFill = style->m_clrFill;
        glyph->m_clrStroke = style->m_clrStroke;
        if (current)
        {
            text->SetCursor(index + 1);
            text->DeleteText(kVrimDeleteBackward, nullptr);
        }
        text->SetCursor(index);
        // A refused glyph still belongs to this function and is deleted here; an accepted one is
        // left to the text.
        if (!text->TypeGlyph(glyph, nullptr))
        {
            delete glyph;
            continue;
        }
        text->ApplyRequestedSize(glyph);
        previous = glyph;
    }
    // The old characters beyond the new length go.
    while (text->GetChildCount() > static_cast<int64_t>(units.size()))
    {
        text->SetCursor(text->GetChildCount());
        // Gives up when a deletion reports nothing removed and the text is still too long; a text
        // that refuses deletion would otherwise loop forever.
        if (text->DeleteText(kVrimDeleteBackward, nullptr) <= 0 &&
            text->GetChildCount() > static_cast<int64_t>(units.size()))
            break;
    }
    text->SetCursor(0);
    double newLeft = 0, newTop = 0, newWidth = 0, newHeight = 0;
    BoxOf(object, newLeft, newTop, newWidth, newHeight);
    double targetLeft = newLeft;
    // Keeps the centre (1) or the right edge (2) of the old box in place. With an old box at 1, 4
    // wide, and a new width of 2, centred text goes to 2 and right-aligned text to 3.
    if (alignment == 1)
        targetLeft = oldLeft + (oldWidth - newWidth) / 2;
    else if (alignment == 2)
        targetLeft = oldLeft + oldWidth - newWidth;
    if (alignment == 1 || alignment == 2)
    {
        double x = 0, y = 0;
        object->GetPosition(&x, &y);
        object->SetPosition(x + (targetLeft - newLeft), y);
    }
}

// Needs the box from RecordBoxBeforeUse and the new value already in place. An object whose
// use-size flag is off is left alone. Text is fitted in width only, so the height mode counts just
// for other objects, which are resized directly.
void CDV_VrimTemplateDataSource::FitObject(CDV_VrimObject* object)
{
    uint8_t fit = 0;
    if (!object)
        return;
    object->GetDataSourceUseSize(fit);
    if (!fit)
        return;
    int widthMode = 0, heightMode = 0;
    double widthMax = 0, heightMax = 0;
    object->GetDataSourceWidthType(widthMode);
    object->GetDataSourceWidth(widthMax);
    object->GetDataSourceHeightType(heightMode);
    object->GetDataSourceHeight(heightMax);
    double X = 0, Y = 0, W = 0, H = 0;
    BoxOf(object, X, Y, W, H);
    CDV_VrimObjectGroupText* text = VrimTextOf(object);
    const double ref = text ? m_dReferenceLength : m_dBoxWidth;

    double target = W, box = W;
    bool mayGrow = false, mayShrink = false;
    switch (widthMode)
    {
    case kVrimFitKeep:
        target = ref;
        box = m_dBoxWidth;
        mayGrow = mayShrink = W != ref;
        break;
    case kVrimFitShrinkToMax:
        // With a width of 5 and a maximum of 3, target and box both become 3. A width of 2 stays,
        // since target then equals W and neither scaling step below runs.
        mayShrink = true;
        if (W > widthMax)
            target = box = widthMax;
        break;
    case kVrimFitGrowToMax:
        target = box = widthMax;
        mayGrow = true;
        break;
    default:
        break;
    }
    double height = H;
    bool applyHeight = false;
    switch (heightMode)
    {
    case kVrimFitKeep:
        height = m_dBoxHeight;
        applyHeight = H != m_dBoxHeight;
        break;
    case kVrimFitShrinkToMax:
        height = heightMax;
        applyHeight = H > heightMax;
        break;
    case kVrimFitGrowToMax:
        height = heightMax;
        applyHeight = H < heightMax;
        break;
    default:
        break;
    }

    if (!text)
    {
        double width = W;
        if (widthMode == kVrimFitKeep)
            width = m_dBoxWidth;
        else if (widthMode == kVrimFitShrinkToMax && W > widthMax)
            width = widthMax;
        else if (widthMode == kVrimFitGrowToMax)
            width = widthMax;
        const double h = applyHeight || heightMode == kVrimFitKeep ? height : H;
        if (width != W || h != H)
        {
            object->SetSize(width, h);
            object->SetPosition(X, Y);
        }
        return;
    }

    // The width is brought to the target by the horizontal glyph scale (shrinking) or by the
    // letter spacing (growing), both in proportion to the measured width. A value without any
    // glyph width (spaces only) is left as it is.
    bool changed = false;
    CDV_VrimObjectGlyph* first = text->GetGlyphAt(0);
    // The quotient serves as a scale, so a zero width is ruled out, and so is one so small that
    // the division overflows to infinity.
    if (first && W > 0 && target > 0 && std::isfinite(target / W) && TextHasOutline(object))
    {
        if (W > target && mayShrink)
        {
            // Read before SetFontWidth so that the spacing is scaled from its old value. Shrinking
            // from 4 to 3 turns a width factor of 1 into 0.75 and reduces the spacing by the same
            // ratio.
            const double tracking = first->m_dTracking * target / W;
            text->SetFontWidth(0, true, first->m_dWidthFactor * target / W);
            text->SetTracking(true, tracking);
            text->RefreshBounds();
            changed = true;
        }
        else if (W < target && mayGrow)
        {
            text->SetTracking(true, first->m_dTracking * target / W);
            text->RefreshBounds();
            changed = true;
        }
    }
    if (changed && text->GetLayoutKind() == kVrimTextLayoutStraight)
    {
        double x = 0, y = 0, w = 0, h = 0;
        BoxOf(object, x, y, w, h);
        int32_t alignment = 0;
        text->GetAlignment(alignment);
        // Aligns the fitted width within the recorded box: for a box at 2, 4 wide, and a fitted
        // width of 3, the left edge is 2 for left, 2.5 for centred and 3 for right alignment.
        double left = m_dBoxX;
        if (alignment == 1)
            left = m_dBoxX + m_dBoxWidth / 2 - box / 2;
        else if (alignment == 2)
            left = m_dBoxX + m_dBoxWidth - box;
        double px = 0, py = 0;
        object->GetPosition(&px, &py);
        object->SetPosition(px + (left - x), py + (m_dBoxY - y));
    }
}

// ---------------------------------------------------------------------------------------------
// Applying the value of each kind

namespace
{

// Code, date and text sources: the value as the object's text.
bool ApplyTextValue(CDV_VrimTemplateDataSource& source, CDV_VrimObject* object, bool advance)
{
    // The order below matters: the box is recorded before the text changes, fitting follows, and
    // the source advances last, after its value was used. The answer tells whether the new text
    // draws anything.
    if (!source.CanApplyTo(object))
        return false;
    CDV_String value;
    source.GetValue(value);
    source.RecordBoxBeforeUse(object);
    source.SetObjectText(object, value);
    const bool outline = TextHasOutline(object);
    if (outline)
        source.FitObject(object);
    if (advance)
        source.Advance();
    return outline;
}

}  // namespace

bool CDV_VrimTemplateDataSourceCode::ApplyTo(CDV_VrimObject* object)
{
    if (!CanApplyTo(object))
        return false;
    ApplyTextValue(*this, object, true);
    return true;
}

bool CDV_VrimTemplateDataSourceDate::ApplyTo(CDV_VrimObject* object)
{
    if (!CanApplyTo(object))
        return false;
    ApplyTextValue(*this, object, true);
    return true;
}

bool CDV_VrimTemplateDataSourceText::ApplyTo(CDV_VrimObject* object)
{
    // Does not advance the source, and answers false for a text without outline; the code and date
    // sources advance and answer true for any object they accept.
    return ApplyTextValue(*this, object, false);
}

bool CDV_VrimTemplateDataSourceCsv::ApplyTo(CDV_VrimObject* object)
{
    if (!CanApplyTo(object))
        return false;
    CDV_String value;
    GetValue(value);
    RecordBoxBeforeUse(object);
    bool result = true;
    if (m_nDataType == 0)
    {
        CDV_Color colour;
        VrimTemplateParseColor(value.GetBuffer(), colour);
        object->SetFillColor(colour);
        FitObject(object);
    }
    else if (m_nDataType == 1)
    {
        const CDV_Path file = VrimTemplateImagePath(value.GetBuffer(), m_pOwner ? m_pOwner->m_location : CDV_Path());
        auto* image = dynamic_cast<CDV_VrimObjectImage*>(object);
        // A value that names no existing file keeps the present picture; the call still advances
        // and answers true.
        if (image && !file.IsEmpty() && file.FileExists())
            image->LoadFromFile(file, nullptr);
        FitObject(object);
    }
    else
    {
        SetObjectText(object, value);
        if (TextHasOutline(object))
            FitObject(object);
        else
            result = false;
    }
    // Runs after a blank text value too, so an accepted object uses up one step of the source
    // whatever the result.
    Advance();
    return result;
}
