"""A small content table (data/list.dbf with its memo) for the library
screen's tests, written with python3-dbf (an independent writer).

Three books; book 2 has two chapters with pages; one entry is stored before
its parent (it and its child are missing from the tree).
"""
import os

import dbf

CR = "\r\n"

ENTRIES = [
    # code, parent, name, dsc, subdsc, attach, idbook
    (1, 0, "  کتاب نخست  ", "این صفحهٔ نخست کتاب یکم است." + CR + "سطر دوم متن.", "", "", 1),
    (2, 1, "فصل یکم کتاب نخست", "متن فصل یکم." + CR + "با دو سطر.", "پانوشت فصل یکم", "", 1),
    (10, 0, "کتاب دوم: دیوان", "<b>دیوان</b> شاعر." + CR + "بیت نخست" + CR + "بیت دوم", "", "", 2),
    (11, 10, "غزل یکم", "الا یا ایها الساقی ادر کاسا و ناولها" + CR +
     "که عشق آسان نمود اول ولی افتاد مشکل‌ها", "شرح غزل در پانوشت", "pic.png", 2),
    (12, 10, "غزل دوم", "صلاح کار کجا و من خراب کجا" + CR + "ببین تفاوت ره کز کجاست تا به کجا", "", "", 2),
    (14, 13, "پیش از پدر", "این مدخل پیش از پدرش آمده است.", "", "", 2),
    (15, 14, "فرزند گمشده", "این هم در درخت نیست.", "", "", 2),
    (13, 10, "غزل سوم", "متن غزل سوم.", "", "", 2),
    (20, 0, "کتاب سوم", "صفحهٔ کتاب سوم.", "", "", 3),
    (21, 20, "بخش یکم کتاب سوم", "متن بخش یکم.", "", "", 3),
]


def legacy(text):
    """Persian text as legacy windows-1256 text holds it (Arabic yeh, no hamza above)."""
    return text.replace("\u06cc", "\u064a").replace("\u0654", "")


def write(folder, entries=ENTRIES, kind="vfp"):
    """Writes data/list.dbf (+ memo) below `folder`; returns its path."""
    data = os.path.join(folder, "data")
    os.makedirs(data, exist_ok=True)
    path = os.path.join(data, "list.dbf")
    for ext in (".dbf", ".fpt", ".dbt"):
        if os.path.exists(path[:-4] + ext):
            os.remove(path[:-4] + ext)
    fields = "CODE N(7,0); PARENT N(7,0); NAME C(80); DSC M; SUBDSC M; ATTACH C(40); IDBOOK N(2,0)"
    t = dbf.Table(path, fields, dbf_type=kind, codepage="cp1256", memo_size=64)
    t.open(dbf.READ_WRITE)
    for code, parent, name, dsc, sub, att, book in entries:
        t.append((code, parent, legacy(name), legacy(dsc), legacy(sub), att, book))
    t.close()
    return path


if __name__ == "__main__":
    import sys
    print(write(sys.argv[1]))
