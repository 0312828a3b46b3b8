# The notes print dialog under Xvfb, printing to the CUPS PDF printer
# (scripts/start-cups), and its no-printer message.
if(TARGET kreader)
  add_executable(print_driver ${CMAKE_CURRENT_LIST_DIR}/print_driver.cpp)
  target_link_libraries(print_driver PRIVATE kreader)
  kestorin_warnings(print_driver)
  kestorin_script_test(print_dialog print/print_dialog.py LABELS gui TIMEOUT 300)
  kestorin_script_test(print_no_printer print/no_printer.py LABELS gui TIMEOUT 120)
  kestorin_script_test(print_paper_source print/paper_source.py LABELS gui TIMEOUT 240)
endif()
# Export and import through the notes screen's own file dialogs.
if(TARGET notes_driver)
  kestorin_script_test(notes_files print/notes_files.py LABELS gui TIMEOUT 180)
endif()
