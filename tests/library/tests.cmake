# The library screen under Xvfb: a test entry that opens the screen over an
# install folder, and the scripts that drive it.
if(TARGET kreader)
  add_executable(library_driver ${CMAKE_CURRENT_LIST_DIR}/library_driver.cpp)
  target_link_libraries(library_driver PRIVATE kreader)
  kestorin_warnings(library_driver)
  kestorin_script_test(library_screen library/screen.py LABELS gui)
  kestorin_script_test(library_from_menu library/from_menu.py LABELS gui)
  # The keyboard back on the library after each screen and window it opens,
  # on a bare display and under a window manager.
  kestorin_script_test(library_keyboard_return library/keyboard_return.py LABELS gui)
  kestorin_script_test(library_keyboard_return_wm library/keyboard_return.py LABELS gui ARGS wm)
endif()
