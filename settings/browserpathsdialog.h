#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

// "Browser esterno": the program paths of the two external browsers. The texts of the two
// boxes are the current settings at any time; "OK" is the only way out and writes both files.
// Hidden, never destroyed, when it closes.
class BrowserPathsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BrowserPathsDialog(QWidget *parent = nullptr);

    QString explorerPath() const;
    QString navigatorPath() const;
    void setExplorerPath(const QString &path);
    void setNavigatorPath(const QString &path);

    void reject() override;   // no close box: Esc and the window manager's close do nothing

private:
    void browse(QLineEdit *box, const QString &title);
    void accept() override;

    QLineEdit *Text1;
    QLineEdit *Text2;
};
