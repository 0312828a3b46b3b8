/*
 * Writes small menu movies to bytes with demo::swf::write and reads them back with
 * demo::swf::parse, checking the header, the order of tags and the button actions, then that two
 * kinds of damage are refused.
 */
#include "swf.h"

#include <gtest/gtest.h>

TEST(DemoSwf, HeaderTagsAndButtonActionsReadBack) {
    demo::swf::Movie movie;
    // Just a JPEG's start and end markers, with no picture between them.
    movie.background_jpeg = std::string("\xFF\xD8\xFF\xD9", 4);
    movie.buttons.push_back({10, 20, 100, 40, "fscommand", "menu5"});
    movie.buttons.push_back({500, 700, 160, 56, "fscommand", "exit"});
    const std::string file = demo::swf::write(movie);
    const auto p = demo::swf::parse(file);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.version, 6);
    EXPECT_EQ(p.file_length, file.size());
    EXPECT_EQ(p.stage_width, 1024);
    EXPECT_EQ(p.stage_height, 768);
    EXPECT_EQ(p.frame_count, 1);
    // background colour, bitmap, its shape, placement, then per button three
    // shapes, the button and its placement, then stop, show frame, end.
    std::vector<int> want{9, 21, 22, 26, 32, 32, 32, 34, 26, 32, 32, 32, 34, 26, 12, 1, 0};
    EXPECT_EQ(p.tags, want);
    EXPECT_EQ(p.get_urls, (std::vector<std::string>{"FSCommand:fscommand|menu5", "FSCommand:fscommand|exit"}));
}

TEST(DemoSwf, DamagedFileIsNotOk) {
    std::string file = demo::swf::write({});
    EXPECT_TRUE(demo::swf::parse(file).ok);
    EXPECT_FALSE(demo::swf::parse(file.substr(0, file.size() - 3)).ok);
    // CWS announces a zlib-compressed SWF, but the bytes after it are left as they were.
    EXPECT_FALSE(demo::swf::parse("CWS" + file.substr(3)).ok);
}
