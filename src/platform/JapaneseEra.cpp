#include "platform/JapaneseEra.h"

#include <array>

namespace platform {
namespace {

struct Era {
    const char16_t *name;
    int year, month, day;
};

// Newest first, so that the first era that began on or before a date is its era.
constexpr std::array<Era, 5> kEras{{
    {u"令和", 2019, 5, 1},
    {u"平成", 1989, 1, 8},
    {u"昭和", 1926, 12, 25},
    {u"大正", 1912, 7, 30},
    {u"明治", 1868, 1, 1},
}};

} // namespace

JapaneseEraDate japaneseEra(const QDate &date)
{
    JapaneseEraDate result;
    if (!date.isValid())
        return result;
    for (const Era &era : kEras) {
        if (date >= QDate(era.year, era.month, era.day)) {
            result.name = QString::fromUtf16(era.name);
            result.abbreviation = result.name.left(1);
            result.year = date.year() - era.year + 1;
            return result;
        }
    }
    result.year = date.year();
    return result;
}

} // namespace platform
