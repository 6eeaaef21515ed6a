quillora_test(tst_tagattributes LIBS quillora_html Qt6::Widgets)
quillora_test(tst_csscontext LIBS quillora_css Qt6::Widgets)
quillora_test(tst_sitesearch LIBS quillora_site quillora_app)
quillora_test(tst_sitereplace LIBS quillora_site quillora_app)
