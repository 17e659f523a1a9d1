// CSV data files of the template data sources: the preview and the whole-table readers, and
// the cells and preview texts a source takes from them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "online/CDV_VrimTemplateDataSource.h"
#include "online/CDV_VrimTemplateDataSourceFileCsv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte picks the separator; the rest is the file.
    static const char* const separators[] = {",", ";", "\t", ";|", "\xC3\xA9", "\xFF"};
    CDV_VrimCsvSeparator separator;
    if (size > 0)
    {
        separator.m_text = separators[data[0] % 6];
        ++data;
        --size;
    }
    CDV_VrimCsvTable table;
    table.ParsePreview(data, size, separator);
    table.ParseAll(data, size, separator);
    for (int64_t row = -1; row < 4; ++row)
        for (int64_t column = -1; column < 4; ++column)
            table.GetCell(row, column);
    return 0;
}
