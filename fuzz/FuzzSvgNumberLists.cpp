// Number lists of SVG attributes come from the user's files: both list readers on any text.
#include <string>
#include <vector>

#include "import/svg/CDV_SvgNumberLists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    double values[8];
    const char* end = nullptr;
    dvsvgparser::ParseSvgNumbers(text.c_str(), values, 8, &end);
    std::vector<double> all;
    int64_t count = 0;
    dvsvgparser::ParseAllSvgNumbers(text.c_str(), all, count, &end);
    const char* cursor = text.c_str();
    dvsvgparser::SkipSvgSpaceOrChar(cursor, ',');
    dvsvgparser::SkipSvgChar(cursor, '(');
    dvsvgparser::SkipSvgSpace(cursor);
    return 0;
}
