quillora_test(tst_htmltext LIBS quillora_html)
quillora_test(tst_checking LIBS quillora_checking)
