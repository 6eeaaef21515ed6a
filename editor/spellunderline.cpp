#include "spellunderline.h"

#include "lexerstyle.h"
#include "messages.h"
#include "scintillaview.h"
#include "speller.h"
#include "textwords.h"

#include <QFutureWatcher>
#include <QMenu>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

#include <memory>

namespace {

// The dictionary every editor shares. The worker thread that reads it hands it over whole, and
// from then on only the user interface's thread uses it.
struct SharedDictionary
{
    QString path = Speller::dictionaryFolder() + QStringLiteral("/it_IT");
    bool started = false;
    QFuture<std::shared_ptr<Speller>> reading;
};

SharedDictionary &shared()
{
    // Never destroyed: giving back the dictionary's words one by one when the program ends
    // would cost tens of milliseconds for memory the end of the process gives back anyway.
    static SharedDictionary *const dictionary = new SharedDictionary;
    return *dictionary;
}

} // namespace

void SpellUnderline::setDictionary(const QString &path) { shared().path = path; }

void SpellUnderline::loadDictionary()
{
    SharedDictionary &dictionary = shared();
    if (dictionary.started)
        return;
    dictionary.started = true;
    // The folder of the user's words is found here, on the thread that named the application.
    dictionary.reading = QtConcurrent::run([path = dictionary.path, personal = Speller::personalDictionaryPath()] {
        return std::make_shared<Speller>(path, personal);
    });
}

bool SpellUnderline::dictionaryReady()
{
    return shared().started && shared().reading.isFinished();
}

Speller &SpellUnderline::speller()
{
    loadDictionary();
    // The reading keeps the dictionary for as long as the program runs.
    static Speller *const read = shared().reading.result().get();
    return *read;
}

SpellUnderline::SpellUnderline(ScintillaView &view, QObject *parent)
    : QObject(parent), view(view), timer(new QTimer(this))
{
    // A red squiggle, of the editor's colour scheme.
    view.send(Sci::SCI_INDICSETSTYLE, indicator, Sci::INDIC_SQUIGGLE);
    timer->setObjectName(QStringLiteral("spellCheckTimer"));
    timer->setSingleShot(true);
    timer->setInterval(delayMs);
    connect(timer, &QTimer::timeout, this, &SpellUnderline::checkWhenReady);
    // A new screen, or a change to the text, asks for a check. Not any change of content the
    // component reports: the underlines themselves are one, and would have the check run
    // again and again for as long as a misspelt word is on screen.
    connect(&view, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & (Sci::SC_UPDATE_V_SCROLL | Sci::SC_UPDATE_H_SCROLL))
            schedule();
    });
    connect(&view, &QsciScintillaBase::SCN_MODIFIED, this, [this](int position, int type, const char *, int length) {
        if (!(type & (Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE)))
            return;
        // A key changes its line (and the next, for a line break); anything larger, the screen.
        const long line = this->view.send(Sci::SCI_LINEFROMPOSITION, position);
        const long after = type & Sci::SC_MOD_BEFOREDELETE
                               ? this->view.send(Sci::SCI_LINEFROMPOSITION, position + length)
                               : line + 1;
        if (length <= 4 && after - line <= 1)
            scheduleLines(line, line + 1);
        else
            schedule();
    });
    view.menuExtensions.push_back([this](QMenu &menu, const QPoint &point) { addMenuItems(menu, point); });
    // A new document has none of the underlines: the screen is checked again.
    view.documentAdopted.push_back([this] {
        checkedFrom = checkedTo = -1;
        if (enabled)
            schedule();
    });
}

void SpellUnderline::setEnabled(bool on)
{
    if (on == enabled)
        return;
    enabled = on;
    if (on) {
        loadDictionary();
        schedule();
    } else {
        timer->stop();
        view.send(Sci::SCI_SETINDICATORCURRENT, indicator);
        if (checkedFrom >= 0)
            view.send(Sci::SCI_INDICATORCLEARRANGE, checkedFrom,
                      std::min(checkedTo, view.length()) - checkedFrom);
        checkedFrom = checkedTo = -1;
    }
}

void SpellUnderline::schedule()
{
    wholeScreen = true;
    if (enabled)
        timer->start();
}

void SpellUnderline::scheduleLines(long first, long last)
{
    if (!timer->isActive()) {   // nothing waiting: these lines alone
        wholeScreen = false;
        dirtyFirst = first;
        dirtyLast = last;
    } else if (!wholeScreen) {
        dirtyFirst = std::min(dirtyFirst, first);
        dirtyLast = std::max(dirtyLast, last);
    }
    if (enabled)
        timer->start();
}

