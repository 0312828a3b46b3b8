# The settings screen under Xvfb, opened from the main menu.
kestorin_script_test(settings_screen settings/settings_screen.py LABELS gui)
