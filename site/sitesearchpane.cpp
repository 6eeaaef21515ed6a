/*
 * Lets the user search a site's files, look through the matches in a tree and replace the ones
 * left checked. The fields are read into a query, the searcher sends back one result per file, and
 * each becomes an entry in files and a row whose children are its matches. Rows refer to files by
 * index, so the two are cleared together and files is never reordered. Replacing gathers the
 * checked rows and hands them over with the query that found them. Searching and replacing exclude
 * each other, and both use the same progress bar, status line and cancel button.
 */
#include "sitesearchpane.h"

#include "openpages.h"
#include "sitefiles.h"
#include "sitereplacer.h"
#include "treekeys.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSet>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace {

constexpr int fileRole = Qt::UserRole;        // index in the pane's files; -1 for none
constexpr int matchRole = Qt::UserRole + 1;   // index in the file's matches; -1 for a file
// True on the group of skipped files alone; other rows have no value there, which reads as false.
constexpr int skippedGroupRole = Qt::UserRole + 2;

QCheckBox *option(const QString &caption, const char *name, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QPushButton *button(const QString &caption, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLineEdit *field(const QString &accessibleName, const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(accessibleName);
    edit->setClearButtonEnabled(true);
    return edit;
}

} // namespace

// The searcher and the replacer are children of the pane and are deleted with it. The replace row
// starts hidden, and open() shows it when replacing is asked for.
SiteSearchPane::SiteSearchPane(QWidget *parent)
    : QWidget(parent), searcher(new SiteSearcher(this)), replacer(new SiteReplacer(this))
{
    setObjectName(QStringLiteral("siteSearchPane"));
    setAccessibleName(tr("Trova nei file"));
    findText = field(tr("Testo da cercare"), "siteFindText", this);
    findText->setPlaceholderText(tr("Testo da cercare"));
    replaceText = field(tr("Sostituisci con"), "siteReplaceText", this);
    replaceText->setPlaceholderText(tr("Sostituisci con"));
    folderText = field(tr("Cartella"), "siteFolder", this);
    patternsText = field(tr("Tipi di file"), "sitePatterns", this);
    patternsText->setText(SiteFiles::joinPatterns(SiteFiles::defaultPatterns()));
    patternsText->setToolTip(tr("I nomi dei file in cui cercare, separati da spazi (per esempio *.htm *.html)"));
    matchCase = option(tr("Maiuscole/minuscole"), "siteMatchCase", this);
    wholeWord = option(tr("Parola intera"), "siteWholeWord", this);
    regularExpression = option(tr("Espressione regolare"), "siteRegularExpression", this);
    searchButton = button(tr("Cerca"), "siteSearchButton", this);
    searchButton->setDefault(true);
    cancelButton = button(tr("Annulla"), "siteCancelButton", this);
    cancelButton->setEnabled(false);
    replaceButton = button(tr("Sostituisci"), "siteReplaceButton", this);
    replaceButton->setToolTip(tr("Sostituisce le occorrenze scelte"));
    replaceButton->setEnabled(false);
    QPushButton *browse = button(tr("Sfoglia…"), "siteBrowseFolder", this);
    browse->setAccessibleName(tr("Scegli la cartella"));
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("siteSearchProgress"));
    progressBar->setAccessibleName(tr("Avanzamento della ricerca"));
    // An empty range makes the bar show activity without a measure: how many files a search will
    // meet is not known until the folders are walked.
    progressBar->setRange(0, 0);
    progressBar->setTextVisible(false);
    progressBar->setMaximumHeight(fontMetrics().height());
    progressBar->hide();
    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("siteSearchStatus"));
    statusLabel->setWordWrap(true);
    statusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("siteSearchResults"));
    tree->setAccessibleName(tr("Risultati della ricerca nei file"));
    tree->setHeaderLabels({tr("File / riga"), tr("Testo")});
    // Lets the tree take the height of one row for the others without measuring each, which
    // matters when a search can bring 100000 matches.
    tree->setUniformRowHeights(true);
    tree->header()->setStretchLastSection(true);
    // Wide enough, in the current font, for a short path with a three-digit count.
    tree->setColumnWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("cartella/pagina.html (000)")));

    auto *findLabel = new QLabel(tr("Trova:"), this);
    findLabel->setBuddy(findText);
    auto *replaceLabel = new QLabel(tr("Sostituisci con:"), this);
    replaceLabel->setBuddy(replaceText);
    auto *folderLabel = new QLabel(tr("Cartella:"), this);
    folderLabel->setBuddy(folderText);
    auto *patternsLabel = new QLabel(tr("File:"), this);
    patternsLabel->setBuddy(patternsText);
    // The widgets that belong to replacing only; open() shows or hides them together.
    replaceRow = {replaceLabel, replaceText, replaceButton};

    auto *grid = new QGridLayout;
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(findText, 0, 1);
    grid->addWidget(searchButton, 0, 2);
    grid->addWidget(cancelButton, 0, 3);
    grid->addWidget(replaceLabel, 1, 0);
    grid->addWidget(replaceText, 1, 1);
    grid->addWidget(replaceButton, 1, 2);
    // The folder and the kinds of file share a row, and the options follow: the pane lies
    // under the documents, which keep most of the height.
    auto *where = new QHBoxLayout;
    where->addWidget(folderText, 3);
    where->addWidget(browse);
    where->addWidget(patternsLabel);
    where->addWidget(patternsText, 2);
    grid->addWidget(folderLabel, 2, 0);
    grid->addLayout(where, 2, 1, 1, 3);
    auto *options = new QHBoxLayout;
    options->addWidget(matchCase);
    options->addWidget(wholeWord);
    options->addWidget(regularExpression);
    options->addStretch(1);
    grid->addLayout(options, 3, 1, 1, 3);
    grid->setVerticalSpacing(2);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(grid);
    layout->addWidget(progressBar);
    layout->addWidget(statusLabel);
    // The tree alone has a stretch, so extra height goes to the results and not to the fields.
    layout->addWidget(tree, 1);
    for (QWidget *w : replaceRow)
        w->hide();

    connect(searchButton, &QPushButton::clicked, this, &SiteSearchPane::search);
    connect(findText, &QLineEdit::returnPressed, this, &SiteSearchPane::search);
    connect(cancelButton, &QPushButton::clicked, this, &SiteSearchPane::cancel);
    connect(replaceButton, &QPushButton::clicked, this, &SiteSearchPane::replaceChosen);
    connect(browse, &QPushButton::clicked, this, &SiteSearchPane::chooseFolder);
    connect(searcher, &SiteSearcher::found, this, &SiteSearchPane::addFile);
    connect(searcher, &SiteSearcher::progress, this, &SiteSearchPane::showProgress);
    connect(searcher, &SiteSearcher::finished, this, &SiteSearchPane::showFinished);
    connect(replacer, &SiteReplacer::progress, this, [this](int done, int total) {
        // The replacer knows its total, so the first report turns the busy bar into one that
        // counts the files written.
        progressBar->setRange(0, total);
        progressBar->setValue(done);
        statusLabel->setText(tr("Sostituzione in corso… %1 file scritti su %2.").arg(done).arg(total));
    });
    connect(replacer, &SiteReplacer::finished, this, &SiteSearchPane::showReplaced);
    connect(tree, &QTreeWidget::itemDoubleClicked, this, &SiteSearchPane::activate);
    onReturnKey(tree, [this](QTreeWidgetItem *item) { activate(item); });
}

