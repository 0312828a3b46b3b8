#pragma once
// The Persian solar date of a Gregorian date, by the table rule with its
// four-year cycle (m2sh).
#include <ctime>
#include <optional>
#include <string>

namespace kcore {

struct Date {
    int year = 0;
    int month = 0;  // 1-12
    int day = 0;
};

// "yyyy/mm/dd" in ten characters, month and day right-aligned with a blank
// ("1387/ 1/ 1"). An empty date shows a short notice and gives ten blanks.
std::string m2sh(const std::optional<Date>& date);
inline std::string m2sh(int year, int month, int day) { return m2sh(Date{year, month, day}); }

// The local clock now.
std::tm local_now();

// Today's date on the local clock.
Date today();

}  // namespace kcore
