/*
 * Checks m2sh on dates at both sides of month and year borders, inside and outside the periods in
 * which the table shifts by a day, and on an empty date. The last test puts its own hook in place
 * of the notice.
 */
#include "core/date.h"

#include <gtest/gtest.h>

#include "core/ui.h"

TEST(M2sh, TableOfDates) {
    struct Case { int y, m, d; const char* want; } cases[] = {
        {2007, 1, 1, "1385/10/11"},  {2007, 3, 20, "1385/12/29"}, {2007, 3, 21, "1386/ 1/ 1"},
        {2007, 4, 20, "1386/ 1/31"}, {2007, 4, 21, "1386/ 2/ 1"}, {2007, 10, 22, "1386/ 7/30"},
        {2008, 2, 20, "1386/12/ 1"}, {2008, 2, 29, "1386/12/10"}, {2008, 3, 19, "1386/12/29"},
        {2008, 3, 20, "1387/ 1/ 1"}, {2008, 9, 22, "1387/ 7/ 1"}, {2008, 12, 31, "1387/10/11"},
        {2009, 1, 1, "1387/10/12"},  {2009, 1, 20, "1387/11/ 1"}, {2009, 2, 19, "1387/12/ 1"},
        {2009, 2, 28, "1387/12/10"}, {2009, 3, 1, "1387/12/10"},  {2009, 3, 20, "1387/12/29"},
        {2009, 3, 21, "1388/ 1/ 1"}, {2100, 3, 20, "1479/ 1/ 1"},
    };
    for (const auto& c : cases) {
        const std::string got = kcore::m2sh(c.y, c.m, c.d);
        EXPECT_EQ(got, c.want) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(got.size(), 10u);
    }
}

TEST(M2sh, ShiftedPeriodEndsWithFebruary) {
    // The day after the end of the shifted period repeats the day before it.
    EXPECT_EQ(kcore::m2sh(2009, 2, 28), kcore::m2sh(2009, 3, 1));
    // 28 February is shifted, since 2012 divides by 4, and gives 28 - 19 + 1 = 10; 1 March is not,
    // and gives 1 + 9 = 10.
    EXPECT_EQ(kcore::m2sh(2013, 2, 28), kcore::m2sh(2013, 3, 1));
    // 2100 counts as divisible by 4: its March starts the shift.
    EXPECT_EQ(kcore::m2sh(2100, 3, 19), "1478/12/29");
    EXPECT_EQ(kcore::m2sh(2101, 2, 28), "1479/12/10");
}

TEST(M2sh, EmptyDateGivesTenBlanksAndANotice) {
    int notices = 0;
    kcore::ui::Hooks h;
    h.notice = [&](std::string_view, bool wait) {
        ++notices;
        EXPECT_FALSE(wait);
    };
    auto old = kcore::ui::install(h);
    EXPECT_EQ(kcore::m2sh(std::nullopt), std::string(10, ' '));
    // The old hooks go back before the count is checked, so later tests do not call a lambda that
    // refers to this test's locals.
    kcore::ui::install(old);
    EXPECT_EQ(notices, 1);
}
