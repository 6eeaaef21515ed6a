quillora_test(tst_journal LIBS quillora_app)
quillora_test(tst_crashrecovery LIBS quillora_app)
quillora_test(tst_closedocument LIBS quillora_app)
