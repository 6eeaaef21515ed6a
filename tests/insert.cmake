quillora_test(tst_toolbars LIBS quillora_window)
quillora_test(tst_palette LIBS quillora_window)
quillora_test(tst_commandset LIBS quillora_insert)