SiteSearchPane::~SiteSearchPane() = default;

void SiteSearchPane::setOpenPages(OpenPages *openPages)
{
    // The pane keeps the bare pointer and passes it to each search and replacement, so the pages
    // must last as long as those are asked for. Null means that only files on the disk are
    // searched.
    pages = openPages;
}

void SiteSearchPane::showFind(const QString &folder)
{
    open(false, folder);
}

void SiteSearchPane::showReplace(const QString &folder)
{
    open(true, folder);
}

void SiteSearchPane::open(bool withReplace, const QString &folder)
{
    // addFile reads this when it makes a row, so the mode holds for rows added from now on; those
    // already listed keep their check boxes, or their lack of them, until the next search.
    replacing = withReplace;
    for (QWidget *w : replaceRow)
        w->setVisible(withReplace);
    // An empty folder leaves the one already in the field, so reopening the pane does not lose
    // what was typed.
    if (!folder.isEmpty())
        setFolder(folder);
    setAccessibleName(withReplace ? tr("Sostituisci nei file") : tr("Trova nei file"));
    show();
    findText->setFocus();
    findText->selectAll();
}

QString SiteSearchPane::folder() const
{
    // The field shows the platform's own separators, while the rest of the code works with "/";
    // setFolder converts the other way.
    return QDir::fromNativeSeparators(folderText->text().trimmed());
}

