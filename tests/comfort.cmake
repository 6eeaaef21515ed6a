# Everyday editing comfort: indentation, wrap, folding, zoom, tag jumps, dark desktops.
quillora_test(tst_editoroptions LIBS quillora_app)
