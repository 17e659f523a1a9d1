/*
 * Turns a request into a zint symbol and hands it on either as a file or as plain rectangles, from
 * which MakeBarcodeObject builds a group of shapes. Both encoders set up the symbol through
 * NewSymbol and leave their outcome in m_nLastError, which is meaningful only after one of them
 * has run. The group is scaled from the extent of the bars actually returned, and bars sharing a
 * left edge are then merged in pairs.
 */
#include "effects/CDV_ZintBarcode.h"

#include <zint.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_TempFolder.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

constexpr double kPointsPerInch = 72.0;

// zint allocates the symbol, so it must go back through ZBarcode_Delete; the smart pointer does
// this on each early return as well.
struct SymbolDeleter
{
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};
using SymbolPtr = std::unique_ptr<zint_symbol, SymbolDeleter>;

// A new symbol set up from the request; null when zint cannot make one.
SymbolPtr NewSymbol(const CDV_ZintBarcodeRequest& request)
{
    SymbolPtr symbol(ZBarcode_Create());
    if (!symbol)
        return symbol;
    symbol->symbology = CDV_ZintBarcode::SymbologyNumber(request.symbology);
    // The cast drops the fraction: the default width 1.5 gives 108, and the default height 0.5
    // gives 36.0 on the next line.
    symbol->width = static_cast<int>(kPointsPerInch * request.width);
    symbol->height = static_cast<float>(kPointsPerInch * request.height);
    return symbol;
}

}  // namespace

bool CDV_ZintBarcodeRequest::SetWidth(double value)
{
    // The negated comparison refuses NaN as well as zero and negative values.
    if (!(value > 0.0))
        return false;
    width = value;
    return true;
}

bool CDV_ZintBarcodeRequest::SetHeight(double value)
{
    if (!(value > 0.0))
        return false;
    height = value;
    return true;
}

const char* CDV_ZintBarcode::SymbologyName(int32_t index)
{
    // The order must match kNumbers below and the symbology enum, and kZintUpcE is the upper bound
    // for both tables; a new entry has to change all of them together.
    static const char* const kNames[] = {"Code 39", "Code 128", "EAN", "EAN 128", "UPC", "UPC E"};
    return index >= 0 && index <= kZintUpcE ? kNames[index] : "";
}

int CDV_ZintBarcode::SymbologyNumber(int32_t index)
{
    static const int kNumbers[] = {BARCODE_CODE39, BARCODE_CODE128, BARCODE_EANX,
                                   BARCODE_GS1_128, BARCODE_UPCA, BARCODE_UPCE};
    return index >= 0 && index <= kZintUpcE ? kNumbers[index] : BARCODE_CODE128;
}

const char* CDV_ZintBarcode::ErrorText(int64_t error)
{
    switch (error) {
    case kErrorTooLong:
        return "Too LOng";
    case kErrorInvalidData:
        return "Invalid data";
    case kErrorInvalidCheck:
        return "Invalid check";
    case kErrorInvalidOption:
        return "Invalid option";
    case kErrorEncoding:
        return "Encoding problem";
    // File access and memory errors end up here too, as do zint's warnings below 5.
    default:
        return "Failed to create code";
    }
}

bool CDV_ZintBarcode::EncodeToFile(const CDV_ZintBarcodeRequest& request)
{
    SymbolPtr symbol = NewSymbol(request);
    if (!symbol) {
        m_nLastError = kErrorMemory;
        return false;
    }
    // zint writes under a fixed name: only inside our private folder, and only a name it can hold.
    const std::string path = request.file.GetPathString();
    // The `>=` keeps one byte free for the terminating zero, which the copy below includes through
    // size() + 1.
    if (path.empty() || path.size() >= sizeof(symbol->outfile) || !IsInsidePrivateTempRoot(path)) {
        m_nLastError = kErrorFileAccess;
        return false;
    }
    std::memcpy(symbol->outfile, path.c_str(), path.size() + 1);
    const std::string data = MakeValidUtf8(request.data.data(), request.data.size());
    int result = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.data()),
                                 static_cast<int>(data.size()));
    // Any nonzero encode result, a warning included, skips the printing, so no file is written for
    // it.
    if (result == 0)
        result = ZBarcode_Print(symbol.get(), 0);
    m_nLastError = result;
    return result == 0;
}

bool CDV_ZintBarcode::EncodeToRectangles(const CDV_ZintBarcodeRequest& request,
                                         std::vector<std::unique_ptr<CDV_ZintRectangle>>& rectangles)
{
    SymbolPtr symbol = NewSymbol(request);
    if (!symbol) {
        m_nLastError = kErrorMemory;
        return false;
    }
    const std::string data = MakeValidUtf8(request.data.data(), request.data.size());
    const int result = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()), 0);
    m_nLastError = result;
    // A warning also returns here, leaving the caller's vector untouched.
    if (result != 0 || !symbol->vector)
        return false;
    // The linked list belongs to the symbol and goes away with it on return, so each entry is
    // copied out.
    for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next) {
        auto rect = std::make_unique<CDV_ZintRectangle>();
        rect->left = r->x;
        rect->top = r->y;
        // zint gives an origin and a size, while the rectangle stores edges: x 10 with width 2
        // becomes left 10 and right 12.
        rect->right = static_cast<double>(r->x) + static_cast<double>(r->width);
        rect->bottom = static_cast<double>(r->y) + static_cast<double>(r->height);
        rectangles.push_back(std::move(rect));
    }
    return true;
}

