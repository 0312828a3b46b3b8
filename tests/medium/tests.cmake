# The reader on copies of the demo medium with one file missing, empty or
# replaced by garbage: it never ends by itself, and SIGTERM ends it with 0.
if(TARGET Kestorin)
  kestorin_script_test(medium_damaged_files medium/damaged_files.py LABELS gui TIMEOUT 1500)
endif()
