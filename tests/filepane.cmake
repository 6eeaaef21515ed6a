quillora_test(tst_filepane LIBS quillora_app)
