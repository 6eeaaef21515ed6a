#pragma once

#include <QByteArrayView>
#include <QString>

#include <vector>

// A word of the text a page shows.
struct TextWord
{
    QString word;          // character references replaced by their characters
    qsizetype start = 0;   // its bytes in the text read
    qsizetype end = 0;
    bool operator==(const TextWord &) const = default;
};

// The words of a piece of HTML that a reader sees: outside tags, comments, declarations,
// scripts and style blocks. The piece is taken to start in the page's text (outside any
// tag). A word is a run of letters, with apostrophes between letters ("dell'anno"); one that
// holds a digit or an underscore (a code, a name in a program) is not a word.
class TextWords
{
public:
    static std::vector<TextWord> in(QByteArrayView html);
};
