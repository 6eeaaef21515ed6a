/*
 * Turns a page's alert, confirm and prompt calls into boxes run with exec(), and limits how many a
 * page can raise. Each of the three first asks mayShow(), which counts boxes that follow each
 * other quickly, then builds its box and hands it to run(), which executes it, deletes it and
 * restarts the clock that mayShow() reads. The counters and the blocked flag belong to the current
 * page; reset() clears them.
 */
#include "pagedialogs.h"

#include "programinfo.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QVBoxLayout>

PageDialogs::PageDialogs(QWidget *view, QObject *parent)
    : QObject(parent),
      view(view)
{
}

void PageDialogs::reset()
{
    // A run() still inside exec() compares this number with the one it saved, and so notices that
    // the page has changed.
    ++page;
    sinceClosed.invalidate();
    inARow = 0;
    shown = 0;
    blocked = false;
    if (!blockedNote.isEmpty()) {
        blockedNote.clear();
        Q_EMIT noteChanged(blockedNote);
    }
}

bool PageDialogs::mayShow()
{
    if (blocked)
        return false;
    // The clock is invalid until a box has closed, so the first box after a reset never counts as
    // following another.
    const bool followsAtOnce = sinceClosed.isValid() && sinceClosed.elapsed() < followGap;
    // Boxes asked for 200 ms after each closing count 1, 2 and 3 and are shown; the fourth makes
    // 4, above inARowShown, and blocks the page. A pause of 1000 ms or more starts again from 1.
    inARow = followsAtOnce ? inARow + 1 : 1;
    if (inARow > inARowShown) {
        block(tr("La pagina apre un messaggio dopo l'altro: i suoi altri messaggi non vengono mostrati."));
        return false;
    }
    return true;
}

void PageDialogs::block(const QString &why)
{
    blocked = true;
    blockedNote = why;
    Q_EMIT noteChanged(blockedNote);
}

int PageDialogs::run(QDialog *box, QCheckBox *offer)
{
    offer->setText(tr("Blocca altri messaggi di questa pagina"));
    offer->setVisible(shown > 0);
    ++shown;
    // The page, and this with it, may go while the box is up.
    const QPointer<PageDialogs> self(this);
    // The box is a child of view and can be deleted with it during exec(). The guard is then null,
    // so offer, which belongs to the box, is not read, and the delete does nothing.
    const QPointer<QDialog> guard(box);
    const int asking = page;
    const int result = box->exec();
    const bool blockRest = guard && offer->isChecked();
    delete guard.data();
    if (!self)
        return QDialog::Rejected;
    // Another page came meanwhile: the box was the last one's, and tells nothing of it.
    if (page != asking)
        return result;
    // Started at the closing, so the time the user spends reading a box does not count towards the
    // gap.
    sinceClosed.start();
    if (blockRest)
        block(tr("Gli altri messaggi di questa pagina sono bloccati."));
    return result;
}

void PageDialogs::alert(const QString &text)
{
    if (!mayShow())
        return;
    auto *box = new QMessageBox(QMessageBox::Information, Quillora::programTitle, text, QMessageBox::Ok, view);
    // Left to itself the box guesses the format, and tags in the page's text could be rendered as
    // rich text.
    box->setTextFormat(Qt::PlainText);
    auto *offer = new QCheckBox(box);
    box->setCheckBox(offer);
    run(box, offer);
}

bool PageDialogs::confirm(const QString &text)
{
    if (!mayShow())
        return false;
    auto *box = new QMessageBox(QMessageBox::Question, Quillora::programTitle, text,
                                QMessageBox::Ok | QMessageBox::Cancel, view);
    box->setTextFormat(Qt::PlainText);
    auto *offer = new QCheckBox(box);
    box->setCheckBox(offer);
    return run(box, offer) == QMessageBox::Ok;
}

std::optional<QString> PageDialogs::prompt(const QString &text, const QString &value)
{
    if (!mayShow())
        return std::nullopt;
    auto *box = new QDialog(view);
    box->setWindowTitle(Quillora::programTitle);
    auto *column = new QVBoxLayout(box);
    auto *label = new QLabel(text, box);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    auto *line = new QLineEdit(value, box);
    label->setBuddy(line);
    auto *offer = new QCheckBox(box);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, box);
    connect(buttons, &QDialogButtonBox::accepted, box, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, box, &QDialog::reject);
    column->addWidget(label);
    column->addWidget(line);
    column->addWidget(offer);
    column->addWidget(buttons);
    // The text is read before run() lets the box go.
    QString answer;
    // The connection refers to the local answer; run() has the box deleted, and line with it,
    // before prompt() returns.
    connect(box, &QDialog::accepted, line, [&answer, line] { answer = line->text(); });
    if (run(box, offer) != QDialog::Accepted)
        return std::nullopt;
    return answer;
}
