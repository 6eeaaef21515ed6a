quillora_test(tst_mainbar LIBS quillora_app)
quillora_test(tst_printing LIBS quillora_app)
