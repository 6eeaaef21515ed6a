#pragma once

#include <QLatin1StringView>
#include <QSplitter>
#include <QString>

class QTimer;

// The file pane beside the documents, with a handle between them to widen or narrow the pane.
// The width the user leaves it at is kept in a file of its own in the configuration folder and
// given back to the next window; the documents take whatever the window gains or loses.
class PaneSplitter : public QSplitter
{
    Q_OBJECT
public:
    static constexpr QLatin1StringView fileName{"finestra.ini"};

    PaneSplitter(QWidget *pane, QWidget *documents, QWidget *parent = nullptr);
    ~PaneSplitter() override;

    static QString storePath();
    int paneWidth() const;

private:
    void storeWidth();

    // A drag moves the handle many times: the width is written once it has stopped.
    QTimer *storeLater;
};
