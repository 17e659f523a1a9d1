// The job code of the Vzk2 set: Code 39 through zint or the set's own digit code, the number
// written above it, placed twice beside the marks (once turned half round).
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectCopy.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_ZintBarcode.h"
#include "foundation/CDV_Color.h"
#include "brands/vzk/internal/CDV_VrimRegMarks_AutoScanVzk.h"
#include "printcut/regmarks/CDV_VrimRegMarkBuildHelpers.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/CDV_VrimObjectGroupText.h"
#include "text/CDV_VrimPlatformFont.h"

namespace {

constexpr double kBarWidth = 1.26;       // mm
constexpr double kBarPitch = 3.16;       // mm
// Five bar pitches, 5 x 3.16 = 15.8, so a digit's first bar follows the last bar of the digit
// before it at the normal pitch. Change it together with kBarPitch.
constexpr double kDigitPitch = 15.8;     // mm
// Matches the start and stop bars, which BuildDigitCode writes out as -22.0 to -5.0, so a new
// height here needs new numbers there.
constexpr double kTallBar = 17.0;        // mm
constexpr double kShortBar = 6.8;        // mm
constexpr double kTextSize = 6.8;        // mm
constexpr double kCode39Height = 10.0;   // mm
constexpr double kCode39Module = 15.1;   // mm per character


CDV_Color Black()
{
    CDV_Color c;
    c.SetFromRgbValue(0);
    return c;
}

// Adds to the path list without refreshing the shape's bounds, so the builders call
// RecomputeBoundsFromPaths after the last bar and before they measure. y grows downward, so bars
// above the base line have negative y.
void AddBar(CDV_VrimObjectShape* shape, double left, double top, double right, double bottom)
{
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{left, top, right, bottom});
}

void FillBlack(CDV_VrimObject* object)
{
    object->SetFillColor(Black());
    object->SetFillType(1);
    object->SetStrokeType(0);
}

// The default face: "Arial" as fontconfig resolves it (its metric-compatible substitute where
// it is not installed), else the list's default font.
CDV_VrimFont* NumberFont(CDV_VrimFontList* fonts)
{
    if (!fonts)
        return nullptr;
    CDV_VrimSystemFontInfo info;
    bool installed = false;
    // The names are tried in this order and the first one the list knows wins. If the face can't
    // be resolved or none of its names is listed, control falls through to the default font.
    if (ResolveSystemFont("Arial", false, false, info, &installed))
        for (const std::string& name : {info.family, info.GetDisplayName(), info.fullName})
            if (!name.empty())
                if (CDV_VrimFont* font = fonts->FindFont(CDV_String(name.c_str()), 0))
                    return font;
    return fonts->GetDefaultFont(0);
}

// The number in the default font, 6.8 mm high, black; null when no font is loaded.
CDV_VrimObject* NewNumberText(const CDV_String& number)
{
    // The caller owns the returned object.
    CDV_VrimFont* font = NumberFont(CDV_VrimFont::GetCurrentFontList());
    if (!font)
        return nullptr;
    auto* text = new CDV_VrimObjectGroupText();
    const std::string digits = number.GetBuffer();
    for (char c : digits) {
        auto* glyph = new CDV_VrimObjectGlyph();
        CDV_VrimGlyphParams params;
        // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended: 0xE9
        // stays 0x00E9 instead of becoming 0xFFE9.
        params.m_nCharacter = static_cast<uint16_t>(static_cast<unsigned char>(c));
        params.m_dSize = Inches(kTextSize);
        params.m_pFont = font;
        // The text takes over the glyph once AddChild accepts it; a refused glyph is deleted here
        // and its character is left out while the loop goes on.
        if (glyph->SetGlyph(params) && text->AddChild(glyph))
            text->ApplyRequestedSize(glyph);
        else
            delete glyph;
    }
    text->UpdateNameFromContent();
    FillBlack(text);
    return text;
}

