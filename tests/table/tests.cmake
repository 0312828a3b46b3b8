# A bounded libFuzzer run (AddressSanitizer) over the table and memo parsers;
# the fuzzer is built by scripts/build in build/fuzz.
kestorin_script_test(table_fuzz table/fuzz_run.py LABELS fuzz TIMEOUT 240)
