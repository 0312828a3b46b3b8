# The install sequence under Wine: the test driver (no screens) and setup.exe
# driven by clicks.
kestorin_script_test(install_sequence_drive install/sequence_drive.py LABELS wine TIMEOUT 600)