// The union of the objects' bounds (inches): left, top, right, bottom.
void PairBounds(CDV_VrimObject* a, CDV_VrimObject* b, double out[4])
{
    bool first = true;
    for (CDV_VrimObject* o : {a, b}) {
        // Either object may be null, as the number is when no font was found; the bounds are then
        // those of the other one, or all zero if both are null.
        if (!o)
            continue;
        double x = 0, y = 0, w = 0, h = 0;
        o->GetPosition(&x, &y);
        o->GetSize(&w, &h);
        if (first || x < out[0])
            out[0] = x;
        if (first || y < out[1])
            out[1] = y;
        if (first || x + w > out[2])
            out[2] = x + w;
        if (first || y + h > out[3])
            out[3] = y + h;
        first = false;
    }
    if (first)
        out[0] = out[1] = out[2] = out[3] = 0.0;
}

// Moves the pair so that its bounds' left and top land on (x, y) inches.
void MovePair(CDV_VrimObject* a, CDV_VrimObject* b, double x, double y)
{
    double box[4];
    // Measured once before the loop, so both objects shift by the same amount and keep their
    // spacing. With bounds starting at x = 2 and a target of 5, each moves by 3.
    PairBounds(a, b, box);
    for (CDV_VrimObject* o : {a, b}) {
        if (!o)
            continue;
        double px = 0, py = 0;
        o->GetPosition(&px, &py);
        o->SetPosition(px + x - box[0], py + y - box[1]);
    }
}

// Turns the pair about the centre of its bounds.
void TurnPair(CDV_VrimObject* a, CDV_VrimObject* b, double degrees)
{
    // Whole turns, including 0 and -360, change nothing, so a pair already at its angle is left
    // alone.
    if (std::fmod(degrees, 360.0) == 0.0)
        return;
    double box[4];
    PairBounds(a, b, box);
    for (CDV_VrimObject* o : {a, b}) {
        if (!o)
            continue;
        // Both objects turn about the one shared centre, which keeps the number in its place
        // beside the bars; turning each about its own centre would pull them apart.
        o->SetRotationCenter((box[0] + box[2]) / 2.0, (box[1] + box[3]) / 2.0);
        o->Rotate(0x24, degrees, degrees);
        // PlaceJobCode measures the pair right after turning it, so the bounds have to be current.
        o->UpdateBounds();
    }
}

// An empty string passes; SetBarcodeText rejects it through its length limits for kinds 1 and 2.
bool AllDigits(const std::string& text)
{
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

}  // namespace

CDV_VrimRegMarks_AutoScanVzk2::CDV_VrimRegMarks_AutoScanVzk2(CDV_VrimCutter* cutter)
    : CDV_VrimRegMarks_AutoScanVzkFamily(cutter, kVzk2, 25.0)
{
}

// The length limits follow the current m_nBarcodeKind, so the kind has to be set first: "12" is
// accepted for kind 1 (1 to 8 digits) but refused for kind 2 (3 to 12). A refused text leaves the
// stored one and the rebuild flag as they were.
bool CDV_VrimRegMarks_AutoScanVzk2::SetBarcodeText(const CDV_String& text)
{
    const std::string digits = text.GetBuffer();
    const size_t n = digits.size();
    if (!AllDigits(digits))
        return false;
    if ((m_nBarcodeKind == 2 && (n < 3 || n > 12)) || (m_nBarcodeKind == 1 && (n < 1 || n > 8)))
        return false;
    if (digits != m_strBarcodeText.GetBuffer())
        m_strBarcodeText = text;
    // Set even when the text is the same, so an accepted call makes PlaceJobCode build both copies
    // anew.
    m_bRebuildMarks = true;
    return true;
}

