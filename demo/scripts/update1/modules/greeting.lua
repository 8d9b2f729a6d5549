return { text = "greeting from update bundle 1" }
