# The reader's start-up, main menu, splash and help viewer under Xvfb.
kestorin_script_test(mainform_ruffle_proof mainform/ruffle_proof.py LABELS gui)
