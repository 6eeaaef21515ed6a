#include "outline.h"

#include "sitesearch.h"
#include "tagattributes.h"
#include "tagscanner.h"

namespace Outline {

namespace {

// 1 to 6 for H1 to H6, 0 for any other name.
int headingLevel(QByteArrayView name)
{
    if (name.size() != 2 || (name[0] | 0x20) != 'h' || name[1] < '1' || name[1] > '6')
        return 0;
    return name[1] - '0';
}

// Page text between tags, references read, blanks run together, added to text.
void appendText(QString &text, QByteArrayView piece)
{
    if (text.size() >= longestText || piece.isEmpty())
        return;
    const QString decoded = QString::fromUtf8(piece.contains('&') ? TagAttributes::decodeReferences(piece) : piece.toByteArray());
    for (const QChar c : decoded) {
        if (text.size() >= longestText)
            return;
        if (c.isSpace()) {
            if (!text.isEmpty() && !text.back().isSpace())
                text += u' ';
        } else {
            text += c;
        }
    }
}

} // namespace

std::vector<Entry> of(QByteArrayView page)
{
    std::vector<Entry> entries;
    const std::vector<TagScanner::Tag> tags = TagScanner::tags(page);
    // The heading whose text is being gathered, as an index in entries.
    qsizetype open = -1;
    for (size_t t = 0; t < tags.size(); ++t) {
        const TagScanner::Tag &tag = tags[t];
        const QByteArrayView name = tag.name(page);
        const int level = headingLevel(name);
        if (open >= 0) {
            // The text up to this tag belongs to the heading; an end tag of any heading, or a
            // new heading, ends it.
            appendText(entries[size_t(open)].text, page.sliced(tags[t - 1].end, tag.start - tags[t - 1].end));
            if (level > 0) {
                Entry &heading = entries[size_t(open)];
                while (!heading.text.isEmpty() && heading.text.back().isSpace())
                    heading.text.chop(1);
                open = -1;
            }
        }
        if (tag.closing)
            continue;
        TagAttributes::Attribute attribute;
        if (open >= 0 && name.size() == 2 && name.compare("br", Qt::CaseInsensitive) == 0)
            appendText(entries[size_t(open)].text, " ");
        // A heading that is a picture reads as its ALT text.
        if (open >= 0 && name.size() == 3 && name.compare("img", Qt::CaseInsensitive) == 0
            && TagAttributes::find(page, tag, "alt", attribute) && attribute.hasValue())
            appendText(entries[size_t(open)].text, attribute.value(page));
        QString id;
        if (TagAttributes::find(page, tag, "id", attribute) && attribute.hasValue())
            id = QString::fromUtf8(TagAttributes::decodeReferences(attribute.value(page))).trimmed();
        else if (name.size() == 1 && (name[0] | 0x20) == 'a' && TagAttributes::find(page, tag, "name", attribute)
                 && attribute.hasValue())
            id = QString::fromUtf8(TagAttributes::decodeReferences(attribute.value(page))).trimmed();
        if (level == 0 && id.isEmpty())
            continue;
        Entry entry;
        entry.kind = level > 0 ? Entry::Kind::Heading : Entry::Kind::Anchor;
        entry.level = level;
        entry.element = name.toByteArray().toUpper();
        entry.id = id;
        entry.position = tag.start;
        entries.push_back(std::move(entry));
        if (level > 0 && !tag.selfClosing)
            open = qsizetype(entries.size()) - 1;
    }
    if (open >= 0) {
        Entry &heading = entries[size_t(open)];
        appendText(heading.text, page.sliced(tags.back().end));
        while (!heading.text.isEmpty() && heading.text.back().isSpace())
            heading.text.chop(1);
    }
    int line = 1;
    qsizetype counted = 0;
    for (Entry &entry : entries) {
        line += int(SiteSearch::lineBreaksIn(page, counted, entry.position));
        counted = entry.position;
        entry.line = line;
    }
    return entries;
}

} // namespace Outline
