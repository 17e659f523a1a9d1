#include "import/svg/CDV_SvgNumberLists.h"

#include <cstddef>
#include <new>

#include "foundation/CDV_AsciiText.h"

namespace dvsvgparser {

namespace {

constexpr int kStatusOk = 0;
constexpr int kStatusNoMemory = 1;
constexpr int kStatusTooFewNumbers = 1001;

bool IsListSpace(char c)
{
    return AsciiHasClass(c, kAsciiSpace);
}

}  // namespace

void SkipSvgSpace(const char*& cursor)
{
    while (IsListSpace(*cursor))
        ++cursor;
}

void SkipSvgChar(const char*& cursor, char c)
{
    while (*cursor != '\0' && *cursor == c)
        ++cursor;
}

void SkipSvgSpaceOrChar(const char*& cursor, char c)
{
    while (*cursor != '\0' && (*cursor == c || IsListSpace(*cursor)))
        ++cursor;
}

int ParseSvgNumbers(const char* text, double* values, int64_t count, const char** end)
{
    const char* cursor = text;
    int status = kStatusOk;
    for (int64_t i = 0; i < count; ++i)
    {
        SkipSvgSpaceOrChar(cursor, ',');
        if (*cursor == '\0')
        {
            status = kStatusTooFewNumbers;
            break;
        }
        const char* after = cursor;
        const double value = ParseDoubleCLocale(cursor, &after);
        if (after == cursor)
        {
            status = kStatusTooFewNumbers;
            break;
        }
        values[i] = value;
        cursor = after;
    }
    if (end)
        *end = cursor;
    return status;
}

int ParseAllSvgNumbers(const char* text, std::vector<double>& values, int64_t& count,
                       const char** end)
{
    count = 0;
    values.clear();
    const char* cursor = text;
    int status = kStatusOk;
    for (;;)
    {
        if (count >= static_cast<int64_t>(values.size()))
        {
            const int64_t grown = values.empty() ? 5 : static_cast<int64_t>(values.size()) * 2;
            if (grown > kDV_SvgOpenListLimit)
            {
                status = kStatusNoMemory;
                break;
            }
            try
            {
                values.resize(static_cast<std::size_t>(grown));
            }
            catch (const std::bad_alloc&)
            {
                status = kStatusNoMemory;
                break;
            }
        }
        const char* after = cursor;
        if (ParseSvgNumbers(cursor, values.data() + count, 1, &after) != kStatusOk)
        {
            cursor = after;
            break;
        }
        ++count;
        cursor = after;
    }
    if (end)
        *end = cursor;
    return status;
}

}  // namespace dvsvgparser
