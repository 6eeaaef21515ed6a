/*
 * Keeps a status bar in step with the page shown, along two paths. refreshPage() reads the
 * encoding, the line breaks and whether the file can be replaced, when the tab, the document or
 * the application's state changes. Caret moves go through scheduleCaret(), which queues a single
 * showCaret() however many moves come before it runs. While an editor cannot yet tell its caret's
 * place, the whileLoading timer keeps asking. The Workspace is held by reference and must outlive
 * the bar.
 */
#include "documentstatusbar.h"

#include "atomicfile.h"
#include "document.h"
#include "documenteditor.h"
#include "pageformat.h"
#include "workspace.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace {

// The names are kept untranslated and looked up here in the "PageFormat" context, so their
// translations must be filed under that context and not under this class.
QString shortName(const char *name)
{
    return QCoreApplication::translate("PageFormat", name);
}

// Makes one of the two flat text buttons. It has no menu until setMenus() gives it one, which
// InstantPopup then opens at a plain click.
QToolButton *field(const char *name, const QString &toolTip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1StringView(name));
    button->setAutoRaise(true);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    button->setFocusPolicy(Qt::NoFocus);   // the keyboard reaches them through "Formato"
    return button;
}

} // namespace

DocumentStatusBar::DocumentStatusBar(Workspace &workspace, QWidget *parent)
    : QStatusBar(parent), workspace(workspace), whileLoading(new QTimer(this))
{
    setObjectName(QStringLiteral("documentStatus"));
    setSizeGripEnabled(false);
    readOnlyMark = new QLabel(tr("SOLA LETTURA"), this);
    readOnlyMark->setObjectName(QStringLiteral("readOnlyMark"));
    readOnlyMark->setToolTip(tr("Il file non si può sovrascrivere: salvarlo con un altro nome o in un'altra cartella"));
    QFont bold = readOnlyMark->font();
    bold.setBold(true);
    readOnlyMark->setFont(bold);
    readOnlyMark->hide();
    caretPosition = new QLabel(this);
    caretPosition->setObjectName(QStringLiteral("caretPosition"));
    caretPosition->setAlignment(Qt::AlignCenter);
    // Of a fixed size, wide enough for most pages: a new text changes no size, so that the
    // window is not laid out again at every key. Widened only for a text that does not fit.
    caretPosition->setText(tr("Riga %1, colonna %2").arg(99999).arg(9999));
    caretPosition->setFixedSize(caretPosition->sizeHint());
    // The sample text has served as a measure. The size is fixed by now, so clearing the label
    // does not shrink it.
    caretPosition->clear();
    encoding = field("pageEncoding", tr("Codifica del documento"), this);
    lineBreaks = field("pageLineBreaks", tr("Fine riga del documento"), this);
    addPermanentWidget(readOnlyMark);
    addPermanentWidget(caretPosition);
    addPermanentWidget(encoding);
    addPermanentWidget(lineBreaks);

    // Ten tries a second while a page is loading. Each goes through scheduleCaret(), so a try and
    // a caret move that come together cause one reading.
    whileLoading->setInterval(100);
    connect(whileLoading, &QTimer::timeout, this, &DocumentStatusBar::scheduleCaret);
    workspace.forEveryEditor(this, [this](DocumentEditor *editor) {
        connect(editor, &DocumentEditor::caretMoved, this, [this, editor] {
            // Background editors are connected too, and their moves end at this test. this-> is
            // needed because the bare name is the constructor's parameter, which the lambda does
            // not capture.
            if (editor == this->workspace.activeEditor())
                scheduleCaret();
        });
    });
    // Slots count from 1. The documents already open are watched here, later ones through
    // documentAdded.
    for (int slot = 1; slot <= workspace.docCount(); ++slot)
        watch(workspace.document(slot));
    connect(&workspace, &Workspace::documentAdded, this, &DocumentStatusBar::watch);
    connect(&workspace, &Workspace::tabSwitched, this, [this] {
        refreshPage();
        scheduleCaret();
    });
    // Back from another program, which may have changed what may be written.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            refreshPage();
    });
    refreshPage();
    scheduleCaret();
}

// A QToolButton does not take ownership of its menu, so both menus remain the caller's to keep and
// delete.
void DocumentStatusBar::setMenus(QMenu *encodings, QMenu *lineBreakMenu)
{
    encoding->setMenu(encodings);
    lineBreaks->setMenu(lineBreakMenu);
}

void DocumentStatusBar::watch(Document &page)
{
    // The capture refers to the Document itself and not to a local, so it holds after watch()
    // returns, and the connections end with that Document. The slot is looked up at each signal,
    // so no stored number can go stale.
    const auto ifShown = [this, &page] {
        if (workspace.slotOf(page) == workspace.activeDoc())
            refreshPage();
    };
    connect(&page, &Document::pathChanged, this, ifShown);
    connect(&page, &Document::savedChanged, this, ifShown);
    connect(&page, &Document::formChanged, this, ifShown);
}

void DocumentStatusBar::refreshPage()
{
    // An active slot beyond the last document means there is no page to read; the bar then keeps
    // what it last said.
    if (workspace.activeDoc() > workspace.docCount())
        return;
    const Document &page = workspace.activeDocument();
    const DocumentEditor &editor = page.editor();
    encoding->setText(shortName(choiceOf(editor.encoding()).shortName));
    lineBreaks->setText(shortName(choiceOf(editor.lineBreak()).shortName));
    // hasFile() is tested first, so a page not yet saved to a file shows no mark and its path is
    // not checked.
    readOnlyMark->setVisible(page.hasFile() && !AtomicFile::canReplace(page.path()));
}

void DocumentStatusBar::showEvent(QShowEvent *event)
{
    QStatusBar::showEvent(event);
    refreshPage();
    // showCaret() reads nothing while the bar is hidden, so the place shown may be out of date by
    // now.
    scheduleCaret();
}

void DocumentStatusBar::scheduleCaret()
{
    if (caretPending)
        return;
    // Ten moves before the timer fires queue one reading: the first sets the flag and the other
    // nine return above.
    caretPending = true;
    // After the key's repaint: the zero timer runs once the events waiting, the paint
    // among them, have been handled.
    QTimer::singleShot(0, this, &DocumentStatusBar::showCaret);
}

void DocumentStatusBar::showCaret()
{
    // Cleared before any return below. If a hidden bar or a loading page left it set,
    // scheduleCaret() would never queue a reading again.
    caretPending = false;
    if (!isVisible())
        return;   // read again when shown
    const std::optional<DocumentEditor::CaretPosition> place = workspace.activeEditor()->caretPosition();
    if (!place) {
        // Starting a running timer begins its interval anew, so the next try comes 100 ms after
        // this one.
        whileLoading->start();
        return;
    }
    whileLoading->stop();
    const QString text = tr("Riga %1, colonna %2").arg(place->line).arg(place->column);
    if (text == caretPosition->text())
        return;
    // Two average character widths are added as a margin. The label only grows: at a width of 180,
    // a text needing 190 widens it to 190, and it stays so for shorter texts, which spares further
    // layouts.
    const int needed = caretPosition->fontMetrics().horizontalAdvance(text) + 2 * caretPosition->fontMetrics().averageCharWidth();
    if (needed > caretPosition->width())
        caretPosition->setFixedWidth(needed);
    caretPosition->setText(text);
}
