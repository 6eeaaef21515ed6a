#pragma once

#include <QString>

#include <optional>

// Which helpers the editors give while writing HTML. Kept in a file of its own in the
// configuration folder, beside the program's four settings files and apart from them.
struct WritingAids
{
    // The end tag after a typed start tag; off at first, so that typing gives exactly what is
    // typed until the user asks for it.
    bool autoClose = false;
    bool completion = true;    // the list of names, attributes and references
    bool tagMatching = true;   // the tags of the element under the caret marked
    bool spellCheck = true;    // misspelt words on screen underlined
    bool autoIndent = true;    // Enter keeps the indentation of the line it ends

    bool operator==(const WritingAids &) const = default;

    static QString path();
    // The stored choice, or the defaults where the file holds none.
    static WritingAids load();
    // The reason, in Italian, when the file could not be written.
    std::optional<QString> save() const;
};
