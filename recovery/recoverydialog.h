#pragma once

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;

// "Recupero documenti": the documents found after an abnormal end, each with "Recupera" and
// "Scarta". Each answer is reported at once; the dialog closes when every document has one.
// Closed earlier, it leaves the rest for the next start.
class RecoveryDialog : public QDialog
{
    Q_OBJECT
public:
    struct Entry
    {
        QString caption;
        QDateTime lastEdit;
        qsizetype size = 0;   // bytes of the text recovered
        bool complete = true;
        QString note;   // what else the user should know of it, if anything
    };
    explicit RecoveryDialog(const QList<Entry> &entries, QWidget *parent = nullptr);

    // Marks an entry as answered (or, refused, as still waiting for an answer).
    void settle(int index, bool done);

    static QString describe(const Entry &entry);

Q_SIGNALS:
    void recoverRequested(int index);
    void discardRequested(int index);

private:
    struct Row
    {
        QLabel *label;
        QPushButton *recover;
        QPushButton *discard;
        bool settled = false;
    };
    QList<Row> rows;
};
