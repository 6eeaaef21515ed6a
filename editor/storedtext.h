#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <limits>

// The text as last stored (loaded or saved), followed through the changes of the editor's text
// without a copy of it: what no change has touched at the start (head) and at the end (tail)
// of the text is the stored text's own, and the stored bytes of the stretch between them are
// kept as each change first reaches them. A key typed into a large page copies only what it
// overwrites; the comparison with the stored text reads that stretch alone.
class StoredText
{
public:
    // Reads the editor's bytes from start to end, as they are before the change at hand.
    using Reader = std::function<QByteArrayView(qsizetype start, qsizetype end)>;

    // The editor's text, of this length, is the stored one now. keep: whether the stored bytes
    // are to be kept as changes reach them (else only head and tail are followed).
    void mark(qsizetype length, bool keep);
    // Bytes added at the end that belong to the stored text (a load going on).
    void appended(qsizetype length);
    // Before the editor's text changes at position: removed bytes taken away (an insertion
    // removes none); length is the text's length before the change.
    void beforeChange(qsizetype length, qsizetype position, qsizetype removed, const Reader &read);
    // The stored text can no longer be followed (the whole text went away from under it).
    void forget();

    bool isKept() const { return keep; }
    // Past this many stored bytes kept (changes far apart), a compressed copy costs less.
    static constexpr qsizetype keptLimit = 4 * 1024 * 1024;
    qsizetype keptBytes() const { return middle.size(); }
    bool isChanged() const { return changed; }
    qsizetype head() const { return head_; }
    qsizetype tail() const { return tail_; }
    // Whether the editor's text, of this length, is the stored one; and the stored text itself.
    bool matches(qsizetype length, const Reader &read) const;
    QByteArray text(qsizetype length, const Reader &read) const;
    // count bytes of the stored text from offset from (fewer at its end), read without moving
    // the editor's text about: a long stored text can be copied a piece at a time between
    // changes. Empty when the stored text is not followed.
    QByteArray piece(qsizetype length, const Reader &read, qsizetype from, qsizetype count) const;
    // Whether bytes are the stored text, without putting the stored text together.
    bool equals(qsizetype length, const Reader &read, QByteArrayView bytes) const;
    // Whether the stored text holds bytes from offset on, compared where its bytes lie.
    bool holds(qsizetype length, const Reader &read, qsizetype offset, QByteArrayView bytes) const;

private:
    static constexpr qsizetype whole = std::numeric_limits<qsizetype>::max();
    qsizetype size = 0;        // of the stored text
    qsizetype head_ = whole;
    qsizetype tail_ = whole;
    QByteArray middle;         // the stored bytes from head to size - tail, once changed
    bool keep = false;
    bool changed = false;
};
