/*
 * Shows the link check of a site as a tree, with a row for each reported file and its links
 * beneath. check() starts the checker on the folder in the text field; the checker's signals then
 * fill the tree through addFile(), update the status line and end in showFinished(). A click or
 * the Return key on a link passes through activate(), which reads the position stored in the row
 * and emits jumpToLink. The progress bar and the cancel button follow the state of the check, so
 * each way a check can end puts them back.
 */
#include "linkcheckpane.h"

#include "treekeys.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Data kept in column 0 of the link rows. File rows have none of it, and activate() tells the two
// apart by the missing path.
constexpr int pathRole = Qt::UserRole;
constexpr int lineRole = Qt::UserRole + 1;
constexpr int startRole = Qt::UserRole + 2;
constexpr int endRole = Qt::UserRole + 3;

} // namespace

LinkCheckPane::LinkCheckPane(QWidget *parent) : QWidget(parent), checker(new LinkChecker(this))
{
    setObjectName(QStringLiteral("linkCheckPane"));
    setAccessibleName(tr("Controlla collegamenti"));
    folderText = new QLineEdit(this);
    folderText->setObjectName(QStringLiteral("linkFolder"));
    folderText->setAccessibleName(tr("Cartella del sito"));
    auto *browse = new QPushButton(tr("Sfoglia…"), this);
    browse->setObjectName(QStringLiteral("linkBrowseFolder"));
    browse->setAccessibleName(tr("Scegli la cartella del sito"));
    checkButton = new QPushButton(tr("Controlla"), this);
    checkButton->setObjectName(QStringLiteral("linkCheckButton"));
    cancelButton = new QPushButton(tr("Annulla"), this);
    cancelButton->setObjectName(QStringLiteral("linkCancelButton"));
    cancelButton->setEnabled(false);
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("linkCheckProgress"));
    progressBar->setAccessibleName(tr("Avanzamento del controllo"));
    // An empty range makes the bar a moving busy sign: the checker reports how many files are
    // done, not how many there are.
    progressBar->setRange(0, 0);
    progressBar->setTextVisible(false);
    progressBar->setMaximumHeight(fontMetrics().height());
    progressBar->hide();
    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("linkCheckStatus"));
    statusLabel->setWordWrap(true);
    tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("linkResults"));
    tree->setAccessibleName(tr("Collegamenti da controllare"));
    tree->setHeaderLabels({tr("File / riga"), tr("Collegamento"), tr("Problema")});
    // Lets the view measure one row instead of each of them, which matters when a large site fills
    // the tree.
    tree->setUniformRowHeights(true);
    tree->header()->setStretchLastSection(true);
    tree->setColumnWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("cartella/pagina.html (000)")));
    tree->setColumnWidth(1, fontMetrics().horizontalAdvance(QStringLiteral("immagini/fotografia-grande.jpg")));

    auto *folderLabel = new QLabel(tr("Cartella:"), this);
    folderLabel->setBuddy(folderText);
    auto *top = new QHBoxLayout;
    top->addWidget(folderLabel);
    top->addWidget(folderText, 1);
    top->addWidget(browse);
    top->addWidget(checkButton);
    top->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->addLayout(top);
    layout->addWidget(progressBar);
    layout->addWidget(statusLabel);
    layout->addWidget(tree, 1);

    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getExistingDirectory(this, tr("Cartella del sito"), folder());
        if (!chosen.isEmpty())
            setFolder(chosen);
    });
    // The lambda drops the button's checked state and leaves check() its default argument, so the
    // folder in the field is used.
    connect(checkButton, &QPushButton::clicked, this, [this] { check(); });
    connect(cancelButton, &QPushButton::clicked, this, &LinkCheckPane::cancel);
    connect(checker, &LinkChecker::checked, this, &LinkCheckPane::addFile);
    connect(checker, &LinkChecker::progress, this, [this](int files) {
        // The checker sends a last count after it has stopped running; that one is ignored here,
        // and showFinished() writes the closing text.
        if (checker->isRunning())
            statusLabel->setText(tr("Controllo in corso… %1 file controllati.").arg(files));
    });
    connect(checker, &LinkChecker::finished, this, &LinkCheckPane::showFinished);
    connect(tree, &QTreeWidget::itemClicked, this, &LinkCheckPane::activate);
    onReturnKey(tree, [this](QTreeWidgetItem *item) { activate(item); });
}

void LinkCheckPane::setOpenPages(OpenPages *openPages)
{
    // Kept, not owned: it is read again at the start of each check, so it must stay valid as long
    // as checks can be started. Null means that the files on disk are used.
    pages = openPages;
}

QString LinkCheckPane::folder() const
{
    // The field shows the system's separators, while the program works with forward slashes;
    // setFolder() does the opposite conversion. Spaces around a typed or pasted path are dropped.
    return QDir::fromNativeSeparators(folderText->text().trimmed());
}

