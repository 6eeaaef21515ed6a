quillora_test(tst_htmltext LIBS quillora_html)
quillora_test(tst_checking LIBS quillora_checking)
quillora_test(tst_writingaids LIBS quillora_app)