void SpellUnderline::checkWhenReady()
{
    if (dictionaryReady()) {
        checkNow();
        return;
    }
    // The whole screen is checked once the dictionary is there, whatever changed meanwhile.
    wholeScreen = true;
    if (dictionaryWatch)
        return;
    auto *watch = new QFutureWatcher<std::shared_ptr<Speller>>(this);
    dictionaryWatch = watch;
    connect(watch, &QFutureWatcherBase::finished, this, [this] {
        dictionaryWatch->deleteLater();
        dictionaryWatch = nullptr;
        if (enabled)
            checkNow();
    });
    watch->setFuture(shared().reading);
}

void SpellUnderline::checkNow()
{
    timer->stop();
    const bool lines = !wholeScreen && dirtyFirst >= 0;
    const long first = dirtyFirst, last = dirtyLast;
    wholeScreen = true;
    dirtyFirst = dirtyLast = -1;
    if (!enabled)
        return;
    const std::vector<std::pair<long, long>> stretches = view.screenStretches();
    const long from = stretches.front().first, to = stretches.back().second;
    view.send(Sci::SCI_SETINDICATORCURRENT, indicator);
    if (lines && checkedFrom == from) {
        // Only the lines a key changed, on the screen already checked.
        const long lineCount = view.send(Sci::SCI_GETLINECOUNT);
        const long start = std::max(from, long(view.send(Sci::SCI_POSITIONFROMLINE, std::min(first, lineCount - 1))));
        const long end = std::min(to, long(view.send(Sci::SCI_GETLINEENDPOSITION, std::min(last, lineCount - 1))));
        checkedTo = to;
        if (end > start)
            underline(start, end);
        return;
    }
    // What was underlined before, on the screen then, goes first.
    if (checkedFrom >= 0 && checkedFrom < view.length())
        view.send(Sci::SCI_INDICATORCLEARRANGE, checkedFrom, std::min(checkedTo, view.length()) - checkedFrom);
    checkedFrom = from;
    checkedTo = to;
    // Lines folded away between the stretches of the screen are not looked at.
    for (const auto &[start, end] : stretches)
        underline(start, end);
}

void SpellUnderline::underline(long from, long to)
{
    std::vector<std::pair<long, long>> wrong;
    const std::vector<TextWord> words = TextWords::in(view.bytes(from, to));
    // A screen without words needs no dictionary, nor waits for it.
    if (!words.empty() && speller().isAvailable()) {
        for (const TextWord &word : words) {
            const long start = from + long(word.start);
            // The highlighter knows where comments, scripts and style blocks opened above the
            // screen go on; its text style is the page text.
            const int style = LexerStyle::at(view, start);
            if (style >= 0 && style != 0)
                continue;
            if (!speller().isCorrect(word.word))
                wrong.emplace_back(start, start + long(word.end - word.start));
        }
    }
    // A key that leaves the underlines as they were repaints nothing for them.
    if (view.indicatorRuns(indicator, from, to) == wrong)
        return;
    view.send(Sci::SCI_INDICATORCLEARRANGE, from, to - from);
    for (const auto &[start, end] : wrong)
        view.send(Sci::SCI_INDICATORFILLRANGE, start, end - start);
}

void SpellUnderline::addMenuItems(QMenu &menu, const QPoint &point)
{
    if (!enabled)
        return;
    const long position = view.send(Sci::SCI_POSITIONFROMPOINTCLOSE, point.x(), point.y());
    if (position < 0 || !view.send(Sci::SCI_INDICATORVALUEAT, indicator, position))
        return;
    const long start = view.send(Sci::SCI_INDICATORSTART, indicator, position);
    const long end = view.send(Sci::SCI_INDICATOREND, indicator, position);
    const std::vector<TextWord> words = TextWords::in(view.bytes(start, end));
    if (words.empty())
        return;
    const QString word = words.front().word;
    QAction *first = menu.actions().value(0);
    const QStringList suggestions = speller().suggestions(word).mid(0, 8);
    for (const QString &suggestion : suggestions) {
        auto *action = new QAction(suggestion, &menu);
        action->setObjectName(QStringLiteral("suggestion"));
        connect(action, &QAction::triggered, this, [this, start, end, suggestion] {
            const QByteArray bytes = suggestion.toUtf8();
            view.send(Sci::SCI_BEGINUNDOACTION);
            view.send(Sci::SCI_SETTARGETRANGE, start, end);
            view.SendScintilla(Sci::SCI_REPLACETARGET, bytes.size(), bytes.constData());
            view.send(Sci::SCI_ENDUNDOACTION);
            checkNow();
        });
        menu.insertAction(first, action);
    }
    if (suggestions.isEmpty()) {
        auto *none = new QAction(tr("(nessun suggerimento)"), &menu);
        none->setEnabled(false);
        menu.insertAction(first, none);
    }
    auto *add = new QAction(tr("Aggiungi al dizionario"), &menu);
    add->setObjectName(QStringLiteral("addToDictionary"));
    connect(add, &QAction::triggered, this, [this, word] {
        if (const auto error = speller().addToPersonal(word))
            Messages::error(&view, *error);
        checkNow();
    });
    menu.insertAction(first, add);
    menu.insertSeparator(first);
}
