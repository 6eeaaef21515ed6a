#pragma once

#include "journalformat.h"

#include <functional>

class QWidget;

// After an abnormal end: the documents in the journals of copies of the program that are no
// longer running, offered in "Recupero documenti"; a journal whose text is its file's own goes
// without a word.
namespace RecoveryOffer {

// Takes a recovered document into the program, as a changed document with its file, encoding
// and line breaks when it had a file; false when it cannot (it has said why), and the document
// stays on offer.
using Restore = std::function<bool(const JournalFormat::Replayed &replayed)>;

// Returns how many documents were recovered.
int offer(const Restore &restore, QWidget *parent);

} // namespace RecoveryOffer
