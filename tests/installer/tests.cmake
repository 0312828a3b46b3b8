# setup.exe's screens under Wine (private prefix) and Xvfb, driven by clicks
# at the screens' rectangles and by keys.
kestorin_script_test(installer_already_installed installer/already_installed.py LABELS wine gui TIMEOUT 600)
kestorin_script_test(installer_screens installer/screens.py LABELS wine gui TIMEOUT 600)
kestorin_script_test(installer_chooser installer/chooser.py LABELS wine gui TIMEOUT 600)
kestorin_script_test(installer_pictures installer/pictures.py LABELS wine gui TIMEOUT 600)
kestorin_script_test(installer_long_start_folder installer/long_start_folder.py LABELS wine gui TIMEOUT 600)
