# The tab strip of the documents, the status bar under them, and what goes with each page:
# its encoding and line breaks, the pages opened from a template and at start-up.
quillora_test(tst_documenttabs LIBS quillora_app)
quillora_test(tst_documentstatus LIBS quillora_app)
quillora_test(tst_pageformat LIBS quillora_app)
quillora_test(tst_pagetemplates LIBS quillora_app)
quillora_test(tst_startupsession LIBS quillora_app)
