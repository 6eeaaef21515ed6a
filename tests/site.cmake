quillora_test(tst_tagattributes LIBS quillora_html Qt6::Widgets)
