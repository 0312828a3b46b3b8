# The reader's Windows OS layer (MinGW build) under Wine, on a private display.
kestorin_script_test(oswin_layer oswin/os_win_tests.py LABELS wine TIMEOUT 400)
# The X11 OS layer on a private Xvfb with chosen XKB keymaps.
kestorin_script_test(oswin_x11_layer oswin/x11_live.py LABELS gui TIMEOUT 200)
