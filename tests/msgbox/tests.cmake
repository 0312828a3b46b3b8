# The reader's message box under Xvfb, driven by clicks and keys.
if(KESTORIN_QT)
  add_executable(kestorin-msgbox-probe ${CMAKE_CURRENT_LIST_DIR}/msgbox_probe.cpp)
  target_link_libraries(kestorin-msgbox-probe PRIVATE kreader)
  kestorin_warnings(kestorin-msgbox-probe)
  kestorin_script_test(msgbox_gui msgbox/msgbox_gui.py LABELS gui TIMEOUT 300)
endif()
