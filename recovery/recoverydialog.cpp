/*
 * Shows one row per recovered document and turns clicks into signals; it recovers and discards
 * nothing itself. An entry's place in the list is its identity: the same index picks the row, goes
 * out with recoverRequested() or discardRequested(), and comes back in settle(). Whoever handles a
 * signal answers through settle(), which disables the row's buttons and, once no row is waiting,
 * accepts the dialog.
 */
#include "recoverydialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

RecoveryDialog::RecoveryDialog(const QList<Entry> &entries, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RecoveryDialog"));
    setWindowTitle(tr("Recupero documenti"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("Il programma non è stato chiuso normalmente. "
                                "Questi documenti non salvati possono essere recuperati:"),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    // The rows scroll, so that however many there are the buttons stay on the screen.
    auto *list = new QScrollArea(this);
    list->setObjectName(QStringLiteral("journalList"));
    list->setAccessibleName(tr("Documenti da recuperare"));
    list->setWidgetResizable(true);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *listed = new QWidget(list);
    auto *grid = new QGridLayout(listed);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < entries.size(); ++i) {
        Row row{new QLabel(describe(entries[i]), listed), new QPushButton(tr("Recupera"), listed),
                new QPushButton(tr("Scarta"), listed)};
        row.label->setObjectName(QStringLiteral("journalInfo(%1)").arg(i + 1));
        row.recover->setObjectName(QStringLiteral("recover(%1)").arg(i + 1));
        row.discard->setObjectName(QStringLiteral("discard(%1)").arg(i + 1));
        // Push buttons in a dialog are auto-default; left so, Return could recover or discard a
        // document by accident.
        row.recover->setAutoDefault(false);
        row.discard->setAutoDefault(false);
        grid->addWidget(row.label, i, 0);
        grid->addWidget(row.recover, i, 1);
        grid->addWidget(row.discard, i, 2);
        // The index is captured by value and stays right, as rows are never removed or reordered.
        connect(row.recover, &QPushButton::clicked, this, [this, i] { Q_EMIT recoverRequested(i); });
        connect(row.discard, &QPushButton::clicked, this, [this, i] { Q_EMIT discardRequested(i); });
        rows << row;
    }
    // The empty row after the last takes the spare height: with three entries, row 3 stretches and
    // rows 0 to 2 stay together at the top.
    grid->setRowStretch(int(entries.size()), 1);
    list->setWidget(listed);
    layout->addWidget(list, 1);
    // As tall as its rows, up to half the screen: the rest is reached by scrolling.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize rows = listed->sizeHint();
    // With no horizontal scroll bar, the vertical one's width must be added, or it would cut into
    // the buttons.
    list->setMinimumWidth(rows.width() + list->verticalScrollBar()->sizeHint().width());
    // Rows 600 pixels high on a screen with 1000 available give 500; rows 200 high give 200.
    list->setMinimumHeight(std::min(rows.height(), screen->availableGeometry().height() / 2));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString RecoveryDialog::describe(const Entry &entry)
{
    // Dates and sizes as the language of the user interface writes them.
    const QLocale locale;
    // One arg() call fills all three places in a single pass, so a "%2" inside a file name is left
    // as it is.
    QString text = tr("%1\nultima modifica: %2, %3")
                       .arg(entry.caption, locale.toString(entry.lastEdit, QLocale::ShortFormat),
                            locale.formattedDataSize(entry.size, 1, QLocale::DataSizeTraditionalFormat));
    if (!entry.complete)
        text += u'\n'
              + tr("Il file di recupero è danneggiato: si recupera il testo fino all'ultima modifica leggibile.");
    if (!entry.note.isEmpty())
        text += u'\n' + entry.note;
    return text;
}

void RecoveryDialog::settle(int index, bool done)
{
    Row &row = rows[index];
    row.settled = done;
    row.recover->setEnabled(!done);
    row.discard->setEnabled(!done);
    // A refused entry has just had its flag cleared, so it can't end the dialog here.
    if (std::all_of(rows.begin(), rows.end(), [](const Row &r) { return r.settled; }))
        accept();
}
