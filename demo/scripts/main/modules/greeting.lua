-- Replaced by update bundle 1.
return { text = "greeting from the main bundle" }
