/*
 * A search bar that turns its fields and check boxes into a query, runs it on whichever editor is
 * active at that moment and shows the outcome as one line of text. Buttons, Return keys and
 * outside callers end in the same four actions, which stop at needsPattern when there is no search
 * text and otherwise hand the engine's result to report. Edits to the search text or the options
 * recount at once, while document changes go through a timer. activeEditor must give an editor
 * whenever the bar opens, closes, counts or acts.
 */
#include "findbar.h"

#include "documenteditor.h"
#include "flowlayout.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

QPushButton *button(const QString &caption, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Inside a dialog a push button is auto-default and would answer Return, which here belongs to
    // the text boxes' key filters.
    b->setAutoDefault(false);
    // Reached by Tab but not by click, so pressing a button with the mouse leaves the cursor in
    // the text box.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QCheckBox *option(const QString &caption, const char *name, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Return finds, Shift+Return finds backwards; in the replacement box Return replaces.
class ReturnKeys : public QObject
{
public:
    ReturnKeys(std::function<void(bool)> pressed, QObject *parent) : QObject(parent), pressed(std::move(pressed)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                pressed(key->modifiers() & Qt::ShiftModifier);
                // Consumed here, so the line edit does not handle Return a second time.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(bool)> pressed;
};

} // namespace

FindBar::FindBar(std::function<DocumentEditor *()> activeEditor, QWidget *parent)
    : QWidget(parent), activeEditor(std::move(activeEditor))
{
    setObjectName(QStringLiteral("findBar"));
    findText = new QLineEdit(this);
    findText->setObjectName(QStringLiteral("findText"));
    findText->setPlaceholderText(tr("Testo da cercare"));
    replaceText = new QLineEdit(this);
    replaceText->setObjectName(QStringLiteral("replaceText"));
    replaceText->setPlaceholderText(tr("Sostituisci con"));
    matchCase = option(tr("Maiuscole/minuscole"), "matchCase", this);
    wholeWord = option(tr("Parola intera"), "wholeWord", this);
    regularExpression = option(tr("Espressione regolare"), "regularExpression", this);
    matchCount = new QLabel(this);
    matchCount->setObjectName(QStringLiteral("matchCount"));
    matchCount->setMinimumWidth(
        fontMetrics().horizontalAdvance(tr("00000 di 00000 (ricominciato)", "the widest count the bar shows")));
    QPushButton *next = button(tr("Trova successivo"), "findNextButton", this);
    QPushButton *previous = button(tr("Trova precedente"), "findPreviousButton", this);
    QPushButton *replaceOne = button(tr("Sostituisci"), "replaceButton", this);
    QPushButton *replaceEvery = button(tr("Sostituisci tutto"), "replaceAllButton", this);
    auto *closeButton = new QToolButton(this);
    closeButton->setObjectName(QStringLiteral("closeFindBar"));
    closeButton->setText(QStringLiteral("✕"));
    closeButton->setToolTip(tr("Chiudi (Esc)"));
    closeButton->setAccessibleName(tr("Chiudi la ricerca"));
    closeButton->setAutoRaise(true);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(2, 4, 2, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    auto *findLabel = new QLabel(tr("Trova:"), this);
    auto *replaceLabel = new QLabel(tr("Sostituisci con:"), this);
    findLabel->setBuddy(findText);
    replaceLabel->setBuddy(replaceText);
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(findText, 0, 1);
    grid->addWidget(next, 0, 2);
    grid->addWidget(previous, 0, 3);
    grid->addWidget(closeButton, 0, 4, Qt::AlignRight);
    grid->addWidget(replaceLabel, 1, 0);
    grid->addWidget(replaceText, 1, 1);
    grid->addWidget(replaceOne, 1, 2);
    grid->addWidget(replaceEvery, 1, 3);
    // Beside the live preview the bar may be narrow: the options and the count go on in a
    // row below when they do not fit, so that the fields keep room for what is typed.
    auto *options = new FlowLayout(grid->horizontalSpacing(), grid->verticalSpacing());
    options->addWidget(matchCase);
    options->addWidget(wholeWord);
    options->addWidget(regularExpression);
    options->addWidget(matchCount);
    // Starts under the search field and spans the four columns up to the close button.
    grid->addLayout(options, 2, 1, 1, 4);
    grid->setColumnStretch(1, 1);
    // Twenty average characters, but at least 140 pixels: a 9-pixel average gives 180, a 6-pixel
    // one would give 120 and is raised to 140.
    const int fieldWidth = std::max(140, fontMetrics().averageCharWidth() * 20);
    findText->setMinimumWidth(fieldWidth);
    replaceText->setMinimumWidth(fieldWidth);
    // open shows or hides these four together; a widget added to the replacement row must be
    // listed here too.
    replaceRow = {replaceLabel, replaceText, replaceOne, replaceEvery};

    connect(next, &QPushButton::clicked, this, &FindBar::findNext);
    connect(previous, &QPushButton::clicked, this, &FindBar::findPrevious);
    connect(replaceOne, &QPushButton::clicked, this, &FindBar::replace);
    connect(replaceEvery, &QPushButton::clicked, this, &FindBar::replaceAll);
    connect(closeButton, &QToolButton::clicked, this, &FindBar::close);
    // replaceText has no such connection, because the replacement does not change which text
    // matches.
    connect(findText, &QLineEdit::textChanged, this, &FindBar::recount);
    for (QCheckBox *box : {matchCase, wholeWord, regularExpression})
        connect(box, &QCheckBox::toggled, this, &FindBar::recount);
    // The filters are children of the bar, so they live as long as the lambdas' captured this.
    findText->installEventFilter(new ReturnKeys([this](bool back) { back ? findPrevious() : findNext(); }, this));
    replaceText->installEventFilter(new ReturnKeys([this](bool) { replace(); }, this));
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &FindBar::close);
    // Esc closes the bar only while the focus is in it or in one of its children; elsewhere the
    // key keeps its other uses.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    recountTimer = new QTimer(this);
    recountTimer->setSingleShot(true);
    recountTimer->setInterval(300);
    connect(recountTimer, &QTimer::timeout, this, &FindBar::recount);
    // Without an explicit hide a child widget appears along with its parent; the bar waits for
    // open.
    hide();
}

FindReplace::Query FindBar::query() const
{
    FindReplace::Query q;
    q.pattern = findText->text();
    q.replacement = replaceText->text();
    q.options.caseSensitive = matchCase->isChecked();
    q.options.wholeWord = wholeWord->isChecked();
    q.options.regularExpression = regularExpression->isChecked();
    return q;
}

void FindBar::showFind()
{
    open(false);
}

void FindBar::showReplace()
{
    open(true);
}

void FindBar::open(bool withReplace)
{
    // A short selection on one line is what the user wants to look for.
    DocumentEditor *editor = activeEditor();
    const auto [start, end] = editor->selectionBytes();
    // The limit is in bytes of the document, not characters. An empty selection keeps the previous
    // search text.
    if (end > start && end - start <= 800) {
        const QString selected = editor->selText();
        if (!selected.contains(u'\n') && !selected.contains(u'\r'))
            findText->setText(selected);
    }
    for (QWidget *w : std::as_const(replaceRow))
        w->setVisible(withReplace);
    show();
    // With something to look for already in place, the replacement is what remains to be typed;
    // otherwise the search text comes first.
    QLineEdit *box = withReplace && !findText->text().isEmpty() ? replaceText : findText;
    box->setFocus(Qt::ShortcutFocusReason);
    box->selectAll();
    // The recount set off by setText does nothing while the bar is hidden, and none happens if the
    // text stayed the same, so the count is made here, after show.
    recount();
}

// True means the caller must do nothing more. Opening the bar may fill the search text from the
// selection, but the action still waits for a second request, so a replacement never runs on a
// pattern the user has not seen.
bool FindBar::needsPattern()
{
    if (!findText->text().isEmpty())
        return false;
    showFind();
    return true;
}

void FindBar::findNext()
{
    if (!needsPattern())
        report(engine.findNext(*activeEditor(), query()));
}

void FindBar::findPrevious()
{
    if (!needsPattern())
        report(engine.findPrevious(*activeEditor(), query()));
}

void FindBar::replace()
{
    if (!needsPattern())
        report(engine.replace(*activeEditor(), query()));
}

void FindBar::replaceAll()
{
    if (!needsPattern())
        report(engine.replaceAll(*activeEditor(), query()));
}

void FindBar::close()
{
    hide();
    activeEditor()->giveFocus();
}

QString FindBar::status() const
{
    return matchCount->text();
}

void FindBar::documentChanged()
{
    // Starting a running timer begins its 300 ms again, so a burst of typing leads to one recount
    // after the last change. A hidden bar needs none, since open counts afresh.
    if (isVisible())
        recountTimer->start();
}

void FindBar::report(const FindReplace::Result &result)
{
    matchCount->setText(FindReplace::describe(result));
}

void FindBar::recount()
{
    // The timer can still fire after the bar was closed; searching a large document for an unseen
    // count would be wasted.
    if (!isVisible())
        return;
    if (findText->text().isEmpty()) {
        // An empty field shows no message at all, rather than that nothing was found.
        matchCount->clear();
        return;
    }
    report(engine.count(*activeEditor(), query()));
}
