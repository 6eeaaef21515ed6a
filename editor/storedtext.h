#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <limits>
#include <vector>

// The text as last stored (loaded or saved), followed through the changes of the editor's text
// without a copy of it: what no change has touched is the stored text's own, where it now
// lies in the editor's text, and of each stretch the changes reached only the stored bytes
// they took away are kept, as they take them. A key typed into a large page copies only what
// it overwrites, however far it is from the keys before it; the comparison with the stored
// text reads the stretches the changes reached alone.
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
    // Before the editor's text changes at position: removed bytes taken away and inserted
    // ones put in their place; length is the text's length before the change.
    void beforeChange(qsizetype length, qsizetype position, qsizetype removed, qsizetype inserted,
                      const Reader &read);
    // The stored text can no longer be followed (the whole text went away from under it).
    void forget();

    bool isKept() const { return keep; }
    // Past this many stored bytes kept (much text deleted), a compressed copy costs less.
    static constexpr qsizetype keptLimit = 4 * 1024 * 1024;
    qsizetype keptBytes() const { return kept; }
    bool isChanged() const { return changed; }
    // Bytes at the start and at the end that no change has reached.
    qsizetype head() const;
    qsizetype tail() const;
    // Whether the editor's text, of this length, is the stored one; and the stored text itself.
    bool matches(qsizetype length, const Reader &read) const;
    QByteArray text(qsizetype length, const Reader &read) const;
    // The same, read right after beforeChange(), while the editor's text is still as it was
    // before that change.
    QByteArray textBeforeChange(const Reader &read) const;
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
    // A stretch the changes reached: the stored bytes from storedFrom to storedTo are now the
    // editor's from editorFrom to editorTo, or, once kept, bytes. Between two stretches (and
    // before the first, after the last) the stored text and the editor's are the same bytes.
    struct Reached
    {
        qsizetype storedFrom, storedTo;
        qsizetype editorFrom, editorTo;
        QByteArray bytes;
    };
    // Calls visit with the stored bytes from from to to, in order, each piece where it lies:
    // the editor's text or the bytes kept. False as soon as visit is.
    bool visitStored(const Reader &read, qsizetype from, qsizetype to,
                     const std::function<bool(QByteArrayView piece)> &visit) const;
    qsizetype storedSize(qsizetype length) const { return changed ? size : length; }

    // The change last told of, for reading the editor's text as it was before it.
    struct Change
    {
        qsizetype position = 0, removed = 0, inserted = 0;
    };
    Change lastChange;
    qsizetype size = 0;        // of the stored text
    std::vector<Reached> reached;   // in order, none touching another
    qsizetype kept = 0;        // bytes kept in all of them
    bool keep = false;
    bool changed = false;
    bool forgotten = false;
};
