# The open page, Document, on its own library.
quillora_test(tst_document LIBS quillora_document)
