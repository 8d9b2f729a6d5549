-- Replaced by the final bundle.
return { text = "note from the main bundle" }
