return { text = "note from the final bundle" }
