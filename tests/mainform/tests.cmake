# The reader's start-up, main menu, splash and help viewer under Xvfb.
kestorin_script_test(mainform_ruffle_proof mainform/ruffle_proof.py LABELS gui)
kestorin_script_test(mainform_exit_and_escape mainform/exit_and_escape.py LABELS gui)
kestorin_script_test(mainform_missing_movie mainform/missing_movie.py LABELS gui)
kestorin_script_test(mainform_splash mainform/splash.py LABELS gui)
kestorin_script_test(mainform_help_viewer mainform/help_viewer.py LABELS gui)
kestorin_script_test(mainform_display_question mainform/display_question.py LABELS gui)
kestorin_script_test(mainform_session_end mainform/session_end.py LABELS gui)
