// Linear bar codes through libzint: the bars as rectangles, or the symbol written to a file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"

class CDV_VrimObject;

// The entries of the symbology list, in list order.
enum : int32_t
{
    kZintCode39 = 0,
    kZintCode128 = 1,
    kZintEan = 2,
    kZintEan128 = 3,
    kZintUpcA = 4,
    kZintUpcE = 5,
};

struct CDV_ZintBarcodeRequest
{
    int32_t symbology = kZintCode128;
    std::string data;  // UTF-8
    CDV_Path file;  // output of EncodeToFile
    double width = 1.5;  // inches
    double height = 0.5;  // inches

    // Only a positive size is taken; false leaves the field as it was.
    bool SetWidth(double value);
    bool SetHeight(double value);
};

// One bar in zint's vector units.
struct CDV_ZintRectangle
{
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

class CDV_ZintBarcode
{
public:
    // zint's error codes the wrapper reports (below 5 are warnings, which count as failures too).
    static constexpr int64_t kErrorTooLong = 5;
    static constexpr int64_t kErrorInvalidData = 6;
    static constexpr int64_t kErrorInvalidCheck = 7;
    static constexpr int64_t kErrorInvalidOption = 8;
    static constexpr int64_t kErrorEncoding = 9;
    static constexpr int64_t kErrorFileAccess = 10;
    static constexpr int64_t kErrorMemory = 11;

    virtual ~CDV_ZintBarcode() = default;

    // Writes the symbol to the request's file; zint picks the format from the extension. The file
    // must lie inside the private temporary root and its path must fit zint's 256-byte name.
    bool EncodeToFile(const CDV_ZintBarcodeRequest& request);
    // Appends one rectangle per bar (no background, no text), in zint's order.
    bool EncodeToRectangles(const CDV_ZintBarcodeRequest& request,
                            std::vector<std::unique_ptr<CDV_ZintRectangle>>& rectangles);
    int64_t GetLastError() const { return m_nLastError; }

    // The list entry of a symbology index, and zint's symbology number (Code 128 when unknown).
    static const char* SymbologyName(int32_t index);
    static int SymbologyNumber(int32_t index);
    // The message the generator shows for an error code ("Invalid check" ...).
    static const char* ErrorText(int64_t error);

private:
    int64_t m_nLastError = 0;
};

// The bars of the request as one group of shapes (one per bar, bars with one left edge merged),
// scaled to the request's width × height inches. Null, with the error in `error`, on failure.
CDV_VrimObject* MakeBarcodeObject(const CDV_ZintBarcodeRequest& request, int64_t& error);

// Merges each pair of the group's direct shape children that share a left edge into one
// rectangle covering both; returns the number of merges.
int MergeBarsWithSameLeftEdge(CDV_VrimObject* group);
