quillora_test(tst_toolbars LIBS quillora_app)
quillora_test(tst_palette LIBS quillora_app)
quillora_test(tst_commandset LIBS quillora_insert)
