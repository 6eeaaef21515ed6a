#pragma once

class FileCommands;
class QWidget;
class Workspace;

// After an abnormal end: the documents in the journals of copies of the program that are no
// longer running, offered in "Recupero documenti". A recovered document takes the next slot as
// a changed document, with its file, encoding and line breaks when it had a file.
namespace RecoveryOffer {

// Returns how many documents were recovered.
int offer(Workspace &workspace, FileCommands &files, QWidget *parent);

} // namespace RecoveryOffer
