# The full-text search page, the page tools and the enlarged view under Xvfb,
# through the library screen's test entry.
if(TARGET kreader)
  kestorin_script_test(fulltext_search fulltext/search.py LABELS gui TIMEOUT 400)
  kestorin_script_test(fulltext_tools fulltext/tools.py LABELS gui TIMEOUT 400)
  kestorin_script_test(fulltext_busy_page fulltext/busy_page.py LABELS gui TIMEOUT 600)
  kestorin_script_test(fulltext_persian_keyboard fulltext/persian_keyboard.py LABELS gui TIMEOUT 400)
  kestorin_script_test(fulltext_upper_case_medium fulltext/upper_case_medium.py LABELS gui TIMEOUT 400)
endif()
