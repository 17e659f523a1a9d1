// Decoding PDF streams with a size cap (flate bombs), reading numbers from PDF values with
// their range checked first, and following references and dictionary keys.
#pragma once

#include <cstdint>
#include <string>

namespace PoDoFo {
class PdfObject;
class PdfVariant;
class PdfVecObjects;
}  // namespace PoDoFo

struct PdfPageInterpreter;

// Decodes the stream of `object` through all its filters into `out`. At most `maxBytes` bytes;
// false when the object has no stream, a filter fails or the cap is reached. With an
// interpreter the bytes count against its page budget too.
// With `keepPartial` the bytes decoded before a failure stay in `out` (the answer is still false).
bool DecodePdfStream(PoDoFo::PdfObject* object, std::string& out, uint64_t maxBytes,
                     PdfPageInterpreter* interpreter = nullptr, bool keepPartial = false);

// The value as a double (integers convert); `fallback` for other types and non-finite reals.
double PdfReal(const PoDoFo::PdfVariant& value, double fallback = 0.0);
// The value as a whole number, a real rounded down and clamped to the 64-bit range first.
int64_t PdfWhole(const PoDoFo::PdfVariant& value, int64_t fallback = 0);
bool IsPdfNumber(const PoDoFo::PdfVariant& value);

// The object a reference names (null when it does not resolve), or the object itself.
PoDoFo::PdfObject* ResolvePdfObject(PoDoFo::PdfObject* object, PoDoFo::PdfVecObjects* objects);
// The entry of a dictionary as stored; null when `dictionary` is no dictionary or lacks the key.
PoDoFo::PdfObject* PdfDictKey(PoDoFo::PdfObject* dictionary, const char* key);