int MergeBarsWithSameLeftEdge(CDV_VrimObject* group)
{
    if (!group)
        return 0;
    // Holds the bar still waiting for a partner at each left edge. Keys are compared exactly,
    // without a tolerance.
    std::map<double, CDV_VrimObject*> byLeft;
    std::vector<CDV_VrimObject*> merged;
    for (int64_t i = 0; i < group->GetChildCount(); ++i) {
        CDV_VrimObject* child = group->GetChild(i);
        if (!child || child->m_nKind != kVrimKindShape)
            continue;
        double x = 0.0, y = 0.0;
        child->GetPosition(&x, &y);
        auto found = byLeft.find(x);
        if (found == byLeft.end()) {
            byLeft[x] = child;
            continue;
        }
        CDV_VrimObject* keep = found->second;
        CDV_VrimPathList& keepList = keep->GetOwnPathList();
        CDV_VrimPathList& childList = child->GetOwnPathList();
        // A bar without a path has no box to join; the bar already waiting keeps its place in the
        // map.
        if (keepList.GetSubpathCount() == 0 || childList.GetSubpathCount() == 0)
            continue;
        CDV_Box2d a, b;
        keepList.GetSubpath(0)->ComputeTightBounds(a);
        childList.GetSubpath(0)->ComputeTightBounds(b);
        // The joint box also fills any gap: bars spanning y 0 to 40 and 50 to 60 become one from 0
        // to 60.
        const CDV_Box2d both{std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX),
                             std::max(a.maxY, b.maxY)};
        keepList.Clear();
        keepList.AddRectangle(both);
        keep->RecomputeBoundsFromPaths();
        // A finished pair leaves the map, so a third bar at the same edge waits for a fourth:
        // three bars give one merge and two remaining shapes.
        byLeft.erase(found);
        merged.push_back(child);
    }
    // Removal waits until the scan is over, because removing children during it would shift the
    // indexes the loop runs on.
    for (CDV_VrimObject* child : merged)
        group->RemoveChild(child, true, nullptr);
    if (!merged.empty())
        group->RecomputeBoundsFromChildren();
    return static_cast<int>(merged.size());
}

CDV_VrimObject* MakeBarcodeObject(const CDV_ZintBarcodeRequest& request, int64_t& error)
{
    CDV_ZintBarcode zint;
    std::vector<std::unique_ptr<CDV_ZintRectangle>> bars;
    if (!zint.EncodeToRectangles(request, bars) || bars.empty()) {
        // Encoding can succeed and still yield no bars; the last error is then 0, and an encoding
        // error is reported in its place.
        error = zint.GetLastError() ? zint.GetLastError() : CDV_ZintBarcode::kErrorEncoding;
        return nullptr;
    }
    error = 0;
    // The bars' extent maps onto width × height inches from the origin.
    CDV_Box2d extent{bars[0]->left, bars[0]->top, bars[0]->right, bars[0]->bottom};
    // The extent starts from the first bar rather than from zero, so an offset in zint's
    // coordinates does not widen it. The check above guarantees that this bar exists.
    for (const auto& bar : bars) {
        extent.minX = std::min(extent.minX, bar->left);
        extent.minY = std::min(extent.minY, bar->top);
        extent.maxX = std::max(extent.maxX, bar->right);
        extent.maxY = std::max(extent.maxY, bar->bottom);
    }
    // Each axis has its own scale: bars 100 units wide at a request of 1.5 inches get 0.015 inch
    // per unit. An extent of zero falls back to 1.0 to avoid dividing by zero.
    const double sx = extent.maxX > extent.minX ? request.width * g_dUnitsPerInch / (extent.maxX - extent.minX) : 1.0;
    const double sy = extent.maxY > extent.minY ? request.height * g_dUnitsPerInch / (extent.maxY - extent.minY) : 1.0;
    CDV_VrimObjectGroup* group = new CDV_VrimObjectGroup();
    for (const auto& bar : bars) {
        CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
        shape->GetOwnPathList().AddRectangle(CDV_Box2d{(bar->left - extent.minX) * sx, (bar->top - extent.minY) * sy,
                                                       (bar->right - extent.minX) * sx,
                                                       (bar->bottom - extent.minY) * sy});
        shape->RecomputeBoundsFromPaths();
        group->AddChild(shape);
    }
    MergeBarsWithSameLeftEdge(group);
    // The merge refreshes the group's bounds only when it joined something, so they are computed
    // here for the other case.
    group->RecomputeBoundsFromChildren();
    return group;
}
