# The editors of the slots, made when a slot is first used.
quillora_test(tst_slotsfirstused LIBS quillora_app)