void SiteSearchPane::setFolder(const QString &folder)
{
    folderText->setText(QDir::toNativeSeparators(folder));
}

void SiteSearchPane::setPattern(const QString &pattern)
{
    findText->setText(pattern);
}

void SiteSearchPane::chooseFolder()
{
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Cartella in cui cercare"), folder());
    // An empty answer means the dialog was dismissed, and the field stays as it was.
    if (!chosen.isEmpty())
        setFolder(chosen);
}

bool SiteSearchPane::search()
{
    // What is being written was found by the search shown.
    if (replacer->isRunning())
        return false;
    SiteSearch::Query next;
    next.folder = folder();
    next.patterns = SiteFiles::parsePatterns(patternsText->text());
    next.pattern = findText->text();
    next.options.caseSensitive = matchCase->isChecked();
    next.options.wholeWord = wholeWord->isChecked();
    next.options.regularExpression = regularExpression->isChecked();
    // The rows hold indexes into files, so both are emptied together. This comes before the search
    // is started, so after a refused query the list is empty too.
    tree->clear();
    files.clear();
    stoppedSearch.clear();
    replaceButton->setEnabled(false);
    if (!searcher->start(next, pages)) {
        statusLabel->setText(searcher->errorMessage());
        progressBar->hide();
        cancelButton->setEnabled(false);
        return false;
    }
    // Kept only once the search has started. Paths are shown against this query's folder and the
    // replacement runs with this query, so editing the fields afterwards does not change what the
    // listed matches mean.
    query = next;
    statusLabel->setText(tr("Ricerca in corso…"));
    progressBar->setRange(0, 0);
    progressBar->show();
    cancelButton->setEnabled(true);
    return true;
}

void SiteSearchPane::showIdle()
{
    progressBar->hide();
    cancelButton->setEnabled(false);
    searchButton->setEnabled(true);
    // Matches found before a search was cancelled count too: they can be replaced like those of a
    // complete one.
    replaceButton->setEnabled(replacing && !files.empty());
}

void SiteSearchPane::cancel()
{
    if (replacer->isRunning()) {
        // The file being written is finished; the summary comes then.
        replacer->cancel();
        // Only this button changes here; the rest stays as it is while replacing until
        // showReplaced is told of the end.
        cancelButton->setEnabled(false);
        return;
    }
    if (!searcher->isRunning())
        return;
    // A cancelled search sends no summary, so the pane returns to rest and counts the matches
    // itself from the files received so far.
    searcher->cancel();
    showIdle();
    const int matches = std::accumulate(files.begin(), files.end(), 0, [](int n, const SiteSearch::FileResult &f) {
        return n + int(f.matches.size());
    });
    statusLabel->setText(tr("Ricerca annullata: %1 occorrenze in %2 file trovate fin qui.").arg(matches).arg(files.size()));
}

bool SiteSearchPane::isSearching() const
{
    return searcher->isRunning();
}

bool SiteSearchPane::isReplacing() const
{
    return replacer->isRunning();
}

QString SiteSearchPane::status() const
{
    return statusLabel->text();
}

QString SiteSearchPane::shownPath(const QString &path) const
{
    // Relative to the folder that was searched, not to the one now in the field: with "/sito"
    // searched, "/sito/a/b.html" is shown as "a/b.html".
    return QDir::toNativeSeparators(QDir(query.folder).relativeFilePath(path));
}