void CDV_VrimRegMarks_AutoScanVzk2::AddDigitBars(CDV_VrimObject* object, int digit, double x, double y)
{
    // Two tall bars out of five give exactly ten patterns. With the positions weighted 7, 4, 2, 1,
    // 0 the tall bars add up to the digit, as in 6 = 4 + 2 (sTTss); 0 is the exception, written as
    // 7 + 4.
    static const char* const kPatterns[10] = {"TTsss", "sssTT", "ssTsT", "ssTTs", "sTssT",
                                              "sTsTs", "sTTss", "TsssT", "TssTs", "TsTss"};
    auto* shape = dynamic_cast<CDV_VrimObjectShape*>(object);
    if (!shape || digit < 0 || digit > 9)
        return;
    for (int i = 0; i < 5; ++i) {
        const double left = x + MarkMillimetresToUnits(kBarPitch) * i;
        // Bars stand on y and reach upward. With y at -5 mm a tall bar runs from -22 to -5 and a
        // short one from -11.8 to -5.
        const double height = MarkMillimetresToUnits(kPatterns[digit][i] == 'T' ? kTallBar : kShortBar);
        AddBar(shape, left, y - height, left + MarkMillimetresToUnits(kBarWidth), y);
    }
}

// On success the caller owns the object put in textObject, which can be null. On failure
// textObject isn't written, so callers set it to null beforehand.
bool CDV_VrimRegMarks_AutoScanVzk2::BuildJobCode(const CDV_String& text, CDV_VrimObjectShape* shape,
                                                 CDV_VrimObject** textObject, CDV_VrimDocument*, CDV_VrimPage*)
{
    if (m_nBarcodeKind == 1)
        return BuildCode39(text, shape, textObject);
    if (m_nBarcodeKind == 2)
        return BuildDigitCode(text, shape, textObject);
    return false;
}

bool CDV_VrimRegMarks_AutoScanVzk2::BuildDigitCode(const CDV_String& text, CDV_VrimObjectShape* shape,
                                                   CDV_VrimObject** textObject)
{
    if (!shape)
        return false;
    const std::string digits = text.GetBuffer();
    // The start bar takes the first pitch. For three digits the digits begin at 3.16, 18.96 and
    // 34.76 mm and the stop bar at 3.16 + 3 x 15.8 = 50.56 mm.
    AddBar(shape, 0, MarkMillimetresToUnits(-22.0), MarkMillimetresToUnits(kBarWidth), MarkMillimetresToUnits(-5.0));
    for (size_t i = 0; i < digits.size(); ++i)
        AddDigitBars(shape, digits[i] - '0', MarkMillimetresToUnits(kBarPitch + kDigitPitch * static_cast<double>(i)), MarkMillimetresToUnits(-5.0));
    const double stop = MarkMillimetresToUnits(kBarPitch + kDigitPitch * static_cast<double>(digits.size()));
    AddBar(shape, stop, MarkMillimetresToUnits(-22.0), stop + MarkMillimetresToUnits(kBarWidth), MarkMillimetresToUnits(-5.0));
    // A solid 5 mm strip under the bars joins them from the start bar's left edge to the stop
    // bar's right edge, 0 to 51.82 mm for three digits.
    AddBar(shape, 0, MarkMillimetresToUnits(-5.0), stop + MarkMillimetresToUnits(kBarWidth), 0);
    shape->RecomputeBoundsFromPaths();
    FillBlack(shape);
    CDV_VrimObject* number = NewNumberText(text);
    if (number) {
        double x = 0, y = 0, w = 0, h = 0, tw = 0, th = 0;
        shape->GetPosition(&x, &y);
        shape->GetSize(&w, &h);
        number->GetSize(&tw, &th);
        // Right-aligned with the code, its lower edge 2 mm above the tall bars. The strip ends at
        // y = 0, so the code's top is at -h.
        number->SetPosition(x + w - tw, -(h + th + Inches(2.0)));
    }
    // A missing number is no failure: the code still counts as built.
    if (textObject)
        *textObject = number;
    else
        delete number;
    return true;
}

