#pragma once

#include <QDialog>
#include <QLatin1StringView>
#include <QString>

class QPlainTextEdit;
class QPushButton;
class QWidget;

// "About": the program's logo, the authors' text, a button that opens the home page in
// Internet Explorer (with no path set, in the desktop's web browser), and a picture that
// answers a click with a joke. It has no close box, yet
// Esc and the window manager's close end it like "OK": each destroys the dialog, so every
// opening shows a fresh one.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    // The program's home page, opened by "Visita il mio sito".
    static constexpr QLatin1StringView homePage{"https://quillora.example.org/"};

    // explorerPath: the configured Internet Explorer program, possibly empty.
    AboutDialog(QString explorerPath, QWidget *parent);

    // The About command: a new dialog over parent, shown modally; it is gone when this returns.
    static void showAbout(const QString &explorerPath, QWidget *parent);

private:
    void visitHomePage();
    void showJoke();

    QString explorerPath;
    QWidget *Picture1;
    QWidget *Picture2;
    QPushButton *Command1;
    QPushButton *Command2;
    QPlainTextEdit *Text1;
};