void SiteSearchPane::addFile(const SiteSearch::FileResult &file)
{
    const int index = int(files.size());
    files.push_back(file);
    const SiteSearch::FileResult &kept = files.back();
    auto *item = new QTreeWidgetItem;
    item->setText(0, tr("%1 (%2)").arg(shownPath(kept.path)).arg(kept.matches.size()));
    item->setToolTip(0, QDir::toNativeSeparators(kept.path));
    // The place in files, which stays true wherever the row ends up in the tree: the rows are
    // sorted, files keeps the order of arrival.
    item->setData(0, fileRole, index);
    item->setData(0, matchRole, -1);
    if (kept.openPage)
        item->setText(1, tr("pagina aperta nel programma"));
    // A file the search did not finish is listed, for what was found, but is not replaced.
    const bool replaceable = replacing && kept.gaveUp.isEmpty();
    if (!kept.gaveUp.isEmpty()) {
        // Only the first reason met is kept; showFinished quotes it for all the files that were
        // not finished.
        if (stoppedSearch.isEmpty())
            stoppedSearch = kept.gaveUp;
        // Takes the place of the open page note set above, since this is what keeps the file from
        // being replaced.
        item->setText(1, kept.gaveUp);
        item->setToolTip(1, kept.gaveUp);
    }
    if (replaceable) {
        // With the automatic third state the file's box follows its matches, partly checked when
        // only some are, and clicking it checks or clears them all.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
        item->setCheckState(0, Qt::Checked);
    }
    QList<QTreeWidgetItem *> children;
    children.reserve(qsizetype(kept.matches.size()));
    for (size_t m = 0; m < kept.matches.size(); ++m) {
        const SiteSearch::Match &match = kept.matches[m];
        auto *child = new QTreeWidgetItem;
        child->setText(0, tr("Riga %1").arg(match.line));
        child->setText(1, match.lineText);
        child->setData(0, fileRole, index);
        child->setData(0, matchRole, int(m));
        // A match without a box reads as unchecked, and that is how replaceChosen passes over the
        // files the search did not finish.
        if (replaceable) {
            child->setFlags(child->flags() | Qt::ItemIsUserCheckable);
            child->setCheckState(0, Qt::Checked);
        }
        children << child;
    }
    // Added in one call while the item is still outside the tree, so the view hears of one
    // insertion and not of one for each match.
    item->addChildren(children);
    // In the order of the paths, whichever thread found them first.
    int count = tree->topLevelItemCount();
    // The group of skipped files stands last and has no index into files, so the search for the
    // place must stop short of it.
    while (count > 0 && tree->topLevelItem(count - 1)->data(0, skippedGroupRole).toBool())
        --count;
    int at = 0;
    int high = count;
    // Halves the range until at is the first row whose path is not before the new one. With rows
    // a, c and e, a new d passes c, stops at e and goes in at 2.
    while (at < high) {
        const int middle = (at + high) / 2;
        const int other = tree->topLevelItem(middle)->data(0, fileRole).toInt();
        if (files[size_t(other)].path < kept.path)
            at = middle + 1;
        else
            high = middle;
    }
    tree->insertTopLevelItem(at, item);
    // Done after the insertion, since an item outside a tree cannot be expanded. The first twenty
    // files to arrive open by themselves; later ones stay closed to keep a long list readable.
    if (files.size() <= 20)
        item->setExpanded(true);
}

void SiteSearchPane::showProgress(int searched, int skipped)
{
    // The searcher sends one last progress after it has stopped running, just before its summary;
    // it is ignored here.
    if (!searcher->isRunning())
        return;
    statusLabel->setText(skipped > 0 ? tr("Ricerca in corso… %1 file esaminati, %2 saltati.").arg(searched).arg(skipped)
                                     : tr("Ricerca in corso… %1 file esaminati.").arg(searched));
}

void SiteSearchPane::showFinished(const SiteSearcher::Summary &summary)
{
    showIdle();
    QString said = summary.matches == 0
        ? tr("Nessuna occorrenza in %1 file esaminati.").arg(summary.searched)
        : tr("%1 occorrenze in %2 file (%3 file esaminati).")
              .arg(summary.matches).arg(summary.filesWithMatches).arg(summary.searched);
    // Each kind of skip is named only if it happened, so the reasons in brackets add up to the
    // total in front of them.
    if (summary.skipped() > 0) {
        QStringList why;
        if (summary.binary)
            why << tr("%1 non di testo").arg(summary.binary);
        if (summary.tooLarge)
            why << tr("%1 più grandi di %2 MB").arg(summary.tooLarge).arg(SiteSearch::largestFile >> 20);
        if (summary.unreadable)
            why << tr("%1 illeggibili").arg(summary.unreadable);
        said += u' ' + tr("File saltati: %1 (%2).").arg(summary.skipped()).arg(why.join(QStringLiteral(", ")));
        auto *group = new QTreeWidgetItem({tr("File saltati (%1)").arg(summary.skipped())});
        // This role lets addFile recognise the group, and the negative indexes on it and its
        // children make activate and replaceChosen pass over them.
        group->setData(0, skippedGroupRole, true);
        group->setData(0, fileRole, -1);
        group->setData(0, matchRole, -1);
        for (const SiteSearch::FileResult &skipped : summary.skippedFiles) {
            auto *child = new QTreeWidgetItem({shownPath(skipped.path), skipped.reason});
            child->setData(0, fileRole, -1);
            child->setData(0, matchRole, -1);
            group->addChild(child);
        }
        // Appended at the end, outside the order of the paths, which is where addFile expects it.
        tree->addTopLevelItem(group);
    }
    if (summary.gaveUp > 0) {
        said += u' ' + (summary.gaveUp == 1 ? tr("%1 in un file.").arg(stoppedSearch)
                                            : tr("%1 in %2 file.").arg(stoppedSearch).arg(summary.gaveUp));
        if (replacing)
            said += u' ' + (summary.gaveUp == 1 ? tr("Quel file non sarà cambiato.") : tr("Quei file non saranno cambiati."));
    }
    if (summary.limited)
        said += u' ' + tr("La ricerca si è fermata a %1 occorrenze.").arg(SiteSearcher::matchLimit);
    statusLabel->setText(said);
    Q_EMIT searchFinished(summary);
}

