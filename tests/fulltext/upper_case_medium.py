"""A medium whose folder and picture names are in upper case (HTML,
B01P02.JPG), as a Windows medium may hold them: the page display and the
result page show the page under the style sheet, with its picture."""
import os
import sys

import xvfb
from xvfb import check, wait_for

sys.path.insert(0, os.path.dirname(__file__))
import common  # noqa: E402
import persian_keyboard  # noqa: E402

TITLE_BOX = (890, 113)
PAGE_BACKGROUND = (231, 232, 234)  # settings line 6, the default, through main.css
TITLE = "بهار و نعمت"               # a page of book 1 with a picture
PHRASE = "ابر و باد"                 # in that page only


def upper_case_names(cab):
    pictures = os.path.join(cab, "image_user")
    for name in os.listdir(pictures):
        os.rename(os.path.join(pictures, name), os.path.join(pictures, name.upper()))
    os.makedirs(os.path.join(cab, "HTML"))  # the reader writes its sheet into it


def colours(shot):
    """(pixels of the sheet's page background, pixels of the picture's sky)
    in the browser."""
    from PIL import Image
    img = Image.open(shot).convert("RGB")
    x, y, w, h = common.BROWSER
    pixels = list(img.crop((x, y, x + w, y + h)).getdata())
    return (sum(1 for p in pixels if p == PAGE_BACKGROUND),
            sum(1 for p in pixels if p[2] > 200 and p[0] < 170 and p[1] > 150))


def wait_styled_with_picture(s, name):
    shot = os.path.join(s.d.tmp, name)
    last = [None]
    def shown():
        last[0] = colours(s.d.screenshot(shot))
        return last[0][0] > 20000 and last[0][1] > 5000
    try:
        wait_for(shown, 30, what="the styled page with its picture")
    except xvfb.TestFailure as e:
        raise xvfb.TestFailure(f"{e}: background and picture pixels {last[0]}")
    s.d.screenshot(os.path.join(os.environ.get("KESTORIN_SHOTS", s.d.tmp), name))


def test_upper_case_names(d):
    s = common.Screen(d, demo_table=True, prepare=upper_case_names)
    check(os.listdir(os.path.join(s.cab, "HTML")) == ["main.css"], "the sheet is written into HTML")
    s.wait("library page 1")
    record = next(r for r, (name, _) in enumerate(persian_keyboard.demo_entries(), 1) if name == TITLE)
    # The page display: the page found by its title (typed again when
    # xdotool garbled it), scrolled to its end.
    for attempt in range(3):
        n = len(s.lines("library page "))
        s.click(TITLE_BOX)
        d.key("ctrl+a", "BackSpace")
        d.type(TITLE)
        d.key("Return")
        try:
            line = s.wait_count("library page ", n + 1, timeout=15)
        except xvfb.TestFailure:
            line = None
        if line == f"library page {record}":
            break
        check(attempt < 2, f"the title search showed {line}, want record {record}")
    s.click((360, 300))
    d.key("End")
    wait_styled_with_picture(s, "upper_case_page.png")
    # The result page of the same entry.
    s.search(PHRASE, option=2)
    rows = s.lines_of_search("fulltext result ")
    check(rows == [f"fulltext result {record}"], f"results {rows}, want record {record}")
    s.click(common.RESULT_ROW1)
    s.wait("result page ")
    s.click((360, 300))
    d.key("End")
    wait_styled_with_picture(s, "upper_case_result.png")
    d.key("Escape")
    xvfb.wait_exit(s.proc, 30)


def main():
    with xvfb.Display() as d:
        test_upper_case_names(d)
    print("test_upper_case_names ok")


if __name__ == "__main__":
    main()
