-- The first entry module: settings the other scripts read.
DEMO = { title = "Tolvik demo", clear = { 0.18, 0.42, 0.62 } }
release_print("Agent ready")
