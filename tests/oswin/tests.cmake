# The reader's Windows OS layer (MinGW build) under Wine, on a private display.
kestorin_script_test(oswin_layer oswin/os_win_tests.py LABELS wine TIMEOUT 400)
