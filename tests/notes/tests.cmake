# The notes screen under Xvfb: a test entry that opens it over an install
# folder, and the script that drives it.
if(TARGET kreader)
  add_executable(notes_driver ${CMAKE_CURRENT_LIST_DIR}/notes_driver.cpp)
  target_link_libraries(notes_driver PRIVATE kreader)
  kestorin_warnings(notes_driver)
  kestorin_script_test(notes_screen notes/notes_screen.py LABELS gui)
  kestorin_script_test(notes_import_too_large notes/import_too_large.py LABELS gui)
  kestorin_script_test(notes_export_wait notes/export_wait.py LABELS gui)
  kestorin_script_test(notes_export_wait_wm notes/export_wait.py LABELS gui ARGS wm)
endif()
if(TARGET library_driver)
  kestorin_script_test(notes_from_library notes/notes_from_library.py LABELS gui)
endif()
