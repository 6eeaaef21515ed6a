// DocumentEditor: the text as last stored, followed through the changes without a copy.

#include "documenteditor.h"

#include "pieceloader.h"
#include "scintillaview.h"

void DocumentEditor::noteTouched(int position, int type, int length)
{
    // Positions count the component's bytes, which are the text's own while nothing is cut.
    if (hasDisplayBreaks()) {
        stored.forget();
        return;
    }
    const bool deleting = type & Sci::SC_MOD_BEFOREDELETE;
    stored.beforeChange(view->length(), position, deleting ? length : 0, deleting ? 0 : length, reader());
}

StoredText::Reader DocumentEditor::reader() const
{
    return [this](qsizetype start, qsizetype end) { return view->bytes(long(start), long(end)); };
}

DocumentEditor::Untouched DocumentEditor::untouchedSinceSavePoint() const
{
    if (hasDisplayBreaks())
        return {};
    return {stored.head(), stored.tail()};
}

bool DocumentEditor::keepStoredText()
{
    if (hasDisplayBreaks() || stored.isChanged())
        return false;
    stored.mark(view->length(), true);
    return true;
}

bool DocumentEditor::keepsStoredText() const
{
    return stored.isKept();
}

bool DocumentEditor::matchesStoredText() const
{
    ensureLoaded();
    return stored.matches(view->length(), reader());
}

QByteArray DocumentEditor::storedText() const
{
    ensureLoaded();
    return stored.text(view->length(), reader());
}

QByteArray DocumentEditor::storedTextPiece(qsizetype from, qsizetype count) const
{
    // While a text is loading its journal takes storedTextBeingLoaded() instead.
    ensureLoaded();
    return stored.piece(view->length(), reader(), from, count);
}

QByteArray DocumentEditor::storedTextBeingLoaded() const
{
    // Without cuts the text loaded is the file's own; with them no stored text is kept.
    if (!isLoading() || !loader->savePointWhenLoaded() || !loader->pendingCuts().empty() || !stored.isKept())
        return {};
    return loader->text();
}

bool DocumentEditor::storedTextHolds(qsizetype offset, QByteArrayView bytes) const
{
    // While the text loads, the stored text is all of it: compared there, the load goes on.
    if (const QByteArray loading = storedTextBeingLoaded(); !loading.isNull())
        return offset >= 0 && offset <= loading.size() && bytes.size() <= loading.size() - offset
            && QByteArrayView(loading).sliced(offset, bytes.size()) == bytes;
    ensureLoaded();
    return stored.holds(view->length(), reader(), offset, bytes);
}