void LinkCheckPane::setFolder(const QString &folder)
{
    folderText->setText(QDir::toNativeSeparators(folder));
}

bool LinkCheckPane::check(const QString &given)
{
    if (!given.isEmpty())
        setFolder(given);
    // Emptied even if the start then fails. Results of an earlier check cannot come back into the
    // tree, because start() cancels that check before anything else.
    tree->clear();
    if (!checker->start(folder(), pages)) {
        statusLabel->setText(checker->errorMessage());
        // A failed start has already cancelled the check that was running, so the controls go back
        // to rest here too.
        progressBar->hide();
        cancelButton->setEnabled(false);
        return false;
    }
    // Remembered apart from the field, which can be edited during the check: the names in the tree
    // stay relative to the folder really being checked.
    checkedFolder = folder();
    statusLabel->setText(tr("Controllo in corso…"));
    progressBar->show();
    cancelButton->setEnabled(true);
    show();
    return true;
}

void LinkCheckPane::cancel()
{
    // With nothing running the status line keeps its text, such as the summary of the last check.
    if (!checker->isRunning())
        return;
    checker->cancel();
    // A cancelled check does not emit finished, so showFinished() will not run and the controls
    // are reset here.
    progressBar->hide();
    cancelButton->setEnabled(false);
    statusLabel->setText(tr("Controllo annullato."));
}

bool LinkCheckPane::isChecking() const
{
    return checker->isRunning();
}

QString LinkCheckPane::status() const
{
    return statusLabel->text();
}

void LinkCheckPane::addFile(const LinkCheck::FileLinks &file)
{
    auto *item = new QTreeWidgetItem;
    // With /sito checked, /sito/img/a.html is shown as img/a.html; the tooltip gives the full
    // path.
    const QString name = QDir::toNativeSeparators(QDir(checkedFolder).relativeFilePath(file.path));
    item->setToolTip(0, QDir::toNativeSeparators(file.path));
    if (!file.unreadable.isEmpty()) {
        item->setText(0, name);
        item->setText(2, tr("Non controllato: %1").arg(file.unreadable));
    } else {
        // The number counts the rows beneath, external links included: 2 problems and 3 external
        // links give 5.
        item->setText(0, tr("%1 (%2)").arg(name).arg(file.links.size()));
    }
    QList<QTreeWidgetItem *> children;
    for (const LinkCheck::Link &link : file.links) {
        auto *child = new QTreeWidgetItem({tr("Riga %1").arg(link.line), link.address,
                                           LinkCheck::problemName(link.problem) + QStringLiteral(": ") + link.detail});
        child->setData(0, pathRole, file.path);
        child->setData(0, lineRole, link.line);
        child->setData(0, startRole, link.start);
        child->setData(0, endRole, link.end);
        child->setToolTip(2, link.detail);
        children << child;
    }
    // The links are attached before the file row enters the tree, so the view takes them in as one
    // insertion rather than one for each link.
    item->addChildren(children);
    tree->addTopLevelItem(item);
    // Has to follow the insertion: expanding an item that is not yet in a tree does nothing.
    item->setExpanded(true);
}

void LinkCheckPane::showFinished(const LinkChecker::Summary &summary)
{
    progressBar->hide();
    cancelButton->setEnabled(false);
    // External links do not count as problems. With 12 files, 80 local links, no problems and 3
    // external links, the text says that nothing needs correcting in 12 files and 80 links, then
    // adds a sentence for the 3 external ones.
    QString said = summary.problems == 0
        ? tr("Nessun collegamento da correggere: %1 file e %2 collegamenti controllati.").arg(summary.files).arg(summary.links)
        : tr("%1 collegamenti da correggere: %2 file e %3 collegamenti controllati.")
              .arg(summary.problems).arg(summary.files).arg(summary.links);
    if (summary.external > 0)
        said += u' ' + tr("%1 collegamenti esterni elencati, non controllati.").arg(summary.external);
    if (summary.unreadable > 0)
        said += u' ' + tr("%1 file non controllati.").arg(summary.unreadable);
    statusLabel->setText(said);
    // Sent last, so a receiver finds the controls at rest and status() already holding the
    // summary.
    Q_EMIT checkFinished(summary);
}

void LinkCheckPane::activate(QTreeWidgetItem *item)
{
    // File rows stop here, as they hold no path of their own, even when the file could not be
    // checked.
    if (!item || item->data(0, pathRole).toString().isEmpty())
        return;
    // The offsets refer to the text as it was checked, which for an open page is the copy taken
    // when the check started.
    Q_EMIT jumpToLink(item->data(0, pathRole).toString(), item->data(0, lineRole).toInt(),
                      item->data(0, startRole).toLongLong(), item->data(0, endRole).toLongLong());
}
