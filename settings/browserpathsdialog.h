#pragma once

#include <QDialog>
#include <QString>

#include <utility>

class QLineEdit;

// "Browser esterno": the program paths of the two external browsers. The texts of the two
// boxes are the current settings at any time; "OK" writes both files. Esc (or closing the
// window) puts back the paths the dialog opened with and writes nothing. Hidden, never
// destroyed, when it closes.
class BrowserPathsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BrowserPathsDialog(QWidget *parent = nullptr);

    QString explorerPath() const;
    QString navigatorPath() const;
    void setExplorerPath(const QString &path);
    void setNavigatorPath(const QString &path);

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void browse(QLineEdit *box, const QString &title);
    void accept() override;

    QLineEdit *Text1;
    QLineEdit *Text2;
    std::pair<QString, QString> shownPaths;   // the texts of the boxes when the dialog opened
};
