-- The second entry module: nothing to rename in the demo.
release_print("CodeRename ready")