bool CDV_VrimRegMarks_AutoScanVzk2::BuildCode39(const CDV_String& text, CDV_VrimObjectShape* shape,
                                                CDV_VrimObject** textObject)
{
    if (!shape)
        return false;
    const std::string digits = text.GetBuffer();
    CDV_ZintBarcodeRequest request;
    request.symbology = kZintCode39;
    request.data = digits;
    // Two characters are added for Code 39's start and stop. Four digits give (4 + 2) x 15.1 - 1.0
    // = 89.6 mm.
    const double width = Inches((static_cast<double>(digits.size()) + 2.0) * kCode39Module - 1.0);
    const double height = Inches(kCode39Height);
    request.SetWidth(width);
    request.SetHeight(height);
    CDV_ZintBarcode zint;
    std::vector<std::unique_ptr<CDV_ZintRectangle>> bars;
    if (!zint.EncodeToRectangles(request, bars) || bars.empty())
        return false;
    // Mirrored left to right about x = 0.
    for (const auto& bar : bars)
        AddBar(shape, -bar->right, bar->top, -bar->left, bar->bottom);
    shape->RecomputeBoundsFromPaths();
    // The ratio is released so that width and height can be set independently to the exact size
    // asked for.
    shape->SetKeepAspectRatio(false, false);
    double x = 0, y = 0;
    shape->GetPosition(&x, &y);
    shape->SetSize(width, height);
    // Puts back the corner read before the resize, so stretching can't shift the code.
    shape->SetPosition(x, y);
    FillBlack(shape);
    CDV_VrimObject* number = NewNumberText(text);
    if (number) {
        double w = 0, h = 0, tw = 0, th = 0;
        shape->GetPosition(&x, &y);
        shape->GetSize(&w, &h);
        number->GetSize(&tw, &th);
        // The lower edge sits 3.8 mm above y = 0 whatever the code's height, unlike in
        // BuildDigitCode, where the height counts.
        number->SetPosition(x + w - tw, -(Inches(3.8) + th));
    }
    if (textObject)
        *textObject = number;
    else
        delete number;
    return true;
}

void CDV_VrimRegMarks_AutoScanVzk2::DeleteCodeObjects()
{
    // Slots 1 and 5 hold the upright code and its number, 0 and 4 the turned copies. Other slots
    // are left alone.
    for (int i : {0, 1, 4, 5}) {
        delete m_pCodeObjects[i];
        m_pCodeObjects[i] = nullptr;
    }
    // A newly built pair starts unturned, so the recorded angles must go back to zero with the
    // objects.
    m_dUprightTurn = m_dTurnedTurn = 0.0;
}

