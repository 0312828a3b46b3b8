# The install sequence under Wine: the test driver (same sources, no
# screens), and setup.exe driven by clicks at the screens' rectangles.
kestorin_script_test(install_sequence_drive install/sequence_drive.py LABELS wine TIMEOUT 600)
kestorin_script_test(install_hard_media install/hard_media.py LABELS wine TIMEOUT 600)
if(EXISTS ${CMAKE_SOURCE_DIR}/tests/lib/instui.py)
  kestorin_script_test(install_full install/full_install.py LABELS wine gui TIMEOUT 600)
  kestorin_script_test(install_unreadable_medium install/unreadable_medium.py LABELS wine gui TIMEOUT 600)
  kestorin_script_test(install_refusals install/refusals.py LABELS wine gui TIMEOUT 600)
endif()
