# Everyday editing comfort: indentation, wrap, folding, zoom, tag jumps, dark desktops.
quillora_test(tst_editoroptions LIBS quillora_app)
quillora_test(tst_editingcomfort LIBS quillora_app)
quillora_test(tst_darkdesktop LIBS quillora_app)
