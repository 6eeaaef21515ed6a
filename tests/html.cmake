quillora_test(tst_htmltext LIBS quillora_html)
