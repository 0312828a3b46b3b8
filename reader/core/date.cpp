#include "core/date.h"

#include <ctime>

#include "core/text.h"
#include "core/ui.h"

namespace kcore {

namespace {
// Persian month i (index i-1) begins in Gregorian month g on day s.
constexpr int g_month[12] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2};
constexpr int s_day[12] = {21, 21, 22, 22, 23, 23, 23, 23, 22, 22, 21, 20};
// Added to a Gregorian day of month m before its Persian month start.
constexpr int offset[12] = {10, 11, 9, 11, 10, 10, 9, 9, 9, 8, 9, 9};

// تاريخ خالي است (the date is empty)
constexpr const char* kEmptyDate = "\xca\xc7\xd1\xed\xce \xce\xc7\xe1\xed \xc7\xd3\xca";
}  // namespace

std::string m2sh(const std::optional<Date>& date) {
    if (!date || date->month < 1 || date->month > 12) {
        ui::notice(kEmptyDate, false);
        return std::string(10, ' ');
    }
    const int y = date->year, m = date->month, d = date->day;
    // 1 March of a year divisible by 4 to the end of February after it.
    const bool shifted = (y % 4 == 0 && m >= 3) || ((y - 1) % 4 == 0 && m <= 2);
    const int shift = shifted ? 1 : 0;
    const int year = (m <= 2 || (m == 3 && d < s_day[0] - shift)) ? y - 622 : y - 621;
    int row = 0;
    while (g_month[row] != m) ++row;
    int month, day;
    if (d < s_day[row] - shift) {
        month = row == 0 ? 12 : row;
        day = d + offset[m - 1] + shift;
    } else {
        month = row + 1;
        day = d - (s_day[row] - shift) + 1;
    }
    return s_p(year, 4) + "/" + s_p(month, 2) + "/" + s_p(day, 2);
}

std::tm local_now() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
#ifdef _WIN32
    localtime_s(&tm, &now);
#else
    localtime_r(&now, &tm);
#endif
    return tm;
}

Date today() {
    const std::tm tm = local_now();
    return Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

}  // namespace kcore
