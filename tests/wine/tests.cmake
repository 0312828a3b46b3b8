# The MinGW tree and a private Wine prefix, together.
kestorin_script_test(wine_registry_roundtrip wine/registry_roundtrip.py LABELS wine TIMEOUT 400)