void SiteSearchPane::activate(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const int fileIndex = item->data(0, fileRole).toInt();
    if (fileIndex < 0 || size_t(fileIndex) >= files.size())
        return;
    const SiteSearch::FileResult &file = files[size_t(fileIndex)];
    // A file row carries -1, which becomes 0, so activating it opens the file's first match. A
    // file given up on before any match has none to open and is stopped by the size check below.
    const int matchIndex = std::max(item->data(0, matchRole).toInt(), 0);
    if (size_t(matchIndex) >= file.matches.size())
        return;
    const SiteSearch::Match &match = file.matches[size_t(matchIndex)];
    // The pane opens nothing itself: whoever is connected gets the path, the line and the range in
    // bytes of the UTF-8 text.
    Q_EMIT openMatch(file.path, match.line, match.start, match.end);
}

bool SiteSearchPane::replaceChosen()
{
    // While a search runs, files can still grow, and growing could move the entries that the
    // pointers gathered below refer to.
    if (searcher->isRunning() || replacer->isRunning() || files.empty())
        return false;
    std::vector<SiteReplace::Chosen> chosen;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = tree->topLevelItem(i);
        const int fileIndex = item->data(0, fileRole).toInt();
        if (fileIndex < 0)
            continue;
        SiteReplace::Chosen one;
        one.file = &files[size_t(fileIndex)];
        for (int c = 0; c < item->childCount(); ++c) {
            QTreeWidgetItem *child = item->child(c);
            // The children decide, not the file's own box, so a partly checked file gives just its
            // checked matches, in the order of the text.
            if (child->checkState(0) != Qt::Checked)
                continue;
            const SiteSearch::Match &match = one.file->matches[size_t(child->data(0, matchRole).toInt())];
            one.ranges.push_back({match.start, match.end});
        }
        // A file with nothing checked is left out altogether, and if no file remains the
        // replacement is not started.
        if (!one.ranges.empty())
            chosen.push_back(std::move(one));
    }
    if (chosen.empty())
        return false;
    // The query is the one that found the matches, while the replacement is read from its field at
    // this moment.
    if (!replacer->start(query, replaceText->text(), chosen, pages))
        return false;
    statusLabel->setText(tr("Sostituzione in corso…"));
    progressBar->setRange(0, 0);
    progressBar->show();
    cancelButton->setEnabled(true);
    // Return in the find field can still call search(), which refuses by itself while the replacer
    // is running.
    searchButton->setEnabled(false);
    replaceButton->setEnabled(false);
    return true;
}

void SiteSearchPane::showReplaced(const SiteReplace::Summary &summary)
{
    // What was replaced is found no more: its file leaves the list; a file that failed, or was
    // left when the replacing was called off, stays.
    const QSet<QString> changed(summary.changed.begin(), summary.changed.end());
    // Goes from the last row to the first, because deleting a row moves up those after it.
    for (int i = tree->topLevelItemCount(); i-- > 0;) {
        QTreeWidgetItem *item = tree->topLevelItem(i);
        const int fileIndex = item->data(0, fileRole).toInt();
        // Deleting the item takes it and its matches out of the tree. Its entry in files stays, so
        // that the indexes held by the remaining rows still point at the right files.
        if (fileIndex >= 0 && changed.contains(files[size_t(fileIndex)].path))
            delete item;
    }
    showIdle();
    // showIdle has just enabled it, because files still holds the replaced entries; it stays off
    // until another search brings a fresh list.
    replaceButton->setEnabled(false);
    statusLabel->setText(summary.text(query.folder));
    Q_EMIT replaced(summary);
}
