/*
 * Works out a page's outline on a pool thread and shows it as a tree on the user interface thread.
 * refresh starts a run, and a watcher brings its result back to showEntries, or to showNote when
 * it is empty. The flag in pending belongs to the run under way: setting it does not stop the
 * thread, it only makes the result be ignored. The entries stay in shown and each tree item holds
 * the index of its own, so the two must change together.
 */
#include "outlinepane.h"

#include "treekeys.h"

#include <QFutureWatcher>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace {

constexpr int indexRole = Qt::UserRole;

// Position and line are left out of the comparison, as text typed above a heading moves them
// without changing the tree. Lists of different lengths are never equal here.
bool sameShape(const std::vector<Outline::Entry> &a, const std::vector<Outline::Entry> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Outline::Entry &x, const Outline::Entry &y) {
        return x.kind == y.kind && x.level == y.level && x.text == y.text && x.element == y.element && x.id == y.id;
    });
}

} // namespace

OutlinePane::OutlinePane(QWidget *parent) : QWidget(parent), noteLabel(new QLabel(this)), tree(new QTreeWidget(this))
{
    noteLabel->setObjectName(QStringLiteral("outlineNote"));
    noteLabel->setWordWrap(true);
    noteLabel->setMargin(4);
    noteLabel->hide();
    setObjectName(QStringLiteral("outlinePane"));
    setAccessibleName(tr("Struttura della pagina"));
    tree->setObjectName(QStringLiteral("outlineTree"));
    tree->setAccessibleName(tr("Titoli e ancore della pagina"));
    tree->setHeaderHidden(true);
    tree->setUniformRowHeights(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(noteLabel);
    layout->addWidget(tree, 1);
    connect(tree, &QTreeWidget::itemClicked, this, &OutlinePane::activate);
    onReturnKey(tree, [this](QTreeWidgetItem *item) { activate(item); });
}

OutlinePane::~OutlinePane()
{
    // Nothing waits for the thread: it holds its own text and nothing of the pane, so it may
    // outlast it.
    if (pending)
        *pending = true;
}

void OutlinePane::refresh(QByteArray text)
{
    // Must come before pending takes the new flag, or the earlier run could no longer be dropped
    // and its late result would replace the newer one.
    if (pending)
        *pending = true;
    auto dropped = std::make_shared<std::atomic_bool>(false);
    pending = dropped;
    auto *watcher = new QFutureWatcher<std::vector<Outline::Entry>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, dropped] {
        watcher->deleteLater();
        if (*dropped)
            return;
        // Cleared before anything is shown, so that isWorking() is already false for whoever
        // answers outlineShown.
        pending = nullptr;
        const std::vector<Outline::Entry> entries = watcher->result();
        if (entries.empty())
            showNote(tr("La pagina non ha titoli né elementi con un ID."));
        else
            showEntries(entries);
    });
    // Set only after finished is connected, so that a run that ends at once is still noticed.
    watcher->setFuture(QtConcurrent::run([text = std::move(text)] { return Outline::of(text); }));
}

void OutlinePane::setNote(const QString &note)
{
    noteLabel->setText(note);
    noteLabel->setVisible(!note.isEmpty());
}

QString OutlinePane::note() const
{
    // isHidden() tells of the label's own state, so the note is still returned while the pane
    // itself is off the screen.
    return noteLabel->isHidden() ? QString() : noteLabel->text();
}

void OutlinePane::showNote(const QString &note)
{
    if (pending)
        *pending = true;
    pending = nullptr;
    shown.clear();
    tree->clear();
    setNote(note);
    Q_EMIT outlineShown();
}

void OutlinePane::showEntries(const std::vector<Outline::Entry> &entries)
{
    setNote(QString());
    if (entries == shown)
        return;
    if (sameShape(entries, shown)) {
        // Only positions moved: the items stay, with their expansion and the selection.
        shown = entries;
        // The indexes in the items still hold, since the entries are as many and in the same
        // order; only the line in the tooltip has to be renewed.
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            (*it)->setToolTip(0, tr("Riga %1").arg(shown[size_t((*it)->data(0, indexRole).toInt())].line));
        Q_EMIT outlineShown();
        return;
    }
    shown = entries;
    tree->clear();
    // Each heading goes under the nearest heading of a higher level before it; an anchor
    // under the heading it follows.
    std::vector<std::pair<int, QTreeWidgetItem *>> open;
    for (size_t i = 0; i < shown.size(); ++i) {
        const Outline::Entry &entry = shown[i];
        const bool heading = entry.kind == Outline::Entry::Kind::Heading;
        // The levels in open rise strictly from first to last. With H1, H2, H4, H2, the second H2
        // takes the 4 and the first 2 off and goes under the H1. An anchor takes nothing off and
        // is never added, so it cannot become a parent.
        if (heading)
            while (!open.empty() && open.back().first >= entry.level)
                open.pop_back();
        QString caption;
        if (heading) {
            caption = entry.text.isEmpty() ? tr("%1 (senza testo)").arg(QString::fromLatin1(entry.element))
                                           : entry.element + QStringLiteral("  ") + entry.text;
            if (!entry.id.isEmpty())
                caption += QStringLiteral("  #") + entry.id;
        } else {
            caption = u'#' + entry.id + QStringLiteral("  (") + QString::fromLatin1(entry.element) + u')';
        }
        auto *item = open.empty() ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(open.back().second);
        item->setText(0, caption);
        item->setToolTip(0, tr("Riga %1").arg(entry.line));
        item->setData(0, indexRole, int(i));
        if (heading)
            open.emplace_back(entry.level, item);
    }
    tree->expandAll();
    Q_EMIT outlineShown();
}

// The position comes from shown, not from the item, so it is right after an update that kept the
// items. It is that of the last outline shown, and may lag behind text typed since.
void OutlinePane::activate(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const int index = item->data(0, indexRole).toInt();
    if (index >= 0 && size_t(index) < shown.size())
        Q_EMIT jumpTo(shown[size_t(index)].position);
}
