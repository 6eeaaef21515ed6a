// The baseline of the start-up on xcb: a main window showing one QScintilla editor with one
// line of text, in a program that links only Qt Widgets and the component, so that it pays for
// the first load of a font and of the component as the program does, and for nothing else.
// Prints "ready" once painted.

#include <QApplication>
#include <QMainWindow>

#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qsciscintilla.h>
#undef signals
#undef slots

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quillora"));
    auto *editor = new QsciScintilla(&window);
    editor->setUtf8(true);
    editor->setText(QStringLiteral("<P>Una riga di testo.</P>"));
    window.setCentralWidget(editor);
    window.showMaximized();
    QCoreApplication::processEvents();
    window.repaint();
    std::printf("ready\n");
    std::fflush(stdout);
    return 0;
}