void CDV_VrimRegMarks_AutoScanVzk2::PlaceJobCode(CDV_VrimDocument* document, CDV_VrimPage* page, const double rect[4],
                                                 bool vertical)
{
    // Only the two symbologies make a code; any other kind places none.
    if (!m_bUseBarcode || (m_nBarcodeKind != 1 && m_nBarcodeKind != 2)) {
        DeleteCodeObjects();
        return;
    }
    const double L = rect[0], T = rect[1], R = rect[2], B = rect[3];
    if (m_dBarcodeAreaX > 0.0 || m_dBarcodeAreaY > 0.0) {
        // The area is given for a vertical page and swaps on a horizontal one: 100 x 40 then needs
        // 40 across and 100 down. A side left at zero sets no limit.
        const double needW = vertical ? m_dBarcodeAreaX : m_dBarcodeAreaY;
        const double needH = vertical ? m_dBarcodeAreaY : m_dBarcodeAreaX;
        if (R - L < needW || B - T < needH) {
            DeleteCodeObjects();
            return;
        }
    }
    // These are references into the slots, so assigning to them stores the object and
    // DeleteCodeObjects clears them too.
    CDV_VrimObject*& code = m_pCodeObjects[1];
    CDV_VrimObject*& number = m_pCodeObjects[5];
    CDV_VrimObject*& turnedCode = m_pCodeObjects[0];
    CDV_VrimObject*& turnedNumber = m_pCodeObjects[4];
    if (m_bRebuildMarks || !code) {
        DeleteCodeObjects();
        CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
        CDV_VrimObject* text = nullptr;
        if (!BuildJobCode(m_strBarcodeText, shape, &text, document, page)) {
            delete shape;
            delete text;
            // The method returns nothing; BuildMarks reads this flag afterwards.
            m_bCodeFailed = true;
            m_strJobCodeWarning = "the job code could not be made";
            return;
        }
        code = shape;
        number = text;
    }
    const double size = MarkMillimetresToInches(m_dSize);
    const bool own = m_nBarcodeKind == 2;
    // The upright pair stands upright on vertical pages and a quarter turn round on horizontal ones.
    const double uprightTurn = vertical ? 0.0 : 90.0;
    // Objects keep their rotation between calls, so the pair turns by the difference alone: 90
    // when the page goes from vertical to horizontal, 0 when nothing changed.
    TurnPair(code, number, uprightTurn - m_dUprightTurn);
    m_dUprightTurn = uprightTurn;
    double codeW = 0, codeH = 0;
    code->GetSize(&codeW, &codeH);
    double box[4];
    PairBounds(code, number, box);
    const double h = box[3] - box[1], wd = box[2] - box[0];
    // The upright pair goes to the bottom right on vertical pages and the top right on horizontal
    // ones, with the turned pair in the opposite corner.
    if (vertical) {
        if (own)
            MovePair(code, number, R - size - codeW - Inches(35.5), B - h);
        else
            MovePair(code, number, R - codeW - Inches(50.0), B - h - Inches(5.0));
    } else if (own) {
        MovePair(code, number, R - wd, T + size + Inches(35.5));
    } else {
        MovePair(code, number, R - wd - Inches(5.0), T + Inches(50.0));
    }
    if (m_bRebuildMarks || !turnedCode) {
        delete turnedCode;
        delete turnedNumber;
        // Cloned after the upright pair was turned, so the copy starts at that angle and
        // m_dTurnedTurn must record it; the turn below then comes to 180.
        turnedCode = code->Clone(0x1, kVrimCopyStroke | kVrimCopyFill | kVrimCopyNames);
        turnedNumber = number ? number->Clone(0x1, kVrimCopyStroke | kVrimCopyFill | kVrimCopyNames) : nullptr;
        m_dTurnedTurn = m_dUprightTurn;
    }
    const double turnedTurn = uprightTurn + 180.0;
    TurnPair(turnedCode, turnedNumber, turnedTurn - m_dTurnedTurn);
    m_dTurnedTurn = turnedTurn;
    PairBounds(turnedCode, turnedNumber, box);
    const double th = box[3] - box[1];
    if (vertical) {
        if (own)
            MovePair(turnedCode, turnedNumber, L + size + Inches(35.5), T);
        else
            MovePair(turnedCode, turnedNumber, L + Inches(50.0), T + Inches(5.0));
    } else if (own) {
        MovePair(turnedCode, turnedNumber, L, B - th - size - Inches(35.5));
    } else {
        MovePair(turnedCode, turnedNumber, L + Inches(5.0), B - th - Inches(50.0));
    }
    // The early returns above leave the flag as it was, so a failed build is tried again.
    m_bRebuildMarks = false;
}

bool CDV_VrimRegMarks_AutoScanVzk2::BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
    // Cleared before the family's build so that a failure from an earlier run can't discard good
    // marks.
    m_bCodeFailed = false;
    m_strJobCodeWarning.clear();
    const bool built = CDV_VrimRegMarks_AutoScanVzkFamily::BuildMarks(document, page);
    if (m_bCodeFailed) {
        // No job number without its code: no marks at all.
        ClearMarks(0);
        // A stale 90 here would cancel the quarter turn of the next pair built for a horizontal
        // page.
        m_dUprightTurn = m_dTurnedTurn = 0.0;
        return false;
    }
    return built;
}
