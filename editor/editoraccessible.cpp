/*
 * Gives screen readers access to the editor's text. The factory that install registers with Qt
 * creates a ViewAccessible for a ScintillaView, which keeps no copy of the text or caret and asks
 * the view at each call. Offsets from the reader go through positionAt before reaching Scintilla,
 * whose positions count bytes, and positions coming back go through offsetAt: after a leading è in
 * UTF-8, offset 1 is position 2.
 */
#include "editoraccessible.h"

#include "scintillaview.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

namespace {

class ViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ViewAccessible(ScintillaView *view)
        : QAccessibleWidget(view, QAccessible::EditableText), view(view)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The text interface is the second base class, so the cast shifts the pointer to that part
        // of the object; a plain this would give callers the wrong address.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !view->isReadOnly();
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // At most one selection is reported, as index 0; for another index, or with nothing
        // selected, both offsets stay 0.
        if (selectionIndex != 0 || selectionCount() == 0)
            return;
        *startOffset = view->offsetAt(view->send(Sci::SCI_GETSELECTIONSTART));
        *endOffset = view->offsetAt(view->send(Sci::SCI_GETSELECTIONEND));
    }
    int selectionCount() const override
    {
        return view->send(Sci::SCI_GETSELECTIONSTART) != view->send(Sci::SCI_GETSELECTIONEND);
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { view->send(Sci::SCI_SETEMPTYSELECTION, view->send(Sci::SCI_GETCURRENTPOS)); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        // The anchor goes first and the caret second, so the caret lands at endOffset.
        view->send(Sci::SCI_SETSEL, view->positionAt(startOffset), view->positionAt(endOffset));
    }
    int cursorPosition() const override { return view->offsetAt(view->send(Sci::SCI_GETCURRENTPOS)); }
    void setCursorPosition(int position) override { view->send(Sci::SCI_GOTOPOS, view->positionAt(position)); }
    QString text(int startOffset, int endOffset) const override
    {
        return view->textRange(view->positionAt(startOffset), view->positionAt(endOffset));
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QCoreApplication::translate("EditorAccessible", "Documento HTML");
        return QAccessibleWidget::text(t);
    }
    int characterCount() const override { return view->characterCount(); }
    QRect characterRect(int offset) const override
    {
        const long position = view->positionAt(offset);
        const int x = int(view->send(Sci::SCI_POINTXFROMPOSITION, 0, position));
        const int y = int(view->send(Sci::SCI_POINTYFROMPOSITION, 0, position));
        const int height = int(view->send(Sci::SCI_TEXTHEIGHT, view->send(Sci::SCI_LINEFROMPOSITION, position)));
        const QPoint topLeft = view->viewport()->mapToGlobal(QPoint(x, y));
        return QRect(topLeft, QSize(1, height));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = view->viewport()->mapFromGlobal(point);
        const long position = view->send(Sci::SCI_POSITIONFROMPOINTCLOSE, local.x(), local.y());
        // Scintilla answers -1 for a point not close to any character, which must not be converted
        // as if it were a position.
        return position < 0 ? -1 : view->offsetAt(position);
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // Scintilla favours the second position when the range does not fit on screen, so the
        // start is passed last.
        view->send(Sci::SCI_SCROLLRANGE, view->positionAt(endIndex), view->positionAt(startIndex));
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    ScintillaView *view;
};

QAccessibleInterface *editorAccessibleFactory(const QString &className, QObject *object)
{
    // Qt asks with each class name from the object's own up through its bases; null lets it try
    // other factories.
    if (className == QLatin1String("QsciScintilla"))
        if (auto *view = dynamic_cast<ScintillaView *>(object))
            return new ViewAccessible(view);
    return nullptr;
}

} // namespace

namespace EditorAccessible {

void install()
{
    // The static's initialiser runs once, so repeated calls register nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(editorAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace EditorAccessible
