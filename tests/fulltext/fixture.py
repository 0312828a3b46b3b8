"""The content table of the full-text search's screen tests (data/list.dbf
with its memo), written with python3-dbf, an independent writer.

Book 1 > chapter 2 > page 3. Record 1's page is long and holds the searched
word only near its end, so its result page must open scrolled down to it.
"""
import os

import dbf

CR = "\r\n"
WORD = "زمرد"            # in records 1, 2 and 3
PHRASE = "زمرد سبز"      # in record 3 only
FILLER = CR.join("سطر %d از متن بلند کتاب نخست." % i for i in range(1, 121))

ENTRIES = [
    # code, parent, name, dsc, subdsc, attach, idbook
    (1, 0, "کتاب نخست", FILLER + CR + "در پایان صفحه " + WORD + " هست.", "", "", 1),
    (2, 1, "فصل یکم", "این فصل از " + WORD + " می‌گوید.", "پانوشت فصل", "", 1),
    (3, 2, "صفحهٔ ژرف", "سنگ " + PHRASE + " است.", "", "", 1),
    (10, 0, "کتاب دوم", "متنی دیگر بی آن واژه.", "", "", 2),
]


def legacy(text):
    """Persian text as legacy windows-1256 text holds it (Arabic yeh, no hamza above)."""
    return text.replace("\u06cc", "\u064a").replace("\u0654", "")


def write(folder, entries=ENTRIES):
    data = os.path.join(folder, "data")
    os.makedirs(data, exist_ok=True)
    path = os.path.join(data, "list.dbf")
    for ext in (".dbf", ".fpt", ".dbt"):
        if os.path.exists(path[:-4] + ext):
            os.remove(path[:-4] + ext)
    fields = "CODE N(7,0); PARENT N(7,0); NAME C(80); DSC M; SUBDSC M; ATTACH C(40); IDBOOK N(2,0)"
    t = dbf.Table(path, fields, dbf_type="vfp", codepage="cp1256", memo_size=64)
    t.open(dbf.READ_WRITE)
    for code, parent, name, dsc, sub, att, book in entries:
        t.append((code, parent, legacy(name), legacy(dsc), legacy(sub), att, book))
    t.close()
    return path
